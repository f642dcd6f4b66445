/* Tabulated line-list panels: a tabulated list of the toolkit (plataforma/toolkit/listab.h)
   shown with its editing toolbar (delete, duplicate, insertion mode, multiline view, go to the
   parent line, search, the list's menu buttons) and, beside or below it in a split with a
   movable divider, the edit panel of its selected line; and the same list as a wizard page
   with Previous, Next and an Exit or Finish button.

   Every builder returns a new panel, which the host places or shows in a dialog and which the
   toolkit destroys with it. The list stays usable by the host while the panel lives (it must
   live as long as the panel), and its component dies with the panel. A null list is reported
   and gives null. */
#ifndef ORVANES2_LISTABUL_H
#define ORVANES2_LISTABUL_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct ListaTabulada_t;
struct Imagen_t;
struct listab_formato_asistente_t;

/* ---- The standard form ----
   `horizontal` CIERTO puts the list on the left and the edit panel on the right, else the list
   above it; `proporcion_panel_lista` is the list's share of the split (outside 0.05 to 0.95,
   both excluded, it is reported and used). */

/* The list with its toolbar, a border, the accept and restore buttons of the line's edit panel
   in the bar, and the go-to-parent button. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                         double proporcion_panel_lista);
/* The same with the bold title `texto` (copied) in the bar after the toolbar; null is reported
   and, like an empty text, shows no title. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_con_texto(struct ListaTabulada_t *listab, VOBOOL horizontal,
                                                                   double proporcion_panel_lista,
                                                                   const WCHAR *texto);
/* The same with the host's lower panel below the list: takes over `*panel_inferior` and clears
   it (a null pointer there adds nothing; `panel_inferior` may be null). */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_con_panel_inferior(struct ListaTabulada_t *listab,
                                                                            VOBOOL horizontal,
                                                                            double proporcion_panel_lista,
                                                                            struct Panel_t **panel_inferior);
/* The same entry as listabul_crea_lista_tabulada_con_panel_inferior: takes over
   `*panel_inferior` and clears it; it sets no background image. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_con_imagen_fondo(struct ListaTabulada_t *listab,
                                                                          VOBOOL horizontal,
                                                                          double proporcion_panel_lista,
                                                                          struct Panel_t **panel_inferior);
/* With a border, choosing the go-to-parent button, the accept and restore buttons, the split,
   the lower panel (taken over and cleared, as above; may be null) and, when
   `panel_botones_superior_para_barra_herramientas_opc` is given, the button bar "Botones"
   handed out there for the host to place (the host's; the list panel then has no bar). */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_por_parametros(
    struct ListaTabulada_t *listab, VOBOOL ir_arriba, VOBOOL con_interior, VOBOOL horizontal,
    double proporcion_panel_lista, struct Panel_t **panel_inferior,
    struct Panel_t **panel_botones_superior_para_barra_herramientas_opc);
/* The list and its toolbar alone, with a border and a bar area that starts hidden. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_sin_panel_edicion(struct ListaTabulada_t *listab,
                                                                           VOBOOL ir_arriba);
/* As listabul_crea_lista_tabulada, choosing the border and the accept and restore buttons, and
   handing out callbacks: `*acepta_panel_y_regenera_listab` (required; null is reported and the
   line's edit panel then refreshes the list by itself) receives a new callback that accepts the
   line's edit panel and, when its data were accepted, refreshes and regenerates the list; when
   it is asked for, accepting a line's edit panel no longer refreshes the list by itself.
   `*acepta_linea_y_regenera_listab` (may be null) receives a new callback that accepts the line
   as its accept button does, then refreshes and regenerates the list whatever the answer. Both
   are the host's (destroyed with callback_nousar_destruye), launched without a datum and only
   while the panel lives (a later launch is reported and does nothing). The bar goes out as with
   listabul_crea_lista_tabulada_por_parametros. */
ORV2_EXPORT struct Panel_t *listabul_crea_con_funcion_acepta(
    struct ListaTabulada_t *listab, VOBOOL horizontal, double proporcion_panel_lista, VOBOOL con_borde,
    VOBOOL con_interior, Callback **acepta_panel_y_regenera_listab, Callback **acepta_linea_y_regenera_listab,
    struct Panel_t **panel_botones_superior_para_barra_herramientas_opc);

/* ---- The wizard form ----
   The list on the left in one text line per paragraph, the edit panel of its selected line on
   the right, and at the bottom Previous ("Ant") and Next ("Sig"), which move the selection one
   line, with Exit ("salir") or Finish ("terminar"), which close the dialog through its
   may-finish check. `imagen_fondo` (borrowed, may be null) is copied behind the edit panel;
   `formato` (borrowed, may be null) is the toolkit's wizard format for the list. */

/* With Exit, no image and no format. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_para_asistente(struct ListaTabulada_t *listab,
                                                                        double proporcion_panel_lista);
/* With Finish. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_para_asistente_con_boton_terminar(
    struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
    const struct listab_formato_asistente_t *formato, double proporcion_panel_lista);
/* With neither Exit nor Finish. */
ORV2_EXPORT struct Panel_t *listabul_crea_lista_tabulada_para_asistente_sin_boton_terminar(
    struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
    const struct listab_formato_asistente_t *formato, double proporcion_panel_lista);
/* Returns a new panel "capsula" holding `panel` (taken over) with a wizard page's margins,
   background and border; null is reported and gives null. */
ORV2_EXPORT struct Panel_t *listabul_encapsula_para_asistente(struct Panel_t *panel);

VO_EXTERN_C_END

#endif
