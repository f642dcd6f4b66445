// Finds a JPEG picture's size and depth by walking its marker segments up to the first frame
// header, without decoding anything. lee_jpeg first checks the start and end markers, then skips
// segment after segment by their stated lengths. It fills the image, with a single entry, only
// when it reaches a valid frame header.
#define VO_ORIGEN "imagen"

#include "bytes.h"
#include "cabeceras.h"

#include <plataforma/asercion.h>

namespace imagen_interna {

namespace {

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool es_inicio_de_trama(unsigned marcador)
{
    return marcador >= 0xC0 && marcador <= 0xCF && marcador != 0xC4 && marcador != 0xC8 &&
           marcador != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool es_marcador_suelto(unsigned marcador)
{
    return marcador == 0x01 || (marcador >= 0xD0 && marcador <= 0xD7);
}

}  // namespace

bool lee_jpeg(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen)
{
    // A file cut short loses its end-of-image marker.
    bool fichero_jpeg_completo = num_bytes >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 &&
                                 bytes[num_bytes - 2] == 0xFF && bytes[num_bytes - 1] == 0xD9;
    VO_ASSERT(fichero_jpeg_completo);
    if (!fichero_jpeg_completo)
        return false;
    // Just past the two bytes of the start-of-image marker.
    size_t pos = 2;
    for (;;) {
        bool segmento_jpeg_valido = pos < num_bytes && bytes[pos] == 0xFF;
        VO_ASSERT(segmento_jpeg_valido);
        if (!segmento_jpeg_valido)
            return false;
        // A marker may be preceded by any number of FF bytes; the loop stops on the first other
        // byte, which is the marker's code.
        while (pos < num_bytes && bytes[pos] == 0xFF)  // fill bytes
            ++pos;
        bool marcador_jpeg_completo = pos < num_bytes;
        VO_ASSERT(marcador_jpeg_completo);
        if (!marcador_jpeg_completo)
            return false;
        unsigned marcador = bytes[pos++];
        if (es_marcador_suelto(marcador))
            continue;
        // The frame header comes before the scan and the end of the picture.
        bool trama_jpeg_antes_de_los_datos = marcador != 0xDA && marcador != 0xD9 && marcador != 0xD8;
        VO_ASSERT(trama_jpeg_antes_de_los_datos);
        if (!trama_jpeg_antes_de_los_datos)
            return false;
        // The length counts its own two bytes, so less than 2 is malformed, and 0 would leave pos
        // where it is. The first dentro must come before be16, which reads those two bytes.
        bool segmento_jpeg_completo = dentro(num_bytes, pos, 2) && be16(bytes + pos) >= 2 &&
                                      dentro(num_bytes, pos, be16(bytes + pos));
        VO_ASSERT(segmento_jpeg_completo);
        if (!segmento_jpeg_completo)
            return false;
        size_t largo = be16(bytes + pos);
        // From t: length (2 bytes), sample precision (1), height (2), width (2), component count
        // (1), then 3 bytes per component. Three components therefore need a length of at least
        // 17, and at 8 bits a sample they give 24 bits per pixel.
        if (es_inicio_de_trama(marcador)) {
            const unsigned char *t = bytes + pos;
            unsigned componentes = largo >= 8 ? t[7] : 0;
            bool trama_jpeg_valida = largo >= 8 && componentes > 0 && largo >= 8 + 3 * componentes &&
                                     be16(t + 3) > 0 && be16(t + 5) > 0 && t[2] > 0;
            VO_ASSERT(trama_jpeg_valida);
            if (!trama_jpeg_valida)
                return false;
            EntradaImagen entrada;
            entrada.alto = be16(t + 3);
            entrada.ancho = be16(t + 5);
            entrada.bits_por_pixel = static_cast<uint16_t>(t[2] * componentes);
            imagen.tipo = RECURSO_IMAGEN_JPEG;
            imagen.ancho = entrada.ancho;
            imagen.alto = entrada.alto;
            imagen.bits_por_pixel = entrada.bits_por_pixel;
            imagen.tamanyos = {entrada};
            return true;
        }
        // Lands on the FF that must open the next segment, which the top of the loop checks.
        pos += largo;
    }
}

}  // namespace imagen_interna
