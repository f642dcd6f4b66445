// Offers arrays of ULONG values as C functions, most of which only forward to the shared arreglo
// templates with the element type fixed. Reading one element and concatenating work directly on
// the elementos vector, after checking the arrays themselves. The searches all go through
// arreglo::busca, and the existence tests pass the index it returns to arreglo::existe.
#define VO_ORIGEN "arrays"

#include "arreglo.h"

// Arrays of 32-bit values.

namespace {
using P = arreglo::Valor<ULONG>;
}

extern "C" {

ArrULong *arr_CreaULong(ULONG num)
{
    return arreglo::crea<ArrULong, P>(num);
}

void arr_DestruyeULong(ArrULong **array)
{
    arreglo::destruye<ArrULong, P>(array);
}

ULONG arr_NumElemsULong(const ArrULong *array)
{
    return arreglo::num(array);
}

void arr_AppendULong(ArrULong *array, ULONG valor)
{
    arreglo::append<ArrULong, P>(array, valor);
}

void arr_InsertarULong(ArrULong *array, ULONG ind, ULONG valor)
{
    arreglo::inserta<ArrULong, P>(array, ind, valor);
}

void arr_SetULong(ArrULong *array, ULONG ind, ULONG valor)
{
    arreglo::set<ArrULong, P>(array, ind, valor);
}

// A stored value equal to VO_ULONG_NINGUNO gives the same result as a bad index, so callers that
// may store it must check the index themselves.
ULONG arr_GetULong(const ArrULong *array, ULONG ind)
{
    // An absent value reads as none, never as a plausible index.
    if (!arreglo::hay_array(array) || !arreglo::indice_valido(ind, array->elementos.size()))
        return VO_ULONG_NINGUNO;
    return array->elementos[ind];
}

void arr_BorrarULong(ArrULong *array, ULONG ind)
{
    arreglo::borra<ArrULong, P>(array, ind);
}

void arr_ReduceTamanyoULong(ArrULong *array, ULONG num)
{
    arreglo::reduce<ArrULong, P>(array, num);
}

ArrULong *arr_CopiaULong(const ArrULong *array)
{
    return arreglo::copia<ArrULong, P>(array);
}

void arr_ConcatenaULong(ArrULong *destino, const ArrULong *origen)
{
    if (!arreglo::hay_array(destino) || !arreglo::hay_array(origen))
        return;
    // A copy first, so that an array concatenated to itself doubles once.
    std::vector<ULONG> valores = origen->elementos;
    // A vector may not insert a range of its own elements, since growing can move them. Reading
    // from the copy makes {1, 2} joined to itself give {1, 2, 1, 2}.
    destino->elementos.insert(destino->elementos.end(), valores.begin(), valores.end());
}

VOBOOL arr_ExisteULong(const ArrULong *array, ULONG valor, ULONG ind_inicio, ULONG *ind)
{
    return arreglo::existe(arr_BuscarULong(array, valor, ind_inicio), ind);
}

VOBOOL arr_ExisteUnicoULong(const ArrULong *array, ULONG valor, ULONG ind_inicio, ULONG *ind)
{
    // The true passed here, where arr_BuscarULong passes false, is all that sets this search apart
    // from the plain one.
    return arreglo::existe(arreglo::busca(array, ind_inicio, true, [&](ULONG e) { return e == valor; }), ind);
}

ULONG arr_BuscarULong(const ArrULong *array, ULONG valor, ULONG ind_inicio)
{
    return arreglo::busca(array, ind_inicio, false, [&](ULONG e) { return e == valor; });
}

}  // extern "C"
