// The palette: a fixed light theme.
#define VO_ORIGEN "toolkit"

#include <plataforma/toolkit/paleta.h>

#include "lista_interna.h"

#include <plataforma/asercion.h>
#include <plataforma/matematicas.h>

#include <cmath>
#include <vector>

namespace {

ULONG rgb(ULONG r, ULONG g, ULONG b)
{
    return (r << 16) | (g << 8) | b;
}

// Every entry gets its own shade from a fixed rule: light backgrounds, mid-grey borders, dark
// texts.
ULONG tono(ULONG entrada, ULONG base, ULONG amplitud)
{
    return rgb(base + (entrada * 7u) % amplitud, base + (entrada * 13u) % amplitud, base + (entrada * 17u) % amplitud);
}

ULONG ajusta(ULONG color, double cantidad)
{
    VO_ASSERT(cantidad >= -1.0 && cantidad <= 1.0);
    if (cantidad < -1.0)
        cantidad = -1.0;
    if (cantidad > 1.0)
        cantidad = 1.0;
    ULONG r = 0;
    for (int desplazamiento = 16; desplazamiento >= 0; desplazamiento -= 8) {
        double c = static_cast<double>((color >> desplazamiento) & 0xFFu);
        c = cantidad >= 0 ? c + (255.0 - c) * cantidad : c * (1.0 + cantidad);
        r = (r << 8) | static_cast<ULONG>(std::lround(c));
    }
    return r;
}

// The entries a table's palettes and selection read have colours of their own, told apart from
// one another and from the panel and group-panel greys: the rule above repeats every 32 entries
// and gives entries 16, 48 and 80 the panel's own grey.
struct Propio {
    ULONG entrada;
    ULONG color;
};
const Propio fondos_propios[] = {
    {16, 0xFFFFFF},  {58, 0xFDE9E9},  {61, 0xE6EAF0},  {64, 0xF2F6FA},  {71, 0xE1E7EF},  {72, 0xFCFCF7},
    {73, 0xEEF4E8},  {74, 0xE3E8EE},  {75, 0xE8EEF5},  {76, 0xFAFCFF},  {77, 0xEDF3F9},  {78, 0xE0EEFA},
    {79, 0xE4E4FF},  {80, 0xFFF2E0},  {81, 0xEBEEF2},  {83, 0xE5F0FF},  {132, 0xFFF6E4}, {150, 0xE6F4E0},
    {151, 0xFCEAE0}, {152, 0xE2EEFA}, {153, 0xEFEFE9},
};
const Propio bordes_propios[] = {{82, 0xA9B1BA}, {84, 0x8A96A3}};

bool g_aspecto_plano = true;
bool g_modo_oscuro = false;

std::vector<ULONG> &tipos_panel()
{
    static std::vector<ULONG> pila;
    return pila;
}

}  // namespace

