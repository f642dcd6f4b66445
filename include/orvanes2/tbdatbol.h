/* The switch value: an object that keeps a VOBOOL and a toolbar panel with one button that
   shows it (the icon and tooltip of the current value) and toggles it on a click. The object
   outlives its panel: once the toolkit has destroyed the panel, the object keeps its value and
   its setters store the value only. */
#ifndef ORVANES2_TBDATBOL_H
#define ORVANES2_TBDATBOL_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct tbdatbol_t;

/* Returns a new switch object holding `valor`, without panel; the host owns it and frees it
   with tbdatbol_destruye. */
ORV2_EXPORT struct tbdatbol_t *tbdatbol_crea(VOBOOL valor);
/* Returns the object's new toolbar panel (owned by whoever it is placed in). Takes over, and
   clears, the two tooltips, the help text, the two icons and the panel-active callback (may
   hold null): they belong to the panel. The post-change callback (may hold null) also belongs
   to the panel, although the host's pointer is NOT cleared: the host must not destroy it. A
   null object or address, or a second panel while one exists, is reported and answers null,
   destroying what the call would have taken over (the host's pointers cleared). */
ORV2_EXPORT struct Panel_t *tbdatbol_crea_boton_interruptor(struct tbdatbol_t *tbar_bool, char **tooltip_cierto,
                                                            char **tooltip_falso, char **texto_ayuda,
                                                            struct Imagen_t **icono_cierto,
                                                            struct Imagen_t **icono_falso,
                                                            Callback **callback_post_cambio,
                                                            Callback **callback_panel_activo);
/* The current value; a null object is reported and answers FALSO. */
ORV2_EXPORT VOBOOL tbdatbol_get_valor(const struct tbdatbol_t *tbar_bool);
/* Stores the value and, while the panel exists, shows it; no callback runs. Null: reported. */
ORV2_EXPORT void tbdatbol_set_valor(struct tbdatbol_t *tbar_bool, VOBOOL valor);
/* While the panel exists, shows the button only when the panel-active callback answers CIERTO
   (always without one). Null: reported. */
ORV2_EXPORT void tbdatbol_actualiza_activacion_panel(struct tbdatbol_t *tbar_bool);
/* Frees the object (null tolerated, a null address reported) and clears the pointer. One whose
   panel still exists is reported and left to the panel, which frees it when it is destroyed. */
ORV2_EXPORT void tbdatbol_destruye(struct tbdatbol_t **tbar_bool);

VO_EXTERN_C_END

#endif
