// Saved views across a rebuild of the rows: the expanded rows and the selected row by index, by
// path id or by a row the host names; the pending view; a view carried to a new list.
#include "pnlista_prueba.h"

#include <orvanes2/pndlgtip.h>

#include <algorithm>
#include <string>

namespace pruebas_pnlista {
namespace {

using orv2_testing::Dialogo;
using Lineas = std::vector<std::string>;

// The host's rows, in order: a name (also the identifier and column 0) and the index of the
// parent among the earlier ones (-1: top level). Every rebuild appends them all and asks for
// each to be expanded.
struct Nodo {
    std::u16string nombre;
    int padre;
    ULONG id_numerico = VO_ULONG_NINGUNO;  // an identifier given as a number instead
};

struct Host {
    pnlista_t *pnlista = nullptr;
    std::vector<Nodo> nodos;
    std::u16string seleccionar;  // the row the host names during the rebuild
    bool permitir = true;
    int regeneraciones = 0;
};

void anade(Host &h)
{
    std::vector<pnlista_fila_t *> filas;
    if (!h.permitir)
        pnlista_permitir_set_fila_seleccionada_durante_guardado_estado(h.pnlista, FALSO);
    for (const Nodo &n : h.nodos) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(h.pnlista, n.padre >= 0 ? filas[n.padre] : nullptr, &f);
        pnlista_append_celda_texto(f, 0, n.nombre.c_str(), 0, 0);
        if (n.id_numerico != VO_ULONG_NINGUNO)
            pnlista_set_id_unico_ulong_para_guardar_reponer_estado_fila(f, n.id_numerico);
        else if (!n.nombre.empty())
            pnlista_set_id_unico_para_guardar_reponer_estado_fila(f, n.nombre.c_str());
        filas.push_back(f);
    }
    // Once attached with their identifiers.
    for (size_t i = 0; i < filas.size(); ++i) {
        pnlista_set_expandido_fila(h.pnlista, filas[i], CIERTO);
        if (!h.seleccionar.empty() && h.nodos[i].nombre == h.seleccionar)
            pnlista_set_fila_seleccionada(h.pnlista, filas[i]);
    }
}

void regenera(const vemospy_bloque_t *bloque)
{
    auto *h = static_cast<Host *>(vemospy_lee_puntero(bloque, 0));
    ++h->regeneraciones;
    anade(*h);
}

std::vector<std::string> lineas(orv2_testing::Lista &l)
{
    std::vector<std::string> r;
    for (ULONG i = 0; i < l.num_lineas(); ++i)
        r.push_back(l.celda(i, 0).texto);
    return r;
}

class Estado : public PnlistaPrueba {
protected:
    // A shown list of the nodes (A (A1, A2), B (B1), C by default).
    orv2_testing::Lista prepara(std::vector<Nodo> nodos = {{u"A", -1}, {u"A1", 0}, {u"A2", 0}, {u"B", -1},
                                                           {u"B1", 3}, {u"C", -1}})
    {
        crea({u"N"});
        h_ = Host{};
        h_.pnlista = pnlista_;
        h_.nodos = std::move(nodos);
        anade(h_);
        Callback *c = callback_nousar_crea(regenera, vemospy_parametro(1, 8, &h_));
        pnlista_set_callback_regenera_pnlista(pnlista_, &c);
        orv2_testing::Lista l = lista();
        l.muestra();
        return l;
    }
    // What a regeneration does, in saving mode `modo`.
    void reconstruye(ULONG modo)
    {
        pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista_, modo, 0);
        anade(h_);
        pnlista_regenera_filas_lista_reponiendo_estado_anterior(pnlista_);
    }
    void termina()
    {
        panel_destruye(&panel_);
        pnlista_ = nullptr;
    }
    Host h_;
};

