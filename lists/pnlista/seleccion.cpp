// The selection: the selected index kept current and the host told of the user's own choices,
// rows selected on the host's behalf (remembered before the panel, recorded in a pending view,
// their ancestors opened first), the cut or copied mark, the context menu and the change
// notification with which every edit of the list ends.
//
// pnlista_set_fila_seleccionada()      a small state machine:
//  | a view pending  > its row to select (mode 2), or ignored without permission
//  | no list yet     > remembered, selected by the panel's build
//  | null            > none selected
//  | hidden          > i_expande_ascendientes() under both locks, then selected
#include "pnlista_interno.h"

namespace pnlista {

void i_actualiza_seleccion_sin_aviso(pnlista_t *pnlista)
{
    if (pnlista->lista == nullptr)
        return;
    ++pnlista->bloqueo_cambio_datos;
    lista_actualizaSeleccion(pnlista->lista);
    --pnlista->bloqueo_cambio_datos;
}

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

void i_accion_fila(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista) && i_num_filas(pnlista->filas) == 0)
        i_actualiza_ind_fila_seleccionada(pnlista);
}

void i_notifica_cambio_en_lista(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista->callback_cambio_en_lista != nullptr)
        callback_nousar_lanza_void(pnlista->callback_cambio_en_lista);
    if (pnlista->lista != nullptr)
        comp_provocaClickSimulado(lista_getComp(pnlista->lista));
}

struct ArbMenu_t *i_crea_menu_contextual(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return nullptr;
    struct ArbMenu_t *menu = arbmenu_creaMenu_u("mnu_contex", u"");
    if (pnlista->callback_menu_contextual != nullptr)
        callback_nousar_lanza_void_dato(pnlista->callback_menu_contextual, menu);
    if (arbmenu_estaVacio(menu) == CIERTO) {
        arbmenu_destruye(&menu);
        return nullptr;
    }
    arbmenu_actualiza_visibilidad_separadores(menu);
    return menu;
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_actualiza_seleccion(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    // Not held back: the host hears of what this causes.
    lista_actualizaSeleccion(pnlista->lista);
    if (i_num_filas(pnlista->filas) == 0)
        i_actualiza_ind_fila_seleccionada(pnlista);
}

void pnlista_set_fila_seleccionada(pnlista_t *pnlista, pnlista_fila_t *fila)
{
    if (!i_PRESENTE(pnlista))
        return;
    pnlista->fila_seleccionar_pendiente = nullptr;
    if (pnlista_estado_t *estado = pnlista->estado_nueva_construccion) {
        if (estado->permitir_set_fila_seleccionada == CIERTO) {
            estado->modo_seleccion = 2;
            estado->fila_seleccionar = fila;
        }
        return;
    }
    struct Lista_t *lista = pnlista->lista;
    if (lista == nullptr) {
        pnlista->fila_seleccionar_pendiente = fila;
        return;
    }
    if (fila == nullptr) {
        lista_setIndiceSeleccionado(lista, VO_ULONG_NINGUNO);
        return;
    }
    if (pnlista->filas_visibles == nullptr)
        return;
    ULONG i = i_ind_fila_visible(pnlista, fila);
    if (i != VO_ULONG_NINGUNO) {
        lista_setIndiceSeleccionado(lista, i);
        return;
    }
    lista_bloquea_redibujo(lista, CIERTO);
    lista_bloquea_organiza_columnas(lista, CIERTO);
    i_expande_ascendientes(0, pnlista, fila);
    ULONG ind_fila_en_lista = i_ind_fila_visible(pnlista, fila);
    if (i_CUMPLE(ind_fila_en_lista != VO_ULONG_NINGUNO, "ind_fila_en_lista != ULONG_MAX"))
        lista_setIndiceSeleccionado(lista, ind_fila_en_lista);
    lista_bloquea_organiza_columnas(lista, FALSO);
    lista_bloquea_redibujo(lista, FALSO);
}

void pnlista_set_fila_cut_o_copy(pnlista_t *pnlista, pnlista_fila_t *fila, VOBOOL es_cut)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (fila == pnlista->fila_cut_o_copy && es_cut == pnlista->es_cut)
        return;
    pnlista_fila_t *anterior = pnlista->fila_cut_o_copy;
    pnlista->fila_cut_o_copy = fila;
    pnlista->es_cut = es_cut;
    if (anterior != nullptr)
        pnlista_redibuja_fila(pnlista, anterior);
    if (fila != nullptr && fila != anterior)
        pnlista_redibuja_fila(pnlista, fila);
}

}  // extern "C"
