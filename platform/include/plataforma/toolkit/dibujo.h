/* Component toolkit: where a component lies on the screen, which kind the toolkit records for
   it, and simple drawing on a component. */
#ifndef PLATAFORMA_TOOLKIT_DIBUJO_H
#define PLATAFORMA_TOOLKIT_DIBUJO_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* The point (x, y) of `comp`, in its own pixels, on the screen. Headless geometry, fixed so a
   test can compute distances: a dialog's content starts at the dialog's position (0, 0 when it
   has none); a child placed in a grid or table layout at row r, column c (a block: its first
   cell) starts 100 * c pixels right and 20 * r pixels below its parent's origin; any other
   child starts at its parent's origin. Either output may be null. */
void comp_coordenadasComponenteAPantalla(const struct Componente_t *comp, int32_t x, int32_t y,
                                         int32_t *x_pantalla, int32_t *y_pantalla);

/* The component's kind as the toolkit records it: */
#define COMP_TIPO_OTRO 0u           /* a panel or anything else */
#define COMP_TIPO_DIALOGO 1u
#define COMP_TIPO_CAJASEL 2u        /* uses the arrow keys itself */
#define COMP_TIPO_EDIT 3u
#define COMP_TIPO_EDIT_ULONG 4u
#define COMP_TIPO_EDIT_DOUBLE 5u
#define COMP_TIPO_CHECK 6u
#define COMP_TIPO_LISTA 7u          /* uses the arrow keys itself */
#define COMP_TIPO_BOTON 8u
#define COMP_TIPO_TEXTO 9u
#define COMP_TIPO_IMAGEN 10u
#define COMP_TIPO_EDIT_MULTILINEA 11u /* a text area; uses the arrow keys itself */
#define COMP_TIPO_MENU 12u
#define COMP_TIPO_TOOLBAR 13u
#define COMP_TIPO_RTF 14u           /* read-only rich text; uses the arrow keys itself */
#define COMP_TIPO_SEPARADOR 15u
#define COMP_TIPO_TEXTO_RICO 16u    /* editable rich text; uses the arrow keys itself */
#define COMP_TIPO_DOCUMENTO 17u
#define COMP_TIPO_ENLACE 18u
/* COMP_TIPO_OTRO for a null component (reported). */
ULONG comp_getTipoComponente(const struct Componente_t *comp);

/* A drawing context on `comp`, destroyed with datgraf_destruye (which clears the pointer).
   Mode 0 draws; in mode 1 drawing a rectangle that is shown (same corners and colours) again
   removes it, so drawing twice leaves the component as it was. Colours are 0xRRGGBB; corners
   in the component's pixels. */
struct DatGraf_t *datgraf_crea(struct Componente_t *comp);
void datgraf_setModo(struct DatGraf_t *ctx, ULONG modo);
void datgraf_dibujaRectanguloRellenoConMarco(struct DatGraf_t *ctx, ULONG color_marco, ULONG color_relleno,
                                              int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void datgraf_destruye(struct DatGraf_t **ctx);

VO_EXTERN_C_END

#endif
