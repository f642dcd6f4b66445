/* Component toolkit: lists. A list shows the caller's pointer array as its lines, one element a
   line, in columns; it edits that array in place when lines are inserted or removed, and keeps
   the caller's selected-index variable current. Columns of ribbon cells are drawn by their
   owner's fill callback, only for the lines the list shows. */
#ifndef PLATAFORMA_TOOLKIT_LISTA_H
#define PLATAFORMA_TOOLKIT_LISTA_H

#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/funciones.h>
#include <plataforma/toolkit/rbncelda.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* A list, and a column of one; opaque. The list's component is lista_getComp. */
struct Lista_t;
struct ColumnaLista_t;
/* The cell a computed column's function fills, borrowed for the call. */
struct CeldaListaCalculada_t;

/* The context menu of a list: given the line and column under the pointer (VO_ULONG_NINGUNO
   for none), the point in the list's pixels and the caller's datum, it answers a new menu
   tree, which the list takes over, shows and destroys, or null for no menu. */
typedef struct ArbMenu_t *(*lista_FPtr_menu_contextual)(ULONG fila, ULONG columna, ULONG x, ULONG y, void *dato);

/* ---- Creation ---- */

/* Returns the component of a new list named `nombre` whose lines are the elements of `datos`
   (borrowed: the caller's array, which the list edits in place and never destroys, nor its
   elements; it must outlive the list or be replaced by lista_nousar_cambiaDatos). `tipo_fila`
   names the elements' type (copied, recorded). `ancho` and `alto` are the preferred size in
   pixels; the height decides how many lines are shown. `ind_seleccionado` (borrowed; may be
   null) holds the selected line, read as the first selection (none: VO_ULONG_NINGUNO) and
   written at every change. `*lista` receives the list. `destruye_fila` is recorded; the
   reserved words are passed as their callers pass them. A null array is reported and gives
   null. A new list is not sortable until lista_setOrdenable says so. */
struct Componente_t *lista_nousar_crea(const char *nombre, ArrPuntero *datos, ULONG reservado1, ULONG reservado2,
                                       const char *tipo_fila, ULONG ancho, ULONG alto, ULONG reservado3,
                                       ULONG reservado4, vo_destructor_t destruye_fila, ULONG reservado5,
                                       ULONG reservado6, ULONG *ind_seleccionado, struct Lista_t **lista,
                                       ULONG reservado7);
/* Returns a new read-only list `id` of texts: one column of text cells headed `titulo_columna`
   (null: the header hidden), a line per text of `lineas` (borrowed and copied now: later changes
   of the array do not show; a null text is an empty line, a null array no lines). The list owns
   its copies, which die with its component. `ancho` and `alto` are as in lista_nousar_crea; the
   reserved words are passed as 0. */
struct Lista_t *lista_nousar_creaArrCadenau(const char *id, const WCHAR *titulo_columna, const ArrCadenaU *lineas,
                                            ULONG reservado1, ULONG reservado2, ULONG ancho, ULONG alto,
                                            ULONG reservado3, ULONG reservado4, ULONG reservado5,
                                            ULONG reservado6);
/* Returns the component of a new editable list of doubles named `nombre`, titled `titulo`
   (copied): a column of double edits "valor_<i>", one per value of `valores` (borrowed; it must
   outlive the list), each refusing a value below `minimo` or above `maximo` by more than
   `precision`. The count is fixed: no value is added or removed. When the list's data are
   accepted each value is written into `valores` with arr_SetDouble. `unidades`, `ancho`, `alto`
   and `opcion` are recorded; `*lista` (may be null) receives the list. A null array is
   reported and gives an empty list. */
struct Componente_t *lista_creaArrDouble(const char *nombre, const char *titulo, ArrDouble *valores, double minimo,
                                         double maximo, double precision, ULONG unidades, ULONG ancho, ULONG alto,
                                         VOBOOL opcion, struct Lista_t **lista);
/* The list is never sorted, whatever else asks (recorded). */
void lista_setNoOrdenableForzado(struct Lista_t *lista);

/* Borrowed: the list's component, and the dialog that shows it (or null). */
struct Componente_t *lista_getComp(struct Lista_t *lista);
struct Dialogo_t *lista_getDialogo(struct Lista_t *lista);
/* Borrowed: the list a component is; another kind is reported and gives null. */
struct Lista_t *lista_getLista(struct Componente_t *comp);

