/* List filters: conditions on named parameters with which a host narrows its lists (a yes/no
   value, a text, a number between two bounds, a text among several), a list that gathers
   them under their parameters' names, the table panel in which the user switches each one on
   and sets its value, and the tests with which the host decides whether an element passes.
   The library never filters data itself. Filters are the host's: the list and its panel only
   borrow them, and the panel edits their fields in place when its dialog is accepted. */
#ifndef ORVANES2_FILTROLIS_H
#define ORVANES2_FILTROLIS_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/toolkit.h>

VO_EXTERN_C_BEGIN

/* ---- The filters ----
   Public records: the host reads and presets their fields. Natural alignment (the panel binds
   edits to the fields). Texts are the string library's (widestr_*), owned by the filter. */

typedef struct filtro_vobool_t {
    VOBOOL con_filtro; /* the filter is active */
    VOBOOL valor;      /* the value an element must have */
} filtro_vobool_t;

typedef struct filtro_texto_t {
    VOBOOL con_filtro;
    WCHAR *texto; /* owned: the text an element's value must contain */
} filtro_texto_t;

typedef struct filtro_rango_t {
    VOBOOL con_minimo; /* the lower bound is active */
    double minimo;
    VOBOOL con_maximo; /* the upper bound is active */
    double maximo;
} filtro_rango_t;

typedef struct filtro_enum_t {
    VOBOOL con_filtro;
    WCHAR *texto;                /* owned: the chosen or typed text */
    ArrCadenaU *textos_posibles; /* owned: the texts the filter's combo box offers */
} filtro_enum_t;

/* Each returns a new filter, inactive, owned by the caller and freed with its destroy
   operation: {FALSO, valor}; {FALSO, ""}; {FALSO, 0.0, FALSO, 0.0}; {FALSO, "", no texts}. */
ORV2_EXPORT filtro_vobool_t *filtrolis_crea_filtro_vobool(VOBOOL valor);
ORV2_EXPORT filtro_texto_t *filtrolis_crea_filtro_texto_vacio(void);
ORV2_EXPORT filtro_rango_t *filtrolis_crea_filtro_rango_vacio(void);
ORV2_EXPORT filtro_enum_t *filtrolis_crea_filtro_enum(void);
/* Free the filter with what it owns and clear the pointer. A null address or pointer is
   tolerated by the boolean and range forms, reported by the text and enumeration forms. */
ORV2_EXPORT void filtrolis_destruye_filtro_vobool(filtro_vobool_t **filtro_vobool);
ORV2_EXPORT void filtrolis_destruye_filtro_texto(filtro_texto_t **filtro_texto);
ORV2_EXPORT void filtrolis_destruye_filtro_rango(filtro_rango_t **filtro_rango);
ORV2_EXPORT void filtrolis_destruye_filtro_enum(filtro_enum_t **filtro_enum);
/* Adds to the filter's offered texts those of `*textos_posibles` it does not hold yet, in
   their order, then destroys the array (taken over) and clears the caller's variable. A null
   filter or address is reported; the given array is destroyed all the same. */
ORV2_EXPORT void filtrolis_append_textos_posibles_filtro_enum(filtro_enum_t *filtro_enum,
                                                              ArrCadenaU **textos_posibles);

/* ---- Tests and texts ----
   A null filter is reported and answers as an inactive one (the getters and listings: null). */

/* Whether the filter is active (a range: either bound is). */
ORV2_EXPORT VOBOOL filtrlis_con_filtro_vobool(const filtro_vobool_t *filtro_vobool);
ORV2_EXPORT VOBOOL filtrlis_con_filtro_texto(const filtro_texto_t *filtro_texto);
ORV2_EXPORT VOBOOL filtrlis_con_filtro_rango(const filtro_rango_t *filtro_rango);
ORV2_EXPORT VOBOOL filtrlis_con_filtro_enum(const filtro_enum_t *filtro_enum);
/* CIERTO when the filter is inactive or the value passes. Texts: the filter's text occurs in
   `valor`, both taken in lower case without accents and with each pair of blanks made one
   (in one pass from the left); an empty filter text passes everything; a null text counts as
   empty. A range: each active bound with a tolerance of 1e-5. */
