/* Component toolkit: dialogs. A modal dialog is run by the current user (a person, a script in
   tests, or the headless default user, which accepts at once); a modeless one stays open
   after dialogo_abrir returns. Identifiers and 8-bit titles are copied. */
#ifndef PLATAFORMA_TOOLKIT_DIALOGO_H
#define PLATAFORMA_TOOLKIT_DIALOGO_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct Callback_t;

/* Unshown OK dialogs that take `panel` over (null: an empty dialog), destroyed with
   dialogo_destruye. With `con_cancelar` 1 there is a Cancel button. The close box cancels. */
struct Dialogo_t *dlgokcan_crea_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                  struct Panel_t *panel, VOBOOL con_cancelar, VOBOOL redimensionable);
/* As dlgokcan_crea_u, with the OK button captioned `titulo_boton_aceptar` (copied). */
struct Dialogo_t *dlgokcan_crea_con_titulo_boton_aceptar_u(const char *id, struct Dialogo_t *padre,
                                                           const WCHAR *titulo, const WCHAR *titulo_boton_aceptar,
                                                           struct Panel_t *panel, VOBOOL con_cancelar,
                                                           VOBOOL redimensionable);
/* Without buttons: the close box accepts, or cancels. */
struct Dialogo_t *dlgokcan_creaSinBotonesAspaAcepta_u(const char *id, struct Dialogo_t *padre,
                                                      const WCHAR *titulo, struct Panel_t *panel,
                                                      VOBOOL redimensionable);
struct Dialogo_t *dlgokcan_creaSinBotonesAspaCancela_u(const char *id, struct Dialogo_t *padre,
                                                       const WCHAR *titulo, struct Panel_t *panel,
                                                       VOBOOL redimensionable);
/* Up to three answer buttons, a help button and a last button that cancels, each given by a
   button description (null: no such button; borrowed). `boton_por_defecto` is 1 to 3, or 0 for
   the first. */
struct Dialogo_t *dlgokcan_crea3BotonesConAyuda_u(const char *id, struct Dialogo_t *padre,
                                                  const WCHAR *titulo, struct Panel_t *panel,
                                                  const struct dlginfobu_t *boton1,
                                                  const struct dlginfobu_t *boton2,
                                                  const struct dlginfobu_t *boton3,
                                                  const struct dlginfobu_t *boton_ayuda,
                                                  const struct dlginfobu_t *boton_cancelar,
                                                  ULONG boton_por_defecto);

/* Runs the dialog modally; 1 when it was closed by accepting. */
VOBOOL dlgokcan_mostrarAceptado(struct Dialogo_t *dialogo);
/* The same run, for callers that do not use the answer. */
VOBOOL dlgokcan_mostrar(struct Dialogo_t *dialogo);
/* Runs a three-button dialog modally: the number (1 to 3) of the answer button that closed
   it, 0 when it was cancelled. `boton_con_foco` 0 leaves the focus on the default button. */
ULONG dlgokcan_mostrar3Botones(struct Dialogo_t *dialogo, ULONG boton_con_foco);
/* Closes an open modal dialog from the host's code with `respuesta`, without asking its
   may-finish checks: 1 (or another answer number) writes its data back and raises event 0 as
   accepting does, 0 closes it cancelled. A dialog that is not open is reported. */
void dlgokcan_finalizar(struct Dialogo_t *dialogo, ULONG respuesta);
/* Destroys the dialog with its panel (null tolerated) and clears the pointer. */
void dialogo_destruye(struct Dialogo_t **dialogo);

/* Build, run modally and destroy; those with an answer give 1 when accepted. They take
   `panel` over. */
VOBOOL dlgokcan_lanza_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                        struct Panel_t *panel, VOBOOL con_cancelar, VOBOOL redimensionable);
/* The same with an 8-bit title (converted). */
VOBOOL dlgokcan_lanza(const char *id, struct Dialogo_t *padre, const char *titulo, struct Panel_t *panel,
                      VOBOOL con_cancelar, VOBOOL redimensionable);