TEST_F(Estado, SavingModesKeepTheExpansionAndTheSelection)
{
    struct Caso {
        ULONG modo;
        bool reordena;
        Lineas lineas;
        std::string seleccionada;
    };
    const Caso casos[] = {
        // Mode 0: what the host asks (all expanded), the same index.
        {0, false, {"A", "A1", "A2", "B", "B1", "C"}, "A2"},
        // Mode 1: B stays collapsed, the same index.
        {1, false, {"A", "A1", "A2", "B", "C"}, "A2"},
        {1, true, {"C", "B", "A", "A1", "A2"}, "A"},
        // Mode 2: the same row by its path id, at its new place.
        {2, false, {"A", "A1", "A2", "B", "C"}, "A2"},
        {2, true, {"C", "B", "A", "A1", "A2"}, "A2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modo << (c.reordena ? ", reordered" : ""));
        orv2_testing::Lista l = prepara();
        l.pulsa_expansion(3);  // B
        l.selecciona(2);       // A2
        if (c.reordena)
            h_.nodos = {{u"C", -1}, {u"B", -1}, {u"B1", 1}, {u"A", -1}, {u"A1", 3}, {u"A2", 3}};
        reconstruye(c.modo);
        EXPECT_EQ(lineas(l), c.lineas);
        EXPECT_EQ(l.celda(l.seleccion(), 0).texto, c.seleccionada);
        EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), l.seleccion());
        termina();
    }
}

TEST_F(Estado, ALostRowGivesTheFirstAndAnImpossibleModeSavesAsZero)
{
    orv2_testing::Lista l = prepara();
    l.pulsa_expansion(3);
    l.selecciona(2);
    h_.nodos.erase(h_.nodos.begin() + 2);  // A2 is gone
    for (Nodo &n : h_.nodos)
        n.padre = n.padre > 2 ? n.padre - 1 : n.padre;
    reconstruye(2);
    EXPECT_EQ(l.seleccion(), 0u);
    reconstruye(7);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "B", "B1", "C"}));
}

TEST_F(Estado, OneVisibleRowKeepsOnlyTheIndexAndNoRowsTellTheHost)
{
    orv2_testing::Lista l = prepara({{u"A", -1}, {u"A1", 0}});
    l.pulsa_expansion(0);  // one line shown
    reconstruye(2);
    EXPECT_EQ(l.num_lineas(), 2u);  // nothing saved: the host's expansion
    EXPECT_EQ(l.seleccion(), 0u);
    Contador selecciones;
    Callback *c = cuenta(&selecciones);
    pnlista_set_callback_seleccion_fila(pnlista_, &c);
    h_.nodos.clear();
    reconstruye(2);
    EXPECT_EQ(l.num_lineas(), 0u);
    EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), VO_ULONG_NINGUNO);
    EXPECT_GE(selecciones.llamadas, 1);
}

TEST_F(Estado, AnExpandedRowUnderACollapsedParentIsNotKept)
{
    orv2_testing::Lista l = prepara({{u"A", -1}, {u"A1", 0}, {u"A1x", 1}, {u"B", -1}});
    l.pulsa_expansion(0);  // A closes, A1 stays expanded below it
    reconstruye(1);
    EXPECT_EQ(lineas(l), (Lineas{"A", "B"}));
    l.pulsa_expansion(0);
    EXPECT_EQ(lineas(l), (Lineas{"A", "A1", "B"}));  // A1 came back collapsed
}

TEST_F(Estado, TheNumberToSelectNamesATopLevelRowOnly)
{
    orv2_testing::Lista l = prepara({{u"uno", -1, 1}, {u"siete dentro", 0, 7}, {u"siete", -1, 7}, {u"tres", -1, 3}});
    l.selecciona(3);
    pnlista_set_id_unico_seleccionar_tras_guardar_reponer_estado(pnlista_, 9);
    pnlista_set_id_unico_seleccionar_tras_guardar_reponer_estado(pnlista_, 7);  // replaces 9
    reconstruye(2);
    EXPECT_EQ(l.celda(l.seleccion(), 0).texto, "siete");
}

