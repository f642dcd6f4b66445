// Little- and big-endian fields of a file held in memory. Callers check the range first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace imagen_interna {

// Whether `largo` bytes from `desde` lie inside a file of `total` bytes.
inline bool dentro(size_t total, uint64_t desde, uint64_t largo)
{
    return desde <= total && largo <= total - desde;
}

inline uint16_t le16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t le32(const unsigned char *p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline int32_t le32_con_signo(const unsigned char *p)
{
    return static_cast<int32_t>(le32(p));
}

inline uint16_t be16(const unsigned char *p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

inline uint32_t be32(const unsigned char *p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// Bytes of one row of `ancho` pixels of `bits` bits, padded to 4 bytes as DIBs store them.
inline uint64_t bytes_fila_dib(uint64_t ancho, uint64_t bits)
{
    return (ancho * bits + 31) / 32 * 4;
}

}  // namespace imagen_interna
