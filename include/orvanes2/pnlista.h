/* The list panel: a list or tree of rows whose cells are typed (icons, texts, buttons, checks
   bound to the host's booleans, enumerated values shown as icons), shown through the
   toolkit's list of ribbon cells.

   A host makes an empty list (pnlista_crea_vacio), appends its columns (the n-th column
   appended is column n; append them all before the first row, which gets one cell slot per
   column that exists when it is made), then rows, top-level or under a parent, and fills each
   row's cells column by column. pnlista_panel builds the panel and takes the list over: the
   panel destroys it with itself, and the host may go on calling these operations while the
   panel lives. Rows stay the list's: the host never destroys one except through
   pnlista_borra_fila_vacia.

   Conventions of every operation below:
   - A null list, row, a column index that names no column, or an empty slot where a cell is
     needed is reported and the call does nothing else (what it took over is destroyed; getters
     answer 0, null, VO_ULONG_NINGUNO or FALSO).
   - Texts are wide and copied, except in the operations named ..._original, which take the
     text over and clear the host's pointer. Identifiers and type names are 8-bit.
   - Images (struct Imagen_t *) and multi-icons are taken over. A callback given as Callback **
     is taken over and the host's pointer cleared (a null address is no callback); a callback
     passed by value belongs to the list unless the operation says otherwise.
   - Variables bound to cells (VOBOOL *, ULONG *) are borrowed: they must live as long as the
     list, which reads and writes them in place (a check's tick writes at once, so a cancelled
     dialog keeps the ticks made).
   - "None" for an index is VO_ULONG_NINGUNO (0xFFFFFFFF), not the C library's ULONG_MAX.

   Host callbacks launched with a datum receive it in the leading 8-byte slot of their block,
   so they are made with one (vemospy_parametro(n, 8, 0, ...)): a check's set callback (the
   address of the new VOBOOL), a button's dialog callback and the bar callbacks (the list's
   dialog; the second bar callback the value the bar hands its handler), the menu callback (the
   menu tree to fill), a button's fill callback (the ribbon cell). The others are launched
   without datum. */
#ifndef ORVANES2_PNLISTA_H
#define ORVANES2_PNLISTA_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/docuobj.h>
#include <plataforma/callback.h>
#include <plataforma/funciones.h>
#include <plataforma/imagen.h>
#include <plataforma/ordenados.h>
#include <plataforma/toolkit/lista.h>
#include <plataforma/toolkit/rbncelda.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* A list, and one of its rows; opaque. */
typedef struct pnlista_t pnlista_t;
typedef struct pnlista_fila_t pnlista_fila_t;
/* A saved view of a list (its expanded rows and the row to select), and the look of a list in a
   listing; opaque. */
typedef struct pnlista_estado_t pnlista_estado_t;
typedef struct pnlista_datos_aspecto_listado_t pnlista_datos_aspecto_listado_t;

/* An enumerated cell's host functions: the valid values in the order clicks step through them
   (a new array, destroyed by the list), and a new image for a value. */
typedef ArrULong *(*pnlista_FPtr_valores_enum_ulong)(void);
typedef struct Imagen_t *(*pnlista_FPtr_icono_enum_ulong)(ULONG valor);

/* Text kinds of a cell are 0 to 5, text attributes 0 to 2. Colour kinds: background 0-11,
   text 0-7; 0 means none set at that level (a cell takes its row's, then its column's). */

/* Check-icon kinds 0-9, the images a check shows for 1 / for any other value: 0 checkon /
   checkoff, 1 candad1 / candad0, 2 candca0 / candca1, 3 ojo1 / ojo0, 4 2don / 2doff, 5 3don /
   3doff, 6 3dtrans / 3dsolid, 7 cancel / ok, 8 ok / cancel, 9 inton / intoff. */

/* ---- Creation and destruction ---- */

/* Returns a new empty list whose toolkit list will be named `id` (copied), owned by the
   caller until pnlista_panel takes it over. */
ORV2_EXPORT pnlista_t *pnlista_crea_vacio(const char *id);
/* Destroys `*pnlista` with its columns, rows, cells, callbacks, bar buttons and the host data
   attached to it (null tolerated after the report) and clears the pointer. A list that a panel
   took over is the panel's to destroy. */
ORV2_EXPORT void pnlista_destruye(pnlista_t **pnlista);

/* ---- Columns ---- */

/* Appends a column titled `titulo` (copied), aligned 0 left, 1 centre, 2 right, growing with
   the list when `redimensionable_en_proporcion` is 1, `ancho_px` wide at least. `*ind_columna`
   (may be null) receives its index. */
ORV2_EXPORT void pnlista_append_cabecera(pnlista_t *pnlista, const WCHAR *titulo, ULONG alineacion,
                                         VOBOOL redimensionable_en_proporcion, ULONG ancho_px, ULONG *ind_columna);
