// Documents: the object, its lifetime, and appending texts, line breaks, fonts, links and
// styles to a container.
#define VO_ORIGEN "docuobj"

#include "documento.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>

#include "../unicode/cp1252.h"

#include <string>

namespace {

// Builds trees in which a container owns its objects and each object points back through `padre`.
// This counter covers only objects outside a container: nuevo_vivo() raises it, and adopta() and
// docuobj_destruye() lower it. The appending functions create a node inside the container and may
// lend the caller a pointer to it. Images, fonts and styles passed by double pointer are taken
// over, and are released even when there is nothing to attach them to.
ULONG g_vivos = 0;

// Reports a null container and answers false, so that the caller can skip the append and still
// release what it was given.
bool hay_contenedor(const Documento_t *contenedor, int linea)
{
    if (contenedor == nullptr)
        error_interno("(contenedor) != NULL", VO_ORIGEN, linea, 0);
    return contenedor != nullptr;
}

// A macro, so that __LINE__ is the line of the function that checks and the error points there
// instead of at the helper.
#define HAY_CONTENEDOR(contenedor) hay_contenedor((contenedor), __LINE__)

// The output is optional. The text functions first set it to null and fill it only after the
// append, so a refused call leaves no old pointer in it.
void devuelve(struct Documento_t **objeto, Documento_t *nuevo)
{
    if (objeto != nullptr)
        *objeto = nuevo;
}

}  // namespace

namespace docuobj_detalle {

// The container must not be null; the exported functions check it before they get here.
Documento_t *anade(Documento_t *documento, Documento_t::Tipo tipo)
{
    auto nodo = std::make_unique<Documento_t>();
    nodo->tipo = tipo;
    nodo->padre = documento;
    documento->objetos.push_back(std::move(nodo));
    // The node is held by a unique_ptr, so later appends do not move it. The pointer is only lent
    // and lasts as long as the node stays in its container.
    return documento->objetos.back().get();
}

Documento_t *anade_texto(Documento_t *documento, Documento_t::Tipo tipo, const std::u16string &texto)
{
    Documento_t *nodo = anade(documento, tipo);
    nodo->texto = texto;
    return nodo;
}

// Moves an object the caller owned into a container. It leaves the count because the container
// will free it from now on.
void adopta(Documento_t *contenedor, Documento_t *vivo)
{
    // An object inside another container is that container's.
    VO_ASSERT(vivo->padre == NULL);
    if (vivo->padre != nullptr)
        return;
    --g_vivos;
    vivo->padre = contenedor;
    contenedor->objetos.emplace_back(vivo);
}

Documento_t *anade_imagen(Documento_t *contenedor, Documento_t::Tipo tipo, struct Imagen_t **imagen)
{
    const char *nombre = imagen_nombre(*imagen);
    Documento_t *nodo = anade_texto(contenedor, tipo, cp1252::a_utf16(nombre != nullptr ? nombre : ""));
    // From here the node frees the image, so the caller's pointer has to be cleared.
    nodo->imagen.reset(*imagen);
    *imagen = nullptr;
    return nodo;
}

// Makes an object with no container. It must end in docuobj_destruye() or adopta(), or the count
// stays raised.
Documento_t *nuevo_vivo(Documento_t::Tipo tipo)
{
    ++g_vivos;
    auto *documento = new Documento_t;
    documento->tipo = tipo;
    return documento;
}

}  // namespace docuobj_detalle

extern "C" {

struct Documento_t *docuobj_creaDocumento(const char *nombre)
{
    Documento_t *documento = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::documento);
    documento->nombre = nombre != nullptr ? nombre : "";
    return documento;
}

void docuobj_destruye(struct Documento_t **documento)
{
    if (documento == nullptr || *documento == nullptr)
        return;
    VO_ASSERT((*documento)->padre == NULL);
    // An object with a parent is owned by that parent, and deleting it here would free it twice.
    // The caller's pointer is cleared in either case.
    if ((*documento)->padre == nullptr) {
        // This frees the whole tree, yet the count drops by one because the objects inside were
        // not counted.
        delete *documento;
        --g_vivos;
    }
    *documento = nullptr;
}

