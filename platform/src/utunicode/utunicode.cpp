#define VO_ORIGEN "utunicode"

#include <plataforma/utunicode.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>

extern "C" {

WCHAR *utunicode_ANSI_a_UNICODE(const char *texto)
{
    // An optional text: null passes through without a report.
    return texto != nullptr ? unicode_convierte_ANSI_a_UNICODE(texto) : nullptr;
}

void utunicode_destruye_UNICODE(WCHAR **texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto != nullptr)
        widestr_destruye(texto);
}

}  // extern "C"