void dlgokcan_lanzaDialogo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                             struct Panel_t *panel, VOBOOL redimensionable);
VOBOOL dlgokcan_lanzaDialogoAceptado_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                       struct Panel_t *panel, VOBOOL redimensionable);
/* The same with an 8-bit title. */
VOBOOL dlgokcan_lanzaDialogoAceptado(const char *id, struct Dialogo_t *padre, const char *titulo,
                                     struct Panel_t *panel, VOBOOL redimensionable);
/* OK and Cancel over a message line. */
VOBOOL dlgokcan_lanzaDialogoAceptado_ConLinMsg_u(const char *id, struct Dialogo_t *padre,
                                                 const WCHAR *titulo, struct Panel_t *panel,
                                                 VOBOOL redimensionable);
/* The options dialog: OK and Cancel. */
VOBOOL dlgokcan_lanzaDialogoOpcionesAceptado_u(const char *id, struct Dialogo_t *padre,
                                               const WCHAR *titulo, struct Panel_t *panel,
                                               VOBOOL redimensionable);
/* The panel as a program window with only a close box, which accepts. `icono` is borrowed
   (may be null); `ventana_principal` 1 makes it the program's main window. */
void dlgokcan_lanza_panel_como_programa_con_solo_aspa_cerrar_u(const char *id, struct Dialogo_t *padre,
                                                               const struct Imagen_t *icono,
                                                               const WCHAR *titulo, struct Panel_t *panel,
                                                               VOBOOL ventana_principal);

/* Joins the stages of the full assistant (`panel1`, the layered panel) and the common panel
   shown beside them (`panel2`) into one panel; both are taken over. */
typedef struct Panel_t *(*dlgokcan_FPtr_panel_lateral)(const char *nombre, struct Panel_t *panel1,
                                                      struct Panel_t *panel2);
/* The full assistant over the layers of `panel_capas`: Previous, Next, Finish and Cancel.
   Previous and Next go to the nearest enabled layer (passing over layers disabled with
   comp_setActivo) and are enabled only when there is one; Finish is enabled at every layer.
   Before moving, the layer left is accepted (written back, event 0 on that layer only); Next
   first asks that layer's own may-finish checks, Previous only with `opcion2`, and a refusal
   keeps the layer. Moving launches `callback_activa` (borrowed; may be null) with the address
   of the signed 32-bit index of the layer, which it may change to the layer actually shown.
   A simulated click on `panel_capas` (comp_provocaClickSimulado) makes the assistant look
   again at which buttons are enabled. The panels are taken over (`panel_logo` and
   `panel_comun` may be null); with a common panel, `panel_lateral` (may be null: the common
   panel goes below) joins the layers and it, and the logo goes at the side of them all.
   Options 1 and 3 are recorded. With `escape_cancela` 0 Escape does not cancel. Answers 1
   when finished. */
VOBOOL dlgokcan_lanzaAsistenteCompleto_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                         struct Panel_t *panel_capas, struct Panel_t *panel_logo,
                                         struct Panel_t *panel_comun,
                                         dlgokcan_FPtr_panel_lateral panel_lateral, VOBOOL opcion1,
                                         VOBOOL opcion2, VOBOOL opcion3,
                                         struct Callback_t *callback_activa, VOBOOL redimensionable,
                                         VOBOOL escape_cancela);

/* Settings of an unshown dialog. */
void dialogo_setEscapeCancela(struct Dialogo_t *dialogo, VOBOOL escape_cancela);
void dialogo_setRedimensionable(struct Dialogo_t *dialogo, VOBOOL redimensionable);
void dialogo_setTitulo_u(struct Dialogo_t *dialogo, const WCHAR *titulo);
void dialogo_setBarraTituloFina(struct Dialogo_t *dialogo);
/* The window's icon, `imagen` (taken over; null: none); the old one is destroyed. describe
   prints its load name. */
