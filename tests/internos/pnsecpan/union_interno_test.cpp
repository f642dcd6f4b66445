// Stages of a joined sequence: what they keep of the old stage, and how they are built.
#include "pnsecpan_prueba.h"
#include "secuencia.h"

#include <plataforma/asercion.h>

#include <gtest/gtest.h>

namespace {

using namespace orv2_pruebas;
using namespace pnsecpan;
using UnionInterna = PnsecpanPrueba;

// The item the constructor was given last, kept so that a test can compare its address and not
// just its name.
obra_t *g_visto = nullptr;
// Takes a typed obra_t *, as a host's constructor would. It also notes the look in force, which
// shows whether the kind passed to the build reaches a stage inside joined sequences.
struct Panel_t *panel_obra(obra_t *obra)
{
    g_visto = obra;
    aspectos_vistos().push_back(pnpaleta_tipo_panel_actual());
    return panel_crea("obra");
}

TEST_F(UnionInterna, JoinedStagesKeepWhatTheyShowAndBuildTheOldStage)
{
    dato_t *dato = crea_dato("d");
    pnsecpan_t *a = pnsecpan_crea_vacio();
    pnsecpan_inicio_indentacion_arbol(a);
    pnsecpan_inicio_indentacion_arbol(a);
    // Left pending on purpose: the join must neither give it to b's stage nor lose it.
    pnsecpan_append_titulo_separacion_horizontal_u(a, u"Pendiente de A");

    pnsecpan_t *b = pnsecpan_crea_vacio();
    pnsecpan_append_titulo_con_linea_separacion_horizontal_u(b, u"Sección");
    Callback *visible = callback_vobool("visible", CIERTO), *ayuda = callback_panel("ayuda");
    // b1 is given a value for nearly everything a stage can carry, so that the checks after the
    // join can separate what is kept from what is dropped.
    pnsecpan_anade_panel_datos_u(b, "b1", u"Uno", u"Consejo", icono(), 0, panel_1dato, NULL, NULL, NULL, dato, NULL,
                                 NULL, NULL, NULL, visible_1dato, NULL, NULL, NULL, &visible, 5);
    pnsecpan_set_callback_documento_ayuda_etapa(b, &ayuda);
    pnsecpan_set_muestra_titulo_etapa_en_panel(b, CIERTO);
    pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(b);
    // Takes the address of b because the sequence is handed over: the test neither uses nor
    // destroys b from here on.
    pnsecpan_append_pnsecpan(a, &b);

    ASSERT_EQ(a->definicion_paneles.size(), 1u);
    const i_definicion_panel_t *d = a->definicion_paneles[0].get();
    EXPECT_STREQ(d->nombre, "b1");
    EXPECT_EQ(std::u16string(d->titulo), u"Uno");
    EXPECT_EQ(std::u16string(d->tooltip), u"Consejo");
    // The stage keeps the separator it had in b, not the title that was pending in a.
    EXPECT_EQ(std::u16string(d->texto_linea_separacion_horizontal_superior), u"Sección");
    EXPECT_EQ(d->con_linea_separacion_horizontal_superior, 1);
    EXPECT_EQ(d->muestra_titulo_etapa_en_panel, i_TITULO_ETAPA_SIEMPRE);
    // b1 was appended at level 0 in b. In a it stands at level 2, the level a was at when the join
    // was made.
    EXPECT_EQ(d->nivel_indentacion_arbol, 2u);
    EXPECT_NE(d->icono, nullptr);
    EXPECT_NE(d->callback_es_visible_panel, nullptr);
    EXPECT_NE(d->func_es_visible_panel_1dato, nullptr);
    EXPECT_EQ(d->dato1, dato);
    EXPECT_EQ(d->alineacion, 5u);
    // The help callback and the next-button flag were both set on b1, yet the joined stage does
    // not carry them.
    EXPECT_EQ(d->callback_documento_ayuda_panel, nullptr);
    EXPECT_EQ(d->con_actualizar_boton_siguiente_al_mostrar, 0);
    // The constructor is not copied across either. The joined stage builds by way of the old one,
    // which the build below confirms by reaching panel_1dato.
    EXPECT_EQ(d->func_panel_1dato, nullptr);
    // The first's pending separator waits for its next stage.
    EXPECT_EQ(std::u16string(a->texto_linea_separacion_horizontal_superior_opc_siguiente_etapa), u"Pendiente de A");

    // Built as the old stage, with the kind the build was given.
    struct Panel_t *panel = i_crea_panel_de_definicion(d, nullptr, i_ASISTENTE_CON_COLOR);
    // The note shows that the old stage's constructor ran with its own data word "d", although the
    // joined stage has no constructor function.
    EXPECT_EQ(diario(), std::vector<std::string>{"panel d"});
    EXPECT_EQ(aspectos_vistos(), std::vector<ULONG>{1});
    pnpanel_destruye_panel(&panel);
    // Two stages take part in this build, the joined one and the old one, and both must leave the
    // palette stack as they found it.
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
    pnsecpan_destruye(&a);
    destruye_dato(&dato);
    // b was not destroyed by the test, so this also shows that destroying a releases what it took
    // over from b.
    espera_nada_vivo();
}

// An item sequence joined in edits the host's item itself; a chain of joins builds after the
// joined sequences are gone.
TEST_F(UnionInterna, JoinedItemStagesEditTheHostsItemThroughAChain)
{
    obra_t *obra = crea_obra("A");
    pnsecpan_t *a = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    pnsecpan_anade_panel_item_u(a, "a1", u"Obra", NULL, NULL, panel_obra, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0,
                                obra_t);
    // Neither b nor c has an item of its own. Joining a into b and then b into c puts two layers
    // between c's stage and the constructor panel_obra.
    pnsecpan_t *b = pnsecpan_crea_vacio();
    pnsecpan_append_pnsecpan(b, &a);
    pnsecpan_t *c = pnsecpan_crea_vacio();
    pnsecpan_append_pnsecpan(c, &b);
    ASSERT_EQ(c->definicion_paneles.size(), 1u);

    // A second item with another address, offered as the launch's copy. If the joined stage passed
    // it on, g_visto would be this one.
    obra_t *otra = crea_obra("copia del lanzamiento");
    void *copia = otra;
    struct Panel_t *panel = i_crea_panel_de_definicion(c->definicion_paneles[0].get(), &copia, i_SIMPLE);
    // The address must be that of the host's item: the copy given to the outer build does not
    // reach the stage that came from a.
    EXPECT_EQ(g_visto, obra);
    // The look for i_SIMPLE is 0, and it is noted once although the build passes through the whole
    // chain.
    EXPECT_EQ(aspectos_vistos(), std::vector<ULONG>{0});
    pnpanel_destruye_panel(&panel);
    pnsecpan_destruye(&c);
    // The two items belong to the test and not to the sequences, so they are destroyed separately,
    // after c.
    destruye_obra(&otra);
    destruye_obra(&obra);
    espera_nada_vivo();
}

}  // namespace
