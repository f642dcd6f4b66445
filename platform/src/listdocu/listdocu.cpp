// Pieces of a listing: titles in boxes, paragraphs and formatted texts.
#define VO_ORIGEN "listdocu"

#include "../docuobj/documento.h"

#include <plataforma/cadenas.h>
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>
#include <plataforma/listdocu.h>

namespace {

// Callers pass their own __LINE__, so the report points at the function that lacked the container
// and not at this helper.
bool hay_contenedor(const Documento_t *contenedor, int linea)
{
    if (contenedor == nullptr)
        error_interno("(contenedor) != NULL", VO_ORIGEN, linea, 0);
    return contenedor != nullptr;
}

// Shared by both listexto functions, which have checked the container and converted the text
// first. The order in valores is tipo, valor1, alineacion, valor2.
void texto_listado(const std::u16string &texto, ULONG tipo, ULONG valor1, ULONG alineacion, ULONG valor2,
                   Documento_t *contenedor)
{
    Documento_t *nodo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto_listado, texto);
    nodo->valores = {static_cast<double>(tipo), static_cast<double>(valor1), static_cast<double>(alineacion),
                     static_cast<double>(valor2)};
}

// Only reports and answers; freeing whatever else was handed over is left to the caller.
bool hay_imagen(struct Imagen_t **imagen, int linea)
{
    bool hay = imagen != nullptr && *imagen != nullptr;
    if (!hay)
        error_interno("imagen != NULL && *imagen != NULL", VO_ORIGEN, linea, 0);
    return hay;
}

// A figure of the image (taken over), or nothing when there is none.
Documento_t *figura(Documento_t *contenedor, struct Imagen_t **imagen, double ancho, double alto, ULONG valor)
{
    // Silent, unlike hay_imagen: callers have already reported a missing image.
    if (imagen == nullptr || *imagen == nullptr)
        return nullptr;
    Documento_t *nodo = docuobj_detalle::anade_imagen(contenedor, Documento_t::Tipo::figura, imagen);
    nodo->valores = {ancho, alto, static_cast<double>(valor)};
    return nodo;
}

// For clean-up when some arguments may be missing: a null imagen is skipped here because
// imagen_destruye would report it a second time.
void destruye_imagen(struct Imagen_t **imagen)
{
    if (imagen != nullptr)
        imagen_destruye(imagen);
}

}  // namespace

extern "C" {

// The title is added as a text node under the new document, which is handed to the caller.
struct Documento_t *listdocu_crea_documento_con_titulo_u(const WCHAR *titulo)
{
    Documento_t *documento = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::documento);
    docuobj_detalle::anade_texto(documento, Documento_t::Tipo::titulo, tk::de_wide(titulo));
    return documento;
}

// The numbers are kept by position: nivel, valor, reservado.
void listdocu_append_titulo_apartado_u(const WCHAR *titulo, ULONG nivel, ULONG valor, struct Documento_t *contenedor,
                                       ULONG reservado)
{
    if (!hay_contenedor(contenedor, __LINE__))
        return;
    Documento_t *nodo =
        docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::titulo_apartado, tk::de_wide(titulo));
    nodo->valores = {static_cast<double>(nivel), static_cast<double>(valor), static_cast<double>(reservado)};
}

// Makes the same kind of node as the listexto functions but with three values instead of four.
// Position 2 holds valor2 here and alineacion there, so code that reads these nodes must look at
// how many values there are.
void listdocu_append_texto_u(const WCHAR *texto, ULONG tipo, ULONG valor1, ULONG valor2,
                             struct Documento_t *contenedor)
{
    if (!hay_contenedor(contenedor, __LINE__))
        return;
    Documento_t *nodo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto_listado, tk::de_wide(texto));
    nodo->valores = {static_cast<double>(tipo), static_cast<double>(valor1), static_cast<double>(valor2)};
}

// The image is taken over on every path: it goes into the figure, or is destroyed when there is no
// container. The caller must not use it afterwards.
void listdocu_append_imagen(struct Imagen_t **imagen, double ancho, double alto, ULONG valor,
                            struct Documento_t *contenedor)
{
    if (!hay_imagen(imagen, __LINE__))
        return;
    if (!hay_contenedor(contenedor, __LINE__)) {
        imagen_destruye(imagen);
        return;
    }
    figura(contenedor, imagen, ancho, alto, valor);
}

