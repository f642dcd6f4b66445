#define VO_ORIGEN "toolkit"

#include "textos.h"

#include <plataforma/memoria.h>

#include <cstring>

namespace tk {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five undefined ones map to the same code point.
constexpr char16_t ALTOS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char a_byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (ALTOS[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::u16string de_8bit(const char *texto)
{
    std::u16string r;
    if (texto == nullptr)
        return r;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(texto); *p != 0; ++p)
        r.push_back(*p >= 0x80 && *p < 0xA0 ? ALTOS[*p - 0x80] : static_cast<char16_t>(*p));
    return r;
}

std::string a_8bit(const std::u16string &texto)
{
    std::string r;
    r.reserve(texto.size());
    for (char16_t c : texto)
        r.push_back(a_byte(c));
    return r;
}

std::u16string de_wide(const WCHAR *texto)
{
    return texto != nullptr ? std::u16string(texto) : std::u16string();
}

std::string a_utf8(const std::u16string &texto)
{
    std::string r;
    for (size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] < 0xE000) {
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

char *nuevo_texto_host(const std::u16string &texto)
{
    std::string bytes = a_8bit(texto);
    auto *r = static_cast<char *>(vemospy_nousar_malloc(bytes.size() + 1, VO_ORIGEN, __LINE__));
    std::memcpy(r, bytes.c_str(), bytes.size() + 1);
    return r;
}

WCHAR *nuevo_texto_host_u(const std::u16string &texto)
{
    auto *r = static_cast<WCHAR *>(
        vemospy_nousar_malloc((texto.size() + 1) * sizeof(WCHAR), VO_ORIGEN, __LINE__));
    std::memcpy(r, texto.c_str(), (texto.size() + 1) * sizeof(WCHAR));
    return r;
}

void libera_texto_host(char **texto)
{
    if (texto == nullptr || *texto == nullptr)
        return;
    vemospy_nousar_free_pp(reinterpret_cast<void **>(texto), std::strlen(*texto) + 1);
}

void libera_texto_host_u(WCHAR **texto)
{
    if (texto == nullptr || *texto == nullptr)
        return;
    size_t n = std::u16string_view(*texto).size();
    vemospy_nousar_free_pp(reinterpret_cast<void **>(texto), (n + 1) * sizeof(WCHAR));
}

}  // namespace tk