/* Replaces the column's tooltip by a copy (null clears it). */
ORV2_EXPORT void pnlista_set_tooltip_cabecera(pnlista_t *pnlista, ULONG columna, const WCHAR *tooltip);
/* Each stores its value (applied when the panel is built): the growth share (default 0.1),
   sizing by the widest content (only for a column growing in proportion), the toolkit's width
   mode, the background colour kind, and the value propagation kind (0 none, 1 propagation, 2
   propagation and a header check, 3 the header check alone). */
ORV2_EXPORT void pnlista_set_proporcion_crecimiento(pnlista_t *pnlista, ULONG columna, double proporcion);
ORV2_EXPORT void pnlista_set_con_max_width_content(pnlista_t *pnlista, ULONG columna, VOBOOL con_max);
ORV2_EXPORT void pnlista_set_modo_calculo_ancho_cabecera(pnlista_t *pnlista, ULONG columna, ULONG modo);
ORV2_EXPORT void pnlista_set_tipo_color_fondo_columna(pnlista_t *pnlista, ULONG columna, ULONG tipo);
ORV2_EXPORT void pnlista_set_tipo_propagacion_valor_cabecera(pnlista_t *pnlista, ULONG columna, ULONG tipo);
/* Shows or hides the column; at once when the panel exists. */
ORV2_EXPORT void pnlista_set_visible_cabecera(pnlista_t *pnlista, ULONG columna, VOBOOL visible);
ORV2_EXPORT VOBOOL pnlista_get_visible_cabecera(pnlista_t *pnlista, ULONG columna);

/* ---- Rows ---- */

/* Appends an empty row after the last child of `padre` (null: after the last top-level row)
   and stores it in `*pnfila_anadida` (borrowed: the list owns it). */
ORV2_EXPORT void pnlista_append_fila_vacia(pnlista_t *pnlista, pnlista_fila_t *padre, pnlista_fila_t **pnfila_anadida);
/* Removes `*pnfila_anadida`, a child of `padre` (null: a top-level row), destroys it with its
   cells, its subtree and its owned item, and clears the pointer; lines that a built panel shows
   of it go first. A row that is not there is reported and kept. */
ORV2_EXPORT void pnlista_borra_fila_vacia(pnlista_t *pnlista, pnlista_fila_t *padre, pnlista_fila_t **pnfila_anadida);
/* Returns a new empty path tree, owned by the caller, destroyed with apunorde_destruye. */
ORV2_EXPORT apunorde_t *pnlista_crea_arbus_vacio(void);
/* Finds or appends the rows of the path `ruta` (one text per level, compared exactly) under
   `padre`, remembered in `arbus`: a new level's row gets a text cell in `ind_columna` and the
   background kind `tipo_color_fondo`; a level found again keeps its row as it is. `*pnfila`
   (may be null) receives the row of the last text, or `padre` for an empty path (also after
   a report). */
ORV2_EXPORT void pnlista_append_get_fila_vacia(pnlista_t *pnlista, apunorde_t *arbus, const ArrCadenaU *ruta,
                                               ULONG ind_columna, ULONG tipo_texto, ULONG atributo_texto,
                                               ULONG tipo_color_fondo, pnlista_fila_t *padre, pnlista_fila_t **pnfila);
/* Store the row's colour kinds and whether it shows an expansion icon. */
ORV2_EXPORT void pnlista_set_tipo_color_fondo_fila(pnlista_fila_t *pnfila, ULONG tipo);
ORV2_EXPORT void pnlista_set_tipo_color_texto_fila(pnlista_fila_t *pnfila, ULONG tipo);
ORV2_EXPORT void pnlista_set_mostrar_icono_expansion_fila(pnlista_fila_t *pnfila, VOBOOL mostrar);
/* Raises the row's level (its indentation on the tree column) to `nivel`; never lowers it. */
ORV2_EXPORT void pnlista_set_indentacion_minima_fila(pnlista_fila_t *pnfila, ULONG nivel);

/* ---- Items of rows ----
   Hosts call the macros below, which name the item's type. */

/* Stores the item (borrowed, or owned when `destruye` is given: called with the item's address
   when the row dies) and a copy of `tipo`. A row that has an item already is reported and
   keeps it (an owned new item is destroyed). */
ORV2_EXPORT void pnlista_nousar_set_item_fila(pnlista_fila_t *pnfila, void *item, const char *tipo,
                                              vo_destructor_t destruye);
/* The item when its type is exactly `tipo`, else null; borrowed. */
ORV2_EXPORT void *pnlista_nousar_get_item_fila(pnlista_fila_t *pnfila, const char *tipo);
ORV2_EXPORT VOBOOL pnlista_nousar_es_item_fila_del_tipo_dado(pnlista_fila_t *pnfila, const char *tipo);
/* A number as the row's item, for rows that carry no other one (an owned earlier item is
   destroyed first); and the number back. */
ORV2_EXPORT void pnlista_set_item_fila_ulong(pnlista_fila_t *pnfila, ULONG valor);
ORV2_EXPORT ULONG pnlista_get_item_fila_ulong(pnlista_fila_t *pnfila);

/* ---- Cells ----
   Each appender puts a new cell into slot `columna` of the row, destroying the cell that was
   there (never the host's variables behind it). */

