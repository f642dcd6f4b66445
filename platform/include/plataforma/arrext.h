/* Array-extensions library: sorting of a pointer array with an extra datum, concatenation of
   text arrays without repeats, and ready-made comparisons (negative, 0 or positive). */
#ifndef PLATAFORMA_ARREXT_H
#define PLATAFORMA_ARREXT_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* Sorts `array` in place by `compara(dato, a, b)` (negative, 0 or positive); elements that
   compare equal keep their order. `tipo` is the element type text (null: not checked). Hosts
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

#endif
