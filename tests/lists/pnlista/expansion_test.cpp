// The tree on the screen: rows opened and closed by the icon, the keys, a double click and the
// export; rows selected for the host (their ancestors opened first); the cut or copied mark; the
// context menu.
#include "pnlista_prueba.h"

#include <plataforma/toolkit/menu.h>

namespace pruebas_pnlista {
namespace {

using Expansion = PnlistaPrueba;

// The texts of column 0 of the lines shown.
std::vector<std::string> lineas(orv2_testing::Lista &l)
{
    std::vector<std::string> r;
    for (ULONG i = 0; i < l.num_lineas(); ++i)
        r.push_back(l.celda(i, 0).texto);
    return r;
}

using Lineas = std::vector<std::string>;

TEST_F(Expansion, TheIconClosesARowKeepingWhatIsOpenBelowIt)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
        pnlista_fila_t *a1 = fila_texto(u"A1", a);
            fila_texto(u"A1a", a1);
    fila_texto(u"B");
    orv2_testing::Lista l = lista();
    l.muestra();
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A1a", "B"}));
    ULONG disposiciones = l.registro().reorganizaciones;
    l.pulsa_expansion(0);
    EXPECT_EQ(lineas(l), (Lineas{"A", "B"}));
    EXPECT_EQ(l.registro().lineas_borradas, 2u);
    EXPECT_EQ(l.registro().reorganizaciones, disposiciones);  // no layout after a collapse
    l.pulsa_expansion(0);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A1a", "B"}));  // A1 was still expanded
    EXPECT_EQ(l.registro().lineas_insertadas, 2u);
    EXPECT_EQ(l.registro().reorganizaciones, disposiciones + 1);
    EXPECT_EQ(l.registro().bloqueos_redibujo + l.registro().bloqueos_organiza, 0u);
}

// The double click: the next levels of a row whose expandable children are all closed, else
// the row with all its levels; under the hourglass, the chain stopped.
TEST_F(Expansion, ADoubleClickOpensTheNextLevelsOrTogglesAllLevels)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
        pnlista_fila_t *a1 = fila_texto(u"A1", a);
            pnlista_fila_t *a1a = fila_texto(u"A1a", a1);
                fila_texto(u"A1a-i", a1a);
        fila_texto(u"A2", a);
        pnlista_fila_t *a3 = fila_texto(u"A3", a);
            fila_texto(u"A3a", a3);
    fila_texto(u"B");
    for (pnlista_fila_t *f : {a1, a1a, a3})
        pnlista_set_expandido_fila(pnlista_, f, FALSO);
    orv2_testing::Lista l = lista();
    l.muestra();
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A2", "A3", "B"}));
    // A later receptor of the chain tells whether the chain went on.
    static int siguientes = 0;
    siguientes = 0;
    lista_anadeReceptorDobleClick(l.lista(), rcpitsel_creaConDato(0, [](EventoSeleccion_t *, const vemospy_bloque_t *) {
        ++siguientes;
    }, nullptr));
    l.doble_click(0);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A1a", "A1a-i", "A2", "A3", "A3a", "B"}));
    EXPECT_EQ(toolkit_num_relojes_mostrados(), 1u);
    EXPECT_EQ(toolkit_getReloj(), FALSO);
    EXPECT_EQ(siguientes, 0);
    l.doble_click(0);  // now a toggle: everything closed
    EXPECT_EQ(lineas(l), (Lineas{"A", "B"}));
    l.pulsa_expansion(0);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A2", "A3", "B"}));  // the levels below stayed closed
    EXPECT_EQ(toolkit_num_relojes_mostrados(), 2u);
    // A row without children: nothing, and the chain goes on.
    l.doble_click(2);
    EXPECT_EQ(siguientes, 1);
    EXPECT_EQ(toolkit_num_relojes_mostrados(), 2u);
}

