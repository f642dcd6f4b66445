/* Ordered-array library: ordered pointer sets kept in the order of the caller's comparison
   (apunorde_), and sorted sets of 8-bit (acadorde_) and wide (acadordeu_) texts.
   A null set or an index out of range is reported and the call takes a neutral exit. */
#ifndef PLATAFORMA_ORDENADOS_H
#define PLATAFORMA_ORDENADOS_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

typedef struct apunorde_t apunorde_t;
typedef struct acadorde_t acadorde_t;
typedef struct acadordeu_t acadordeu_t;

/* ---- Ordered pointer sets ---- */

/* Returns a new empty set ordered by `compara` (required; the order of two elements:
   negative, 0 or positive). `destructor` (may be null) destroys an element when the set drops
   it: the set owns its elements when it has one. Destroyed with apunorde_destruye. Hosts call
   the macro apunorde_crea; C++ callers may pass their functions to the nousar_ forms. */
apunorde_t *apunorde_nousar_crea(vo_compara_t compara, vo_destructor_t destructor);
/* Destroys every element with the set's destroyer (when it has one), frees `*set` (null
   tolerated) and clears it. */
void apunorde_destruye(apunorde_t **set);
/* Frees `*set` (null tolerated) and clears it; the elements are left to the caller. */
void apunorde_destruye_sin_elementos(apunorde_t **set);
ULONG apunorde_num_elems(const apunorde_t *set);
/* Inserts `elemento` itself at its ordered place, after the elements that compare equal to it;
   the set takes it over when it owns its elements. */
void apunorde_nousar_inserta_original(apunorde_t *set, void *elemento);
/* Takes over `num` elements given in the set's order and inserts them (each after the elements
   that compare equal to it) in one pass over the set; elements out of order are reported and
   inserted one by one. */
void apunorde_nousar_inserta_varios_original(apunorde_t *set, void *const *elementos, ULONG num);
/* CIERTO when an element compares equal to `clave` by `compara` (required; an element
   against the key); `ind` (may be null) receives the index of the first such element, or
   none. The search is binary: `compara` must agree with the set's order. */
VOBOOL apunorde_nousar_existe(const apunorde_t *set, const void *clave, vo_compara_t compara, ULONG *ind);
/* The element at `ind` in order, borrowed. */
void *apunorde_nousar_get(const apunorde_t *set, ULONG ind);
/* Removes the element at `ind`, destroying it with the set's destroyer (when it has one). */
void apunorde_borra(apunorde_t *set, ULONG ind);
/* Removes every element, destroying each with the set's destroyer (when it has one). */
void apunorde_vacia(apunorde_t *set);

/* ---- Sorted sets of texts ----
   Each text is held once, as a copy, in the order of the string library's comparisons of
   its wide form: with `distingue_may_min` CIERTO exactly, unit by unit; with FALSO without
   regard to case (widestr_compara; the first spelling inserted is kept). */

/* Returns a new empty set, destroyed with acadorde_destruye. */
acadorde_t *acadorde_crea(VOBOOL distingue_may_min);
/* Frees `*set` and its texts (null tolerated) and clears it. */
void acadorde_destruye(acadorde_t **set);
/* Inserts a copy of `cadena` (required) unless the set holds it already. */
void acadorde_inserta(acadorde_t *set, const char *cadena);
VOBOOL acadorde_existe(const acadorde_t *set, const char *cadena);
ULONG acadorde_num_elems(const acadorde_t *set);
/* The text at `ind` in order, borrowed. */
const char *acadorde_get(const acadorde_t *set, ULONG ind);

acadordeu_t *acadordeu_crea(VOBOOL distingue_may_min);
void acadordeu_destruye(acadordeu_t **set);
void acadordeu_inserta(acadordeu_t *set, const WCHAR *cadena);
VOBOOL acadordeu_existe(const acadordeu_t *set, const WCHAR *cadena);
ULONG acadordeu_num_elems(const acadordeu_t *set);
const WCHAR *acadordeu_get(const acadordeu_t *set, ULONG ind);

VO_EXTERN_C_END

/* The typed forms: `compara` is int f(const T *, const T *), `destructor` void f(T **) or NULL,
   `compara_clave` int f(const T *, const K *). */
#define apunorde_crea(compara, destructor) apunorde_nousar_crea(VO_COMPARA(compara), VO_DESTRUCTOR(destructor))
#define apunorde_existe(set, clave, compara_clave, ind) \
    apunorde_nousar_existe((set), (clave), VO_COMPARA(compara_clave), (ind))
#define apunorde_get(set, ind, tipo) ((tipo *)apunorde_nousar_get((set), (ind)))

#endif
