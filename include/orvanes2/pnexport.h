/* The standard page of an export assistant: a bold title and information lines at the top, the
   host's data panel in the middle, an optional panel of the host's and the choice of the output
   file at the bottom (with the files used recently while the current name is not yet a valid
   path), and an optional picture beside the whole. */
#ifndef ORVANES2_PNEXPORT_H
#define ORVANES2_PNEXPORT_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Returns a new panel, owned by whoever it is placed in (a wizard stage, a dialog).
   - `nombre` (8-bit, copied) names the page and the output-file field with recent files.
   - `imagen` (taken over; may be null) goes beside the page.
   - `titulo` (wide, copied; null or empty: none) and `lineas_info` (borrowed; may be null) are
     wrapped at `ancho_maximo` pixels (0 and VO_ULONG_NINGUNO leave the title unwrapped); an
     empty but non-null title still gives the lines their top margin.
   - `panel_datos` and `panel_destino_extra` (taken over; may be null) are the host's data panel
     and a panel placed above the output file.
   - `nombre_fichero` (borrowed; may be null: no file field) is the host's output file name: when
     the dialog accepts, `*nombre_fichero` is replaced by a new text (freed with widestr_destruye;
     the old one is freed), a name without a folder being taken in the field's folder. The field
     starts in `directorio_por_defecto` (copied; may be null), else in the folder of
     `*nombre_fichero`, else in the folder for exported files; it filters "*.`extension`" (null:
     "*.*"). */
ORV2_EXPORT struct Panel_t *pnexport_panel_asistente_exportacion(const char *nombre, struct Imagen_t *imagen,
                                                                 const WCHAR *titulo, const ArrCadenaU *lineas_info,
                                                                 ULONG ancho_maximo, struct Panel_t *panel_datos,
                                                                 struct Panel_t *panel_destino_extra,
                                                                 WCHAR **nombre_fichero, const WCHAR *extension,
                                                                 const WCHAR *directorio_por_defecto);

VO_EXTERN_C_END

#endif
