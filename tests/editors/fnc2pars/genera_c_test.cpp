/*
 * Checks the C source text that fnc2pars_genera_c writes for a table, and the list of includes
 * that goes with it. Each test builds a table from a definition, has genera write it into a text
 * context in memory, and compares either the whole text with a sample file or just the lines that
 * lineas_con picks out. The last test passes null in place of each argument in turn and expects
 * one report per call, in the order of the calls.
 */
#include "fnc2pars_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/ctxt.h>

#include <orvanes2_testing/textos.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orv2_pruebas {
namespace {

using Fnc2parsGeneraCTest = Fnc2parsPrueba;
using orv2_testing::cp1252;

// The text is copied with its explicit length before the context is closed. A null table, prefix
// or name is passed straight on, so the bad input test can use this too and get an empty string.
std::string genera(const struct fnc2pars_t *tabla, const char *prefijo, const char *nombre)
{
    struct ctxt_t *contexto = ctxt_crea_memoria();
    fnc2pars_genera_c(tabla, prefijo, nombre, contexto);
    size_t num = 0;
    const char *texto = ctxt_texto(contexto, &num);
    std::string generado(texto, num);
    ctxt_cierra(&contexto);
    return generado;
}

std::vector<std::string> lineas_con(const std::string &texto, const std::string &parte)
{
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fin = texto.find('\n', inicio);
        // On a last line without a line break fin is npos, and substr then simply stops at the end
        // of the text.
        std::string linea = texto.substr(inicio, fin - inicio);
        if (linea.find(parte) != std::string::npos)
            lineas.push_back(linea);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

TEST_F(Fnc2parsGeneraCTest, TheWholeTextOfATable)
{
    Tabla tabla(ejemplo());
    // The sample is found beside this source file through __FILE__, so the sources must be in
    // place when the test runs. Binary mode keeps its line ends as they are, since the comparison
    // is byte by byte.
    std::ifstream golden(std::filesystem::path(__FILE__).parent_path() / "muestras" / "tabla1.c", std::ios::binary);
    EXPECT_EQ(genera(tabla.get(), "Cm", "Tabla1"), std::string(std::istreambuf_iterator<char>(golden), {}));
    // Whatever the case of prefix and name, the names are the same lower-case ones.
    EXPECT_EQ(genera(tabla.get(), "cM", "TABLA1"), genera(tabla.get(), "Cm", "Tabla1"));
}

TEST_F(Fnc2parsGeneraCTest, ValuesBeyondTheLimitsDrawAWarningPragma)
{
    struct Caso {
        double valor;
        std::vector<std::string> pragmas;
    };
    const Caso casos[] = {
        {2e8, {"#pragma message(\"El valor 200000000.000000 es superior al valor m\\341ximo permitido: "
               "100000000.000000\")"}},
        {-2e8, {"#pragma message(\"El valor -200000000.000000 es inferior al valor m\\355nimo permitido: "
                "-100000000.000000\")"}},
        {1e8, {}},
        {-1e8, {}},
        {1e8 + 0.00005, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.valor);
        Definicion definicion = ejemplo();
        definicion.funciones[1].valores[2] = caso.valor;
        Tabla tabla(definicion);
        std::string generado = genera(tabla.get(), "Cm", "Tabla1");
        EXPECT_EQ(lineas_con(generado, "#pragma"), caso.pragmas);
        // The pragma follows the value's line; the value is written unchanged.
        if (!caso.pragmas.empty()) {
            // The two lines are searched for as one string, which proves that they are adjacent.
            // The same number shows in two forms: 2e+08 in the code and 200000000.000000 in the
            // message.
            EXPECT_NE(generado.find("arr_SetDouble(valores, 2, " + std::string(caso.valor > 0 ? "" : "-") +
                                    "2e+08);\n" + caso.pragmas[0]),
                      std::string::npos);
        }
    }
    Definicion en_coordenada = ejemplo();
    en_coordenada.abscisas[1] = 3e8;
    Tabla tabla(en_coordenada);
    EXPECT_EQ(lineas_con(genera(tabla.get(), "Cm", "T"), "#pragma").size(), 1u);
}

TEST_F(Fnc2parsGeneraCTest, NamesAreWrittenAsCLiterals)
{
    // The names hold what a C literal cannot carry as it is: quotes, a backslash, a line break, a
    // character above 127 and the start of a trigraph. The escaped question mark here keeps this
    // source free of the trigraph too.
    Tabla tabla(Definicion{"a\"b\\c", {0, 1}, "l1\nl2", {0, 1},
                           {{cp1252("Ñ"), {1, 2, 3, 4}}, {"a?\?=", {1, 2, 3, 4}}}});
    std::string generado = genera(tabla.get(), "", "t");
    // The function name comes first although the abscissa was defined before it, because the
    // generated text builds the list of names ahead of the call that takes the abscissa's name.
    EXPECT_EQ(lineas_con(generado, "\"a"),
              (std::vector<std::string>{"    arr_AppendCADENA(cadenas, \"a?\\?=\");",
                                        "                    \"a\\\"b\\\\c\","}));
    EXPECT_EQ(lineas_con(generado, "l1"), (std::vector<std::string>{"                    \"l1\\nl2\","}));
    // Ñ is 0xD1 in cp1252, which is 321 in octal.
    EXPECT_EQ(lineas_con(generado, "\\321"), (std::vector<std::string>{"    arr_AppendCADENA(cadenas, \"\\321\");"}));
    // The generated text is plain ASCII.
    for (char c : generado)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(Fnc2parsGeneraCTest, IncludesAreAppendedAtEveryCallAndTheVersionIs3)
{
    Tabla tabla(ejemplo());
    ArrCadena *includes = arr_CreaCADENA(0);
    arr_AppendCADENA(includes, "fnc2pars.hge");
    fnc2pars_anyade_includes(tabla.get(), includes);
    fnc2pars_anyade_includes(tabla.get(), includes);
    const std::vector<std::string> seis = {"fnc2pars.hge", "arrclave.hge", "vemostr.h",
                                           "a_cadena.h",   "a_punter.h",   "a_double.h"};
    // The entry that was already there stays in front, and the two calls add six each without
    // looking for duplicates: 1 + 6 + 6 = 13 entries, with fnc2pars.hge three times.
    std::vector<std::string> esperados = {"fnc2pars.hge"};
    esperados.insert(esperados.end(), seis.begin(), seis.end());
    esperados.insert(esperados.end(), seis.begin(), seis.end());
    std::vector<std::string> anadidos;
    for (ULONG i = 0; i < arr_NumElemsCADENA(includes); ++i)
        anadidos.emplace_back(arr_GetCADENA(includes, i));
    EXPECT_EQ(anadidos, esperados);
    arr_DestruyeCADENA(&includes);
    EXPECT_EQ(fnc2pars_version_c(), 3u);
}

TEST_F(Fnc2parsGeneraCTest, BadInputIsReportedAndWritesNothing)
{
    Tabla tabla(ejemplo());
    EXPECT_EQ(genera(nullptr, "Cm", "T"), "");
    EXPECT_EQ(genera(tabla.get(), nullptr, "T"), "");
    EXPECT_EQ(genera(tabla.get(), "Cm", nullptr), "");
    fnc2pars_genera_c(tabla.get(), "Cm", "T", nullptr);
    ArrCadena *includes = arr_CreaCADENA(0);
    fnc2pars_anyade_includes(nullptr, includes);
    fnc2pars_anyade_includes(tabla.get(), nullptr);
    EXPECT_EQ(arr_NumElemsCADENA(includes), 0u);
    arr_DestruyeCADENA(&includes);
    // Six bad calls give six reports: four from the generator, then two from the includes. Each
    // names the parameter that was null.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fnc2pars) != NULL", "(prefijo) != NULL", "(nombre) != NULL",
                                                         "(contexto) != NULL", "(fnc2pars) != NULL",
                                                         "(includes) != NULL"}));
}

}  // namespace
}  // namespace orv2_pruebas