/* ---- Columns ---- */

/* Returns a new column of ribbon cells titled `titulo` (copied). It takes over `*rellena` and
   `*pulsado` and clears them: `rellena` is launched for each cell the list draws with the cell
   and the line's element in its two leading 8-byte slots; `pulsado` (may be null) with the
   element in its leading slot when the user clicks a cell. The column is destroyed with the
   list it is added to, or with lista_columnaDestruye. */
struct ColumnaLista_t *lista_nousar_columnaCreaCeldaRibbon(const WCHAR *titulo, const char *tipo_fila,
                                                          Callback **rellena, Callback **pulsado);
void lista_columnaDestruye(struct ColumnaLista_t **columna);
/* The list takes the column over; it is the list's last. */
void lista_columnaAnade(struct Lista_t *lista, struct ColumnaLista_t *columna);
/* Borrowed: the column at `indice`, or null (reported). */
struct ColumnaLista_t *lista_getColumna(struct Lista_t *lista, ULONG indice);
void lista_columnaSetVisible(struct Lista_t *lista, struct ColumnaLista_t *columna, VOBOOL visible);
/* Copied; null clears. */
void lista_columnaSetTooltip_u(struct ColumnaLista_t *columna, const WCHAR *tooltip);
void lista_modo_calculo_ancho_columna(struct ColumnaLista_t *columna, ULONG modo);
void lista_columnaAlinearIzquierda(struct ColumnaLista_t *columna);
void lista_columnaAlinearCentro(struct ColumnaLista_t *columna);
void lista_columnaAlinearDerecha(struct ColumnaLista_t *columna);
/* The column grows with the list by the share `proporcion`. */
void lista_setColumnaRedimensionableEnProporcion(struct ColumnaLista_t *columna, double proporcion);
void lista_setColumna_con_max_width_content(struct ColumnaLista_t *columna, VOBOOL con_max);
/* A check in the column's header: `callback` (taken over) is launched without datum when the
   user clicks it; lista_get_en_evento_marcado_chekcs_columna_lista tells what was asked. */
void lista_set_callback_marcado_checks_columna_lista_celda_ribbon(struct ColumnaLista_t *columna, Callback *callback);
/* A click on the column's header sorts: `callback` (taken over) is launched without datum;
   lista_get_ordenaAscendente tells the order asked. */
void lista_set_funcion_callback_ordena_columna(struct ColumnaLista_t *columna, Callback *callback);

/* ---- Columns over the fields of the row records ----
   When the lines are records of the caller's, each of these columns shows the field at byte
   `desplazamiento` of the record, read by copying (the field may be misaligned), afresh at each
   draw. `tipo_fila` names the record (copied, recorded, never compared). Titles are copied; the
   reserved words are passed as their callers pass them. Each returns a new column for
   lista_columnaAnade, except lista_nousar_columnaIcono, which adds its own. */

/* A check of the VOBOOL field; the user's click toggles it when `permiso_edicion` is 1. */
struct ColumnaLista_t *lista_nousar_columnaCreaCheckBoxU(const WCHAR *titulo, const char *tipo_fila,
                                                        ULONG desplazamiento, ULONG reservado,
                                                        uint16_t permiso_edicion);
/* An icon: the uint16_t field indexes `*imagenes` (ArrEstructura(struct Imagen_t)), which the
   column takes over (the pointer is cleared); 65535, or an index with no image, shows none. */
struct ColumnaLista_t *lista_nousar_columnaCreaIcono2(const WCHAR *titulo, ULONG reservado1, const char *tipo_fila,
                                                     ULONG desplazamiento, ULONG reservado2, ArrPuntero **imagenes,
                                                     ULONG reservado3, ULONG reservado4);
/* A text: the field is a const WCHAR * (null shows empty). */
struct ColumnaLista_t *lista_nousar_columnaCreaU(const WCHAR *titulo, const char *tipo_fila, ULONG desplazamiento,
                                                ULONG reservado1, ULONG reservado2, ULONG reservado3,
                                                ULONG reservado4);
/* A number, read only: the field is a double; the limits, the precision and the unit code are
   recorded. */
