// Equality, ordering and the empty, blank and has-text tests.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include <plataforma/asercion.h>

#include "pliegue.h"
#include "textos.h"

#include <algorithm>
#include <string_view>

namespace {

// The standard compare promises only the sign of its result, not its size; this brings it to -1, 0
// or 1.
int signo(int valor)
{
    return (valor > 0) - (valor < 0);
}

// Going through unsigned char keeps 0xE9 as 0x00E9; where char is signed, a direct conversion
// would give 0xFFE9 and miss the blank test's codes.
char16_t unidad(char c) { return static_cast<unsigned char>(c); }
char16_t unidad(char16_t c) { return c; }

template <typename Car>
bool en_blanco(std::basic_string_view<Car> texto)
{
    // An empty text has no unit to fail the test, so it counts as blank.
    return std::all_of(texto.begin(), texto.end(), [](Car c) { return pliegue::es_blanco(unidad(c)); });
}

}  // namespace

extern "C" {

VOBOOL widestr_nousar_cadenas_iguales(const WCHAR *cadena1, const WCHAR *cadena2, const char *origen, int linea)
{
    (void)origen;
    (void)linea;
    // Two nulls are equal, but null and an empty text are not.
    if (cadena1 == nullptr || cadena2 == nullptr)
        return cadena1 == cadena2 ? CIERTO : FALSO;
    return std::u16string_view(cadena1) == std::u16string_view(cadena2) ? CIERTO : FALSO;
}

// Orders by the lower-case form of each unit, so "CASA" and "casa" give 0. A null on either side
// gives 0 too, so that result alone does not prove the texts equal.
int widestr_nousar_compara(const WCHAR *cadena1, const WCHAR *cadena2, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena1) || !TEXTOS_PRESENTE(cadena2))
        return 0;
    std::u16string_view a(cadena1), b(cadena2);
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = pliegue::minuscula(a[i]), y = pliegue::minuscula(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Reached when the shared length matches after folding; the shorter text then goes first,
    // "cas" before "casa".
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int widestr_nousar_compara_distinguiendo_may_y_min(const WCHAR *cadena1, const WCHAR *cadena2,
                                                    const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena1) || !TEXTOS_PRESENTE(cadena2))
        return 0;
    // No folding here, so capitals come before small letters: "Z" (0x5A) sorts before "a" (0x61).
    return signo(std::u16string_view(cadena1).compare(std::u16string_view(cadena2)));
}

VOBOOL widestr_nousar_es_cadena_vacia(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return CIERTO;
    // Looking at the first unit is enough and avoids measuring the text. A text of spaces is not
    // empty here, though it may be blank.
    return cadena[0] == 0 ? CIERTO : FALSO;
}

VOBOOL widestr_nousar_es_cadena_en_blanco(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return CIERTO;
    return en_blanco(std::u16string_view(cadena)) ? CIERTO : FALSO;
}

VOBOOL widestr_nousar_hay_texto(const WCHAR *cadena, const char *origen, int linea)
{
    (void)origen;
    (void)linea;
    // Null is an ordinary answer here, giving FALSO without the presence check that the blank test
    // makes. The null test must stay first, since a view cannot be built from null.
    return cadena != nullptr && !en_blanco(std::u16string_view(cadena)) ? CIERTO : FALSO;
}

VOBOOL cad_cadenas_iguales(const char *cadena1, const char *cadena2)
{
    if (cadena1 == nullptr || cadena2 == nullptr)
        return cadena1 == cadena2 ? CIERTO : FALSO;
    return std::string_view(cadena1) == std::string_view(cadena2) ? CIERTO : FALSO;
}

VOBOOL cad_es_cadena_vacia(const char *cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    if (cadena == nullptr)
        return CIERTO;
    return cadena[0] == 0 ? CIERTO : FALSO;
}

VOBOOL cad_es_cadena_en_blanco(const char *cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    if (cadena == nullptr)
        return CIERTO;
    // Shares the template with the wide version, each byte being widened before the test, so both
    // apply one definition of blank.
    return en_blanco(std::string_view(cadena)) ? CIERTO : FALSO;
}

}  // extern "C"
