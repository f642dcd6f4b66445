/* The table: a grid of typed cells bound to the host's variables, with headers, header
   groups, a button bar, paging, totals and selection.

   A host makes an empty table (pntabla_crea_vacio), sets its attributes, appends the headers
   (the n-th header appended is column n), the bar buttons and the cells (each optionally
   followed by modifiers of that cell), and hands the table to a panel builder, which takes it
   over; the panel destroys it with itself. No operation here destroys a table.

   Conventions of every operation below:
   - The table comes first; a null table is reported ("(pntabla) != NULL") and the call does
     nothing else (what it takes over is destroyed; getters answer null).
   - Texts are copied; the host keeps its own. The forms ending in _u take wide texts, the
     others 8-bit ones (Windows-1252), except where a declaration says otherwise; component
     names are 8-bit in both.
   - An image (struct Imagen_t *) is taken over. A callback given as Callback ** is taken
     over and the host's pointer cleared; a null address counts as no callback.
   - A variable bound to a cell is borrowed: it must live as long as the table, which reads and
     writes it in place.
   - Rows are below 100000 and columns below 10000; a row or a block past them, or a block
     whose first row or column comes after its last, is reported and refused.

   Host callbacks launched with a datum receive it in the leading 8-byte slot of their block,
   so they are made with one (vemospy_parametro(n, 8, 0, ...)):
   - cell, column and table change callbacks (answer a regeneration kind below) and accept
     callbacks: the dialog;
   - the set-text callbacks of text cells: the edited text (the cell's own copy, borrowed for
     the call);
   - the check-set callback (callback_set_valor): the address of the new value;
   - the builder of a combo box bound to a u16 (callback_crea_cajasel): the bound u16's address;
   - button actions and the action on mark (accion_al_marcar): the dialog;
   - the compliance callback: the address of a wide-text pointer, set to null, where it may
     leave a new tooltip text (the table frees it); it answers the state. */
#ifndef ORVANES2_PNTABLA_H
#define ORVANES2_PNTABLA_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/funciones.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>
#include <plataforma/unicode.h>

VO_EXTERN_C_BEGIN

/* A table; opaque. */
struct pntabla_t;
/* A units object of the units library and a unit of use of the unit-configuration library;
   the host's, borrowed by the cells that use them. */
struct vemoud_unidades_t;
struct voudcuso_t;

/* Regeneration kinds, the answer of change callbacks and of button actions that regenerate. */
#define i_TREGEN_NINGUNA 0u                      /* nothing */
#define i_TREGEN_CELDA 1u                        /* refresh the cell from the bound values */
#define i_TREGEN_FILA 2u                         /* refresh its row */
#define i_TREGEN_COLUMNA 3u                      /* refresh its column */
#define i_TREGEN_CELDAS 4u                       /* refresh every cell */
#define i_TREGEN_TABLA_CONSERVANDO_SELECCION 5u  /* re-run the fill function, keep the marks */
#define i_TREGEN_TABLA 6u                        /* re-run the fill function */

/* ---- Creation ---- */

/* Returns a new empty table, owned by the caller until a panel builder takes it over. */
ORV2_EXPORT struct pntabla_t *pntabla_crea_vacio(void);

/* ---- Attributes ----
   Each stores its value and does nothing else; values are checked when the grid is built. */

/* The header row is shown (default 1). */
ORV2_EXPORT void pntabla_set_atributo_con_cabecera(struct pntabla_t *pntabla, VOBOOL con_cabecera);
ORV2_EXPORT void pntabla_set_atributo_con_cabeceras_en_negrita(struct pntabla_t *pntabla, VOBOOL negrita);
/* An extra first column with the row numbers. */
ORV2_EXPORT void pntabla_set_atributo_con_columna_posicion(struct pntabla_t *pntabla, VOBOOL con_columna);
/* The grid is built when the panel is first shown. */
ORV2_EXPORT void pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez(struct pntabla_t *pntabla);
/* Cells are built in layers: a text over the edit, which only the focus cell shows. */
ORV2_EXPORT void pntabla_set_atributo_edicion_en_dcapa(struct pntabla_t *pntabla, VOBOOL en_dcapa);
/* A click on a label may launch its row's edit button (where the column allows it). */
ORV2_EXPORT void pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta(struct pntabla_t *pntabla);
/* Paging on, with this many lines a page (1 to 100; default 25). */
ORV2_EXPORT void pntabla_set_atributo_mostrar_por_paginas(struct pntabla_t *pntabla, ULONG num_lineas_por_pagina);
/* How the selection shows: 0 not at all (default), 1 and 2 whole rows, 3 single cells. */
ORV2_EXPORT void pntabla_set_atributo_muestra_seleccion(struct pntabla_t *pntabla, ULONG tipo);
/* Changed data are not accepted into the host's variables before the change callbacks. */
ORV2_EXPORT void pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(struct pntabla_t *pntabla);
/* The grid shows at least this many rows; filler rows alternate colours with `filas_vacias_alternas`. */
ORV2_EXPORT void pntabla_set_atributo_num_minimo_filas_tabla(struct pntabla_t *pntabla, ULONG num_minimo_filas,
                                                             VOBOOL filas_vacias_alternas);
/* How cell components stick to their grid cells, 0 to 3. */
ORV2_EXPORT void pntabla_set_atributo_pegado(struct pntabla_t *pntabla, ULONG pegado);
/* The Left and Right keys move the focus. */
ORV2_EXPORT void pntabla_set_atributo_permitir_usar_teclas_izquierda_derecha(struct pntabla_t *pntabla);
ORV2_EXPORT void pntabla_set_atributo_redimensionable(struct pntabla_t *pntabla, VOBOOL redimensionable);
/* Multiple selection; a selection display of 0 becomes 2. */
ORV2_EXPORT void pntabla_set_atributo_seleccion_multiple(struct pntabla_t *pntabla);
/* Border type of the table, 0 to 4 (default 4). */
ORV2_EXPORT void pntabla_set_atributo_tipo_borde_tabla(struct pntabla_t *pntabla, ULONG tipo_borde);
/* How the table expands, 0 to 2. */
ORV2_EXPORT void pntabla_set_atributo_tipo_expansion(struct pntabla_t *pntabla, ULONG tipo_expansion);
/* Grid lines: 0 none, 1 both (default), 2 horizontal only, 3 vertical only. */
ORV2_EXPORT void pntabla_set_atributo_tipo_lineas_tabla(struct pntabla_t *pntabla, ULONG tipo_lineas,
                                                        VOBOOL linea_gruesa);
/* Scroll: 0 never (default), 1 to 4 the kind of scroll panel. */
ORV2_EXPORT void pntabla_set_atributo_tipo_scroll(struct pntabla_t *pntabla, ULONG tipo_scroll);
/* The title above the grid (copied; null: none) and its alignment code. Meant to be set once:
   a second title is reported and replaces the first. */
ORV2_EXPORT void pntabla_set_atributo_titulo_tabla_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                     ULONG alineacion);
ORV2_EXPORT void pntabla_set_atributo_titulo_tabla(struct pntabla_t *pntabla, const char *titulo,
                                                   ULONG alineacion);

/* ---- Headers ----
   One per column, from left to right. `ind_columna` (may be null) receives the new column's
   index. `ancho_minimo` is in characters, `longitud_maxima` limits the header's text (65535:
   none), `flag` 1 lets the column stretch with the table. Unless said otherwise a header
   allows a click on a label of its column to launch the row's edit button. */

