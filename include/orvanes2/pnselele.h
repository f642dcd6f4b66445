/* Element selection lists: panels in which the user chooses elements out of a list, either one
   (the highlighted line; a double click accepts) or several (a check per line), with closing
   checks (no repeated references, something chosen), an optional search button, confirmations
   for importing elements into a job or exporting them to a library, two lists at once, groups
   of elements in one list, and a plain check list bound to an array of booleans.

   A host fills a selection object (pnselele_crea_*, pnselele_append_elemento*) with elements:
   an identifier, an optional icon, an optional type text and a display text, which is also the
   element's reference. It hands the object to exactly one panel builder below, which takes it
   over: the panel destroys the object (with its elements and rows) when the toolkit destroys the
   panel, and the host may call the query and setting operations on it while the panel lives. An
   object never given to a builder is never freed: there is no destroy operation. A builder that
   refuses its input (reported) answers null and destroys what it took over, except an object
   that already belongs to a panel, which it leaves alone.

   The host's arrays passed to a builder stay the host's and must outlive the panel. Those in/out
   (ids_seleccionados, the variable of a single selection, seleccionados) give the initial
   choice and receive the choice only when the dialog that shows the panel is accepted, so a
   cancelled dialog leaves them as they were. The import and export panels' decision arrays are
   the exception: their closing check writes them before the dialog closes (also when it then
   refuses to close), so a host reads them only after an accepted dialog.

   Conventions: texts are wide and copied; the operations without _u take 8-bit texts
   (Windows-1252) and convert them; a null object, list or array where one is needed is reported
   and the call does nothing else, answering null, VO_ULONG_NINGUNO, an empty new array or
   FALSO. Widths and heights of 0 or 65535 stand for the default 450 by 225 in the element
   lists. */
#ifndef ORVANES2_PNSELELE_H
#define ORVANES2_PNSELELE_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* A selection object; opaque. */
typedef struct pnselele_t pnselele_t;

/* ---- Creating and filling the object ---- */

/* Returns a new empty object with copies of the check column's and the text column's titles
   (null: none), owned by the caller until a builder takes it over. */
ORV2_EXPORT pnselele_t *pnselele_crea_vacio_u(const WCHAR *titulo_check, const WCHAR *titulo_columna);
ORV2_EXPORT pnselele_t *pnselele_crea_vacio(const char *titulo_check, const char *titulo_columna);
/* As above, with one element per text of `textos` (borrowed; null: none), in order: the element
   of text i has the identifier i, no icon and no type. */
ORV2_EXPORT pnselele_t *pnselele_crea_con_cadenas_u(const WCHAR *titulo_check, const WCHAR *titulo_columna,
                                                    const ArrCadenaU *textos);
ORV2_EXPORT pnselele_t *pnselele_crea_con_cadenas(const char *titulo_check, const char *titulo_columna,
                                                  const ArrCadena *textos);
/* As above, the element of text i having the identifier at index i of `ids` (borrowed); `ids`
   shorter than `textos` is reported and the elements stop at the shorter. */
ORV2_EXPORT pnselele_t *pnselele_crea_con_ids_cadenas_u(const WCHAR *titulo_check, const WCHAR *titulo_columna,
                                                        const ArrULong *ids, const ArrCadenaU *textos);
ORV2_EXPORT pnselele_t *pnselele_crea_con_ids_cadenas(const char *titulo_check, const char *titulo_columna,
                                                      const ArrULong *ids, const ArrCadena *textos);
/* Appends an element: `icono` (may be null) is taken over, `tipo` (may be null) and `texto`
   are copied. A null object or text is reported, nothing is appended and the icon destroyed. */
ORV2_EXPORT void pnselele_append_elemento_con_icono_y_tipo_u(pnselele_t *pnselele, ULONG id, struct Imagen_t *icono,
                                                            const WCHAR *tipo, const WCHAR *texto);
ORV2_EXPORT void pnselele_append_elemento_con_icono_y_tipo(pnselele_t *pnselele, ULONG id, struct Imagen_t *icono,
                                                          const char *tipo, const char *texto);
