// The toolkit's image object, shared by the files of the image service.
#pragma once

#include <plataforma/imagen.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One picture held by an image file: an icon entry, or the whole BMP or JPEG picture.
struct EntradaImagen {
    ULONG ancho = 0;
    ULONG alto = 0;
    uint16_t bits_por_pixel = 0;
    bool es_png = false;       // an icon entry stored as PNG
    bool con_mascara = false;  // an icon entry with its AND mask
};

struct Imagen_t {
    uint32_t tipo = RECURSO_IMAGEN_ICO;  // a list-button icon takes its plain icon's kind
    // The picture shown: for an icon of several sizes, its smallest entry.
    ULONG ancho = 0;
    ULONG alto = 0;
    uint16_t bits_por_pixel = 0;
    std::vector<EntradaImagen> tamanyos;
    // The file it was read from: borrowed, an embedded file lives as long as its library.
    const unsigned char *bytes = nullptr;
    size_t num_bytes = 0;
    std::string nombre;  // the load name
    // An image made by code instead of read from a file: a plain colour (0xRRGGBB).
    bool de_color = false;
    ULONG color_rgb = 0;
    // One of the toolkit's predefined images, by number (0: none), which has no file.
    ULONG predefinida = 0;
    // A list-button icon: the plain icon and its list-button variant.
    std::vector<Imagen_t> partes;
};

namespace imagen_interna {
// Hands a new image to a caller (counted alive until imagen_destruye).
Imagen_t *entrega(Imagen_t &&imagen);
// Ends an image handed out with entrega.
void libera(Imagen_t *imagen);
// A new image of ancho x alto pixels of one colour (0xRRGGBB), handed out as by entrega.
Imagen_t *de_color(ULONG ancho, ULONG alto, ULONG rgb);
}  // namespace imagen_interna
