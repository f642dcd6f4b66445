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

    void *dato = widestr_copia(u"adjunto");
    widestr_fun_destruye(&dato);
    EXPECT_EQ(dato, nullptr);
}

TEST_F(CadenasTest, NullArgumentsAreReportedUnderTheCallersLineAndAreNeutral)
{
    int linea = __LINE__ + 1;
    EXPECT_EQ(widestr_copia(nullptr), nullptr);
    ASSERT_EQ(error_interno_num_informes(), 1u);
    EXPECT_STREQ(error_interno_origen(0), "cadenas_test");
    EXPECT_EQ(error_interno_linea(0), linea);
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
    const Caso casos[] = {
        {u"", 1, 1, 0},
        {u" \t\r\n", 0, 1, 0},
        {u" a ", 0, 0, 1},
        {u"\u00A0", 0, 0, 1},  // a no-break space is not a blank
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto.size());
        EXPECT_EQ(widestr_es_cadena_vacia(caso.texto.c_str()), caso.vacia);
        EXPECT_EQ(widestr_es_cadena_en_blanco(caso.texto.c_str()), caso.en_blanco);
        EXPECT_EQ(widestr_hay_texto(caso.texto.c_str()), caso.hay_texto);
    }
    EXPECT_EQ(cad_es_cadena_vacia(""), 1);
    EXPECT_EQ(cad_es_cadena_en_blanco(" \t"), 1);
    EXPECT_EQ(cad_es_cadena_en_blanco(cp1252("\u00A0").c_str()), 0);
}

}  // namespace