/* Appends an element without icon or type. */
ORV2_EXPORT void pnselele_append_elemento_u(pnselele_t *pnselele, ULONG id, const WCHAR *texto);
ORV2_EXPORT void pnselele_append_elemento(pnselele_t *pnselele, ULONG id, const char *texto);
/* CIERTO when the object holds more than 10 elements. */
ORV2_EXPORT VOBOOL pnselele_seria_aconsejable_poner_boton_buscar(const pnselele_t *pnselele);
/* The list gets a search button. `dato_busqueda` (the text the search starts with; may be null)
   and `ind_busqueda` (may be null: the variable that keeps the line the last search found,
   where the next one starts) are borrowed and must outlive the panel. */
ORV2_EXPORT void pnselele_set_con_boton_buscar(pnselele_t *pnselele, const WCHAR *dato_busqueda,
                                               ULONG *ind_busqueda);

/* ---- Panel builders ----
   Each answers a new toolkit panel, owned by whoever places it, and takes the object over. */

/* One element: the line whose element has the identifier `*id_elemento_seleccionado` starts
   selected (none when no element has it); a double click accepts the dialog; on acceptance the
   selected line's identifier is written into `*id_elemento_seleccionado` (nothing with no line
   selected). */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_un_elemento(pnselele_t *pnselele, uint16_t ancho, uint16_t alto,
                                                                ULONG *id_elemento_seleccionado);
/* Check lists: the elements whose identifiers `ids_seleccionados` holds start checked (a null
   array: none, and nothing is written back); on acceptance the array becomes the checked
   elements' identifiers in list order. They differ in what the closing check refuses and
   whether the user may edit the checks:
   - ..._elementos: refuses an empty choice;
   - ..._puede_quedar_vacio: accepts any;
   - ..._sin_permisos_edicion_y_puede_quedar_vacio: the checks cannot be edited;
   - ..._con_columnas: refuses an empty choice, 450 by 225, with one extra column per column
     definition of `titulos_columnas` (struct lscolgen_definicion_t, borrowed; may be null),
     each showing the datum at the element's index in `datos_columnas` (borrowed; may be null);
   - ..._sin_referencias_repetidas: refuses two checked elements of the same text (compared
     exactly) and an empty choice, 450 by 225;
   - pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno: refuses a
     repeated text only, 450 by 225. */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos(pnselele_t *pnselele, uint16_t ancho, uint16_t alto,
                                                              ArrULong *ids_seleccionados);
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos_puede_quedar_vacio(pnselele_t *pnselele, uint16_t ancho,
                                                                                 uint16_t alto,
                                                                                 ArrULong *ids_seleccionados);
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos_sin_permisos_edicion_y_puede_quedar_vacio(
    pnselele_t *pnselele, uint16_t ancho, uint16_t alto, ArrULong *ids_seleccionados);
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos_con_columnas(pnselele_t *pnselele,
                                                                           const ArrPuntero *datos_columnas,
                                                                           const ArrPuntero *titulos_columnas,
                                                                           ArrULong *ids_seleccionados);
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos_sin_referencias_repetidas(pnselele_t *pnselele,
                                                                                        ArrULong *ids_seleccionados);
ORV2_EXPORT struct Panel_t *pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno(
    pnselele_t *pnselele, ArrULong *ids_seleccionados);

/* ---- Queries and settings on the object of a built panel ----
   Before its panel is built an object has no list: reported, the neutral answer. */

/* The identifier of the selected line's element, or VO_ULONG_NINGUNO when none is selected. */
ORV2_EXPORT ULONG pnselele_get_id_fila_foco(const pnselele_t *pnselele);
/* The same, for a single selection (a check list is reported). */
ORV2_EXPORT ULONG pnselele_get_id_seleccionado_en_lista_seleccion_simple(const pnselele_t *pnselele);
/* Returns a new array, owned by the caller: the identifiers of the checked elements in list
   order (a single selection is reported and gives an empty array). */
ORV2_EXPORT ArrULong *pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(const pnselele_t *pnselele);
/* Returns a new array: for a check list as above; for a single selection the selected
   element's identifier, or none. */
ORV2_EXPORT ArrULong *pnselele_get_ids_seleccionados_en_lista(const pnselele_t *pnselele);
/* Selects the first line whose element has identifier `id`; nothing when none has it (a check
   list is reported). */
ORV2_EXPORT void pnselele_set_id_seleccionado_en_lista_seleccion_simple(pnselele_t *pnselele, ULONG id);
/* Each line is checked when its element's identifier is among `ids_seleccionado` (borrowed);
   only the lines whose check changes are redrawn (a single selection is reported). */
ORV2_EXPORT void pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(pnselele_t *pnselele,
                                                                           const ArrULong *ids_seleccionado);
