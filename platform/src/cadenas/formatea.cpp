// Formatting into new wide and 8-bit texts.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include "formato.h"
#include "textos.h"

extern "C" {

WCHAR *copiaforu_nousar_formatea(const char *origen, int linea, const WCHAR *formato, ...)
{
    if (!TEXTOS_PRESENTE(formato))
        return nullptr;
    // The list travels inside a struct passed by reference, so each helper that reads a value
    // advances the same list for the next one.
    formato::Valores valores;
    va_start(valores.lista, formato);
    std::u16string texto = formato::aplica(std::u16string_view(formato), valores, origen, linea);
    // The list must be closed in the function that opened it, and only once aplica has taken its
    // last value.
    va_end(valores.lista);
    return textos::nuevo(texto);
}

char *nousar_formatea(const char *origen, int linea, const char *formato, ...)
{
    if (!TEXTOS_PRESENTE(formato))
        return nullptr;
    formato::Valores valores;
    va_start(valores.lista, formato);
    std::string texto = formato::aplica(std::string_view(formato), valores, origen, linea);
    va_end(valores.lista);
    return textos::nuevo(texto);
}

}  // extern "C"
