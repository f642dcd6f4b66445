// Wide copies of lists of 8-bit texts, and of arrays of such lists.
#define VO_ORIGEN "utunicode"

#include <plataforma/utunicode.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>

extern "C" {

// Null elements stay null and keep their index.
ArrCadenaU *utunicode_cadenas_ANSI_a_UNICODE(const ArrCadena *textos)
{
    if (textos == nullptr)
        return nullptr;
    ULONG num = arr_NumElemsCADENA(textos);
    ArrCadenaU *anchos = arr_CreaCADENA_u(num);
    for (ULONG i = 0; i < num; ++i) {
        WCHAR *ancho = utunicode_ANSI_a_UNICODE(arr_GetCADENA(textos, i));
        arr_SetCADENA_u(anchos, i, ancho);
        // The temporary is destroyed right after being stored, so this relies on arr_SetCADENA_u
        // keeping its own copy.
        utunicode_destruye_UNICODE(&ancho);
    }
    return anchos;
}

void utunicode_destruye_cadenas_UNICODE(ArrCadenaU **textos)
{
    VO_ASSERT_NO_NULL(textos);
    if (textos != nullptr)
        arr_DestruyeCADENA_u(textos);
}

ArrPuntero *utunicode_crea_array_arraycadenas(const ArrPuntero *listas)
{
    if (listas == nullptr)
        return nullptr;
    ULONG num = arr_NumElemsPunteroConTipo(listas, ArrCadena);
    ArrPuntero *anchas = arr_CreaPunteroConTipo(0, ArrCadenaU);
    for (ULONG i = 0; i < num; ++i) {
        ArrCadenaU *ancha = utunicode_cadenas_ANSI_a_UNICODE(arr_GetPunteroConTipo(listas, i, ArrCadena));
        // Here the new list is not destroyed, because the result holds that very pointer. A null
        // list is appended as null, so both arrays keep the same indexes.
        arr_AppendPunteroConTipo(anchas, ancha, ArrCadenaU);
    }
    return anchas;
}

}  // extern "C"
