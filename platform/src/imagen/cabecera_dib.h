// The fields of a DIB's 40-byte information header, as a BMP file and an icon entry hold it.
#pragma once

#include "bytes.h"

#include <cstddef>
#include <cstdint>

namespace imagen_interna {

constexpr size_t TAM_CABECERA_DIB = 40;

struct CabeceraDib {
    uint32_t tam_cabecera;  // may be larger: later header versions extend this one
    int32_t ancho;
    int32_t alto;  // negative: stored top-down
    uint16_t planos;
    uint16_t bits;
    uint32_t compresion;
    uint32_t tam_pixeles;
    uint32_t colores_usados;  // 0: every colour that `bits` allows
};

// `p` holds at least TAM_CABECERA_DIB bytes.
inline CabeceraDib lee_cabecera_dib(const unsigned char *p)
{
    return {le32(p), le32_con_signo(p + 4), le32_con_signo(p + 8), le16(p + 12),
            le16(p + 14), le32(p + 16), le32(p + 20), le32(p + 32)};
}

}  // namespace imagen_interna
