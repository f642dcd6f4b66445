#define VO_ORIGEN "utunicode"

#include <plataforma/utunicode.h>

#include <plataforma/asercion.h>

#include "../cadenas/textos.h"
#include "../unicode/cp1252.h"

extern "C" {

WCHAR *utunicode_ANSI_a_UNICODE(const char *texto)
{
    if (texto == nullptr)
        return nullptr;
    return textos::nuevo(cp1252::a_utf16(texto));
}

void utunicode_destruye_UNICODE(WCHAR **texto)
{
    VO_ASSERT_NO_NULL(texto);
    if (texto == nullptr)
        return;
    textos::libera(*texto);
    *texto = nullptr;
}

}  // extern "C"
