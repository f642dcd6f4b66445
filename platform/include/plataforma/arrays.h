/* Array library: dynamic arrays of 8-bit texts (ArrCadena), wide texts (ArrCadenaU), doubles
   (ArrDouble), 32-bit values (ArrULong), booleans (ArrBool) and typed pointers (ArrPuntero).

   Indices count from 0; "none" is VO_ULONG_NINGUNO. A null array, an index out of range or a
   typed call whose element type differs from the array's is reported, and the call changes
   nothing and answers null, 0, 0.0, FALSO or "none" (VO_ULONG_NINGUNO for an ArrULong value).
   A text that an "Original" call was given is freed when the call cannot keep it.

   Text arrays own their texts: copies are made with the string library's allocation, so an
   "Original" text is one made by the string library, and a copy handed back is freed with
   vemostr_destruye (8-bit) or widestr_destruye (wide). Slots may hold null texts.
   Text comparisons are exact, unit by unit; null equals only null. */
#ifndef PLATAFORMA_ARRAYS_H
#define PLATAFORMA_ARRAYS_H

#include <plataforma/funciones.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

typedef struct ArrCadena_t ArrCadena;
typedef struct ArrCadenaU_t ArrCadenaU;
typedef struct ArrDouble_t ArrDouble;
typedef struct ArrULong_t ArrULong;
typedef struct ArrBool_t ArrBool;
typedef struct ArrPuntero_t ArrPuntero;

/* Element functions of pointer arrays (plataforma/funciones.h): a destroyer frees the element
   held at its argument and clears it (void f(T **)); a copier returns a new copy
   (T *f(const T *)); an equality function is called as f(element, key) and answers CIERTO when
   they match. Each is called through its own type. */
typedef VOBOOL (*arr_FPtr_iguales_CADENA)(const char *elemento, const char *clave);
typedef VOBOOL (*arr_FPtr_iguales_CADENA_u)(const WCHAR *elemento, const WCHAR *clave);
/* Ordering of two wide texts for arr_QSortCADENA_u: negative, 0 or positive. */
typedef int (*arr_FPtr_compara_CADENA_u)(const WCHAR *cadena1, const WCHAR *cadena2);

/* ---- ArrCadena: 8-bit texts ---- */

/* Returns a new array of `num` null texts, destroyed with arr_DestruyeCADENA. */
ArrCadena *arr_CreaCADENA(ULONG num);
/* Frees `*array` and its texts (null tolerated) and clears it. */
void arr_DestruyeCADENA(ArrCadena **array);
ULONG arr_NumElemsCADENA(const ArrCadena *array);
/* Appends a copy of `cadena`. */
void arr_AppendCADENA(ArrCadena *array, const char *cadena);
/* Appends `cadena` itself: the array takes it over. */
void arr_AppendCADENAOriginal(ArrCadena *array, char *cadena);
/* Inserts a copy of `cadena` at `ind` (0 to the count). */
void arr_InsertarCADENA(ArrCadena *array, ULONG ind, const char *cadena);
/* Replaces the text at `ind` by a copy of `cadena`; the old text is freed. */
void arr_SetCADENA(ArrCadena *array, ULONG ind, const char *cadena);
/* As arr_SetCADENA, storing `cadena` itself: the array takes it over. */
void arr_SetCADENAOriginal(ArrCadena *array, ULONG ind, char *cadena);
/* The text at `ind`, borrowed from the array. */
const char *arr_GetCADENA(const ArrCadena *array, ULONG ind);
/* Returns a new copy of the text at `ind`, freed with vemostr_destruye. */
char *arr_GetCopiaCADENA(const ArrCadena *array, ULONG ind);
/* Removes the text at `ind` and frees it. */
void arr_BorrarCADENA(ArrCadena *array, ULONG ind);
/* Keeps the first `num` texts (at most the count) and frees the rest. */
void arr_ReduceTamanyoCADENA(ArrCadena *array, ULONG num);
/* Returns a new array of copies of every text. */
ArrCadena *arr_CopiaCADENA(const ArrCadena *array);
/* CIERTO when a text equals `cadena`; `ind` (may be null) receives the first such index, or
   none. */
VOBOOL arr_ExisteCADENA(const ArrCadena *array, const char *cadena, ULONG *ind);
/* The first index whose text equals `cadena`, or none. */
ULONG arr_BuscarCADENA(const ArrCadena *array, const char *cadena);
/* The index of the one text that `iguales(text, cadena)` matches, or none; a second match is
   reported and the first is answered. */
