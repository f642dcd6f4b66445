// Checks the text helpers for 16-bit and 8-bit strings: copying, case, accents, trimming,
// replacing, searching, ordering and reading numbers. Functions that make a text return memory the
// caller must free, which the tests mostly do through toma, and those that replace or destroy one
// take the address of its pointer. Null arguments where a text is required give a neutral result
// and a report, which the tests collect with toma_informes. The name defined here is the origin
// those reports carry.
#define VO_ORIGEN "cadenas_test"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>
#include <plataforma/utunicode.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <string>
#include <vector>

namespace {

using orv2_testing::cp1252;
using orv2_testing::toma;
using orv2_testing::u16;
using CadenasTest = orv2_testing::EntornoLimpio;

TEST_F(CadenasTest, CopiesAreNewAndDestroyClearsThePointer)
{
    WCHAR *copia = widestr_copia(u"Ñandú");
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(std::u16string(copia), u"Ñandú");
    // The length counts 16-bit units without the final zero; each accented letter here is a single
    // unit.
    EXPECT_EQ(widestr_longitud(copia), 5u);
    widestr_destruye(&copia);
    EXPECT_EQ(copia, nullptr);
    widestr_destruye(&copia);  // null is tolerated
    widestr_destruye_opcional(nullptr);
    EXPECT_EQ(widestr_copia_opcional(nullptr), nullptr);

    char *ocho = cad_copia_cadena("texto");
    EXPECT_EQ(cad_longitud_cadena(ocho), 5u);
    vemostr_destruye(&ocho);
    EXPECT_EQ(ocho, nullptr);

    // This form takes the address of an untyped pointer, so it can destroy a text held as a plain
    // datum.
    void *dato = widestr_copia(u"adjunto");
    widestr_fun_destruye(&dato);
    EXPECT_EQ(dato, nullptr);
}

TEST_F(CadenasTest, NullArgumentsAreReportedUnderTheCallersLineAndAreNeutral)
{
    // The line number is that of the very next line, so nothing may be put between this line and
    // the call.
    int linea = __LINE__ + 1;
    EXPECT_EQ(widestr_copia(nullptr), nullptr);
    // Stops the test here if there is no report, because the checks below read report 0.
    ASSERT_EQ(error_interno_num_informes(), 1u);
    EXPECT_STREQ(error_interno_origen(0), "cadenas_test");
    EXPECT_EQ(error_interno_linea(0), linea);
    // Taking the reports also empties the list, so the count of nine further down covers just the
    // nine calls in between.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(cadena) != NULL"});

    EXPECT_EQ(widestr_longitud(nullptr), 0u);
    EXPECT_EQ(widestr_es_cadena_vacia(nullptr), 1);
    EXPECT_EQ(widestr_es_cadena_en_blanco(nullptr), 1);
    widestr_destruye(nullptr);
    EXPECT_EQ(cad_copia_cadena(nullptr), nullptr);
    EXPECT_EQ(cad_longitud_cadena(nullptr), 0u);
    vemostr_destruye(nullptr);
    EXPECT_EQ(unicode_convierte_ANSI_a_UNICODE(nullptr), nullptr);
    EXPECT_EQ(unicode_UNICODE_a_ANSI(nullptr), nullptr);
    EXPECT_EQ(toma_informes().size(), 9u);

    // Optional texts pass through without a report.
    EXPECT_EQ(widestr_hay_texto(nullptr), 0);
    EXPECT_EQ(utunicode_ANSI_a_UNICODE(nullptr), nullptr);
    // Two nulls are equal, but null and the empty text are not.
    EXPECT_EQ(widestr_cadenas_iguales(nullptr, nullptr), 1);
    EXPECT_EQ(widestr_cadenas_iguales(u"", nullptr), 0);
    EXPECT_EQ(cad_cadenas_iguales(nullptr, ""), 0);
}

TEST_F(CadenasTest, EmptyBlankAndHasText)
{
    struct Caso {
        std::u16string texto;
        VOBOOL vacia, en_blanco, hay_texto;
    };
    // In each row, having text is the opposite of being blank. Spaces, tabs and line ends are
    // blank without being empty.
    const Caso casos[] = {
        {u"", 1, 1, 0},
        {u" \t\r\n", 0, 1, 0},
        {u" a ", 0, 0, 1},
        {u"\u00A0", 0, 0, 1},  // a no-break space is not a blank
    };
    for (const Caso &caso : casos) {
        // The lengths 0, 4, 3 and 1 all differ, so the trace is enough to tell which row failed.
        SCOPED_TRACE(caso.texto.size());
        EXPECT_EQ(widestr_es_cadena_vacia(caso.texto.c_str()), caso.vacia);
        EXPECT_EQ(widestr_es_cadena_en_blanco(caso.texto.c_str()), caso.en_blanco);
        EXPECT_EQ(widestr_hay_texto(caso.texto.c_str()), caso.hay_texto);
    }
    EXPECT_EQ(cad_es_cadena_vacia(""), 1);
    EXPECT_EQ(cad_es_cadena_en_blanco(" \t"), 1);
    // In Windows-1252 the no-break space is the single byte 0xA0, and it isn't blank in 8-bit
    // texts either.
    EXPECT_EQ(cad_es_cadena_en_blanco(cp1252("\u00A0").c_str()), 0);
}

}  // namespace

