// The grid of text buttons, filled column by column, and the one-group selection panels: one
// column, several columns, one column with checks, and the display-only columns.
#define VO_ORIGEN "pnselalf (ORVANES2.DLL)"

#include "pnselalf_interno.h"

#include <orvanes2/pnselalf.h>

#include <plataforma/asercion.h>
#include <plataforma/matematicas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

#include <cmath>
#include <string>

namespace pnselalf {

// The requested rows stand as long as the texts fit in them; otherwise the rows grow so that the
// column limit holds. With 7 texts, 3 rows asked and at most 2 columns, 7 exceeds 3 * 2, so there
// are ceil(7 / 2) = 4 rows, and index 5 lands in row 5 % 4 = 1, column 5 / 4 = 1. Fewer texts than
// rows keep the requested count. The three results are optional.
void i_fila_columna_de_indice(ULONG indice, ULONG num_textos, ULONG filas_pedidas, ULONG num_columnas_max,
                              ULONG *fila, ULONG *columna, ULONG *num_filas)
{
    // With no columns no text would fit, and the division below would have a zero divisor, so the
    // limit is reported and raised to 1.
    if (num_columnas_max == 0) {
        error_interno("num_columnas_max > 0", VO_ORIGEN, __LINE__, 0);
        num_columnas_max = 1;
    }
    // A product of two 32-bit counts does not fit in 32 bits.
    ULONG filas = static_cast<uint64_t>(num_textos) <= static_cast<uint64_t>(filas_pedidas) * num_columnas_max
                      ? filas_pedidas
                      : static_cast<ULONG>(std::ceil(static_cast<double>(num_textos) / num_columnas_max));
    // Zero rows remain when no rows are asked for and there are no texts; the remainder and the
    // division below need at least one.
    if (filas == 0)
        filas = 1;
    if (fila != nullptr)
        *fila = indice % filas;
    if (columna != nullptr)
        *columna = indice / filas;
    if (num_filas != nullptr)
        *num_filas = filas;
}

// A button draws its right and bottom lines, and adds the left one in column 0 and the top one in
// row 0. With `ancho` 1, cell (0, 0) gets all four lines, cell (1, 0) left, right and bottom, and
// cell (1, 1) right and bottom. Drawing both sides of a shared edge would double its thickness.
i_marcos_t i_marcos_boton(ULONG fila, ULONG columna, uint16_t ancho)
{
    // Neighbours share one line: a closed lattice of `ancho`-pixel lines.
    return {columna == 0 ? ancho : uint16_t(0), ancho, fila == 0 ? ancho : uint16_t(0), ancho};
}

i_colores_t i_colores_por_defecto(ULONG *ancho_minimo_panel_pixels)
{
    // The least width travels with the colours, so a caller that wants the colours alone passes
    // null.
    if (ancho_minimo_panel_pixels != nullptr)
        *ancho_minimo_panel_pixels = 150;
    return {pnpaleta_color_rgbc_tema_fondo(0xEED1A2), pnpaleta_color_rgbc_tema_fondo(0xFFFFFF),
            pnpaleta_color_rgbc_tema_borde(0x808080)};
}

// The caller's pointer is replaced by the wrapper, so whatever is attached to the panel's
// component after this call hangs on the outer panel. A null panel is reported and left as it is.
void i_pon_tamano_minimo(Panel_t **panel, ULONG ancho, ULONG alto)
{
    if (panel == nullptr || *panel == nullptr) {
        error_interno("(panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    Componente_t *area = areadib_crea("area", ancho, alto);
    Panel_t *tamano = panel_creaConDisposicion("tamano", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(tamano, *panel);
    panel_anade(tamano, area);
    *panel = tamano;
}

namespace {

// Runs when the grid's component is destroyed; it frees the vector of pointers and not what they
// point to.
void i_destruye_controles(i_controles_t **controles)
{
    // The controls themselves die with their dynamic panels.
    delete *controles;
    *controles = nullptr;
}

}  // namespace

// The result is the grid's panel. The vector of controls belongs to the grid's component, so the
// pointer handed out in `controles_out` is good for as long as the grid lives.
Panel_t *i_crea_grid_textos(const ArrCadenaU *textos, ULONG filas, ULONG num_columnas_max, const i_modo_t &modo,
                            const i_colores_t &colores, ULONG *ind_seleccion, ULONG ind_pulsado,
                            i_controles_t **controles_out, i_fabrica_callback_t fabrica, void *contexto)
{
    ULONG num_textos = arr_NumElemsCADENA_u(textos);
    if (num_textos == 0)
        error_interno("num_textos > 0", VO_ORIGEN, __LINE__, 0);
    // The position of the last text gives the number of columns, less one. The same call replaces
    // `filas` with the real row count, which the loop passes in again: since that many rows
    // already hold the texts, the count no longer changes and grid and positions agree.
    ULONG ultima_columna = 0;
    if (num_textos > 0)
        i_fila_columna_de_indice(num_textos - 1, num_textos, filas, num_columnas_max, nullptr, &ultima_columna, &filas);
    // The callbacks made in the loop receive the address of this vector before it is filled, so it
    // exists at its full size first and its slots are null until their button is made.
    auto *controles = new i_controles_t(num_textos, nullptr);
    // An empty list skips the row calculation above, so `filas` may still be 0 here and is raised
    // to 1.
    Panel_t *grid = panel_creaConDisposicion("grupo_textos",
                                             dispcaja_creaGridColumnasIguales(filas == 0 ? 1 : filas, ultima_columna + 1));
    for (ULONG i = 0; i < num_textos; ++i) {
        ULONG fila = 0, columna = 0;
        i_fila_columna_de_indice(i, num_textos, filas, num_columnas_max, &fila, &columna, nullptr);
        Callback *callback = nullptr;
        VOBOOL pulsado = FALSO;
        // Display-only goes before the multiple selection: its buttons have no callback and start
        // unpressed whatever the other settings are.
        if (modo.solo_visualizacion == CIERTO) {
        } else if (modo.multiple == CIERTO) {
            // The initial state is read from the host's list of indices; a null list leaves the
            // buttons unpressed. No callback is made here, because the toggling is left to the
            // button's own check box.
            pulsado = modo.seleccionados != nullptr && arr_ExisteULong(modo.seleccionados, i, 0, nullptr) == CIERTO
                          ? CIERTO
                          : FALSO;
        } else {
            // One button at most starts pressed. VO_ULONG_NINGUNO in `ind_pulsado` matches no
            // text, so nothing is pressed at the start.
            pulsado = i == ind_pulsado ? CIERTO : FALSO;
            callback = fabrica != nullptr ? fabrica(i, contexto)
                                          : i_crea_callback_pulsa_texto(i, ind_seleccion, modo, controles);
        }
        // Aspect 1 is the one that draws separate frames per side, which the shared lines of the
        // lattice need. The callback goes by address because the button takes it over.
        i_boton_nuevo_t boton{arr_GetCADENA_u(textos, i), pulsado, &callback, 1, FALSO, FALSO, colores,
                              i_marcos_boton(fila, columna, 1)};
        i_control_boton_t *control = nullptr;
        Panel_t *dinamico = i_crea_boton_texto(grid, i, std::to_string(i).c_str(), boton, modo, &control);
        (*controles)[i] = control;
        panel_setEnGrid(grid, fila, columna, dinamico);
    }
    panel_alinear(grid, 7);
    panel_alinear(grid, 2);
    // The vector hangs on the grid because the callbacks of its buttons keep using it on later
    // clicks.
    comp_destruyeDato(panel_getComp(grid), "ArrEstructura(i_control_boton_t) *", controles, i_destruye_controles);
    if (controles_out != nullptr)
        *controles_out = controles;
    return grid;
}

namespace {

// A working copy of the choice: clicks write here, and the host's variable stays as it was if the
// dialog is not accepted.
struct i_datos_panel_simple_t {
    ULONG ind_seleccion;
};

void i_libera_bloque_4(i_datos_panel_simple_t **datos)
{
    vemospy_libera(datos);
}

// Block: the panel's datum (8), the host's index variable (8).
void i_acepta_seleccion_simple(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // The offsets repeat the order in which i_crea_panel_textos packs the block, two pointers of 8
    // bytes; a change in one place needs the same change in the other.
    auto *datos = static_cast<const i_datos_panel_simple_t *>(vemospy_lee_puntero(bloque, 0));
    auto *ind_seleccion = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 8));
    if (datos == nullptr) {
        error_interno("(datos_panel) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    if (ind_seleccion != nullptr)
        *ind_seleccion = datos->ind_seleccion;
}

Panel_t *i_crea_panel_textos(const ArrCadenaU *textos, const i_modo_t &modo, ULONG *ind_seleccion, ULONG filas,
                             ULONG num_columnas_max, const i_colores_t &colores)
{
    // The working datum exists just for the exclusive selection. In the display-only and multiple
    // modes it stays null, the grid gets no index to write and no accept receiver is installed.
    i_datos_panel_simple_t *datos = nullptr;
    ULONG ind_pulsado = VO_ULONG_NINGUNO;
    if (modo.solo_visualizacion != CIERTO && modo.multiple != CIERTO) {
        if (ind_seleccion == nullptr)
            error_interno("(ind_seleccion_en_grupo) != NULL", VO_ORIGEN, __LINE__, 0);
        datos = vemospy_nuevo<i_datos_panel_simple_t>(VO_ORIGEN, __LINE__);
        // Without a host variable the panel still works, starting with nothing pressed, but the
        // choice is not delivered on accept.
        datos->ind_seleccion = ind_seleccion != nullptr ? *ind_seleccion : VO_ULONG_NINGUNO;
        ind_pulsado = datos->ind_seleccion;
    }
    // The button callbacks keep the address of the field inside `datos`, which therefore has to
    // live as long as the grid; that is why it is tied to the grid's component below.
    Panel_t *grid = i_crea_grid_textos(textos, filas, num_columnas_max, modo, colores,
                                       datos != nullptr ? &datos->ind_seleccion : nullptr, ind_pulsado, nullptr);
    if (datos != nullptr) {
        Componente_t *comp = panel_getComp(grid);
        // The choice reaches the host only when the dialog is accepted.
        if (ind_seleccion != nullptr)
            comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_seleccion_simple,
                                                             vemospy_parametro(2, 8, datos, 8, ind_seleccion)));
        comp_destruyeDato(comp, "struct i_datos_panel_simple_t *", datos, i_libera_bloque_4);
    }
    return grid;
}

void i_destruye_textos(ArrCadenaU **textos)
{
    arr_DestruyeCADENA_u(textos);
}

// The one-group panel over the wide texts, or over an 8-bit list whose wide copy it then owns.
Panel_t *i_crea_panel_seleccion(const ArrCadena *textos_8, const ArrCadenaU *textos_u, const i_modo_t &modo,
                                ULONG *ind_seleccion, ULONG filas_pedidas, ULONG num_columnas_max)
{
    ULONG ancho_minimo = 0;
    i_colores_t colores = i_colores_por_defecto(&ancho_minimo);
    // The 8-bit list wins when both are given. The buttons are built from wide texts, so it is
    // converted first.
    ArrCadenaU *copia = textos_8 != nullptr ? utunicode_cadenas_ANSI_a_UNICODE(textos_8) : nullptr;
    const ArrCadenaU *textos = copia != nullptr ? copia : textos_u;
    ULONG num_textos = arr_NumElemsCADENA_u(textos);
    ULONG filas = 0;
    // Index 0 is a placeholder, as the row count alone is wanted. For 25 texts in one column with
    // 10 rows asked, 25 exceeds 10 * 1 and the answer is 25 rows, which the grid then finds
    // unchanged.
    i_fila_columna_de_indice(0, num_textos, filas_pedidas, num_columnas_max, nullptr, nullptr, &filas);
    Panel_t *panel = i_crea_panel_textos(textos, modo, ind_seleccion, filas, num_columnas_max, colores);
    i_pon_tamano_minimo(&panel, ancho_minimo, 10);
    // By now `panel` is the wrapper, so the wide copy lives until the whole result is destroyed.
    if (copia != nullptr)
        comp_destruyeDato(panel_getComp(panel), "ArrCadenaU *", copia, i_destruye_textos);
    return panel;
}

// Takes an untyped pointer to serve both kinds of list. A null list is reported, and the entry
// points answer it with a null panel.
bool i_hay_textos(const void *textos)
{
    if (textos == nullptr)
        error_interno("(textos) != NULL", VO_ORIGEN, __LINE__, 0);
    return textos != nullptr;
}

// Rounds up so that a partly filled last column counts: 7 texts in 3 rows need ceil(7 / 3) = 3
// columns. The row count must not be 0, which i_filas_por_columna ensures beforehand.
ULONG i_num_columnas(ULONG num_textos, ULONG num_filas_por_columna)
{
    return static_cast<ULONG>(std::ceil(static_cast<double>(num_textos) / num_filas_por_columna));
}

// A count of 0 is reported and becomes 1, which lays the texts out in a single row.
ULONG i_filas_por_columna(ULONG num_filas_por_columna)
{
    if (num_filas_por_columna > 0)
        return num_filas_por_columna;
    error_interno("num_filas_por_columna > 0", VO_ORIGEN, __LINE__, 0);
    return 1;
}

// A least number of rows, not a limit: 4 texts get a grid of 10 rows, while 25 texts in their
// single column get 25.
constexpr ULONG k_filas_una_columna = 10;

// A null list is reported, yet the mode is still returned and the panel gets built, with nothing
// pressed.
i_modo_t i_modo_multiple(ArrULong *seleccionados)
{
    i_modo_t modo;
    modo.multiple = CIERTO;
    modo.seleccionados = seleccionados;
    if (seleccionados == nullptr)
        error_interno("(datos_panel_multiple) != NULL", VO_ORIGEN, __LINE__, 0);
    return modo;
}

}  // namespace
}  // namespace pnselalf

using namespace pnselalf;

extern "C" {

struct Panel_t *pnselalf_panel_seleccion_cadena_una_columna(const ArrCadena *textos, ULONG *ind_seleccion)
{
    // The default mode `{}` is the exclusive selection, the one case where `ind_seleccion` is
    // used.
    return i_hay_textos(textos) ? i_crea_panel_seleccion(textos, nullptr, {}, ind_seleccion, k_filas_una_columna, 1)
                                : nullptr;
}

struct Panel_t *pnselalf_panel_seleccion_cadena_una_columna_u(const ArrCadenaU *textos, ULONG *ind_seleccion)
{
    return i_hay_textos(textos) ? i_crea_panel_seleccion(nullptr, textos, {}, ind_seleccion, k_filas_una_columna, 1)
                                : nullptr;
}

struct Panel_t *pnselalf_panel_seleccion_cadena_varias_columnas(const ArrCadena *textos, ULONG num_filas_por_columna,
                                                                ULONG *ind_seleccion)
{
    if (!i_hay_textos(textos))
        return nullptr;
    // The corrected row count feeds both the column calculation and the grid, so the texts fit and
    // the rows are kept. For 7 texts and 3 rows there are 3 columns, and index 6 starts the third
    // one at row 0.
    ULONG filas = i_filas_por_columna(num_filas_por_columna);
    return i_crea_panel_seleccion(textos, nullptr, {}, ind_seleccion, filas,
                                  i_num_columnas(arr_NumElemsCADENA(textos), filas));
}

struct Panel_t *pnselalf_panel_seleccion_cadena_varias_columnas_u(const ArrCadenaU *textos,
                                                                  ULONG num_filas_por_columna, ULONG *ind_seleccion)
{
    if (!i_hay_textos(textos))
        return nullptr;
    ULONG filas = i_filas_por_columna(num_filas_por_columna);
    return i_crea_panel_seleccion(nullptr, textos, {}, ind_seleccion, filas,
                                  i_num_columnas(arr_NumElemsCADENA_u(textos), filas));
}

struct Panel_t *pnselalf_panel_seleccion_cadena_con_check_una_columna(const ArrCadena *textos,
                                                                      ArrULong *seleccionados)
{
    // No index variable is passed because the choices live in `seleccionados`, which the multiple
    // mode reads instead.
    return i_hay_textos(textos) ? i_crea_panel_seleccion(textos, nullptr, i_modo_multiple(seleccionados), nullptr,
                                                         k_filas_una_columna, 1)
                                : nullptr;
}

struct Panel_t *pnselalf_panel_seleccion_cadena_con_check_una_columna_u(const ArrCadenaU *textos,
                                                                        ArrULong *seleccionados)
{
    return i_hay_textos(textos) ? i_crea_panel_seleccion(nullptr, textos, i_modo_multiple(seleccionados), nullptr,
                                                         k_filas_una_columna, 1)
                                : nullptr;
}

struct Panel_t *pnselalf_panel_visualizacion_cadena_una_columna(const ArrCadena *textos)
{
    i_modo_t modo;
    modo.solo_visualizacion = CIERTO;
    return i_hay_textos(textos) ? i_crea_panel_seleccion(textos, nullptr, modo, nullptr, k_filas_una_columna, 1)
                                : nullptr;
}

struct Panel_t *pnselalf_panel_visualizacion_cadena_una_columna_con_check(const ArrCadena *textos,
                                                                          const char *texto_check,
                                                                          VOBOOL *valor_check)
{
    if (!i_hay_textos(textos))
        return nullptr;
    VO_ASSERT_NO_NULL(valor_check);
    // Checked before anything is created, so returning here leaves no component behind.
    if (valor_check == nullptr)
        return nullptr;
    Componente_t *check = nousar_check_crea("Check_PanelLista", texto_check, valor_check);
    Panel_t *panel_check = panel_creaConDisposicion("Check", dispcaja_creaCajaVertical());
    panel_anade(panel_check, check);
    panel_setMargenVertical(panel_check, 0, pnpaleta_tamano(1));
    panel_alinear(panel_check, 2);
    panel_alinear(panel_check, 0);
    i_modo_t modo;
    // Both flags together: the buttons take no clicks, while their colours follow the check box.
    modo.solo_visualizacion = CIERTO;
    modo.modo_check = CIERTO;
    // The mode borrows the check box, which lives in the same outer panel as the column of texts
    // that depends on it.
    modo.checkbox = check;
    Panel_t *columna = i_crea_panel_seleccion(textos, nullptr, modo, nullptr, k_filas_una_columna, 1);
    Panel_t *canales = panel_creaConDisposicion("Canales_locales", dispcaja_creaCajaVertical());
    panel_anadePanel(canales, panel_check);
    panel_anadePanel(canales, columna);
    panel_alinear(canales, 2);
    panel_alinear(canales, 0);
    return canales;
}

}  // extern "C"