ORV2_EXPORT void pnlista_append_celda_icono(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono);
ORV2_EXPORT void pnlista_append_celda_multicono(pnlista_fila_t *pnfila, ULONG columna,
                                                struct rbnmulticono_t *multicono);
ORV2_EXPORT void pnlista_append_celda_texto(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto,
                                            ULONG tipo_texto, ULONG atributo_texto);
/* Takes `*texto` over and clears it. */
ORV2_EXPORT void pnlista_append_celda_texto_original(pnlista_fila_t *pnfila, ULONG columna, WCHAR **texto,
                                                     ULONG tipo_texto, ULONG atributo_texto);
/* The number as its decimal text, and as the cell's sort value. */
ORV2_EXPORT void pnlista_append_celda_ulong(pnlista_fila_t *pnfila, ULONG columna, ULONG valor, ULONG tipo_texto,
                                            ULONG atributo_texto);
ORV2_EXPORT void pnlista_append_celda_icono_texto(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                                  const WCHAR *texto, ULONG tipo_texto);
ORV2_EXPORT void pnlista_append_celda_multicono_texto(pnlista_fila_t *pnfila, ULONG columna,
                                                      struct rbnmulticono_t *multicono, const WCHAR *texto,
                                                      ULONG tipo_texto);
/* Buttons. The two callbacks are the cell's (destroyed with it) when `callbacks_propios` is 1,
   else they stay the host's; a click counts as a change of the list's data when
   `provoca_cambios` is 1. */
ORV2_EXPORT void pnlista_append_celda_boton(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                            Callback *callback_dialogo, Callback *callback, VOBOOL callbacks_propios,
                                            VOBOOL provoca_cambios);
ORV2_EXPORT void pnlista_append_celda_boton_con_texto(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono,
                                                      const WCHAR *texto, ULONG tipo_texto, Callback *callback_dialogo,
                                                      Callback *callback, VOBOOL callbacks_propios,
                                                      VOBOOL provoca_cambios);
/* A button whose ribbon cell the host's `callback_rellena_rbncelda` fills (the cell's when
   `rbncelda_propio` is 1, else the host's). */
ORV2_EXPORT void pnlista_append_celda_boton_rbncelda(pnlista_fila_t *pnfila, ULONG columna,
                                                     Callback *callback_rellena_rbncelda, VOBOOL rbncelda_propio,
                                                     Callback *callback_dialogo, Callback *callback,
                                                     VOBOOL callbacks_propios, VOBOOL provoca_cambios);
/* A check bound to the host's `*dato`, drawn with the check-icon kind given. */
ORV2_EXPORT void pnlista_append_celda_check(pnlista_fila_t *pnfila, ULONG columna, VOBOOL *dato,
                                            ULONG tipo_icono_check);
/* A check whose value `*callback_get` answers and whose toggle goes to `*callback_set`; both
   taken over. */
ORV2_EXPORT void pnlista_append_dato_callback_check(pnlista_fila_t *pnfila, ULONG columna, Callback **callback_get,
                                                    Callback **callback_set, ULONG tipo_icono_check);
ORV2_EXPORT void pnlista_append_celda_check_icono_y_texto(pnlista_fila_t *pnfila, ULONG columna, VOBOOL *dato,
                                                          ULONG tipo_icono_check, struct Imagen_t *icono,
                                                          const WCHAR *texto, ULONG tipo_texto);
/* An enumerated value bound to the host's `*dato_enum_ulong`, shown as `func_get_icono` of
   it; `dato_extra` is stored for the host. Hosts call pnlista_append_celda_enum_icono. */
ORV2_EXPORT void pnlista_nousar_append_celda_enum_icono(pnlista_fila_t *pnfila, ULONG columna, ULONG *dato_enum_ulong,
                                                        pnlista_FPtr_valores_enum_ulong func_get_valores,
                                                        pnlista_FPtr_icono_enum_ulong func_get_icono,
                                                        uint64_t dato_extra);

/* Cell setters: the slot must hold a cell. */
ORV2_EXPORT void pnlista_set_icono_celda(pnlista_fila_t *pnfila, ULONG columna, struct Imagen_t *icono);
ORV2_EXPORT void pnlista_set_texto_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto);
/* Takes `*texto` over and clears it. */
ORV2_EXPORT void pnlista_set_texto_celda_original(pnlista_fila_t *pnfila, ULONG columna, WCHAR **texto);
/* A second, right-aligned text (required) with its text colour kind. */
ORV2_EXPORT void pnlista_set_texto_derecha_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *texto,
                                                 ULONG tipo_color);
