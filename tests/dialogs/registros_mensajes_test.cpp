// The message records compiled into the library: their layout, the filling rule of their
// slots and their lookup. The record functions are hidden inside liborvanes2, so this binary
// links the generated records and their index itself.
#include <orv2_mensajes/dlgdesob.h>
#include <orv2_mensajes/indice.h>
#include <orv2_mensajes/listabul.h>
#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pntabla.h>
#include <orv2_mensajes/pnvisdoc.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using RegistrosMensajesTest = orv2_testing::EntornoLimpio;

// Records of every catalogue of the library; the shared ones are the eight sibling catalogues.
const std::map<std::string, ULONG> k_registros_por_catalogo = {
    {"ayuda3d.msg", 44}, {"peditrtf.msg", 21}, {"listabul.msg", 15}, {"pnselele.msg", 10},
    {"pnselcum.msg", 8}, {"pneditor.msg", 4}, {"pntpnasi.msg", 4}, {"pnvisdoc.msg", 3},
    {"bc3txt.msg", 2}, {"pndlgtip.msg", 2}, {"pnref.msg", 2}, {"pntabla.msg", 2},
    {"dlgdesob.msg", 1}, {"filtrolis.msg", 1}, {"pnrun.msg", 1},
};
// Kept apart from the map above because the index marks shared records with a flag, and the flag
// decides which map a record's catalogue is looked up in.
const std::map<std::string, ULONG> k_registros_por_catalogo_comun = {
    {"lexis.msg", 4}, {"keycaps.msg", 6}, {"vetting.msg", 1}, {"milieu.msg", 13},
    {"setnames.msg", 2}, {"tiles.msg", 1}, {"rewind.msg", 2}, {"scenes.msg", 1},
};
// The first map adds up to 120 and the second to 30. A new message means changing its catalogue's
// count and this total together.
constexpr ULONG k_total_registros = 150;

// Slots that must hold the very pointer of slot 0, the Spanish text, and not just an equal text.
const ULONG k_iguales_al_espanol[] = {14, 15, 16, 17, 19, 20, 21, 22, 23};
// Slots that must hold the pointer of slot 8, the English text.
const ULONG k_iguales_al_ingles[] = {28, 34, 35, 36, 37, 38};

// Reads a field by its byte offset, without using the member's name, so a moved or resized member
// is noticed. The copy through memcpy avoids alignment and aliasing trouble.
template <typename T>
T lee_en(const mensaje_original_t &registro, size_t desplazamiento)
{
    T valor;
    std::memcpy(&valor, reinterpret_cast<const unsigned char *>(&registro) + desplazamiento, sizeof valor);
    return valor;
}

// A borrowed record text as a string; null shows as "(null)" in a failure.
std::u16string prestado(const WCHAR *texto)
{
    return texto != nullptr ? std::u16string(texto) : std::u16string(u"(null)");
}

// The text pointers start at 16 and take 8 bytes each, so slot 8 is at 80 and slot 13 at 120. The
// null at 344 leaves room for 41 slots, since 16 + 8 * 41 = 344. These offsets hold for 8-byte
// pointers.
TEST_F(RegistrosMensajesTest, ARecordReadByPositionHoldsItsFieldsAtTheFixedOffsets)
{
    const mensaje_original_t registro = msgtabla_total();
    EXPECT_STREQ(lee_en<const char *>(registro, 0), "pntabla.msg");
    EXPECT_EQ(lee_en<uint32_t>(registro, 8), 42u);
    // The stored prefix length counts the angle brackets: "<183369>" is six digits and two
    // brackets, 8 in all.
    EXPECT_EQ(lee_en<uint32_t>(registro, 12), 8u);
    EXPECT_EQ(prestado(lee_en<const WCHAR *>(registro, 16)), u"<183369>Total");
    EXPECT_EQ(prestado(lee_en<const WCHAR *>(registro, 16 + 8 * 8)), u"<183369>Total");
    EXPECT_EQ(prestado(lee_en<const WCHAR *>(registro, 16 + 8 * 13)), u"<183369>Summe");
    EXPECT_EQ(lee_en<const void *>(registro, 344), nullptr);
}