TEST_F(Expansion, WithTheHostsDoubleClickCallbackNoRowOpens)
{
    crea({u"N", u"V"});
    pnlista_fila_t *a = fila_texto(u"A");
    fila_texto(u"A1", a);
    pnlista_set_expandido_fila(pnlista_, a, FALSO);
    Contador dobles;
    Callback *c = cuenta(&dobles);
    pnlista_set_callback_doble_click_fila(pnlista_, &c);
    orv2_testing::Lista l = lista();
    l.muestra();
    l.doble_click(0);
    EXPECT_EQ(dobles.llamadas, 1);
    EXPECT_EQ(l.num_lineas(), 1u);
    EXPECT_EQ(toolkit_num_relojes_mostrados(), 0u);
    // Off the tree column, without the host's callback: nothing either.
    panel_destruye(&panel_);
    crea({u"N", u"V"});
    a = fila_texto(u"A");
    fila_texto(u"A1", a);
    pnlista_set_expandido_fila(pnlista_, a, FALSO);
    orv2_testing::Lista m = lista();
    m.muestra();
    m.doble_click(0, 1);
    EXPECT_EQ(m.num_lineas(), 1u);
    m.doble_click(0, 0);
    EXPECT_EQ(m.num_lineas(), 2u);
}

// Keys 39 and 107 open, 37 and 109 close the selected row on the tree column; the four are
// always consumed, others are left to the toolkit.
TEST_F(Expansion, TheArrowAndPadKeysOpenAndCloseOnTheTreeColumn)
{
    crea({u"N", u"V"});
    pnlista_fila_t *a = fila_texto(u"A");
    fila_texto(u"A1", a);
    orv2_testing::Lista l = lista();
    l.muestra();
    struct Caso {
        ULONG linea, columna, tecla;
        bool consumida;
        ULONG lineas_despues;
    };
    const Caso casos[] = {
        {0, 0, 37, true, 1}, {0, 0, 39, true, 2}, {0, 0, 109, true, 1}, {0, 0, 107, true, 2},
        {0, 1, 37, true, 2},  // off the tree column: consumed, nothing changes
        {1, 0, 37, true, 2},  // a row without children
        {0, 0, 65, false, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "key " << c.tecla << " on " << c.linea << "," << c.columna);
        l.selecciona(c.linea, c.columna);
        EXPECT_EQ(l.tecla(c.tecla), c.consumida);
        EXPECT_EQ(l.num_lineas(), c.lineas_despues);
    }
}

// Outside a rebuild, the expansion a host sets on a shown row reaches the screen too, so a later
// collapse removes the right lines.
TEST_F(Expansion, AnExpansionSetOnAShownRowOpensOrClosesItsLines)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
    fila_texto(u"A1", a);
    fila_texto(u"B");
    orv2_testing::Lista l = lista();
    l.muestra();
    pnlista_set_expandido_fila(pnlista_, a, FALSO);
    EXPECT_EQ(lineas(l), (Lineas{"A", "B"}));
    VOBOOL espejo = FALSO;
    pnlista_set_expandido_pp_fila(pnlista_, a, &espejo);
    EXPECT_EQ(lineas(l), (Lineas{"A", "B"}));
    l.pulsa_expansion(0);
    EXPECT_EQ(espejo, CIERTO);  // the host's mirror follows
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "B"}));
}

TEST_F(Expansion, TheExportActsOnTheSelectedRowNotTheOneGiven)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
    fila_texto(u"A1", a);
    pnlista_fila_t *b = fila_texto(u"B");
    fila_texto(u"B1", b);
    pnlista_expande_fila(pnlista_, a, FALSO);  // before the panel: nothing
    orv2_testing::Lista l = lista();
    l.muestra();
    l.selecciona(2);  // B
    pnlista_expande_fila(pnlista_, a, FALSO);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "B"}));
    pnlista_expande_fila(pnlista_, nullptr, CIERTO);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "B", "B1"}));
}

TEST_F(Expansion, SelectingAHiddenRowOpensItsAncestorsOutermostFirstWithoutTellingTheHost)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
        pnlista_fila_t *a1 = fila_texto(u"A1", a);
            pnlista_fila_t *a1a = fila_texto(u"A1a", a1);
    fila_texto(u"B");
    pnlista_set_expandido_fila(pnlista_, a1, FALSO);
    pnlista_set_expandido_fila(pnlista_, a, FALSO);
    Contador selecciones;
    Callback *c = cuenta(&selecciones);
    pnlista_set_callback_seleccion_fila(pnlista_, &c);
    orv2_testing::Lista l = lista();
    l.muestra();
    pnlista_set_fila_seleccionada(pnlista_, a1a);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "A1a", "B"}));
    EXPECT_EQ(pnlista_get_fila_seleccionada(pnlista_), a1a);
    EXPECT_EQ(selecciones.llamadas, 0);
    EXPECT_EQ(l.registro().lineas_insertadas, 2u);
    pnlista_set_fila_seleccionada(pnlista_, a);  // shown: just selected
    EXPECT_EQ(l.seleccion(), 0u);
    pnlista_set_fila_seleccionada(pnlista_, nullptr);
    EXPECT_EQ(l.seleccion(), VO_ULONG_NINGUNO);
    EXPECT_EQ(selecciones.llamadas, 0);
}