ULONG arr_BuscarUnicaExCADENA(const ArrCadena *array, const char *cadena, arr_FPtr_iguales_CADENA iguales);
/* CIERTO when both hold as many texts and equal texts in order. */
VOBOOL arr_SonIgualesExactamenteCADENA(const ArrCadena *array1, const ArrCadena *array2);

/* ---- ArrCadenaU: wide texts ---- */

/* Returns a new array of `num` null texts, destroyed with arr_DestruyeCADENA_u. */
ArrCadenaU *arr_CreaCADENA_u(ULONG num);
/* Frees `*array` and its texts (null tolerated) and clears it. */
void arr_DestruyeCADENA_u(ArrCadenaU **array);
ULONG arr_NumElemsCADENA_u(const ArrCadenaU *array);
/* Appends a copy of `cadena`. */
void arr_AppendCADENA_u(ArrCadenaU *array, const WCHAR *cadena);
/* Appends `cadena` itself: the array takes it over. */
void arr_AppendCADENAOriginal_u(ArrCadenaU *array, WCHAR *cadena);
/* Inserts a copy of `cadena` at `ind` (0 to the count). */
void arr_InsertarCADENA_u(ArrCadenaU *array, ULONG ind, const WCHAR *cadena);
/* Replaces the text at `ind` by a copy of `cadena`; the old text is freed. */
void arr_SetCADENA_u(ArrCadenaU *array, ULONG ind, const WCHAR *cadena);
/* The text at `ind`, borrowed from the array. */
const WCHAR *arr_GetCADENA_u(const ArrCadenaU *array, ULONG ind);
/* Removes the text at `ind` and frees it. */
void arr_BorrarCADENA_u(ArrCadenaU *array, ULONG ind);
/* Keeps the first `num` texts (at most the count) and frees the rest. */
void arr_ReduceTamanyoCADENA_u(ArrCadenaU *array, ULONG num);
/* Returns a new array of copies of every text. */
ArrCadenaU *arr_CopiaCADENA_u(const ArrCadenaU *array);
/* CIERTO when a text equals `cadena`; `ind` (may be null) receives the first such index, or
   none. */
VOBOOL arr_ExisteCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, ULONG *ind);
/* As arr_ExisteCADENA_u, matching with `iguales(text, cadena)`. */
VOBOOL arr_ExisteExCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, arr_FPtr_iguales_CADENA_u iguales,
                            ULONG *ind);
/* CIERTO when a text equals `cadena`, which is expected once: a second equal text is reported
   and the first is answered. `ind` (may be null) receives its index, or none. */
VOBOOL arr_ExisteUnicaCADENA_u(const ArrCadenaU *array, const WCHAR *cadena, ULONG *ind);
/* The first index whose text equals `cadena`, or none. */
ULONG arr_BuscarCADENA_u(const ArrCadenaU *array, const WCHAR *cadena);
/* The index of the one text equal to `cadena`, or none; a second one is reported and the first
   is answered. */
ULONG arr_BuscarUnicaCADENA_u(const ArrCadenaU *array, const WCHAR *cadena);
/* Sorts the texts in place with `compara`, or by UTF-16 unit when it is null; equal texts keep
   their order. */
void arr_QSortCADENA_u(ArrCadenaU *array, arr_FPtr_compara_CADENA_u compara);

/* ---- ArrDouble ---- */

/* Returns a new array of `num` zeros, destroyed with arr_DestruyeDouble. */
ArrDouble *arr_CreaDouble(ULONG num);
void arr_DestruyeDouble(ArrDouble **array);
ULONG arr_NumElemsDouble(const ArrDouble *array);
/* Every value becomes `valor`. */
void arr_InicializaDouble(ArrDouble *array, double valor);
void arr_AppendDouble(ArrDouble *array, double valor);
void arr_InsertarDouble(ArrDouble *array, ULONG ind, double valor);
void arr_SetDouble(ArrDouble *array, ULONG ind, double valor);
double arr_GetDouble(const ArrDouble *array, ULONG ind);
void arr_BorrarDouble(ArrDouble *array, ULONG ind);
void arr_ReduceTamanyoDouble(ArrDouble *array, ULONG num);
/* Returns a new copy of `array`. */
ArrDouble *arr_CopiaDouble(const ArrDouble *array);
/* CIERTO when both hold as many values and each pair differs by at most `tolerancia`. */
VOBOOL arr_SonIgualesDoubleConTolerancia(const ArrDouble *array1, const ArrDouble *array2, double tolerancia);

