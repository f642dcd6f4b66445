// The string selection grids: the text button, the grid layout and the grouped panels' state.
#pragma once

#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit/tipos.h>

#include <cstdint>
#include <vector>

namespace pnselalf {

// One text button, attached to the component of its dynamic panel, which it dies with.
struct i_control_boton_t {
    WCHAR *texto = nullptr;          // owned copy
    Callback *callback = nullptr;    // owned, or null (display-only and multiple buttons)
    VOBOOL pulsado = FALSO;          // chosen; in the multiple selection bound to its check box
    Panel_t *panel_dinamico = nullptr;  // the button as the layout sees it; its content is redrawn
    ULONG tipo_aspecto = 1;          // 0 flat with one border colour, 1 flat with per-side frames
    VOBOOL negrita = FALSO;
    VOBOOL centrado = FALSO;
    ULONG color_rgb_pulsado = 0;
    ULONG color_rgb_no_pulsado = 0;
    ULONG color_rgb_borde_boton = 0;
    uint16_t marco_izquierdo = 0, marco_derecho = 0, marco_superior = 0, marco_inferior = 0;
    Panel_t *contenedor = nullptr;   // borrowed: the grid, or the row of group buttons
    ULONG indice = 0;                // its text (or group) index
};

// The grid's controls by text index, borrowed (each control dies with its dynamic panel).
using i_controles_t = std::vector<i_control_boton_t *>;

// How a grid's buttons behave.
struct i_modo_t {
    VOBOOL solo_visualizacion = FALSO;  // no callbacks
    VOBOOL modo_check = FALSO;          // the colours follow `checkbox`
    Componente_t *checkbox = nullptr;   // borrowed
    VOBOOL multiple = FALSO;            // each button toggles its index in `seleccionados`
    ArrULong *seleccionados = nullptr;  // the host's, borrowed
};

struct i_colores_t {
    ULONG pulsado, no_pulsado, borde;
};

struct i_marcos_t {
    uint16_t izquierdo, derecho, superior, inferior;
};

// Row, column and row count of text `indice` among `num_textos` in a grid of `filas_pedidas`
// rows and at most `num_columnas_max` columns, filled column by column.
void i_fila_columna_de_indice(ULONG indice, ULONG num_textos, ULONG filas_pedidas, ULONG num_columnas_max,
                              ULONG *fila, ULONG *columna, ULONG *num_filas);
i_marcos_t i_marcos_boton(ULONG fila, ULONG columna, uint16_t ancho);
i_colores_t i_colores_por_defecto(ULONG *ancho_minimo_panel_pixels);
// Wraps `*panel` in a layered "tamano" over a drawing area of the least size.
void i_pon_tamano_minimo(Panel_t **panel, ULONG ancho, ULONG alto);

struct i_boton_nuevo_t {
    const WCHAR *texto;
    VOBOOL pulsado;
    Callback **callback;  // taken over and cleared; may hold null
    ULONG tipo_aspecto;
    VOBOOL negrita, centrado;
    i_colores_t colores;
    i_marcos_t marcos;
};

// A new text button named `nombre` in `contenedor`; answers its dynamic panel and hands out
// its control when `control` is not null.
Panel_t *i_crea_boton_texto(Panel_t *contenedor, ULONG indice, const char *nombre, const i_boton_nuevo_t &boton,
                            const i_modo_t &modo, i_control_boton_t **control);
// Sets the state and redraws, only when it differs.
void i_pon_estado_boton(i_control_boton_t *control, VOBOOL pulsado, const i_modo_t &modo);
// The callback of a selectable text button, on `ind_seleccion` and its grid's controls.
Callback *i_crea_callback_pulsa_texto(ULONG indice, ULONG *ind_seleccion, const i_modo_t &modo,
                                      const i_controles_t *controles);

// Makes the callback of a selectable text button `indice` of a grid.
using i_fabrica_callback_t = Callback *(*)(ULONG indice, void *contexto);

// One grid "grupo_textos" of `filas` rows (at most `num_columnas_max` columns); text
// `ind_pulsado` starts pressed (outside the multiple selection) and a click chooses into
// `ind_seleccion`, or through the callbacks `fabrica` makes when it is given.
Panel_t *i_crea_grid_textos(const ArrCadenaU *textos, ULONG filas, ULONG num_columnas_max, const i_modo_t &modo,
                            const i_colores_t &colores, ULONG *ind_seleccion, ULONG ind_pulsado,
                            i_controles_t **controles, i_fabrica_callback_t fabrica = nullptr,
                            void *contexto = nullptr);

}  // namespace pnselalf