/* For a check list as above; for a single selection `ids_seleccionado` must hold exactly one
   identifier, which is selected (none is reported and changes nothing; more than one is
   reported and the first is used). */
ORV2_EXPORT void pnselele_set_ids_seleccionados_en_lista(pnselele_t *pnselele, const ArrULong *ids_seleccionado);
/* Returns a new text, freed with widestr_destruye: "You must select an element" in the current
   language, followed by " (titulo)" when `titulo` is given and not empty. */
ORV2_EXPORT WCHAR *pnselele_texto_debe_seleccionar_algun_elemento(const WCHAR *titulo);

/* ---- Import into a job, export to a library ----
   A check list that refuses repeated references and an empty choice, inside an outer panel whose
   closing check walks the checked lines in order: an element whose reference (the text at its
   index in `referencias`) is among `referencias_existentes` (borrowed; null: none exists) makes
   the user choose between replacing it and leaving it out, a cancelled question refusing the
   closing; the decision array (one value per element; borrowed) becomes CIERTO for each element
   to move, FALSO for the others. Decision and reference arrays shorter than the elements are
   reported; a missing reference counts as not existing, a missing decision is not written. */
/* The import panel "Seleccion_para_obra"; its check column is titled "Import" when the object
   has no check title. `datos_columnas` and `titulos_columnas` as the check list with columns. */
ORV2_EXPORT struct Panel_t *pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(
    pnselele_t *pnselele, const ArrCadenaU *referencias, const ArrCadenaU *referencias_existentes, ArrBool *importar,
    ArrULong *ids_seleccionados, const ArrPuntero *datos_columnas, const ArrPuntero *titulos_columnas);
/* The export panel "Seleccion_elementos_para_disco": it first refuses, with one warning and no
   question, any checked element whose value in `procede_de_base_de_datos` (borrowed; null: no
   restriction) is CIERTO. */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(
    pnselele_t *pnselele, const ArrBool *procede_de_base_de_datos, const ArrCadenaU *referencias_existentes,
    const ArrCadenaU *referencias, ArrBool *exportar, ArrULong *ids_seleccionados);

/* ---- Two lists, groups, an array of booleans ---- */

/* Two check lists one above the other, with a movable divider, taking both objects over (the
   same object twice is reported and destroyed once). The choice may not be empty, and a name
   (the text at a checked line's index in `nombres1` or `nombres2`, borrowed) checked in both
   lists is refused. `datos_columnas1`, `datos_columnas2` and `titulos_columnas` as the check list
   with columns (each may be null); the identifiers of each list go to its own array. */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(
    pnselele_t *pnselele_lista1, pnselele_t *pnselele_lista2, const ArrCadenaU *nombres1,
    const ArrCadenaU *nombres2, const ArrPuntero *datos_columnas1, const ArrPuntero *datos_columnas2,
    const ArrPuntero *titulos_columnas, ArrULong *ids_seleccionados1, ArrULong *ids_seleccionados2);
/* The elements of every group of `grupos` (ArrEstructura(struct pnselele_t), taken over with
   its objects: the host must not use it afterwards; an object in two groups is reported, nothing
   is built and it is destroyed once) in one check list under `titulo`, refusing
   an empty choice and a text checked twice within a group. `ids_por_grupo` (ArrPuntero of
   ArrULong *, borrowed) holds each group's identifiers at the group's index: the initial checks,
   and on acceptance each group's checked identifiers (a group without an array has neither). */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_grupos_elementos_u(const WCHAR *titulo, ArrPuntero *grupos,
                                                                       ArrPuntero *ids_por_grupo);
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_grupos_elementos(const char *titulo, ArrPuntero *grupos,
                                                                     ArrPuntero *ids_por_grupo);
/* A check list of `textos` (borrowed; copied now) whose checks start as `seleccionados`
   (borrowed; a missing value is FALSO) and are written back into it on acceptance (as many as
   both hold). `ancho` and `alto` are passed to the toolkit as given. With `al_menos_uno` CIERTO
   the dialog cannot be closed with no check set. */
ORV2_EXPORT struct Panel_t *pnselele_panel_seleccion_arr_bool(const WCHAR *titulo_check, const WCHAR *titulo_texto,
                                                             const ArrCadenaU *textos, ArrBool *seleccionados,
                                                             ULONG ancho, ULONG alto, VOBOOL al_menos_uno);

VO_EXTERN_C_END

#endif
