// A data stage appended only if its constructor gives a panel: built once at once, in the
// look of a stage dialog, then destroyed; without a panel the stage is left out.
#include "pnsecpan_prueba.h"

#include <plataforma/asercion.h>

#include <gtest/gtest.h>

namespace {

using namespace orv2_pruebas;
using SecuenciaSonda = PnsecpanPrueba;

// Whether the sequence has a last stage (the last-stage settings report when it has none).
bool tiene_etapa(pnsecpan_t *s, std::vector<std::string> &informes_de_la_prueba)
{
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
    bool sin_etapa = error_interno_num_informes() > 0;
    informes_de_la_prueba.push_back(sin_etapa ? error_interno_condicion(0) : "");
    error_interno_limpia_registro();
    return !sin_etapa;
}

TEST_F(SecuenciaSonda, TheConstructorRunsOnceAndANullAnswerLeavesTheStageOut)
{
    struct Caso {
        const char *nombre;
        bool sin_panel;
        bool con_callback_panel;  // beside func_panel_1dato, which comes first
    };
    const Caso casos[] = {
        {"function answers a panel", false, false},
        {"function answers null", true, false},
        {"function and callback, a panel", false, true},
        {"function and callback, null", true, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        diario().clear();
        aspectos_vistos().clear();
        dato_t *dato = crea_dato("d");
        dato->sin_panel = caso.sin_panel;
        pnsecpan_t *s = pnsecpan_crea_vacio();
        Callback *panel = caso.con_callback_panel ? callback_panel("callback") : nullptr;
        Callback *visible = callback_vobool("visible", CIERTO);
        pnpaleta_apila_tipo_panel(7);  // the look a host was building in
        pnsecpan_anade_panel_datos_u(s, "e", u"E", u"Ayuda", icono(), 1, panel_1dato, NULL, NULL, NULL, dato, NULL,
                                     NULL, NULL, &panel, NULL, NULL, NULL, NULL, &visible, 0);
        EXPECT_EQ(pnpaleta_tipo_panel_actual(), 7u);
        pnpaleta_repon_tipo_panel();
        EXPECT_EQ(panel, nullptr);
        EXPECT_EQ(visible, nullptr);
        EXPECT_EQ(diario(), std::vector<std::string>{"panel d"});
        EXPECT_EQ(aspectos_vistos(), std::vector<ULONG>{0});
        EXPECT_EQ(componentes_nuevos(), 0);
        std::vector<std::string> informes;
        EXPECT_EQ(tiene_etapa(s, informes), !caso.sin_panel);
        if (caso.sin_panel) {
            // What the stage took died with it, at once.
            EXPECT_EQ(callbacks_nuevos(), 0);
            EXPECT_EQ(imagenes_nuevas(), 0);
            EXPECT_EQ(informes, std::vector<std::string>{"num_etapas > 0"});
        }
        pnsecpan_destruye(&s);
        destruye_dato(&dato);
        espera_nada_vivo();
    }
}

TEST_F(SecuenciaSonda, WithoutTheFlagNothingIsBuiltAtAppendTime)
{
    dato_t *dato = crea_dato("d");
    dato->sin_panel = true;
    pnsecpan_t *s = pnsecpan_crea_vacio();
    pnsecpan_anade_panel_datos_u(s, "e", u"E", NULL, NULL, 0, panel_1dato, NULL, NULL, NULL, dato, NULL, NULL, NULL,
                                 NULL, NULL, NULL, NULL, NULL, NULL, 0);
    EXPECT_TRUE(diario().empty());
    std::vector<std::string> informes;
    EXPECT_TRUE(tiene_etapa(s, informes));
    pnsecpan_destruye(&s);
    destruye_dato(&dato);
}

// With only a callback, the callback is the constructor that runs.
TEST_F(SecuenciaSonda, ACallbackConstructorIsProbedToo)
{
    for (bool sin_panel : {false, true}) {
        SCOPED_TRACE(sin_panel ? "null" : "a panel");
        diario().clear();
        pnsecpan_t *s = pnsecpan_crea_vacio();
        Callback *panel = callback_panel("callback", sin_panel);
        pnsecpan_anade_panel_datos_u(s, "e", u"E", NULL, NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &panel,
                                     NULL, NULL, NULL, NULL, NULL, 0);
        EXPECT_EQ(diario(), std::vector<std::string>{"callback"});
        EXPECT_EQ(callbacks_nuevos(), sin_panel ? 0 : 1);
        EXPECT_EQ(componentes_nuevos(), 0);
        pnsecpan_destruye(&s);
        espera_nada_vivo();
    }
}

}  // namespace