struct ColumnaLista_t *lista_nousar_columnaCreaNum_u(const WCHAR *titulo, const char *tipo_fila,
                                                    ULONG desplazamiento, ULONG reservado1, ULONG reservado2,
                                                    ULONG reservado3, double minimo, double maximo, double precision,
                                                    ULONG unidad, const void *reservado4, ULONG reservado5,
                                                    ULONG reservado6);
/* A text computed for each cell drawn: `funcion` (void f(struct CeldaListaCalculada_t *, const
   T *row)) is given the cell and the row and sets the text with lista_celdaSetCadenaU (none
   set: empty). */
struct ColumnaLista_t *lista_nousar_columnaCreaCalculada2U(const WCHAR *titulo, const char *tipo_fila,
                                                          ULONG reservado1, vo_procedimiento_t funcion,
                                                          ULONG reservado2, ULONG reservado3, ULONG reservado4);
/* The computed cell's text (copied; null: empty). */
void lista_celdaSetCadenaU(struct CeldaListaCalculada_t *celda, const WCHAR *texto);
/* The list's icons for the icon columns with a callback: `imagen` is taken over and gets the
   next index, 0 first (null is reported and takes none). */
void lista_anadeIcono(struct Lista_t *lista, struct Imagen_t *imagen);
/* Adds an icon column to the list: `*callback` (taken over, the pointer cleared; an ULONG
   callback made with a leading 8-byte slot) is launched with the row and answers the index of
   one of the list's icons (another shows none). Returns the column, borrowed. */
struct ColumnaLista_t *lista_nousar_columnaIcono(struct Lista_t *lista, ULONG reservado1, const char *tipo_fila,
                                                ULONG reservado2, ULONG reservado3, Callback **callback,
                                                ULONG reservado4);
/* The background of the column's cells: `*callback` (taken over, the pointer cleared; an ULONG
   callback with a leading 8-byte slot) is launched with the row for each cell drawn and answers
   a colour code, VO_ULONG_NINGUNO for none of its own. A second call replaces the first. */
void lista_nousar_columnaColorFondo(struct ColumnaLista_t *columna, ULONG reservado1, ULONG reservado2,
                                    ULONG reservado3, Callback **callback, ULONG reservado4);
/* The column's help text (copied; null clears). */
void lista_columnaSetAyuda_u(struct ColumnaLista_t *columna, const WCHAR *ayuda);
/* Lays the columns' widths out from `columna`, one of the list's (recorded). */
void lista_columnaOrganiza(struct Lista_t *lista, struct ColumnaLista_t *columna);

/* ---- Attributes (recorded; the row height, the header and the selection event also change
   what the list does) ---- */
void lista_ocultar_cabecera(struct Lista_t *lista);
void lista_mostrar_scroll_horizontal_si_no_caben_columnas_al_organizar(struct Lista_t *lista);
void lista_mantener_ancho_columnas_redimensionadas_por_el_usuario(struct Lista_t *lista);
void lista_activarBusquedaTexto(struct Lista_t *lista, VOBOOL activar);
void lista_set_con_dibujo_lineas_separacion(struct Lista_t *lista, VOBOOL lineas_1, VOBOOL lineas_2);
/* Whether the user may sort the list by a click on a column header: a column with a sort
   callback launches it; a column over a field shows the lines in the order of its values (the
   array itself is never reordered; the lines go back to its order at any edit of the lines). */
void lista_setOrdenable(struct Lista_t *lista, VOBOOL ordenable);
void lista_set_tipo_foco(struct Lista_t *lista, ULONG tipo_foco);
void lista_set_alto_fila_pixels(struct Lista_t *lista, ULONG alto);
void lista_quitaSeleccionMultiple(struct Lista_t *lista);
void lista_quitaEdicionMultiple(struct Lista_t *lista);
void lista_set_sin_quitar_y_poner_seleccion_al_aceptar_datos(struct Lista_t *lista);
void lista_set_calcular_anchos_columnas_de_las_n_primeras_filas(struct Lista_t *lista, ULONG num_filas);
/* A selection made by the user raises no data-changed event (20). */
void lista_set_sin_evento_cambio_datos_al_cambiar_seleccion(struct Lista_t *lista);
void lista_set_sin_menu_contextual_por_defecto(struct Lista_t *lista);

/* ---- Receptors ---- */
/* Action receptors of the list's component (taken over): a click on a line runs them, and so
   does comp_provocaClickSimulado. */