namespace {

// The Windows-1252 letters that have a case twin: upper-case byte, lower-case byte.
std::vector<std::pair<unsigned char, unsigned char>> pares_1252()
{
    // These four pairs are listed by hand because their distance is not the usual 0x20: 0x8A and
    // 0x9A are 0x10 apart.
    std::vector<std::pair<unsigned char, unsigned char>> pares = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (unsigned c = 'A'; c <= 'Z'; ++c)
        pares.emplace_back(c, c + 0x20);
    // 0xD7 is the multiplication sign, whose partner at 0xF7 is the division sign, so they are no
    // case pair. The range stops before 0xDF, the sharp s, which has no capital in this code page.
    for (unsigned c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pares.emplace_back(c, c + 0x20);
    return pares;
}

// Every byte from 1 to 255 as a wide text, changed by `cambio`, then back to bytes.
std::string cambia_todos_los_bytes(void (*cambio)(WCHAR *, const char *, int))
{
    // Byte 0 is left out because it would end the text, so byte b sits at position b - 1.
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    WCHAR *ancho = unicode_convierte_ANSI_a_UNICODE(bytes.c_str());
    // The functions are called by their full names to pass them as pointers, so the origin and
    // line are given by hand.
    cambio(ancho, VO_ORIGEN, __LINE__);
    std::string resultado = toma(unicode_UNICODE_a_ANSI(ancho));
    widestr_destruye(&ancho);
    return resultado;
}

TEST_F(CadenasTest, CaseOfEveryWindows1252LetterAndNothingElse)
{
    std::string minusculas, mayusculas;
    for (int b = 1; b < 256; ++b) {
        minusculas.push_back(static_cast<char>(b));
        mayusculas.push_back(static_cast<char>(b));
    }
    // Each pair changes one position in each expected text: for A, position 0x40 of the lower-case
    // text becomes a. All other bytes must come back unchanged, even those that are no letter.
    for (auto [mayor, menor] : pares_1252()) {
        minusculas[mayor - 1] = static_cast<char>(menor);
        mayusculas[menor - 1] = static_cast<char>(mayor);
    }
    EXPECT_EQ(cambia_todos_los_bytes(widestr_nousar_convertir_a_minusculas), minusculas);
    EXPECT_EQ(cambia_todos_los_bytes(widestr_nousar_convertir_a_mayusculas), mayusculas);

    // Beyond the code page: Latin Extended-A, Greek and Cyrillic.
    std::u16string texto = u16("ĄŁŃŚŹŻ ΑΒΓΣΩ АБВЁЯ");
    // The change is made in place, which works because every letter here has a twin of the same
    // length.
    widestr_convertir_a_minusculas(texto.data());
    EXPECT_EQ(texto, u16("ąłńśźż αβγσω абвёя"));
    widestr_convertir_a_mayusculas(texto.data());
    EXPECT_EQ(texto, u16("ĄŁŃŚŹŻ ΑΒΓΣΩ АБВЁЯ"));
}

TEST_F(CadenasTest, AccentFoldingKeepsCaseAndLength)
{
    std::u16string texto = u16("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝàáâãäåçèéêëìíîïðñòóôõöøùúûüýÿŠšŽžŸƒ ÆßŒÞ€ ĄČĘŁŃŐŘŚŤŮŹ");
    widestr_convertir_cadena_sin_acentos(texto.data());
    // Letters that would need two characters, such as Æ and ß, stay as they are, which keeps the
    // length. Ø, Ð and ƒ do fold, to O, D and f.
    EXPECT_EQ(texto, u16("AAAAAACEEEEIIIIDNOOOOOOUUUUYaaaaaaceeeeiiiidnoooooouuuuyySsZzYf ÆßŒÞ€ ACELNORSTUZ"));

    std::u16string nandu = u"Ñandú";
    // Folding keeps the case, so a comparison that ignores both needs this step as well.
    widestr_convertir_a_minusculas(nandu.data());
    widestr_convertir_cadena_sin_acentos(nandu.data());
    EXPECT_EQ(nandu, u"nandu");
}

TEST_F(CadenasTest, TrimPadAndRepeat)
{
    EXPECT_EQ(toma(widestr_RTrim_cadena(u"  texto \t ")), u"  texto");
    // Trimming removes spaces and tabs but stops at a line end, although the blank test above
    // counts line ends as blank.
    EXPECT_EQ(toma(widestr_RTrim_cadena(u"texto\r\n \t")), u"texto\r\n");
    EXPECT_EQ(toma(widestr_RTrim_cadena(u" \t")), u"");
    // The number is the total width, not the blanks to add: 5 letters and 3 blanks make 8. A text
    // already wider is returned whole.
    EXPECT_EQ(toma(widestr_pad_cadena(u"Etapa", 8)), u"Etapa   ");
    EXPECT_EQ(toma(widestr_pad_cadena(u"", 4)), u"    ");
    EXPECT_EQ(toma(widestr_pad_cadena(u"más largo", 3)), u"más largo");
    EXPECT_EQ(toma(widestr_creacadena_con_caracter(1, u'Ñ')), u"Ñ");
    EXPECT_EQ(toma(widestr_creacadena_con_caracter(3, u'-')), u"---");
    EXPECT_EQ(toma(widestr_creacadena_con_caracter(0, u'-')), u"");
    // A null text gives a new text reading (null), not a null pointer, so the result must still be
    // freed.
    EXPECT_EQ(toma(widestr_RTrim_cadena(nullptr)), u"(null)");
    EXPECT_EQ(toma(widestr_pad_cadena(nullptr, 3)), u"(null)");
    EXPECT_EQ(toma_informes().size(), 2u);
}

TEST_F(CadenasTest, ReplacementIsOnePassFromTheLeft)
{
    struct Caso {
        std::u16string texto, buscar, reemplazo, esperado;
    };
    // Matches do not overlap and the search goes on after each one: in aaa the first two letters
    // become b and the last a stays. Text put in is not searched again, or the four blanks would
    // shrink to one.
    const Caso casos[] = {
        {u"a    b", u"  ", u" ", u"a  b"},  // one pass: four blanks become two
        {u"aaa", u"aa", u"b", u"ba"},
        {u"x.beta\\", u".beta\\", u"\\", u"x\\"},
        {u"sin nada", u"zz", u"y", u"sin nada"},
        {u"ab", u"b", u"", u"a"},
        {u"", u"a", u"b", u""},
    };
    for (const Caso &caso : casos) {
        // The function may put another text in place of this one, so it needs a copy of its own
        // and the address of the pointer.
        WCHAR *texto = widestr_copia(caso.texto.c_str());
        widestr_reemplaza_todas_cadenas(&texto, caso.buscar.c_str(), caso.reemplazo.c_str());
        EXPECT_EQ(toma(texto), caso.esperado);
    }
    WCHAR *texto = widestr_copia(u"se queda");
    // An empty search text would match everywhere, so it is reported and the text is kept.
    widestr_reemplaza_todas_cadenas(&texto, u"", u"x");
    EXPECT_EQ(toma(texto), u"se queda");
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(buscar)[0] != 0"});
}

TEST_F(CadenasTest, SearchWholeWordsPrefixesAndSuffixes)
{
    const WCHAR *texto = u"pilar, pilares y (pilar)";
    // The result points into the searched text and is not a copy, so it must not be freed.
    EXPECT_EQ(widestr_busca_subcadena(texto, u"pilares"), texto + 7);
    EXPECT_EQ(widestr_busca_subcadena(texto, u"viga"), nullptr);
    EXPECT_EQ(widestr_es_subcadena(texto, u""), 1);
    EXPECT_EQ(widestr_es_subcadena(u"uno\ndos", u"\n"), 1);
    const WCHAR *tras_prefijo = u"pilares y pilar";
    // The match at 0 is followed by e and so is part of a longer word; the search goes on to the
    // whole word at 10.
    EXPECT_EQ(widestr_busca_palabra(tras_prefijo, u"pilar"), tras_prefijo + 10);
    EXPECT_EQ(widestr_busca_palabra(texto, u"pilar"), texto);
    // The underscore and ñ count as parts of a word, so neither place is a whole word. Commas,
    // brackets and curly quotes end one.
    EXPECT_EQ(widestr_busca_palabra(u"año_pilar pilarño", u"pilar"), nullptr);
    const WCHAR *entre_comillas = u"“pilar”";
    EXPECT_EQ(widestr_busca_palabra(entre_comillas, u"pilar"), entre_comillas + 1);
    // An empty word is not found, whereas an empty substring is found in any text.
    EXPECT_EQ(widestr_busca_palabra(texto, u""), nullptr);

    EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(u"Línea ÑANDÚ", u"ñandú"), 1);
    EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(u"Línea", u"linea"), 0);  // accents count
    EXPECT_EQ(widestr_fun_es_subcadena_may_o_min(u"x", u""), 1);

