// The filters' tests and listing texts, without a panel.
#define VO_ORIGEN "pruebas"

#include "filtrolis_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

using namespace orv2_pruebas;
using orv2_testing::toma;
using orv2_testing::u16;

namespace {

// The filter owns its text, so the old one is destroyed before the pointer is replaced. The copy
// is made while the temporary string from u16 still exists.
void pon_texto(WCHAR **destino, const char *utf8)
{
    widestr_destruye(destino);
    *destino = widestr_copia(u16(utf8).c_str());
}

TEST_F(Filtros, TextsPassWhenTheNormalisedFilterTextOccursInTheValue)
{
    // Case and accents are ignored on both sides: "Hormigón" is found in "hormigon armado", and
    // "hormigon" in "HORMIGÓN". The value has to contain the filter, not the reverse, so "Muro
    // de" fails on "muro". An empty filter passes even a null value, and an inactive one passes
    // "tabique" against "muro".
    struct Caso {
        const char *filtro;
        const char *valor;  // null: a null value
        VOBOOL activo;
        VOBOOL cumple;
    } casos[] = {
        {"Muro  de", "MURO DE CARGA", CIERTO, CIERTO},
        {"Muro  de", "muro", CIERTO, FALSO},
        {"Hormigón", "hormigon armado", CIERTO, CIERTO},
        {"hormigon", "HORMIGÓN", CIERTO, CIERTO},
        {"a b", "a   b", CIERTO, FALSO},  // three blanks become two, in one pass
        {"", "cualquiera", CIERTO, CIERTO},
        {"", nullptr, CIERTO, CIERTO},
        {"muro", nullptr, CIERTO, FALSO},
        {"muro", "tabique", FALSO, CIERTO},
    };
    // Text and enum filters follow the same matching rule, so one pair of objects goes through the
    // same rows. Text and flag are set again for each row, leaving nothing over from the one
    // before.
    filtro_texto_t *texto = filtrolis_crea_filtro_texto_vacio();
    filtro_enum_t *enumerado = filtrolis_crea_filtro_enum();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.filtro) + " / " + (c.valor != nullptr ? c.valor : "(null)"));
        pon_texto(&texto->texto, c.filtro);
        pon_texto(&enumerado->texto, c.filtro);
        texto->con_filtro = enumerado->con_filtro = c.activo;
        // The string lives in a local so that v stays valid for both calls; null is kept apart
        // from the empty text.
        std::u16string valor = c.valor != nullptr ? u16(c.valor) : u"";
        const WCHAR *v = c.valor != nullptr ? valor.c_str() : nullptr;
        EXPECT_EQ(filtrlis_cumple_filtro_texto(texto, v), c.cumple);
        EXPECT_EQ(filtrlis_cumple_filtro_enum(enumerado, v), c.cumple);
        // Being active depends on the flag alone: an active filter with an empty text still
        // answers CIERTO.
        EXPECT_EQ(filtrlis_con_filtro_texto(texto), c.activo);
        EXPECT_EQ(filtrlis_con_filtro_enum(enumerado), c.activo);
    }
    // A null text inside the filter counts as the empty text.
    widestr_destruye(&texto->texto);
    // The last row left the filter inactive, and an inactive filter passes anything. Without this
    // line the check would say nothing about the null text.
    texto->con_filtro = CIERTO;
    EXPECT_EQ(filtrlis_cumple_filtro_texto(texto, u"x"), CIERTO);
    filtrolis_destruye_filtro_texto(&texto);
    filtrolis_destruye_filtro_enum(&enumerado);
    EXPECT_EQ(texto, nullptr);
    EXPECT_EQ(enumerado, nullptr);
}

