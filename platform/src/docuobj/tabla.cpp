// Tables inside documents: cells placed by row and column with a style, grid lines, closing,
// and the table handed to a document.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include <plataforma/asercion.h>

// The cells hold raw pointers, so emptying the vector would free none of them; each goes through
// the function given when the table was made. For the same reason a table travels by pointer: a
// copy would destroy the same cells twice.
TablaDocumento_t::~TablaDocumento_t()
{
    for (Celda &celda : celdas) {
        if (destruye_celda != nullptr)
            destruye_celda(&celda.contenido);
    }
}

namespace docuobj_detalle {

// Owns `celda` from the call on, whatever happens: it is either stored in the table or destroyed
// before returning, so the caller must not use it to clean up after a failure. A position already
// taken is not checked, and both cells stay.
void anade_celda(TablaDocumento_t *tabla, Documento_t *celda, ULONG fila, ULONG columna, ULONG estilo, ULONG opcion,
                 ULONG zona)
{
    if (tabla != nullptr && tabla->cerrada) {
        // Known to be false in this branch: the assertion is here to report the closed table, and
        // control then goes on to destroy the cell.
        VO_ASSERT(!tabla->cerrada);
    } else if (tabla != nullptr && celda != nullptr) {
        // Only the first five fields are given; margins and colour start unset, whatever the
        // table's defaults are.
        TablaDocumento_t::Celda nueva{fila, columna, estilo, opcion, celda};
        nueva.zona = zona;
        tabla->celdas.push_back(nueva);
        return;
    }
    // A cell that cannot be placed is destroyed all the same: it was handed over.
    if (celda != nullptr && tabla != nullptr && tabla->destruye_celda != nullptr)
        tabla->destruye_celda(&celda);
    else if (celda != nullptr)
        docuobj_destruye(&celda);
}

}  // namespace docuobj_detalle

namespace {

// Deleting the table also destroys the cells placed in it; the caller's pointer is cleared so that
// it cannot be used again.
void destruye(struct TablaDocumento_t **tabla)
{
    delete *tabla;
    *tabla = nullptr;
}

// Tells whether the table may still be changed, reporting a null one and a closed one with
// different texts. Callers give up on a false answer.
bool abierta(const TablaDocumento_t *tabla, int linea)
{
    if (tabla == nullptr)
        error_interno("(tabla) != NULL", VO_ORIGEN, linea, 0);
    else if (tabla->cerrada)
        error_interno("!tabla->cerrada", VO_ORIGEN, linea, 0);
    return tabla != nullptr && !tabla->cerrada;
}

// A macro so that __LINE__ is the line of the calling operation and not one inside abierta.
#define ABIERTA(tabla) abierta((tabla), __LINE__)

// Every cell placed in the rows and columns from (fila1, columna1) to (fila2, columna2) of
// the zone.
template <typename F>
void en_rango(TablaDocumento_t *tabla, ULONG fila1, ULONG columna1, ULONG fila2, ULONG columna2, ULONG zona, F f)
{
    // Both ends are included: (1,1) to (2,3) takes in (2,3) and leaves out (3,1). An inverted
    // range matches nothing. Only cells already placed are reached, so ranges are applied after
    // placing.
    for (TablaDocumento_t::Celda &celda : tabla->celdas)
        if (celda.zona == zona && celda.fila >= fila1 && celda.fila <= fila2 && celda.columna >= columna1 &&
            celda.columna <= columna2)
            f(celda);
}

}  // namespace