TEST_F(Estado, OfTwoSiblingsWithoutIdentifierTheLaterIsPicked)
{
    orv2_testing::Lista l = prepara({{u"", -1}, {u"", -1}, {u"z", -1}});
    l.selecciona(0);
    reconstruye(2);
    EXPECT_EQ(l.seleccion(), 1u);
}

TEST_F(Estado, TheHostNamesTheRowToSelectUnlessItMayNot)
{
    for (bool permitir : {true, false}) {
        SCOPED_TRACE(permitir);
        orv2_testing::Lista l = prepara();
        l.pulsa_expansion(3);  // B closed: B1 hidden
        l.selecciona(0);
        h_.seleccionar = u"B1";
        h_.permitir = permitir;
        reconstruye(2);
        EXPECT_EQ(l.celda(l.seleccion(), 0).texto, permitir ? "B1" : "A");
        termina();
    }
}

TEST_F(Estado, ARegenerationInsideAnotherIsRefusedAndLeavesTheRows)
{
    orv2_testing::Lista l = prepara();
    pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista_, 1, 0);
    anade(h_);
    pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista_, 1, 0);
    pnlista_regenera_pnlista(pnlista_);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pnlista->estado_nueva_construccion == NULL",
                                                         "pnlista->estado_nueva_construccion == NULL"}));
    EXPECT_EQ(h_.regeneraciones, 0);
    pnlista_regenera_filas_lista_reponiendo_estado_anterior(pnlista_);
    EXPECT_EQ(l.num_lineas(), 6u);
    // No pending view now: permission cannot be set.
    pnlista_permitir_set_fila_seleccionada_durante_guardado_estado(pnlista_, FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pnlista->estado_nueva_construccion) != NULL"});
}

TEST_F(Estado, WithoutItsCallbackARegenerationDoesNothing)
{
    crea({u"N"});
    fila_texto(u"a");
    orv2_testing::Lista l = lista();
    ULONG reemplazos = l.registro().reemplazos;
    pnlista_regenera_pnlista(pnlista_);
    EXPECT_EQ(l.num_lineas(), 1u);
    EXPECT_EQ(l.registro().reemplazos, reemplazos);
}

// A view carried to a new list, restored before its panel: the panel shows it.
TEST_F(Estado, AViewCarriedToANewListBeforeItsPanel)
{
    orv2_testing::Lista l = prepara();
    l.pulsa_expansion(0);  // A closed
    l.selecciona(3);       // C
    pnlista_estado_t *estado = pnlista_guarda_estado(pnlista_, 0, FALSO);
    ASSERT_NE(estado, nullptr);
    Host nuevo;
    nuevo.pnlista = pnlista_crea_vacio("nueva");
    pnlista_append_cabecera(nuevo.pnlista, u"N", 0, FALSO, 100, nullptr);
    nuevo.nodos = h_.nodos;
    pnlista_set_estado_nueva_construccion(nuevo.pnlista, estado);
    anade(nuevo);
    pnlista_regenera_filas_lista_reponiendo_estado_anterior(nuevo.pnlista);
    Panel_t *panel = pnlista_panel(nuevo.pnlista);
    orv2_testing::Lista m(lista_getComp(pnlista_get_lista(nuevo.pnlista)));
    m.muestra();
    EXPECT_EQ(lineas(m), (Lineas{"A", "B", "B1", "C"}));
    EXPECT_EQ(m.celda(m.seleccion(), 0).texto, "C");
    panel_destruye(&panel);

    // A view handed over while another is pending replaces it; one left pending dies with
    // its list.
    pnlista_t *otra = pnlista_crea_vacio("otra");
    pnlista_set_estado_nueva_construccion(otra, pnlista_guarda_estado(pnlista_, 0, CIERTO));
    pnlista_set_estado_nueva_construccion(otra, pnlista_guarda_estado(pnlista_, 0, CIERTO));
    pnlista_destruye(&otra);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pnlista->estado_nueva_construccion == NULL",
                                                         "(*pnlista)->estado_nueva_construccion == NULL"}));
    EXPECT_EQ(pnlista_guarda_estado(nullptr, 0, CIERTO), nullptr);
    EXPECT_TRUE(toma_informes().empty());
}

