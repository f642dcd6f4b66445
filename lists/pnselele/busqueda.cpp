// The search button: the rows' texts in the text-search dialog, the line found remembered in
// the host's variable, and selected when the search is accepted.
#include "pnselele_interno.h"

namespace pnselele {

// Block: the list, the rows, dato_busqueda, ind_busqueda.
void i_busca_elemento(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *lista = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 0));
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8));
    const auto *dato_busqueda = static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 16));
    auto *ind_busqueda = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 24));
    struct Dialogo_t *padre = dialogo_getDialogoAccion(evento);
    struct pnbustxt_t *busqueda = pnbustxt_crea_vacio();
    ULONG num = i_num_filas(filas);
    for (ULONG i = 0; i < num; ++i) {
        const i_datos_fila_t *datos_fila = i_fila(filas, i);
        // A line per row, so that a line's index is its row's position.
        pnbustxt_append_texto(busqueda, i_PRESENTE(datos_fila) ? datos_fila->texto : u"", u"", 0, u"", nullptr, 0, 1);
    }
    ULONG indice = ind_busqueda != nullptr ? *ind_busqueda : VO_ULONG_NINGUNO;
    struct Panel_t *panel = pnbustxt_panel(busqueda, dato_busqueda, &indice, 1, 0);
    VOBOOL aceptado = pnbustxt_lanza_dialogo_buscar("pnselele_buscar", padre, 0, panel);
    // Kept whether accepted or not: the next search starts from it.
    if (ind_busqueda != nullptr)
        *ind_busqueda = indice;
    if (aceptado == CIERTO && indice < num)
        i_selecciona_linea(lista, indice);
}

}  // namespace pnselele
