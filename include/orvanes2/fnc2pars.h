/* Tables of functions of two variables: an abscissa variable and an ordinate variable, each
   with its sampled values, and one or more named functions given by their value at every
   pair (abscissa value, ordinate value); the value at abscissa index a and ordinate index o
   stands at position o * num_abscisas + a of the function's ArrDouble.

   Names are 8-bit texts (Windows-1252). Every table an operation returns is the host's,
   destroyed with fnc2pars_destruye. A table that breaks the invariants (two or more values
   of each coordinate, one or more functions, as many value arrays as names, each of
   num_abscisas * num_ordenadas values) is reported by the next operation that checks it,
   which goes on with it. A missing table or argument is reported and the operation does
   nothing: it answers FALSO or null and writes nothing, unless its line says otherwise.
   Texts handed back are freed with vemostr_destruye. */
#ifndef ORVANES2_FNC2PARS_H
#define ORVANES2_FNC2PARS_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/ctxt.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>
#include <plataforma/vemosave.h>

VO_EXTERN_C_BEGIN

struct fnc2pars_t;

/* ---- The host's callbacks ---- */

/* Constructors of the parts of a new table: each returns a new part that the table takes
   over (fnc2pars_crea_generado). */
typedef ArrDouble *(*fnc2pars_FPtr_crea_arrdouble_abscisa)(void);
typedef ArrDouble *(*fnc2pars_FPtr_crea_arrdouble_ordenada)(void);
typedef ArrCadena *(*fnc2pars_FPtr_crea_nombre_funciones)(void);
/* An ArrPuntero(ArrDouble): one ArrDouble per function, in the order of the names. */
typedef ArrPuntero *(*fnc2pars_FPtr_crea_valores_funciones)(void);
/* Given a stored function name (borrowed); only CIERTO removes the function. */
typedef VOBOOL (*fnc2pars_FPtr_nombre_funcion_cumple)(const char *nombre);
/* Given an element of the host's array and a composed function name (both borrowed): CIERTO
   when the element stands for that name. */
typedef VOBOOL (*fnc2pars_FPtr_fn2pcalc_define_variable_double)(const void *elemento, const char *nombre);

/* ---- Creation, copies, destruction ---- */

/* Returns a new table: both variables "?????" with the values {0.0, 0.0}, one function
   "?????" of four values 0.0. */
ORV2_EXPORT struct fnc2pars_t *fnc2pars_crea_por_defecto(void);
/* Returns a new table of copies of the two names (they stay the caller's) and of what the
   four constructors return, called in this order: abscissa values, ordinate values,
   function names, function values; the table takes those over. A missing constructor, or
   a part that comes back null, is reported: what was made is destroyed and the answer is
   null. This is what generated C source calls. */
ORV2_EXPORT struct fnc2pars_t *fnc2pars_crea_generado(const char *nombre_abscisa,
                                                      fnc2pars_FPtr_crea_arrdouble_abscisa crea_abscisas,
                                                      const char *nombre_ordenada,
                                                      fnc2pars_FPtr_crea_arrdouble_ordenada crea_ordenadas,
                                                      fnc2pars_FPtr_crea_nombre_funciones crea_nombres,
                                                      fnc2pars_FPtr_crea_valores_funciones crea_valores);
/* Returns a new deep copy of `fnc2pars`, which stays the caller's. */
ORV2_EXPORT struct fnc2pars_t *fnc2pars_copia(const struct fnc2pars_t *fnc2pars);
/* The same as fnc2pars_copia. */
ORV2_EXPORT struct fnc2pars_t *fnc2pars_copia_generado(const struct fnc2pars_t *fnc2pars);
/* Destroys `*fnc2pars` and all it holds, and clears the pointer. A null address or a null
   table there is reported and nothing is freed. */
ORV2_EXPORT void fnc2pars_destruye(struct fnc2pars_t **fnc2pars);
/* The same as fnc2pars_destruye. */
ORV2_EXPORT void fnc2pars_destruye_generado(struct fnc2pars_t **fnc2pars);

/* ---- Data streams ---- */

/* Writes the table (borrowed) into `fichero`: the version byte 1, then the abscissa name and
   values, the ordinate name and values, the function names and the function values. */
ORV2_EXPORT void fnc2pars_graba(const struct fnc2pars_t *fnc2pars, struct vemosave_t *fichero);
/* Returns a new table read from `fichero` (versions 0 and 1; a higher version is reported
   and read as 1). A stream with a fault, or whose table lacks a part, is refused with one
   report: what was read is freed and the answer is null. */
ORV2_EXPORT struct fnc2pars_t *fnc2pars_lee(struct vemosave_t *fichero);

/* ---- Comparison and queries (tables borrowed; values within 0.0001 are equal) ---- */

