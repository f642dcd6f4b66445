// Pieces of a listing: titles in boxes, paragraphs and formatted texts.
#define VO_ORIGEN "listdocu"

#include "../docuobj/documento.h"

#include <plataforma/cadenas.h>
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/listdocu.h>

namespace {

bool hay_contenedor(const Documento_t *contenedor, int linea)
{
    if (contenedor == nullptr)
        error_interno("(contenedor) != NULL", VO_ORIGEN, linea, 0);
    return contenedor != nullptr;
}

void texto_listado(const std::u16string &texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                   Documento_t *contenedor)
{
    Documento_t *nodo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto_listado, texto);
    nodo->valores = {static_cast<double>(tipo), static_cast<double>(valor1), static_cast<double>(alineacion),
                     static_cast<double>(valor2)};
}

}  // namespace

extern "C" {

void listdocu_append_titulo_con_recuadro_gris_claro_u(const WCHAR *titulo, ULONG valor1, ULONG valor2, ULONG valor3,
                                                     struct Documento_t *contenedor, ULONG reservado)
{
    if (!hay_contenedor(contenedor, __LINE__))
        return;
    Documento_t *nodo =
        docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::recuadro_gris_claro, tk::de_wide(titulo));
    nodo->valores = {static_cast<double>(valor1), static_cast<double>(valor2), static_cast<double>(valor3),
                     static_cast<double>(reservado)};
}

void listdocu_append_parrafo_u(const WCHAR *texto, struct Documento_t *contenedor, struct Documento_t **parrafo)
{
    if (parrafo != nullptr)
        *parrafo = nullptr;
    if (!hay_contenedor(contenedor, __LINE__))
        return;
    Documento_t *nuevo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::parrafo, tk::de_wide(texto));
    if (parrafo != nullptr)
        *parrafo = nuevo;
}

void listdocu_append_texto_original_u(WCHAR **texto, ULONG tipo, ULONG valor1, ULONG valor2,
                                      struct Documento_t *contenedor)
{
    VO_ASSERT(texto != NULL && *texto != NULL);
    if (texto == nullptr || *texto == nullptr)
        return;
    if (hay_contenedor(contenedor, __LINE__)) {
        Documento_t *nodo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::parrafo, *texto);
        nodo->valores = {static_cast<double>(tipo), static_cast<double>(valor1), static_cast<double>(valor2)};
    }
    widestr_destruye(texto);
}

void listexto_append_texto(const char *texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                           struct Documento_t *contenedor)
{
    if (hay_contenedor(contenedor, __LINE__))
        texto_listado(tk::de_8bit(texto), tipo, valor1, alineacion, valor2, contenedor);
}

void listexto_append_texto_unicode(const WCHAR *texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                                   struct Documento_t *contenedor)
{
    if (hay_contenedor(contenedor, __LINE__))
        texto_listado(tk::de_wide(texto), tipo, valor1, alineacion, valor2, contenedor);
}

void listabla_append_texto_a_tabla_u(struct TablaDocumento_t *tabla, ULONG fila, ULONG columna, const WCHAR *texto,
                                     ULONG estilo, ULONG opcion)
{
    VO_ASSERT_NO_NULL(tabla);
    if (tabla == nullptr)
        return;
    Documento_t *celda = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::celda);
    if (texto != nullptr)
        docuobj_detalle::anade_texto(celda, Documento_t::Tipo::texto, texto);
    docuobj_detalle::anade_celda(tabla, celda, fila, columna, estilo, opcion);
}

}  // extern "C"
