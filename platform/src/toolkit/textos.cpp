// Conversions between the host's texts (Windows-1252 or wide) and the UTF-16 strings the toolkit
// works on, plus the printed forms used in descriptions and reports. Incoming text becomes UTF-16
// first, and every outgoing form starts from that UTF-16. The printing functions build on one
// another: entre_comillas wraps escapado, which escapes what a_utf8 produced. Copies handed to the
// host are made and released through the string library, so each nuevo_ function pairs with the
// libera_ function of the same width. No state is kept between calls.
#define VO_ORIGEN "toolkit"

#include "textos.h"

#include "../unicode/cp1252.h"

#include <plataforma/cadenas.h>

#include <charconv>

namespace tk {

// The length comes from the terminating zero, so the text must be terminated.
std::u16string de_8bit(const char *texto)
{
    return texto != nullptr ? cp1252::a_utf16(std::string_view(texto)) : std::u16string();
}

std::string a_8bit(const std::u16string &texto)
{
    return cp1252::a_bytes(texto);
}

std::u16string de_wide(const WCHAR *texto)
{
    return texto != nullptr ? std::u16string(texto) : std::u16string();
}

std::u16string de_utf8(const std::string &texto)
{
    std::u16string r;
    for (size_t i = 0; i < texto.size();) {
        auto b = static_cast<unsigned char>(texto[i]);
        // The lead byte's high bits give the number of continuation bytes, -1 when it can't start
        // a sequence. The mask 0x3F >> extra then keeps the payload: E2 82 AC has extra 2, starts
        // with 2, becomes 0x82 and ends as U+20AC.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra < 0 ? 0 : extra == 0 ? b : b & (0x3F >> extra);
        bool bien = extra >= 0 && i + static_cast<size_t>(extra) < texto.size();
        for (int k = 1; bien && k <= extra; ++k) {
            auto sig = static_cast<unsigned char>(texto[i + static_cast<size_t>(k)]);
            bien = (sig & 0xC0) == 0x80;
            c = (c << 6) | (sig & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not well formed.
        static const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
        // The test of `bien` must come first: with extra at -1, minimo[extra] would read before
        // the table.
        bien = bien && c >= minimo[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000);
        if (!bien) {
            r.push_back(u'\uFFFD');
            // Only one byte is skipped, so decoding resumes at the very next one and a valid
            // character after a broken lead isn't lost. C0 80 therefore gives two U+FFFD.
            ++i;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(c));
        }
    }
    return r;
}

std::string a_utf8(const std::u16string &texto)
{
    std::string r;
    for (size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] < 0xE000) {
            // A pair is joined only when a low surrogate follows a high one; the extra step of `i`
            // keeps the low half from being written again.
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

std::string escapado(const std::u16string &texto)
{
    std::string r;
    // Going byte by byte is enough, since the bytes of a multibyte UTF-8 character are all 0x80 or
    // more and match no case.
    for (char c : a_utf8(texto)) {
        switch (c) {
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        default:
            // Without the cast, a signed char would make those bytes negative and they would be
            // escaped as controls.
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char digitos[] = "0123456789ABCDEF";
                r += "\\x";
                r += digitos[(c >> 4) & 0xF];
                r += digitos[c & 0xF];
            } else {
                r += c;
            }
        }
    }
    return r;
}

std::string entre_comillas(const std::u16string &texto)
{
    return "\"" + escapado(texto) + "\"";
}

std::string rgb_hex(ULONG rgb)
{
    char buf[16];
    auto fin = std::to_chars(buf, buf + sizeof buf, rgb, 16).ptr;
    std::string digitos(buf, fin);
    // Zeros only pad: 0xFF gives "ff" and so "0x0000ff", while a value of more than six digits
    // keeps them all.
    return "0x" + std::string(digitos.size() < 6 ? 6 - digitos.size() : 0, '0') + digitos;
}

std::string numero(double valor)
{
    char buf[32];
    auto fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
    return std::string(buf, fin);
}

char *nuevo_texto_host(const std::u16string &texto)
{
    return cad_copia_cadena(a_8bit(texto).c_str());
}

WCHAR *nuevo_texto_host_u(const std::u16string &texto)
{
    return widestr_copia(texto.c_str());
}

void libera_texto_host(char **texto)
{
    // Both levels are tested, so a variable that holds no text can be released without calling the
    // library.
    if (texto != nullptr && *texto != nullptr)
        vemostr_destruye(texto);
}

void libera_texto_host_u(WCHAR **texto)
{
    if (texto != nullptr && *texto != nullptr)
        widestr_destruye(texto);
}

}  // namespace tk
