// The records' constructors and destructors: cells, rows, columns and bar buttons, and the one
// way a row dies.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/rbncelda.h>

namespace pnlista {

// Sets only the kind. The caller fills in the rest and owns the cell until i_pon_celda takes it.
pnlista_celda_t *i_crea_celda(ULONG tipo_celda)
{
    pnlista_celda_t *celda = vemospy_nuevo<pnlista_celda_t>(VO_ORIGEN, __LINE__);
    celda->tipo_celda = tipo_celda;
    return celda;
}

// Frees the cell with all it owns. An empty slot is accepted, which lets i_pon_celda and
// destruye_fila pass whatever they find there.
void i_destruye_celda(pnlista_celda_t **celda)
{
    if (celda == nullptr || *celda == nullptr)
        return;
    pnlista_celda_t *c = *celda;
    imagen_destruye(&c->icono);
    rbnmulticono_destruye(&c->multicono);
    widestr_destruye(&c->texto);
    widestr_destruye(&c->texto_derecha);
    widestr_destruye(&c->tooltip);
    callback_nousar_destruye(&c->callback_pulsado_celda_opc);
    callback_nousar_destruye(&c->entidad_check.callback_get);
    callback_nousar_destruye(&c->entidad_check.callback_set);
    // These two callbacks may be borrowed; they are destroyed only when the cell is marked as
    // their owner. The flag for callback_rellena_rbncelda is separate.
    if (c->callbacks_propios != FALSO) {
        callback_nousar_destruye(&c->callback_dialogo);
        callback_nousar_destruye(&c->callback);
    }
    if (c->rbncelda_propio != FALSO)
        callback_nousar_destruye(&c->callback_rellena_rbncelda);
    vemospy_libera(celda);
}

// A column past the row's slots gives null just as an empty slot does, so callers need one test
// for both.
pnlista_celda_t *i_celda(const pnlista_fila_t *pnfila, ULONG columna)
{
    if (pnfila == nullptr || columna >= arr_NumElemsPunteroST(pnfila->celdas, pnlista_celda_t))
        return nullptr;
    return arr_GetPunteroConTipo(pnfila->celdas, columna, struct pnlista_celda_t);
}

// Takes the cell over in every case, even when the row or the column is rejected, so the caller
// must not use or free it after a failure.
void i_pon_celda(pnlista_fila_t *pnfila, ULONG columna, pnlista_celda_t *celda)
{
    if (!i_PRESENTE(pnfila) ||
        !i_CUMPLE(columna < arr_NumElemsPunteroST(pnfila->celdas, pnlista_celda_t), "columna < num_celdas")) {
        i_destruye_celda(&celda);
        return;
    }
    // The old cell is destroyed before the slot is overwritten, so the new one must be a different
    // object.
    pnlista_celda_t *anterior = i_celda(pnfila, columna);
    i_destruye_celda(&anterior);
    arr_SetPunteroConTipo(pnfila->celdas, columna, celda, struct pnlista_celda_t);
}

// A null array counts as empty, which lets the tree walks go into rows without children with no
// test of their own.
ULONG i_num_filas(const ArrPuntero *filas)
{
    return filas != nullptr ? arr_NumElemsPunteroST(filas, pnlista_fila_t) : 0;
}

// Does not check the range itself: callers keep indice below i_num_filas.
pnlista_fila_t *i_fila(const ArrPuntero *filas, ULONG indice)
{
    return arr_GetPunteroConTipo(filas, indice, struct pnlista_fila_t);
}

// Must run while the row is still allocated, before it is freed. A new field of the list that
// borrows a row needs its own reset here.
void i_fila_destruida(pnlista_t *pnlista, const pnlista_fila_t *pnfila)
{
    // Each row of a dying subtree is told: nothing the list borrows points at a freed row.
    ++pnlista->generacion_filas;
    if (pnlista->fila_cut_o_copy == pnfila)
        pnlista->fila_cut_o_copy = nullptr;
    if (pnlista->fila_seleccionar_pendiente == pnfila)
        pnlista->fila_seleccionar_pendiente = nullptr;
    if (pnlista->estado_nueva_construccion != nullptr && pnlista->estado_nueva_construccion->fila_seleccionar == pnfila)
        pnlista->estado_nueva_construccion->fila_seleccionar = nullptr;
}

namespace {

// Goes from the row downwards: the list is told first, then the cells go, then the children, and
// the row's own memory last. A null pnlista skips the telling, for rows that belong to no list.
void destruye_fila(pnlista_t *pnlista, pnlista_fila_t *fila, ULONG profundidad)
{
    if (pnlista != nullptr)
        i_fila_destruida(pnlista, fila);
    for (ULONG i = 0; i < arr_NumElemsPunteroST(fila->celdas, pnlista_celda_t); ++i) {
        pnlista_celda_t *celda = i_celda(fila, i);
        i_destruye_celda(&celda);
    }
    // Frees the array, not the cells it pointed to, which is why the loop above destroys them one
    // by one.
    arr_DestruyePunteroConTipo(&fila->celdas, struct pnlista_celda_t);
    // Deeper than the walks go: left as it is rather than overflowing the stack.
    ULONG recursividad = profundidad;
    if (i_RECURSIVIDAD_ADMITIDA(recursividad))
        for (ULONG i = 0; i < i_num_filas(fila->hijas); ++i)
            destruye_fila(pnlista, i_fila(fila->hijas, i), profundidad + 1);
    arr_DestruyePunteroConTipo(&fila->hijas, struct pnlista_fila_t);
    // The item is freed only through the destructor stored with it; without one it is left alone.
    if (fila->item_fila != nullptr && fila->destruye_item_fila != nullptr)
        fila->destruye_item_fila(&fila->item_fila);
    vemostr_destruye(&fila->tipo_item_fila);
    widestr_destruye(&fila->id_unico_para_guardar_reponer_estado);
    vemospy_libera(&fila);
}

}  // namespace

// Does not take the row out of the array that holds it; that is up to the caller. Only the
// caller's pointer is set to null.
void i_destruye_fila(pnlista_t *pnlista, pnlista_fila_t **pnfila)
{
    if (pnfila == nullptr || *pnfila == nullptr)
        return;
    destruye_fila(pnlista, *pnfila, 0);
    *pnfila = nullptr;
}

// The address itself must not be null, unlike in i_destruye_celda; only the pointer it holds may
// be.
void i_destruye_cabecera(pnlista_cabecera_t **cabecera)
{
    if (*cabecera == nullptr)
        return;
    widestr_destruye(&(*cabecera)->titulo);
    widestr_destruye(&(*cabecera)->tooltip);
    vemospy_libera(cabecera);
}

// The icon and the action belong to the button and are freed with it, with no ownership flag as in
// the cells.
void i_destruye_boton_botonera(pnlista_boton_botonera_t **boton)
{
    if (*boton == nullptr)
        return;
    vemostr_destruye(&(*boton)->id);
    widestr_destruye(&(*boton)->texto);
    widestr_destruye(&(*boton)->tooltip);
    imagen_destruye(&(*boton)->icono);
    callback_nousar_destruye(&(*boton)->accion);
    vemospy_libera(boton);
}

// Needs a list that is not null; i_cabecera tests that before calling.
ULONG i_num_cabeceras(const pnlista_t *pnlista)
{
    return arr_NumElemsPunteroST(pnlista->cabeceras, pnlista_cabecera_t);
}

pnlista_cabecera_t *i_cabecera(const pnlista_t *pnlista, ULONG columna, int linea)
{
    pnlista_cabecera_t *cabecera = nullptr;
    if (pnlista != nullptr && columna < i_num_cabeceras(pnlista))
        cabecera = arr_GetPunteroConTipo(pnlista->cabeceras, columna, struct pnlista_cabecera_t);
    // A null list, a column out of range and an empty slot are all reported with the line passed
    // in, and the caller still gets null and has to test for it.
    error_interno_comprueba(cabecera != nullptr, "(cabecera) != NULL", VO_ORIGEN, linea);
    return cabecera;
}

}  // namespace pnlista
