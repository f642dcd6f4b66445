// The mouse over the table and the grid's first showing: a press and its release move the focus
// (Shift and Control mark), a drag marks the range under a rectangle drawn on the grid, the right
// button clears the marks, a double click launches the row's action, focus arriving on a cell's
// component moves the focus there, a pointer movement closes the grid a regeneration or a page
// change replaced, and a grid built at its first showing is built then.
#include "interno.h"

#include <cstdlib>

using namespace pntabla;

namespace {

// What a cell receptor gets back from its block; both pointers are borrowed.
struct DatosRaton {
    struct pntabla_t *pntabla;
    i_celda_t *celda;  // none for the filler rows and the bottom expansion
};

// The offsets match the blocks packed by i_anade_receptores_raton: two values of 8 bytes, the
// table at 0 and the cell at 8. A change in one needs the same change in the other.
DatosRaton datos_del_bloque(const vemospy_bloque_t *bloque)
{
    return {static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0)),
            static_cast<i_celda_t *>(vemospy_lee_puntero(bloque, 8))};
}

// For blocks that hold just the table; datos_del_bloque must not be used on them, as they have
// nothing at offset 8.
struct pntabla_t *tabla_del_bloque(const vemospy_bloque_t *bloque)
{
    return static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
}

// The event's point in the pixels of the grid's outer panel.
void punto_en_grid(const struct pntabla_t *pntabla, const struct EventoRaton_t *evento, int32_t *x, int32_t *y)
{
    // The event's point is relative to the component under the pointer, which changes during a
    // drag, so both it and the grid's origin go through screen coordinates. A point (5, 4) in a
    // cell at screen (110, 70), with the grid at (100, 50), becomes (115, 74) and then (15, 24).
    ULONG ex = 0;
    ULONG ey = 0;
    evtraton_getPunto(evento, &ex, &ey);
    int32_t xp = 0;
    int32_t yp = 0;
    int32_t x0 = 0;
    int32_t y0 = 0;
    comp_coordenadasComponenteAPantalla(evtraton_getComponente(evento), static_cast<int32_t>(ex),
                                        static_cast<int32_t>(ey), &xp, &yp);
    // Without a grid panel the origin stays at 0, 0 and the result is in screen pixels.
    if (pntabla->panel_grid != nullptr)
        comp_coordenadasComponenteAPantalla(panel_getComp(pntabla->panel_grid), 0, 0, &x0, &y0);
    *x = xp - x0;
    *y = yp - y0;
}

// Drawing it once shows it, twice erases it.
void dibuja_rectangulo(const struct pntabla_t *pntabla)
{
    const i_seleccion_t *s = pntabla->seleccion;
    if (pntabla->panel_grid == nullptr)
        return;
    struct DatGraf_t *ctx = datgraf_crea(panel_getComp(pntabla->panel_grid));
    datgraf_setModo(ctx, 1);
    // A drag can go up or left, so the corners are sorted: from (50, 40) to (20, 60) the rectangle
    // runs from (20, 40) to (50, 60).
    datgraf_dibujaRectanguloRellenoConMarco(ctx, pnpaleta_color_rgbe_tema_borde(84), pnpaleta_color_rgbe_tema_fondo(83),
                                            std::min(s->x_inicio, s->x_actual), std::min(s->y_inicio, s->y_actual),
                                            std::max(s->x_inicio, s->x_actual), std::max(s->y_inicio, s->y_actual));
    datgraf_setModo(ctx, 0);
    datgraf_destruye(&ctx);
}

// Erasing repeats the drawing with the stored corners, so this must run before x_actual or
// y_actual changes; otherwise the old rectangle stays and another appears.
void borra_rectangulo(struct pntabla_t *pntabla)
{
    if (pntabla->seleccion->rectangulo_dibujado != CIERTO)
        return;
    dibuja_rectangulo(pntabla);
    pntabla->seleccion->rectangulo_dibujado = FALSO;
}

