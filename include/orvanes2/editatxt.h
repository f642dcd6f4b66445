/* C-source and text-file viewer and editor, over the syntax editor panels (orvanes2/pneditor.h):
   C highlighting (the comment marker "//", 28 C words and the user type names of the file that
   fichconf_ruta_fichero_tipos_usuario names, read once per process), whole-file reading, and a
   Save that writes the editor's text without carriage returns.

   Texts of files and editors are 8-bit (Windows-1252); titles are wide; paths are wide in
   editatxt_mostrar_fichero_c and 8-bit elsewhere. Panels belong to whoever places them; the
   toolkit destroys them with their dialog. Extra buttons: as in pneditor.h (the toolbar takes
   the buttons, the array stays the host's). */
#ifndef ORVANES2_EDITATXT_H
#define ORVANES2_EDITATXT_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct EditSint_t;
/* The handle of the panels built through it: it owns nothing, and refers to the title field
   and the editor of the last panel built through it, valid only while that panel lives. */
typedef struct editatxt_t editatxt_t;

/* A new handle, both fields null; the host owns it. */
ORV2_EXPORT editatxt_t *editatxt_crea_vacio(void);
/* Frees `*editatxt` (null tolerated) and clears it; panels and components are untouched. */
ORV2_EXPORT void editatxt_destruye(editatxt_t **editatxt);
/* The editor or reader of the last panel built through the handle (borrowed), or null. */
ORV2_EXPORT struct EditSint_t *editatxt_dame_editSint(const editatxt_t *editatxt);
/* Replaces the text of that editor or reader with a copy of `texto` (borrowed). */
ORV2_EXPORT void editatxt_cambia_texto(editatxt_t *editatxt, const char *texto);
/* Sets the text of the title field of the last reader built through the handle (copied). */
ORV2_EXPORT void editatxt_cambia_titulo(editatxt_t *editatxt, const WCHAR *titulo);
/* A new text, freed with vemostr_destruye, of the whole file at `path` read in text mode (CR LF
   as LF; a NUL ends the text), or a new "<Fichero no encontrado>" when the file does not exist
   or cannot be read (the file I/O library's warning says why). A null path gives null. */
ORV2_EXPORT char *editatxt_lee_fichero_texto(const char *path);
/* Shows the file at `path` in the modal resizable dialog "editatxt" (parent and title
   borrowed): a C reader, or with `editable` CIERTO a C editor with the cursor position whose
   edits are discarded (the file is never written). */
ORV2_EXPORT void editatxt_mostrar_fichero_c(struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *path,
                                            VOBOOL editable);
/* A new panel titled with `path`: with `editable` CIERTO a C editor bound to `*texto` (as
   pneditor's editors bind it) with the cursor position and a Save button that writes the
   editor's text to `path` without carriage returns and then launches `callback_guardado`
   with `path` as its datum (not when the file could not be written: the file I/O library's
   warning reports it); else a C reader of `*texto`. `path`, `texto` and `callback_guardado`
   are borrowed and must outlive the panel. The handle receives the editor (and, for the
   reader, its title field). A null handle, `path` or `texto` gives null. */
ORV2_EXPORT struct Panel_t *editatxt_panel_editar_fichero_c(editatxt_t *editatxt, const char *path, char **texto,
                                                            VOBOOL editable, ArrPuntero *botones_extra,
                                                            Callback *callback_guardado);
/* A new empty C reader with an empty title, the cursor position and the extra buttons; its
   title field and reader go into the handle. A null handle gives null. */
ORV2_EXPORT struct Panel_t *editatxt_panel_mostrar_texto_c(editatxt_t *editatxt, ArrPuntero *botones_extra);
/* The same without highlighting. */
ORV2_EXPORT struct Panel_t *editatxt_panel_mostrar_texto_normal(editatxt_t *editatxt, ArrPuntero *botones_extra);
/* The bare empty C reader component; `*editor` (when given) receives it. */
ORV2_EXPORT struct Componente_t *editatxt_comp_mostrar_texto_c(struct EditSint_t **editor);

VO_EXTERN_C_END

#endif
