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
   - the set-text callbacks of text cells and the check-set callback (callback_set_valor):
     the address of the new value;
   - the builder of a combo box bound to a u16 (callback_crea_cajasel): the bound u16's address;
   - button actions and the action on mark (accion_al_marcar): the dialog;
   - the compliance callback: the address of a wide-text pointer, set to null, where it may
     leave a new tooltip text (the table frees it); it answers the state. */
#ifndef ORVANES2_PNTABLA_H
#define ORVANES2_PNTABLA_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/funciones.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>
#include <plataforma/unicode.h>

VO_EXTERN_C_BEGIN

/* A table; opaque. */
struct pntabla_t;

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
#define pntabla_append_dato_asociado_destruir(pntabla, dato, destructor, tipo)          \
    pntabla_nousar_append_dato_asociado_destruir((pntabla), (1 ? (dato) : (tipo *)0), \
                                                 ((void)sizeof(1 ? (destructor) : (void (*)(tipo **))0), \
                                                  VO_DESTRUCTOR(destructor)))

#endif
