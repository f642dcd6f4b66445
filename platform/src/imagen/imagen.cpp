// The image object's life and queries: copy, destroy, size, comparison.
#define VO_ORIGEN "imagen"

#include "imagen_interna.h"

#include <plataforma/asercion.h>

#include <cstring>
#include <utility>

namespace {

// Raised by entrega and lowered by libera. Images held inside another's partes are not counted
// apart.
size_t g_num_vivas = 0;

// Compares what the images show and not how they were loaded: nombre and tamanyos take no part, so
// one file loaded under two names is equal to itself.
bool iguales(const Imagen_t &a, const Imagen_t &b)
{
    if (a.tipo != b.tipo || a.ancho != b.ancho || a.alto != b.alto ||
        a.bits_por_pixel != b.bits_por_pixel || a.num_bytes != b.num_bytes ||
        a.partes.size() != b.partes.size() || a.de_color != b.de_color || a.color_rgb != b.color_rgb ||
        a.predefinida != b.predefinida)
        return false;
    // Equal pointers skip the byte comparison. Otherwise both must be present, and memcmp can use
    // a.num_bytes because the lengths were found equal above.
    if (a.bytes != b.bytes && (a.bytes == nullptr || b.bytes == nullptr ||
                               std::memcmp(a.bytes, b.bytes, a.num_bytes) != 0))
        return false;
    for (size_t i = 0; i < a.partes.size(); ++i)
        if (!iguales(a.partes[i], b.partes[i]))
            return false;
    return true;
}

}  // namespace

namespace imagen_interna {

// Images that libera will end must come from here, or the count drifts.
Imagen_t *entrega(Imagen_t &&imagen)
{
    ++g_num_vivas;
    return new Imagen_t(std::move(imagen));
}

void libera(Imagen_t *imagen)
{
    if (imagen == nullptr)
        return;
    --g_num_vivas;
    delete imagen;
}

// The top byte of rgb is dropped: 0xFF336699 is kept as 0x336699.
Imagen_t *de_color(ULONG ancho, ULONG alto, ULONG rgb)
{
    Imagen_t imagen;
    imagen.tipo = RECURSO_IMAGEN_BMP;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.bits_por_pixel = 24;
    imagen.tamanyos.push_back({ancho, alto, 24, false, false});
    imagen.de_color = true;
    imagen.color_rgb = rgb & 0xFFFFFFu;
    return entrega(std::move(imagen));
}

}  // namespace imagen_interna

extern "C" {

// The answer is white for every image; a null one is only reported.
ULONG imagen_dame_color_fondo_rgb(const struct Imagen_t *imagen)
{
    VO_ASSERT_NO_NULL(imagen);
    return 0xFFFFFFu;
}

// The copy has its own name, entries and parts, but shares the borrowed file bytes with the
// original.
struct Imagen_t *imagen_copia(const struct Imagen_t *imagen)
{
    if (imagen == nullptr) {
        VO_ASSERT_NO_NULL(imagen);
        return nullptr;
    }
    return imagen_interna::entrega(Imagen_t(*imagen));
}

// Here null is an accepted value and is not reported, unlike in imagen_copia.
struct Imagen_t *imagen_copia_opcional(const struct Imagen_t *imagen)
{
    return imagen != nullptr ? imagen_copia(imagen) : nullptr;
}

// Clearing the caller's pointer makes a second call on the same variable harmless, since libera
// ignores null.
void imagen_destruye(struct Imagen_t **imagen)
{
    if (imagen == nullptr) {
        VO_ASSERT_NO_NULL(imagen);
        return;
    }
    imagen_interna::libera(*imagen);
    *imagen = nullptr;
}

// Either output may be null when the caller wants just one of them. A null image is reported and
// measures 0 x 0.
void imagen_getDimension(const struct Imagen_t *imagen, ULONG *ancho, ULONG *alto)
{
    VO_ASSERT_NO_NULL(imagen);
    if (ancho != nullptr)
        *ancho = imagen != nullptr ? imagen->ancho : 0;
    if (alto != nullptr)
        *alto = imagen != nullptr ? imagen->alto : 0;
}

ULONG imagen_getAncho(const struct Imagen_t *imagen)
{
    ULONG ancho = 0;
    imagen_getDimension(imagen, &ancho, nullptr);
    return ancho;
}

ULONG imagen_getAlto(const struct Imagen_t *imagen)
{
    ULONG alto = 0;
    imagen_getDimension(imagen, nullptr, &alto);
    return alto;
}

// Two null pointers count as equal, and one null differs from any image; neither case is reported.
VOBOOL imagen_sonIguales(const struct Imagen_t *imagen_1, const struct Imagen_t *imagen_2)
{
    if (imagen_1 == imagen_2)
        return CIERTO;
    if (imagen_1 == nullptr || imagen_2 == nullptr)
        return FALSO;
    return iguales(*imagen_1, *imagen_2) ? CIERTO : FALSO;
}

// A numero of 0 would leave the image marked as not predefined. The kind stays at the default,
// RECURSO_IMAGEN_ICO.
struct Imagen_t *imagen_creaPredefinida(ULONG numero, ULONG ancho, ULONG alto)
{
    Imagen_t imagen;
    imagen.ancho = ancho;
    imagen.alto = alto;
    imagen.bits_por_pixel = 32;
    imagen.tamanyos.push_back({ancho, alto, 32, false, false});
    imagen.predefinida = numero;
    return imagen_interna::entrega(std::move(imagen));
}

size_t imagen_num_vivas(void)
{
    return g_num_vivas;
}

}  // extern "C"