/* ---- ArrULong: 32-bit values ---- */

/* Returns a new array of `num` zeros, destroyed with arr_DestruyeULong. */
ArrULong *arr_CreaULong(ULONG num);
void arr_DestruyeULong(ArrULong **array);
ULONG arr_NumElemsULong(const ArrULong *array);
void arr_AppendULong(ArrULong *array, ULONG valor);
void arr_InsertarULong(ArrULong *array, ULONG ind, ULONG valor);
void arr_SetULong(ArrULong *array, ULONG ind, ULONG valor);
/* The value at `ind`; out of range it is reported and answers none. */
ULONG arr_GetULong(const ArrULong *array, ULONG ind);
void arr_BorrarULong(ArrULong *array, ULONG ind);
void arr_ReduceTamanyoULong(ArrULong *array, ULONG num);
/* Returns a new copy of `array`. */
ArrULong *arr_CopiaULong(const ArrULong *array);
/* Appends every value of `origen`, in order, to `destino`. */
void arr_ConcatenaULong(ArrULong *destino, const ArrULong *origen);
/* Searches from `ind_inicio` (0: the whole array; past the end finds nothing). */
/* CIERTO when a value equals `valor`; `ind` (may be null) receives the first index, or none. */
VOBOOL arr_ExisteULong(const ArrULong *array, ULONG valor, ULONG ind_inicio, ULONG *ind);
/* As arr_ExisteULong for a value expected once: a second one is reported, the first answered. */
VOBOOL arr_ExisteUnicoULong(const ArrULong *array, ULONG valor, ULONG ind_inicio, ULONG *ind);
/* The first index holding `valor`, or none. */
ULONG arr_BuscarULong(const ArrULong *array, ULONG valor, ULONG ind_inicio);

/* ---- ArrBool ---- */

/* Returns a new array of `num` FALSO values, destroyed with arr_DestruyeBOOL. */
ArrBool *arr_CreaBOOL(ULONG num);
void arr_DestruyeBOOL(ArrBool **array);
ULONG arr_NumElemsBOOL(const ArrBool *array);
/* Every value becomes `valor`. */
void arr_InicializaBOOL(ArrBool *array, VOBOOL valor);
void arr_AppendBOOL(ArrBool *array, VOBOOL valor);
void arr_InsertarBOOL(ArrBool *array, ULONG ind, VOBOOL valor);
void arr_SetBOOL(ArrBool *array, ULONG ind, VOBOOL valor);
VOBOOL arr_GetBOOL(const ArrBool *array, ULONG ind);
void arr_BorrarBOOL(ArrBool *array, ULONG ind);
void arr_ReduceTamanyoBOOL(ArrBool *array, ULONG num);
/* Returns a new copy of `array`. */
ArrBool *arr_CopiaBOOL(const ArrBool *array);

/* ---- ArrPuntero: typed pointer arrays ----
   A pointer array keeps the name of its element type as text, given at creation
   ("struct pntabla_t", "ArrDouble"), and every typed call gives the type it expects: a
   different one is reported and the call takes its neutral exit. The array does not own its
   elements: the operations that drop elements take the element destroyer (null: the
   elements are dropped, not destroyed). Empty (null) slots are never given to a destroyer,
   a copier or a key comparison.
   Hosts call the macros below. The nousar_ targets take the type text; a null type (generic
   code such as serialisers) is not checked, and an array created with a null type accepts
   every type. They take the element functions as plataforma/funciones.h holds them: C++
   callers pass the function itself, C callers VO_DESTRUCTOR(f) and its siblings. */

/* Returns a new array of `num` null elements of type `tipo`, destroyed with one of the
   destroy operations. */
ArrPuntero *nousar_arr_crea_puntero(ULONG num, const char *tipo);
/* Destroys every element with `destructor` (null: none), frees `*array` (null tolerated) and
   clears it. */
void nousar_arr_destruye_puntero(ArrPuntero **array, const char *tipo, vo_destructor_t destructor);
ULONG nousar_arr_num_elems_puntero(const ArrPuntero *array, const char *tipo);
/* The element at `ind`, borrowed. */
void *nousar_arr_get_puntero(const ArrPuntero *array, const char *tipo, ULONG ind);
/* Append, insert (at 0 to the count) and set store the pointer itself; set drops the old one. */
void nousar_arr_append_puntero(ArrPuntero *array, const char *tipo, const void *elemento);
void nousar_arr_insertar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento);
void nousar_arr_set_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento);
/* Removes the element at `ind`, destroying it with `destructor` (null: not destroyed). */
void nousar_arr_borrar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, vo_destructor_t destructor);
/* Keeps the first `num` elements and destroys the rest with `destructor` (null: dropped). */
void nousar_arr_reduce_tamanyo_puntero(ArrPuntero *array, const char *tipo, ULONG num,
                                       vo_destructor_t destructor);
