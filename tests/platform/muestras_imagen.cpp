/*
 * Builds small image files in memory by appending fields to a byte vector, little-endian except
 * for the PNG ones, and serves one of them to the image loader through callbacks. The callbacks
 * receive no context, so the constructor of Recurso registers the object in a file-level pointer,
 * and they read its bytes and type from there. The Recurso must therefore stay alive while its
 * image is loaded, and creating a second one redirects the callbacks to it.
 */
#include "muestras_imagen.h"

#include <cstring>
#include <string>

namespace muestras {

namespace {

const Recurso *g_actual = nullptr;
datos_recurso_imagen_t g_datos;

void agrega(Bytes &b, std::initializer_list<unsigned> valores)
{
    for (unsigned v : valores)
        b.push_back(static_cast<unsigned char>(v));
}

void agrega32(Bytes &b, uint32_t v)
{
    // pon32 writes over existing bytes and does not extend the vector, so the room is made first.
    b.resize(b.size() + 4);
    pon32(b, b.size() - 4, v);
}

void agrega16(Bytes &b, uint16_t v)
{
    b.resize(b.size() + 2);
    pon16(b, b.size() - 2, v);
}

void agrega_be32(Bytes &b, uint32_t v)
{
    agrega(b, {v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255});
}

// BITMAPINFOHEADER.
void agrega_dib(Bytes &b, int32_t ancho, int32_t alto, uint16_t bits, uint32_t compresion,
                uint32_t tam_imagen, uint32_t colores)
{
    agrega32(b, 40);
    agrega32(b, static_cast<uint32_t>(ancho));
    agrega32(b, static_cast<uint32_t>(alto));
    agrega16(b, 1);
    agrega16(b, bits);
    agrega32(b, compresion);
    agrega32(b, tam_imagen);
    agrega32(b, 0);
    agrega32(b, 0);
    agrega32(b, colores);
    agrega32(b, 0);
}

void agrega_directorio(Bytes &b, unsigned ancho, unsigned alto, uint16_t bits, uint32_t tam,
                       uint32_t posicion)
{
    // Each size has one byte here, so 256 is stored as 0, which is how an icon directory says 256.
    agrega(b, {ancho & 255, alto & 255, bits == 4 ? 16u : 0u, 0});
    agrega16(b, 1);
    agrega16(b, bits);
    agrega32(b, tam);
    agrega32(b, posicion);
}

}  // namespace

void pon16(Bytes &b, size_t pos, uint16_t v)
{
    b[pos] = static_cast<unsigned char>(v & 255);
    b[pos + 1] = static_cast<unsigned char>(v >> 8);
}

void pon32(Bytes &b, size_t pos, uint32_t v)
{
    pon16(b, pos, static_cast<uint16_t>(v & 0xFFFF));
    pon16(b, pos + 2, static_cast<uint16_t>(v >> 16));
}

Bytes ico_16_4bits()
{
    Bytes b;
    agrega(b, {0, 0, 1, 0, 1, 0});
    agrega_directorio(b, 16, 16, 4, 296, 22);
    // An icon's header counts colour and mask rows together, hence height 32 for 16 pixels. Colour
    // rows take 16 * 8 = 128 bytes and mask rows, padded to 4 bytes, 16 * 4 = 64. With the header
    // and a 64-byte palette that makes the 296 of the directory.
    agrega_dib(b, 16, 32, 4, 0, 128 + 64, 0);
    b.resize(b.size() + 64 + 128 + 64);  // palette, colour rows, mask
    return b;
}

Bytes ico_32bits_sin_mascara_y_png()
{
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    agrega_be32(png, 13);
    agrega(png, {'I', 'H', 'D', 'R'});
    agrega_be32(png, 256);
    agrega_be32(png, 256);
    agrega(png, {8, 6, 0, 0, 0});
    agrega_be32(png, 0);  // CRC, not checked
    Bytes b;
    agrega(b, {0, 0, 1, 0, 2, 0});
    uint32_t tam_dib = 40 + 16 * 16 * 4;
    // The first image starts at 6 + 2 * 16 = 38, after the header and two directory entries; the
    // PNG follows it directly.
    agrega_directorio(b, 16, 16, 32, tam_dib, 38);
    agrega_directorio(b, 0, 0, 32, static_cast<uint32_t>(png.size()), 38 + tam_dib);
    agrega_dib(b, 16, 32, 32, 0, 16 * 16 * 4, 0);
    b.resize(b.size() + 16 * 16 * 4);
    b.insert(b.end(), png.begin(), png.end());
    return b;
}

Bytes bmp_3x2_24bits()
{
    Bytes b = {'B', 'M'};
    agrega32(b, 78);
    agrega32(b, 0);
    agrega32(b, 54);
    agrega_dib(b, 3, 2, 24, 0, 24, 0);
    // Each row is 3 * 3 = 9 bytes padded to 12, so 54 + 2 * 12 = 78.
    b.resize(78, 0x80);
    return b;
}

Bytes bmp_3x2_24bits_de_arriba_abajo()
{
    Bytes b = bmp_3x2_24bits();
    // The height field lies at 14 + 8 = 22: the file header, then the header size and width.
    pon32(b, 22, static_cast<uint32_t>(-2));
    return b;
}

Bytes bmp_2x2_rle8()
{
    // Two pixels of colour 1, end of line, two more of colour 1, end of bitmap.
    const Bytes flujo = {2, 1, 0, 0, 2, 1, 0, 1};
    Bytes b = {'B', 'M'};
    agrega32(b, static_cast<uint32_t>(54 + 8 + flujo.size()));
    agrega32(b, 0);
    agrega32(b, 54 + 8);
    agrega_dib(b, 2, 2, 8, 1, static_cast<uint32_t>(flujo.size()), 2);
    agrega(b, {0, 0, 0, 0, 255, 255, 255, 0});
    b.insert(b.end(), flujo.begin(), flujo.end());
    return b;
}

Bytes jpeg_3x2()
{
    Bytes b = {0xFF, 0xD8};
    agrega(b, {0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    // The height, 2, comes before the width, 3, in this segment.
    agrega(b, {0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    agrega(b, {0xFF, 0xDA, 0, 12, 3, 1, 0, 2, 0x11, 3, 0x11, 0, 63, 0});
    agrega(b, {0x00, 0xFF, 0xD9});
    return b;
}

Recurso::Recurso(uint32_t tipo, const Bytes &bytes)
    : tipo_(tipo), bytes_(new unsigned char[bytes.empty() ? 1 : bytes.size()]),
      num_bytes_(bytes.size())
{
    if (!bytes.empty())
        std::memcpy(bytes_.get(), bytes.data(), bytes.size());
    g_actual = this;
}

Recurso::~Recurso()
{
    g_actual = nullptr;
}

datos_recurso_imagen_t *Recurso::funcion_datos()
{
    // One static block is refilled on each call, and its pointer still belongs to the current
    // Recurso.
    g_datos.bytes_fichero = g_actual->bytes_.get();
    g_datos.num_bytes_fichero = g_actual->num_bytes_;
    g_datos.reservado = 0;
    return &g_datos;
}

void Recurso::funcion_tipo(recurso_imagen_t *recurso)
{
    recurso->tipo_imagen = g_actual->tipo_;
    datos_recurso_imagen_t *datos = funcion_datos();
    // Copies the pointer itself, not the block it points to, as raw bytes, so the field needs no
    // particular alignment.
    std::memcpy(reinterpret_cast<unsigned char *>(recurso) + offsetof(recurso_imagen_t, datos_recurso),
                &datos, sizeof datos);
}

struct Imagen_t *Recurso::carga() const
{
    return imagen_nousar_carga_recurso(&Recurso::funcion_tipo, 0, "pruebas (ORVANES2.DLL)", "muestra");
}

}  // namespace muestras
