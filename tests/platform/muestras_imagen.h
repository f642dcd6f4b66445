// Small image files built byte by byte, and a resource that serves whatever bytes a test
// puts in it, so the loader can be given valid, malformed and truncated files.
#pragma once

#include <plataforma/imagen.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace muestras {

using Bytes = std::vector<unsigned char>;

// A 16x16 icon at 4 bits per pixel with its AND mask (318 bytes).
Bytes ico_16_4bits();
// Icon entries of 16 (32 bits, no mask) and 256 pixels (PNG) in one file.
Bytes ico_32bits_sin_mascara_y_png();
// A 3x2 picture at 24 bits, uncompressed (78 bytes).
Bytes bmp_3x2_24bits();
// The same picture stored top-down (negative height).
Bytes bmp_3x2_24bits_de_arriba_abajo();
// A 2x2 picture at 8 bits, RLE8 with a 2-colour palette.
Bytes bmp_2x2_rle8();
// The headers of a 3x2 baseline JPEG (SOI, APP0, SOF0, SOS, one byte of data, EOI).
Bytes jpeg_3x2();

void pon16(Bytes &b, size_t pos, uint16_t v);
void pon32(Bytes &b, size_t pos, uint32_t v);

// The one resource of the tests: its kind function serves a copy of `bytes` in a block of
// exactly their size (so a read past the end is caught by the sanitizer) with `tipo`.
class Recurso {
public:
    Recurso(uint32_t tipo, const Bytes &bytes);
    ~Recurso();
    Recurso(const Recurso &) = delete;
    Recurso &operator=(const Recurso &) = delete;
    static void funcion_tipo(recurso_imagen_t *recurso);
    static datos_recurso_imagen_t *funcion_datos();
    // Loads it through the toolkit under the name "muestra".
    struct Imagen_t *carga() const;

private:
    uint32_t tipo_;
    std::unique_ptr<unsigned char[]> bytes_;
    size_t num_bytes_;
};

}  // namespace muestras
