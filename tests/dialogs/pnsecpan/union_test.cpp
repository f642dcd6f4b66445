// Joining sequences: what the second held moves to the first and dies with it; the second's
// own settings die at the join.
#include "pnsecpan_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace orv2_pruebas;
using SecuenciaUnion = PnsecpanPrueba;

// A sequence of two data stages with icons and callbacks, a receptor of each kind, a datum,
// and settings of its own: title, logo, regenerate and common-panel callbacks, common datum.
pnsecpan_t *secuencia_completa(const std::string &nombre, dato_t *dato)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    for (const char *etapa : {"1", "2"}) {
        Callback *panel = callback_panel(nombre + etapa), *visible = callback_vobool("visible", CIERTO);
        Callback *ayuda = callback_panel("ayuda");
        pnsecpan_anade_panel_datos_u(s, (nombre + etapa).c_str(), u"E", NULL, icono(), 0, panel_1dato, NULL, NULL,
                                     NULL, dato, NULL, NULL, NULL, &panel, NULL, NULL, NULL, NULL, &visible, 0);
        pnsecpan_set_callback_documento_ayuda_etapa(s, &ayuda);
    }
    Callback *puede = callback_vobool("puede", CIERTO), *aceptado = callback_void("aceptado");
    pnsecpan_append_receptor_se_puede_finalizar(s, &puede);
    pnsecpan_append_receptor_aceptado(s, &aceptado);
    pnsecpan_append_dato_asociado_destruir(s, crea_dato("asociado " + nombre), destruye_dato);

    pnsecpan_set_titulo_secuencia_paneles_u(s, u"Propio");
    pnsecpan_set_panel_logo_secuencia_paneles(s, panel_crea("logo"));
    Callback *regenera = callback_void("regenera"), *comun = callback_panel("comun");
    pnsecpan_set_callback_regenera_secuencia_paneles(s, &regenera);
    pnsecpan_anade_panel_comun_datos_u(s, panel_1dato, crea_dato("comun " + nombre), destruye_dato, &comun);
    return s;
}

TEST_F(SecuenciaUnion, TheSecondsStagesReceptorsAndDataLiveOnItsOwnSettingsDie)
{
    dato_t *dato = crea_dato("d");
    pnsecpan_t *a = pnsecpan_crea_vacio();
    pnsecpan_t *b = secuencia_completa("B", dato);
    // Per stage: constructor, visibility and help callbacks and the icon; two receptors; the
    // regenerate and common-panel callbacks; the logo.
    EXPECT_EQ(callbacks_nuevos(), 2 * 3 + 2 + 2);
    EXPECT_EQ(imagenes_nuevas(), 2);
    EXPECT_EQ(componentes_nuevos(), 1);

    pnsecpan_append_pnsecpan(a, &b);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(diario(), std::vector<std::string>{"destruye comun B"});
    EXPECT_EQ(callbacks_nuevos(), 2 * 3 + 2);
    EXPECT_EQ(imagenes_nuevas(), 2);
    EXPECT_EQ(componentes_nuevos(), 0);

    diario().clear();
    pnsecpan_destruye(&a);
    EXPECT_EQ(diario(), std::vector<std::string>{"destruye asociado B"});
    destruye_dato(&dato);
    espera_nada_vivo();
}

// A into B, B into C, C destroyed: the joined stages of B that C holds refer to no sequence.
TEST_F(SecuenciaUnion, AChainOfJoinsDestroysCleanly)
{
    dato_t *dato = crea_dato("d");
    pnsecpan_t *a = secuencia_completa("A", dato);
    pnsecpan_t *b = secuencia_completa("B", dato);
    pnsecpan_t *c = secuencia_completa("C", dato);
    pnsecpan_inicio_indentacion_arbol(b);
    pnsecpan_append_pnsecpan(b, &a);
    pnsecpan_append_pnsecpan(c, &b);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(diario(), (std::vector<std::string>{"destruye comun A", "destruye comun B"}));
    // Six stages, three receptor pairs of two; C's own two callbacks.
    EXPECT_EQ(callbacks_nuevos(), 3 * (2 * 3 + 2) + 2);
    EXPECT_EQ(imagenes_nuevas(), 6);

    diario().clear();
    pnsecpan_destruye(&c);
    EXPECT_EQ(diario(), (std::vector<std::string>{"destruye asociado A", "destruye asociado B",
                                                  "destruye asociado C", "destruye comun C"}));
    destruye_dato(&dato);
    espera_nada_vivo();
}

}  // namespace