TEST_F(Filtros, RangesAndBooleans)
{
    // Bounds are inclusive with a small slack: 10.000009 passes a maximum of 10, being 0.000009
    // over, while 10.00002 fails. With minimum 5 above maximum 3 nothing passes: 4 is under the
    // minimum and 5 is over the maximum. Bounds whose flags are off are ignored, whatever they
    // hold.
    struct Caso {
        const char *nombre;
        VOBOOL con_minimo;
        double minimo;
        VOBOOL con_maximo;
        double maximo;
        double valor;
        VOBOOL cumple;
    } casos[] = {
        {"max 10, within the tolerance", FALSO, 0, CIERTO, 10, 10.000009, CIERTO},
        {"max 10, past the tolerance", FALSO, 0, CIERTO, 10, 10.00002, FALSO},
        {"min 5, past the tolerance", CIERTO, 5, FALSO, 0, 4.99998, FALSO},
        {"min 5, within the tolerance", CIERTO, 5, FALSO, 0, 4.999995, CIERTO},
        {"min 5 above max 3", CIERTO, 5, CIERTO, 3, 4, FALSO},
        {"min 5 above max 3, at a bound", CIERTO, 5, CIERTO, 3, 5, FALSO},
        {"inactive", FALSO, 5, FALSO, 3, -100, CIERTO},
    };
    // The assignment in the loop replaces the whole struct, flags and bounds together, so the rows
    // are independent of each other.
    filtro_rango_t *rango = filtrolis_crea_filtro_rango_vacio();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        *rango = {c.con_minimo, c.minimo, c.con_maximo, c.maximo};
        EXPECT_EQ(filtrlis_cumple_filtro_rango(rango, c.valor), c.cumple);
        // One bound is enough to make the range active. The comparisons bind first, then ||, then
        // the conditional.
        EXPECT_EQ(filtrlis_con_filtro_rango(rango), c.con_minimo == CIERTO || c.con_maximo == CIERTO ? CIERTO : FALSO);
    }
    filtrolis_destruye_filtro_rango(&rango);

    // A new boolean filter starts inactive and holding FALSO, so CIERTO passes until con_filtro is
    // set and fails from then on.
    filtro_vobool_t *bol = filtrolis_crea_filtro_vobool(FALSO);
    EXPECT_EQ(filtrlis_cumple_filtro_vobool(bol, CIERTO), CIERTO) << "inactive";
    bol->con_filtro = CIERTO;
    EXPECT_EQ(filtrlis_cumple_filtro_vobool(bol, CIERTO), FALSO);
    EXPECT_EQ(filtrlis_cumple_filtro_vobool(bol, FALSO), CIERTO);
    filtrolis_destruye_filtro_vobool(&bol);
    EXPECT_EQ(bol, nullptr);
}

TEST_F(Filtros, ListingTextsInEachLanguageAlwaysWithAPoint)
{
    filtro_rango_t *rango = filtrolis_crea_filtro_rango_vacio();
    *rango = {CIERTO, 2, CIERTO, 3.456};
    // Bounds are rounded to two decimals, 3.456 giving 3.46, and joined with " - " when both are
    // active.
    EXPECT_EQ(toma(filtrlis_texto_filtro_rango_listado(rango)), u16("Mín.: 2.00 - Máx.: 3.46"));
    mensajes_set_idioma_actual(8);
    EXPECT_EQ(toma(filtrlis_texto_filtro_rango_listado(rango)), u"Min.: 2.00 - Max.: 3.46");
    // The language is shared state, and the checks below expect the accented labels again.
    mensajes_set_idioma_actual(0);
    rango->con_minimo = FALSO;
    EXPECT_EQ(toma(filtrlis_texto_filtro_rango_listado(rango)), u16("Máx.: 3.46"));
    rango->con_maximo = FALSO;
    // With no active bound the listing is an empty text, not null, and nothing is reported.
    EXPECT_EQ(toma(filtrlis_texto_filtro_rango_listado(rango)), u"");
    rango->con_minimo = CIERTO;
    // Copied into a string because later setlocale calls may overwrite the buffer that setlocale
    // returns.
    std::string anterior = std::setlocale(LC_ALL, nullptr);
    bool coma = false;
    // Which locales exist depends on the machine, so several names are tried until one is
    // installed and uses a comma. localeconv is read only after setlocale has succeeded.
    for (const char *nombre : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, nombre) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            coma = true;
            break;
        }
    EXPECT_EQ(toma(filtrlis_texto_filtro_rango_listado(rango)), u16("Mín.: 2.00"));
    // The locale belongs to the whole process, so it is put back before anything else runs.
    std::setlocale(LC_ALL, anterior.c_str());
    filtrolis_destruye_filtro_rango(&rango);
    if (!coma)
        std::cout << "note: no decimal-comma locale here; the point was checked in the default one\n";

    filtro_vobool_t *bol = filtrolis_crea_filtro_vobool(FALSO);
    bol->con_filtro = CIERTO;
    EXPECT_EQ(toma(filtrlis_texto_filtro_bool_listado(bol)), u"0");
    bol->valor = CIERTO;
    EXPECT_EQ(toma(filtrlis_texto_filtro_bool_listado(bol)), u"1");
    bol->con_filtro = FALSO;
    EXPECT_EQ(toma(filtrlis_texto_filtro_bool_listado(bol)), u"1") << "reported, still answered";
    // The one entry comes from the inactive boolean filter; the active listings before it added
    // none.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"filtro_vobool->con_filtro == CIERTO"});
    filtrolis_destruye_filtro_vobool(&bol);
}