void dialogo_setIcono(struct Dialogo_t *dialogo, struct Imagen_t *imagen);
/* Takes `panel` over as the dialog's content; a content already there is destroyed. */
void dialogo_setPanel(struct Dialogo_t *dialogo, struct Panel_t *panel);
/* Takes the receptor over. */
void dialogo_anadeReceptorVentana(struct Dialogo_t *dialogo, struct ReceptorVentana_t *receptor);

/* Modeless dialogs, empty until dialogo_setPanel; destroyed with dialogo_destruye. Without a
   window receptor of VENT_EVENTO_CIERRE the close box closes them by cancelling. */
struct Dialogo_t *dialogo_creaModeless(const char *id, struct Dialogo_t *padre, const char *titulo);
/* At the screen position x, y (`con_posicion` 1) or where the toolkit places it. */
struct Dialogo_t *dialogo_creaModelessEx(const char *id, struct Dialogo_t *padre, const char *titulo,
                                         ULONG x, ULONG y, VOBOOL con_posicion);
/* Shows a modeless dialog and returns at once. */
void dialogo_abrir(struct Dialogo_t *dialogo);
/* Asks an open dialog to close, accepting (`aceptar` 1: the may-finish checks are asked unless
   `sin_comprobar` is 1, then the data written back) or cancelling; 1 when it closed. */
VOBOOL dialogo_finalizar(struct Dialogo_t *dialogo, VOBOOL aceptar, VOBOOL sin_comprobar);

/* Closes an open dialog as its close box would (accepting or cancelling by its own rule); a
   dialog already closed is left as it is. */
void dialogo_procesaCierre(struct Dialogo_t *dialogo);

VOBOOL dialogo_esModeless(const struct Dialogo_t *dialogo);
/* Whether the dialog has not been destroyed: for a caller that keeps a dialog across a modal
   run, in which a handler may destroy it. Null answers 0. */
VOBOOL dialogo_estaVivo(const struct Dialogo_t *dialogo);
/* Borrowed: the dialog at the top of the chain of parents (the dialog itself without one). */
struct Dialogo_t *dialogo_getDialogoRaiz(struct Dialogo_t *dialogo);
/* Borrowed: the dialog's own component. */
struct Componente_t *dialogo_getComponente(struct Dialogo_t *dialogo);
/* Borrowed: the dialog that holds the component, or null. */
struct Dialogo_t *dialogo_getDialogoPadre(struct Componente_t *comp);

/* A main dialog that is never shown nor handed to the user, for services that need a dialog
   to measure against (docurtf_genera_rtf_para_pantalla); destroyed with dialogo_destruye. */
struct Dialogo_t *dialogo_creaDialogoFicticioPrincipal(void);

/* Opens the file at `ruta` (borrowed) with the program the system associates with it, `padre`
   (may be null) being the parent. The stand-in starts nothing, and never goes through a shell:
   it records the request, which test kits read (plataforma/toolkit/usuario.h). A null path is
   reported and nothing is recorded. */
void dialogo_abre_documento_con_programa_asociado_u(struct Dialogo_t *padre, const WCHAR *ruta);

/* Message boxes over `padre` (may be null); texts borrowed. The questions answer 1 for Yes. */
VOBOOL dlgavis_preguntar_u(struct Dialogo_t *padre, const WCHAR *texto);
VOBOOL dlgavis_preguntar_no_por_defecto_u(struct Dialogo_t *padre, const WCHAR *texto);
void dlgavis_aviso_u(struct Dialogo_t *padre, const WCHAR *texto);
void dlgavis_informacion_u(struct Dialogo_t *padre, const WCHAR *texto);
void dlgavis_fallo_u(struct Dialogo_t *padre, const WCHAR *texto);

VO_EXTERN_C_END

#endif