// A panel built while a view is pending shows the rows it prepares: the saved expansion, and
// the row found by its path id; the row the host names meanwhile waits in the view.
TEST_F(Estado, APanelBuiltWithAViewPendingUsesIt)
{
    orv2_testing::Lista l = prepara();
    l.pulsa_expansion(0);  // A closed
    l.selecciona(3);       // C
    Host nuevo;
    nuevo.pnlista = pnlista_crea_vacio("nueva");
    pnlista_append_cabecera(nuevo.pnlista, u"N", 0, FALSO, 100, nullptr);
    nuevo.nodos = h_.nodos;
    pnlista_set_estado_nueva_construccion(nuevo.pnlista, pnlista_guarda_estado(pnlista_, 0, FALSO));
    anade(nuevo);
    Panel_t *panel = pnlista_panel(nuevo.pnlista);
    orv2_testing::Lista m(lista_getComp(pnlista_get_lista(nuevo.pnlista)));
    m.muestra();
    EXPECT_EQ(lineas(m), (Lineas{"A", "B", "B1", "C"}));
    EXPECT_EQ(m.celda(m.seleccion(), 0).texto, "C");
    // Named while pending, selected by the restore.
    pnlista_set_fila_seleccionada(nuevo.pnlista, pnlista_get_fila_con_indice(nuevo.pnlista, 1));
    EXPECT_EQ(m.celda(m.seleccion(), 0).texto, "C");
    pnlista_regenera_filas_lista_reponiendo_estado_anterior(nuevo.pnlista);
    EXPECT_EQ(m.celda(m.seleccion(), 0).texto, "B");
    panel_destruye(&panel);
}

// End to end: a list with an edit bar in a dialog, saving mode 2; a bar action that the host
// answers 1 rebuilds the rows, and the expansion and the selected row come back without the
// host's selection callback hearing of it.
VOBOOL anade_fila(const vemospy_bloque_t *bloque)
{
    auto *h = static_cast<Host *>(vemospy_lee_puntero(bloque, 8));
    h->nodos.insert(h->nodos.begin(), Nodo{u"Nueva", -1});
    for (size_t i = 1; i < h->nodos.size(); ++i)
        h->nodos[i].padre = h->nodos[i].padre >= 0 ? h->nodos[i].padre + 1 : -1;
    return CIERTO;
}

TEST_F(Estado, AnEditBarActionRebuildsAndTheViewComesBack)
{
    crea({u"N"});
    h_.pnlista = pnlista_;
    h_.nodos = {{u"A", -1}, {u"A1", 0}, {u"A2", 0}, {u"B", -1}, {u"B1", 3}, {u"C", -1}};
    Contador selecciones;
    Callback *sel = cuenta(&selecciones);
    pnlista_set_callback_seleccion_fila(pnlista_, &sel);
    pnlista_btnlis_set_con_botonera_lista(pnlista_, callback_nousar_crea(anade_fila, vemospy_parametro(2, 8, 0, 8, &h_)),
                                          nullptr, nullptr, nullptr, CIERTO, nullptr, nullptr,
                                          callback_nousar_crea(regenera, vemospy_parametro(1, 8, &h_)), 2, 0);
    usuario.espera("vista", [&](Dialogo &d) {
        orv2_testing::Lista l = d.lista("lista");
        l.pulsa_expansion(3);  // B
        l.selecciona(2);       // A2
        int antes = selecciones.llamadas;
        d.pulsa("lista_con_botones/botonera_1");
        EXPECT_EQ(h_.regeneraciones, 2);
        EXPECT_EQ(lineas(l), (Lineas{"Nueva", "A", "A1", "A2", "B", "C"}));
        EXPECT_EQ(l.celda(l.seleccion(), 0).texto, "A2");
        EXPECT_EQ(selecciones.llamadas, antes);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("vista", nullptr, u"Vista", entrega(), FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
}  // namespace pruebas_pnlista