/* A null tooltip changes nothing. */
ORV2_EXPORT void pnlista_set_tooltip_celda(pnlista_fila_t *pnfila, ULONG columna, const WCHAR *tooltip);
ORV2_EXPORT void pnlista_set_tipo_color_fondo_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG tipo);
ORV2_EXPORT void pnlista_set_tipo_color_texto_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG tipo);
ORV2_EXPORT void pnlista_set_indentacion_celda(pnlista_fila_t *pnfila, ULONG columna, ULONG indentacion);
/* 0 for an empty slot. */
ORV2_EXPORT ULONG pnlista_get_indentacion_celda(pnlista_fila_t *pnfila, ULONG columna);
/* The cell sorts by `valor` whatever its kind. */
ORV2_EXPORT void pnlista_set_valor_para_ordenacion(pnlista_fila_t *pnfila, ULONG columna, double valor);
ORV2_EXPORT void pnlista_set_es_celda_no_provoca_cambios(pnlista_fila_t *pnfila, ULONG columna);
/* Launched without datum when the cell is clicked; a cell keeps its first one. */
ORV2_EXPORT void pnlista_set_callback_pulsado_celda(pnlista_fila_t *pnfila, ULONG columna, Callback **callback);

/* The colour (0xRRGGBB) of a background kind, and of a text colour kind for a text kind, in
   the current theme. A kind outside its table is reported and gives kind 0's colour. */
ORV2_EXPORT ULONG pnlista_color_rgb_tipo_color_fondo(ULONG tipo);
ORV2_EXPORT ULONG pnlista_color_rgb_tipo_color_texto(ULONG tipo, ULONG tipo_texto);

/* ---- Attributes of the list (applied when the panel is built) ---- */

/* The row height in pixels (VO_ULONG_NINGUNO: the toolkit's). */
ORV2_EXPORT void pnlista_set_alto_fila_pixels(pnlista_t *pnlista, ULONG alto);
/* The preferred size in pixels (default 200 wide, three rows high); VO_ULONG_NINGUNO keeps a
   value. A null list does nothing. */
ORV2_EXPORT void pnlista_set_dimensiones_preferidas(pnlista_t *pnlista, ULONG ancho, ULONG alto);
/* The panel's least height fits the header and every row of the tree. */
ORV2_EXPORT void pnlista_set_atributo_con_alto_fijo(pnlista_t *pnlista, VOBOOL alto_fijo);
/* The header row is shown (default 1). */
ORV2_EXPORT void pnlista_set_atributo_con_cabecera(pnlista_t *pnlista, VOBOOL con_cabecera);
/* The list's border and the toolkit's two separator-line flags (default 1, 1, 1). */
ORV2_EXPORT void pnlista_set_atributo_con_lineas_separacion(pnlista_t *pnlista, VOBOOL con_borde, VOBOOL lineas_1,
                                                            VOBOOL lineas_2);
/* A click on a header sorts by its column. */
ORV2_EXPORT void pnlista_set_atributo_es_ordenable(pnlista_t *pnlista, VOBOOL ordenable);
/* The tree column, indented by level and carrying the expansion icon (default 0). */
ORV2_EXPORT void pnlista_set_atributo_ind_columna_indentacion(pnlista_t *pnlista, ULONG columna);
/* How the toolkit draws focus and selection (default 1); 5 also turns typing to search off. */
ORV2_EXPORT void pnlista_set_atributo_tipo_foco(pnlista_t *pnlista, ULONG tipo_foco);
ORV2_EXPORT void pnlista_set_atributo_mostrar_scroll_horizontal_cuando_no_quepan_columnas(pnlista_t *pnlista);
ORV2_EXPORT void pnlista_set_atributo_no_contraer_expandir_filas_con_doble_click(pnlista_t *pnlista);
/* Rows appended afterwards show no expansion icon unless set per row. */
ORV2_EXPORT void pnlista_set_atributo_no_mostrar_icono_expansion_por_defecto(pnlista_t *pnlista);
ORV2_EXPORT void pnlista_set_atributo_sin_evento_cambio_datos_al_cambiar_seleccion(pnlista_t *pnlista);
ORV2_EXPORT void pnlista_set_atributo_sin_menu_contextual_por_defecto(pnlista_t *pnlista);

/* ---- Callbacks of the list ----
   Each takes `*callback` over; a list keeps the first it was given (a second is reported and
   destroyed). */
/* Launched without datum when the user selects another row. */
ORV2_EXPORT void pnlista_set_callback_seleccion_fila(pnlista_t *pnlista, Callback **callback);
/* Launched without datum on a double click, in place of expanding or collapsing. */
ORV2_EXPORT void pnlista_set_callback_doble_click_fila(pnlista_t *pnlista, Callback **callback);
/* Launched without datum after every change made in the list. */
ORV2_EXPORT void pnlista_set_callback_cambio_en_lista(pnlista_t *pnlista, Callback **callback);
/* Launched with the context menu's tree, to append the host's options. */
ORV2_EXPORT void pnlista_set_callback_menu_contextual_fila(pnlista_t *pnlista, Callback **callback);
/* Launched without datum to make the host append the rows again. */
ORV2_EXPORT void pnlista_set_callback_regenera_pnlista(pnlista_t *pnlista, Callback **callback);

/* ---- Button bars ---- */

/* The edit bar: up to four edit handlers and the move handlers (both needed for the move
   buttons), each launched with the list's dialog and answering 1 when the rows must be built
   again through `callback_regenera_pnlista`. Every callback is the list's from then on (a null
   one: no button). A list takes one edit bar: a second call is reported and destroys what it
   was given; a regeneration callback set already is kept (the one given is destroyed). */
