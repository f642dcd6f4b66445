// Tables inside documents: cells placed by row and column with a style, grid lines, closing,
// and the table handed to a document.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include <plataforma/asercion.h>

TablaDocumento_t::~TablaDocumento_t()
{
    for (Celda &celda : celdas) {
        if (destruye_celda != nullptr)
            destruye_celda(&celda.contenido);
    }
}

namespace docuobj_detalle {

void anade_celda(TablaDocumento_t *tabla, Documento_t *celda, ULONG fila, ULONG columna, ULONG estilo, ULONG opcion)
{
    if (tabla != nullptr && tabla->cerrada) {
        VO_ASSERT(!tabla->cerrada);
    } else if (tabla != nullptr && celda != nullptr) {
        tabla->celdas.push_back({fila, columna, estilo, opcion, celda});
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

void destruye(struct TablaDocumento_t **tabla)
{
    delete *tabla;
    *tabla = nullptr;
}

}  // namespace

extern "C" {

struct TablaDocumento_t *nousar_tabla_crea(docuobj_FPtr_destruye_celda destruye_celda)
{
    VO_ASSERT_NO_NULL(destruye_celda);
    auto *tabla = new TablaDocumento_t;
    tabla->destruye_celda = destruye_celda;
    return tabla;
}

void nousar_tabla_anade_celda(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila, ULONG columna,
                              ULONG estilo, ULONG opcion)
{
    VO_ASSERT_NO_NULL(tabla);
    VO_ASSERT_NO_NULL(celda);
    docuobj_detalle::anade_celda(tabla, celda, fila, columna, estilo, opcion);
}

void nousar_tabla_todas_las_lineas(struct TablaDocumento_t *tabla, ULONG opcion)
{
    (void)opcion;
    VO_ASSERT_NO_NULL(tabla);
    if (tabla != nullptr)
        tabla->todas_las_lineas = true;
}

void nousar_tabla_cerrar(struct TablaDocumento_t *tabla)
{
    VO_ASSERT_NO_NULL(tabla);
    if (tabla != nullptr)
        tabla->cerrada = true;
}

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
    nodo->tabla.reset(*tabla);
    *tabla = nullptr;
    if (objeto != nullptr)
        *objeto = nodo;
}

}  // extern "C"