    EXPECT_EQ(widestr_es_subcadena_inicial(u"pref_nombre", u"pref_"), 1);
    EXPECT_EQ(widestr_es_subcadena_inicial(u"pre", u"pref_"), 0);
    EXPECT_EQ(widestr_es_subcadena_inicial_may_o_min(u"ÉXITO", u"éx"), 1);
    EXPECT_EQ(widestr_es_subcadena_final(u"C:\\app.beta\\", u".beta\\"), 1);
    EXPECT_EQ(widestr_es_subcadena_final(u"C:\\app.BETA\\", u".beta\\"), 0);
    EXPECT_EQ(widestr_es_subcadena_final_may_o_min(u"C:\\app.BETA\\", u".beta\\"), 1);
    // An ending longer than the text can't match, and the lengths must be compared before the text
    // is read from its end.
    EXPECT_EQ(widestr_es_subcadena_final_may_o_min(u"a", u"ba"), 0);
    EXPECT_EQ(cad_es_subcadena_inicial("fnc2pars_tabla", "fnc2pars"), 1);
    EXPECT_EQ(cad_es_subcadena_inicial("fnc", "fnc2pars"), 0);
}

TEST_F(CadenasTest, OrderingWithAndWithoutCase)
{
    EXPECT_LT(widestr_compara(u"alfa", u"Beta"), 0);
    EXPECT_EQ(widestr_compara(u"ÁRBOL", u"árbol"), 0);
    EXPECT_LT(widestr_compara(u"ab", u"abc"), 0);
    // With case, the character codes decide: a is 0x61 and B is 0x42, so alfa comes after Beta.
    // The comparison above that ignores case puts it before.
    EXPECT_GT(widestr_compara_distinguiendo_may_y_min(u"alfa", u"Beta"), 0);
    EXPECT_EQ(widestr_compara_distinguiendo_may_y_min(u"x", u"x"), 0);
    EXPECT_LT(widestr_compara_distinguiendo_may_y_min(u"", u"x"), 0);
    EXPECT_EQ(widestr_cadenas_iguales(u"Árbol", u"Árbol"), 1);
    // Equality counts case, unlike widestr_compara, which gives 0 for a pair such as this.
    EXPECT_EQ(widestr_cadenas_iguales(u"Árbol", u"árbol"), 0);
    EXPECT_EQ(cad_cadenas_iguales("abc", "abc"), 1);
    EXPECT_EQ(cad_cadenas_iguales("abc", "abd"), 0);
}