/* Allows the label click only when the title has text. */
ORV2_EXPORT void pntabla_append_cabecera_u(struct pntabla_t *pntabla, const WCHAR *titulo, const WCHAR *tooltip,
                                           const WCHAR *ayuda, ULONG alineacion, uint16_t ancho_minimo,
                                           uint16_t flag, ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                         const char *ayuda, ULONG alineacion, uint16_t ancho_minimo, uint16_t flag,
                                         ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_con_longitud_maxima_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                               const WCHAR *tooltip, const WCHAR *ayuda,
                                                               ULONG alineacion, uint16_t ancho_minimo,
                                                               uint16_t longitud_maxima, uint16_t flag,
                                                               ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_con_longitud_maxima(struct pntabla_t *pntabla, const char *titulo,
                                                             const char *tooltip, const char *ayuda,
                                                             ULONG alineacion, uint16_t ancho_minimo,
                                                             uint16_t longitud_maxima, uint16_t flag,
                                                             ULONG *ind_columna);
/* The column ends with a totals cell. */
ORV2_EXPORT void pntabla_append_cabecera_con_total_final_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                           const WCHAR *tooltip, ULONG alineacion,
                                                           uint16_t ancho_minimo, VOBOOL total_en_negrita,
                                                           ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_con_total_final(struct pntabla_t *pntabla, const char *titulo,
                                                         const char *tooltip, ULONG alineacion,
                                                         uint16_t ancho_minimo, VOBOOL total_en_negrita,
                                                         ULONG *ind_columna);
/* A title of two lines, "titulo1\n(titulo2)" with `entre_parentesis` 1, else "titulo1\ntitulo2";
   with a null or empty `titulo2`, `titulo1` alone. */
ORV2_EXPORT void pntabla_append_cabecera_2tit_u(struct pntabla_t *pntabla, const WCHAR *titulo1,
                                                const WCHAR *titulo2, VOBOOL entre_parentesis,
                                                const WCHAR *tooltip, const WCHAR *ayuda, ULONG alineacion,
                                                uint16_t ancho_minimo, uint16_t flag, ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_2tit(struct pntabla_t *pntabla, const char *titulo1, const char *titulo2,
                                              VOBOOL entre_parentesis, const char *tooltip, const char *ayuda,
                                              ULONG alineacion, uint16_t ancho_minimo, uint16_t flag,
                                              ULONG *ind_columna);
/* A column of buttons: as wide as its title, centred, no label click. */
ORV2_EXPORT void pntabla_append_cabecera_boton_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                 const WCHAR *tooltip, ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_boton(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                               ULONG *ind_columna);
/* Button columns titled with the shared texts for delete, copy and edit. */
ORV2_EXPORT void pntabla_append_cabecera_boton_borrar(struct pntabla_t *pntabla, ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_boton_copiar(struct pntabla_t *pntabla, ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_boton_editar(struct pntabla_t *pntabla, ULONG *ind_columna);
/* A column of images: centred, no minimum width, no label click. */
ORV2_EXPORT void pntabla_append_cabecera_imagen_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                  ULONG *ind_columna);
ORV2_EXPORT void pntabla_append_cabecera_imagen(struct pntabla_t *pntabla, const char *titulo, ULONG *ind_columna);
/* The host's `panel` is shown as the header (no title, no label click). The panel is taken
   over: it becomes part of the grid, and dies with the table if no grid ever shows it. */
ORV2_EXPORT void pntabla_append_cabecera_panel_con_longitud_maxima_u(struct pntabla_t *pntabla,
                                                                     struct Panel_t *panel, const WCHAR *tooltip,
                                                                     const WCHAR *ayuda, ULONG alineacion,
                                                                     uint16_t ancho_minimo,
                                                                     uint16_t longitud_maxima, uint16_t flag,
                                                                     ULONG *ind_columna);
/* Titled with the shared text for reference, left-aligned, stretching. */
ORV2_EXPORT void pntabla_append_cabecera_referencia(struct pntabla_t *pntabla, uint16_t ancho_minimo,
                                                    ULONG *ind_columna);
/* Untitled: centred, no label click. */
ORV2_EXPORT void pntabla_append_cabecera_vacia(struct pntabla_t *pntabla, uint16_t ancho_minimo, uint16_t flag,
                                               ULONG *ind_columna);
/* Untitled with a maximum length: centred, label click allowed. */
ORV2_EXPORT void pntabla_append_cabecera_vacia_con_longitud_maxima(struct pntabla_t *pntabla,
                                                                   uint16_t ancho_minimo, uint16_t longitud_maxima,
                                                                   uint16_t flag, ULONG *ind_columna);
/* The line at the right of the header appended last (reported when there is none). */
ORV2_EXPORT void pntabla_append_linea_columna(struct pntabla_t *pntabla, ULONG tipo_linea);

/* ---- Header groups ----
   A title (required: a null one is reported and no group appended) over the columns
   `colu_ini` to `colu_fin`, in the group row `nivel` counted upwards from the header row. */

ORV2_EXPORT void pntabla_append_grupo_cabeceras_u_con_longitud_maxima(struct pntabla_t *pntabla,
                                                                      const WCHAR *titulo, const WCHAR *tooltip,
                                                                      ULONG colu_ini, ULONG colu_fin, ULONG nivel,
                                                                      ULONG nivel_superior, uint16_t ancho_minimo,
                                                                      uint16_t longitud_maxima);
ORV2_EXPORT void pntabla_append_grupo_cabeceras_u(struct pntabla_t *pntabla, const WCHAR *titulo,
                                                  const WCHAR *tooltip, ULONG colu_ini, ULONG colu_fin,
                                                  ULONG nivel, ULONG nivel_superior);
ORV2_EXPORT void pntabla_append_grupo_cabeceras(struct pntabla_t *pntabla, const char *titulo, const char *tooltip,
                                                ULONG colu_ini, ULONG colu_fin, ULONG nivel,
                                                ULONG nivel_superior);

/* ---- Bar buttons ----
   `nombre` (8-bit, required: a null one is reported and the button not appended) names the
   component; the image may be null. The action is launched with the dialog; a VOBOOL action
   answers whether the table's data changed, a _tregen action a regeneration kind. */

ORV2_EXPORT void pntabla_append_boton_u(struct pntabla_t *pntabla, const char *nombre, const WCHAR *texto,
                                        const WCHAR *tooltip, const WCHAR *ayuda, struct Imagen_t *imagen,
                                        Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_boton(struct pntabla_t *pntabla, const char *nombre, const char *texto,
                                      const char *tooltip, const char *ayuda, struct Imagen_t *imagen,
                                      Callback **callback_boton_ret_vobool);
/* At the right-hand end of the bar. */
ORV2_EXPORT void pntabla_append_boton_a_derecha_u(struct pntabla_t *pntabla, const char *nombre,
                                                  const WCHAR *texto, const WCHAR *tooltip, const WCHAR *ayuda,
                                                  struct Imagen_t *imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_boton_a_derecha(struct pntabla_t *pntabla, const char *nombre, const char *texto,
                                                const char *tooltip, const char *ayuda, struct Imagen_t *imagen,
                                                Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_boton_tregen_u(struct pntabla_t *pntabla, const char *nombre, const WCHAR *texto,
                                               const WCHAR *tooltip, const WCHAR *ayuda, struct Imagen_t *imagen,
                                               Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_boton_tregen(struct pntabla_t *pntabla, const char *nombre, const char *texto,
                                             const char *tooltip, const char *ayuda, struct Imagen_t *imagen,
                                             Callback **callback_boton_ret_regen);
/* The "nuevo" button: the text "Nuevo" in the current language and the new-data icon. */
ORV2_EXPORT void pntabla_append_boton_nuevo(struct pntabla_t *pntabla, Callback **callback_boton_ret_vobool);
/* The same with a regeneration action that stays the host's: borrowed, never destroyed by the
   table; the host keeps it alive as long as the table. */
ORV2_EXPORT void pntabla_append_boton_nuevo_const_tregen(struct pntabla_t *pntabla,
                                                         Callback *callback_boton_ret_regen);

/* ---- Rows ----
   Setters create the rows they need; getters need an existing row (a missing one is reported
   and answers null). An index is meant to be set once: a second setting is reported and
   overwrites. A range whose first row comes after its last does nothing; one that reaches past
   the last row a table may have is reported and changes nothing. */

ORV2_EXPORT void pntabla_set_indice_asociado1_a_fila(struct pntabla_t *pntabla, ULONG fila, ULONG indice);
ORV2_EXPORT void pntabla_set_indice_asociado1_a_fila_ini_fin(struct pntabla_t *pntabla, ULONG fila_ini,
                                                             ULONG fila_fin, ULONG indice);
ORV2_EXPORT void pntabla_set_indice_asociado2_a_fila(struct pntabla_t *pntabla, ULONG fila, ULONG indice);
ORV2_EXPORT void pntabla_set_indice_asociado2_a_fila_ini_fin(struct pntabla_t *pntabla, ULONG fila_ini,
                                                             ULONG fila_fin, ULONG indice);
/* The row's item `ind_dato` (1 or 2; another is reported and taken as 2); borrowed, it stays
   the host's. Hosts call the typed macros below. */
ORV2_EXPORT void pntabla_nousar_set_item_dato_fila(struct pntabla_t *pntabla, ULONG fila, const void *item,
                                                   int16_t ind_dato);
ORV2_EXPORT const void *pntabla_nousar_get_item_dato_fila_const(const struct pntabla_t *pntabla, ULONG fila,
                                                                uint16_t ind_dato);
/* The same for the row of the focus cell (row 0 while no focus was ever set). */
ORV2_EXPORT const void *pntabla_nousar_get_item_dato_fila_seleccionada_const(const struct pntabla_t *pntabla,
                                                                            uint16_t ind_dato);

/* ---- Host data destroyed with the table ----
   Takes `dato` over: `destruye` (required: without it the datum is reported and not kept)
   is called with the datum's address when the table dies, or when a data regeneration
   replaces the table's contents. Hosts call the typed macro below. */
ORV2_EXPORT void pntabla_nousar_append_dato_asociado_destruir(struct pntabla_t *pntabla, void *dato,
                                                              vo_destructor_t destruye);

/* ---- Cells ----
   Each appender places one cell, which covers a block: the _en_bloque forms take its first and
   last rows and columns (both included), the others one cell at (fila, columna). The cell
   appended last is the one the modifiers below act on. A cell refused (a block past the limits
   or inverted, a required argument missing) destroys what it was given and leaves no last cell,
   so the modifiers that follow report. A cell at a corner where one already starts is not
   refused: lookups find the first. */

/* ---- Empty cells ---- */

/* An empty cell of colour code 1 (the rows' background). */
ORV2_EXPORT void pntabla_append_dato_vacio(struct pntabla_t *pntabla, ULONG fila, ULONG columna);
ORV2_EXPORT void pntabla_append_dato_vacio_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                     ULONG fila_fin, ULONG colu_fin);
/* An empty cell of colour code `color` (see the colours below). */
ORV2_EXPORT void pntabla_append_dato_vacio_con_color(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                     ULONG color);
ORV2_EXPORT void pntabla_append_dato_vacio_en_bloque_con_color(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               ULONG color);
/* A label showing the empty-value text "--" (pntabla_texto_celda_vacia). */
ORV2_EXPORT void pntabla_append_dato_vacio_texto(struct pntabla_t *pntabla, ULONG fila, ULONG columna);
ORV2_EXPORT void pntabla_append_dato_vacio_texto_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                           ULONG colu_ini, ULONG fila_fin, ULONG colu_fin);

/* ---- Images ----
   `imagen` is taken over (null: the cell shows empty); `modo_imagen` 0 or 1. */

ORV2_EXPORT void pntabla_append_dato_imagen_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                              struct Imagen_t *imagen, const WCHAR *tooltip, ULONG modo_imagen);
ORV2_EXPORT void pntabla_append_dato_imagen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, struct Imagen_t *imagen,
                                                        const WCHAR *tooltip, ULONG modo_imagen);
ORV2_EXPORT void pntabla_append_dato_imagen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                      ULONG fila_fin, ULONG colu_fin, struct Imagen_t *imagen,
                                                      const char *tooltip, ULONG modo_imagen);
/* The image comes from `callback_imagen` (answers a new image, taken over) each time the cell
   is built; no tooltip. */
ORV2_EXPORT void pntabla_append_dato_callback_imagen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               Callback **callback_imagen, ULONG modo_imagen);

/* ---- Labels ----
   A fixed text (copied; a null one is reported and shows nothing) with its alignment code and
   weight. The tooltip is kept only when it differs from the text. */

ORV2_EXPORT void pntabla_append_dato_etiqueta_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                const WCHAR *texto, const WCHAR *tooltip, ULONG alineacion,
                                                VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                              const char *texto, const char *tooltip, ULONG alineacion,
                                              VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                          ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                          const WCHAR *texto, const WCHAR *tooltip,
                                                          ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, const char *texto,
                                                        const char *tooltip, ULONG alineacion, VOBOOL negrita);
