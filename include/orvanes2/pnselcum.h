/* Element selection by code-check compliance: a list of candidates that the host has judged
   (incompatible, compatible but failing a check, compatible and meeting every check), with an
   icon per condition, the reference, optionally a value with its unit, and a check text; a
   legend of the icons shown; an "Info" button with the check listing of the selected row. A
   double click chooses a row (drawn in its own colour). On acceptance an incompatible choice is
   refused and a failing one asked about (only when some candidate meets every check), and the
   chosen element's id is written into the host's variable.

   The host creates the element array with arr_CreaPunteroConTipo(0, pnselcum_elemento_t),
   appends elements in row order, and hands it to a panel operation: from then on the array and
   its elements are the panel's, destroyed with it, although the host's pointer is NOT cleared;
   the host neither changes nor destroys the array afterwards.

   The check data are the host's type T, judged through its own functions: at file scope,

       pnselcum_funciones_comprobacion(muro, struct muro_t, muro_cumple, muro_texto, muro_listado,
                                       muro_destruye)

   defines the adapters for VOBOOL muro_cumple(const T *), WCHAR *muro_texto(const T *) (a new
   text), void muro_listado(const T *, struct Documento_t *) (may be 0) and void
   muro_destruye(T **); then pnselcum_append_elemento_compatible(elementos, id, ref, valor, T,
   &comprobacion, tipo) and pnselcum_panel_seleccion_elemento(elementos, ..., muro, ...) call
   the operations with them. */
#ifndef ORVANES2_PNSELCUM_H
#define ORVANES2_PNSELCUM_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* The check data's functions, as the operations call them. */
typedef VOBOOL (*pnselcum_FPtr_cumple_comprobacion)(const void *comprobacion);
typedef WCHAR *(*pnselcum_FPtr_texto_comprobacion)(const void *comprobacion);
typedef void (*pnselcum_FPtr_append_listado_comprobacion)(const void *comprobacion, struct Documento_t *documento);
typedef void (*pnselcum_FPtr_destruye_comprobacion)(void **comprobacion);

/* Appends an incompatible element: `ref` (not blank) and `descripcion` (may be null) copied.
   A repeated id or a blank reference is reported and appended all the same; a null array is
   reported and appends nothing. */
ORV2_EXPORT void pnselcum_append_elemento_incompatible(ArrPuntero *elementos, ULONG id, const WCHAR *ref,
                                                       const WCHAR *descripcion);
/* Appends a compatible element: `ref` and `tipo_comprobacion` (may be null) copied, `*comprobacion`
   (may hold null) taken over and cleared. A null array is reported, appends nothing and leaves
   `*comprobacion` untouched. */
ORV2_EXPORT void pnselcum_nousar_append_elemento_compatible(ArrPuntero *elementos, ULONG id, const WCHAR *ref,
                                                            double valor, void **comprobacion,
                                                            const char *tipo_comprobacion);
/* Returns a new panel over `*elementos` (the array becomes the panel's; see above), with a value
   column titled `titulo_valor` (borrowed), with the units of `unidad` unless it is 145, shown
   with `precision`. `*id_seleccionado` names the element chosen first (one that names none is
   reported and the first is chosen; a null address chooses the first and writes nothing) and
   receives the chosen element's id on acceptance. A null or empty array is reported and answers
   null (an empty array is destroyed). `func_append_listado_comprobacion` may be null: no "Info". */
ORV2_EXPORT struct Panel_t *pnselcum_nousar_panel_seleccion_elemento(
    ArrPuntero **elementos, const WCHAR *titulo_valor, double precision, ULONG unidad,
    pnselcum_FPtr_cumple_comprobacion func_cumple_comprobacion,
    pnselcum_FPtr_texto_comprobacion func_texto_comprobacion,
    pnselcum_FPtr_append_listado_comprobacion func_append_listado_comprobacion,
    pnselcum_FPtr_destruye_comprobacion func_destruye_comprobacion, const char *tipo_comprobacion,
    ULONG *id_seleccionado);