// Five digits give a length of 7, as in "<74994>", and six give 8, as in "<123799>". A length of 0
// means that the text has no prefix to skip.
TEST_F(RegistrosMensajesTest, PrefixLengthsFollowTheDigitsOfTheTranslationIdOrAreZero)
{
    const mensaje_original_t siete = msgcomp_buscar();
    EXPECT_EQ(siete.long_prefijo_id, 7u);
    EXPECT_EQ(prestado(siete.textos_idioma[0]), u"<74994>Buscar");
    const mensaje_original_t ocho = msgcomp_guardar();
    EXPECT_EQ(ocho.long_prefijo_id, 8u);
    EXPECT_EQ(prestado(ocho.textos_idioma[8]), u"<123799>Save");
    // Without a prefix every slot is the one Spanish text, shown whole.
    const mensaje_original_t cero = msglistabul_buscar_texto();
    EXPECT_EQ(cero.long_prefijo_id, 0u);
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    // Compares pointers: with nothing to skip, the lookup returns the stored text itself, and in
    // English it still gives the Spanish one.
    EXPECT_EQ(nousar_msglocal_original_u(msglistabul_buscar_texto), cero.textos_idioma[0]);
    EXPECT_EQ(prestado(cero.textos_idioma[0]), u"Buscar texto");
}

// The comparisons between slots are on pointers, so they prove that the text is stored once. Two
// equal copies at different addresses would fail.
TEST_F(RegistrosMensajesTest, EqualTextsAreStoredOnceInARecordAndAcrossCatalogues)
{
    const mensaje_original_t no = msgcomp_no();
    EXPECT_EQ(no.textos_idioma[0], no.textos_idioma[8]);
    EXPECT_EQ(prestado(no.textos_idioma[0]), u"<75009>No");
    EXPECT_NE(no.textos_idioma[0], no.textos_idioma[13]);  // "Nein"

    // The job-description dialog's own record has the shared record's id and texts.
    const mensaje_original_t propio = msgdesob_nombre_de_la_obra();
    const mensaje_original_t comun = msgcomp_nombre_de_la_obra();
    for (ULONG slot = 0; slot < MENSAJES_NUM_IDIOMAS; ++slot)
        EXPECT_EQ(propio.textos_idioma[slot], comun.textos_idioma[slot]) << "slot " << slot;
}

// Sets each language and asks for one shared and one local message. German, slot 13, gives
// "Suchen" and "Datei"; slot 7 differs from Spanish in the second word, so it is missing from the
// list of Spanish copies.
TEST_F(RegistrosMensajesTest, LookupsAnswerTheCurrentLanguageAndChangeOnlyWithIt)
{
    struct Caso {
        ULONG idioma;
        const char16_t *buscar;
        const char16_t *fichero;
    };
    const Caso casos[] = {
        {MENSAJES_IDIOMA_ESPANOL, u"Buscar", u"Fichero"},
        {MENSAJES_IDIOMA_INGLES, u"Search", u"File"},
        {13, u"Suchen", u"Datei"},
        {7, u"Buscar", u"Archivo"},   // the American variant that says "archivo"
        {28, u"Search", u"File"},     // an English slot
        {40, u"Search", u"File"},     // Greek falls back to English
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.idioma);
        mensajes_set_idioma_actual(caso.idioma);
        const WCHAR *buscar = nousar_original_u(msgcomp_buscar);
        EXPECT_EQ(prestado(buscar), caso.buscar);
        // A repeated lookup in the same language must return the same pointer, not a new copy of
        // the text.
        EXPECT_EQ(nousar_original_u(msgcomp_buscar), buscar);
        EXPECT_EQ(prestado(nousar_msglocal_original_u(msgvisdoc_fichero)), caso.fichero);
    }
}

