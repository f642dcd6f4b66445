// Copies, lengths and destruction of wide and 8-bit texts.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include <plataforma/asercion.h>

#include "textos.h"

#include <string>

extern "C" {

// TEXTOS_PRESENTE reads origen and linea by name, so the parameters of every function that uses it
// must keep those names.
WCHAR *widestr_nousar_copia(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return nullptr;
    return textos::nuevo(std::u16string_view(cadena));
}

// Null is an ordinary input here and gives null without a report; only other texts reach the
// reporting version.
WCHAR *widestr_nousar_copia_opcional(const WCHAR *cadena, const char *origen, int linea)
{
    if (cadena == nullptr)
        return nullptr;
    return widestr_nousar_copia(cadena, origen, linea);
}

void widestr_nousar_destruye(WCHAR **cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return;
    // A null text inside a valid pointer is accepted. Clearing the caller's pointer makes a second
    // call harmless, since free ignores null.
    textos::libera(*cadena);
    *cadena = nullptr;
}

void widestr_nousar_destruye_opcional(WCHAR **cadena, const char *origen, int linea)
{
    if (cadena != nullptr)
        widestr_nousar_destruye(cadena, origen, linea);
}

void widestr_fun_destruye(void **cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    // Tested again after the assertion so that null is not dereferenced if the assertion returns.
    if (cadena == nullptr)
        return;
    textos::libera(*cadena);
    *cadena = nullptr;
}

WCHAR *widestr_nousar_creacadena_con_caracter(ULONG num, WCHAR caracter, const char *origen, int linea)
{
    (void)origen;
    (void)linea;
    // With num 0 this gives an allocated empty text, not null, which the caller still has to free.
    return textos::nuevo(std::u16string(num, caracter));
}

ULONG widestr_nousar_longitud(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return 0;
    // Counts UTF-16 units without the terminator, so a character stored as a surrogate pair counts
    // as two.
    return static_cast<ULONG>(std::u16string_view(cadena).size());
}

char *cad_copia_cadena(const char *cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    if (cadena == nullptr)
        return nullptr;
    return textos::nuevo(std::string_view(cadena));
}

void vemostr_destruye(char **cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    if (cadena == nullptr)
        return;
    textos::libera(*cadena);
    *cadena = nullptr;
}

ULONG cad_longitud_cadena(const char *cadena)
{
    VO_ASSERT_NO_NULL(cadena);
    if (cadena == nullptr)
        return 0;
    return static_cast<ULONG>(std::string_view(cadena).size());
}

}  // extern "C"
