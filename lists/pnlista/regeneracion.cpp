// Building the rows again through the host's regeneration callback, keeping the selected index
// where it can.
#include "pnlista_interno.h"

namespace pnlista {

namespace {

// The index for the new rows: none becomes the first, past the end the last; no rows, none.
ULONG i_ajusta_ind_seleccion(const ArrPuntero *filas_visibles, ULONG ind)
{
    ULONG n = i_num_filas(filas_visibles);
    if (n == 0)
        return VO_ULONG_NINGUNO;
    if (ind == VO_ULONG_NINGUNO)
        return 0;
    return ind < n ? ind : n - 1;
}

}  // namespace

void i_regenera_pnlista(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->callback_regenera_pnlista == nullptr)
        return;
    ULONG ind = pnlista->ind_fila_seleccionada;
    // The toolkit list still shows this array: emptied first, it shows no freed row.
    if (pnlista->filas_visibles != nullptr)
        arr_ReduceTamanyoEstructurasConTipo(pnlista->filas_visibles, 0, nullptr, struct pnlista_fila_t);
    for (ULONG i = 0; i < i_num_filas(pnlista->filas); ++i) {
        pnlista_fila_t *fila = i_fila(pnlista->filas, i);
        i_destruye_fila(pnlista, &fila);
    }
    arr_ReduceTamanyoEstructurasConTipo(pnlista->filas, 0, nullptr, struct pnlista_fila_t);

    callback_nousar_lanza_void(pnlista->callback_regenera_pnlista);

    ArrPuntero *anterior = pnlista->filas_visibles;
    ULONG ind_nuevo = VO_ULONG_NINGUNO;
    pnlista->filas_visibles = i_crea_filas_lista(&ind_nuevo, pnlista->filas);
    ind = i_ajusta_ind_seleccion(pnlista->filas_visibles, ind);
    i_cambia_datos_lista(pnlista, nullptr, ind);
    // Only now that the toolkit list holds the new array.
    arr_DestruyePunteroConTipo(&anterior, struct pnlista_fila_t);
    pnlista->ind_fila_seleccionada = ind;
    if (i_num_filas(pnlista->filas) == 0 && pnlista->lista != nullptr) {
        lista_actualizaSeleccion(pnlista->lista);
        i_actualiza_ind_fila_seleccionada(pnlista);
    }
    pnlista_reorganiza_columnas_lista(pnlista);
}

}  // namespace pnlista