TEST_F(Expansion, BeforeThePanelTheRowIsRememberedOrForgotten)
{
    crea({u"N"});
    fila_texto(u"A");
    pnlista_fila_t *b = fila_texto(u"B");
    pnlista_set_fila_seleccionada(pnlista_, b);
    EXPECT_EQ(lista().seleccion(), 1u);

    panel_destruye(&panel_);
    crea({u"N"});
    pnlista_fila_t *c = fila_texto(u"C");
    pnlista_set_fila_seleccionada(pnlista_, c);
    pnlista_set_fila_seleccionada(pnlista_, nullptr);
    EXPECT_EQ(lista().seleccion(), VO_ULONG_NINGUNO);
}

TEST_F(Expansion, TheSelectionIsAppliedAgainAndAListWithoutRowsTellsTheHost)
{
    crea({u"N"});
    Contador selecciones;
    Callback *c = cuenta(&selecciones);
    pnlista_set_callback_seleccion_fila(pnlista_, &c);
    pnlista_actualiza_seleccion(pnlista_);  // before the panel: nothing
    EXPECT_EQ(selecciones.llamadas, 0);
    lista();
    pnlista_actualiza_seleccion(pnlista_);
    EXPECT_GE(selecciones.llamadas, 1);
    EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), VO_ULONG_NINGUNO);
}

TEST_F(Expansion, OneCutOrCopiedRowAtATime)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"A");
    pnlista_fila_t *b = fila_texto(u"B");
    pnlista_set_tipo_color_fondo_fila(b, 9);
    orv2_testing::Lista l = lista();
    l.muestra();
    auto redibujos = [&] { return l.registro().redibujos_fila; };
    pnlista_set_fila_cut_o_copy(pnlista_, a, CIERTO);
    EXPECT_EQ(redibujos(), 1u);
    pnlista_set_fila_cut_o_copy(pnlista_, a, CIERTO);  // the same mark: nothing
    EXPECT_EQ(redibujos(), 1u);
    EXPECT_EQ(l.celda(0, 0).fondo, 0xCCCCCCu);
    pnlista_set_fila_cut_o_copy(pnlista_, b, FALSO);  // the old row and the new
    EXPECT_EQ(redibujos(), 3u);
    EXPECT_EQ(l.celda(1, 0).fondo, 0xEEEEEEu);  // over its colour kind
    EXPECT_FALSE(l.celda(0, 0).con_fondo);
    // A row that dies loses the mark: nothing redraws a freed row.
    pnlista_borra_fila_vacia(pnlista_, nullptr, &b);
    pnlista_set_fila_cut_o_copy(pnlista_, a, FALSO);
    EXPECT_EQ(l.celda(0, 0).fondo, 0xEEEEEEu);
}

void anade_opcion(const vemospy_bloque_t *bloque)
{
    auto *menu = static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 0));
    if (vemospy_lee_u32(bloque, 8) == 0)
        return;
    arbmenu_anadeSeparador(menu);
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("copiar", u"Copiar", nullptr, 0, 0, nullptr, nullptr, FALSO,
                                                            nullptr, 0));
    arbmenu_anadeSeparador(menu);
}

TEST_F(Expansion, TheContextMenuIsTheHostsOptionsOrNone)
{
    for (ULONG opciones : {0u, 1u}) {
        SCOPED_TRACE(opciones);
        crea({u"N"});
        fila_texto(u"A");
        Callback *c = callback_nousar_crea(anade_opcion, vemospy_parametro(2, 8, 0, 4, opciones));
        pnlista_set_callback_menu_contextual_fila(pnlista_, &c);
        std::vector<std::string> mostradas = lista().menu_contextual(0);
        EXPECT_EQ(mostradas, opciones == 0 ? std::vector<std::string>{} : std::vector<std::string>{"copiar"});
        panel_destruye(&panel_);  // and the list with it
        pnlista_ = nullptr;
    }
}

}  // namespace
}  // namespace pruebas_pnlista
