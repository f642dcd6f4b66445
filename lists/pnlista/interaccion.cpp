// The tree's interaction as far as the panel needs it now: opening and closing rows (one
// primitive, through the toolkit list's line edits), the selection bookkeeping, the change
// notification, a cell's click (the expansion icon and checks), and the handlers that still
// leave their events to the toolkit.
//
// i_pulsado_celda()                       a click on a cell
//  | expansion icon > i_expande_contrae_fila()
//  |  | i_inserta_lineas_hijas() / i_quita_lineas_hijas()   line edits, locks held
//  |  | i_actualiza_seleccion_sin_aviso()                    the host not told
//  | check > i_set_valor_check() > callback_pulsado_celda_opc > i_notifica_cambio_en_lista()
#include "pnlista_interno.h"

namespace pnlista {

namespace {

// While the counter is above 0, i_actualiza_ind_fila_seleccionada still stores the new index but
// does not launch callback_seleccion_fila. It is a counter and not a flag so that blocks can nest.
void i_actualiza_seleccion_sin_aviso(pnlista_t *pnlista)
{
    if (pnlista->lista == nullptr)
        return;
    ++pnlista->bloqueo_cambio_datos;
    lista_actualizaSeleccion(pnlista->lista);
    --pnlista->bloqueo_cambio_datos;
}

// Opens the collapsed ancestors of a hidden row, outermost first.
void i_expande_ascendientes(ULONG profundidad, pnlista_t *pnlista, pnlista_fila_t *pnfila_seleccionar)
{
    ULONG recursividad = profundidad;
    if (!i_CUMPLE(recursividad < i_MAX_RECURSIVIDAD, "recursividad < 1000") || !i_PRESENTE(pnfila_seleccionar))
        return;
    pnlista_fila_t *padre = pnfila_seleccionar->padre;
    if (padre == nullptr)
        return;
    // The parent needs a visible line before its children can be inserted under it, so its own
    // ancestors go first. For A > B > C with A and B collapsed, selecting C opens A, then B.
    if (i_ind_fila_visible(pnlista, padre) == VO_ULONG_NINGUNO)
        i_expande_ascendientes(profundidad + 1, pnlista, padre);
    if (padre->expandido == FALSO)
        i_expande_contrae_fila(pnlista, padre, FALSO, CIERTO, FALSO, FALSO);
}

}  // namespace

// A linear search. The result is also the line number in the toolkit list, as callers pass it
// straight to that list; VO_ULONG_NINGUNO means that the row has no line.
ULONG i_ind_fila_visible(const pnlista_t *pnlista, const pnlista_fila_t *fila)
{
    for (ULONG i = 0; i < i_num_filas(pnlista->filas_visibles); ++i)
        if (i_fila(pnlista->filas_visibles, i) == fila)
            return i;
    return VO_ULONG_NINGUNO;
}

bool i_es_expandible(const pnlista_fila_t *fila)
{
    return fila->mostrar_icono_expansion == CIERTO && fila->hijas != nullptr;
}

// Changes of expandido go through here because expandido_pp, when set, points at a second variable
// that must hold the same value. That variable has to live as long as the row uses it.
void i_pon_expandido_fila(pnlista_fila_t *fila, VOBOOL expandido)
{
    if (!i_PRESENTE(fila))
        return;
    fila->expandido = expandido;
    if (fila->expandido_pp != nullptr)
        *fila->expandido_pp = expandido;
}

// Inserts the lines below pnfila depth first, with pos_insercion shared by all levels. Starting at
// 4, with children X (open, holding X1) and Y, the lines go to 4, 5 and 6 and the position ends at
// 7. With no list, the position and the flags still change.
void i_inserta_lineas_hijas(ULONG profundidad, pnlista_fila_t *pnfila, struct Lista_t *lista, ULONG *pos_insercion,
                            VOBOOL recursivo)
{
    ULONG recursividad = profundidad + 1;
    if (!i_CUMPLE(recursividad < i_MAX_RECURSIVIDAD, "recursividad < 1000") || !i_PRESENTE(pnfila) ||
        !i_PRESENTE(pos_insercion))
        return;
    // A collapsed row ends the descent unless recursivo is set, so inner rows appear as they were
    // last left.
    if (pnfila->hijas == nullptr || (pnfila->expandido != CIERTO && recursivo != CIERTO))
        return;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        if (lista != nullptr)
            lista_nousar_filaInsertarDato(lista, hija, "pnlista_fila_t", *pos_insercion);
        ++*pos_insercion;
        i_inserta_lineas_hijas(recursividad, hija, lista, pos_insercion, recursivo);
        if (recursivo == CIERTO)
            i_pon_expandido_fila(hija, CIERTO);
    }
}

