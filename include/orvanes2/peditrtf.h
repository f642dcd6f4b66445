/* The rich-text editor panel: a rich text bound to the host's RTF value, with a toolbar of
   groups (open, save, edit, fonts, format, paragraph, print) above it, or, for formatted
   texts, a side bar whose button edits the text in a large dialog with that toolbar.

   Each returns a new panel "rtf" whose component "rtf" shows a copy of `*rtf` (borrowed: the
   host's variable must outlive the panel; a null value shows an empty text) and, when the
   dialog's data are accepted, destroys the host's value and puts a new copy of the edited text
   in the variable (cancelled: nothing written). A null `rtf` is reported: the panel edits an
   empty text bound to nothing. The panel belongs to whoever places it; the toolkit destroys it
   with its dialog. The text takes the focus when first shown, except with
   peditrtf_panel_editor_sin_foco. */
#ifndef ORVANES2_PEDITRTF_H
#define ORVANES2_PEDITRTF_H

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct RTF_t;
struct RTFText_t;

/* Ten lines high, with the toolbar's edit, fonts, format, paragraph and print groups. */
ORV2_EXPORT struct Panel_t *peditrtf_panel_editor(struct RTF_t **rtf);
/* The same, `altura` lines high. */
ORV2_EXPORT struct Panel_t *peditrtf_panel_editor_con_altura(struct RTF_t **rtf, ULONG altura);
/* `altura` lines high, with the groups whose flag is CIERTO: open and save (files of the
   writable configuration folder "rtf"), edit, fonts, format, paragraph, print. */
ORV2_EXPORT struct Panel_t *peditrtf_panel_editor_ex(struct RTF_t **rtf, ULONG altura, VOBOOL abrir, VOBOOL guardar,
                                                     VOBOOL edicion, VOBOOL fuentes, VOBOOL formato, VOBOOL parrafo,
                                                     VOBOOL imprimir);
/* For formatted texts: no fonts group, no numbered paragraphs, pasting without format, and the
   toolbar's clicks are no change of the dialog's data. With `barra_completa` CIERTO the full
   toolbar, then `menu_extra` (may be null) shows at its end and stays the host's, which
   destroys it after the panel; otherwise a side bar whose one button edits the text in a large
   dialog (the panel's text changes only when that dialog is accepted), and `menu_extra` is
   taken over by the side bar's menu. `funcion_imprimir` (borrowed, may be null; it must outlive
   the panel) is launched with the RTFText_t and answers a new document to preview, which the
   panel destroys after; null, or a function that answers null, previews the text itself.
   `*rtftext` (when given) receives the rich text's handle, borrowed from the panel. */
ORV2_EXPORT struct Panel_t *peditrtf_panel_editor_para_txtformat(struct RTF_t **rtf, ULONG altura,
                                                                 Callback *funcion_imprimir, VOBOOL barra_completa,
                                                                 ArbolMenu_t *menu_extra, struct RTFText_t **rtftext);
/* As peditrtf_panel_editor, without taking the focus. */
ORV2_EXPORT struct Panel_t *peditrtf_panel_editor_sin_foco(struct RTF_t **rtf);

VO_EXTERN_C_END

#endif
