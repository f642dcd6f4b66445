// Keeps arrays of 8-bit texts that own their strings, forwarding to the shared templates with a
// policy that copies on entry and frees on removal. The calls ending in Original take over the
// caller's text instead of copying it. Searches give the first matching index or VO_ULONG_NINGUNO.
#define VO_ORIGEN "arrays"

#include "arreglo.h"

// Arrays of 8-bit texts.

namespace {
using P = arreglo::Texto<char>;
}

extern "C" {

ArrCadena *arr_CreaCADENA(ULONG num)
{
    return arreglo::crea<ArrCadena, P>(num);
}

void arr_DestruyeCADENA(ArrCadena **array)
{
    arreglo::destruye<ArrCadena, P>(array);
}

ULONG arr_NumElemsCADENA(const ArrCadena *array)
{
    return arreglo::num(array);
}

void arr_AppendCADENA(ArrCadena *array, const char *cadena)
{
    arreglo::append<ArrCadena, P>(array, cadena);
}

// The text belongs to the array from the call on, even on failure: with a null array it is freed,
// so the caller must not use or free it afterwards.
void arr_AppendCADENAOriginal(ArrCadena *array, char *cadena)
{
    arreglo::append_propio<ArrCadena, P>(array, cadena);
}

void arr_InsertarCADENA(ArrCadena *array, ULONG ind, const char *cadena)
{
    arreglo::inserta<ArrCadena, P>(array, ind, cadena);
}

void arr_SetCADENA(ArrCadena *array, ULONG ind, const char *cadena)
{
    // The copy is made before the old text is freed, so a slot may be set from its own current
    // text.
    arreglo::set<ArrCadena, P>(array, ind, cadena);
}

void arr_SetCADENAOriginal(ArrCadena *array, ULONG ind, char *cadena)
{
    arreglo::set_propio<ArrCadena, P>(array, ind, cadena);
}

// The text is borrowed and dies when its slot is replaced or removed; null means an empty slot or
// a bad index.
const char *arr_GetCADENA(const ArrCadena *array, ULONG ind)
{
    return arreglo::get<ArrCadena, P>(array, ind);
}

char *arr_GetCopiaCADENA(const ArrCadena *array, ULONG ind)
{
    return arreglo::copia_texto(arreglo::get<ArrCadena, P>(array, ind));
}

void arr_BorrarCADENA(ArrCadena *array, ULONG ind)
{
    arreglo::borra<ArrCadena, P>(array, ind);
}

void arr_ReduceTamanyoCADENA(ArrCadena *array, ULONG num)
{
    arreglo::reduce<ArrCadena, P>(array, num);
}

ArrCadena *arr_CopiaCADENA(const ArrCadena *array)
{
    return arreglo::copia<ArrCadena, P>(array);
}

VOBOOL arr_ExisteCADENA(const ArrCadena *array, const char *cadena, ULONG *ind)
{
    return arreglo::existe(arr_BuscarCADENA(array, cadena), ind);
}

ULONG arr_BuscarCADENA(const ArrCadena *array, const char *cadena)
{
    return arreglo::busca(array, 0, false, [&](const char *e) { return arreglo::iguales(e, cadena); });
}

// A duplicate is reported but the first index is still returned: two matches at 0 and 2 give 0.
ULONG arr_BuscarUnicaExCADENA(const ArrCadena *array, const char *cadena, arr_FPtr_iguales_CADENA iguales)
{
    VO_ASSERT_NO_NULL(iguales);
    if (iguales == nullptr)
        return VO_ULONG_NINGUNO;
    return arreglo::busca(array, 0, true, [&](const char *e) { return iguales(e, cadena) == CIERTO; });
}

VOBOOL arr_SonIgualesExactamenteCADENA(const ArrCadena *array1, const ArrCadena *array2)
{
    auto iguales = [](const char *a, const char *b) { return arreglo::iguales(a, b); };
    return arreglo::iguales_uno_a_uno(array1, array2, iguales) ? CIERTO : FALSO;
}

}  // extern "C"