ULONG docuobj_num_vivos(void)
{
    // Counts roots and not nodes: a document with ten paragraphs counts as 1.
    return g_vivos;
}

void docuobj_anadeObjetoTexto(struct Documento_t *documento, const char *texto, struct Documento_t **objeto)
{
    devuelve(objeto, nullptr);
    VO_ASSERT_NO_NULL(texto);
    // The container is tested first, so a null one is reported even when the text is null too.
    if (HAY_CONTENEDOR(documento) && texto != nullptr)
        devuelve(objeto, docuobj_detalle::anade_texto(documento, Documento_t::Tipo::texto, cp1252::a_utf16(texto)));
}

void docuobju_anadeObjetoTexto(struct Documento_t *contenedor, const WCHAR *texto, struct Documento_t **objeto)
{
    devuelve(objeto, nullptr);
    VO_ASSERT_NO_NULL(texto);
    if (HAY_CONTENEDOR(contenedor) && texto != nullptr)
        devuelve(objeto, docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto, texto));
}

void docuobju_anadeObjetoTextoOriginal(struct Documento_t *contenedor, WCHAR **texto, struct Documento_t **objeto)
{
    devuelve(objeto, nullptr);
    VO_ASSERT(texto != NULL && *texto != NULL);
    if (texto == nullptr || *texto == nullptr)
        return;
    // The node keeps its own copy, so the original text is destroyed below whether or not it could
    // be added.
    if (HAY_CONTENEDOR(contenedor))
        devuelve(objeto, docuobj_detalle::anade_texto(contenedor, Documento_t::Tipo::texto, *texto));
    widestr_destruye(texto);
}

void docuobj_saltoDeLinea(struct Documento_t *documento)
{
    if (HAY_CONTENEDOR(documento))
        docuobj_detalle::anade(documento, Documento_t::Tipo::salto_de_linea);
}

void docuobj_medioSaltoDeLinea(struct Documento_t *contenedor)
{
    if (HAY_CONTENEDOR(contenedor))
        docuobj_detalle::anade(contenedor, Documento_t::Tipo::medio_salto_de_linea);
}

void docuobj_anadeObjetoTipoLetra(struct Documento_t *contenedor, struct TipoLetra_t **tipo_letra)
{
    VO_ASSERT(tipo_letra != NULL && *tipo_letra != NULL);
    if (tipo_letra == nullptr || *tipo_letra == nullptr)
        return;
    // Taken over before the container is checked, so the font is freed on both paths. The node
    // keeps only its two numbers.
    std::unique_ptr<TipoLetra_t> propio(*tipo_letra);
    *tipo_letra = nullptr;
    if (!HAY_CONTENEDOR(contenedor))
        return;
    Documento_t *nodo = docuobj_detalle::anade(contenedor, Documento_t::Tipo::tipo_letra);
    nodo->valores = {static_cast<double>(propio->tamano), static_cast<double>(propio->reservado)};
}

void docuobju_enlaza_externo(struct Documento_t *objeto, const WCHAR *ruta, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(objeto);
    VO_ASSERT_NO_NULL(ruta);
    if (objeto == nullptr || ruta == nullptr)
        return;
    // The flag is separate from the path, so a link with an empty path still counts as a link.
    objeto->con_enlace = true;
    objeto->enlace = ruta;
}

void docuobj_setEstiloSimple(struct Documento_t *objeto, struct Estilo_t **estilo)
{
    VO_ASSERT(estilo != NULL && *estilo != NULL);
    if (estilo == nullptr || *estilo == nullptr)
        return;
    // Taken over before the object is checked, so a style without an object is freed here. On
    // success it replaces the style the object had.
    std::unique_ptr<Estilo_t> propio(*estilo);
    *estilo = nullptr;
    VO_ASSERT_NO_NULL(objeto);
    if (objeto != nullptr)
        objeto->estilo = std::move(propio);
}

struct Documento_t *docuobj_creaCelda(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    Documento_t *celda = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::celda);
    // The null output means the text object is not asked for. An empty text still adds an object
    // here, unlike in docuobju_creaCelda.
    docuobj_anadeObjetoTexto(celda, texto, nullptr);
    return celda;
}