TEST_F(CadenasTest, NumbersAreReadWithADecimalPoint)
{
    struct Caso {
        std::u16string texto;
        double valor;
    };
    // Leading blanks are skipped and reading stops at the first character that can't continue the
    // number. So 1,5 gives 1, because the comma is no decimal point, and the superscript in 2² is
    // not read as a digit.
    const Caso casos[] = {
        {u"12.5", 12.5}, {u"  -3.25e2 m", -325.0}, {u"+7", 7.0}, {u"1,5", 1.0}, {u"abc", 0.0}, {u"", 0.0},
        {u"2\u00B2", 2.0},
    };
    for (const Caso &caso : casos)
        EXPECT_DOUBLE_EQ(widestr_atof(caso.texto.c_str()), caso.valor);
    EXPECT_EQ(widestr_atof(nullptr), 0.0);
    // The one report is for the null text; abc and the empty text give 0 without any.
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST_F(CadenasTest, EightBitTextsReplacedThroughTheirAddress)
{
    char *texto = cad_copia_cadena("fnc2pars_tabla_1");
    // Each call removes the beginning only if it matches: first _tabla_1 is left, then tabla_1,
    // and x changes nothing.
    cad_suprime_subcadena_inicial(&texto, "fnc2pars");
    cad_suprime_subcadena_inicial(&texto, "_");
    cad_suprime_subcadena_inicial(&texto, "x");
    EXPECT_STREQ(texto, "tabla_1");
    cad_concatena(&texto, ".c");
    EXPECT_STREQ(texto, "tabla_1.c");
    vemostr_destruye(&texto);
    // Destroying the text left the pointer null, and joining to a null text makes a new one. A
    // null address, as further down, is reported.
    cad_concatena(&texto, "desde nada");
    EXPECT_EQ(toma(texto), "desde nada");

    cad_concatena(nullptr, "x");
    cad_suprime_subcadena_inicial(nullptr, "x");
    EXPECT_EQ(toma_informes().size(), 2u);
}

}  // namespace
