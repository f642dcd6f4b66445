/* Component toolkit: ribbon cells, the cells of a list column that its owner fills through a
   callback each time the list draws them, and the multi-icon, several images side by side. */
#ifndef PLATAFORMA_TOOLKIT_RBNCELDA_H
#define PLATAFORMA_TOOLKIT_RBNCELDA_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* A cell being drawn; borrowed by the fill callback for the call. */
struct RbnCelda_t;
/* Several images side by side; opaque. */
struct rbnmulticono_t;

/* ---- Multi-icons ---- */

/* Returns a new empty multi-icon, destroyed with rbnmulticono_destruye (or taken over by a
   cell). */
struct rbnmulticono_t *rbnmulticono_crea(void);
/* Appends `imagen` (taken over; null is reported and nothing appended). */
void rbnmulticono_anade(struct rbnmulticono_t *multicono, struct Imagen_t *imagen);
/* Returns a new multi-icon of the two images (both taken over; a null one is left out). */
struct rbnmulticono_t *rbncelda_crea_multicono_2(struct Imagen_t *imagen1, struct Imagen_t *imagen2);
/* Returns a new copy with copies of every image; null gives null. */
struct rbnmulticono_t *rbnmulticono_copia(const struct rbnmulticono_t *multicono);
ULONG rbnmulticono_num_iconos(const struct rbnmulticono_t *multicono);
/* The image at `indice`, borrowed; out of range it is reported and gives null. */
const struct Imagen_t *rbnmulticono_get_icono(const struct rbnmulticono_t *multicono, ULONG indice);
/* Frees `*multicono` with its images (null tolerated) and clears it. */
void rbnmulticono_destruye(struct rbnmulticono_t **multicono);

/* ---- What a cell shows ----
   Each kind replaces what the cell showed before. Images and multi-icons are taken over (null:
   none); texts are copied (null: none). Text codes and attribute codes are the toolkit's
   (0, 1, 2, 4, 6, 9 and 0-2); colours are 0xRRGGBB. */
void rbncelda_set_celda_tipo_VACIA(struct RbnCelda_t *celda);
void rbncelda_set_celda_tipo_ICONO(struct RbnCelda_t *celda, struct Imagen_t *icono);
void rbncelda_set_celda_tipo_ICONO_TEXTO(struct RbnCelda_t *celda, struct Imagen_t *icono, const WCHAR *texto,
                                         ULONG codigo_texto, ULONG color_texto);
void rbncelda_set_celda_tipo_MULTICONO(struct RbnCelda_t *celda, struct rbnmulticono_t *multicono);
void rbncelda_set_celda_tipo_MULTICONO_TEXTO(struct RbnCelda_t *celda, struct rbnmulticono_t *multicono,
                                             const WCHAR *texto, ULONG codigo_texto, ULONG color_texto);
void rbncelda_set_celda_tipo_TEXTO(struct RbnCelda_t *celda, const WCHAR *texto, ULONG codigo_texto,
                                   ULONG color_texto, ULONG atributo_texto);

/* ---- Further look, whatever the kind ---- */
/* A second, right-aligned text (copied). */
void rbncelda_set_texto_derecha(struct RbnCelda_t *celda, const WCHAR *texto, ULONG codigo_texto, ULONG color_texto);
void rbncelda_set_color_fondo(struct RbnCelda_t *celda, ULONG rgb);
/* Indentation in levels. */
void rbncelda_set_indentacion(struct RbnCelda_t *celda, ULONG indentacion);
/* The expansion icon drawn before the content (taken over; null: none). */
void rbncelda_set_con_expansion(struct RbnCelda_t *celda, struct Imagen_t *icono);
/* Copied; null clears. */
void rbncelda_set_tooltip(struct RbnCelda_t *celda, const WCHAR *tooltip);
/* The least width of the cell in pixels. */
void rbncelda_set_ancho_minimo(struct RbnCelda_t *celda, ULONG ancho);

VO_EXTERN_C_END

#endif
