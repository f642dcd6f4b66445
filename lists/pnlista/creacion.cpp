// A new empty list, and its destruction in the order of its fields.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

#include <initializer_list>

namespace pnlista {

}  // namespace pnlista

using namespace pnlista;

extern "C" {

// Builds a list without rows and takes it apart again. Creation copies the id and makes empty
// containers for headers, rows and associated data. Rows belong to the tree in filas, while
// filas_visibles only points at them, so destruction frees the rows through the first and just the
// array of the second.
pnlista_t *pnlista_crea_vacio(const char *id)
{
    pnlista_t *pnlista = vemospy_nuevo<pnlista_t>(VO_ORIGEN, __LINE__);
    VO_ASSERT_NO_NULL(id);
    pnlista->id = cad_copia_cadena(id != nullptr ? id : "");
    pnlista->cabeceras = arr_CreaPunteroST(0, pnlista_cabecera_t);
    pnlista->filas = arr_CreaPunteroST(0, pnlista_fila_t);
    pnlista->alto_preferido = pnpaleta_alto_preferido_lista(3);
    pnlista->datos_asociados = ebadtaso_crea();
    return pnlista;
}

void pnlista_destruye(pnlista_t **pnlista)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(*pnlista))
        return;
    pnlista_t *p = *pnlista;
    vemostr_destruye(&p->id);
    arr_DestruyeEstructurasConTipo(&p->cabeceras, i_destruye_cabecera, struct pnlista_cabecera_t);
    // The toolkit list is gone or never was: rows die without telling it.
    for (ULONG i = 0; i < i_num_filas(p->filas); ++i) {
        pnlista_fila_t *fila = i_fila(p->filas, i);
        // Each row is destroyed through a local copy of its pointer, so the array still holds the
        // old pointers until it is freed just below; nothing may read them in between.
        i_destruye_fila(nullptr, &fila);
    }
    arr_DestruyePunteroConTipo(&p->filas, struct pnlista_fila_t);
    for (Callback **callback : {&p->callback_seleccion_fila, &p->callback_doble_click_fila, &p->callback_cambio_en_lista,
                                &p->callback_menu_contextual, &p->callback_botonera_1, &p->callback_botonera_2,
                                &p->callback_botonera_3, &p->callback_botonera_4, &p->callback_subir,
                                &p->callback_bajar})
        callback_nousar_destruye(callback);
    nousar_arr_destruye_puntero(&p->botones_extra_lista, nullptr, nullptr);
    arr_DestruyeEstructurasConTipo(&p->botones_botonera_lista, i_destruye_boton_botonera,
                                   struct pnlista_boton_botonera_t);
    callback_nousar_destruye(&p->callback_regenera_pnlista);
    // Only the array goes: its rows were already destroyed through filas, and destroying them here
    // would free them twice.
    arr_DestruyePunteroConTipo(&p->filas_visibles, struct pnlista_fila_t);
    ebadtaso_destruye(&p->datos_asociados);
    // A view left pending is reported, and dies with the list.
    if (!i_CUMPLE(p->estado_nueva_construccion == nullptr, "(*pnlista)->estado_nueva_construccion == NULL"))
        i_destruye_estado(&p->estado_nueva_construccion);
    // Still set when no saved view took the id over; a view that takes it clears this field, so
    // the id has one owner.
    widestr_destruye(&p->id_unico_seleccionar);
    vemospy_libera(pnlista);
}

}  // extern "C"
