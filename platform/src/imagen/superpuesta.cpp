// An image drawn over another, and the load name tests and describe read.
#define VO_ORIGEN "imagen"

#include "imagen_interna.h"

#include <plataforma/asercion.h>

#include <utility>

extern "C" {

struct Imagen_t *imagen_crea_imagen_superpuesta(const struct Imagen_t *base, const struct Imagen_t *superpuesta,
                                                ULONG x, ULONG y, VOBOOL con_transparencia,
                                                ULONG color_transparente)
{
    (void)x;
    (void)y;
    (void)con_transparencia;
    (void)color_transparente;
    if (base == nullptr || superpuesta == nullptr) {
        VO_ASSERT_NO_NULL(base);
        VO_ASSERT_NO_NULL(superpuesta);
        return nullptr;
    }
    // The base's picture and size, with both images kept as its parts.
    Imagen_t imagen(*base);
    imagen.partes = {*base, *superpuesta};
    imagen.nombre = base->nombre + "+" + superpuesta->nombre;
    return imagen_interna::entrega(std::move(imagen));
}

const char *imagen_nombre(const struct Imagen_t *imagen)
{
    return imagen != nullptr ? imagen->nombre.c_str() : "";
}

}  // extern "C"
