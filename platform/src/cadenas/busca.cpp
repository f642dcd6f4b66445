// Sub-string, whole-word, prefix and suffix search.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include <plataforma/asercion.h>

#include "pliegue.h"
#include "textos.h"

#include <algorithm>
#include <string_view>

namespace {

using Vista = std::u16string_view;

// Gives the index of the first match with both sides folded to lower case unit by unit, or npos
// when there is none.
size_t busca_may_o_min(Vista texto, Vista buscado)
{
    auto it = std::search(texto.begin(), texto.end(), buscado.begin(), buscado.end(),
                          [](char16_t a, char16_t b) { return pliegue::minuscula(a) == pliegue::minuscula(b); });
    // std::search returns the end on failure, but also for an empty search in an empty text, where
    // start and end coincide. The second test makes that case a match at 0.
    return it == texto.end() && !buscado.empty() ? Vista::npos : static_cast<size_t>(it - texto.begin());
}

// Takes a match that lies inside the text and looks only at the units on either side of it; the
// start and end of the text count as word limits.
bool es_palabra_entera(Vista texto, size_t posicion, size_t longitud)
{
    // The position is tested first, so a match at 0 never reads the unit before the text.
    bool antes = posicion == 0 || !pliegue::es_de_palabra(texto[posicion - 1]);
    size_t fin = posicion + longitud;
    bool despues = fin == texto.size() || !pliegue::es_de_palabra(texto[fin]);
    return antes && despues;
}

}  // namespace

extern "C" {

// The result points into the caller's text and lasts no longer than it does. An empty search text
// is found at once, giving the start of cadena.
const WCHAR *widestr_nousar_busca_subcadena(const WCHAR *cadena, const WCHAR *subcadena,
                                            const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(subcadena))
        return nullptr;
    size_t posicion = Vista(cadena).find(Vista(subcadena));
    return posicion == Vista::npos ? nullptr : cadena + posicion;
}

VOBOOL widestr_nousar_es_subcadena(const WCHAR *cadena, const WCHAR *subcadena, const char *origen, int linea)
{
    return widestr_nousar_busca_subcadena(cadena, subcadena, origen, linea) != nullptr ? CIERTO : FALSO;
}

const WCHAR *widestr_nousar_busca_palabra(const WCHAR *cadena, const WCHAR *palabra, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(palabra))
        return nullptr;
    Vista texto(cadena), buscada(palabra);
    // An empty word has no units to delimit, yet find would report it at each position, so it is
    // answered as not found.
    if (buscada.empty())
        return nullptr;
    // Moves on by one unit, not by the length of the word, so overlapping candidates are tried.
    // With letters as word units and spaces not, "a a" in "xa a a" fails at 1 but fits at 3;
    // skipping the whole match would miss it.
    for (size_t posicion = texto.find(buscada); posicion != Vista::npos;
         posicion = texto.find(buscada, posicion + 1)) {
        if (es_palabra_entera(texto, posicion, buscada.size()))
            return cadena + posicion;
    }
    return nullptr;
}

VOBOOL widestr_fun_es_subcadena_may_o_min(const WCHAR *cadena, const WCHAR *subcadena)
{
    VO_ASSERT_NO_NULL(cadena);
    VO_ASSERT_NO_NULL(subcadena);
    if (cadena == nullptr || subcadena == nullptr)
        return FALSO;
    // An empty subcadena matches at 0 and so gives CIERTO, even in an empty text.
    return busca_may_o_min(Vista(cadena), Vista(subcadena)) != Vista::npos ? CIERTO : FALSO;
}

VOBOOL widestr_nousar_es_subcadena_inicial(const WCHAR *cadena, const WCHAR *inicio, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(inicio))
        return FALSO;
    return Vista(cadena).starts_with(Vista(inicio)) ? CIERTO : FALSO;
}

VOBOOL widestr_nousar_es_subcadena_inicial_may_o_min(const WCHAR *cadena, const WCHAR *inicio,
                                                     const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(inicio))
        return FALSO;
    Vista texto(cadena), buscado(inicio);
    // For a short text substr would just return fewer units, so the lengths are compared first and
    // the folded comparison sees two views of equal size.
    return texto.size() >= buscado.size() && pliegue::iguales_may_o_min(texto.substr(0, buscado.size()), buscado)
               ? CIERTO
               : FALSO;
}

VOBOOL widestr_nousar_es_subcadena_final(const WCHAR *cadena, const WCHAR *final, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(final))
        return FALSO;
    // An empty ending fits any text, as an empty beginning does in the prefix tests.
    return Vista(cadena).ends_with(Vista(final)) ? CIERTO : FALSO;
}

VOBOOL widestr_nousar_es_subcadena_final_may_o_min(const WCHAR *cadena, const WCHAR *final,
                                                   const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena) || !TEXTOS_PRESENTE(final))
        return FALSO;
    Vista texto(cadena), buscado(final);
    // The length test must come first: with 3 units against an ending of 5, the unsigned
    // subtraction would wrap and substr would throw.
    return texto.size() >= buscado.size() &&
                   pliegue::iguales_may_o_min(texto.substr(texto.size() - buscado.size()), buscado)
               ? CIERTO
               : FALSO;
}

// Compares bytes exactly, case included. cad_suprime_subcadena_inicial relies on this answer
// before cutting the beginning off.
VOBOOL cad_es_subcadena_inicial(const char *cadena, const char *inicio)
{
    VO_ASSERT_NO_NULL(cadena);
    VO_ASSERT_NO_NULL(inicio);
    if (cadena == nullptr || inicio == nullptr)
        return FALSO;
    return std::string_view(cadena).starts_with(std::string_view(inicio)) ? CIERTO : FALSO;
}

}  // extern "C"