/* With an indentation and an icon before the text (taken over; may be null). */
ORV2_EXPORT void pntabla_append_dato_etiqueta_con_icono_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                    ULONG colu_ini, ULONG fila_fin,
                                                                    ULONG colu_fin, const WCHAR *texto,
                                                                    const WCHAR *tooltip, ULONG alineacion,
                                                                    VOBOOL negrita, ULONG sangria,
                                                                    struct Imagen_t *icono);
ORV2_EXPORT void pntabla_append_dato_etiqueta_con_icono_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                  ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                  const char *texto, const char *tooltip,
                                                                  ULONG alineacion, VOBOOL negrita, ULONG sangria,
                                                                  struct Imagen_t *icono);
/* The text is the answer of `callback_get_texto_callback` (required: a missing one is reported
   and no cell appended), a new wide text launched at once and whenever the cell refreshes. */
ORV2_EXPORT void pntabla_append_dato_etiqueta_u_callback(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                         Callback **callback_get_texto_callback,
                                                         uint16_t longitud_maxima, ULONG alineacion,
                                                         VOBOOL negrita);
/* The label of a number: "%lu" of `valor`. */
ORV2_EXPORT void pntabla_append_dato_etiqueta_ulong(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                    ULONG valor, const char *tooltip, ULONG alineacion,
                                                    VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                              ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                              ULONG valor, const char *tooltip, ULONG alineacion,
                                                              VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_ulong_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                ULONG valor, const WCHAR *tooltip,
                                                                ULONG alineacion, VOBOOL negrita);
/* The label of a real: the basic services' text of `valor` with the four format values,
   passed on unchanged (convers_texto_ex). */
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                       double valor, ULONG formato1, ULONG formato2,
                                                       uint16_t formato3, uint16_t formato4, const WCHAR *tooltip,
                                                       ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                     double valor, ULONG formato1, ULONG formato2,
                                                     uint16_t formato3, uint16_t formato4, const char *tooltip,
                                                     ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                 ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                 double valor, ULONG formato1, ULONG formato2,
                                                                 uint16_t formato3, uint16_t formato4,
                                                                 const WCHAR *tooltip, ULONG alineacion,
                                                                 VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               double valor, ULONG formato1, ULONG formato2,
                                                               uint16_t formato3, uint16_t formato4,
                                                               const char *tooltip, ULONG alineacion,
                                                               VOBOOL negrita);
