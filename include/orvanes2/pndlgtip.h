/* Typed standard dialogs: the library's one way to show a panel modally, a modeless dialog,
   the full assistant, and the process-wide prefix of dialog identifiers; and the ready-made
   warning, incident and question dialogs (below).

   A typed launch takes the panel over: it dies with the dialog that shows it, or at once when
   nothing is shown. Nothing is shown, and the answer is "accepted", when the panel is null or
   absent, or when the environment has VEMOTEST or VEMO_NO_MOSTRAR_DIALOGOS (values are not
   read); the panel and the help document are then destroyed. */
#ifndef ORVANES2_PNDLGTIP_H
#define ORVANES2_PNDLGTIP_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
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

/* ---- Warnings, incidents and questions ----
   A list of lines becomes a document shown through a document view panel (pnvisdoc.h) in the
   dialog "avisos" (prefixed as above), or the question "¿Desea continuar?" goes under texts, a
   list or the host's panel. The caller's arrays and texts are borrowed: never changed nor taken
   over. A null array is reported and taken as empty (a null group is skipped). The 8-bit forms
   take 8-bit texts and ArrCadena (groups: an ArrPuntero of ArrCadena) and call the wide ones.
   When dialogs are suppressed (see above) nothing is shown, and under VEMOTEST the incident
   dialogs and the two questions over texts or a list write their lines to the message log. */

/* The warnings, each repeated one once as "%s (x %lu)" with its count, numbered under the title
   `titulo_documento` (null: an empty title) in a light-grey box (after it, the introduction),
   in a dialog titled "Al generar la medición de la obra, ...". With `resultado` (may be null)
   the dialog has OK and Cancel and the answer is stored there (1 when suppressed); without it,
   no buttons. Logs nothing. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_documento_avisos_u(const WCHAR *titulo_documento, const ArrCadenaU *avisos,
                                                           struct Dialogo_t *dialogo_padre, VOBOOL *resultado);
ORV2_EXPORT void pndlgtip_lanza_dialogo_documento_avisos_con_introduccion_u(const WCHAR *titulo_documento,
                                                                            const WCHAR *introduccion,
                                                                            const ArrCadenaU *avisos,
                                                                            struct Dialogo_t *dialogo_padre,
                                                                            VOBOOL *resultado);
ORV2_EXPORT void pndlgtip_lanza_dialogo_documento_avisos(const char *titulo_documento, const ArrCadena *avisos,
                                                         struct Dialogo_t *dialogo_padre, VOBOOL *resultado);
ORV2_EXPORT void pndlgtip_lanza_dialogo_documento_avisos_con_introduccion(const char *titulo_documento,
                                                                          const char *introduccion,
                                                                          const ArrCadena *avisos,
                                                                          struct Dialogo_t *dialogo_padre,
                                                                          VOBOOL *resultado);

/* Incidents: the lines without repeats (the first occurrence stays) under the title
   `titulo_documento` (null: "Incidencias") in a light-grey box, in a dialog without buttons
   titled "Incidencias" (or `titulo_dialogo`); numbered, or (sin_numerar) one per line, half a
   line for a blank one. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_incidencias_u(const WCHAR *titulo_documento, const ArrCadenaU *lineas,
                                                      struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_incidencias_sin_numerar_u(const WCHAR *titulo_documento,
                                                                  const ArrCadenaU *lineas,
                                                                  struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_incidencias_con_titulo_u(const WCHAR *titulo_dialogo,
                                                                 const WCHAR *titulo_documento,
                                                                 const ArrCadenaU *lineas,
                                                                 struct Dialogo_t *dialogo_padre);
/* The introduction (may be null) follows the title, with half a line after it. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_incidencias_con_introduccion_u(const WCHAR *titulo_documento,
                                                                       const WCHAR *introduccion,
                                                                       const ArrCadenaU *lineas,
                                                                       struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_incidencias(const char *titulo_documento, const ArrCadena *lineas,
                                                    struct Dialogo_t *dialogo_padre);

/* Grouped incidents: `grupos` an ArrPuntero of ArrCadenaU, group i under the title i of
   `titulos_grupos_incidencias`, each without repeats, after a line break; a group without lines
   leaves no trace. As many titles as groups are expected: a difference is reported, a group
   beyond the titles gets an empty title and extra titles are unused. The sin_numerar form puts
   `titulo_documento` (when not null) above as a section heading. */