ORV2_EXPORT VOBOOL filtrlis_cumple_filtro_vobool(const filtro_vobool_t *filtro_vobool, VOBOOL valor);
ORV2_EXPORT VOBOOL filtrlis_cumple_filtro_texto(const filtro_texto_t *filtro_texto, const WCHAR *valor);
ORV2_EXPORT VOBOOL filtrlis_cumple_filtro_rango(const filtro_rango_t *filtro_rango, double valor);
ORV2_EXPORT VOBOOL filtrlis_cumple_filtro_enum(const filtro_enum_t *filtro_enum, const WCHAR *valor);
/* The filter's own text, borrowed; an inactive filter is reported (and still answers it). */
ORV2_EXPORT const WCHAR *filtrlis_get_texto_filtro(const filtro_texto_t *filtro_texto);
ORV2_EXPORT const WCHAR *filtrlis_get_texto_filtro_enum(const filtro_enum_t *filtro_enum);
/* New texts for a printed listing, freed by the caller with widestr_destruye: "1" or "0" for
   the boolean's value (an inactive filter is reported and still answered); for a range
   "Mín.: 2.00 - Máx.: 3.46" in the current language, each part only when its bound is active,
   always with a decimal point; "" with neither. */
ORV2_EXPORT WCHAR *filtrlis_texto_filtro_bool_listado(const filtro_vobool_t *filtro_vobool);
ORV2_EXPORT WCHAR *filtrlis_texto_filtro_rango_listado(const filtro_rango_t *filtro_rango);

/* ---- The filter list ---- */

struct filtrolis_t;
struct voudcuso_t;
/* Returns a new empty list without switch, the caller's until filtrolis_panel takes it over.
   No operation destroys a list that never reaches a panel. */
ORV2_EXPORT struct filtrolis_t *filtrolis_crea_vacio(void);
/* The host's switch that turns all filtering on or off (borrowed; may be null): with it the
   panel is framed in a "Filtro" group whose title check edits it. */
ORV2_EXPORT void filtrolis_set_con_filtrado(struct filtrolis_t *filtrolis, VOBOOL *con_filtrado);
/* Append an entry: `nombre` copied, the filter borrowed (it must outlive the list's panel).
   A null list, name or filter is reported and nothing is appended. */
ORV2_EXPORT void filtrolis_append_filtro_vobool(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                                filtro_vobool_t *filtro_vobool);
ORV2_EXPORT void filtrolis_append_filtro_texto(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                               filtro_texto_t *filtro_texto);
ORV2_EXPORT void filtrolis_append_filtro_enum(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                              filtro_enum_t *filtro_enum);
/* A range edited in the unit of use `udc` (borrowed: it must outlive the panel). */
ORV2_EXPORT void filtrolis_append_filtro_rango_udc(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                                   filtro_rango_t *filtro_rango, const struct voudcuso_t *udc);
/* A range edited within the limits, with the conversion code (145: none, then `texto`, copied
   and optional, is shown after the edits) and precision. */
ORV2_EXPORT void filtrolis_append_filtro_rango_convers(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                                       filtro_rango_t *filtro_rango, double minimo_edicion,
                                                       double maximo_edicion, ULONG conversion,
                                                       double precision_edicion, const WCHAR *texto);
/* The unit of use when it is not null, the conversion parameters otherwise. */
ORV2_EXPORT void filtrolis_append_filtro_rango_udc_o_convers(struct filtrolis_t *filtrolis, const WCHAR *nombre,
                                                             filtro_rango_t *filtro_rango,
                                                             const struct voudcuso_t *udc, double minimo_edicion,
                                                             double maximo_edicion, ULONG conversion,
                                                             double precision_edicion, const WCHAR *texto);
/* Sorts the entries by name, without regard to case; equal names keep their order. */
ORV2_EXPORT void filtrolis_ordena_parametros(struct filtrolis_t *filtrolis);
/* Moves the entry whose name equals `nombre` exactly to the first place, the others keeping
   their order; nothing when there is none (or `nombre` is null). */
ORV2_EXPORT void filtrolis_reubica_parametro_en_cabecera_si_existe(struct filtrolis_t *filtrolis,
                                                                  const WCHAR *nombre);
/* Returns a new panel, owned by whoever places it, that takes the list over (the host's
   variable is left as it is; the host must not use the list afterwards). One row per entry:
   its name, then a check that switches the filter on and its edits; with a range, one check
   and edit per bound. The panel destroys the list and its entries with itself, never a
   filter. A null list is reported and gives an empty panel. */
ORV2_EXPORT struct Panel_t *filtrolis_panel(struct filtrolis_t *filtrolis);
/* For the host's filter button: a new image of the filter icon, owned by the caller; and its
   caption "Filtro" in the current language, borrowed. */
ORV2_EXPORT struct Imagen_t *filtrolis_icono_boton_filtro(void);
ORV2_EXPORT const WCHAR *filtrolis_titulo_boton_filtro(void);

VO_EXTERN_C_END

#endif
