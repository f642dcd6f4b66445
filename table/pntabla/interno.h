// The table's panel at run time: the operations its files share (cell components, the grid, the
// change chain, regeneration, paging, totals, selection, checks, the mouse) and the record of
// what the grid shown was built with.
#pragma once

#include "modelo.h"

#include <plataforma/pnpanel.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

#include <unordered_map>
#include <vector>

namespace pntabla {

// ---- What a grid was built with ----

// The column data a cell is built with: the header over its first column and what the headers
// over its columns allow.
struct i_datos_columna_t {
    const WCHAR *titulo = nullptr;  // borrowed: the header's, or none beyond the headers
    VOBOOL puede_estirar = CIERTO;
    ULONG ancho_minimo = ORV2_LIMITE_SIN_DEFINIR;     // summed over the columns; 65535 none
    ULONG longitud_maxima = ORV2_LIMITE_SIN_DEFINIR;  // summed over the columns; 65535 none
    VOBOOL permite_editar_al_pulsar_etiqueta = FALSO;
};

// The grid shown: the cells placed in it and the lists that let a change or a refresh reach the
// cells it touches without walking the table.
struct i_grid_t {
    std::vector<i_celda_t *> celdas;  // placed, in set order (borrowed)
    ULONG fila_inicio = 0;            // the table row of the grid's first data row
    // The cells placed over each row (row - fila_inicio) and each column; a block is in every
    // row and column it covers.
    std::vector<std::vector<i_celda_t *>> por_fila;
    std::vector<std::vector<i_celda_t *>> por_columna;
    // Placed cells whose shown value depends on a callback or on a principal cell: their
    // visibility and text layer are looked at again after every change.
    std::vector<i_celda_t *> dependientes;
    // Columns holding a cell with a visibility rule, whose totals follow every change.
    std::vector<ULONG> columnas_con_visibilidad;
};

// What is worked out once for a cell set and kept while the set does not change: the pages
// (in the paging record), the cell chain, and the cells of each total column.
struct i_cache_celdas_t {
    const apunorde_t *celdas = nullptr;  // the set it was made for
    ULONG num_celdas = ORV2_INDICE_NINGUNO;
    VOBOOL con_paginado = FALSO;
    ULONG lineas_por_pagina = 0;
    // The page of the first cell (in set order) that covers each row; none where no cell does.
    std::vector<ULONG> pagina_de_fila;
    // The index in the set of the first cell of each page.
    std::vector<ULONG> primera_celda_pagina;
    // For each column with a total: the cells whose block lies exactly in it.
    std::unordered_map<ULONG, std::vector<i_celda_t *>> celdas_columna_total;
    ULONG num_cabeceras = 0;
    // The cells' extent: rows and columns (largest last row and column + 1) and whether some
    // cell covers more than one.
    ULONG num_filas = 0;
    ULONG num_columnas = 0;
    bool hay_bloques = false;
    // The row numbering where each page begins: numbers given and the last row numbered.
    std::vector<ULONG> numeros_antes_pagina;
    std::vector<ULONG> ultima_numerada_antes_pagina;
    // The page the changer shows.
    ULONG pagina_en_cambiador = ORV2_INDICE_NINGUNO;
};

// Owned by the table: what its runtime keeps between events.
struct i_estado_t {
    i_grid_t grid;
    i_cache_celdas_t cache;
    // While a grid is built with labels that launch their row's edit button: the edit-button
    // cells over each row.
    std::unordered_map<ULONG, std::vector<i_celda_t *>> botones_editar_por_fila;
};
i_estado_t *i_estado(struct pntabla_t *pntabla);
void i_destruye_estado(i_estado_t **estado);

// ---- Cell components (componentes.cpp, textos_celda.cpp, imagenes_celda.cpp, refresco.cpp) ----

// The cell's panel for the grid (its kind's component, under a text layer when the table edits
// in layers and the cell has one); fills the data's runtime slots.
struct Panel_t *i_crea_comp_celda(i_celda_t *celda, ULONG color_fondo_rgb, struct pntabla_t *pntabla,
                                  const i_datos_columna_t &columna, VOBOOL con_entrada);
// Whether the cell gets a text layer; then `*texto` is a new text, the caller's.
VOBOOL i_texto_dcapa_celda(const i_celda_t *celda, WCHAR **texto);
// The layered view "celda": the text layer over the kind's panel; `*comp_texto_dcapa` gets the
// text layer's component.
struct Panel_t *i_crea_panel_dcapa(struct Panel_t *panel_dato, const WCHAR *texto, const i_dato_t *dato,
                                   ULONG longitud_maxima, VOBOOL cursor_mano, struct Componente_t **comp_texto_dcapa);
// Shows the edit layer (1) or the text layer (0) of a layered cell; others are left alone.
void i_muestra_capa_celda(i_celda_t *celda, VOBOOL capa_edicion);
void i_actualiza_texto_dcapa(i_celda_t *celda);
void i_actualiza_activo_texto_dcapa(i_celda_t *celda);
// The component that takes the focus and the tooltip (for the Tab key: a host component's first
// Tab stop), or none.
struct Componente_t *i_comp_dato(const i_dato_t *dato, VOBOOL para_tab);
// Copies the bound value into the component when they differ; answers whether it changed.
VOBOOL i_refresca_comp_desde_dato(i_dato_t *dato, struct Imagen_t *const *imagenes);

// The static text of headers, titles, labels and text layers: one text, or a panel of lines
// when the text holds line breaks. `ancho_maximo` 65535 is none.
struct Componente_t *i_crea_comp_texto(const WCHAR *texto, const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita,
                                       ULONG ancho_maximo, VOBOOL sin_margen_vertical);
// The two toolkit alignment calls of a table alignment code, stuck as `pegado` says.
void i_aplica_alineacion(struct Panel_t *panel, ULONG alineacion, ULONG pegado, VOBOOL sin_pegar_1,
                         VOBOOL sin_pegar_2);
// The wrapper "capsula" of a component, aligned.
struct Panel_t *i_encapsula_alineado(struct Componente_t *comp, ULONG alineacion, ULONG pegado, VOBOOL sin_pegar_1,
                                     VOBOOL sin_pegar_2);
// The static-text justification of an alignment code.
ULONG i_justificacion_alineacion(ULONG alineacion);
// A blank aligned with code 8.
struct Panel_t *i_crea_comp_celda_vacia(ULONG pegado);

VOBOOL i_valor_actual_vobool(const i_entidad_vobool_t *entidad);
// Stores the value in `valor_actual` and shows it.
void i_pon_valor_vobool_comp(i_entidad_vobool_t *entidad, VOBOOL valor, struct Imagen_t *const *imagenes);
// New images: of a check's value in look 1-5, of a compliance state 0-6.
struct Imagen_t *i_imagen_vobool(VOBOOL valor, ULONG aspecto, struct Imagen_t *const *imagenes);
struct Imagen_t *i_imagen_cumple(ULONG estado, struct Imagen_t *const *imagenes);
// Builders of the kinds with their own file.
struct Panel_t *i_crea_comp_vobool(struct pntabla_t *pntabla, i_celda_t *celda, i_entidad_vobool_t *entidad,
                                   const WCHAR *tooltip, ULONG alineacion, VOBOOL editable);
struct Panel_t *i_crea_panel_imagen(const char *nombre, struct Imagen_t *imagen, VOBOOL imagen_propia,
                                    const WCHAR *tooltip, VOBOOL cursor_mano, ULONG modo_imagen, ULONG pegado,
                                    VOBOOL con_entrada, struct pnfondo_datos_imagen_t **datos_imagen);
// A button cell (kinds 13-17): its panel; the out slots get its caption text, image handle and
// component.
struct i_boton_celda_t {
    const char *nombre;
    const WCHAR *texto;
    Callback *callback_texto;
    struct Imagen_t *imagen;  // lent
    Callback *callback_imagen;
    const WCHAR *tooltip;
    ULONG modo_imagen;
    VOBOOL con_entrada;
    VOBOOL encapsula_pegado;
};
struct Panel_t *i_crea_comp_boton_celda(struct pntabla_t *pntabla, const i_boton_celda_t &boton,
                                        struct Componente_t **sttext_texto, struct pnfondo_datos_imagen_t **datos_imagen,
                                        struct Componente_t **comp_boton);

// ---- Grid and panel (panel.cpp, grid.cpp) ----

struct Panel_t *i_panel_pntabla(struct pntabla_t *pntabla);
// A button in the bar's style (the image and receptor taken over).
struct Componente_t *i_crea_comp_boton_barra(const char *nombre, struct Imagen_t *imagen, const WCHAR *texto,
                                             const WCHAR *tooltip, const WCHAR *ayuda, struct ReceptorAccion_t *receptor,
                                             VOBOOL cursor_mano, VOBOOL provoca_cambio_datos);
// Sticks a table's panel by its expansion: 7, then 2 (expansion 0 or 1) or 6 (2); others reported.
void i_aplica_alineacion_tabla(struct Panel_t *panel, ULONG tipo_expansion);
// `panel` (taken over) in a scroll panel of `tipo_scroll` when its rows pass the least number
// of rows (or it expands fully in a scroll of kind 2); `*panel_scroll` (may be null) receives
// the scroll panel, or `panel` itself when none was needed.
struct Panel_t *i_crea_panel_scroll(struct Panel_t *panel, ULONG tipo_scroll, ULONG num_filas, ULONG minimo,
                                    ULONG tipo_expansion, ULONG pegado, ULONG color_fondo, struct Panel_t **panel_scroll);
// The grid's outermost panel, built from the table.
struct Panel_t *i_panel_tabla(struct pntabla_t *pntabla);
struct Panel_t *i_panel_tabla_por_func(struct pntabla_t *pntabla);
void i_lanza_evento_cambiado_dato_posicion(struct pntabla_t *pntabla, const i_posicion_t *posicion,
                                           ULONG tregen_inicial, VOBOOL desde_componente, struct Dialogo_t *dialogo);
// Makes `panel` the content of the dynamic panel (the old grid kept alive until the pointer
// next moves over the table when `posponer_cierre` is 1).
void i_cambia_panel_dinamico_tabla(struct pntabla_t *pntabla, struct Panel_t *panel, VOBOOL posponer_cierre);
// Builds the grid into the dynamic panel (at once or at its first showing).
void i_construye_grid_inicial(struct pntabla_t *pntabla);
// Clears what the cells placed in the grid shown hold of it (their components, text layers,
// runtime slots, colours, pages and state flags), and each header's total text, before that
// grid is replaced. The cells themselves stay.
void i_olvida_grid(struct pntabla_t *pntabla);
// One grid build: its layout, colours and geometry.
struct i_contexto_grid_t {
    struct Panel_t *grid = nullptr;
    bool en_tabla = false;  // a table layout; else a grid layout
    i_paleta_tabla_t paleta{};
    ULONG grosor = 0;       // the frames' thickness value
    VOBOOL sin_borde = FALSO;
    ULONG num_filas_grid = 0;
    ULONG num_columnas_grid = 0;
    ULONG fila_cabecera = 0;        // G, the header row
    ULONG primera_fila_datos = 1;   // G + 1
    ULONG desplazamiento_columnas = 0;
    ULONG fila_inicio_pagina = 0;   // table row shown at the first data row
    ULONG num_filas_datos = 0;      // rows of the table (or of the page) shown
    ULONG tipo_expansion = 0;
};
// Places a panel over a block of grid cells (placement flag and may-stretch as the grid
// builder gives them).
void i_coloca_comp_en_grid(const i_contexto_grid_t &contexto, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                           ULONG colu_fin, struct Panel_t *panel, VOBOOL colocacion, VOBOOL puede_estirar);
// The frame kinds of a panel's right and bottom sides.
ULONG i_tipo_marco_lado(const struct pntabla_t *pntabla, ULONG posicion, ULONG num, ULONG tipo_linea,
                        VOBOOL lado_inferior, VOBOOL sin_borde);
// The right line type of the last column a panel covers (1 beyond the headers).
ULONG i_tipo_linea_columna(const struct pntabla_t *pntabla, ULONG columna);
// Draws a placed panel: relief or flat, with its right and bottom frames.
void i_aplica_aspecto_celda(struct Panel_t *panel, ULONG color_fondo, VOBOOL relieve, ULONG grosor, ULONG marco_derecho,
                            ULONG marco_inferior, ULONG color_lineas);

// ---- Editing (cadena_cambios.cpp) ----

void i_lanza_evento_cambiado_dato(struct pntabla_t *pntabla, i_celda_t *celda, ULONG tregen_inicial,
                                  VOBOOL desde_componente, struct Dialogo_t *dialogo);
// With multiple selection: the changed cell's value copied into the marked editable cells of its
// kind over the same columns; those written join `cambiadas`, in the order of the marked set.
void i_copia_seleccion_multiple(struct pntabla_t *pntabla, i_celda_t *celda, std::vector<i_celda_t *> &cambiadas);
void i_anade_receptor_cambio_edit(struct pntabla_t *pntabla, struct Componente_t *comp, i_celda_t *celda);
void i_anade_receptor_acepta_texto_callback(struct Componente_t *comp, i_dato_t *dato);
VOBOOL i_valor_visibilidad_dato(const i_celda_t *celda);
// Visibility of one placed cell, and of the cells a grid build or a refresh must look at.
void i_actualiza_visibilidad_celda(struct pntabla_t *pntabla, i_celda_t *celda);
void i_actualiza_visibilidad_celdas(struct pntabla_t *pntabla, const std::vector<i_celda_t *> &celdas);
// Whether the double value lies at an end of the cell's range (closer than its precision).
VOBOOL i_es_valor_extremo_rango(const i_dato_t *dato, double valor);

// ---- Regeneration, paging, totals (regeneracion.cpp, paginado.cpp, totales.cpp) ----

void i_regenera_panel_tabla(struct pntabla_t *pntabla, ULONG tipo, const i_posicion_t *posicion);
// One request of a change, its position an owned copy (none stays none).
void i_append_regeneracion(ArrULong *tipos, ArrPuntero *posiciones, VOBOOL *se_va_ha_regenerar_todo_el_panel,
                           ULONG tipo, const i_posicion_t *posicion);
// Merges and runs the requests, then destroys both arrays.
void i_aplica_regeneraciones(struct pntabla_t *pntabla, ArrULong **tipos, ArrPuntero **posiciones);
// Chains the cells and, with paging on, works out the pages and the page of the focus row.
void i_calcula_paginas(struct pntabla_t *pntabla, ULONG fila_foco);
// The page texts of the changer, the page it shows, and whether it shows at all.
void i_actualiza_textos_paginas(struct pntabla_t *pntabla);
// The page changer of a paged table, which calls i_cambia_pagina.
struct mncamgru_t *i_crea_cambiador_paginas(struct pntabla_t *pntabla);
VOBOOL i_cambia_pagina(struct pntabla_t *pntabla, ULONG pagina);
// Whether the grid gets a totals row.
VOBOOL i_hay_total_final(const struct pntabla_t *pntabla);
// The totals row at grid row `fila_grid`.
void i_anade_fila_totales(struct pntabla_t *pntabla, const i_contexto_grid_t &contexto, ULONG fila_grid);
// The totals of the given columns (all when `columnas` is null).
void i_actualiza_totales(struct pntabla_t *pntabla, const std::vector<ULONG> *columnas);
// The text of a double value with a cell's units, unit of use or conversion code.
WCHAR *i_texto_valor_double_con_unidades(double valor, const struct vemoud_unidades_t *unidades,
                                         const struct voudcuso_t *udc, ULONG conversion, double precision);
// The number a kind-8 cell's edit holds (0 with no edit).
double i_numero_edit_double(const i_dato_t *dato);

// ---- Selection and focus (seleccion.cpp, foco.cpp) ----

// Whether the position's rows (columns) meet the range from ini to fin.
inline bool i_filas_solapan(const i_posicion_t &p, ULONG fila_ini, ULONG fila_fin)
{
    return p.ind_fila_fin >= fila_ini && p.ind_fila_ini <= fila_fin;
}

inline bool i_columnas_solapan(const i_posicion_t &p, ULONG colu_ini, ULONG colu_fin)
{
    return p.ind_colu_fin >= colu_ini && p.ind_colu_ini <= colu_fin;
}

// A focus: whether there is one and its position.
struct i_foco_t {
    VOBOOL hay_foco = FALSO;
    i_posicion_t posicion{};
};
// What an update of the selection flags does: the focus unit follows the new focus; the range
// from the anchor (the previous focus, or the new one without a previous) is marked, by a
// Shift or Control click or by a drag.
struct i_cambio_estado_t {
    bool actualiza_foco = true;
    bool extiende = false;
    bool arrastre = false;
    VOBOOL shift = FALSO;
    VOBOOL control = FALSO;
};
// The mark a cell shows: the one a drag would give while it lies in the drag's range.
VOBOOL i_marca_efectiva(const i_celda_t *celda);
// Walks every cell of the table (but those of colour code 3): answers those whose flags changed,
// which join the set of marked cells; `*celda_foco` (may be null) gets the cell at the new focus.
std::vector<i_celda_t *> i_actualiza_estado_seleccion(struct pntabla_t *pntabla, const i_foco_t &anterior,
                                                      const i_foco_t &actual, const i_cambio_estado_t &cambio,
                                                      i_celda_t **celda_foco);
// A cell joins the set unless one of its position is there.
void i_anade_a_celdas_marcadas(i_seleccion_t *seleccion, i_celda_t *celda);
// Cells that show no state leave the set.
void i_depura_celdas_marcadas(i_seleccion_t *seleccion);
// Colours each cell and shows the text layer of each one that is not the focus cell.
void i_recolorea_celdas(struct pntabla_t *pntabla, const std::vector<i_celda_t *> &celdas);
// With multiple selection: every cell showing a mark loses it, recoloured; the set is pruned.
void i_borra_marcas(struct pntabla_t *pntabla);
// Whether a cell's data takes the table's keyboard focus: all but a host panel whose first Tab
// stop inside uses the arrow keys itself.
VOBOOL i_dato_recibe_foco_tabla(const i_dato_t *dato);
// The focus change: the flags, the old focus cell's edit left (accepted first when the host
// listens to clicks and accepts on change), the click callback, then the keyboard focus and
// the layer of the cell at the focus after the callback. Nests: saves and restores
// se_esta_cambiando_foco.
void i_cambia_foco(struct pntabla_t *pntabla, VOBOOL hay_foco_nuevo, const i_posicion_t *posicion, VOBOOL shift,
                   VOBOOL control, VOBOOL dar_foco, VOBOOL capa);
// The other tables of the multi-table (may be null) drop their focus first.
void i_cambia_celda_seleccionada(i_multitabla_t *multitabla, struct pntabla_t *pntabla, const i_posicion_t *posicion,
                                 VOBOOL shift, VOBOOL control, VOBOOL dar_foco, VOBOOL capa);
// The block of the cell at (fila, columna), or that one-cell position when none starts there.
i_posicion_t i_posicion_de(const struct pntabla_t *pntabla, ULONG fila, ULONG columna);

void i_aplica_color_seleccion(i_celda_t *celda, ULONG color_seleccion_1, ULONG color_seleccion_2,
                              ULONG color_seleccion_3);
void i_set_posicion_foco(i_seleccion_t *seleccion, VOBOOL hay_foco, const i_posicion_t *posicion);
i_celda_t *i_celda_foco(const apunorde_t *celdas, const i_seleccion_t *seleccion);
// The focus cell, if any, shows its text layer.
void i_quita_foco(struct pntabla_t *pntabla);

// ---- Mouse, keys and first showing (raton.cpp, teclado.cpp) ----

// Whether the focus cell lets the table handle the mouse and keys: not a combo box whose list is
// open.
VOBOOL i_foco_admite_eventos(const struct pntabla_t *pntabla);
// The key receptor and the first-showing receptor of the grid's outer panel.
void i_anade_receptores_grid(struct pntabla_t *pntabla, struct Panel_t *panel_grid);
void i_tecla_pulsada(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque);
// A key for the table holding the focus; answers whether it was handled (to be consumed).
VOBOOL i_procesa_tecla(i_multitabla_t *multitabla, struct pntabla_t *pntabla, VOBOOL acepta, const i_dato_t *dato,
                       ULONG codigo, VOBOOL shift, VOBOOL control, VOBOOL desde_usuario, struct Dialogo_t *dialogo);

// The mouse receptors of a placed panel (a cell's, or one without cell).
void i_anade_receptores_raton(struct Panel_t *panel, struct Componente_t *interior, struct pntabla_t *pntabla,
                              i_celda_t *celda);
// The deferred build's receptor on the dynamic panel.
void i_anade_receptor_muestra_diferido(struct pntabla_t *pntabla);

// ---- Buttons (botones.cpp) ----

// A button pressed: a VOBOOL answer regenerates the table (kind 5) only when it has a fill
// function and the answer is CIERTO or it always regenerates after buttons; a regeneration
// answer is the kind. Then the changed-data chain at the position when asked, else the
// dispatcher. Either callback may be null; so may the table and the position.
void i_lanza_boton(Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen, struct pntabla_t *pntabla,
                   const i_posicion_t *posicion, VOBOOL lanzar_evento_cambiado, struct Dialogo_t *dialogo);
// The action receptor of a bar button (the table may be null: a button of no table launches its
// callback and regenerates nothing). The callbacks are borrowed.
struct ReceptorAccion_t *i_receptor_boton_barra(struct pntabla_t *pntabla, Callback *callback_boton_ret_vobool,
                                                Callback *callback_boton_ret_regen);
// The click receptor of a clickable cell's component (borrowed callbacks), with the
// regeneration counter of now.
void i_anade_receptor_click_celda(struct Componente_t *comp, struct pntabla_t *pntabla, const i_celda_t *celda,
                                  Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen,
                                  VOBOOL lanzar_evento_cambiado);
struct i_callbacks_boton_t {
    Callback *vobool = nullptr;
    Callback *regen = nullptr;
};
// The two callbacks of a button cell (kinds 13-17).
i_callbacks_boton_t i_callbacks_boton_celda(const i_celda_t *celda);
// Those of the only edit-button cell over the label's rows; none with none or several.
i_callbacks_boton_t i_callbacks_boton_editar_fila(struct pntabla_t *pntabla, const i_celda_t *celda);
// The button of the cell at (fila, columna) when it is of kind 13 or 14: CIERTO when launched.
VOBOOL i_lanza_boton_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna, struct Dialogo_t *dialogo);
// The double-click action: the callback, else the button of the double-click column on the
// position's row; CIERTO when something acted, also written to `*lanzado` (may be null).
VOBOOL i_lanza_doble_click(struct pntabla_t *pntabla, const i_posicion_t *posicion, struct Dialogo_t *dialogo,
                           VOBOOL *lanzado);

// ---- Checks (checks.cpp) ----

// The receptors of an editable check cell: the action or the icon click, and the write-back.
void i_anade_receptores_check(struct pntabla_t *pntabla, i_celda_t *celda, struct Panel_t *panel);

}  // namespace pntabla
