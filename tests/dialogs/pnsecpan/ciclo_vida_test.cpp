// A sequence's life without a launch: what it takes over, and that everything dies once, in
// order, with it.
#include "pnsecpan_prueba.h"

#include <plataforma/arrays.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using SecuenciaCicloVida = PnsecpanPrueba;

// Neither sequence here gets a stage or is launched. The destroy call takes the address of the
// pointer so that it can leave null in the host's variable, and both halves check this.
TEST_F(SecuenciaCicloVida, AnEmptySequenceDiesAloneAndClearsThePointer)
{
    pnsecpan_t *secuencia = pnsecpan_crea_vacio();
    ASSERT_NE(secuencia, nullptr);
    pnsecpan_destruye(&secuencia);
    EXPECT_EQ(secuencia, nullptr);

    // With an item the host's item is neither copied nor touched.
    obra_t *obra = crea_obra("A");
    // The sequence gets the address of the host's pointer together with the copy and destroy
    // functions, but ownership of the item stays with the host.
    secuencia = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    pnsecpan_destruye(&secuencia);
    EXPECT_EQ(secuencia, nullptr);
    EXPECT_EQ(obra->nombre, "A");
    // The log must be read before the test destroys the item, because destruye_obra writes an
    // entry of its own. An empty log at this point means that the sequence called neither of the
    // two functions.
    EXPECT_TRUE(diario().empty());
    destruye_obra(&obra);
    espera_nada_vivo();
}

// Every kind of stage, setting, receptor and datum; the host's destroy functions run once
// each, the associated data last-in first-out and before the common panel's datum.
TEST_F(SecuenciaCicloVida, AFullSequenceFreesEverythingOnceInItsOrder)
{
    obra_t *obra = crea_obra("A");
    dato_t *d1 = crea_dato("d1");
    dato_t *d2 = crea_dato("d2");
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    pnsecpan_set_titulo_secuencia_paneles_u(s, u"Asistente");
    pnsecpan_set_panel_logo_secuencia_paneles(s, panel_crea("logo"));
    pnsecpan_set_imagen_fondo_secuencia_paneles(s, icono());
    // The second image replaces the first, which is destroyed at once and without a report, so the
    // count below is 1 and not 2.
    pnsecpan_set_imagen_fondo_secuencia_paneles(s, icono());
    EXPECT_EQ(imagenes_nuevas(), 1);

    Callback *panel = callback_panel("panel 1");
    Callback *visible = callback_vobool("visible 1", CIERTO);
    Callback *ayuda = callback_panel("ayuda 1");
    // The callbacks go in by address: the call takes them over and leaves null in the host's
    // variables. d1 goes in by value and is only lent; the second stage receives it again and the
    // test destroys it at the end.
    pnsecpan_anade_panel_datos_u(s, "e1", u"Uno", u"Primera", icono(), 0, panel_1dato, NULL, NULL, NULL, d1, NULL,
                                 NULL, NULL, &panel, visible_1dato, NULL, NULL, NULL, &visible, 0);
    // Stage settings act on the stage added last, so this call has to come after "e1" and before
    // "e2".
    pnsecpan_set_callback_documento_ayuda_etapa(s, &ayuda);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(visible, nullptr);
    EXPECT_EQ(ayuda, nullptr);
    pnsecpan_append_linea_separacion_horizontal(s);
    // Levels must be opened before they are closed: closing one at level 0 is reported. This pair
    // puts "e2" one level deeper than its neighbours.
    pnsecpan_inicio_indentacion_arbol(s);
    panel = callback_panel("panel 2");
    visible = callback_vobool("visible 2", CIERTO);
    pnsecpan_anade_panel_datos(s, "e2", "Dos", NULL, icono(), 0, NULL, NULL, NULL, NULL, d1, d2, NULL, NULL, &panel,
                               NULL, NULL, NULL, NULL, &visible, 3);
    pnsecpan_fin_indentacion_arbol(s);
    Callback *item = callback_panel("item 3"), *item_pp = callback_panel("item_pp 3");
    Callback *visible_item = callback_vobool("visible item 3", CIERTO);
    ayuda = callback_panel("ayuda 3");
    pnsecpan_anade_panel_item_u(s, "e3", u"Tres", NULL, icono(), NULL, NULL, NULL, &item, &item_pp, &visible_item,
                                NULL, NULL, 4, obra_t);
    pnsecpan_set_callback_documento_ayuda_etapa(s, &ayuda);
    pnsecpan_set_muestra_titulo_etapa_en_panel(s, FALSO);
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(item_pp, nullptr);
    EXPECT_EQ(visible_item, nullptr);
    // No stage follows this title, so nothing after it makes use of it. It covers the release of a
    // trailing title when the sequence is destroyed.
    pnsecpan_append_titulo_con_linea_separacion_horizontal_u(s, u"Nunca mostrado");

    Callback *puede = callback_vobool("puede", CIERTO), *aceptado = callback_void("aceptado");
    pnsecpan_append_receptor_se_puede_finalizar(s, &puede);
    pnsecpan_append_receptor_aceptado(s, &aceptado);
    EXPECT_EQ(puede, nullptr);
    EXPECT_EQ(aceptado, nullptr);
    pnsecpan_append_dato_asociado_destruir(s, crea_dato("asociado"), destruye_dato);
    ArrEstructura(struct dato_t) *array = arr_CreaPunteroST(0, dato_t);
    arr_AppendPunteroST(array, crea_dato("a1"), dato_t);
    arr_AppendPunteroST(array, crea_dato("a2"), dato_t);
    // The array is handed over with its elements, and destruye_dato is then run on each element.
    // It is registered after "asociado" so that the order of release between the two can be
    // checked.
    pnsecpan_append_dato_asociado_ArrST_destruir(s, array, destruye_dato, dato_t);
    Callback *comun = callback_panel("comun");
    pnsecpan_anade_panel_comun_datos_u(s, panel_1dato, crea_dato("comun"), destruye_dato, &comun);
    EXPECT_EQ(comun, nullptr);
    Callback *regenera = callback_void("regenera");
    pnsecpan_set_callback_regenera_secuencia_paneles(s, &regenera);
    EXPECT_EQ(regenera, nullptr);
    pnsecpan_set_atributo_tamanyo_dialogo(s, 1);
    pnsecpan_set_atributo_ancho_maximo_texto_guion(s, 30);
    pnsecpan_set_atributo_mostrar_guion_asistente_arriba(s);
    pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(s);
    pnsecpan_set_atributo_mostrar_titulos_etapa_en_paneles(s);
    pnsecpan_set_es_necesario_regenerar_panel_comun(s, FALSO);

    // The 13 callbacks are three from "e1" with its help, two from "e2", four from "e3" with its
    // help, two receptors, the common panel and the regenerate callback. The 4 images are the one
    // surviving background and three stage icons; the single component is the logo.
    EXPECT_EQ(callbacks_nuevos(), 13);
    EXPECT_EQ(imagenes_nuevas(), 4);
    EXPECT_EQ(componentes_nuevos(), 1);
    pnsecpan_destruye(&s);
    EXPECT_EQ(s, nullptr);
    // The array was registered last, so it goes first, but its own elements go from front to back:
    // a1, then a2. "asociado" follows, and the common panel's datum closes the list. d1 and d2 do
    // not appear because they were only lent.
    EXPECT_EQ(diario(), (std::vector<std::string>{"destruye a1", "destruye a2", "destruye asociado",
                                                  "destruye comun"}));
    EXPECT_EQ(obra->nombre, "A");
    destruye_obra(&obra);
    destruye_dato(&d1);
    destruye_dato(&d2);
    espera_nada_vivo();
}