// A missing cell (a filler row) counts as the position of none.
i_posicion_t posicion_arrastre(const i_celda_t *celda)
{
    if (celda == nullptr)
        return {ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO, ORV2_INDICE_NINGUNO};
    return *celda->posicion;
}

// Records the start of a possible drag, with both corners on the same point. Nothing is marked or
// drawn until raton_arrastrado sees enough movement.
void inicia_arrastre(struct pntabla_t *pntabla, const struct EventoRaton_t *evento, i_celda_t *celda)
{
    i_seleccion_t *s = pntabla->seleccion;
    punto_en_grid(pntabla, evento, &s->x_inicio, &s->y_inicio);
    s->x_actual = s->x_inicio;
    s->y_actual = s->y_inicio;
    // Shift and Control are read at the press and hold for the whole drag, so letting go of a key
    // midway does not change how the range is marked.
    ULONG modificadores = evtraton_getModificadores(evento);
    s->arrastrando = CIERTO;
    s->arrastre_con_mayusculas = (modificadores & TECLA_MOD_SHIFT) != 0 ? CIERTO : FALSO;
    s->arrastre_con_control = (modificadores & TECLA_MOD_CONTROL) != 0 ? CIERTO : FALSO;
    s->rectangulo_dibujado = FALSO;
    s->celda_inicio_arrastre = celda;
    s->celda_actual_arrastre = celda;
}

// The marks of the range become the cells' marks.
void termina_arrastre(struct pntabla_t *pntabla)
{
    // Also runs for a plain click, where no rectangle is drawn and cells outside a drag's range
    // are skipped.
    i_seleccion_t *s = pntabla->seleccion;
    borra_rectangulo(pntabla);
    for (ULONG i = 0; i < apunorde_num_elems(s->celdas_marcadas); ++i) {
        auto *c = static_cast<i_celda_t *>(apunorde_nousar_get(s->celdas_marcadas, i));
        if (c->en_rectangulo != CIERTO)
            continue;
        // The provisional mark may be FALSO, so a drag can also unmark a cell that was marked
        // before it.
        c->marcada = c->marca_en_rectangulo;
        c->en_rectangulo = FALSO;
        c->marca_en_rectangulo = FALSO;
    }
    // Runs after the loop, which walks this same list by index and leaves the flags at their final
    // values.
    i_depura_celdas_marcadas(s);
    s->arrastrando = FALSO;
}

// True while a cell that has a text layer shows layer 1. Clicks on the focused cell are then left
// to its component, so that they do not restart the selection.
bool layered_en_edicion(const i_celda_t *celda)
{
    return celda->comp_texto_dcapa != nullptr && celda->comp != nullptr && dispcapa_getCapa(celda->comp) == 1;
}

bool modificador(const struct EventoRaton_t *evento, ULONG bit)
{
    return (evtraton_getModificadores(evento) & bit) != 0;
}

// The press only records where it happened; the focus moves at the release, once it is known
// whether a drag took place. Presses are ignored while the focus is changing or a combo box is
// open.
void raton_pulsado(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    DatosRaton d = datos_del_bloque(bloque);
    if (d.pntabla == nullptr || evtraton_getBoton(evento) != 1 || d.pntabla->se_esta_cambiando_foco == CIERTO ||
        i_foco_admite_eventos(d.pntabla) != CIERTO)
        return;
    // Without editing enabled no drag begins, but the pressed cell is still recorded and a click
    // can move the focus.
    if (d.pntabla->con_edicion_habilitada == CIERTO)
        inicia_arrastre(d.pntabla, evento, d.celda);
    d.pntabla->seleccion->celda_pulsada = d.celda;
}

