/*
 * Checks how a message is picked from a catalogue record by the current language and shown without
 * its prefix. The queries take a function that returns the record, so the helpers here are such
 * functions, each with one trait to test. The current language is shared state that decides which
 * slot is read, and the first test relies on it starting as Spanish.
 */
#include <plataforma/mensajes.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <string>

namespace {

using MensajesTest = orv2_testing::EntornoLimpio;

// Records of a test catalogue, made by hand as the generator would make them.
mensaje_original_t registro_con_textos(uint32_t long_prefijo, const WCHAR *espanol, const WCHAR *ingles)
{
    mensaje_original_t registro = {};
    registro.fichero_catalogo = "prueba.msg";
    registro.num_mensaje = 4;
    registro.long_prefijo_id = long_prefijo;
    // Taken by reference so that the slots themselves are filled. Every language gets the Spanish
    // text, then the English slot is replaced, possibly with null.
    for (const WCHAR *&texto : registro.textos_idioma)
        texto = espanol;
    registro.textos_idioma[MENSAJES_IDIOMA_INGLES] = ingles;
    return registro;
}

mensaje_original_t registro_con_prefijo(void)
{
    // The prefix "<12345>" is 7 characters long, so the visible text starts at index 7.
    return registro_con_textos(7, u"<12345>Abrir", u"<12345>Open");
}

mensaje_original_t registro_sin_prefijo(void)
{
    return registro_con_textos(0, u"<texto entero>", u"<texto entero>");
}

mensaje_original_t registro_sin_texto_ingles(void)
{
    return registro_con_textos(7, u"<12345>Abrir", nullptr);
}

mensaje_original_t registro_con_prefijo_mas_largo_que_el_texto(void)
{
    // The text has 7 characters, so skipping 8 would land beyond its terminator.
    return registro_con_textos(8, u"<12345>", u"<12345>");
}

TEST_F(MensajesTest, AnswersTheCurrentSlotAfterItsPrefixAndNothingElse)
{
    EXPECT_EQ(mensajes_idioma_actual(), MENSAJES_IDIOMA_ESPANOL);
    // Each call builds a new record, but its texts are the same literals, so the addresses can be
    // compared below.
    const WCHAR *espanol = nousar_msglocal_original_u(registro_con_prefijo);
    EXPECT_EQ(std::u16string(espanol), u"Abrir");
    // Borrowed from the record itself, not copied.
    EXPECT_EQ(espanol, registro_con_prefijo().textos_idioma[0] + 7);

    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    EXPECT_EQ(std::u16string(nousar_msglocal_original_u(registro_con_prefijo)), u"Open");
    EXPECT_EQ(std::u16string(nousar_original_u(registro_con_prefijo)), u"Open");
    // Without a prefix the text is shown whole, even when it starts like one.
    EXPECT_EQ(std::u16string(nousar_original_u(registro_sin_prefijo)), u"<texto entero>");
}

TEST_F(MensajesTest, ALanguageOutOfRangeIsReportedAndTheOldOneKept)
{
    // Accepted, and it becomes the language that the two refused values after it must leave in
    // place.
    mensajes_set_idioma_actual(13);
    mensajes_set_idioma_actual(MENSAJES_NUM_IDIOMAS);
    mensajes_set_idioma_actual(VO_ULONG_NINGUNO);
    EXPECT_EQ(toma_informes().size(), 2u);
    EXPECT_EQ(mensajes_idioma_actual(), 13u);
    // The highest valid language is 40, one below the number of languages.
    mensajes_set_idioma_actual(MENSAJES_NUM_IDIOMAS - 1);
    EXPECT_EQ(mensajes_idioma_actual(), 40u);
}

TEST_F(MensajesTest, AFaultyRecordIsReportedAndAnswersAnEmptyText)
{
    struct Caso {
        const char *que;
        mensajes_FPtr_original funcion;
    };
    const Caso casos[] = {
        {"no record function", nullptr},
        {"no text in the slot", registro_sin_texto_ingles},
        {"a text shorter than its prefix", registro_con_prefijo_mas_largo_que_el_texto},
    };
    // The record without English text is faulty only in this slot; in Spanish it would answer
    // normally.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        for (auto consulta : {nousar_msglocal_original_u, nousar_original_u}) {
            const WCHAR *texto = consulta(caso.funcion);
            // The answer is an empty text and not null, so a caller can show it without a check.
            // Each of the two queries makes its own single report.
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(texto[0], u'\0');
            EXPECT_EQ(toma_informes().size(), 1u);
        }
    }
}

}  // namespace
