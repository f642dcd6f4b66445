// Keeps arrays of wide texts that own their strings, with the same copy-in and free-on-removal
// policy as the other text arrays, and adds sorting. The existence calls run a search and
// translate its index into a VOBOOL, writing the index out when asked. The searches for a unique
// text go on past the first match, to report a second one.
#define VO_ORIGEN "arrays"

#include "arreglo.h"

#include <algorithm>

// Arrays of wide texts.

namespace {

using P = arreglo::Texto<WCHAR>;

// By UTF-16 unit; a null text sorts first.
int compara_por_unidad(const WCHAR *cadena1, const WCHAR *cadena2)
{
    // The difference of the two tests gives the order without reading a null: null against a text
    // is 0 - 1 = -1, a text against null is 1, and two nulls are 0.
    if (cadena1 == nullptr || cadena2 == nullptr)
        return (cadena1 != nullptr) - (cadena2 != nullptr);
    return widestr_compara_distinguiendo_may_y_min(cadena1, cadena2);
}

}  // namespace

extern "C" {

ArrCadenaU *arr_CreaCADENA_u(ULONG num)
{
    return arreglo::crea<ArrCadenaU, P>(num);
}

void arr_DestruyeCADENA_u(ArrCadenaU **array)
{
    arreglo::destruye<ArrCadenaU, P>(array);
}

ULONG arr_NumElemsCADENA_u(const ArrCadenaU *array)
{
    return arreglo::num(array);
}

void arr_AppendCADENA_u(ArrCadenaU *array, const WCHAR *cadena)
{
    arreglo::append<ArrCadenaU, P>(array, cadena);
}

// Ownership passes to the array at once; if the append fails, the text is freed here.
void arr_AppendCADENAOriginal_u(ArrCadenaU *array, WCHAR *cadena)
{
    arreglo::append_propio<ArrCadenaU, P>(array, cadena);
}

void arr_InsertarCADENA_u(ArrCadenaU *array, ULONG ind, const WCHAR *cadena)
{
    arreglo::inserta<ArrCadenaU, P>(array, ind, cadena);
}

void arr_SetCADENA_u(ArrCadenaU *array, ULONG ind, const WCHAR *cadena)
{
    arreglo::set<ArrCadenaU, P>(array, ind, cadena);
}

const WCHAR *arr_GetCADENA_u(const ArrCadenaU *array, ULONG ind)
{
    return arreglo::get<ArrCadenaU, P>(array, ind);
}

void arr_BorrarCADENA_u(ArrCadenaU *array, ULONG ind)
{
    arreglo::borra<ArrCadenaU, P>(array, ind);
}

void arr_ReduceTamanyoCADENA_u(ArrCadenaU *array, ULONG num)
{
    arreglo::reduce<ArrCadenaU, P>(array, num);
}

ArrCadenaU *arr_CopiaCADENA_u(const ArrCadenaU *array)
{
    return arreglo::copia<ArrCadenaU, P>(array);
}

VOBOOL arr_ExisteCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, ULONG *ind)
{
    return arreglo::existe(arr_BuscarCADENA_u(array, cadena), ind);
}

VOBOOL arr_ExisteExCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, arr_FPtr_iguales_CADENA_u iguales,
                            ULONG *ind)
{
    VO_ASSERT_NO_NULL(iguales);
    // Without a comparison the answer is FALSO, and `*ind` still receives VO_ULONG_NINGUNO rather
    // than keeping its old value.
    if (iguales == nullptr)
        return arreglo::existe(VO_ULONG_NINGUNO, ind);
    // Empty slots are not filtered out, so the caller's comparison must accept a null element.
    return arreglo::existe(
        arreglo::busca(array, 0, false, [&](const WCHAR *e) { return iguales(e, cadena) == CIERTO; }), ind);
}

VOBOOL arr_ExisteUnicaCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, ULONG *ind)
{
    return arreglo::existe(arr_BuscarUnicaCADENA_u(array, cadena), ind);
}

ULONG arr_BuscarCADENA_u(const ArrCadenaU *array, const WCHAR *cadena)
{
    return arreglo::busca(array, 0, false, [&](const WCHAR *e) { return arreglo::iguales(e, cadena); });
}

ULONG arr_BuscarUnicaCADENA_u(const ArrCadenaU *array, const WCHAR *cadena)
{
    return arreglo::busca(array, 0, true, [&](const WCHAR *e) { return arreglo::iguales(e, cadena); });
}

void arr_QSortCADENA_u(ArrCadenaU *array, arr_FPtr_compara_CADENA_u compara)
{
    if (!arreglo::hay_array(array))
        return;
    // Only the pointers move, so no text is copied or freed. The sort is stable: texts that
    // compare equal keep their order. A caller's `compara` must be a consistent ordering and must
    // accept null slots.
    std::stable_sort(array->elementos.begin(), array->elementos.end(), [&](const WCHAR *a, const WCHAR *b) {
        return (compara != nullptr ? compara(a, b) : compara_por_unidad(a, b)) < 0;
    });
}

}  // extern "C"
