/*
 * Converts single bytes to UTF-16 units and back, using a 32-entry table for the one range where
 * the values can differ and copying the value elsewhere. The string overloads run the per-unit
 * functions over a whole text, and the narrowing one turns their failure result into a replacement
 * character.
 */
#include "cp1252.h"

#include <array>

namespace cp1252 {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1. 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// are undefined and keep their own value.
constexpr std::array<char16_t, 32> FILA_80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool es_alta(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool es_baja(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

char16_t a_utf16(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return FILA_80[byte - 0x80];
    return byte;
}

int a_byte(char16_t unidad)
{
    // U+0080 to U+009F are left to the table search: U+0081 is found at index 1 and gives 0x81,
    // while U+0080 is absent and gives -1.
    if (unidad < 0x80 || (unidad >= 0xA0 && unidad <= 0xFF))
        return unidad;
    for (size_t i = 0; i < FILA_80.size(); ++i)
        if (FILA_80[i] == unidad)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::u16string a_utf16(std::string_view texto)
{
    std::u16string resultado;
    resultado.reserve(texto.size());
    for (char c : texto)
        resultado.push_back(a_utf16(static_cast<unsigned char>(c)));
    return resultado;
}

std::string a_bytes(std::u16string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        // Stepping onto the low half makes the pair yield a single '?', as neither half has a
        // byte.
        if (es_alta(texto[i]) && i + 1 < texto.size() && es_baja(texto[i + 1]))
            ++i;
        int byte = a_byte(texto[i]);
        resultado.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
    }
    return resultado;
}

}  // namespace cp1252
