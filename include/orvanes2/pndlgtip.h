/* Typed standard dialogs: the library's one way to show a panel modally, a modeless dialog,
   the full assistant, and the process-wide prefix of dialog identifiers.

   A typed launch takes the panel over: it dies with the dialog that shows it, or at once when
   nothing is shown. Nothing is shown, and the answer is "accepted", when the panel is null or
   absent, or when the environment has VEMOTEST or VEMO_NO_MOSTRAR_DIALOGOS (values are not
   read); the panel and the help document are then destroyed. */
#ifndef ORVANES2_PNDLGTIP_H
#define ORVANES2_PNDLGTIP_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Dialog types. "Close box" is what the close box of a dialog without buttons does;
   "as the panel": resizable when panel_esRedimensionable says so for the panel shown. */
#define TIPO_DLG_ACEPTAR_CANCELAR 0u                        /* OK, Cancel; fixed size */
#define TIPO_DLG_SOLO_ACEPTAR 1u                            /* OK; fixed */
#define TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA 2u                 /* no buttons, close box accepts; fixed */
#define TIPO_DLG_SIN_BOTONES_ASPA_CANCELA 3u                /* no buttons, close box cancels; fixed */
#define TIPO_DLG_ACEPTAR_CANCELAR_REDIM 4u                  /* as 0, resizable */
#define TIPO_DLG_SOLO_ACEPTAR_REDIM 5u                      /* as 1, resizable */
#define TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM 6u           /* as 2, resizable */
#define TIPO_DLG_SIN_BOTONES_ASPA_CANCELA_REDIM 7u          /* as 3, resizable */
#define TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL 8u            /* as 0, resizable as the panel */
#define TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE 9u /* as 8; Escape does not cancel */
#define TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL 10u               /* as 1, resizable as the panel */
#define TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL 11u    /* as 2, resizable as the panel */
#define TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE 12u              /* accept dialog with a message line */
#define TIPO_DLG_PROGRAMA_SOLO_ASPA 13u                     /* program window, close box only */
#define TIPO_DLG_PROGRAMA_SOLO_ASPA_2 14u                   /* as 13, as the program's main window */
#define TIPO_DLG_OPCIONES 15u                               /* options dialog; fixed */
#define TIPO_DLG_OPCIONES_REDIM 16u                         /* options dialog; resizable */

/* Typed launches. `id` and `titulo` are borrowed; `padre` may be null; `panel` is taken over.
   A type above 16 is reported, destroys the panel and the help document, shows nothing and
   answers FALSO. Types 13 and 14 answer CIERTO however the window is closed. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                          struct Panel_t *panel, ULONG tipo);
ORV2_EXPORT void pndlgtip_lanza_dialogo(const char *id, struct Dialogo_t *padre, const char *titulo,
                                        struct Panel_t *panel, ULONG tipo);
/* CIERTO when the dialog was closed by accepting (or nothing was shown). */
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_aceptado_u(const char *id, struct Dialogo_t *padre,
                                                     const WCHAR *titulo, struct Panel_t *panel, ULONG tipo);
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_aceptado(const char *id, struct Dialogo_t *padre, const char *titulo,
                                                   struct Panel_t *panel, ULONG tipo);
/* With a help document: `ayuda` may be null, and so may `*ayuda`. The dialog takes `*ayuda`
   over and clears it, except with types 12, 13 and 14, which use no help document and leave
   it the caller's. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_aceptado_con_ayuda_u(const char *id, struct Dialogo_t *padre,
                                                               const WCHAR *titulo, struct Panel_t *panel,
                                                               struct Documento_t **ayuda, ULONG tipo);
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_aceptado_con_ayuda(const char *id, struct Dialogo_t *padre,
                                                             const char *titulo, struct Panel_t *panel,
                                                             struct Documento_t **ayuda, ULONG tipo);
ORV2_EXPORT void pndlgtip_lanza_dialogo_con_ayuda_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                    struct Panel_t *panel, struct Documento_t **ayuda,
                                                    ULONG tipo);

/* The OK-only form of a type: 0 gives 1, 4 gives 5, 8 and 9 give 10; 1 to 16 otherwise
   unchanged. Another value is reported and returned unchanged. */
ORV2_EXPORT ULONG pndlgtip_convierte_tipo_dialogo_a_solo_aceptar(ULONG tipo);

/* The prefix put in front of the identifiers of later dialogs; null removes it. The pointer
   itself is kept, not a copy: the caller keeps the text alive (and may change it in place). */
ORV2_EXPORT void pndlgtip_set_prefijo_id_dialogo(const char *prefijo);

/* Opens a modeless dialog showing `panel` (taken over; null: an empty dialog) and returns at
   once; never suppressed. With `con_posicion` 1 it is placed at x, y. When `dialogo` is not
   null the dialog is stored there; the caller's variable must outlive the dialog, since
   closing the window (which accepts, unless a may-finish check refuses) destroys the dialog
   and clears it. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_modeless_ex_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                      struct Panel_t *panel, VOBOOL con_posicion, ULONG x, ULONG y,
                                                      VOBOOL barra_titulo_fina, struct Dialogo_t **dialogo);

/* The full assistant over the layers of `panel_capas`; never suppressed. The panels
   (`panel_logo` and `panel_comun` may be null) and the help document (`ayuda` and `*ayuda` may
   be null; cleared when taken) pass to the dialog. `callback_activa` is borrowed: it is
   launched as the user moves between layers, and usually belongs to data of `panel_capas`.
   With `escape_cancela` 0 Escape does not cancel. CIERTO when the user finished. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_asistente_completo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                       struct Panel_t *panel_capas, struct Panel_t *panel_logo,
                                                       struct Panel_t *panel_comun, VOBOOL opcion1, VOBOOL opcion2,
                                                       VOBOOL opcion3, Callback *callback_activa,
                                                       struct Documento_t **ayuda, VOBOOL redimensionable,
                                                       VOBOOL escape_cancela);
/* As above with an 8-bit title, no common panel, and Escape cancelling. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_asistente_completo(const char *id, struct Dialogo_t *padre, const char *titulo,
                                                     struct Panel_t *panel_capas, struct Panel_t *panel_logo,
                                                     VOBOOL opcion1, VOBOOL opcion2, VOBOOL opcion3,
                                                     Callback *callback_activa, struct Documento_t **ayuda,
                                                     VOBOOL redimensionable);

VO_EXTERN_C_END

#endif