// Each step erases the old rectangle, moves the corner, marks the range and draws again. The order
// matters, since the erasing needs the old corner.
void raton_arrastrado(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    DatosRaton d = datos_del_bloque(bloque);
    if (d.pntabla == nullptr || d.pntabla->seleccion->arrastrando != CIERTO)
        return;
    i_seleccion_t *s = d.pntabla->seleccion;
    borra_rectangulo(d.pntabla);
    punto_en_grid(d.pntabla, evento, &s->x_actual, &s->y_actual);
    s->celda_actual_arrastre = d.celda;
    // Both distances must pass 3 pixels: 40 across and 2 down is still no drag, which keeps a
    // shaky click from marking. Falling back under the limit hides the rectangle but leaves the
    // provisional marks of the last step.
    if (std::abs(s->x_inicio - s->x_actual) <= 3 || std::abs(s->y_inicio - s->y_actual) <= 3)
        return;
    i_cambio_estado_t cambio;
    // The focus stays where it was during the drag; only the range between the first and the
    // current cell changes.
    cambio.actualiza_foco = false;
    cambio.extiende = true;
    cambio.arrastre = true;
    cambio.shift = s->arrastre_con_mayusculas;
    cambio.control = s->arrastre_con_control;
    const i_foco_t inicio{CIERTO, posicion_arrastre(s->celda_inicio_arrastre)};
    const i_foco_t actual{CIERTO, posicion_arrastre(s->celda_actual_arrastre)};
    // The update's result goes straight to the recolouring, so the flags are settled before any
    // cell is painted.
    i_recolorea_celdas(d.pntabla, i_actualiza_estado_seleccion(d.pntabla, inicio, actual, cambio, nullptr));
    i_depura_celdas_marcadas(s);
    // Drawn after the recolouring, because a rectangle is erased by drawing over the same pixels;
    // colours changed beneath it would leave traces.
    dibuja_rectangulo(d.pntabla);
    s->rectangulo_dibujado = CIERTO;
}

void raton_soltado(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    DatosRaton d = datos_del_bloque(bloque);
    if (d.pntabla == nullptr)
        return;
    struct pntabla_t *t = d.pntabla;
    i_seleccion_t *s = t->seleccion;
    // Read before termina_arrastre resets it. Otherwise the release that ends a drag would also
    // pass for a click and move the focus.
    bool habia_rectangulo = s->rectangulo_dibujado == CIERTO;
    // Comes before the checks below, so a release ends the drag even when the focus admits no
    // events.
    termina_arrastre(t);
    if (t->se_esta_cambiando_foco == CIERTO || i_foco_admite_eventos(t) != CIERTO)
        return;
    i_celda_t *foco = i_celda_foco(t->celdas, s);
    if (evtraton_getBoton(evento) == 2) {
        // Over the focused cell in edition the event is not consumed and the marks stay, which
        // leaves the right button to the editing component.
        if (d.celda != nullptr && d.celda == foco && layered_en_edicion(foco))
            return;
        i_borra_marcas(t);
        i_quita_foco(t);
        evtraton_consume(evento);
        return;
    }
    // A click counts only if it began and ended on the same cell. Filler rows have none, so a
    // click there changes nothing.
    if (evtraton_getBoton(evento) != 1 || habia_rectangulo || d.celda == nullptr || d.celda != s->celda_pulsada)
        return;
    if (d.celda == foco && layered_en_edicion(foco))
        return;
    // Copied before the call, so the position stays valid whatever the change of focus does to the
    // cell.
    const i_posicion_t posicion = *d.celda->posicion;
    VOBOOL shift = modificador(evento, TECLA_MOD_SHIFT) ? CIERTO : FALSO;
    VOBOOL control = modificador(evento, TECLA_MOD_CONTROL) ? CIERTO : FALSO;
    // A click on the cell that already has the focus, when it has no text layer, passes FALSO in
    // both final arguments; on another cell, or one with a text layer, they are CIERTO.
    bool sin_capas = d.celda == foco && d.celda->comp_texto_dcapa == nullptr;
    i_cambia_celda_seleccionada(t->multitabla, t, &posicion, shift, control, sin_capas ? FALSO : CIERTO,
                                sin_capas ? FALSO : CIERTO);
}