ORV2_EXPORT void pnlista_btnlis_set_con_botonera_lista(pnlista_t *pnlista, Callback *callback_botonera_1,
                                                       Callback *callback_botonera_2, Callback *callback_botonera_3,
                                                       Callback *callback_botonera_4, VOBOOL flag_botonera,
                                                       Callback *callback_subir, Callback *callback_bajar,
                                                       Callback *callback_regenera_pnlista, ULONG modo_guardado,
                                                       ULONG ind_columna_id);
/* A button of the plain bar: `id` (required) and the texts copied, the icon and the action
   taken over; the action is launched with the list's dialog and answers 1 to build the rows
   again. */
ORV2_EXPORT void pnlista_btnlis_append_boton_a_botonera(pnlista_t *pnlista, const char *id, const WCHAR *texto,
                                                        const WCHAR *tooltip, struct Imagen_t *icono,
                                                        Callback *accion);
ORV2_EXPORT void pnlista_btnlis_append_separador_a_botonera(pnlista_t *pnlista);
/* The host's own toolbar buttons beside the list: the elements are appended and the array
   destroyed (the host must not use it again); null changes nothing. */
ORV2_EXPORT void pnlista_btnli_append_botones_extra_botonera(pnlista_t *pnlista, ArrPuntero *botones);
/* The host's menu tree beside the list (borrowed: it must outlive the panel); the first kept. */
ORV2_EXPORT void pnlista_btnli_set_arbol_menu_extra(pnlista_t *pnlista, ArbolMenu_t *arbol);

/* ---- Data of the host ---- */
/* `dato` dies with the list: `destruye` is called with its address. Hosts call
   pnlista_append_dato_asociado_destruirST. */
ORV2_EXPORT void pnlista_nousar_append_dato_asociado_destruir(pnlista_t *pnlista, void *dato, vo_destructor_t destruye);

/* ---- Queries ----
   Rows answered are borrowed from the list. The visible rows are those the panel shows, in
   display order; before the panel none. */
ORV2_EXPORT ULONG pnlista_num_filas_visibles(pnlista_t *pnlista);
ORV2_EXPORT pnlista_fila_t *pnlista_get_fila_con_indice(pnlista_t *pnlista, ULONG ind);
ORV2_EXPORT ULONG pnlista_get_ind_fila_seleccionada(pnlista_t *pnlista);
ORV2_EXPORT pnlista_fila_t *pnlista_get_fila_seleccionada(pnlista_t *pnlista);
/* The visible row under the mouse pointer; needs the panel (before it: none). */
ORV2_EXPORT ULONG pnlista_get_ind_fila_debajo_del_raton(pnlista_t *pnlista);
ORV2_EXPORT pnlista_fila_t *pnlista_get_fila_debajo_del_raton(pnlista_t *pnlista);
ORV2_EXPORT pnlista_fila_t *pnlista_get_pnfila_padre(pnlista_fila_t *pnfila);
/* The row's child array, borrowed; null before its first child. */
ORV2_EXPORT ArrPuntero *pnlista_get_pnfilas_hijas(pnlista_fila_t *pnfila);
ORV2_EXPORT ULONG pnlista_num_filas_hijas(pnlista_fila_t *pnfila);
/* Searches the tree, parents before children, for a row whose item equals `item` (by
   `iguales(item of the row, item)`, or the same pointer without one). Found: `*fila` gets it
   and `*fila_hija` its first child when that child's item is equal too (else null); answers 1.
   Not found: 0, both untouched. Either address may be null. Hosts call
   pnlista_existe_fila_con_item_fila_dadoST. */
ORV2_EXPORT VOBOOL pnlista_nousar_existe_fila_con_item_fila_dado(pnlista_t *pnlista, const void *item,
                                                                 vo_iguales_t iguales, pnlista_fila_t **fila,
                                                                 pnlista_fila_t **fila_hija);

/* ---- Ready icons (each a new image, owned by the caller) and sizes ---- */
ORV2_EXPORT struct Imagen_t *pnlista_icono_3dalamb(void);
ORV2_EXPORT struct Imagen_t *pnlista_icono_3dsolid(void);
ORV2_EXPORT struct Imagen_t *pnlista_icono_3dtrans(void);
ORV2_EXPORT struct Imagen_t *pnlista_icono_candado(VOBOOL cerrado);
ORV2_EXPORT struct Imagen_t *pnlista_icono_check(VOBOOL marcado);
/* A check drawn as a radio button. */
ORV2_EXPORT struct Imagen_t *pnlista_icono_radio_simulado_con_vobools(VOBOOL marcado);
/* The width in pixels of that many characters. */
ORV2_EXPORT ULONG pnlista_cars_a_px(ULONG caracteres);

/* ---- The panel ---- */

/* Builds the panel and hands the list over to it (the host's pointer stays valid while the
   panel lives). A list gets one panel: a second call is reported and answers null. */
