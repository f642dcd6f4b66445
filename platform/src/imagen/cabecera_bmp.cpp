// Checks the headers of a BMP held in memory and records its size and colour depth, without
// decoding pixels. The checks go from the fixed headers to the declared length, the header fields,
// the palette and finally the pixel data, each relying on those before it. The first failure
// asserts and returns false, and the image is filled in only after all of them pass.
#define VO_ORIGEN "imagen"

#include "bytes.h"
#include "cabecera_dib.h"
#include "cabeceras.h"

#include <plataforma/asercion.h>

namespace imagen_interna {

namespace {

constexpr size_t TAM_CABECERA_FICHERO = 14;
constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;
// Larger sides are refused, which keeps every size computed below far from overflowing.
constexpr int64_t LADO_MAXIMO = 65535;

bool compresion_valida(uint16_t bits, uint32_t compresion)
{
    switch (compresion) {
    case BI_RGB: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE8: return bits == 8;
    case BI_RLE4: return bits == 4;
    case BI_BITFIELDS: return bits == 16 || bits == 32;
    default: return false;
    }
}

}  // namespace

bool lee_bmp(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen)
{
    // The length is tested first, so the signature and the fixed fields read below lie inside the
    // buffer.
    bool cabeceras_bmp_completas = num_bytes >= TAM_CABECERA_FICHERO + TAM_CABECERA_DIB &&
                                   bytes[0] == 'B' && bytes[1] == 'M';
    VO_ASSERT(cabeceras_bmp_completas);
    if (!cabeceras_bmp_completas)
        return false;
    uint32_t tam_fichero = le32(bytes + 2);
    uint32_t posicion_pixeles = le32(bytes + 10);
    const CabeceraDib dib = lee_cabecera_dib(bytes + TAM_CABECERA_FICHERO);
    uint32_t tam_cabecera = dib.tam_cabecera;
    int64_t ancho = dib.ancho;
    int64_t alto = dib.alto;
    uint16_t bits = dib.bits;
    uint32_t compresion = dib.compresion;
    // The buffer may be longer than the file declares, but not shorter.
    bool fichero_bmp_completo = tam_fichero <= num_bytes;
    VO_ASSERT(fichero_bmp_completo);
    if (!fichero_bmp_completo)
        return false;
    bool cabecera_bmp_valida =
        tam_cabecera >= TAM_CABECERA_DIB && dentro(num_bytes, TAM_CABECERA_FICHERO, tam_cabecera) &&
        dib.planos == 1 && ancho > 0 && ancho <= LADO_MAXIMO && alto != 0 && alto >= -LADO_MAXIMO &&
        alto <= LADO_MAXIMO && compresion_valida(bits, compresion) &&
        // A compressed picture is stored bottom-up.
        (alto > 0 || compresion == BI_RGB || compresion == BI_BITFIELDS);
    VO_ASSERT(cabecera_bmp_valida);
    if (!cabecera_bmp_valida)
        return false;
    // A negative height marks rows stored top-down; -200 means 200 rows.
    uint64_t filas = static_cast<uint64_t>(alto < 0 ? -alto : alto);
    // A count of 0 in the header stands for the full palette, 256 colours at 8 bits. Above 8 bits
    // no palette is counted.
    uint64_t colores_paleta = 0;
    if (bits <= 8)
        colores_paleta = dib.colores_usados != 0 ? dib.colores_usados : uint64_t{1} << bits;
    // The palette must end at or before the pixels: with a 40-byte header and 256 colours, 14 + 40
    // + 1024 puts them at 1078 or later.
    bool paleta_bmp_completa = (bits > 8 || colores_paleta <= (uint64_t{1} << bits)) &&
                               TAM_CABECERA_FICHERO + tam_cabecera + 4 * colores_paleta <= posicion_pixeles;
    VO_ASSERT(paleta_bmp_completa);
    if (!paleta_bmp_completa)
        return false;
    // The length of run-length data can't be worked out from the sides, so the header's figure is
    // used. Otherwise it is computed: 10 pixels of 24 bits take 32 bytes a row, and 5 rows need
    // 160.
    uint64_t necesarios = compresion == BI_RLE8 || compresion == BI_RLE4
                              ? dib.tam_pixeles
                              : bytes_fila_dib(static_cast<uint64_t>(ancho), bits) * filas;
    // Only a compressed picture can reach this with 0 bytes, when its header gives no length.
    bool pixeles_bmp_completos = necesarios > 0 && dentro(num_bytes, posicion_pixeles, necesarios);
    VO_ASSERT(pixeles_bmp_completos);
    if (!pixeles_bmp_completos)
        return false;
    EntradaImagen entrada;
    entrada.ancho = static_cast<ULONG>(ancho);
    entrada.alto = static_cast<ULONG>(filas);
    entrada.bits_por_pixel = bits;
    imagen.tipo = RECURSO_IMAGEN_BMP;
    imagen.ancho = entrada.ancho;
    imagen.alto = entrada.alto;
    imagen.bits_por_pixel = bits;
    imagen.tamanyos = {entrada};
    return true;
}

}  // namespace imagen_interna