/* The label of a value in units (`unidades` borrowed), with the unit when `con_unidades` is 1. */
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_vemoud(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                            double valor, const struct vemoud_unidades_t *unidades,
                                                            VOBOOL con_unidades, const char *tooltip,
                                                            ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_vemoud_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                      ULONG colu_ini, ULONG fila_fin,
                                                                      ULONG colu_fin, double valor,
                                                                      const struct vemoud_unidades_t *unidades,
                                                                      VOBOOL con_unidades, const char *tooltip,
                                                                      ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_vemoud_en_bloque_u(struct pntabla_t *pntabla,
                                                                        ULONG fila_ini, ULONG colu_ini,
                                                                        ULONG fila_fin, ULONG colu_fin,
                                                                        double valor,
                                                                        const struct vemoud_unidades_t *unidades,
                                                                        VOBOOL con_unidades, const WCHAR *tooltip,
                                                                        ULONG alineacion, VOBOOL negrita);
/* The label of a value in a unit of use (`udc` borrowed) with its two format values, passed on
   unchanged (voudcuso_texto_ex). */
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_udc_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                           double valor, const struct voudcuso_t *udc,
                                                           uint16_t formato1, uint16_t formato2,
                                                           const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_etiqueta_double_udc_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                     ULONG colu_ini, ULONG fila_fin,
                                                                     ULONG colu_fin, double valor,
                                                                     const struct voudcuso_t *udc,
                                                                     uint16_t formato1, uint16_t formato2,
                                                                     const WCHAR *tooltip, ULONG alineacion,
                                                                     VOBOOL negrita);

/* ---- Texts ----
   `longitud_maxima` limits what the user may type; a cell that is not `editable` only shows. */

/* Bound to the host's 8-bit text `*dato_texto` (borrowed; the edit replaces it with a new copy,
   freed with vemostr_destruye). Not converted: the cell holds 8-bit text. */
ORV2_EXPORT void pntabla_append_dato_texto(struct pntabla_t *pntabla, ULONG fila, ULONG columna, char **dato_texto,
                                           uint16_t longitud_maxima, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_texto_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                     ULONG fila_fin, ULONG colu_fin, char **dato_texto,
                                                     uint16_t longitud_maxima, VOBOOL editable);
/* Bound to the host's wide text `*dato_texto` (borrowed; replaced as above, freed with
   widestr_destruye). */
ORV2_EXPORT void pntabla_append_dato_texto_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                             WCHAR **dato_texto, uint16_t longitud_maxima, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_texto_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                       ULONG fila_fin, ULONG colu_fin, WCHAR **dato_texto,
                                                       uint16_t longitud_maxima, VOBOOL editable);
/* The text comes from `callback_get_texto_callback` (required: a missing one is reported and no
   cell appended), launched at once; it answers a new wide text or null. An edited text goes to
   `callback_set_texto` (may be null) as its datum. */
ORV2_EXPORT void pntabla_append_dato_texto_u_callback(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                      Callback **callback_get_texto_callback,
                                                      Callback **callback_set_texto, uint16_t longitud_maxima,
                                                      VOBOOL editable, ULONG alineacion, VOBOOL negrita);
ORV2_EXPORT void pntabla_append_dato_texto_u_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                Callback **callback_get_texto_callback,
                                                                Callback **callback_set_texto,
                                                                uint16_t longitud_maxima, VOBOOL editable,
                                                                ULONG alineacion, VOBOOL negrita);

/* ---- Numbers ---- */

/* Bound to the host's `*dato_ulong` (borrowed), edited between `minimo` and `maximo`. */
ORV2_EXPORT void pntabla_append_dato_ulong(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG *dato_ulong,
                                           ULONG minimo, ULONG maximo, uint16_t longitud_maxima, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                     ULONG fila_fin, ULONG colu_fin, ULONG *dato_ulong,
                                                     ULONG minimo, ULONG maximo, uint16_t longitud_maxima,
                                                     VOBOOL editable);
/* Bound to the host's `*valor` (borrowed), with its limits, the precision of their check and a
   unit-conversion code (145: none). */
ORV2_EXPORT void pntabla_append_dato_double(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double *valor,
                                            double minimo, double maximo, double precision, ULONG conversion,
                                            uint16_t longitud_maxima, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_double_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                      ULONG fila_fin, ULONG colu_fin, double *valor, double minimo,
                                                      double maximo, double precision, ULONG conversion,
                                                      uint16_t longitud_maxima, VOBOOL editable);
/* As above; a value at an end of the range shows `texto_simbolo` (copied) in the text layer. */
ORV2_EXPORT void pntabla_append_dato_double_en_bloque_con_simbolo_valor_extremos_rango(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, double *valor,
    double minimo, double maximo, double precision, ULONG conversion, uint16_t longitud_maxima, VOBOOL editable,
    const WCHAR *texto_simbolo);
/* In the units of `unidades` (borrowed): no limits, the units convert. */
ORV2_EXPORT void pntabla_append_dato_double_en_bloque_vemoud(struct pntabla_t *pntabla, ULONG fila_ini,
                                                             ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                             double *valor, struct vemoud_unidades_t *unidades,
                                                             uint16_t longitud_maxima, VOBOOL editable);
/* In the unit of use `udc` (borrowed): no limits, the unit converts; the one-cell form allows
   8 characters. */
ORV2_EXPORT void pntabla_append_dato_double_en_bloque_udc(struct pntabla_t *pntabla, ULONG fila_ini,
                                                          ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                          double *valor, struct voudcuso_t *udc,
                                                          uint16_t longitud_maxima, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_double_udc(struct pntabla_t *pntabla, ULONG fila, ULONG columna, double *valor,
                                                struct voudcuso_t *udc, VOBOOL editable);

/* ---- Checks ----
   `aspecto` 0 is a check box, 1 to 5 a pair of state icons. */

/* Bound to the host's `*valor` (required: a missing one is reported and no cell appended),
   with a label (copied; may be null). */
ORV2_EXPORT void pntabla_append_dato_vobool_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, VOBOOL *valor,
                                              const WCHAR *etiqueta, const WCHAR *tooltip, VOBOOL editable,
                                              ULONG aspecto);
ORV2_EXPORT void pntabla_append_dato_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna, VOBOOL *valor,
                                            const char *etiqueta, const char *tooltip, VOBOOL editable,
                                            ULONG aspecto);
ORV2_EXPORT void pntabla_append_dato_vobool_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, VOBOOL *valor,
                                                        const WCHAR *etiqueta, const WCHAR *tooltip,
                                                        VOBOOL editable, ULONG aspecto);
ORV2_EXPORT void pntabla_append_dato_vobool_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                      ULONG fila_fin, ULONG colu_fin, VOBOOL *valor,
                                                      const char *etiqueta, const char *tooltip, VOBOOL editable,
                                                      ULONG aspecto);
/* Bound to `*valor` (required), editable, launching `accion_al_marcar` when the user marks it. */
ORV2_EXPORT void pntabla_append_dato_vobool_con_accion_al_marcar(struct pntabla_t *pntabla, ULONG fila,
                                                                 ULONG columna, VOBOOL *valor,
                                                                 Callback **accion_al_marcar, ULONG aspecto);
/* The value comes from `callback_get_valor_vobool` (required: a missing one is reported and no
   cell appended), launched at once; the cell is editable exactly when `callback_set_valor` is
   given, which receives the new value's address. */