extern "C" {

// The table starts open and empty and belongs to the caller until docuobj_anadeObjetoTabla takes
// it.
struct TablaDocumento_t *nousar_tabla_crea(docuobj_FPtr_destruye_celda destruye_celda)
{
    VO_ASSERT_NO_NULL(destruye_celda);
    auto *tabla = new TablaDocumento_t;
    tabla->destruye_celda = destruye_celda;
    return tabla;
}

// Places the cell in the body zone, by the default argument of anade_celda.
void nousar_tabla_anade_celda(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila, ULONG columna,
                              ULONG estilo, ULONG opcion)
{
    VO_ASSERT_NO_NULL(tabla);
    VO_ASSERT_NO_NULL(celda);
    docuobj_detalle::anade_celda(tabla, celda, fila, columna, estilo, opcion);
}

void nousar_tabla_anade_celda_en_zona(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila,
                                      ULONG columna, ULONG estilo, ULONG opcion, ULONG zona)
{
    VO_ASSERT_NO_NULL(tabla);
    VO_ASSERT_NO_NULL(celda);
    docuobj_detalle::anade_celda(tabla, celda, fila, columna, estilo, opcion, zona);
}

// Kept on the table and not copied into cells, so it may come before or after they are placed.
void nousar_tabla_set_margenes_celdas_defecto(struct TablaDocumento_t *tabla, ULONG margen1, ULONG margen2)
{
    if (!ABIERTA(tabla))
        return;
    tabla->con_margenes = true;
    tabla->margen1 = margen1;
    tabla->margen2 = margen2;
}

void nousar_tabla_set_margenes_celda(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1, ULONG fila2,
                                     ULONG columna2, ULONG margen1, ULONG margen2, ULONG zona)
{
    if (!ABIERTA(tabla))
        return;
    // Where ranges overlap, the later call wins for the cells they share.
    en_rango(tabla, fila1, columna1, fila2, columna2, zona, [&](TablaDocumento_t::Celda &celda) {
        celda.con_margenes = true;
        celda.margen1 = margen1;
        celda.margen2 = margen2;
    });
}

void nousar_tabla_establece_color_celdas_zona(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1,
                                              ULONG fila2, ULONG columna2, ULONG rgb, ULONG zona)
{
    if (!ABIERTA(tabla))
        return;
    en_rango(tabla, fila1, columna1, fila2, columna2, zona, [&](TablaDocumento_t::Celda &celda) {
        // The flag tells a cell coloured black, 0x000000, from one that was given no colour.
        celda.con_color = true;
        celda.color = rgb;
    });
}

void nousar_tabla_establece_color_celdas(struct TablaDocumento_t *tabla, ULONG fila1, ULONG columna1, ULONG fila2,
                                         ULONG columna2, ULONG rgb)
{
    nousar_tabla_establece_color_celdas_zona(tabla, fila1, columna1, fila2, columna2, rgb,
                                             TablaDocumento_t::ZONA_CUERPO);
}

void nousar_tabla_linea_horizontal_completa(struct TablaDocumento_t *tabla, ULONG fila, ULONG zona, ULONG valor1,
                                            ULONG valor2)
{
    // The row need not have cells, and drawing the same line twice records it twice.
    if (ABIERTA(tabla))
        tabla->lineas.push_back({fila, zona, valor1, valor2});
}

void nousar_tabla_todas_las_lineas(struct TablaDocumento_t *tabla, ULONG opcion)
{
    (void)opcion;
    VO_ASSERT_NO_NULL(tabla);
    // Unlike the margins, colours and single lines, this is accepted on a closed table too.
    if (tabla != nullptr)
        tabla->todas_las_lineas = true;
}

// Nothing here opens a table again, so this comes after the last cell, margin and colour. Closing
// twice changes nothing.
void nousar_tabla_cerrar(struct TablaDocumento_t *tabla)
{
    VO_ASSERT_NO_NULL(tabla);
    if (tabla != nullptr)
        tabla->cerrada = true;
}

// Takes the table over: `*tabla` is null on return whether it was attached or, for want of a
// document, destroyed. `*objeto` is written only when a node was made, and is borrowed from the
// document.
void docuobj_anadeObjetoTabla(struct Documento_t *documento, struct TablaDocumento_t **tabla,
                              struct Documento_t **objeto)
{
    VO_ASSERT_NO_NULL(documento);
    VO_ASSERT(tabla != NULL && *tabla != NULL);
    if (tabla == nullptr || *tabla == nullptr)
        return;
    if (documento == nullptr) {
        destruye(tabla);
        return;
    }
    VO_ASSERT((*tabla)->cerrada);
    Documento_t *nodo = docuobj_detalle::anade(documento, Documento_t::Tipo::tabla);
    // From here the node's unique_ptr owns the table, which dies with the document.
    nodo->tabla.reset(*tabla);
    *tabla = nullptr;
    if (objeto != nullptr)
        *objeto = nodo;
}

void docuobju_anadeObjetoTabla(struct Documento_t *documento, struct TablaDocumento_t **tabla,
                               struct Documento_t **objeto)
{
    docuobj_anadeObjetoTabla(documento, tabla, objeto);
}

}  // extern "C"
