/* The job description: the menu option that opens it, a dialog that shows it read-only, and
   two dialogs that edit it in a host variable, one of them optionally above a panel of the
   host's for comments. The job's name shown is the name of its file. */
#ifndef ORVANES2_DLGDESOB_H
#define ORVANES2_DLGDESOB_H

#include <orvanes2/orvanes2.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Returns a new menu option named `nombre_opcion` (copied), captioned and tooltipped
   "Descripción de la obra" with the icon "desob", which runs `receptor_accion` (taken over);
   owned by the caller, who adds it to a menu of its own. */
ORV2_EXPORT struct ArbMenu_t *dlgdesob_boton_descripcion_obra(const char *nombre_opcion,
                                                              struct ReceptorAccion_t *receptor_accion);

/* Shows the job at `path_obra` (wide, borrowed) and its 8-bit `descripcion` (borrowed; null is
   the empty text) in a dialog with OK only over `dialogo_padre` (may be null). The
   description cannot be changed. A null path is reported and shows an empty job name. */
ORV2_EXPORT void dlgdesob_lanza_dialogo_descripcion_solo_lectura(const WCHAR *path_obra, const char *descripcion,
                                                                 struct Dialogo_t *dialogo_padre);
/* Edits the wide description `*descripcion` (borrowed; null is the empty text) of the job at
   `path_obra` in a dialog with OK and Cancel, in a framed grid. OK replaces `*descripcion` with
   a new text (freed with widestr_destruye) after freeing the old one; Cancel leaves it. A null
   `descripcion` is reported and shows no dialog. */
ORV2_EXPORT void dlgdesob_lanza_dialogo_edicion_descripcion_obra(const WCHAR *path_obra, WCHAR **descripcion,
                                                                 struct Dialogo_t *dialogo_padre);
/* The same in a plain grid; with `con_comentarios` 1, above `panel_comentarios_opc` (taken
   over; a null panel is reported and the dialog shows no comments). With `con_comentarios`
   other than 1 the comments panel is not used and stays the host's. */
ORV2_EXPORT void dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(const WCHAR *path_obra, WCHAR **descripcion,
                                                                   VOBOOL con_comentarios,
                                                                   struct Panel_t *panel_comentarios_opc,
                                                                   struct Dialogo_t *dialogo_padre);

VO_EXTERN_C_END

#endif
