// Composed lower-case C names and C string literals.
#define VO_ORIGEN "utilagco"

#include <plataforma/utilagco.h>

#include <plataforma/asercion.h>

#include "../cadenas/textos.h"

#include <string>
#include <string_view>

namespace {

// Works byte by byte on ASCII ranges, whatever the locale: "Peso-Neto" gives "peso_neto", and a
// character of several bytes gives several underscores.
void anade_nombre(std::string &nombre, std::string_view parte)
{
    for (char c : parte) {
        if (c >= 'A' && c <= 'Z')
            nombre += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            nombre += c;
        else
            nombre += '_';
    }
}

// The characters after "??" that would make a trigraph.
bool cierra_trigrafo(char c)
{
    return std::string_view("=(/)'<!>-").find(c) != std::string_view::npos;
}

}  // namespace

extern "C" {

char *utilagco_nombre_compuesto_en_minusculas(const char *a, const char *b)
{
    VO_ASSERT_NO_NULL(a);
    VO_ASSERT_NO_NULL(b);
    if (a == nullptr || b == nullptr)
        return nullptr;
    std::string nombre;
    anade_nombre(nombre, a);
    // The separator goes in only between two non-empty parts: "Ab" and "C1" give "ab_c1", but ""
    // and "C1" give "c1".
    if (*a != '\0' && *b != '\0')
        nombre += '_';
    anade_nombre(nombre, b);
    return textos::nuevo(nombre);
}

char *utilagco_escapa_literal_c(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    std::string_view origen(texto);
    std::string literal;
    literal.reserve(origen.size());
    for (size_t i = 0; i < origen.size(); ++i) {
        auto c = static_cast<unsigned char>(origen[i]);
        // Each continue moves on to the next character, so one escaped here is not appended again
        // below.
        switch (c) {
        case '\\': literal += "\\\\"; continue;
        case '"': literal += "\\\""; continue;
        case '\n': literal += "\\n"; continue;
        case '\t': literal += "\\t"; continue;
        case '\r': literal += "\\r"; continue;
        default: break;
        }
        // Three octal digits are the most a C escape takes, so a digit that follows in the text is
        // not absorbed as it could be after \x. 0xE9 gives \351.
        if (c < 0x20 || c >= 0x7F) {
            const char octal[] = {'\\', static_cast<char>('0' + (c >> 6)), static_cast<char>('0' + ((c >> 3) & 7)),
                                  static_cast<char>('0' + (c & 7))};
            // The array has no terminator, hence the explicit length.
            literal.append(octal, sizeof octal);
        } else if (c == '?' && i > 0 && origen[i - 1] == '?' && i + 1 < origen.size() && cierra_trigrafo(origen[i + 1])) {
            literal += "\\?";
        } else {
            literal += static_cast<char>(c);
        }
    }
    return textos::nuevo(literal);
}

}  // extern "C"