void docuobju_setEstiloSimple(struct Documento_t *objeto, struct Estilo_t **estilo)
{
    docuobj_setEstiloSimple(objeto, estilo);
}

struct Documento_t *docuobju_creaCelda(const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    Documento_t *celda = docuobj_detalle::nuevo_vivo(Documento_t::Tipo::celda);
    // The empty text makes an empty cell, to be filled.
    if (texto[0] != 0)
        docuobju_anadeObjetoTexto(celda, texto, nullptr);
    return celda;
}

void docuobju_destruye(struct Documento_t **documento)
{
    docuobj_destruye(documento);
}

void docuobju_anadeObjetoImagen(struct Documento_t *contenedor, struct Imagen_t **imagen, ULONG reservado,
                                ULONG ancho, ULONG alto)
{
    VO_ASSERT(imagen != NULL && *imagen != NULL);
    if (imagen == nullptr || *imagen == nullptr)
        return;
    // The call hands the image over, so without a container it has to be destroyed here or nobody
    // would free it.
    if (!HAY_CONTENEDOR(contenedor)) {
        imagen_destruye(imagen);
        return;
    }
    Documento_t *nodo = docuobj_detalle::anade_imagen(contenedor, Documento_t::Tipo::imagen, imagen);
    // describe prints the values in this order: reservado, ancho, alto.
    nodo->valores = {static_cast<double>(reservado), static_cast<double>(ancho), static_cast<double>(alto)};
}

void docuobj_anadeObjetoImagen(struct Documento_t *parrafo, struct Imagen_t **imagen, ULONG reservado, ULONG ancho,
                               ULONG alto)
{
    docuobju_anadeObjetoImagen(parrafo, imagen, reservado, ancho, alto);
}

void docuobj_anadeObjetoMarcaDeAgua(struct Documento_t *documento, struct Imagen_t **imagen, ULONG reservado)
{
    VO_ASSERT(imagen != NULL && *imagen != NULL);
    if (imagen == nullptr || *imagen == nullptr)
        return;
    // The same ownership rule as for other images: no container, no image left behind.
    if (!HAY_CONTENEDOR(documento)) {
        imagen_destruye(imagen);
        return;
    }
    Documento_t *nodo = docuobj_detalle::anade_imagen(documento, Documento_t::Tipo::marca_de_agua, imagen);
    nodo->valores = {static_cast<double>(reservado)};
}

void docuobj_anadeParrafo(struct Documento_t *contenedor, struct Documento_t **contenido,
                          struct Documento_t **con_estilo)
{
    Documento_t *parrafo = HAY_CONTENEDOR(contenedor) ? docuobj_detalle::anade(contenedor, Documento_t::Tipo::parrafo)
                                                      : nullptr;
    // Both outputs receive the same node, since the paragraph is at once the container to fill and
    // the object to style. Without a container both become null.
    devuelve(contenido, parrafo);
    devuelve(con_estilo, parrafo);
}

// The word stored first is the style's class, which a description prints before the values.
// Setting a style does not compare it with the object's kind.
struct Estilo_t *estilo_creaEstiloParrafo(ULONG valor1, ULONG valor2, ULONG valor3, ULONG valor4, ULONG valor5)
{
    return new Estilo_t{"parrafo", {valor1, valor2, valor3, valor4, valor5}};
}

struct Estilo_t *estilo_creaEstiloCelda(ULONG valor1, ULONG valor2)
{
    return new Estilo_t{"celda", {valor1, valor2}};
}

struct Estilo_t *estilo_creaEstiloApartado(ULONG valor1, ULONG valor2, ULONG valor3, ULONG valor4, ULONG valor5,
                                           ULONG valor6, ULONG valor7)
{
    return new Estilo_t{"apartado", {valor1, valor2, valor3, valor4, valor5, valor6, valor7}};
}

struct TipoLetra_t *tipoletr_crea_paneles(ULONG tamano, ULONG reservado)
{
    // The fields are filled by position. The caller owns the font until
    // docuobj_anadeObjetoTipoLetra takes it.
    return new TipoLetra_t{tamano, reservado};
}

}  // extern "C"