void lista_anadeReceptorDeFila(struct Lista_t *lista, struct ReceptorAccion_t *receptor);
/* A chain of receptors of the double click (taken over), run in the order added until one
   calls evtitsel_noContinuarEncadenamiento. */
void lista_anadeReceptorDobleClick(struct Lista_t *lista, struct ReceptorSeleccion_t *receptor);
/* The context menu's function and its datum (borrowed). */
void lista_nousar_setMenuContextual(struct Lista_t *lista, lista_FPtr_menu_contextual funcion, void *dato);

/* ---- Lines and selection ----
   A line index out of range is reported and nothing is done. Changes made by code raise
   nothing, except where said; the selected column stays as it was (0 at first). */
/* The list's lines become the elements of `datos` (borrowed, as at creation) and line
   `ind_seleccionado` is selected (VO_ULONG_NINGUNO: none); then the selection receptors run. */
void lista_nousar_cambiaDatos(struct Lista_t *lista, ArrPuntero *datos, const char *tipo_fila, ULONG reservado,
                              ULONG ind_seleccionado);
/* Inserts `dato` into the array at `posicion` (0 to the count) as a new line. A selection at or
   after it moves down with its line. */
void lista_nousar_filaInsertarDato(struct Lista_t *lista, const void *dato, const char *tipo_fila, ULONG posicion);
/* Removes line `posicion` from the array (the element is not destroyed). A selection after it
   moves up with its line; the selected line itself leaves no selection. */
void lista_filaBorrar(struct Lista_t *lista, ULONG posicion);
ULONG lista_getNumFilas(struct Lista_t *lista);
/* Borrowed: the element shown at line `indice` (`tipo_fila` is recorded, not compared); a line
   out of range is reported and gives null. */
void *lista_filaObtener2(struct Lista_t *lista, ULONG indice, const char *tipo_fila);
/* The selected line and column (VO_ULONG_NINGUNO for none); either address may be null. */
void lista_getSeleccion(struct Lista_t *lista, ULONG *fila, ULONG *columna);
ULONG lista_getIndiceSeleccionado(struct Lista_t *lista);
void lista_setIndiceSeleccionado(struct Lista_t *lista, ULONG indice);
/* Applies the selection again to the lines as they are (a selection past the last line
   becomes none) and runs the selection receptors. */
void lista_actualizaSeleccion(struct Lista_t *lista);

/* ---- Drawing and layout ----
   The list draws the lines it shows when they change (new data, a line inserted or removed),
   when asked, and when it is first shown; a redraw asked while redrawing is locked waits for
   the last release. Redraw and layout locks form one stack, released in reverse order: a
   release that is not the top one is reported (and released). */
void lista_redibuja_fila(struct Lista_t *lista, ULONG indice);
/* The same: line `indice` drawn again when it is shown, counted as a line redraw. */
void lista_filaActualizar(struct Lista_t *lista, ULONG indice);
/* The lines shown drawn again (counted); no event is raised. */
void lista_actualizarLista(struct Lista_t *lista);
void lista_reorganizaColumnas(struct Lista_t *lista);
void lista_bloquea_redibujo(struct Lista_t *lista, VOBOOL bloquear);
void lista_bloquea_organiza_columnas(struct Lista_t *lista, VOBOOL bloquear);

/* ---- During an event ---- */
/* During a click on a cell: whether it hit the expansion icon, or the cell's icons or text. */
VOBOOL lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon(struct Lista_t *lista);
VOBOOL lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(struct Lista_t *lista);
/* During a header-check click: whether each check is to be inverted, else set to `*valor`. */
void lista_get_en_evento_marcado_chekcs_columna_lista(struct Lista_t *lista, VOBOOL *invertir, VOBOOL *valor);
/* During a header sort click: whether the order asked is ascending. */
VOBOOL lista_get_ordenaAscendente(struct Lista_t *lista);
/* During the move handler of a list's button bar: whether it is the move up. */
VOBOOL lista_es_evento_subir(struct Lista_t *lista);

/* The line and column at the point x, y of the list's pixels (VO_ULONG_NINGUNO for none),
   and the point inside that cell; any address may be null. */
void lista_dame_fila_columna_y_posicion_raton_relativa(struct Lista_t *lista, int32_t x, int32_t y, ULONG *fila,
                                                       ULONG *columna, ULONG *x_celda, ULONG *y_celda);

VO_EXTERN_C_END

#endif
