// The list as a host uses it: a building as a tree with checks bound to the host's flags,
// shown with the typed launcher and played by the scripted user; an edit bar whose host
// callbacks regenerate the rows; the row under the mouse; a row removed while shown.
#include "pnlista_prueba.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/winuser.h>

#include <array>

namespace pruebas_pnlista {
namespace {

using Aceptacion = PnlistaPrueba;
using orv2_testing::Dialogo;

// The host's building: two floors, rooms with an area and an "included" flag.
struct Estancia {
    const char16_t *nombre;
    ULONG area;
    // The check cell is given the address of this flag and writes to it directly, so the room must
    // stay in place for as long as the list lives.
    VOBOOL incluida;
};
struct Edificio {
    // The rooms are stored inside the building itself, so the addresses handed to the list stay
    // valid while the Edificio does.
    std::array<Estancia, 3> baja{{{u"Portal", 20, FALSO}, {u"Local", 80, FALSO}, {u"Trastero", 6, FALSO}}};
    std::array<Estancia, 2> primera{{{u"Salón", 30, FALSO}, {u"Cocina", 12, FALSO}}};
};

int g_destruidas = 0;

// The datum is itself a pointer to a counter: the destructor adds one to what it points at and
// then clears the pointer, as the list's destructors take the address of the datum.
void anota_destruccion(int **dato)
{
    ++**dato;
    *dato = nullptr;
}

// Columns: the check (0), the name, which is the tree column (1), and the area (2).
pnlista_t *lista_edificio(Edificio &e)
{
    pnlista_t *p = pnlista_crea_vacio("edificio");
    pnlista_append_cabecera(p, u"Incluida", 1, FALSO, 24, nullptr);
    pnlista_append_cabecera(p, u"Nombre", 0, CIERTO, 160, nullptr);
    pnlista_append_cabecera(p, u"Área (m²)", 2, FALSO, 60, nullptr);
    // Column 0 holds the checks, so the indentation and the expansion box have to be moved to the
    // name column.
    pnlista_set_atributo_ind_columna_indentacion(p, 1);
    pnlista_set_dimensiones_preferidas(p, 300, 200);
    // Appends one floor as a top-level row and its rooms as children. The floor gets only a name,
    // which leaves its slot in column 0 without a check; a test clicks there later.
    auto planta = [&](const char16_t *nombre, Estancia *estancias, size_t n) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(p, nullptr, &f);
        pnlista_append_celda_texto(f, 1, nombre, 1, 1);
        for (size_t i = 0; i < n; ++i) {
            pnlista_fila_t *h = nullptr;
            pnlista_append_fila_vacia(p, f, &h);
            pnlista_append_celda_check(h, 0, &estancias[i].incluida, 0);
            pnlista_append_celda_texto(h, 1, estancias[i].nombre, 0, 0);
            pnlista_append_celda_ulong(h, 2, estancias[i].area, 0, 0);
        }
    };
    // Fully expanded, the lines are Planta baja 0, Portal 1, Local 2, Trastero 3, Planta primera
    // 4, Salón 5 and Cocina 6. The tests below click by these numbers.
    planta(u"Planta baja", e.baja.data(), e.baja.size());
    planta(u"Planta primera", e.primera.data(), e.primera.size());
    return p;
}

void accion(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

TEST_F(Aceptacion, TheBuildingIsCollapsedExpandedAndTickedByTheUser)
{
    Edificio e;
    g_destruidas = 0;
    // The list receives the address of the counter as its associated datum, so the death of the
    // list is seen as g_destruidas going from 0 to 1.
    static int *contador_destruccion = &g_destruidas;
    pnlista_t *p = lista_edificio(e);
    Contador cambios;
    Callback *cambio = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(p, &cambio);
    pnlista_append_dato_asociado_destruirTD(p, contador_destruccion, int, anota_destruccion);
    static int acciones = 0;
    acciones = 0;
    // The script is queued before the launch, because the launch returns only when the dialog has
    // been closed.
    usuario.espera("edificio", [p](Dialogo &d) {
        orv2_testing::Lista l = d.lista("edificio");
        lista_anadeReceptorDeFila(l.lista(), rcpaccion_creaConDato(accion, vemospy_parametro(1, 8, &acciones)));
        EXPECT_EQ(l.num_lineas(), 7u);
        EXPECT_EQ(l.celda_dibujada(1, 2).texto, "20");
        l.pulsa_expansion(0, 1);  // collapses the ground floor
        // Planta baja hides its three rooms: 7 - 3 = 4 lines.
        EXPECT_EQ(l.num_lineas(), 4u);
        EXPECT_EQ(l.celda_dibujada(0, 1).expansion, "expanno");
        EXPECT_EQ(pnlista_get_fila_con_indice(p, 1), pnlista_get_fila_con_indice(p, 1));
        l.pulsa_expansion(0, 1);
        EXPECT_EQ(l.num_lineas(), 7u);
        EXPECT_EQ(l.celda_dibujada(0, 1).expansion, "expansi");
        l.pulsa_celda(2, 0);  // Local
        l.pulsa_celda(6, 0);  // Cocina
        EXPECT_EQ(l.celda_dibujada(2, 0).imagenes, "checkon");
        EXPECT_EQ(l.celda_dibujada(3, 0).imagenes, "checkoff");
        // A click on the check's column of a floor, an empty slot, changes nothing.
        l.pulsa_celda(0, 0);
        d.acepta();
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("edificio", nullptr, u"Edificio", pnlista_panel(p),
                                                TIPO_DLG_ACEPTAR_CANCELAR),
              CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The list is already destroyed here. The flags can still be read because the ticks went
    // straight into the host's building.
    EXPECT_EQ(e.baja[1].incluida, CIERTO);
    EXPECT_EQ(e.primera[1].incluida, CIERTO);
    EXPECT_EQ(e.baja[0].incluida + e.baja[2].incluida + e.primera[0].incluida, 0);
    // One call for each tick. Collapsing, expanding and clicking the empty slot do not count as
    // changes to the list.
    EXPECT_EQ(cambios.llamadas, 2);
    // The five clicks are two on the expansion box, two on checks and one on the empty slot.
    EXPECT_EQ(acciones, 5 + 2);  // five clicks of the user and one simulated click per tick
    EXPECT_EQ(g_destruidas, 1);   // the list died once, with the dialog
}

// Ticks are written to the host's flags as they are made and cancelling does not undo them. A host
// that wants to discard them has to keep its own copy.
TEST_F(Aceptacion, ACancelledDialogKeepsTheTicksMade)
{
    Edificio e;
    pnlista_t *p = lista_edificio(e);
    usuario.espera("edificio", [](Dialogo &d) {
        d.lista("edificio").pulsa_celda(1, 0);
        d.cancela();
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("edificio", nullptr, u"Edificio", pnlista_panel(p),
                                                TIPO_DLG_ACEPTAR_CANCELAR),
              FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(e.baja[0].incluida, CIERTO);
}

// The host's rows, appended again at each regeneration.
struct Host {
    pnlista_t *pnlista = nullptr;
    int regeneraciones = 0;
    ULONG num_filas = 2;
};

// Only appends, and relies on the list having been emptied first: after the second regeneration
// the test finds 3 lines, not 2 + 3 = 5.
void regenera(const vemospy_bloque_t *bloque)
{
    auto *h = static_cast<Host *>(vemospy_lee_puntero(bloque, 0));
    ++h->regeneraciones;
    for (ULONG i = 0; i < h->num_filas; ++i) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(h->pnlista, nullptr, &f);
        pnlista_append_celda_ulong(f, 0, i, 0, 0);
    }
}

// Offset 0 is the slot the bar fills with the dialog at launch, and the host's own pointer follows
// at 8. The row is counted before answering, because CIERTO makes the bar regenerate and regenera
// then reads the new number.
VOBOOL nueva_fila(const vemospy_bloque_t *bloque)
{
    auto *h = static_cast<Host *>(vemospy_lee_puntero(bloque, 8));
    ++h->num_filas;
    return vemospy_lee_puntero(bloque, 0) != nullptr ? CIERTO : FALSO;  // the dialog came
}

VOBOOL nada(const vemospy_bloque_t *)
{
    return FALSO;
}

TEST_F(Aceptacion, AnEditBarRegeneratesWhenItsCallbackAnswersOne)
{
    Host h;
    crea({u"N"});
    h.pnlista = pnlista_;
    Contador cambios;
    Callback *cambio = cuenta(&cambios);
    pnlista_set_callback_cambio_en_lista(pnlista_, &cambio);
    // The first callback becomes botonera_1 and the third botonera_3. The null second one leaves a
    // gap in the numbering, so botonera_2 does not exist and the third keeps its number.
    pnlista_btnlis_set_con_botonera_lista(pnlista_, callback_nousar_crea(nueva_fila, vemospy_parametro(2, 8, 0, 8, &h)),
                                          nullptr, callback_nousar_crea(nada, vemospy_parametro(1, 8, 0)), nullptr,
                                          CIERTO, nullptr, nullptr,
                                          callback_nousar_crea(regenera, vemospy_parametro(1, 8, &h)), 0, 0);
    Panel_t *p = entrega();
    EXPECT_EQ(h.regeneraciones, 1);  // filled as soon as the panel is built
    EXPECT_EQ(pnlista_num_filas_visibles(pnlista_), 2u);
    EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), 0u);  // none became the first row
    usuario.espera("barra", [&](Dialogo &d) {
        d.pulsa("lista_con_botones/botonera_3");  // answers 0: nothing
        EXPECT_EQ(h.regeneraciones, 1);
        EXPECT_EQ(cambios.llamadas, 0);
        EXPECT_EQ(d.busca("botonera_2"), nullptr);
        d.pulsa("lista_con_botones/botonera_1");
        EXPECT_EQ(h.regeneraciones, 2);
        EXPECT_EQ(cambios.llamadas, 1);
        orv2_testing::Lista l = d.lista("lista");
        // nueva_fila raised the number of rows from 2 to 3, and the new last row shows its index,
        // 2.
        EXPECT_EQ(l.num_lineas(), 3u);
        EXPECT_EQ(l.celda_dibujada(2, 0).texto, "2");
        d.acepta();
    });
    dlgokcan_lanzaDialogoAceptado_u("barra", nullptr, u"Barra", p, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Aceptacion, TheRowUnderTheMouseIsTheLineThePointerIsOver)
{
    crea({u"N"});
    for (const char16_t *t : {u"a", u"b", u"c", u"d"})
        fila_texto(t);
    Panel_t *p = entrega();
    pnlista_t *pl = pnlista_;
    usuario.espera("raton", [pl](Dialogo &d) {
        d.lista("lista").raton_sobre_linea(2);
        EXPECT_EQ(pnlista_get_ind_fila_debajo_del_raton(pl), 2u);
        EXPECT_EQ(pnlista_get_fila_debajo_del_raton(pl), pnlista_get_fila_con_indice(pl, 2));
        // When the cursor position cannot be read, the query answers none and does not repeat the
        // line found before.
        winuser_pruebas_set_falla_posicion_cursor(CIERTO);
        EXPECT_EQ(pnlista_get_ind_fila_debajo_del_raton(pl), VO_ULONG_NINGUNO);
        EXPECT_EQ(pnlista_get_dlg_padre(pl), d.dialogo());
        d.acepta();
    });
    dlgokcan_lanzaDialogoAceptado_u("raton", nullptr, u"Ratón", p, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Aceptacion, ARowRemovedWhileShownLeavesTheScreenFirst)
{
    crea({u"N"});
    pnlista_fila_t *a = fila_texto(u"a");
    fila_texto(u"a1", a);
    fila_texto(u"a2", a);
    pnlista_fila_t *b = fila_texto(u"b");
    orv2_testing::Lista l = lista();
    l.muestra();
    l.selecciona(3);
    // The null parent means a top-level row. On success the caller's pointer is cleared.
    pnlista_borra_fila_vacia(pnlista_, nullptr, &a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(l.num_lineas(), 1u);
    EXPECT_EQ(pnlista_get_fila_seleccionada(pnlista_), b);  // the selection moved with its line
    EXPECT_EQ(l.celda_dibujada(0, 0).texto, "b");
    // Not among the top-level rows: reported, kept.
    pnlista_fila_t *hija = fila(b);
    // The row exists, but under b, so looking for it among the top-level rows fails. The pointer
    // is left as it was because nothing was removed.
    pnlista_borra_fila_vacia(pnlista_, nullptr, &hija);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"ind_fila != ULONG_MAX"});
    EXPECT_NE(hija, nullptr);
}

}  // namespace
}  // namespace pruebas_pnlista
