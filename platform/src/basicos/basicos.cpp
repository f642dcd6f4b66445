// Basic services: identifiers from a caller's counter, quoting and joining arrays of wide texts.
#define VO_ORIGEN "basicos"

#include <plataforma/basicos.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <string>

extern "C" {

ULONG vemoid_nuevo_id(ULONG *contador, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(contador);
    if (contador == nullptr)
        return VO_ULONG_NINGUNO;
    // The caller gets the value before the increment: a counter at 7 returns 7 and is left at 8.
    return (*contador)++;
}

void arraystr_anadir_comillas_simples_a_textos_u(ArrCadenaU *textos)
{
    VO_ASSERT_NO_NULL(textos);
    // The null test is part of the loop condition, so a null array ends the loop before its size
    // is asked for.
    for (ULONG i = 0; textos != nullptr && i < arr_NumElemsCADENA_u(textos); ++i) {
        const WCHAR *texto = arr_GetCADENA_u(textos, i);
        // A null element is treated as empty and becomes just the two quotes; ab becomes 'ab'.
        std::u16string entre = u"'" + std::u16string(texto != nullptr ? texto : u"") + u"'";
        arr_SetCADENA_u(textos, i, entre.c_str());
    }
}

WCHAR *arraystr_union_de_textos_u_separados_por_comas(const ArrCadenaU *textos)
{
    VO_ASSERT_NO_NULL(textos);
    std::u16string union_textos;
    for (ULONG i = 0; textos != nullptr && i < arr_NumElemsCADENA_u(textos); ++i) {
        const WCHAR *texto = arr_GetCADENA_u(textos, i);
        // The separator depends on the index and not on what has been written, so a null element
        // keeps its place: a, null, b gives "a, , b".
        if (i > 0)
            union_textos += u", ";
        if (texto != nullptr)
            union_textos += texto;
    }
    // A null or empty array reaches this point with an empty text, so that is what gets copied.
    return widestr_copia(union_textos.c_str());
}

}  // extern "C"
