/* Help-dialog library: dialogs that carry a help document, shown by their Help button. */
#ifndef PLATAFORMA_DGOKAYU_H
#define PLATAFORMA_DGOKAYU_H

#include <plataforma/callback.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit.h>

VO_EXTERN_C_BEGIN

/* Attaches the help document to an unshown dialog, which gains a Help button and destroys the
   document with itself; takes over `*documento` and clears it. A null document is ignored. */
void dgokayu_set_documento_ayuda_dialogo(struct Dialogo_t *dialogo, struct Documento_t **documento);

/* The options dialog (OK and Cancel) with a help document: builds, runs and destroys it;
   takes over `panel` and `*ayuda` (clearing it). 1 when accepted. */
VOBOOL dgokayu_lanzaDialogoOpcionesAceptadoConDocumentoAyuda_u(const char *id, struct Dialogo_t *padre,
                                                               const WCHAR *titulo, struct Panel_t *panel,
                                                               struct Documento_t **ayuda, VOBOOL redimensionable);

/* The full assistant (see dlgokcan_lanzaAsistenteCompleto_u) with a help document, taken over
   with `*ayuda` (cleared). The logo and the layers are joined side by side. */
VOBOOL dgokayu_lanzaAsistenteCompleto(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                      struct Panel_t *panel_capas, struct Panel_t *panel_logo, VOBOOL opcion1,
                                      VOBOOL opcion2, VOBOOL opcion3, Callback *callback_activa,
                                      VOBOOL redimensionable, VOBOOL escape_cancela, struct Documento_t **ayuda);

VO_EXTERN_C_END

#endif