// Deletes the lines below pnfila, all at the same position. lineas_mostradas tells whether
// pnfila's own line was on show; a recursive close also visits rows that have no line, and
// deleting for those would remove someone else's.
void i_quita_lineas_hijas(ULONG profundidad, VOBOOL lineas_mostradas, pnlista_fila_t *pnfila, struct Lista_t *lista,
                          ULONG posicion, VOBOOL recursivo)
{
    ULONG recursividad = profundidad + 1;
    if (!i_CUMPLE(recursividad < i_MAX_RECURSIVIDAD, "recursividad < 1000") || !i_PRESENTE(pnfila))
        return;
    if (pnfila->hijas == nullptr || (pnfila->expandido != CIERTO && recursivo != CIERTO))
        return;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        // The following lines move up: the position stays.
        VOBOOL mostrada = pnfila->expandido == CIERTO && lineas_mostradas == CIERTO ? CIERTO : FALSO;
        if (mostrada == CIERTO && lista != nullptr)
            lista_filaBorrar(lista, posicion);
        // The child's flag must still hold its old value during this call, which reads it to know
        // whether the grandchildren have lines. It is cleared afterwards.
        i_quita_lineas_hijas(recursividad, mostrada, hija, lista, posicion, recursivo);
        if (recursivo == CIERTO)
            i_pon_expandido_fila(hija, FALSO);
    }
}

// With alternar the row changes to its opposite state and expandir is ignored; otherwise expandir
// is the state wanted. A row already in that state keeps its lines, and its descendants are left
// alone even with recursivo.
void i_expande_contrae_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL alternar, VOBOOL expandir,
                            VOBOOL recursivo, VOBOOL reorganizar_columnas)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila))
        return;
    struct Lista_t *lista = pnlista->lista;
    if (lista != nullptr) {
        lista_bloquea_redibujo(lista, CIERTO);
        lista_bloquea_organiza_columnas(lista, CIERTO);
    }
    VOBOOL objetivo = alternar == CIERTO ? (pnfila->expandido != CIERTO ? CIERTO : FALSO) : expandir;
    if (objetivo != pnfila->expandido) {
        // The children's lines start just below this one: a row at 3 has them from 4 on. With a
        // list present the row must therefore be visible already.
        ULONG i = i_ind_fila_visible(pnlista, pnfila);
        if (objetivo == CIERTO) {
            // The flag goes up before inserting, since i_inserta_lineas_hijas does nothing for a
            // collapsed row when recursivo is off.
            i_pon_expandido_fila(pnfila, CIERTO);
            ULONG posicion = i + 1;
            i_inserta_lineas_hijas(0, pnfila, lista, &posicion, recursivo);
        } else {
            // Closing goes the other way round: the lines are removed while the flag still says
            // open, or they would be taken as not shown and stay in the list.
            i_quita_lineas_hijas(0, pnfila->expandido, pnfila, lista, i + 1, recursivo);
            i_pon_expandido_fila(pnfila, FALSO);
        }
        // Lines have shifted, so the selected index is read again, although the user chose
        // nothing.
        i_actualiza_seleccion_sin_aviso(pnlista);
    }
    if (lista != nullptr) {
        // The column lock is lifted before the columns are laid out, and redrawing comes back last
        // so that the change is painted once complete.
        lista_bloquea_organiza_columnas(lista, FALSO);
        // Columns are laid out again after an expansion only.
        if (objetivo == CIERTO && reorganizar_columnas == CIERTO)
            pnlista_reorganiza_columnas_lista(pnlista);
        lista_bloquea_redibujo(lista, FALSO);
    }
}

// Copies the index from the toolkit list and then tells the host, unless bloqueo_cambio_datos is
// above 0. Without a list the stored index is kept.
void i_actualiza_ind_fila_seleccionada(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    pnlista->ind_fila_seleccionada = lista_getIndiceSeleccionado(pnlista->lista);
    if (pnlista->bloqueo_cambio_datos == 0 && pnlista->callback_seleccion_fila != nullptr)
        callback_nousar_lanza_void(pnlista->callback_seleccion_fila);
}

void i_seleccion_cambiada(pnlista_t *pnlista)
{
    i_actualiza_ind_fila_seleccionada(pnlista);
}

