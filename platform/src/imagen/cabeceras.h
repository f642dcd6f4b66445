// Reading an image file's headers into an image, without reading past the file's end.
// Each reader reports what it refuses through the assertion service and answers false.
#pragma once

#include "imagen_interna.h"

#include <cstddef>

namespace imagen_interna {
bool lee_ico(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen);
bool lee_bmp(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen);
bool lee_jpeg(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen);
// The IHDR of a PNG stream (an icon entry); fills width, height and bits per pixel.
bool lee_png(const unsigned char *bytes, size_t num_bytes, EntradaImagen &entrada);
}  // namespace imagen_interna