ORV2_EXPORT void pndlgtip_lanza_dialogo_grupo_incidencias_u(const ArrCadenaU *titulos_grupos_incidencias,
                                                            const ArrPuntero *grupos, struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_grupo_incidencias_con_titulo_u(const WCHAR *titulo_dialogo,
                                                                       const ArrCadenaU *titulos_grupos_incidencias,
                                                                       const ArrPuntero *grupos,
                                                                       struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar_u(const WCHAR *titulo_documento,
                                                                        const ArrCadenaU *titulos_grupos_incidencias,
                                                                        const ArrPuntero *grupos,
                                                                        struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_grupo_incidencias(const ArrCadena *titulos_grupos_incidencias,
                                                          const ArrPuntero *grupos, struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar(const char *titulo_documento,
                                                                      const ArrCadena *titulos_grupos_incidencias,
                                                                      const ArrPuntero *grupos,
                                                                      struct Dialogo_t *dialogo_padre);

/* Questions: CIERTO (1) when the user answers Yes. The dialog "avisos" has the buttons Yes
   ("boton1") and No ("cancelar"); when suppressed the answer is 1. */
/* The texts, one per line, under the title "Se han producido los siguientes avisos", in a
   document without export menu; resizable. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar_u(const WCHAR *titulo,
                                                                                    const ArrCadenaU *textos,
                                                                                    struct Dialogo_t *dialogo_padre);
/* The warnings (not empty: an empty list is reported and shown) collapsed as above in a list
   of 400 by 200 pixels headed "Se han producido los siguientes avisos"; resizable. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(const WCHAR *titulo,
                                                                                const ArrCadenaU *avisos,
                                                                                struct Dialogo_t *dialogo_padre);
/* The host's panel (taken over; destroyed when suppressed), titled "Incidencias", resizable as
   the panel; nothing is logged. */
ORV2_EXPORT VOBOOL pndlgtip_lanza_panel_incidencias_con_pregunta_continuar_u(struct Panel_t *panel,
                                                                            struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar(const char *titulo,
                                                                                  const ArrCadena *textos,
                                                                                  struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar(const char *titulo,
                                                                              const ArrCadena *avisos,
                                                                              struct Dialogo_t *dialogo_padre);
/* The toolkit's question box over `dialogo_padre` (may be null), never suppressed: `texto`
   (borrowed) without its trailing blanks, a full stop added unless it ends in one or in a line
   break, a line break, an empty line and "¿Desea continuar?". Yes is the default, or No in the
   no_por_defecto forms. A null text is reported and answers FALSO without a box. */
ORV2_EXPORT VOBOOL pndlgtip_pregunta_continuar_u(struct Dialogo_t *dialogo_padre, const WCHAR *texto);
ORV2_EXPORT VOBOOL pndlgtip_pregunta_continuar_no_por_defecto_u(struct Dialogo_t *dialogo_padre, const WCHAR *texto);
ORV2_EXPORT VOBOOL pndlgtip_pregunta_continuar(struct Dialogo_t *dialogo_padre, const char *texto);
ORV2_EXPORT VOBOOL pndlgtip_pregunta_continuar_no_por_defecto(struct Dialogo_t *dialogo_padre, const char *texto);

/* The warning-document viewer, never suppressed: `*documento` (taken over, cleared; a null one
   is reported and shown empty) without buttons, `ancho` by `alto` pixels, in the resizable
   dialog "Aviso" (not prefixed) titled `titulo` (borrowed; null: empty), with OK only. */
ORV2_EXPORT void pndlgtip_lanza_documento_aviso_u(const WCHAR *titulo, struct Documento_t **documento, ULONG ancho,
                                                  ULONG alto, struct Dialogo_t *dialogo_padre);
ORV2_EXPORT void pndlgtip_lanza_documento_aviso(const char *titulo, struct Documento_t **documento, ULONG ancho,
                                                ULONG alto, struct Dialogo_t *dialogo_padre);

VO_EXTERN_C_END

#endif
