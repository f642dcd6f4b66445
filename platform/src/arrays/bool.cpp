// Gives C callers arrays of 16-bit booleans by forwarding to the shared templates of arreglo.h,
// with a policy that copies values as they are and has nothing to free.
#define VO_ORIGEN "arrays"

#include "arreglo.h"

// Arrays of booleans.

namespace {
using P = arreglo::Valor<VOBOOL>;
}

extern "C" {

ArrBool *arr_CreaBOOL(ULONG num)
{
    return arreglo::crea<ArrBool, P>(num);
}

void arr_DestruyeBOOL(ArrBool **array)
{
    arreglo::destruye<ArrBool, P>(array);
}

ULONG arr_NumElemsBOOL(const ArrBool *array)
{
    return arreglo::num(array);
}

void arr_InicializaBOOL(ArrBool *array, VOBOOL valor)
{
    arreglo::inicializa<ArrBool, P>(array, valor);
}

void arr_AppendBOOL(ArrBool *array, VOBOOL valor)
{
    arreglo::append<ArrBool, P>(array, valor);
}

void arr_InsertarBOOL(ArrBool *array, ULONG ind, VOBOOL valor)
{
    arreglo::inserta<ArrBool, P>(array, ind, valor);
}

void arr_SetBOOL(ArrBool *array, ULONG ind, VOBOOL valor)
{
    arreglo::set<ArrBool, P>(array, ind, valor);
}

// A null array or an index past the end also answers FALSO, so only the report tells those cases
// from a stored FALSO.
VOBOOL arr_GetBOOL(const ArrBool *array, ULONG ind)
{
    return arreglo::get<ArrBool, P>(array, ind);
}

void arr_BorrarBOOL(ArrBool *array, ULONG ind)
{
    arreglo::borra<ArrBool, P>(array, ind);
}

// Only shortens: a `num` above the current count is reported and changes nothing.
void arr_ReduceTamanyoBOOL(ArrBool *array, ULONG num)
{
    arreglo::reduce<ArrBool, P>(array, num);
}

ArrBool *arr_CopiaBOOL(const ArrBool *array)
{
    return arreglo::copia<ArrBool, P>(array);
}

}  // extern "C"