ORV2_EXPORT void pntabla_append_dato_callback_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                     Callback **callback_get_valor_vobool,
                                                     Callback **callback_set_valor, ULONG aspecto);

/* ---- Compliance states ----
   A state 0 to 6 shown as its icon. */

ORV2_EXPORT void pntabla_append_dato_cumple_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG estado,
                                              const WCHAR *tooltip);
ORV2_EXPORT void pntabla_append_dato_cumple_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                        ULONG fila_fin, ULONG colu_fin, ULONG estado,
                                                        const WCHAR *tooltip);
/* The state and the tooltip come from `callback_cumple` (required: a missing one is reported and
   no cell appended), launched at once and at every refresh (see the top of this header). */
ORV2_EXPORT void pntabla_append_dato_callback_cumple(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                     Callback **callback_cumple);
ORV2_EXPORT void pntabla_append_dato_callback_cumple_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               Callback **callback_cumple);

/* ---- Combo boxes ----
   The host's combo box is taken over: it becomes part of the grid, and dies with the table if
   no grid ever shows it. The bound value (borrowed) is written when the dialog accepts. */

ORV2_EXPORT void pntabla_append_dato_cajasel_ushort_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                              ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                              uint16_t *valor, struct CajaSel_t *cajasel,
                                                              VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_cajasel_ulong_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                             ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                             ULONG *valor, struct CajaSel_t *cajasel,
                                                             VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_cajasel_cadena_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                              ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                              WCHAR **valor, struct CajaSel_t *cajasel,
                                                              VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_cajasel_bool_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            VOBOOL *valor, struct CajaSel_t *cajasel,
                                                            VOBOOL editable);
/* The box is built by `callback_crea_cajasel` (launched with the bound u16's address; answers a
   new combo box) whenever the grid is built; a missing callback is reported. */
ORV2_EXPORT void pntabla_append_dato_cajasel_ushort_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                       ULONG colu_ini, ULONG fila_fin,
                                                                       ULONG colu_fin, uint16_t *valor,
                                                                       Callback **callback_crea_cajasel,
                                                                       VOBOOL editable);
/* No bound value: the box is built by `callback_crea_cajasel_sin_dato` (a missing one is
   reported) whenever the grid is built or the cell refreshed. */
ORV2_EXPORT void pntabla_append_dato_cajasel_callback_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                Callback **callback_crea_cajasel_sin_dato,
                                                                VOBOOL editable);

/* ---- Host components ----
   The host's component or panel is taken over: it becomes part of the grid, and dies with the
   table if no grid ever shows it. */

ORV2_EXPORT void pntabla_append_dato_comp(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                          struct Componente_t *comp, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_comp_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                    ULONG fila_fin, ULONG colu_fin, struct Componente_t *comp,
                                                    VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_panel(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                           struct Panel_t *panel, VOBOOL editable);
ORV2_EXPORT void pntabla_append_dato_panel_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                     ULONG fila_fin, ULONG colu_fin, struct Panel_t *panel,
                                                     VOBOOL editable);
/* A swatch of the colour `color_rgb` (0xRRGGBB), not editable. */
ORV2_EXPORT void pntabla_append_dato_color_rgb(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                               ULONG color_rgb);

/* ---- Button cells ----
   General buttons: `nombre` (8-bit, required: a missing one is reported and no cell appended)
   names the component; the image is taken over (may be null); `modo_imagen` 0 or 1. The action
   is launched with the dialog: a VOBOOL action answers whether the data changed, a _tregen one
   a regeneration kind. */