// Moves the focus to the cell before launching, so the action finds the row selected. The position
// is copied first because both calls need it and the first may alter the grid.
void doble_click_celda(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    DatosRaton d = datos_del_bloque(bloque);
    if (d.pntabla == nullptr || d.celda == nullptr || evtraton_getBoton(evento) != 1)
        return;
    const i_posicion_t posicion = *d.celda->posicion;
    i_cambia_celda_seleccionada(d.pntabla->multitabla, d.pntabla, &posicion, FALSO, FALSO, FALSO, FALSO);
    // Without editing enabled a double click still moves the focus but launches nothing.
    if (d.pntabla->con_edicion_habilitada == CIERTO)
        i_lanza_doble_click(d.pntabla, &posicion, dialogo_getDialogoRaton(evento), nullptr);
}

// Completes what i_cambia_panel_dinamico_tabla postponed: a later pointer movement is outside the
// event that replaced the grid, so the old panel can be closed.
void raton_movido(struct EventoRaton_t *, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    if (pntabla != nullptr && pntabla->panel_dinamico_tabla != nullptr)
        panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(pntabla->panel_dinamico_tabla);
}

// With multiple selection a pointer that moves without a button ends a drag.
void raton_movido_fin_arrastre(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    raton_movido(evento, bloque);
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    // Covers a release that did not reach the table, for instance outside it. The marks made so
    // far are kept, as with a normal release.
    if (pntabla != nullptr && pntabla->seleccion->arrastrando == CIERTO)
        termina_arrastre(pntabla);
}

// Focus can reach a component without a click, for example from the keyboard, and the table's
// focus then follows it. The checks prevent a loop: a change the table is making itself, or a cell
// that already has the focus, is ignored.
void foco_en_celda(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    DatosRaton d = datos_del_bloque(bloque);
    if (d.pntabla == nullptr || d.celda == nullptr || d.pntabla->se_esta_cambiando_foco == CIERTO ||
        d.pntabla->ha_tenido_foco != CIERTO || i_celda_foco(d.pntabla->celdas, d.pntabla->seleccion) == d.celda)
        return;
    const i_posicion_t posicion = *d.celda->posicion;
    i_cambia_celda_seleccionada(d.pntabla->multitabla, d.pntabla, &posicion, FALSO, FALSO, FALSO, FALSO);
}

// The grid's first showing shows the focus recorded before it.
void muestra_panel_tabla(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    if (pntabla == nullptr)
        return;
    const i_seleccion_t *s = pntabla->seleccion;
    if (s->hay_foco == CIERTO) {
        // The position is computed again from the recorded row and column, not taken from the
        // stored one.
        const i_posicion_t posicion =
            i_posicion_de(pntabla, s->posicion_foco->ind_fila_ini, s->posicion_foco->ind_colu_ini);
        i_cambia_foco(pntabla, CIERTO, &posicion, FALSO, FALSO, CIERTO, FALSO);
    }
    // Set last, and even without a recorded focus: until then foco_en_celda ignores arriving
    // focus, so the components' first focus cannot displace the recorded one.
    pntabla->ha_tenido_foco = CIERTO;
}

// The grid may have been built before the first showing; tabla_creada then avoids a second build.
void muestra_panel_diferido(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    if (pntabla != nullptr && pntabla->tabla_creada != CIERTO)
        i_construye_grid_inicial(pntabla);
}

}  // namespace

