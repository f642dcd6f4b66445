// What a stage takes when it is appended: the pending separator, the tree level, its texts, and
// the settings of the last stage.
#include "pnsecpan_prueba.h"
#include "secuencia.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/asercion.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using namespace pnsecpan;
using orv2_testing::cp1252;
using orv2_testing::u16;
using Etapas = PnsecpanPrueba;

// The stage carries no separator, level or tooltip of its own, so whatever a test finds there came
// from the sequence.
void anade(pnsecpan_t *s, const char *nombre)
{
    pnsecpan_anade_panel_datos_u(s, nombre, u"E", NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                 NULL, NULL, NULL, NULL, NULL, 0);
}

// Turns a null text into a visible marker, so that "no title" can be compared and printed like any
// other value and is not confused with an empty title.
std::u16string texto(const WCHAR *t)
{
    return t != nullptr ? std::u16string(t) : u"(none)";
}

TEST_F(Etapas, TheNextStageTakesThePendingSeparatorOnly)
{
    struct Caso {
        const char *nombre;
        std::function<void(pnsecpan_t *)> separa;
        std::u16string titulo;
        VOBOOL con_linea;
    };
    // A title and a line flag are pending together, and each call sets both. The plain title
    // "Segundo" therefore clears the line that "Primero" asked for, and a line after a title
    // clears the title.
    const Caso casos[] = {
        {"none", [](pnsecpan_t *) {}, u"(none)", FALSO},
        {"line", [](pnsecpan_t *s) { pnsecpan_append_linea_separacion_horizontal(s); }, u"(none)", CIERTO},
        {"two titles keep the last",
         [](pnsecpan_t *s) {
             pnsecpan_append_titulo_con_linea_separacion_horizontal_u(s, u"Primero");
             pnsecpan_append_titulo_separacion_horizontal_u(s, u"Segundo");
         },
         u"Segundo", FALSO},
        {"a line after a title drops it",
         [](pnsecpan_t *s) {
             pnsecpan_append_titulo_separacion_horizontal(s, "Titulo");
             pnsecpan_append_linea_separacion_horizontal(s);
         },
         u"(none)", CIERTO},
        {"8-bit title with line",
         [](pnsecpan_t *s) { pnsecpan_append_titulo_con_linea_separacion_horizontal(s, cp1252("Sección").c_str()); },
         u"Sección", CIERTO},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        pnsecpan_t *s = pnsecpan_crea_vacio();
        caso.separa(s);
        anade(s, "e1");
        // The second stage is there to show that the first one used the separator up: it must have
        // neither title nor line.
        anade(s, "e2");
        EXPECT_EQ(texto(s->definicion_paneles[0]->texto_linea_separacion_horizontal_superior), caso.titulo);
        EXPECT_EQ(s->definicion_paneles[0]->con_linea_separacion_horizontal_superior, caso.con_linea);
        EXPECT_EQ(texto(s->definicion_paneles[1]->texto_linea_separacion_horizontal_superior), u"(none)");
        EXPECT_EQ(s->definicion_paneles[1]->con_linea_separacion_horizontal_superior, 0);
        pnsecpan_destruye(&s);
    }
}

TEST_F(Etapas, StagesTakeTheLevelAndTheirTextsAndSettings)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    // Uses the 8-bit entry point on purpose. The texts go in as cp1252 and must come out of the
    // stage as UTF-16, which the accented title makes visible.
    pnsecpan_nousar_anade_panel_datos(s, "e1", cp1252("Cimentación").c_str(), cp1252("Zapatas y losas").c_str(), NULL,
                                      0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                      NULL, 9);
    // The setting applies to the stage appended last, here e1. Called after the next anade it
    // would change e2 instead.
    pnsecpan_set_muestra_titulo_etapa_en_panel(s, FALSO);
    // The level is read when a stage is appended. Two steps in give e2 level 2, one step back
    // gives e3 level 1, and e1, already appended, stays at 0.
    pnsecpan_inicio_indentacion_arbol(s);
    pnsecpan_inicio_indentacion_arbol(s);
    anade(s, "e2");
    // A value other than 0 or 1: anything non-zero must count as "always", as the check on e2
    // shows.
    pnsecpan_set_muestra_titulo_etapa_en_panel(s, 7);
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
    pnsecpan_fin_indentacion_arbol(s);
    anade(s, "e3");

    const auto &etapas = s->definicion_paneles;
    // An ASSERT, because the checks below index three stages and would read past the end if one
    // were missing.
    ASSERT_EQ(etapas.size(), 3u);
    EXPECT_STREQ(etapas[0]->nombre, "e1");
    EXPECT_EQ(texto(etapas[0]->titulo), u16("Cimentación"));
    EXPECT_EQ(texto(etapas[0]->tooltip), u"Zapatas y losas");
    EXPECT_EQ(texto(etapas[1]->tooltip), u"(none)");
    EXPECT_EQ(etapas[0]->alineacion, 9u);  // kept as given
    // Three outcomes for three stages: e1 was given FALSO, e2 was given 7, and e3 was given
    // nothing and so follows the sequence.
    EXPECT_EQ((std::vector<ULONG>{etapas[0]->muestra_titulo_etapa_en_panel, etapas[1]->muestra_titulo_etapa_en_panel,
                                  etapas[2]->muestra_titulo_etapa_en_panel}),
              (std::vector<ULONG>{i_TITULO_ETAPA_NUNCA, i_TITULO_ETAPA_SIEMPRE, i_TITULO_ETAPA_COMO_SECUENCIA}));
    EXPECT_EQ((std::vector<uint16_t>{etapas[0]->nivel_indentacion_arbol, etapas[1]->nivel_indentacion_arbol,
                                     etapas[2]->nivel_indentacion_arbol}),
              (std::vector<uint16_t>{0, 2, 1}));
    // The flag was set while e2 was the last stage, so it must not pass on to e3.
    EXPECT_EQ(etapas[1]->con_actualizar_boton_siguiente_al_mostrar, 1);
    EXPECT_EQ(etapas[2]->con_actualizar_boton_siguiente_al_mostrar, 0);
    EXPECT_EQ(s->ancho_maximo_texto_guion, 40u);
    EXPECT_EQ(s->es_necesario_regenerar_panel_comun, 1);
    pnsecpan_destruye(&s);
}

// Reports carry the module's source tag; at level 0 the level stays 0.
TEST_F(Etapas, GoingBackFromLevelZeroStaysThere)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    pnsecpan_fin_indentacion_arbol(s);
    // Stops the test if there is no report, since the next line reads the one at index 0.
    ASSERT_EQ(error_interno_num_informes(), 1u);
    // The origin is read before toma_informes, which takes the reports away.
    EXPECT_STREQ(error_interno_origen(0), "pnsecpan (ORVANES2.DLL)");
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"secuencia_paneles->nivel_indentacion_arbol_actual > 0"});
    // The step back is reported and then ignored. Going below 0 would give the following stages a
    // meaningless level.
    EXPECT_EQ(s->nivel_indentacion_arbol_actual, 0u);
    pnsecpan_destruye(&s);
}

}  // namespace