/* Returns a new array of the same type holding `copia` of each element (null `copia`: the
   pointers themselves). */
ArrPuntero *nousar_arr_copia_puntero(const ArrPuntero *array, const char *tipo, vo_copiador_t copia);
/* Appends to `destino` a copy of each element of `origen` made with `copia`; with a null
   `copia` the elements themselves move to `destino` and `origen` is left empty. */
void nousar_arr_concatena_puntero(ArrPuntero *destino, ArrPuntero *origen, const char *tipo, vo_copiador_t copia);
/* CIERTO when both hold as many elements and `iguales` matches each pair in order. */
VOBOOL nousar_arr_son_iguales_puntero(const ArrPuntero *array1, const ArrPuntero *array2, const char *tipo,
                                      vo_iguales_t iguales);
/* CIERTO when `iguales(element, clave)` matches an element; `ind` (may be null) receives the
   first such index, or none. */
VOBOOL nousar_arr_existe_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                 vo_iguales_t iguales, ULONG *ind);
/* As nousar_arr_existe_puntero for a key expected once: a second match is reported and the
   first is answered. */
VOBOOL nousar_arr_existe_unica_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                       vo_iguales_t iguales, ULONG *ind);
/* The index of the one element that matches, or none (a second match is reported). */
ULONG nousar_arr_buscar_unica_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                      vo_iguales_t iguales);
/* The one element that matches `clave`, borrowed, or null (a second match is reported). The
   element type is not checked. */
const void *nousar_arr_dame_unica_estructura_const(const ArrPuntero *array, const void *clave,
                                                   vo_iguales_t iguales);
/* Number of elements whatever the element type. */
ULONG arr_NumElemsPuntero(const ArrPuntero *array);

VO_EXTERN_C_END

/* Type names of pointer arrays, for declarations: ArrPuntero(ArrDouble) *, ArrEstructura(T) *
   (elements struct T *) and ArrArrEstructura(T) * (elements ArrEstructura(T) *) are all
   ArrPuntero *. */
#define ArrPuntero(tipo) ArrPuntero
#define ArrEstructura(tipo) ArrPuntero
#define ArrArrEstructura(tipo) ArrPuntero

/* The typed calls. `tipo` is the element type as written in C (struct pntabla_t, ArrDouble,
   ArrEstructura(struct Panel_t)); its text is the array's type name. An element of another
   pointer type does not compile. The ...ST forms take a structure tag T for struct T, the
   ...TD forms a type name; the ...ArrayST forms are arrays of ArrEstructura(struct T). */
#define ARR_ELEMENTO_(elemento, tipo) (1 ? (elemento) : (tipo *)0)
#define ARR_ELEMENTO_CONST_(elemento, tipo) (1 ? (elemento) : (const tipo *)0)
/* The destroyer's type is checked in an unevaluated operand; the call goes through an adapter. */
#define ARR_DESTRUCTOR_(destructor, tipo) \
    ((void)sizeof(1 ? (destructor) : (void (*)(tipo **))0), VO_DESTRUCTOR(destructor))

#define arr_CreaPunteroConTipo(num, tipo) nousar_arr_crea_puntero((num), #tipo)
#define arr_CreaPunteroST(num, T) arr_CreaPunteroConTipo(num, struct T)
#define arr_CreaPunteroTD(num, T) arr_CreaPunteroConTipo(num, T)
#define arr_CreaPunteroArrayST(num, T) arr_CreaPunteroConTipo(num, ArrEstructura(struct T))

