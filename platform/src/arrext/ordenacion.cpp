// Handles arrays only through their access functions: one function sorts pointers with a
// comparison that takes extra data, the other appends the texts that the destination lacks. The
// sort reads the pointers into a vector, orders them there and writes them back by index, so the
// array keeps its size. A null array or comparison is asserted and leaves everything as it was.
#define VO_ORIGEN "arrext"

#include <plataforma/arrext.h>
#include <plataforma/asercion.h>

#include <algorithm>
#include <vector>

// Sorting of a pointer array through the array library's own operations.

extern "C" void ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(ArrPuntero *array, const void *dato,
                                                                vo_compara_con_dato_t compara,
                                                                const char *tipo)
{
    VO_ASSERT_NO_NULL(array);
    VO_ASSERT_NO_NULL(compara);
    if (array == nullptr || compara == nullptr)
        return;
    ULONG num = nousar_arr_num_elems_puntero(array, tipo);
    std::vector<void *> elementos;
    elementos.reserve(num);
    for (ULONG i = 0; i < num; ++i)
        elementos.push_back(nousar_arr_get_puntero(array, tipo, i));
    // Only a negative result counts as less, so elements that compare equal give false in both
    // directions, as a sort's ordering must.
    ebaarray_ordena_estable(elementos.data(), elementos.size(),
                            [&](const void *a, const void *b) { return compara(dato, a, b) < 0; });
    for (ULONG i = 0; i < num; ++i)
        nousar_arr_set_puntero(array, tipo, i, elementos[i]);
}

extern "C" void ebaarray_ConcatenaCADENASinRepetir_u(ArrCadenaU *destino, const ArrCadenaU *origen)
{
    VO_ASSERT_NO_NULL(destino);
    VO_ASSERT_NO_NULL(origen);
    // An array joined to itself has nothing new to add, so it returns early.
    if (destino == nullptr || origen == nullptr || destino == origen)
        return;
    ULONG num = arr_NumElemsCADENA_u(origen);
    for (ULONG i = 0; i < num; ++i) {
        const WCHAR *cadena = arr_GetCADENA_u(origen, i);
        // The search covers what this loop has already appended, so repeats within the origin go
        // in once: {a} with {b, b} becomes {a, b}.
        if (arr_ExisteCADENA_u(destino, cadena, nullptr) == FALSO)
            arr_AppendCADENA_u(destino, cadena);
    }
}
