/* Array-extensions library: sorting of a pointer array with an extra datum, concatenation of
   text arrays without repeats, and ready-made comparisons (negative, 0 or positive). */
#ifndef PLATAFORMA_ARREXT_H
#define PLATAFORMA_ARREXT_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* Sorts `array` in place by `compara(dato, a, b)` (negative, 0 or positive); elements that
   compare equal keep their order. A stable merge sort, n log n comparisons, well defined for
   any comparison (one that is not a strict weak ordering, such as one with a tolerance, still
   gives each element once, in an order that depends only on the answers). `tipo` is the element type text (null: not checked). Hosts
   call the macro below; C++ callers may pass their comparison to the nousar_ form. */
void ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(ArrPuntero *array, const void *dato,
                                                     vo_compara_con_dato_t compara, const char *tipo);

/* Appends to `destino` a copy of each text of `origen` that `destino` does not hold yet (exact
   comparison), in the order of `origen`; `origen` is only read. */
void ebaarray_ConcatenaCADENASinRepetir_u(ArrCadenaU *destino, const ArrCadenaU *origen);

/* a against b. */
int ebamath_compara_dos_ulong(ULONG a, ULONG b);
/* The pair (a1, a2) against (b1, b2): the first values decide, the second ones break ties. */
int ebamath_compara_dos_parejas_ulong(ULONG a1, ULONG a2, ULONG b1, ULONG b2);
/* Two pointers by address. */
int ebamath_nousar_compara_dos_punteros(const void *a, const void *b);

VO_EXTERN_C_END

/* `compara` is int f(const D *dato, const struct T *, const struct T *). */
#define ebaarray_arr_QSortPunteroST_ConDatoExtra(array, T, dato, compara) \
    ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra((array), (dato), VO_COMPARA_CON_DATO(compara), "struct " #T)

#ifdef __cplusplus
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

/* C++ callers: the same sort over `n` contiguous values by `menor(a, b)` (a goes before b),
   with the comparison inlined. An element moves before another only when `menor` says so, so
   equal elements keep their order and no answer can make it read out of range. */
template <typename T, typename Menor>
inline void ebaarray_ordena_estable(T *datos, size_t n, Menor menor)
{
    constexpr size_t tramo = 16;
    for (size_t inicio = 0; inicio < n; inicio += tramo) {
        size_t fin = std::min(n, inicio + tramo);
        for (size_t i = inicio + 1; i < fin; ++i) {
            T valor = std::move(datos[i]);
            size_t j = i;
            for (; j > inicio && menor(valor, datos[j - 1]); --j)
                datos[j] = std::move(datos[j - 1]);
            datos[j] = std::move(valor);
        }
    }
    if (n <= tramo)
        return;
    std::vector<T> auxiliar(n);
    T *de = datos;
    T *a = auxiliar.data();
    for (size_t ancho = tramo; ancho < n; ancho *= 2) {
        for (size_t inicio = 0; inicio < n; inicio += 2 * ancho) {
            size_t medio = std::min(n, inicio + ancho);
            size_t fin = std::min(n, inicio + 2 * ancho);
            size_t i = inicio;
            size_t j = medio;
            size_t k = inicio;
            while (i < medio && j < fin)
                a[k++] = menor(de[j], de[i]) ? std::move(de[j++]) : std::move(de[i++]);
            while (i < medio)
                a[k++] = std::move(de[i++]);
            while (j < fin)
                a[k++] = std::move(de[j++]);
        }
        std::swap(de, a);
    }
    if (de != datos)
        std::move(de, de + n, datos);
}
#endif

#endif
