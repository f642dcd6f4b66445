/* Component toolkit: the palette. The theme is fixed and light (dark mode off): each entry has
   one colour (0xRRGGBB) and each size entry one length in pixels, the same on every run. */
#ifndef PLATAFORMA_TOOLKIT_PALETA_H
#define PLATAFORMA_TOOLKIT_PALETA_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Colours of palette entries. */
ULONG pnpaleta_color_rgb(ULONG entrada);
ULONG pnpaleta_color_rgbe_tema_fondo(ULONG entrada);
ULONG pnpaleta_color_rgbe_tema_borde(ULONG entrada);
ULONG pnpaleta_color_rgbe_tema_texto(ULONG entrada);
/* The background of panels, and of group panels (the three flags choose among its shades). */
ULONG pnpaleta_color_rgbe_tema_fondo_panel(void);
ULONG pnpaleta_color_rgbe_tema_fondo_grupanel(VOBOOL con_titulo, VOBOOL con_check, VOBOOL resaltado);

/* A colour as the theme shows it: in the light theme, the colour itself. */
ULONG pnpaleta_color_rgbc_tema_fondo(ULONG rgb);
ULONG pnpaleta_color_rgbc_tema_borde(ULONG rgb);
ULONG pnpaleta_color_rgbc_tema_texto(ULONG rgb);
/* A colour lighter by `cantidad` (0 to 1: the share of the way to white) or darker (-1 to 0:
   the share of the way to black). In the light theme the three adjust the same way. */
ULONG pnpaleta_color_rgbc_tema_lighten(ULONG rgb, double cantidad);
ULONG pnpaleta_color_rgbc_tema_modificado(ULONG rgb, double cantidad);
ULONG pnpaleta_color_rgbc_tema_transformado(ULONG rgb, double cantidad);

/* Lengths in pixels. */
ULONG pnpaleta_tamano(ULONG entrada);
/* The preferred height of a list that shows `num_filas` rows below its header. Entry 31 of the
   sizes is a list row's extra height. */
ULONG pnpaleta_alto_preferido_lista(ULONG num_filas);
/* The width of `caracteres` characters and the height of `lineas` lines of the font, rounded. */
ULONG pnpaleta_ancho_font_px(double caracteres);
ULONG pnpaleta_alto_font_px(double lineas);
/* The font's size in points: 9, or the size a test set. */
ULONG toolkit_obtener_tamanyo_fuente_puntos(void);
/* For tests: the font's size in points (0: 9 again). */
void toolkit_pruebas_set_tamanyo_fuente_puntos(ULONG puntos);
/* For tests: the height in pixels of one line of the font (0: the default, 13). */
void pnpaleta_pruebas_set_alto_linea_font_px(ULONG alto);
/* The size of a dialog that almost fills the screen. */
void pnpaleta_dimensiones_dialogo_casi_maximizado(ULONG *ancho, ULONG *alto);

/* Whether the dark theme is in force (FALSO by default; the colours stay the light theme's). */
VOBOOL pnpaleta_get_dark_mode(void);
/* Switches dark mode, for tests; orv2_testing::EntornoLimpio puts it back off. */
void pnpaleta_set_dark_mode(VOBOOL oscuro);
/* Whether the flat look is in force (CIERTO by default). */
VOBOOL pnpaleta_con_aspecto_plano(void);
/* Switches the flat look, for tests; orv2_testing::EntornoLimpio puts it back on. */
void pnpaleta_set_aspecto_plano(VOBOOL plano);
/* A stack of panel kinds that panels being built take their look from. */
void pnpaleta_apila_tipo_panel(ULONG tipo);
void pnpaleta_repon_tipo_panel(void);
/* The kind on top of the stack (0 when it is empty), and how many are stacked. */
ULONG pnpaleta_tipo_panel_actual(void);
ULONG pnpaleta_num_tipos_panel_apilados(void);

VO_EXTERN_C_END

#endif
