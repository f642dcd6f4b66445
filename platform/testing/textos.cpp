// Converts test texts between UTF-8, UTF-16 and the platform's ANSI encoding, and turns texts
// allocated by the platform into standard strings.
#define VO_ORIGEN "orv2_testing"

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/unicode.h>

#include <stdexcept>

namespace orv2_testing {

std::u16string u16(std::string_view utf8)
{
    std::u16string resultado;
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        // The mask drops the length bits of the lead byte: with extra at 1 it is 0x1F, so C3 A9
        // gives 3, and then (3 << 6) | 0x29 = 0xE9.
        char32_t punto = extra == 0 ? byte : byte & (0x3F >> extra);
        if (extra > 0 && i + static_cast<size_t>(extra) >= utf8.size())
            throw std::invalid_argument("truncated UTF-8 in a test text");
        for (int k = 1; k <= extra; ++k)
            punto = (punto << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<size_t>(extra) + 1;
        if (punto >= 0x10000) {
            // Values beyond 16 bits need a surrogate pair: 0x1F600 leaves 0xF600, which splits
            // into 0xD83D and 0xDE00.
            punto -= 0x10000;
            resultado.push_back(static_cast<char16_t>(0xD800 + (punto >> 10)));
            resultado.push_back(static_cast<char16_t>(0xDC00 + (punto & 0x3FF)));
        } else {
            resultado.push_back(static_cast<char16_t>(punto));
        }
    }
    return resultado;
}

std::string utf8(std::u16string_view utf16)
{
    return utf8(std::u16string(utf16).c_str());
}

std::string utf8(const WCHAR *utf16)
{
    return toma(tkusuario_utf8(utf16));
}

std::string cp1252(std::string_view utf8)
{
    return toma(unicode_UNICODE_a_ANSI(u16(utf8).c_str()));
}

// Takes ownership: the text is destroyed once copied, so the caller must not use it again. Null
// yields a visible marker instead of a crash.
std::u16string toma(WCHAR *texto)
{
    if (texto == nullptr)
        return u"(null)";
    std::u16string resultado(texto);
    widestr_destruye(&texto);
    return resultado;
}

std::string toma(char *texto)
{
    if (texto == nullptr)
        return "(null)";
    std::string resultado(texto);
    vemostr_destruye(&texto);
    return resultado;
}

}  // namespace orv2_testing
