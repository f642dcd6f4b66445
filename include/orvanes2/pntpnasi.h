/* The page on which the user picks one of the host's assistants for a new job, or none (an
   empty job): an optional header, one option per assistant (and optionally "Ninguno" first),
   each with an optional help text, a picture shown while it is chosen and, when the host
   controls permissions, an icon telling whether the user may use it, with a legend below. */
#ifndef ORVANES2_PNTPNASI_H
#define ORVANES2_PNTPNASI_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Returns a new panel "principal", owned by whoever it is placed in (a wizard stage, a
   dialog). Texts are wide and copied (null shows empty); images and arrays stay the host's and
   the page keeps copies only.

   - `con_cabecera` 1 shows two header texts: the first is `texto_cabecera` when
     `con_texto_propio` is 1, else the library's explanation; the second asks to select the
     assistant, ending with `texto_ninguno_cabecera` (when `con_texto_ninguno_propio` is 1) or
     the library's text on "Ninguno" when "Ninguno" is offered. `texto_adicional` (may be null)
     is a third header text, shown even without the other two.
   - `con_ninguno` 1 offers "Ninguno" first, captioned `texto_opcion_ninguno` (null: the
     library's "Ninguno"), with `ayuda_ninguno`, `imagen_ninguno` (may be null) and
     `permiso_ninguno`.
   - `textos_asistentes` holds one caption per assistant; `textos_ayuda_asistentes` (may be null)
     one help text each, `imagenes_asistentes` (an ArrPuntero of struct Imagen_t, may be null)
     one picture each. An element missing from a shorter array counts as absent (reported).
   - With `con_control_permisos` 1, `con_permiso_asistentes` says per assistant whether the user
     may use it (a missing element: not permitted); when some option is not permitted every
     option shows the icon "ok" or "cancel", the options not permitted are disabled, and a
     legend explains the icons with `texto_permitido` and `texto_no_permitido`.
   - `con_color` 1 gives the page the theme's coloured backgrounds.
   - `*usar_asistente` and `*ind_asistente_seleccionado` (borrowed) give the starting choice:
     with "Ninguno" offered, "Ninguno" when `*usar_asistente` is 0, else the assistant
     `*ind_asistente_seleccionado`; without it, that assistant whatever `*usar_asistente` holds.
     With `con_control_permisos` 1 a starting choice that is not permitted, or names no option,
     becomes the first permitted option, and none when none is. When the dialog showing the
     page is accepted: "Ninguno" writes `*usar_asistente` = 0 (the index is left alone), an
     assistant writes 1 and its index; with `con_control_permisos` 1 an option that is not
     permitted writes nothing. A missing address is reported and nothing is ever written. */
ORV2_EXPORT struct Panel_t *pntpnasi_panel_seleccion_asistente_creacion_obra(
    VOBOOL con_cabecera, VOBOOL con_texto_propio, const WCHAR *texto_cabecera, const WCHAR *texto_adicional,
    VOBOOL con_ninguno, VOBOOL con_texto_ninguno_propio, const WCHAR *texto_ninguno_cabecera,
    const WCHAR *texto_opcion_ninguno, const WCHAR *ayuda_ninguno, const struct Imagen_t *imagen_ninguno,
    VOBOOL permiso_ninguno, const ArrCadenaU *textos_asistentes, const ArrCadenaU *textos_ayuda_asistentes,
    const ArrPuntero *imagenes_asistentes, const ArrBool *con_permiso_asistentes, VOBOOL con_control_permisos,
    const WCHAR *texto_no_permitido, const WCHAR *texto_permitido, VOBOOL con_color, VOBOOL *usar_asistente,
    ULONG *ind_asistente_seleccionado);

VO_EXTERN_C_END

#endif