TEST_F(Filtros, GettersAnswerTheFiltersOwnTextAndReportAnInactiveFilter)
{
    filtro_texto_t *texto = filtrolis_crea_filtro_texto_vacio();
    filtro_enum_t *enumerado = filtrolis_crea_filtro_enum();
    texto->con_filtro = enumerado->con_filtro = CIERTO;
    // These are pointers, so the addresses are compared: the getter returns the filter's own
    // string, which the caller must not free and which lasts no longer than the filter's text.
    EXPECT_EQ(filtrlis_get_texto_filtro(texto), texto->texto);
    EXPECT_EQ(filtrlis_get_texto_filtro_enum(enumerado), enumerado->texto);
    // Active filters give no report. Taking the reports also empties the list, so the later check
    // sees just those of the inactive filters.
    EXPECT_TRUE(toma_informes().empty());
    texto->con_filtro = enumerado->con_filtro = FALSO;
    EXPECT_EQ(filtrlis_get_texto_filtro(texto), texto->texto);
    EXPECT_EQ(filtrlis_get_texto_filtro_enum(enumerado), enumerado->texto);
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"filtro_texto->con_filtro == CIERTO", "filtro_enum->con_filtro == CIERTO"}));
    filtrolis_destruye_filtro_texto(&texto);
    filtrolis_destruye_filtro_enum(&enumerado);
}

TEST_F(Filtros, OfferedTextsAreAddedOnceAndTheGivenArrayIsDestroyed)
{
    filtro_enum_t *enumerado = filtrolis_crea_filtro_enum();
    arr_AppendCADENA_u(enumerado->textos_posibles, u"B");
    arr_AppendCADENA_u(enumerado->textos_posibles, u"C");
    ArrCadenaU *nuevos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(nuevos, u"A");
    arr_AppendCADENA_u(nuevos, u"B");
    // "B" is already offered and is skipped, while "A" goes at the end, which turns B, C into B,
    // C, A. The array is passed by address because it is destroyed and its pointer cleared.
    filtrolis_append_textos_posibles_filtro_enum(enumerado, &nuevos);
    EXPECT_EQ(nuevos, nullptr);
    // Stops the test if the count is wrong, since the loop reads entries 0 to 2.
    ASSERT_EQ(arr_NumElemsCADENA_u(enumerado->textos_posibles), 3u);
    const char16_t *esperados[] = {u"B", u"C", u"A"};
    for (ULONG i = 0; i < 3; ++i)
        EXPECT_EQ(std::u16string(arr_GetCADENA_u(enumerado->textos_posibles, i)), esperados[i]);
    filtrolis_destruye_filtro_enum(&enumerado);
}

}  // namespace