// All the library's records, whatever catalogue they belong to.
TEST_F(RegistrosMensajesTest, EveryRecordKeepsTheSlotRuleItsPrefixAndItsCatalogue)
{
    std::map<std::string, ULONG> contados;
    std::set<std::pair<std::string, uint32_t>> numeros;
    std::set<std::string> nombres;
    // Walks the generated index, so a new record is covered without a new test. The sets and the
    // map gather names, numbers and counts that can be judged only across records.
    for (ULONG i = 0; i < orv2_num_indice_mensajes; ++i) {
        const orv2_entrada_mensaje_t &entrada = orv2_indice_mensajes[i];
        SCOPED_TRACE(entrada.nombre);
        const mensaje_original_t registro = entrada.funcion();
        const mensaje_original_t otra_vez = entrada.funcion();
        // A record function returns by value; two calls must agree in every byte, pointers
        // included.
        EXPECT_EQ(std::memcmp(&registro, &otra_vez, sizeof registro), 0);
        EXPECT_TRUE(nombres.insert(entrada.nombre).second);

        // Ends the test here if the name is null, because the next line builds a string from it.
        ASSERT_NE(registro.fichero_catalogo, nullptr);
        const std::string catalogo = registro.fichero_catalogo;
        const auto &esperados = entrada.comun ? k_registros_por_catalogo_comun : k_registros_por_catalogo;
        EXPECT_TRUE(esperados.count(catalogo)) << catalogo;
        // rfind with position 0 matches at the start only, so this asks whether the name begins
        // with "msgcomp_". The flag and the name must agree in both directions.
        EXPECT_EQ(entrada.comun == CIERTO, std::string(entrada.nombre).rfind("msgcomp_", 0) == 0);
        ++contados[catalogo];
        // Message numbers may repeat in different catalogues but not within one, hence the pair as
        // key.
        EXPECT_TRUE(numeros.insert({catalogo, registro.num_mensaje}).second) << registro.num_mensaje;
        EXPECT_EQ(registro.cierre, nullptr);

        const ULONG prefijo = registro.long_prefijo_id;
        // The substr calls below use this length, so a wrong value stops the test instead of
        // producing misleading failures.
        ASSERT_TRUE(prefijo == 0 || prefijo == 7 || prefijo == 8) << prefijo;
        const WCHAR *const *textos = registro.textos_idioma;
        const std::u16string prefijo_espanol = prestado(textos[0]).substr(0, prefijo);
        for (ULONG slot = 0; slot < MENSAJES_NUM_IDIOMAS; ++slot) {
            ASSERT_NE(textos[slot], nullptr) << "slot " << slot;
            const std::u16string texto = textos[slot];
            // Strictly longer than the prefix, so a slot holding nothing but its identifier fails.
            ASSERT_GT(texto.size(), prefijo) << "slot " << slot;
            EXPECT_EQ(texto.substr(0, prefijo), prefijo_espanol) << "slot " << slot;
            if (prefijo == 0) {
                EXPECT_EQ(textos[slot], textos[0]) << "slot " << slot;
            }
        }
        if (prefijo > 0) {
            EXPECT_EQ(prefijo_espanol.front(), u'<');
            EXPECT_EQ(prefijo_espanol.back(), u'>');
            // Checks the characters between the brackets; for a prefix of 7 these are positions 1
            // to 5.
            for (size_t c = 1; c + 1 < prefijo; ++c)
                EXPECT_TRUE(prefijo_espanol[c] >= u'0' && prefijo_espanol[c] <= u'9');
        }
        // Fixed slots share the stored text of the slot they copy.
        for (ULONG slot : k_iguales_al_espanol)
            EXPECT_EQ(textos[slot], textos[0]) << "slot " << slot;
        for (ULONG slot : k_iguales_al_ingles)
            EXPECT_EQ(textos[slot], textos[8]) << "slot " << slot;
        // Slots 6 and 24 share one text with each other, and neither is in the Spanish or English
        // lists.
        EXPECT_EQ(textos[6], textos[24]);

        mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
        // Shared and local records have separate lookup functions of the same type, and the
        // record's flag picks the one to use.
        auto consulta = entrada.comun ? nousar_original_u : nousar_msglocal_original_u;
        // The lookup returns a pointer into the stored text, moved past the prefix: "<123799>Save"
        // plus 8 starts at "Save". Nothing is copied, so the result must not be freed.
        EXPECT_EQ(consulta(entrada.funcion), textos[8] + prefijo);
        mensajes_set_idioma_actual(MENSAJES_IDIOMA_ESPANOL);
    }

    ULONG total = 0;
    for (const auto *esperados : {&k_registros_por_catalogo, &k_registros_por_catalogo_comun}) {
        for (const auto &[catalogo, cuantos] : *esperados) {
            total += cuantos;
            // Indexing a catalogue that had no records yields 0, which then fails against its
            // expected count, so a catalogue that vanished is noticed too.
            EXPECT_EQ(contados[catalogo], cuantos) << catalogo;
        }
    }
    EXPECT_EQ(total, k_total_registros);
    EXPECT_EQ(orv2_num_indice_mensajes, k_total_registros);
}

}  // namespace