/* The same without a value column. */
ORV2_EXPORT struct Panel_t *pnselcum_nousar_panel_seleccion_elemento_sin_columna_valor(
    ArrPuntero **elementos, pnselcum_FPtr_cumple_comprobacion func_cumple_comprobacion,
    pnselcum_FPtr_texto_comprobacion func_texto_comprobacion,
    pnselcum_FPtr_append_listado_comprobacion func_append_listado_comprobacion,
    pnselcum_FPtr_destruye_comprobacion func_destruye_comprobacion, const char *tipo_comprobacion,
    ULONG *id_seleccionado);

VO_EXTERN_C_END

/* ---- The typed forms ---- */

#if defined(__GNUC__)
#define PNSELCUM_SIN_USO_ __attribute__((unused))
#else
#define PNSELCUM_SIN_USO_
#endif
#define PNSELCUM_FUNCION_(f, tipo) (1 ? (f) : (tipo)0)

/* Static adapters `nombre##_cumple_` ... of the operations' types over the host's functions of
   the check type T, each called through its own type. */
#define pnselcum_funciones_comprobacion(nombre, T, cumple, texto, listado, destruye)                              \
    PNSELCUM_SIN_USO_ static VOBOOL (*const nombre##_cumple_host_)(const T *) =                                  \
        PNSELCUM_FUNCION_(cumple, VOBOOL (*)(const T *));                                                        \
    PNSELCUM_SIN_USO_ static VOBOOL nombre##_cumple_(const void *c) { return nombre##_cumple_host_((const T *)c); } \
    PNSELCUM_SIN_USO_ static WCHAR *(*const nombre##_texto_host_)(const T *) =                                   \
        PNSELCUM_FUNCION_(texto, WCHAR *(*)(const T *));                                                         \
    PNSELCUM_SIN_USO_ static WCHAR *nombre##_texto_(const void *c) { return nombre##_texto_host_((const T *)c); }   \
    PNSELCUM_SIN_USO_ static void (*const nombre##_listado_host_)(const T *, struct Documento_t *) =             \
        PNSELCUM_FUNCION_(listado, void (*)(const T *, struct Documento_t *));                                   \
    PNSELCUM_SIN_USO_ static void nombre##_listado_(const void *c, struct Documento_t *d)                        \
    {                                                                                                              \
        nombre##_listado_host_((const T *)c, d);                                                                  \
    }                                                                                                              \
    PNSELCUM_SIN_USO_ static void (*const nombre##_destruye_host_)(T **) = PNSELCUM_FUNCION_(destruye, void (*)(T **)); \
    PNSELCUM_SIN_USO_ static void nombre##_destruye_(void **c)                                                    \
    {                                                                                                              \
        T *propio = (T *)*c;                                                                                       \
        nombre##_destruye_host_(&propio);                                                                          \
        *c = (void *)propio;                                                                                       \
    }
/* The adapter, or null for a host function given as 0. */
#define PNSELCUM_SI_HAY_(nombre, sufijo) (nombre##sufijo##host_ != 0 ? nombre##sufijo : 0)
#define PNSELCUM_FUNCIONES_(nombre)                                                                                \
    PNSELCUM_SI_HAY_(nombre, _cumple_), PNSELCUM_SI_HAY_(nombre, _texto_), PNSELCUM_SI_HAY_(nombre, _listado_),   \
        PNSELCUM_SI_HAY_(nombre, _destruye_)

/* `comprobacion` must be a T **. */
#define pnselcum_append_elemento_compatible(elementos, id, ref, valor, T, comprobacion, tipo_comprobacion)       \
    pnselcum_nousar_append_elemento_compatible((elementos), (id), (ref), (valor),                                  \
                                               (void **)PNSELCUM_FUNCION_((comprobacion), T **), (tipo_comprobacion))
#define pnselcum_panel_seleccion_elemento(elementos, titulo_valor, precision, unidad, nombre, tipo_comprobacion,  \
                                          id_seleccionado)                                                         \
    pnselcum_nousar_panel_seleccion_elemento((elementos), (titulo_valor), (precision), (unidad),                  \
                                             PNSELCUM_FUNCIONES_(nombre), (tipo_comprobacion), (id_seleccionado))
#define pnselcum_panel_seleccion_elemento_sin_columna_valor(elementos, nombre, tipo_comprobacion, id_seleccionado)  \
    pnselcum_nousar_panel_seleccion_elemento_sin_columna_valor((elementos), PNSELCUM_FUNCIONES_(nombre),           \
                                                               (tipo_comprobacion), (id_seleccionado))

#endif