// Acts just on a panel with no top rows, where it brings the stored selection up to date.
void i_accion_fila(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista) && i_num_filas(pnlista->filas) == 0)
        i_actualiza_ind_fila_seleccionada(pnlista);
}

// The host's callback runs first, then a click is simulated on the list's component. The second
// step needs a list, the first does not.
void i_notifica_cambio_en_lista(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista->callback_cambio_en_lista != nullptr)
        callback_nousar_lanza_void(pnlista->callback_cambio_en_lista);
    if (pnlista->lista != nullptr)
        comp_provocaClickSimulado(lista_getComp(pnlista->lista));
}

// Before the toolkit list exists the row is kept as pending. Each call drops the earlier pending
// row, so the last request counts. A null row clears the selection.
void i_set_fila_seleccionada(pnlista_t *pnlista, pnlista_fila_t *fila)
{
    pnlista->fila_seleccionar_pendiente = nullptr;
    struct Lista_t *lista = pnlista->lista;
    if (lista == nullptr) {
        pnlista->fila_seleccionar_pendiente = fila;
        return;
    }
    if (fila == nullptr) {
        lista_setIndiceSeleccionado(lista, VO_ULONG_NINGUNO);
        return;
    }
    ULONG i = i_ind_fila_visible(pnlista, fila);
    if (i != VO_ULONG_NINGUNO) {
        lista_setIndiceSeleccionado(lista, i);
        return;
    }
    lista_bloquea_redibujo(lista, CIERTO);
    lista_bloquea_organiza_columnas(lista, CIERTO);
    i_expande_ascendientes(0, pnlista, fila);
    // Opening the ancestors inserted lines, so the position has to be looked up again. If the row
    // still has none, the selection is left as it was and both locks are released all the same.
    ULONG ind_fila_en_lista = i_ind_fila_visible(pnlista, fila);
    if (i_CUMPLE(ind_fila_en_lista != VO_ULONG_NINGUNO, "ind_fila_en_lista != ULONG_MAX"))
        lista_setIndiceSeleccionado(lista, ind_fila_en_lista);
    lista_bloquea_organiza_columnas(lista, FALSO);
    lista_bloquea_redibujo(lista, FALSO);
}

// Handles a click in order: the expansion icon first, then the check. A click on that icon ends
// here even if the row cannot open, so it does not also toggle a check.
void i_pulsado_celda(pnlista_fila_t *pnfila, ULONG columna, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnfila) || !i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    if (lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon(pnlista->lista) == CIERTO) {
        if (columna == pnlista->ind_columna_indentacion && i_es_expandible(pnfila))
            i_expande_contrae_fila(pnlista, pnfila, CIERTO, FALSO, FALSO, CIERTO);
        return;
    }
    pnlista_celda_t *celda = i_celda(pnfila, columna);
    if (celda == nullptr)
        return;
    // In a cell with check, icon and text, a click counts when it falls on the icon; in a plain
    // check cell the whole cell counts.
    bool es_check = celda->tipo_celda == i_CELDA_CHECK ||
                    (celda->tipo_celda == i_CELDA_CHECK_ICONO_TEXTO &&
                     lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(pnlista->lista) == CIERTO);
    // A locked check keeps its value: nothing changes, nothing is told.
    if (!es_check || celda->bloqueada == CIERTO)
        return;
    // Any value other than CIERTO turns into CIERTO. The new value is stored before the callbacks
    // run, so the host reads it already changed, first in the cell's callback and then in the
    // panel's.
    VOBOOL nuevo = i_get_valor_check(&celda->entidad_check, celda->bloqueada) == CIERTO ? FALSO : CIERTO;
    i_set_valor_check(&celda->entidad_check, nuevo);
    if (celda->callback_pulsado_celda_opc != nullptr)
        callback_nousar_lanza_void(celda->callback_pulsado_celda_opc);
    i_notifica_cambio_en_lista(pnlista);
}

// The toolkit's own handling serves these events for now.
void i_doble_click_fila(struct EventoSeleccion_t *, pnlista_t *) {}
void i_tecla_lista(struct EventoTecla_t *, pnlista_t *) {}
void i_marca_checks_columna(ULONG, pnlista_t *) {}
void i_ordena_columna(ULONG, pnlista_t *) {}

// Gives no menu, so the caller must accept null.
struct ArbMenu_t *i_crea_menu_contextual(pnlista_t *)
{
    return nullptr;
}

}  // namespace pnlista