ORV2_EXPORT void pntabla_append_dato_boton_u(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                             const char *nombre, const WCHAR *tooltip, struct Imagen_t *imagen,
                                             ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton(struct pntabla_t *pntabla, ULONG fila, ULONG columna, const char *nombre,
                                           const char *tooltip, struct Imagen_t *imagen, ULONG modo_imagen,
                                           Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                  const char *nombre, const char *tooltip, struct Imagen_t *imagen,
                                                  ULONG modo_imagen, Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_tregen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            const char *nombre, const char *tooltip,
                                                            struct Imagen_t *imagen, ULONG modo_imagen,
                                                            Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_tregen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                              ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                              const char *nombre, const WCHAR *tooltip,
                                                              struct Imagen_t *imagen, ULONG modo_imagen,
                                                              Callback **callback_boton_ret_regen);
/* With a fixed caption (copied). Note the order: name, caption, tooltip. */
ORV2_EXPORT void pntabla_append_dato_boton_texto_tregen_en_bloque_u(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                    ULONG colu_ini, ULONG fila_fin,
                                                                    ULONG colu_fin, const char *nombre,
                                                                    const WCHAR *texto, const WCHAR *tooltip,
                                                                    struct Imagen_t *imagen, ULONG modo_imagen,
                                                                    Callback **callback_boton_ret_regen);
/* For multiple editing: the image may come from `callback_imagen` (answers a new image) and the
   datum the button edits from `callback_dato_boton`. */
ORV2_EXPORT void pntabla_append_dato_boton_edicion_multiple_tregen_en_bloque_u(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, const char *nombre,
    const WCHAR *tooltip, struct Imagen_t *imagen, Callback **callback_imagen, ULONG modo_imagen,
    Callback **callback_boton_ret_regen, Callback **callback_dato_boton);
/* As the former with a caption (copied) or a caption callback (answers a new text). Note the
   order: name, tooltip, caption. */
ORV2_EXPORT void pntabla_append_dato_boton_texto_edicion_multiple_tregen_en_bloque_u(
    struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, const char *nombre,
    const WCHAR *tooltip, const WCHAR *texto, Callback **callback_texto, struct Imagen_t *imagen,
    Callback **callback_boton_ret_regen, Callback **callback_dato_boton);
/* Edit, delete, copy and export buttons: the table's own icons and texts. */
ORV2_EXPORT void pntabla_append_dato_boton_editar(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                  ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_editar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_editar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                         ULONG modo_imagen, Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_editar_tregen_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                                   ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                                   ULONG modo_imagen,
                                                                   Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_borrar(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                  ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_borrar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_borrar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                         ULONG modo_imagen, Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_copiar(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                  ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_copiar_en_bloque(struct pntabla_t *pntabla, ULONG fila_ini,
                                                            ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                            ULONG modo_imagen, Callback **callback_boton_ret_vobool);
ORV2_EXPORT void pntabla_append_dato_boton_copiar_tregen(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                         ULONG modo_imagen, Callback **callback_boton_ret_regen);
ORV2_EXPORT void pntabla_append_dato_boton_exportar(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                    ULONG modo_imagen, Callback **callback_boton_ret_vobool);
/* Ready-made buttons over an element of the host's typed pointer array (borrowed: it must live
   as long as the table): delete destroys element `ind_elemento` with `destruye` and moves the
   focus row up when it was the last; copy appends a copy made by `func_copia_item` and selects
   the new last row. Each answers CIERTO (so a table with a fill function is regenerated) and
   does nothing with editing off; an index past the array's end when clicked is reported and
   does nothing. A null array or function is reported and no cell appended. Hosts call the
   typed macros below, which check the functions against the array's element type. */
ORV2_EXPORT void pntabla_nousar_append_dato_boton_borrar_array(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               ULONG modo_imagen, ArrPuntero *array,
                                                               ULONG ind_elemento, vo_destructor_t destruye);
ORV2_EXPORT void pntabla_nousar_append_dato_boton_copiar_array(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               ULONG modo_imagen, ArrPuntero *array,
                                                               ULONG ind_elemento, vo_copiador_t func_copia_item);

/* ---- Modifiers of the cell appended last ----
   Without a last cell (none appended yet, or the last one refused) each reports
   "(pntabla->celda_ultima_metida) != NULL" and changes nothing; a callback it was given is
   destroyed. A callback slot, the font and the tooltip are set once: a second setting is
   reported and replaces the first. */

/* The cell's visibility follows the cell that starts at (fila, columna), appended before (a
   missing one is reported and nothing changes), applied with the base panel library's
   visibility type `tipo_visibilidad`; the plain form uses type 0. A cell follows one cell: a
   second association is reported and moves it. */
ORV2_EXPORT void pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(struct pntabla_t *pntabla, ULONG fila,
                                                                       ULONG columna, ULONG tipo_visibilidad);
ORV2_EXPORT void pntabla_modificador_asocia_visibilidad_dato_a_otro(struct pntabla_t *pntabla, ULONG fila,
                                                                    ULONG columna);
/* The component's alignment code, instead of its kind's. */
ORV2_EXPORT void pntabla_modificador_set_alineacion_dato(struct pntabla_t *pntabla, ULONG alineacion);
/* The alignment code of the text layer. */
ORV2_EXPORT void pntabla_modificador_set_alineacion_dcapa(struct pntabla_t *pntabla, ULONG alineacion);
/* Launched with the dialog after a change of the cell was accepted into the host's variable. */
ORV2_EXPORT void pntabla_modificador_set_callback_aceptado_dato(struct pntabla_t *pntabla, Callback **callback);
/* The cell's change callback: launched with the dialog, answers a regeneration kind. */
ORV2_EXPORT void pntabla_modificador_set_callback_cambiado_dato(struct pntabla_t *pntabla, Callback **callback);
/* The text of the layered view: answers a vostring (a pointer-sized value) whose text the table
   copies at once; the text stays the callback's. */
ORV2_EXPORT void pntabla_modificador_set_callback_texto_dato_dcapa(struct pntabla_t *pntabla, Callback **callback);
/* Answers whether the cell is visible (a VOBOOL, launched without a datum). */
ORV2_EXPORT void pntabla_modificador_set_callback_visibilidad_dato(struct pntabla_t *pntabla,
                                                                   Callback **callback);
/* The cell's colour code (0: its row's), any number of times. */
ORV2_EXPORT void pntabla_modificador_set_color_celda(struct pntabla_t *pntabla, ULONG color);
/* An edited number of a u32 cell must be a multiple of `multiplo`. On another kind of cell it
   is reported and nothing changes; 0 is reported and taken as 1 (any number). */
ORV2_EXPORT void pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(struct pntabla_t *pntabla,
                                                                         ULONG multiplo);
/* The cell's component gets no mouse press and release receptors. */
ORV2_EXPORT void pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado(struct pntabla_t *pntabla);
/* The font kind of the text layer. */
ORV2_EXPORT void pntabla_modificador_set_tipo_letra_en_dcapa(struct pntabla_t *pntabla, ULONG tipo_letra);
/* The cell's tooltip: a copy of the value's text (none for none). */
ORV2_EXPORT void pntabla_modificador_set_tooltip(struct pntabla_t *pntabla, vostring texto);

/* The empty-value text "--": static, borrowed, never freed. */
ORV2_EXPORT const WCHAR *pntabla_texto_celda_vacia(void);

/* ---- Colours ----
   Rows and cells carry a colour code and the table a palette type, 0 to 4, that turns codes into
   the theme's colours: 0 the row's colour (for a row: none), 1 the rows' background
   (alternating on odd rows when the table alternates), 2 and 3 the headers' (3 also in their
   relief, and out of the selection), 4 and 5 the rows' and the alternate rows', 6 the totals',
   7 to 18 fixed shades of the theme. A row's default code is 1, a cell's 0. Codes are read when
   the grid is built. */

ORV2_EXPORT void pntabla_set_tipo_paleta_colores(struct pntabla_t *pntabla, ULONG tipo_paleta);
/* Rows alternate between two backgrounds (it cannot be switched off). */
ORV2_EXPORT void pntabla_set_con_colores_alternos_en_filas(struct pntabla_t *pntabla);
/* The row's colour code; the row is created when it does not exist (past the last row a table
   may have: reported, nothing changed). */
ORV2_EXPORT void pntabla_set_color_fila(struct pntabla_t *pntabla, ULONG fila, ULONG color);
/* The colour code of the cell that starts at (fila, columna) (none there: reported, nothing
   changed); a cell in the grid is recoloured with its selection colouring, or without it in the
   _sin_mezcla form. */
ORV2_EXPORT void pntabla_cambia_color_ind_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color);
ORV2_EXPORT void pntabla_cambia_color_ind_celda_sin_mezcla(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                           ULONG color);
/* The former at every position of the block, both ends included: each position where no cell
   starts is reported. An inverted block changes nothing; one that reaches past the limits is
   reported once and changes nothing. */
ORV2_EXPORT void pntabla_cambia_color_grupo_celdas_desde_hasta(struct pntabla_t *pntabla, ULONG fila_ini,
                                                               ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                                                               ULONG color);

/* ---- The panel ---- */

/* The table's panel, which takes `*pntabla` over (the host's pointer stays set: the host may go
   on calling the table's operations while the panel lives, and must not destroy it); the panel
   destroys the table when the toolkit destroys the panel. A null address or table is reported
   and gives an empty panel; so does a table that has a panel already (nothing attached). */
ORV2_EXPORT struct Panel_t *pntabla_panel(struct pntabla_t **pntabla);

/* ---- Composite panels ---- */

/* Returns a new panel of the tables of `*pntablas` (tables made with pntabla_crea_vacio and
   filled by the host) stacked in one scrolling panel, among which Up, Down, PgUp and PgDn move
   the focus. Takes the array and its tables over and clears `*pntablas` in every case: no table
   gives an empty panel; one gives pntabla_panel of it; with more, the panel destroys the tables
   with itself. A null entry, a table given twice, one already in another multi-table or one
   given to pntabla_panel is reported and left out (not destroyed: it has its owner). The least
   rows are the tables' largest, the last table takes the largest expansion (as a signed value)
   and the others 1 least row and no expansion. A null address is reported: an empty panel. */
ORV2_EXPORT struct Panel_t *pntabla_panel_multitabla(ArrPuntero **pntablas);
/* Return a new panel with the edit "ref" of the host's reference text `*referencia` (borrowed;
   it must outlive the panel), 70 characters at most; accepting the dialog replaces the text
   with a new copy (the string library's, the old one freed). A null address is reported: an
   empty panel. */
ORV2_EXPORT struct Panel_t *pntabla_panel_referencia_nuevo_dato(char **referencia);
ORV2_EXPORT struct Panel_t *pntabla_panel_referencia_nuevo_dato_u(WCHAR **referencia);
/* The same edit followed by a button "nuevo" that launches `*callback_nuevo` (a callback that
   answers a VOBOOL, launched with the dialog as its datum; the answer is not used): the button
   takes the callback over and `*callback_nuevo` is cleared. When the callback puts another
   reference in `*referencia`, the edit shows it. A null address or callback is reported and
   the panel has no button; with a null `referencia` the callback is destroyed. */
ORV2_EXPORT struct Panel_t *pntabla_panel_referencia_nuevo_dato_con_boton_crear(char **referencia,
                                                                               Callback **callback_nuevo);
ORV2_EXPORT struct Panel_t *pntabla_panel_referencia_nuevo_dato_con_boton_crear_u(WCHAR **referencia,
                                                                                 Callback **callback_nuevo);
/* The text of an enumeration's value: a new text, freed by the caller of the function with
   widestr_destruye (null: an empty label). */
typedef WCHAR *(*pntabla_FPtr_texto_enum)(ULONG valor);
/* Returns a new panel of check boxes, one per value of `valores` (copied: it stays the host's),
   in `num_columnas` columns row by row, each labelled by `func_get_texto_enum` and ticked when
   its value is in `seleccionados`. When the dialog is accepted `seleccionados` (borrowed: it
   must outlive the dialog) is rewritten with the ticked values in the order of `valores`; with
   `permitir_vacio` 0 the dialog stays open, with a message, while none is ticked. Zero columns,
   a null function or array are reported: an empty panel, nothing written. Hosts call the macro,
   which checks the function's type. */
ORV2_EXPORT struct Panel_t *pntabla_nousar_panel_seleccion_enums_con_checks(ULONG num_columnas, ArrULong *valores,
                                                                            ArrULong *seleccionados,
                                                                            pntabla_FPtr_texto_enum func_get_texto_enum,
                                                                            VOBOOL permitir_vacio);
#define pntabla_panel_seleccion_enums_con_checks(num_columnas, valores, seleccionados, func_get_texto_enum,        \
                                                 permitir_vacio)                                                  \
    pntabla_nousar_panel_seleccion_enums_con_checks(                                                              \
        (num_columnas), (valores), (seleccionados),                                                               \
        ((void)sizeof(1 ? (func_get_texto_enum) : (WCHAR * (*)(ULONG))0), (func_get_texto_enum)), (permitir_vacio))
/* A new button in the style of the bar, for the host's own use: `imagen` and `receptor` are
   taken over (may be null), the tooltip copied; its clicks count as changes of the dialog's data.
   The 8-bit form takes an 8-bit tooltip. */
ORV2_EXPORT struct Componente_t *pntabla_comp_boton_barra_botones_u(const char *nombre, struct Imagen_t *imagen,
                                                                     const WCHAR *tooltip,
                                                                     struct ReceptorAccion_t *receptor);
ORV2_EXPORT struct Componente_t *pntabla_comp_boton_barra_botones(const char *nombre, struct Imagen_t *imagen,
                                                                   const char *tooltip,
                                                                   struct ReceptorAccion_t *receptor);
/* The line under row `fila` (0 none, 1 a line, 2 a line in a darker colour; default 1), from
   the next grid built on; the row is created when it does not exist (past the last row a table
   may have: reported, nothing changed). Another type is reported when the grid is built, which
   draws 1. */
ORV2_EXPORT void pntabla_set_tipo_linea_inferior_fila(struct pntabla_t *pntabla, ULONG fila, ULONG tipo_linea);
/* A cell built in layers shows its text layer greyed (1) or not; a cell without text layer
   greys its whole panel. Before the grid is built the value waits for it. No cell starting at
   (fila, columna): reported, nothing changed. */
ORV2_EXPORT void pntabla_cambia_con_texto_dcapa_en_gris(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                        VOBOOL en_gris);
/* The cell's tooltip becomes a copy of `texto` (a value passed by value, its text borrowed),
   shown at once on a built cell's focusable component. No cell there: reported. */
ORV2_EXPORT void pntabla_cambia_tooltip(struct pntabla_t *pntabla, ULONG fila, ULONG columna, vostring texto);

/* ---- Editing and change callbacks ----
   Change callbacks are launched with the dialog and answer a regeneration kind; the setters
   take them over. Set a second time outside the host's fill function, a callback is reported
   and replaces the first, which is destroyed; inside it (a data regeneration) it replaces it
   without a report. */

/* The table's change callback; a null address is reported. */
ORV2_EXPORT void pntabla_set_callback_cambiado_datos_tabla(struct pntabla_t *pntabla, Callback **callback);
/* A ready-made table change callback that answers i_TREGEN_FILA: each change refreshes its row. */
ORV2_EXPORT void pntabla_set_callback_cambiado_datos_actualiza_fila(struct pntabla_t *pntabla);
/* The same answering i_TREGEN_TABLA_CONSERVANDO_SELECCION: each change regenerates the table. */
ORV2_EXPORT void pntabla_set_callback_cambiado_datos_regenera_tabla(struct pntabla_t *pntabla);
/* The change callback of the header of column `columna`; a missing header or a null address is
   reported (the callback is destroyed). */
ORV2_EXPORT void pntabla_set_callback_cambiado_datos_columna(struct pntabla_t *pntabla, ULONG columna,
                                                             Callback **callback);
/* The callbacks of a click (at every change of the focus) and of a double click on a row, and
   the column whose button a double click launches (ORV2_INDICE_NINGUNO: none), launched without
   a datum; a selection shown as nothing becomes whole rows. A null address leaves that callback
   as it was. */
ORV2_EXPORT void pntabla_set_callback_seleccion_fila(struct pntabla_t *pntabla, Callback **callback_click_fila_selec,
                                                     Callback **callback_doble_click_fila_selec,
                                                     ULONG ind_columna_con_boton_lanzar_al_hacer_doble_click_opc);
/* Editing on (default) or off: off, buttons, checks and double clicks do nothing, and the focus
   cell leaves its edit first. */
ORV2_EXPORT void pntabla_set_con_edicion_habilitada(struct pntabla_t *pntabla, uint16_t habilitada);
/* The value a check cell holds (what the user ticked, before the dialog accepts). No cell there,
   or one of another kind: reported, FALSO. */
ORV2_EXPORT VOBOOL pntabla_get_dato_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna);

/* ---- Selection and focus ----
   A table has one focus position (the cell the user is on, kept when the focus is dropped) and,
   with multiple selection, marked cells. Asking of a position where no cell starts, of a row
   that does not exist, of an empty marked set or of the scroll before the panel was shown is
   reported; the answers are then FALSO or ORV2_INDICE_NINGUNO (scroll positions 0), every
   out-parameter given gets ORV2_INDICE_NINGUNO, and setters do nothing. Out-parameters may be
   null. */

/* The focus goes to the cell starting at (fila, columna) (its block), or to that one position
   when no cell starts there; a selection shown as nothing becomes whole rows. Before the grid
   has been shown it is only recorded (the first showing shows it, with the keyboard focus);
   afterwards the move is shown, the click callback runs, and the cell shows its text layer. */
ORV2_EXPORT void pntabla_set_celda_seleccionada(struct pntabla_t *pntabla, ULONG fila, ULONG columna);
ORV2_EXPORT void pntabla_set_fila_seleccionada(struct pntabla_t *pntabla, ULONG fila);
/* The first row of the focus, ORV2_INDICE_NINGUNO without focus. */
ORV2_EXPORT ULONG pntabla_get_fila_seleccionada(const struct pntabla_t *pntabla);
/* Whether there is a focus; `*fila` (may be null) gets its first row, ORV2_INDICE_NINGUNO without. */
ORV2_EXPORT VOBOOL pntabla_existe_fila_seleccionada(const struct pntabla_t *pntabla, ULONG *fila);
/* Whether there is a focus and a cell starts at it. */
ORV2_EXPORT VOBOOL pntabla_existe_celda_seleccionada(const struct pntabla_t *pntabla);
/* The block of the focus cell; all four ORV2_INDICE_NINGUNO without one. */
ORV2_EXPORT void pntabla_get_posicion_celda_seleccionada(const struct pntabla_t *pntabla, ULONG *fila_ini,
                                                         ULONG *colu_ini, ULONG *fila_fin, ULONG *colu_fin);
/* Whether the cell starting at (fila, columna) is marked. */
ORV2_EXPORT VOBOOL pntabla_es_celda_con_seleccion_multiple(const struct pntabla_t *pntabla, ULONG fila,
                                                           ULONG columna);
/* Marks the cell starting at (fila, columna) and shows it marked (with or without the
   multiple-selection attribute). */
ORV2_EXPORT void pntabla_marca_celda_con_seleccion_multiple(struct pntabla_t *pntabla, ULONG fila, ULONG columna);
/* The bounding box of the cells showing a selection (the focus row and the marks): smallest
   first row and column, largest last row and column. Needs the multiple-selection attribute. */
ORV2_EXPORT void pntabla_get_posicion_seleccion_multiple(const struct pntabla_t *pntabla, ULONG *fila_ini,
                                                         ULONG *colu_ini, ULONG *fila_fin, ULONG *colu_fin);
/* The focus cell leaves its edit (shows its text layer); the focus and the marks stay. */
ORV2_EXPORT void pntabla_quita_foco(struct pntabla_t *pntabla);
/* The grid takes the keyboard focus; before the panel is built, reported. */
ORV2_EXPORT void pntabla_set_foco(struct pntabla_t *pntabla);
/* The position the user scrolled the table to, and putting it back. */
ORV2_EXPORT void pntabla_get_posicion_scroll(const struct pntabla_t *pntabla, ULONG *x, ULONG *y);
ORV2_EXPORT void pntabla_set_posicion_scroll(struct pntabla_t *pntabla, ULONG x, ULONG y);
/* Borrowed: the dialog that shows the table, or null (before the panel is built: reported). */
ORV2_EXPORT struct Dialogo_t *pntabla_get_dlg_padre(const struct pntabla_t *pntabla);
/* The number of rows (up to the highest row a cell or a row setter used). */
ORV2_EXPORT ULONG pntabla_get_num_filas(const struct pntabla_t *pntabla);
/* The row's associated indices (ORV2_INDICE_NINGUNO when never set), and the first row whose
   first index is `indice` (ORV2_INDICE_NINGUNO when none). */
ORV2_EXPORT ULONG pntabla_get_indice_asociado1_de_fila(const struct pntabla_t *pntabla, ULONG fila);
ORV2_EXPORT ULONG pntabla_get_indice_asociado2_de_fila(const struct pntabla_t *pntabla, ULONG fila);
ORV2_EXPORT ULONG pntabla_get_ind_fila_con_indice_asociado1(const struct pntabla_t *pntabla, ULONG indice);

/* ---- Regeneration ---- */

/* Refresh from the bound values the cell that starts at (fila, columna), every cell of row
   `fila`, or of column `columna` (of the page shown); positions without cells refresh nothing.
   While the last change asked for a data regeneration they do nothing. */
ORV2_EXPORT void pntabla_actualiza_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna);
ORV2_EXPORT void pntabla_actualiza_fila(struct pntabla_t *pntabla, ULONG fila);
ORV2_EXPORT void pntabla_actualiza_columna(struct pntabla_t *pntabla, ULONG columna);
/* Regeneration of kind `tipo` (i_TREGEN_*): 1 to 4 refresh every cell of the page, 5 and 6 run
   the fill function again and rebuild the grid (5 keeping the marks). Another kind is reported
   and refreshes nothing. The grid takes the keyboard focus after each. A data regeneration of a
   table without fill function, or asked from inside the fill function, is reported and nothing
   is regenerated. */
