#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/ctxt.h>
#include <plataforma/utilagco.h>
#include <plataforma/utilgen.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using CodigoGeneradoTest = orv2_testing::EntornoLimpio;
using orv2_testing::cp1252;
using orv2_testing::toma;

// Copies the text by its length, so the result stays usable after the context is closed. Meant for
// memory contexts: a file context answers a null text, as a later test expects.
std::string texto_de(const ctxt_t *contexto)
{
    size_t num = 0;
    const char *texto = ctxt_texto(contexto, &num);
    return std::string(texto, num);
}

TEST_F(CodigoGeneradoTest, ComposedNamesAreLowerCaseCIdentifiers)
{
    struct Caso {
        std::string a, b, nombre;
    };
    // The joining underscore appears only when both parts have text. Each byte that can't stand in
    // an identifier becomes one underscore, and in cp1252 an accented letter is one byte: "p" and
    // "Ñandú" give p, the joiner, one underscore for Ñ, "and", and one for ú, that is "p__and_".
    const Caso casos[] = {
        {"Cm", "Tabla1", "cm_tabla1"},  {"P", "f", "p_f"},       {"", "Ab", "ab"},     {"Ab", "", "ab"},
        {"", "", ""},                   {"a b", "c-d", "a_b_c_d"}, {"x_Y", "Z9", "x_y_z9"},
        {"p", cp1252("Ñandú"), "p__and_"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.a + "|" + caso.b);
        EXPECT_EQ(toma(utilagco_nombre_compuesto_en_minusculas(caso.a.c_str(), caso.b.c_str())), caso.nombre);
    }
    EXPECT_EQ(utilagco_nombre_compuesto_en_minusculas(nullptr, "b"), nullptr);
    // The report's text is the condition that failed, so a null first part leaves exactly this
    // one.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(a) != NULL"}));
}

