// The palette's icon of a list button: a plain icon with its list-button variant.
#define VO_ORIGEN "pnpaleta"

#include "imagen_interna.h"

#include <plataforma/asercion.h>

#include <utility>

extern "C" {

struct Imagen_t *pnpaleta_icono(struct Imagen_t *imagen, struct Imagen_t *imagen_lista)
{
    if (imagen == nullptr || imagen_lista == nullptr) {
        VO_ASSERT_NO_NULL(imagen);
        VO_ASSERT_NO_NULL(imagen_lista);
        imagen_interna::libera(imagen);  // both were handed over
        imagen_interna::libera(imagen_lista);
        return nullptr;
    }
    // One image handed over twice is still one image to free.
    VO_ASSERT(imagen != imagen_lista);
    if (imagen == imagen_lista) {
        imagen_interna::libera(imagen);
        return nullptr;
    }
    // Shown at the plain icon's size; the list variant is drawn over it.
    Imagen_t icono;
    icono.tipo = imagen->tipo;
    icono.ancho = imagen->ancho;
    icono.alto = imagen->alto;
    icono.bits_por_pixel = imagen->bits_por_pixel;
    icono.tamanyos = imagen->tamanyos;
    icono.nombre = imagen->nombre;
    icono.partes.push_back(std::move(*imagen));
    icono.partes.push_back(std::move(*imagen_lista));
    imagen_interna::libera(imagen);
    imagen_interna::libera(imagen_lista);
    return imagen_interna::entrega(std::move(icono));
}

}  // extern "C"