ORV2_EXPORT struct Panel_t *pnlista_panel(pnlista_t *pnlista);
/* Borrowed: the toolkit list, null before the panel. */
ORV2_EXPORT struct Lista_t *pnlista_get_lista(pnlista_t *pnlista);
/* Borrowed: the dialog that shows the list, null before the panel or outside a dialog. */
ORV2_EXPORT struct Dialogo_t *pnlista_get_dlg_padre(pnlista_t *pnlista);
/* Lays the columns out again; nothing before the panel. */
ORV2_EXPORT void pnlista_reorganiza_columnas_lista(pnlista_t *pnlista);
/* Draws the row's line again when the panel shows it; nothing otherwise. */
ORV2_EXPORT void pnlista_redibuja_fila(pnlista_t *pnlista, pnlista_fila_t *fila);

/* ---- The tree and the selection ----
   Before the panel only pnlista_set_fila_seleccionada does something (it remembers the row). */

/* Expands (`expandir` 1) or collapses (0) the selected row when the selection is on the tree
   column and the row shows an expansion icon and has a child array; `pnfila` is not consulted.
   Nothing before the panel. */
ORV2_EXPORT void pnlista_expande_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL expandir);
/* Applies the selection again to the lines shown, telling the host's selection callback. */
ORV2_EXPORT void pnlista_actualiza_seleccion(pnlista_t *pnlista);
/* Selects the row (borrowed; null deselects), opening its collapsed ancestors first, outermost
   first, without telling the host. Before the panel the row is remembered and selected when the
   panel is built; while a saved view is pending it becomes the view's row to select (when the
   view allows it, else the call is ignored). */
ORV2_EXPORT void pnlista_set_fila_seleccionada(pnlista_t *pnlista, pnlista_fila_t *fila);
/* Marks the row (borrowed; null: none) drawn as cut (`es_cut` 1, 0xCCCCCC) or copied
   (0xEEEEEE); one row at a time. A row that dies loses its mark. */
ORV2_EXPORT void pnlista_set_fila_cut_o_copy(pnlista_t *pnlista, pnlista_fila_t *fila, VOBOOL es_cut);

/* ---- Locks of value cells ----
   The cell shows `valor_bloqueado` while it is locked (`bloqueada` 1), whatever the host's
   variable holds, and a click leaves it alone. Locking or unlocking propagates the locked value
   through a column with propagation and tells the host's change callback; the same lock again
   does nothing. `*cambiado` (may be null) receives whether the value shown changed. A cell of
   another kind is reported and left as it is. Before the panel the lock and the propagation are
   made all the same. */
ORV2_EXPORT void pnlista_bloquea_celda_check(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna,
                                             VOBOOL bloqueada, VOBOOL valor_bloqueado, VOBOOL *cambiado);
/* Hosts call pnlista_bloquea_celda_enum. */
ORV2_EXPORT void pnlista_nousar_bloquea_celda_enum(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna,
                                                   VOBOOL bloqueada, ULONG valor_bloqueado, VOBOOL *cambiado);

/* ---- Saved views and regeneration ----
   Rows are recognised across a rebuild by their path id: the identifiers of the row's ancestors
   and its own joined by "///", a row's identifier being the one given below, else the text of
   its identifying column, else "". While a view is pending (from
   pnlista_vacia_filas_lista_guardando_estado_anterior or pnlista_set_estado_nueva_construccion
   until pnlista_regenera_filas_lista_reponiendo_estado_anterior) pnlista_set_expandido_fila
   takes the saved expansion. A list destroyed with a view pending reports it and destroys it. */

/* Returns a new view of the list (its expanded rows, and the selection by index when
   `por_indice` is 1, else by the selected row's path id), owned by the caller until it is
   handed to a list; null for a null list. */
ORV2_EXPORT pnlista_estado_t *pnlista_guarda_estado(pnlista_t *pnlista, ULONG ind_columna_id, VOBOOL por_indice);
/* Destroys `*estado` and clears the pointer; a null one is reported. */
ORV2_EXPORT void pnlista_destruye_estado(pnlista_estado_t **estado);
/* The list takes `estado` over as its pending view, to be applied by
   pnlista_regenera_filas_lista_reponiendo_estado_anterior; one pending already is reported and
   destroyed. */
ORV2_EXPORT void pnlista_set_estado_nueva_construccion(pnlista_t *pnlista, pnlista_estado_t *estado);
/* Saves the pending view and destroys every row. `modo` 0 keeps the selected index, 1 the
   expanded rows and the index, 2 the expanded rows and the selected row by path id (with at most
   one visible row: the index alone); another mode is reported and saves as 0. A view pending
   already is reported and nothing is done. */
ORV2_EXPORT void pnlista_vacia_filas_lista_guardando_estado_anterior(pnlista_t *pnlista, ULONG modo,
                                                                    ULONG ind_columna_id);
/* Builds the visible rows again from the rows appended, applies the pending view (the row by
   path id, the index, or the row chosen meanwhile; a lost row gives the first, an index past the
   end the last) and destroys it. The host's selection callback hears only of a list left
   without rows. */