extern "C" {

ULONG pnpaleta_color_rgb(ULONG entrada)
{
    return tono(entrada, 0x40, 0xC0);
}

ULONG pnpaleta_color_rgbe_tema_fondo(ULONG entrada)
{
    for (const Propio &p : fondos_propios)
        if (p.entrada == entrada)
            return p.color;
    return tono(entrada, 0xE0, 0x20);
}

ULONG pnpaleta_color_rgbe_tema_borde(ULONG entrada)
{
    for (const Propio &p : bordes_propios)
        if (p.entrada == entrada)
            return p.color;
    return tono(entrada, 0x90, 0x40);
}

ULONG pnpaleta_color_rgbe_tema_texto(ULONG entrada)
{
    return tono(entrada, 0x00, 0x40);
}

ULONG pnpaleta_color_rgbe_tema_fondo_panel(void)
{
    return 0xF0F0F0u;
}

ULONG pnpaleta_color_rgbe_tema_fondo_grupanel(VOBOOL con_titulo, VOBOOL con_check, VOBOOL resaltado)
{
    ULONG oscurece = (con_titulo != FALSO ? 1u : 0u) + (con_check != FALSO ? 2u : 0u) + (resaltado != FALSO ? 4u : 0u);
    ULONG c = 0xF8u - 2u * oscurece;
    return rgb(c, c, c);
}

ULONG pnpaleta_color_rgbc_tema_fondo(ULONG color)
{
    return color;
}

ULONG pnpaleta_color_rgbc_tema_borde(ULONG color)
{
    return color;
}

ULONG pnpaleta_color_rgbc_tema_texto(ULONG color)
{
    return color;
}

ULONG pnpaleta_color_rgbc_tema_lighten(ULONG color, double cantidad)
{
    return ajusta(color, cantidad);
}

ULONG pnpaleta_color_rgbc_tema_modificado(ULONG color, double cantidad)
{
    return ajusta(color, cantidad);
}

ULONG pnpaleta_color_rgbc_tema_transformado(ULONG color, double cantidad)
{
    return ajusta(color, cantidad);
}

// Entry 31 is a list row's extra height: the general rule would make every row 128 px taller.
constexpr ULONG TAMANO_EXTRA_FILA_LISTA = 31;

ULONG pnpaleta_tamano(ULONG entrada)
{
    if (entrada == TAMANO_EXTRA_FILA_LISTA)
        return 2u;
    return 4u * (entrada + 1u);
}

namespace {

constexpr double ANCHO_CARACTER = 7.0;
constexpr ULONG ALTO_LINEA = 13;
ULONG g_alto_linea = ALTO_LINEA;  // a test may set another font
constexpr ULONG PUNTOS_FUENTE = 9;
ULONG g_puntos_fuente = PUNTOS_FUENTE;

// A length in pixels; a negative or huge one is reported and gives 0.
ULONG pixeles(double longitud)
{
    return cambtipo_double_a_ulong(std::round(longitud));
}

}  // namespace

ULONG pnpaleta_alto_preferido_lista(ULONG num_filas)
{
    return tk::alto_cabecera_lista() + num_filas * tk::alto_fila_lista();
}

ULONG pnpaleta_ancho_font_px(double caracteres)
{
    return pixeles(caracteres * ANCHO_CARACTER);
}

ULONG pnpaleta_alto_font_px(double lineas)
{
    return pixeles(lineas * g_alto_linea);
}

void pnpaleta_pruebas_set_alto_linea_font_px(ULONG alto)
{
    g_alto_linea = alto != 0 ? alto : ALTO_LINEA;
}

ULONG toolkit_obtener_tamanyo_fuente_puntos(void)
{
    return g_puntos_fuente;
}

void toolkit_pruebas_set_tamanyo_fuente_puntos(ULONG puntos)
{
    g_puntos_fuente = puntos != 0 ? puntos : PUNTOS_FUENTE;
}

void pnpaleta_dimensiones_dialogo_casi_maximizado(ULONG *ancho, ULONG *alto)
{
    VO_ASSERT_NO_NULL(ancho);
    VO_ASSERT_NO_NULL(alto);
    if (ancho != nullptr)
        *ancho = 1800;
    if (alto != nullptr)
        *alto = 1000;
}

VOBOOL pnpaleta_get_dark_mode(void)
{
    return g_modo_oscuro ? CIERTO : FALSO;
}

void pnpaleta_set_dark_mode(VOBOOL oscuro)
{
    g_modo_oscuro = oscuro != FALSO;
}

VOBOOL pnpaleta_con_aspecto_plano(void)
{
    return g_aspecto_plano ? CIERTO : FALSO;
}

void pnpaleta_set_aspecto_plano(VOBOOL plano)
{
    g_aspecto_plano = plano != FALSO;
}

void pnpaleta_apila_tipo_panel(ULONG tipo)
{
    tipos_panel().push_back(tipo);
}

void pnpaleta_repon_tipo_panel(void)
{
    bool apilado = !tipos_panel().empty();
    VO_ASSERT(apilado);
    if (apilado)
        tipos_panel().pop_back();
}

ULONG pnpaleta_tipo_panel_actual(void)
{
    return tipos_panel().empty() ? 0 : tipos_panel().back();
}

ULONG pnpaleta_num_tipos_panel_apilados(void)
{
    return static_cast<ULONG>(tipos_panel().size());
}

}  // extern "C"

namespace tk {

// A list's header is a line of the font and a margin; a row at least 19 px, or the font and a
// pixel above and below, then the row's extra height.
ULONG alto_cabecera_lista()
{
    return pnpaleta_alto_font_px(1.0) + pnpaleta_tamano(0);
}

ULONG alto_fila_lista()
{
    ULONG fuente = pnpaleta_alto_font_px(1.0);
    return (fuente + 2 > 19 ? fuente + 2 : 19) + pnpaleta_tamano(TAMANO_EXTRA_FILA_LISTA);
}

}  // namespace tk
