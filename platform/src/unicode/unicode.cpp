// C entry points that convert null-terminated texts between 8 bits and UTF-16 through the cp1252
// functions, and wrap or copy out wide texts as vostring values. Converting a null text gives
// null.
#define VO_ORIGEN "unicode"

#include <plataforma/unicode.h>

#include <plataforma/asercion.h>

#include "../cadenas/textos.h"
#include "cp1252.h"

static_assert(sizeof(vostring) == 8, "a vostring is an 8-byte value");

extern "C" {

WCHAR *unicode_convierte_ANSI_a_UNICODE(const char *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    return textos::nuevo(cp1252::a_utf16(texto));
}

char *unicode_UNICODE_a_ANSI(const WCHAR *texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return nullptr;
    return textos::nuevo(cp1252::a_bytes(texto));
}

vostring vostring_crea(const WCHAR *texto)
{
    // Only the pointer is stored, so the text must outlive the value.
    return vostring{texto};
}

WCHAR *vostring_a_WCHAR(const vostring *valor)
{
    VO_ASSERT_NO_NULL(valor);
    if (valor == nullptr || valor->texto == nullptr)
        return nullptr;
    return textos::nuevo(std::u16string_view(valor->texto));
}

}  // extern "C"