// Takes over both the image and celda, whether or not the node gets built.
void listdocu_append_imagen_izq_celda_der(struct Imagen_t **imagen, double ancho, double alto,
                                          struct Documento_t *celda, ULONG valor1, uint16_t valor2, ULONG valor3,
                                          struct Documento_t *contenedor)
{
    // Each missing piece is reported.
    bool con_imagen = hay_imagen(imagen, __LINE__);
    VO_ASSERT_NO_NULL(celda);
    bool con_contenedor = hay_contenedor(contenedor, __LINE__);
    // The checks ran as separate statements because a single && chain would stop at the first
    // missing piece and leave the others unreported.
    bool completo = con_imagen && celda != nullptr && con_contenedor;
    if (!completo) {
        destruye_imagen(imagen);
        // celda is this function's own copy of the pointer, so the caller's variable is not
        // cleared and must not be used again.
        docuobj_destruye(&celda);
        return;
    }
    // The image goes in with the node itself, and the cell is then adopted as its child.
    Documento_t *nodo = docuobj_detalle::anade_imagen(contenedor, Documento_t::Tipo::imagen_y_celda, imagen);
    nodo->valores = {ancho, alto, static_cast<double>(valor1), static_cast<double>(valor2),
                     static_cast<double>(valor3)};
    docuobj_detalle::adopta(nodo, celda);
}

// Adds one dos_imagenes node holding two figures, each with its own text below it if one was
// given. Both images and the container are required, and a null text is not reported. Images and
// texts are taken over even when the call fails.
void listdocu_append_dos_imagenes_cada_una_con_un_texto_debajo_opcional(
    struct Imagen_t **imagen1, double ancho1, double alto1, struct Documento_t *texto1, ULONG valor1,
    struct Imagen_t **imagen2, double ancho2, double alto2, struct Documento_t *texto2, ULONG valor2, ULONG valor3,
    struct Documento_t *contenedor, ULONG reservado)
{
    bool con_primera = hay_imagen(imagen1, __LINE__);
    bool con_segunda = hay_imagen(imagen2, __LINE__);
    bool con_contenedor = hay_contenedor(contenedor, __LINE__);
    bool completo = con_primera && con_segunda && con_contenedor;
    // One missing piece drops the whole pair: with only the second image absent, the first is
    // destroyed too and nothing is added to the container.
    if (!completo) {
        destruye_imagen(imagen1);
        destruye_imagen(imagen2);
        docuobj_destruye(&texto1);
        docuobj_destruye(&texto2);
        return;
    }
    // The pair's own node keeps valor3 and reservado, while valor1 and valor2 go to the first and
    // second figure with their sizes.
    Documento_t *par = docuobj_detalle::anade(contenedor, Documento_t::Tipo::dos_imagenes);
    par->valores = {static_cast<double>(valor3), static_cast<double>(reservado)};
    // figura gives null when there is no image, so the checks above must come before its result is
    // passed to adopta. The first figure is added before the second, which keeps them in order
    // under the pair.
    Documento_t *primera = figura(par, imagen1, ancho1, alto1, valor1);
    if (texto1 != nullptr)
        docuobj_detalle::adopta(primera, texto1);
    Documento_t *segunda = figura(par, imagen2, ancho2, alto2, valor2);
    if (texto2 != nullptr)
        docuobj_detalle::adopta(segunda, texto2);
}

// All four numbers are stored in argument order, reservado last.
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

// On return parrafo, if given, points to the new node, which already belongs to contenedor.
void listdocu_append_parrafo_u(const WCHAR *texto, struct Documento_t *contenedor, struct Documento_t **parrafo)
{
    // Cleared before the container is checked, so a failed call leaves null and not an old
    // pointer.
    if (parrafo != nullptr)
        *parrafo = nullptr;
    if (!hay_contenedor(contenedor, __LINE__))
        return;
    Documento_t *nuevo = docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::parrafo, tk::de_wide(texto));
    if (parrafo != nullptr)
        *parrafo = nuevo;
}

// Takes over the string: once *texto is known to exist it is destroyed with or without a
// container. The node is of kind parrafo, not texto_listado as in listdocu_append_texto_u.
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
    // Must stay last, since the node's text is read from *texto just above.
    widestr_destruye(texto);
}

// Takes 8-bit text and differs from listexto_append_texto_unicode only in the conversion; both end
// in texto_listado with the same values.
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

// A null texto still places a cell, just without a text node in it.
void listabla_append_texto_a_tabla_u(struct TablaDocumento_t *tabla, ULONG fila, ULONG columna, const WCHAR *texto,
                                     ULONG estilo, ULONG opcion)
{
    VO_ASSERT_NO_NULL(tabla);
    // Leaving before the cell is created means there is nothing to free when the table is missing.
    if (tabla == nullptr)
        return;
    Documento_t *celda = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::celda);
    if (texto != nullptr)
        docuobj_detalle::anade_texto(celda, Documento_t::Tipo::texto, texto);
    // The cell is filled first and then placed in the table, together with its position, estilo
    // and opcion.
    docuobj_detalle::anade_celda(tabla, celda, fila, columna, estilo, opcion);
}

}  // extern "C"
