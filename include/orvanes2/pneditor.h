/* Syntax editor and reader panels: an editor "editor" or a reader "lector" of an 8-bit text
   (24 lines by 70 characters) under a header with a read-only title, an optional cursor
   position field and a toolbar (Save, Undo, Redo, Cut, Copy, Paste, Find, Replace, Print and
   the host's extra buttons).

   Highlighting data, three pairs handed to the toolkit's syntax editor and never read here:
   the comment pair (an 8-bit marker such as "//", and a second pointer), the customisation
   pair, and the word-set pair (keywords and user types, acadorde_t sets). All are borrowed and
   must outlive the panel; an unused pair is two nulls.

   Every panel operation returns a new panel, which belongs to whoever places it; the toolkit
   destroys it with its dialog. Titles are borrowed and must outlive the panel (a null title
   shows as an empty text). An out argument is written only when given; what it receives is
   borrowed from the panel. Extra buttons: an ArrPuntero(struct Componente_t) of toolbar
   buttons that the toolbar takes over; the array stays the host's, who destroys it without
   its elements after the panel. */
#ifndef ORVANES2_PNEDITOR_H
#define ORVANES2_PNEDITOR_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/ordenados.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct EditSint_t;

/* An editor bound to the host's variable `*texto` (borrowed): accepting the dialog's data
   frees the old text (vemostr_destruye) and stores a new copy; cancelling writes nothing. A
   null `texto` is reported and the editor is empty and unbound. No highlighting, no Save, no
   position field; the panel keeps its own wide copy of the 8-bit `titulo`. */
ORV2_EXPORT struct Panel_t *pneditor_panel_editor_sin_resaltado_sintaxis(const char *titulo, char **texto,
                                                                          struct EditSint_t **editsint);
/* An editor bound to `*texto` (as above) with the comment and word-set pairs. With `guardar`
   CIERTO a Save button runs `rcp_guardar`; `rcp_guardar` is taken over either way (without
   the Save flag it is destroyed). With `mostrar_posicion` CIERTO a field shows the cursor's
   line and column. */
ORV2_EXPORT struct Panel_t *pneditor_panel_editor_con_resaltado_sintaxis(
    const WCHAR *titulo, char **texto, const char *comentario, const void *comentario_2, const acadorde_t *palabras_clave,
    const acadorde_t *tipos_usuario, VOBOOL guardar, VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
    struct EditSint_t **editsint, ArrPuntero *botones_extra);
/* The same with the comment and customisation pairs, without extra buttons. */
ORV2_EXPORT struct Panel_t *pneditor_panel_editor_con_personalizacion_resaltado_sintaxis(
    const WCHAR *titulo, char **texto, const char *comentario, const void *comentario_2, const void *personal_1,
    const void *personal_2, VOBOOL guardar, VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
    struct EditSint_t **editsint);
/* A reader of a copy of `texto` (null: empty) with the comment and word-set pairs; no
   position field. */
ORV2_EXPORT struct Panel_t *pneditor_panel_lector_con_resaltado_sintaxis(const WCHAR *titulo, const char *texto,
                                                                         const char *comentario,
                                                                         const void *comentario_2,
                                                                         const acadorde_t *palabras_clave,
                                                                         const acadorde_t *tipos_usuario,
                                                                         struct EditSint_t **editsint);
/* An empty reader with the comment and word-set pairs, an empty title, the position field and
   the extra buttons; the host sets title and text later through `*comp_titulo` (the title
   field) and `*editsint`, both required (a null one is reported and skipped). */
ORV2_EXPORT struct Panel_t *pneditor_lector_con_resaltado_sintaxis(const char *comentario, const void *comentario_2,
                                                                   const acadorde_t *palabras_clave,
                                                                   const acadorde_t *tipos_usuario,
                                                                   struct Componente_t **comp_titulo,
                                                                   struct EditSint_t **editsint,
                                                                   ArrPuntero *botones_extra);
/* The same without highlighting; both outs optional. */
ORV2_EXPORT struct Panel_t *pneditor_lector_sin_resaltado_sintaxis(struct Componente_t **comp_titulo,
                                                                   struct EditSint_t **editsint,
                                                                   ArrPuntero *botones_extra);
/* A reader of a copy of `texto` with the comment and customisation pairs and the position
   field; both outs optional. */
ORV2_EXPORT struct Panel_t *pneditor_lector_con_personalizacion_resaltado_sintaxis(
    const WCHAR *titulo, const char *texto, const char *comentario, const void *comentario_2, const void *personal_1,
    const void *personal_2, struct Componente_t **comp_titulo, struct EditSint_t **editsint);
/* The bare reader component "lector" (empty, with the comment and word-set pairs): no panel,
   header, toolbar or key handling. It belongs to whoever places it. */
ORV2_EXPORT struct Componente_t *pneditor_comp_lector_con_resaltado_sintaxis(const char *comentario,
                                                                            const void *comentario_2,
                                                                            const acadorde_t *palabras_clave,
                                                                            const acadorde_t *tipos_usuario,
                                                                            struct EditSint_t **editsint);

VO_EXTERN_C_END

#endif