/* Destroys the array without its elements. */
#define arr_DestruyePunteroConTipo(array, tipo) nousar_arr_destruye_puntero((array), #tipo, VO_DESTRUCTOR(NULL))
/* Destroys the elements with `destructor` (void f(tipo **)), then the array. */
#define arr_DestruyeEstructurasConTipo(array, destructor, tipo) \
    nousar_arr_destruye_puntero((array), #tipo, ARR_DESTRUCTOR_(destructor, tipo))
/* An array of borrowed elements: destroyed without them. */
#define arr_DestruyeEstructurasConstConTipo(array, tipo) \
    nousar_arr_destruye_puntero((array), #tipo, VO_DESTRUCTOR(NULL))

#define arr_NumElemsPunteroConTipo(array, tipo) nousar_arr_num_elems_puntero((array), #tipo)
#define arr_NumElemsPunteroST(array, T) arr_NumElemsPunteroConTipo(array, struct T)
#define arr_NumElemsPunteroTD(array, T) arr_NumElemsPunteroConTipo(array, T)
#define arr_NumElemsPunteroArrayST(array, T) arr_NumElemsPunteroConTipo(array, ArrEstructura(struct T))

#define arr_GetPunteroConTipo(array, ind, tipo) ((tipo *)nousar_arr_get_puntero((array), #tipo, (ind)))

#define arr_AppendPunteroConTipo(array, elemento, tipo) \
    nousar_arr_append_puntero((array), #tipo, ARR_ELEMENTO_(elemento, tipo))
#define arr_AppendPunteroConstConTipo(array, elemento, tipo) \
    nousar_arr_append_puntero((array), #tipo, ARR_ELEMENTO_CONST_(elemento, tipo))
#define arr_AppendPunteroTD(array, elemento, T) arr_AppendPunteroConTipo(array, elemento, T)
#define arr_AppendPunteroST(array, elemento, T) arr_AppendPunteroConTipo(array, elemento, struct T)
#define arr_InsertarPunteroConTipo(array, ind, elemento, tipo) \
    nousar_arr_insertar_puntero((array), #tipo, (ind), ARR_ELEMENTO_(elemento, tipo))
#define arr_SetPunteroConTipo(array, ind, elemento, tipo) \
    nousar_arr_set_puntero((array), #tipo, (ind), ARR_ELEMENTO_(elemento, tipo))

#define arr_BorrarEstructuraConTipo(array, ind, destructor, tipo) \
    nousar_arr_borrar_puntero((array), #tipo, (ind), ARR_DESTRUCTOR_(destructor, tipo))
/* Removes the element without destroying it. */
#define arr_BorrarPunteroConTipo(array, ind, tipo) \
    nousar_arr_borrar_puntero((array), #tipo, (ind), VO_DESTRUCTOR(NULL))
#define arr_ReduceTamanyoEstructurasConTipo(array, num, destructor, tipo) \
    nousar_arr_reduce_tamanyo_puntero((array), #tipo, (num), ARR_DESTRUCTOR_(destructor, tipo))

/* `copia` is T *f(const T *), or NULL for the pointers themselves. */
#define arr_CopiaEstructurasConTipo(array, copia, tipo) \
    nousar_arr_copia_puntero((array), #tipo, VO_COPIADOR(copia))
#define arr_ConcatenaEstructurasConTipo(destino, origen, copia, tipo) \
    nousar_arr_concatena_puntero((destino), (origen), #tipo, VO_COPIADOR(copia))
/* `iguales` is VOBOOL f(const tipo *, const tipo *). */
#define arr_SonIgualesPunteroConTipo(array1, array2, iguales, tipo) \
    nousar_arr_son_iguales_puntero((array1), (array2), #tipo, VO_IGUALES(iguales))

/* Lookups with a key: `clave` points to a `tipo_clave`, `iguales` is
   VOBOOL f(const tipo *element, const tipo_clave *key). */
#define ARR_CLAVE_(clave, tipo_clave) (1 ? (clave) : (const tipo_clave *)0)
#define arr_ExisteEstructuraConTipo(array, tipo, clave, tipo_clave, iguales, ind) \
    nousar_arr_existe_puntero((array), #tipo, ARR_CLAVE_(clave, tipo_clave), VO_IGUALES(iguales), (ind))
#define arr_ExisteUnicaEstructuraConTipo(array, tipo, clave, tipo_clave, iguales, ind) \
    nousar_arr_existe_unica_puntero((array), #tipo, ARR_CLAVE_(clave, tipo_clave), VO_IGUALES(iguales), \
                                    (ind))
#define arr_ExisteUnicaEstructuraST(array, T, clave, tipo_clave, iguales, ind) \
    arr_ExisteUnicaEstructuraConTipo(array, struct T, clave, tipo_clave, iguales, ind)
#define arr_BuscarUnicaEstructuraConTipo(array, tipo, clave, tipo_clave, iguales) \
    nousar_arr_buscar_unica_puntero((array), #tipo, ARR_CLAVE_(clave, tipo_clave), VO_IGUALES(iguales))

#endif
