// Texts changed in place or replaced by new ones: folding, trimming, padding, replacing,
// removing a beginning, appending.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include <plataforma/asercion.h>

#include "pliegue.h"
#include "textos.h"

#include <string>
#include <string_view>

namespace {

// Works in the caller's own buffer, one unit for one unit, so the text needs no more room than it
// had. It must be writable and end in zero.
void cambia_cada_unidad(WCHAR *cadena, char16_t (*cambio)(char16_t))
{
    for (WCHAR *c = cadena; *c != 0; ++c)
        *c = cambio(*c);
}

}  // namespace

extern "C" {

void widestr_nousar_convertir_a_minusculas(WCHAR *cadena, const char *origen, int linea)
{
    if (TEXTOS_PRESENTE(cadena))
        cambia_cada_unidad(cadena, pliegue::minuscula);
}

void widestr_nousar_convertir_a_mayusculas(WCHAR *cadena, const char *origen, int linea)
{
    if (TEXTOS_PRESENTE(cadena))
        cambia_cada_unidad(cadena, pliegue::mayuscula);
}

void widestr_nousar_convertir_cadena_sin_acentos(WCHAR *cadena, const char *origen, int linea)
{
    if (TEXTOS_PRESENTE(cadena))
        cambia_cada_unidad(cadena, pliegue::sin_acento);
}

// The original is left alone and the trimmed text is a new one. "ab" with a space and a tab after
// it gives "ab", but with a space and a line break it is copied whole.
WCHAR *widestr_nousar_RTrim_cadena(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return nullptr;
    // Line breaks stay: a text that ends a line keeps ending it.
    std::u16string_view texto(cadena);
    while (!texto.empty() && (texto.back() == u' ' || texto.back() == u'\t'))
        texto.remove_suffix(1);
    return textos::nuevo(texto);
}

WCHAR *widestr_nousar_pad_cadena(const WCHAR *cadena, ULONG longitud, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return nullptr;
    std::u16string texto(cadena);
    // Texts already long enough are copied uncut: "ab" padded to 4 gains two spaces, "abcde" stays
    // as it is. The test also keeps the unsigned subtraction from wrapping.
    if (texto.size() < longitud)
        texto.append(longitud - texto.size(), u' ');
    return textos::nuevo(texto);
}

// Even when nothing matches, the old text is freed and replaced by a copy, so pointers into it are
// no longer valid after a completed call.
void widestr_nousar_reemplaza_todas_cadenas(WCHAR **cadena, const WCHAR *buscar, const WCHAR *reemplazo,
                                            const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(*cadena) || !TEXTOS_PRESENTE(buscar) ||
        !TEXTOS_PRESENTE(reemplazo))
        return;
    std::u16string_view texto(*cadena), buscado(buscar), nuevo(reemplazo);
    // An empty search text would be found again at the same place without moving forward, and the
    // loop below would not end.
    if (buscado.empty()) {
        error_interno("(buscar)[0] != 0", origen, linea, 0);
        return;
    }
    std::u16string resultado;
    size_t desde = 0;
    // The search resumes after each match in the old text, so replacements are not searched again:
    // a by aa turns "aba" into "aabaa". Matches do not overlap: aa by b turns "aaa" into "ba".
    for (size_t posicion = texto.find(buscado); posicion != std::u16string_view::npos;
         posicion = texto.find(buscado, desde)) {
        resultado.append(texto.substr(desde, posicion - desde)).append(nuevo);
        desde = posicion + buscado.size();
    }
    resultado.append(texto.substr(desde));
    // The views read the old text, so it is freed only once the result is complete. This also lets
    // buscar or reemplazo point into it.
    textos::libera(*cadena);
    *cadena = textos::nuevo(resultado);
}

void cad_suprime_subcadena_inicial(char **cadena, const char *inicio)
{
    VO_ASSERT_NO_NULL(cadena);
    VO_ASSERT_NO_NULL(inicio);
    if (cadena == nullptr || inicio == nullptr)
        return;
    VO_ASSERT_NO_NULL(*cadena);
    // When the beginning does not match, the caller keeps the same pointer and nothing is
    // allocated.
    if (*cadena == nullptr || cad_es_subcadena_inicial(*cadena, inicio) == FALSO)
        return;
    // The rest is copied before the text it comes from is freed; "prefijo" without "pre" leaves
    // "fijo".
    char *resto = textos::nuevo(std::string_view(*cadena).substr(std::string_view(inicio).size()));
    textos::libera(*cadena);
    *cadena = resto;
}

void cad_concatena(char **cadena, const char *final)
{
    VO_ASSERT_NO_NULL(cadena);
    VO_ASSERT_NO_NULL(final);
    if (cadena == nullptr || final == nullptr)
        return;
    std::string texto(textos::vista(*cadena));
    // The ending is copied in before the old text is freed, so a text may be appended to itself:
    // "ab" becomes "abab".
    texto.append(final);
    textos::libera(*cadena);
    *cadena = textos::nuevo(texto);
}

}  // extern "C"