ORV2_EXPORT void pnlista_regenera_filas_lista_reponiendo_estado_anterior(pnlista_t *pnlista);
/* The whole regeneration through the host's regeneration callback (nothing without one, and
   nothing, after a report, inside another regeneration). */
ORV2_EXPORT void pnlista_regenera_pnlista(pnlista_t *pnlista);
/* Whether pnlista_set_fila_seleccionada may choose the row to select while a view is pending
   (1 when the view is made); without a pending view it is reported. */
ORV2_EXPORT void pnlista_permitir_set_fila_seleccionada_durante_guardado_estado(pnlista_t *pnlista,
                                                                               VOBOOL permitir);
/* The row's expansion while rows are appended: with a pending view that holds expanded rows, the
   saved one, whatever `expandido` says. Call it once the row has its parent and identifier.
   Outside a pending view, on a row the panel shows, the row opens or closes on the screen. */
ORV2_EXPORT void pnlista_set_expandido_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL expandido);
/* Makes `*expandido` (borrowed; required) the row's mirror of its expansion, then
   pnlista_set_expandido_fila with its value. */
ORV2_EXPORT void pnlista_set_expandido_pp_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL *expandido);
/* The row's identifier (copied), given once: a second is reported and the first kept. */
ORV2_EXPORT void pnlista_set_id_unico_para_guardar_reponer_estado_fila(pnlista_fila_t *pnfila, const WCHAR *id);
/* The same with a number, as its decimal digits followed by "l" (42: "42l"). */
ORV2_EXPORT void pnlista_set_id_unico_ulong_para_guardar_reponer_estado_fila(pnlista_fila_t *pnfila, ULONG id);
/* The row to select after the next view saved with its expanded rows: the top-level row whose
   identifier is the number `id` ("42l"); it replaces an earlier one. */
ORV2_EXPORT void pnlista_set_id_unico_seleccionar_tras_guardar_reponer_estado(pnlista_t *pnlista, ULONG id);

/* ---- Listings ---- */

/* Returns a new look: the table spans the page, header rows on 0xF0F1F2 with a margin of 15,
   cells with the margins 10 and 10, the children of collapsed rows left out. Owned by the
   caller, destroyed with pnlista_destruye_datos_aspecto_listado (null tolerated; clears). */
ORV2_EXPORT pnlista_datos_aspecto_listado_t *pnlista_crea_datos_aspecto_listado_por_defecto(void);
ORV2_EXPORT void pnlista_destruye_datos_aspecto_listado(pnlista_datos_aspecto_listado_t **datos_aspecto_listado);
ORV2_EXPORT void pnlista_set_atributo_aspecto_listado_con_tabla_100_por_100(
    pnlista_datos_aspecto_listado_t *datos_aspecto_listado, VOBOOL al_100_por_100);
ORV2_EXPORT void pnlista_set_atributo_aspecto_listado_tener_en_cuenta_filas_expandidas(
    pnlista_datos_aspecto_listado_t *datos_aspecto_listado, VOBOOL tener_en_cuenta);
/* Header rows get full-width lines above and below instead of margins and a background. */
ORV2_EXPORT void pnlista_set_atributo_aspecto_listado_cabecera_con_linea_horizontal_superior_inferior(
    pnlista_datos_aspecto_listado_t *datos_aspecto_listado);
/* Appends the list to `documento` (borrowed) as one table with the look given (borrowed): the
   header row when the list shows one, then the rows depth first, the tree column indented 4
   spaces a level, checks and enumerations as their icons. Nothing for a list without rows or
   without columns. */
ORV2_EXPORT void pnlista_append_documento(pnlista_t *pnlista, pnlista_datos_aspecto_listado_t *datos_aspecto_listado,
                                          struct Documento_t *documento);
/* Appends the list to `documento` as plain lines: the titles, then every row depth first
   (collapsed ones too), each the texts its cells sort by joined by ", " (a number as "%g", a
   ticked check "X"). For tests. */
ORV2_EXPORT void pnlista_append_documento_para_test(pnlista_t *pnlista, struct Documento_t *documento);

/* ---- Row search ---- */

/* Runs the text search dialog `id_dialogo` (child of `padre`, may be null) over every row of the
   tree depth first, collapsed ones too: a line per row with its path (the texts of
   `columna_ruta` down to it), the texts of `columna_texto` and `columna_texto2` and the icon of
   `columna_icono` (VO_ULONG_NINGUNO: none), with `texto_inicial` (may be null) typed. When the
   user accepts a line, its row is selected, its ancestors opened. `*ind_seleccion` (may be null)
   gives the starting line and receives the last one, accepted or not; a line is a row's
   position in that depth-first order. */
ORV2_EXPORT void pnlista_lanza_seleccion_fila_mediante_pnbustxt(pnlista_t *pnlista, const char *id_dialogo,
                                                                ULONG columna_ruta, ULONG columna_texto,
                                                                ULONG columna_texto2, ULONG columna_icono,
                                                                const WCHAR *texto_inicial, ULONG *ind_seleccion,
                                                                struct Dialogo_t *padre);

/* ---- Ready-made selection of identifiers ---- */