ORV2_EXPORT void pntabla_regenera_panel(struct pntabla_t *pntabla, ULONG tipo);
/* The fill function (launched with `item_regeneracion`, borrowed, and the table) and whether a
   button whose callback answers a VOBOOL always regenerates; the function runs at once (the
   host fills the table there). A second call is reported. Hosts call the typed macro below. */
ORV2_EXPORT void pntabla_nousar_set_atributo_con_regeneracion_panel(struct pntabla_t *pntabla,
                                                                    vo_procedimiento_t func_regenera_pntabla,
                                                                    void *item_regeneracion,
                                                                    VOBOOL regenerar_siempre_tras_boton);

/* ---- Icons ----
   Each returns a new image owned by the caller (freed with imagen_destruye, or handed to
   something that takes it over). */

ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_borrar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_copiar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_editar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_exportar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_importar_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_nuevo_dato(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_editar_lista(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_listado(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_boton_seleccion_lista(void);
ORV2_EXPORT struct Imagen_t *pntabla_icono_cumple_indeterminado(void);

VO_EXTERN_C_END

/* Typed forms of the nousar_ operations: `item` and `dato` must be `tipo *`, `destructor` a
   void f(tipo **); the getters answer a `const tipo *`. */
#define pntabla_set_item_dato_fila(pntabla, fila, item, tipo, ind_dato) \
    pntabla_nousar_set_item_dato_fila((pntabla), (fila), (1 ? (item) : (const tipo *)0), (ind_dato))
#define pntabla_get_item_dato_fila_const(pntabla, fila, tipo, ind_dato) \
    ((const tipo *)pntabla_nousar_get_item_dato_fila_const((pntabla), (fila), (ind_dato)))
#define pntabla_get_item_dato_fila_seleccionada_const(pntabla, tipo, ind_dato) \
    ((const tipo *)pntabla_nousar_get_item_dato_fila_seleccionada_const((pntabla), (ind_dato)))
/* `func_regenera_pntabla` must be a void f(tipo *, struct pntabla_t *) and `item` a `tipo *`. */
#define pntabla_set_atributo_con_regeneracion_panel(pntabla, func_regenera_pntabla, item, regenerar_siempre_tras_boton, \
                                                    tipo)                                                           \
    pntabla_nousar_set_atributo_con_regeneracion_panel(                                                             \
        (pntabla),                                                                                                  \
        ((void)sizeof(1 ? (func_regenera_pntabla) : (void (*)(tipo *, struct pntabla_t *))0),                        \
         VO_PROCEDIMIENTO(func_regenera_pntabla)),                                                                  \
        (1 ? (item) : (tipo *)0), (regenerar_siempre_tras_boton))
/* `array` holds `tipo *` elements (checked when the button is made, as the array library does;
   `array` is evaluated more than once); `destruye` must be a void f(tipo **) and
   `func_copia_item` a tipo *f(const tipo *). */
#define pntabla_append_dato_boton_borrar_array(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, modo_imagen, array, \
                                               ind_elemento, destruye, tipo)                                      \
    pntabla_nousar_append_dato_boton_borrar_array(                                                                 \
        (pntabla), (fila_ini), (colu_ini), (fila_fin), (colu_fin), (modo_imagen),                                  \
        ((array) != NULL ? (void)arr_NumElemsPunteroConTipo((array), tipo) : (void)0, (array)), (ind_elemento),    \
        ARR_DESTRUCTOR_(destruye, tipo))
#define pntabla_append_dato_boton_copiar_array(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, modo_imagen, array, \
                                               ind_elemento, func_copia_item, tipo)                               \
    pntabla_nousar_append_dato_boton_copiar_array(                                                                 \
        (pntabla), (fila_ini), (colu_ini), (fila_fin), (colu_fin), (modo_imagen),                                  \
        ((array) != NULL ? (void)arr_NumElemsPunteroConTipo((array), tipo) : (void)0, (array)), (ind_elemento),    \
        ((void)sizeof(1 ? (func_copia_item) : (tipo * (*)(const tipo *))0), VO_COPIADOR(func_copia_item)))
#define pntabla_append_dato_asociado_destruir(pntabla, dato, destructor, tipo)          \
    pntabla_nousar_append_dato_asociado_destruir((pntabla), (1 ? (dato) : (tipo *)0), \
                                                 ((void)sizeof(1 ? (destructor) : (void (*)(tipo **))0), \
                                                  VO_DESTRUCTOR(destructor)))

#endif