// Control and non-ASCII bytes become octal escapes, with three digits even for small values: Ñ is
// 0xD1, 209, which is 3*64 + 2*8 + 1, hence \321. Three digits are the most an octal escape takes
// in C, so the digit 1 after 0xED can follow directly as \3551 without being absorbed.
TEST_F(CodigoGeneradoTest, LiteralsEscapeWhatWouldBreakOrChangeTheSource)
{
    struct Caso {
        std::string texto, literal;
    };
    // Two question marks and certain third characters form a trigraph, which a C compiler may
    // replace even inside a literal. Only the second mark of such a group is escaped: in three
    // marks and an equals sign, the group starts at the second mark, so the third gets the
    // backslash. Marks that form no trigraph stay as they are. The inputs are themselves written
    // with escaped marks for the same reason.
    const Caso casos[] = {
        {"?????", "?????"},
        {"a\"b\\c", "a\\\"b\\\\c"},
        {"l1\nl2\r\t", "l1\\nl2\\r\\t"},
        {cp1252("Ñ"), "\\321"},
        {std::string("\x01\x1F\x7F\xFF", 4), "\\001\\037\\177\\377"},
        {"a?\?=", "a?\\?="},
        {"?\?(?\?/?\?)?\?'?\?<?\?!?\?>?\?-", "?\\?(?\\?/?\\?)?\\?'?\\?<?\\?!?\\?>?\\?-"},
        {"?\?\?=", "??\\?="},
        {"??a?=", "??a?="},
        {"\xED" "1", "\\3551"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(toma(utilagco_escapa_literal_c(caso.texto.c_str())), caso.literal);
    }
}

// The hook receives only the context and the value, so what it sees has to be kept in a global;
// the test empties it before use.
std::vector<double> g_comprobados;

// Marks where it was called, and keeps the value.
void comprueba(ctxt_t *contexto, double valor)
{
    g_comprobados.push_back(valor);
    // ctxt_escr_string ends the line, so the marker stands on a line of its own in the generated
    // text.
    ctxt_escr_string("// comprobado", contexto);
}

TEST_F(CodigoGeneradoTest, ArraysOfDoublesAreFunctionsThatBuildThem)
{
    ArrDouble *valores = arr_CreaDouble(0);
    // These values are easy to lose in print: -0.0 must keep its sign, 5e-324 is the smallest
    // positive double, and 1.0 must keep its decimal point to remain a double literal.
    for (double valor : {1.0, -0.0, 0.1, 1e300, 5e-324, 100000000.0, 1.5e-7})
        arr_AppendDouble(valores, valor);
    // NaN and the infinities have no numeric literal in C, so the macros NAN and INFINITY are
    // expected for them.
    arr_AppendDouble(valores, std::numeric_limits<double>::quiet_NaN());
    arr_AppendDouble(valores, std::numeric_limits<double>::infinity());
    arr_AppendDouble(valores, -std::numeric_limits<double>::infinity());
    g_comprobados.clear();
    ctxt_t *contexto = ctxt_crea_memoria();
    adoubgen_escribe_definicion_c(contexto, "t_a", 1, valores, comprueba, ctxt_escr_string,
                                  ctxt_escr_string_sin_salto_de_linea);
    // The generated function creates the array at its final size, 10, and fills it by index from 0
    // to 9. The hook runs after each element's line, so ten markers appear.
    EXPECT_EQ(texto_de(contexto), "CONSTRUCTOR(static ArrDouble *, t_a, (void))\n"
                                  "{\n"
                                  "    ArrDouble *valores;\n"
                                  "\n"
                                  "    valores = arr_CreaDouble(10);\n"
                                  "    arr_SetDouble(valores, 0, 1.0);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 1, -0.0);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 2, 0.1);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 3, 1e+300);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 4, 5e-324);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 5, 1e+08);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 6, 1.5e-07);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 7, NAN);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 8, INFINITY);\n"
                                  "// comprobado\n"
                                  "    arr_SetDouble(valores, 9, -INFINITY);\n"
                                  "// comprobado\n"
                                  "    return valores;\n"
                                  "}\n");
    // An assertion, not an expectation, because the lines below index the vector and would read
    // past its end if values were missing.
    ASSERT_EQ(g_comprobados.size(), 10u);
    EXPECT_EQ(g_comprobados[3], 1e300);
    // NaN differs from itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(g_comprobados[7]));
    ctxt_cierra(&contexto);
    arr_DestruyeDouble(&valores);
}

TEST_F(CodigoGeneradoTest, ArraysOfTextsAreFunctionsThatBuildThem)
{
    ArrCadena *cadenas = arr_CreaCADENA(0);
    arr_AppendCADENA(cadenas, "f");
    arr_AppendCADENA(cadenas, nullptr);
    arr_AppendCADENA(cadenas, "a\"b");
    ctxt_t *contexto = ctxt_crea_memoria();
    acadegen_escribe_definicion_basica_c(contexto, "t_f", 1, cadenas, ctxt_escr_string,
                                         ctxt_escr_string_sin_salto_de_linea);
    // Unlike the array of doubles, this one starts at size 0 and grows by appending. A null
    // element is written as NULL, distinct from an empty text, and quotes inside a text are
    // escaped.
    EXPECT_EQ(texto_de(contexto), "CONSTRUCTOR(static ArrCadena *, t_f, (void))\n"
                                  "{\n"
                                  "    ArrCadena *cadenas;\n"
                                  "\n"
                                  "    cadenas = arr_CreaCADENA(0);\n"
                                  "    arr_AppendCADENA(cadenas, \"f\");\n"
                                  "    arr_AppendCADENA(cadenas, NULL);\n"
                                  "    arr_AppendCADENA(cadenas, \"a\\\"b\");\n"
                                  "    return cadenas;\n"
                                  "}\n");
    ctxt_cierra(&contexto);
    arr_DestruyeCADENA(&cadenas);
}

TEST_F(CodigoGeneradoTest, SeparatorsAndPragmas)
{
    ctxt_t *contexto = ctxt_crea_memoria();
    utilgen_escribe_separacion_funciones(contexto);
    utilgen_escribe_pragma_version(contexto, cp1252("mínimo \"x\"").c_str());
    EXPECT_EQ(texto_de(contexto), "\n/* " + std::string(72, '-') +
                                      " */\n\n"
                                      "#pragma message(\"m\\355nimo \\\"x\\\"\")\n");
    EXPECT_EQ(ctxt_cierra(&contexto), CIERTO);
}

TEST_F(CodigoGeneradoTest, FileContextsWriteThroughATemporaryFile)
{
    std::filesystem::path ruta = carpeta_temporal() / "tabla.c";
    ctxt_t *contexto = ctxt_abre_fichero(ruta.c_str());
    ctxt_escr_string_sin_salto_de_linea("int a", contexto);
    ctxt_escr_string(";", contexto);
    // The final name doesn't appear until the context is closed, so nobody finds a half-written
    // file under it.
    EXPECT_FALSE(std::filesystem::exists(ruta));
    EXPECT_EQ(ctxt_texto(contexto, nullptr), nullptr);
    EXPECT_EQ(ctxt_cierra(&contexto), CIERTO);
    // Binary mode keeps the stream from translating line ends, so the exact bytes are compared.
    std::ifstream entrada(ruta, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entrada), {}), "int a;\n");

    // The parent folder doesn't exist, so opening leaves a report. Writing and closing must still
    // accept the result, and it is the close that answers FALSO.
    ctxt_t *fallido = ctxt_abre_fichero((carpeta_temporal() / "falta" / "t.c").c_str());
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fichero) != NULL"}));
    ctxt_escr_string("x", fallido);
    EXPECT_EQ(ctxt_cierra(&fallido), FALSO);
    // One entry, tabla.c, is left: neither the successful context nor the failed one leaves a
    // temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_temporal()), {}), 1);
}

}  // namespace