// A setter called twice keeps the second value and destroys the first at once.
TEST_F(SecuenciaCicloVida, EachSetterCalledTwiceLeavesNothingBehind)
{
    // Each case is one setter that makes a fresh object on each run, so running it twice gives the
    // sequence two objects for a single slot.
    struct Caso {
        const char *nombre;
        std::function<void(pnsecpan_t *)> pon;
        const char *informe;  // the report of the second call, or null
    };
    const Caso casos[] = {
        {"title", [](pnsecpan_t *s) { pnsecpan_set_titulo_secuencia_paneles_u(s, u"T"); },
         "secuencia_paneles->titulo == NULL"},
        {"8-bit title", [](pnsecpan_t *s) { pnsecpan_set_titulo_secuencia_paneles(s, "T"); },
         "secuencia_paneles->titulo == NULL"},
        {"logo", [](pnsecpan_t *s) { pnsecpan_set_panel_logo_secuencia_paneles(s, panel_crea("logo")); },
         "secuencia_paneles->panel_logo == NULL"},
        {"background", [](pnsecpan_t *s) { pnsecpan_set_imagen_fondo_secuencia_paneles(s, icono()); }, nullptr},
        {"regenerate callback",
         [](pnsecpan_t *s) {
             Callback *c = callback_void("regenera");
             pnsecpan_set_callback_regenera_secuencia_paneles(s, &c);
         },
         "secuencia_paneles->callback_regenera_secuencia_paneles == NULL"},
        {"stage help",
         [](pnsecpan_t *s) {
             Callback *c = callback_panel("ayuda");
             pnsecpan_set_callback_documento_ayuda_etapa(s, &c);
         },
         "definicion_panel->callback_documento_ayuda_panel == NULL"},
        {"common panel",
         [](pnsecpan_t *s) {
             Callback *c = callback_panel("comun");
             pnsecpan_anade_panel_comun_datos_u(s, panel_1dato, crea_dato("comun"), destruye_dato, &c);
         },
         "sin_panel_comun_anterior"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        diario().clear();
        pnsecpan_t *s = pnsecpan_crea_vacio();
        // The stage help setter needs a stage to act on, so each case starts with a bare one that
        // has only a name and a title.
        pnsecpan_anade_panel_datos_u(s, "e", u"E", NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                     NULL, NULL, NULL, NULL, NULL, NULL, 0);
        caso.pon(s);
        // The counts after the first call are the reference. With the logo, one component exists
        // now and one must exist after the second call: 2 would mean that the old panel stayed, 0
        // that the new one was lost too.
        long callbacks = callbacks_nuevos(), imagenes = imagenes_nuevas(), componentes = componentes_nuevos();
        long datos = datos_nuevos();
        // Taking the reports also empties the list. This checks that the first use is silent and
        // leaves only the second call's report for the next check.
        EXPECT_TRUE(toma_informes().empty());
        caso.pon(s);
        EXPECT_EQ(toma_informes(), caso.informe != nullptr ? std::vector<std::string>{caso.informe}
                                                            : std::vector<std::string>{});
        EXPECT_EQ(callbacks_nuevos(), callbacks);
        EXPECT_EQ(imagenes_nuevas(), imagenes);
        EXPECT_EQ(componentes_nuevos(), componentes);
        EXPECT_EQ(datos_nuevos(), datos);
        pnsecpan_destruye(&s);
        espera_nada_vivo();
    }
}

}  // namespace
