// Loading a toolkit image from an embedded image resource.
#define VO_ORIGEN "imagen"

#include "cabeceras.h"
#include "imagen_interna.h"

#include <plataforma/asercion.h>

#include <cstring>

namespace {

// Matches no case in lee_fichero, so a resource function that leaves the kind untouched ends in
// its default branch and the load fails.
constexpr uint32_t TIPO_SIN_ESCRIBIR = 0xFFFFFFFFu;

bool lee_fichero(uint32_t tipo, const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen)
{
    switch (tipo) {
    case RECURSO_IMAGEN_ICO: return imagen_interna::lee_ico(bytes, num_bytes, imagen);
    case RECURSO_IMAGEN_BMP: return imagen_interna::lee_bmp(bytes, num_bytes, imagen);
    case RECURSO_IMAGEN_JPEG: return imagen_interna::lee_jpeg(bytes, num_bytes, imagen);
    default: VO_DEFAULT_ERROR(); return false;
    }
}

}  // namespace

extern "C" {

// Returns a new image that the caller ends with imagen_destruye, or null when the resource or its
// file is refused.
struct Imagen_t *imagen_nousar_carga_recurso(imagen_FPtr_recurso func_recurso, ULONG reservado,
                                             const char *origen, const char *nombre)
{
    (void)reservado;
    (void)origen;
    if (func_recurso == nullptr) {
        VO_ASSERT_NO_NULL(func_recurso);
        return nullptr;
    }
    // A missing name is reported but does not stop the load; the image gets an empty name.
    VO_ASSERT_NO_NULL(nombre);
    // Starts from values no kind function leaves, so one that writes nothing is caught.
    recurso_imagen_t recurso;
    std::memset(&recurso, 0, sizeof recurso);
    recurso.tipo_imagen = TIPO_SIN_ESCRIBIR;
    func_recurso(&recurso);
    datos_recurso_imagen_t *datos = nullptr;
    // Copying the pointer's bytes from its offset works whatever the field's declared pointer type
    // or alignment.
    std::memcpy(&datos, reinterpret_cast<const unsigned char *>(&recurso) +
                            offsetof(recurso_imagen_t, datos_recurso), sizeof datos);
    if (datos == nullptr) {
        VO_ASSERT_NO_NULL(datos);
        return nullptr;
    }
    const auto *bytes = static_cast<const unsigned char *>(datos->bytes_fichero);
    uint64_t num_bytes = datos->num_bytes_fichero;
    bool fichero_de_imagen_no_vacio = bytes != nullptr && num_bytes > 0;
    VO_ASSERT(fichero_de_imagen_no_vacio);
    if (!fichero_de_imagen_no_vacio)
        return nullptr;
    // A local value until the headers are accepted, so a refused file leaves nothing to free and
    // is not counted as alive.
    Imagen_t imagen;
    if (!lee_fichero(recurso.tipo_imagen, bytes, static_cast<size_t>(num_bytes), imagen))
        return nullptr;
    // lee_ico and lee_jpeg leave these fields alone. The bytes are not copied, so they must
    // outlive the image and its copies.
    imagen.bytes = bytes;
    imagen.num_bytes = static_cast<size_t>(num_bytes);
    imagen.nombre = nombre != nullptr ? nombre : "";
    return imagen_interna::entrega(std::move(imagen));
}

}  // extern "C"