namespace pntabla {

// Answers FALSO only while the focused cell is a combo box with its list open, when mouse events
// belong to that list. No focus, no data or another type of data gives CIERTO.
VOBOOL i_foco_admite_eventos(const struct pntabla_t *pntabla)
{
    const i_celda_t *foco = i_celda_foco(pntabla->celdas, pntabla->seleccion);
    if (foco == nullptr || foco->dato == nullptr || foco->dato->tipo_dato != i_CAJASEL || foco->dato->cajasel == nullptr)
        return CIERTO;
    return cajasel_estaDesplegado(foco->dato->cajasel) == CIERTO ? FALSO : CIERTO;
}

// A null cell stands for a filler row or the bottom expansion, and a null interior for a panel
// without an inner component. The cell pointer is stored in the blocks, so the cell must outlive
// the panel's receptors.
void i_anade_receptores_raton(struct Panel_t *panel, struct Componente_t *interior, struct pntabla_t *pntabla,
                              i_celda_t *celda)
{
    struct Componente_t *comp = panel_getComp(panel);
    const i_seleccion_t *s = pntabla->seleccion;
    const bool multiple = s->atributo_seleccion_multiple == CIERTO;
    // Called anew for each receptor, so that no two share a block.
    auto bloque_celda = [&] { return vemospy_parametro(2, 8, pntabla, 8, celda); };
    auto bloque_tabla = [&] { return vemospy_parametro(1, 8, pntabla); };
    // Fillers always take presses and releases, which lets a drag start or the right button clear
    // the marks there; a cell does so only with con_receptores_raton.
    if (celda == nullptr || celda->con_receptores_raton == CIERTO)
        comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, raton_pulsado, raton_soltado, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, bloque_celda()));
    // Dragging exists only with multiple selection, so without it the start recorded at a press
    // never becomes a range.
    if (multiple) {
        comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, nullptr, raton_arrastrado,
                                                           nullptr, nullptr, nullptr, nullptr, bloque_celda()));
        comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, raton_movido_fin_arrastre,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, bloque_tabla()));
        // The inner component gets the drag, release and movement receptors as well, so a drag
        // that passes over it keeps marking and ends properly. It gets no press receptor.
        if (interior != nullptr) {
            comp_anadeReceptorRaton(interior,
                                    rcpraton_creaConDato(nullptr, nullptr, nullptr, raton_soltado, nullptr, raton_arrastrado,
                                                         nullptr, nullptr, nullptr, nullptr, bloque_celda()));
            comp_anadeReceptorRaton(interior,
                                    rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, raton_movido_fin_arrastre,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, bloque_tabla()));
        }
    }
    // Added with single selection too, since a postponed old panel has to be closed in either
    // mode.
    comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, raton_movido, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, bloque_tabla()));
    if (interior != nullptr)
        comp_anadeReceptorComp(interior, rcpcomp_creaConDato(COMP_EVENTO_FOCO, foco_en_celda, bloque_celda()));
    // A double click is listened for only when it has something to launch, the callback or a
    // button's column, and never on fillers.
    if (celda != nullptr &&
        (s->callback_doble_click_fila_selec != nullptr ||
         s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc != ORV2_INDICE_NINGUNO))
        comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, doble_click_celda, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, bloque_celda()));
}

// To be called for each new grid panel: the receptors belong to the panel, so a replacement grid
// needs its own to take keys and to show the recorded focus when it first appears.
void i_anade_receptores_grid(struct pntabla_t *pntabla, struct Panel_t *panel_grid)
{
    struct Componente_t *comp = panel_getComp(panel_grid);
    comp_anadeReceptorTecla(comp, rcptecla_creaConDato(0, i_tecla_pulsada, 0, vemospy_parametro(1, 8, pntabla)));
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, muestra_panel_tabla,
                                                     vemospy_parametro(1, 8, pntabla)));
}

void i_anade_receptor_muestra_diferido(struct pntabla_t *pntabla)
{
    // Hangs from the dynamic panel because the grid does not exist yet; the first showing of the
    // placeholder's container is what triggers the build.
    comp_anadeReceptorComp(panel_getComp(pntabla->panel_dinamico_tabla),
                           rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, muestra_panel_diferido,
                                               vemospy_parametro(1, 8, pntabla)));
}

}  // namespace pntabla