/* Returns a new panel (list "selec_arrcad", sortable) of a row per identifier of `ids`: a check,
   with a header check for them all, and the text of `textos` at the same index (titled
   `titulo`, copied). `seleccionados` holds the identifiers ticked: a tick edits it at once (so
   a cancelled dialog keeps the ticks made, in their order); on acceptance it is rewritten in
   the order of `ids`, and identifiers not among `ids` are dropped. `ids`, `textos` and
   `seleccionados` are borrowed and must outlive the panel; a missing text is empty. A null
   array is reported and answers null. */
ORV2_EXPORT struct Panel_t *pnlista_panel_seleccion_ids_ArrCadena_u(ArrCadenaU *ids, ArrCadenaU *textos,
                                                                   const WCHAR *titulo, ArrCadenaU *seleccionados);
/* The same with 8-bit identifiers (the texts and the title stay wide). */
ORV2_EXPORT struct Panel_t *pnlista_panel_seleccion_ids_ArrCadena(ArrCadena *ids, ArrCadenaU *textos,
                                                                 const WCHAR *titulo, ArrCadena *seleccionados);

VO_EXTERN_C_END

/* ---- Typed forms of the nousar_ operations ----
   T is a structure tag (the ...ST forms, item type "struct T") or a type name (...TD). A
   destroyer is void f(struct T **) or NULL; a comparison VOBOOL f(const struct T *, const
   struct T *) or NULL. An item or function of another type does not compile. */
#define pnlista_set_item_fila_con_tipo(pnfila, item, tipo, destruye)                            \
    pnlista_nousar_set_item_fila((pnfila), ARR_ELEMENTO_(item, tipo), #tipo,                    \
                                 ARR_DESTRUCTOR_(destruye, tipo))
#define pnlista_set_item_filaST(pnfila, item, T, destruye) \
    pnlista_set_item_fila_con_tipo(pnfila, item, struct T, destruye)
#define pnlista_set_item_filaTD(pnfila, item, T, destruye) pnlista_set_item_fila_con_tipo(pnfila, item, T, destruye)

#define pnlista_get_item_fila_con_tipo(pnfila, tipo) ((tipo *)pnlista_nousar_get_item_fila((pnfila), #tipo))
#define pnlista_get_item_filaST(pnfila, T) pnlista_get_item_fila_con_tipo(pnfila, struct T)
#define pnlista_get_item_filaTD(pnfila, T) pnlista_get_item_fila_con_tipo(pnfila, T)

#define pnlista_es_item_fila_del_tipo_dadoST(pnfila, T) pnlista_nousar_es_item_fila_del_tipo_dado((pnfila), "struct " #T)
#define pnlista_es_item_fila_del_tipo_dadoTD(pnfila, T) pnlista_nousar_es_item_fila_del_tipo_dado((pnfila), #T)

#define PNLISTA_IGUALES_(iguales, tipo) \
    ((void)sizeof(1 ? (iguales) : (VOBOOL(*)(const tipo *, const tipo *))0), VO_IGUALES(iguales))
#define pnlista_existe_fila_con_item_fila_dadoST(pnlista, item, T, iguales, fila, fila_hija)                 \
    pnlista_nousar_existe_fila_con_item_fila_dado((pnlista), ARR_ELEMENTO_CONST_(item, struct T),            \
                                                  PNLISTA_IGUALES_(iguales, struct T), (fila), (fila_hija))
#define pnlista_existe_fila_con_item_fila_dadoTD(pnlista, item, T, iguales, fila, fila_hija)                 \
    pnlista_nousar_existe_fila_con_item_fila_dado((pnlista), ARR_ELEMENTO_CONST_(item, T),                   \
                                                  PNLISTA_IGUALES_(iguales, T), (fila), (fila_hija))

#define pnlista_append_dato_asociado_destruirST(pnlista, dato, T, destruye)                               \
    pnlista_nousar_append_dato_asociado_destruir((pnlista), ARR_ELEMENTO_(dato, struct T),               \
                                                 ARR_DESTRUCTOR_(destruye, struct T))
#define pnlista_append_dato_asociado_destruirTD(pnlista, dato, T, destruye)                               \
    pnlista_nousar_append_dato_asociado_destruir((pnlista), ARR_ELEMENTO_(dato, T), ARR_DESTRUCTOR_(destruye, T))

#define pnlista_append_celda_enum_icono(pnfila, columna, dato_enum_ulong, func_get_valores, func_get_icono,      \
                                        dato_extra)                                                             \
    pnlista_nousar_append_celda_enum_icono((pnfila), (columna), ARR_ELEMENTO_(dato_enum_ulong, ULONG),           \
                                           (func_get_valores), (func_get_icono), (dato_extra))

#define pnlista_bloquea_celda_enum(pnlista, pnfila, columna, bloqueada, valor_bloqueado, cambiado)         \
    pnlista_nousar_bloquea_celda_enum((pnlista), (pnfila), (columna), (bloqueada), (valor_bloqueado),        \
                                      ARR_ELEMENTO_(cambiado, VOBOOL))

#endif
