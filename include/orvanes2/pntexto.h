/* Formatted text panels: a formatted-text object (runs of plain, bold or coloured text and
   special symbols, appended one at a time) made into one read-only rich text; panels that show
   one text laid out as a document with the panels' font; a panel of numbered incidents. */
#ifndef ORVANES2_PNTEXTO_H
#define ORVANES2_PNTEXTO_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* ---- The formatted-text object ----
   Runs keep the order they were appended in. `atributo` is the run's attribute, 0, 1 or 2;
   `color` its colour kind, 0, 1 or 2; another value is reported when the component is made and
   taken as 0. A null object is reported and nothing is appended. */
struct pntexto_t;

/* Returns a new object without runs, the host's until a component operation consumes it. */
ORV2_EXPORT struct pntexto_t *pntexto_crea_vacio(void);
/* A text run, not bold, of colour kind 0; `texto` is copied (null: a run without text). */
ORV2_EXPORT void pntexto_append_texto_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo);
ORV2_EXPORT void pntexto_append_texto(struct pntexto_t *pntexto, const char *texto, ULONG atributo);
/* A bold text run of colour kind 0. */
ORV2_EXPORT void pntexto_append_texto_negrita_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo);
/* A text run, not bold, of colour kind `color`. */
ORV2_EXPORT void pntexto_append_texto_color_u(struct pntexto_t *pntexto, const WCHAR *texto, ULONG atributo,
                                              ULONG color);
/* A special symbol, `codigo` in the document library's table of special characters. */
ORV2_EXPORT void pntexto_append_simbolo_color(struct pntexto_t *pntexto, ULONG codigo, ULONG atributo, ULONG color);
ORV2_EXPORT void pntexto_append_simbolo(struct pntexto_t *pntexto, ULONG codigo, ULONG atributo);

/* Consumes `*pntexto` (destroyed, the pointer cleared) and returns the component of a new
   read-only rich text "texto" of its runs at letter size 9, or (con_tamanyo_letra_de_fuente_
   establecida) at the toolkit's font size. A null address or object is reported and gives
   null. */
ORV2_EXPORT struct Componente_t *pntexto_componente(struct pntexto_t **pntexto);
ORV2_EXPORT struct Componente_t *pntexto_componente_con_tamanyo_letra_de_fuente_establecida(struct pntexto_t **pntexto);

/* ---- Formatted-text panels ----
   Each returns a new panel "titulo_y_mensajes" holding a read-only rich text "cadenas" `ancho`
   characters wide of `texto` (borrowed), laid out in a document with the panels' font of size
   8: as text of kind 2 (70 wide for the 8-bit form), of kind 3 (mediano), or of the kind
   `tamano` aligned as `alineacion`. */
ORV2_EXPORT struct Panel_t *pntexto_panel_texto_formateado(const char *texto);
ORV2_EXPORT struct Panel_t *pntexto_panel_texto_formateado_u(const WCHAR *texto, ULONG ancho);
ORV2_EXPORT struct Panel_t *pntexto_panel_texto_mediano_formateado_u(const WCHAR *texto, ULONG ancho);
ORV2_EXPORT struct Panel_t *pntexto_panel_texto_formateado_con_tamano_y_alineacion_u(const WCHAR *texto, ULONG tamano,
                                                                                    ULONG alineacion, ULONG ancho);

/* ---- Numbered incidents ----
   Returns a new panel "Panel Incidencias": an icon beside `titulo` (borrowed) over the lines of
   `lineas` (borrowed, only read) numbered from 1 as "1. line", scrolling. A null title or list
   is reported: an empty title, no lines. */
ORV2_EXPORT struct Panel_t *pntexto_panel_incidencias_numeradas_u(const WCHAR *titulo, const ArrCadenaU *lineas);

VO_EXTERN_C_END

#endif
