/* String selection grids: panels on which the user picks texts of the host's list, each shown as
   a flat text button in a grid filled column by column (the chosen ones in the pressed colour).
   Each builder returns a new panel, owned by whoever it is placed in (a dialog, a panel); the
   panel owns everything made for it. A single selection reaches the host's variable when the
   dialog is accepted, so a cancelled dialog leaves it as it was; the multiple selection changes
   the host's list at each click. The 8-bit forms copy the texts; the wide forms read the host's
   list only while building, except the alphabetical one. A null text list is reported and
   answers null; an empty one is reported and gives an empty grid. */
#ifndef ORVANES2_PNSELALF_H
#define ORVANES2_PNSELALF_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* ---- One group ---- */

/* One column (ten rows, or one row per text beyond ten); `*ind_seleccion` (the host's, in/out)
   is the chosen text, written on acceptance. A null index is reported: nothing pressed, nothing
   written. An index that names no text presses none and is written back as it was. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_una_columna(const ArrCadena *textos,
                                                                        ULONG *ind_seleccion);
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_una_columna_u(const ArrCadenaU *textos,
                                                                          ULONG *ind_seleccion);
/* Columns of `num_filas_por_columna` rows (0 is reported and counts as 1). */
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_varias_columnas(const ArrCadena *textos,
                                                                            ULONG num_filas_por_columna,
                                                                            ULONG *ind_seleccion);
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_varias_columnas_u(const ArrCadenaU *textos,
                                                                              ULONG num_filas_por_columna,
                                                                              ULONG *ind_seleccion);
/* One column of check buttons: each click adds the text's index to the host's `seleccionados`
   (borrowed for the panel's life) or removes it, in click order, whether or not the dialog is
   later accepted. A null list is reported and clicks change nothing. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_con_check_una_columna(const ArrCadena *textos,
                                                                                  ArrULong *seleccionados);
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_cadena_con_check_una_columna_u(const ArrCadenaU *textos,
                                                                                    ArrULong *seleccionados);
/* One column shown in the pressed colour; clicks do nothing. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_visualizacion_cadena_una_columna(const ArrCadena *textos);
/* The same under a check box labelled `texto_check` (copied) and bound to the host's
   `*valor_check` (borrowed for the panel's life; written on acceptance): the texts take the
   pressed colour while the box is marked and the released one while it is not. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_visualizacion_cadena_una_columna_con_check(const ArrCadena *textos,
                                                                                      const char *texto_check,
                                                                                      VOBOOL *valor_check);

/* ---- Grouped: one grid per group, a row of group buttons and a text search ---- */

/* Up to ten texts in one grid; more are grouped by their initial (accented capitals folded to
   their letter), the groups in sorted order and the texts in the host's order. `textos` is
   borrowed for the panel's life. `*ind_texto_seleccionado` (in/out, not null) is the chosen
   text's index in `textos`, written on acceptance. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_alfabetica(const ArrCadenaU *textos,
                                                                ULONG *ind_texto_seleccionado);
/* The host's groups: the names `letras` and an ArrPuntero of "ArrCadena" lists, one per name
   (both copied; counts that differ are reported and the smaller is used). `*ind_grupo` and
   `*ind_seleccion_en_grupo` (in/out, not null) are the chosen group and text, written on
   acceptance. */
ORV2_EXPORT struct Panel_t *pnselalf_panel_seleccion_por_grupo(const ArrCadena *letras,
                                                               const ArrPuntero *textos_por_grupo,
                                                               ULONG *ind_grupo, ULONG *ind_seleccion_en_grupo);

VO_EXTERN_C_END

#endif