/* CIERTO when both tables have equal names and the same counts with equal values. */
ORV2_EXPORT VOBOOL fnc2pars_iguales(const struct fnc2pars_t *fnc2pars1, const struct fnc2pars_t *fnc2pars2);
/* CIERTO when the composed lower-case name of `prefijo` and a function's name is `nombre`. */
ORV2_EXPORT VOBOOL fnc2pars_existe_funcion(const struct fnc2pars_t *fnc2pars, const char *prefijo,
                                           const char *nombre);
/* CIERTO when `nombre` is the composed name of the abscissa (then `*es_abscisa` = CIERTO) or,
   else, of the ordinate (`*es_abscisa` = FALSO); FALSO, writing nothing, otherwise.
   `es_abscisa` may be null. */
ORV2_EXPORT VOBOOL fnc2pars_nombre_coordenada_igual(const struct fnc2pars_t *fnc2pars, const char *prefijo,
                                                    const char *nombre, VOBOOL *es_abscisa);
/* Writes the first and the last value of the coordinate whose composed name is `nombre`
   (abscissa first). No match is reported and writes nothing; a null address is reported and
   skipped. */
ORV2_EXPORT void fnc2pars_dame_limites_coordenada(const struct fnc2pars_t *fnc2pars, const char *prefijo,
                                                  const char *nombre, double *valor_minimo, double *valor_maximo);
/* Writes new copies of both coordinates' values and of the values of the function whose
   stored name is `nombre_completo` without `prefijo` and then "_" at its start; the three
   arrays are the caller's (arr_DestruyeDouble). No matching function is reported and writes
   null into `*valores`; several are reported and the first is used. A null address is
   reported and skipped. */
ORV2_EXPORT void fnc2pars_obtener_valores(const struct fnc2pars_t *fnc2pars, const char *prefijo,
                                          const char *nombre_completo, ArrDouble **abscisas,
                                          ArrDouble **ordenadas, ArrDouble **valores);
/* Removes every function whose stored name `cumple` answers CIERTO for. `no_usado` is never
   read. Answers CIERTO when no function is left. */
ORV2_EXPORT VOBOOL fnc2pars_elimina_funciones_con_nombre(struct fnc2pars_t *fnc2pars, const void *no_usado,
                                                         fnc2pars_FPtr_nombre_funcion_cumple cumple);
/* CIERTO when, for every function, some element of `elementos` (borrowed, of any element
   type) stands for its composed lower-case name, as `define_variable` says. */
ORV2_EXPORT VOBOOL fnc2pars_es_compatible_funcion_unitario(
    const struct fnc2pars_t *fnc2pars, const char *prefijo, const ArrPuntero *elementos,
    fnc2pars_FPtr_fn2pcalc_define_variable_double define_variable);
/* Returns a new text naming the first function for which no element stands, freed with
   vemostr_destruye; null (reported) when there is none. */
ORV2_EXPORT char *fnc2pars_mensaje_error_no_compatible_funcion_unitario(
    const struct fnc2pars_t *fnc2pars, const char *prefijo, const ArrPuntero *elementos,
    fnc2pars_FPtr_fn2pcalc_define_variable_double define_variable);

/* ---- Generated C source and listing ---- */

/* Writes into `contexto` C source that rebuilds the table under the constructor named by the
   composed lower-case name of `prefijo` and `nombre` (include fnc2pars_anyade_includes's
   files first). Values beyond +-100000000 draw a warning pragma. */
ORV2_EXPORT void fnc2pars_genera_c(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre,
                                   struct ctxt_t *contexto);
/* Appends to `includes` (the caller's) copies of the six include names the generated source
   needs, at every call. */
ORV2_EXPORT void fnc2pars_anyade_includes(const struct fnc2pars_t *fnc2pars, ArrCadena *includes);
/* The version of the generated source: 3. */
ORV2_EXPORT ULONG fnc2pars_version_c(void);
/* Appends to `documento` (borrowed) a line per coordinate with its name and values, then a
   table per function: the name, the abscissas along the top, the ordinates down the side,
   each value where its abscissa and ordinate meet. */
ORV2_EXPORT void fnc2pars_anyade_listado(const struct fnc2pars_t *fnc2pars, struct Documento_t *documento);

/* ---- Edit list ---- */

/* Returns a new panel in which the user edits the table as a tabulated line list (a line per
   variable name, per coordinate value and per function, each with its edit panel, lines
   deleted and duplicated where the table stays whole, the acceptance refused while a line is
   not valid). The panel keeps `fnc2pars` by address (it must outlive the panel) and edits a
   copy; when the panel's data are accepted it destroys the six parts of `*fnc2pars` and puts
   copies of the edited ones in their place (pointers the host kept to them become invalid);
   cancelled, the table is left as it was. A null table is reported and gives null. */
ORV2_EXPORT struct Panel_t *fnc2pars_panel_edicion(struct fnc2pars_t *fnc2pars);

VO_EXTERN_C_END

#endif
