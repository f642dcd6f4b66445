/* The enumeration value: an object that keeps a 32-bit value and its options (one per allowed
   value, with a name, text, tooltip and icon), and a toolbar panel with one drop-down button
   whose menu holds one toggle option per value; choosing an option sets the value, with host
   callbacks before and after, and the drop-down shows the pressed option's icon. The object
   outlives its panel: when the toolkit destroys the panel the options are dropped (their icons
   destroyed), the value is kept, and new options and a new panel may follow.
   Hosts call the macros below, which pass their enumeration's values as ULONG. */
#ifndef ORVANES2_TBDATENU_H
#define ORVANES2_TBDATENU_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct tbdatenu_t;

/* Returns a new object holding `valor`, without options and without panel; the host owns it
   and frees it with tbdatenu_destruye. */
ORV2_EXPORT struct tbdatenu_t *tbdatenu_nousar_crea(ULONG valor);
/* Appends an option: `id` is copied; `*texto`, `*tooltip` and `*icono` are taken over and the
   host's pointers cleared. Refused (reported, nothing appended, what was handed over destroyed
   and the pointers cleared) while a panel exists, or without an icon. */
ORV2_EXPORT void tbdatenu_nousar_anade_boton(struct tbdatenu_t *tbar_enum, ULONG valor, const char *id,
                                             WCHAR **texto, WCHAR **tooltip, struct Imagen_t **icono);
/* Returns the object's new toolbar panel (owned by whoever it is placed in). Takes over, and
   clears, the drop-down's text and help text and the three callbacks (each may hold null): they
   belong to the panel. At least two options are expected (fewer is reported). A null object or a
   second panel while one exists is reported and answers null, destroying what it took over. */
ORV2_EXPORT struct Panel_t *tbdatenu_nousar_panel_popup_boton_grupo(struct tbdatenu_t *tbar_enum, WCHAR **texto_menu,
                                                                    WCHAR **ayuda, Callback **callback_antes_cambio,
                                                                    Callback **callback_despues_cambio,
                                                                    Callback **callback_panel_activo);
/* The current value; a null object is reported and answers 0. */
ORV2_EXPORT ULONG tbdatenu_nousar_get_valor(const struct tbdatenu_t *tbar_enum);
/* Stores the value and, while the panel exists, presses the first option of that value; no
   callback runs. A value that no option has is reported, stored, and no option is pressed. */
ORV2_EXPORT void tbdatenu_nousar_set_valor(struct tbdatenu_t *tbar_enum, ULONG valor);
/* While the panel exists, shows the options only when the panel-active callback answers CIERTO
   (always without one). */
ORV2_EXPORT void tbdatenu_nousar_actualiza_activacion_panel(struct tbdatenu_t *tbar_enum);
/* Frees the object and its options (null tolerated, a null address reported) and clears the
   pointer. Options never consumed by a panel are reported and destroyed; an object whose panel
   still exists is reported and left to the panel, which frees it when it is destroyed. */
ORV2_EXPORT void tbdatenu_nousar_destruye(struct tbdatenu_t **tbar_enum);

VO_EXTERN_C_END

#define tbdatenu_crea(valor) tbdatenu_nousar_crea((ULONG)(valor))
#define tbdatenu_anade_boton(tbar_enum, valor, id, texto, tooltip, icono) \
    tbdatenu_nousar_anade_boton((tbar_enum), (ULONG)(valor), (id), (texto), (tooltip), (icono))
#define tbdatenu_panel_popup_boton_grupo(tbar_enum, texto_menu, ayuda, antes, despues, activo) \
    tbdatenu_nousar_panel_popup_boton_grupo((tbar_enum), (texto_menu), (ayuda), (antes), (despues), (activo))
/* The value as the host's enumeration type T. */
#define tbdatenu_get_valor(tbar_enum, T) ((T)tbdatenu_nousar_get_valor(tbar_enum))
#define tbdatenu_set_valor(tbar_enum, valor) tbdatenu_nousar_set_valor((tbar_enum), (ULONG)(valor))
#define tbdatenu_actualiza_activacion_panel(tbar_enum) tbdatenu_nousar_actualiza_activacion_panel(tbar_enum)
#define tbdatenu_destruye(tbar_enum) tbdatenu_nousar_destruye(tbar_enum)

#endif
