/* Component toolkit: the syntax editor, an editable or read-only component over an 8-bit text
   (Windows-1252, one byte a character; LF breaks the line, CR is an ordinary character) that
   highlights it with three pairs of data. It is a rich text of its own kind: the RTFText_t it
   hands to the find, replace and print functions is the editor itself, so rtftext_getComp of
   it is the editor's component and the rich-text operations work on it.

   Highlighting: pair 1 is the comment marker (an 8-bit text; null or empty: none) and a second
   pointer kept and not read; pair 2 is kept and not read; pair 3 is the keyword set and the
   user type set (borrowed; null: empty). A word is a run of ASCII letters, digits and '_' that
   does not start with a digit: a word of the keyword set is a keyword, else one of the type
   set a type; from the marker to the end of the line is a comment, with no word inside. Every
   pointer is borrowed and must outlive the component.

   Operations on a null handle or component are reported and answer nothing, FALSO, 0 or
   null. */
#ifndef PLATAFORMA_TOOLKIT_EDITSINT_H
#define PLATAFORMA_TOOLKIT_EDITSINT_H

#include <plataforma/callback.h>
#include <plataforma/ordenados.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct EditSint_t;
struct RTFText_t;

/* What the editor calls to open a find or replace dialog: the dialog that holds the editor
   (null when none) and the editor as a rich text, both borrowed. */
typedef void (*editsint_FPtr_dialogo)(struct Dialogo_t *padre, struct RTFText_t *rtftext);
/* What the editor calls to print: null, the title and the editor as a rich text, borrowed. */
typedef void (*editsint_FPtr_imprime)(void *reservado, const WCHAR *titulo, struct RTFText_t *rtftext);

/* Returns the component of a new editor named `nombre`, `filas` lines by `columnas`
   characters, showing `*texto` (a null address or text: empty). `texto` is the host's
   variable (borrowed): accepting the dialog's data frees its old text (vemostr_destruye) and
   stores a new copy of the editor's; cancelling writes nothing; a null address stays unbound.
   `*editsint` (when given) receives the editor's handle, borrowed from the component. */
struct Componente_t *editsint_crea(const char *nombre, char **texto, ULONG filas, ULONG columnas,
                                   const char *comentario, const void *comentario_2, const void *personal_1,
                                   const void *personal_2, const acadorde_t *palabras_clave,
                                   const acadorde_t *tipos_usuario, struct EditSint_t **editsint);
/* The same, read-only, showing a copy of `texto` (null: empty): the user cannot type, cut,
   paste or replace in it (those do nothing); selecting, copying and finding work. */
struct Componente_t *editsint_crea_solo_lectura(const char *nombre, const char *texto, ULONG filas, ULONG columnas,
                                                const char *comentario, const void *comentario_2,
                                                const void *personal_1, const void *personal_2,
                                                const acadorde_t *palabras_clave, const acadorde_t *tipos_usuario,
                                                struct EditSint_t **editsint);
/* Borrowed handles of the same editor; another kind of component is reported and gives null. */
struct Componente_t *editsint_getComp(struct EditSint_t *editsint);
struct EditSint_t *editsint_getEditSint(struct Componente_t *comp);

/* Replaces the text with a copy of `texto` (required), the cursor at 0 and the history of
   changes emptied, in an editor or a reader. */
void editsint_setTexto(struct EditSint_t *editsint, const char *texto);
/* A new 8-bit copy of the text shown, freed with vemostr_destruye. */
char *editsint_getTexto(const struct EditSint_t *editsint);

/* The rich text's own edits and clipboard; cutting and pasting do nothing in a reader. */
void editsint_deshacer(struct EditSint_t *editsint);
void editsint_rehacer(struct EditSint_t *editsint);
void editsint_cortar(struct EditSint_t *editsint);
void editsint_copiar(struct EditSint_t *editsint);
void editsint_pegar(struct EditSint_t *editsint);
/* Whether undo and redo can be done now (either address may be null). */
void editsint_obtieneDeshacerRehacer(const struct EditSint_t *editsint, VOBOOL *deshacer, VOBOOL *rehacer);
/* The line and column (both from 0, CR counting as a character) of the selection's end, where
   the cursor stands; either address may be null. */
void editsint_dame_posicion_cursor(const struct EditSint_t *editsint, ULONG *linea, ULONG *columna);
/* `callback` (borrowed; null: none) is launched with the EditSint_t as its datum once after
   every change of the selection, the cursor or the text, as rtftext_poneCallbackNotificaCambioSeleccion. */
void editsint_defineCallbackNotificaCambioSeleccion(struct EditSint_t *editsint, Callback *callback);

/* Call `funcion` (required) with the dialog that holds the editor and the editor; replacing
   does nothing in a reader. */
void editsint_buscarTexto(struct EditSint_t *editsint, editsint_FPtr_dialogo funcion);
void editsint_reemplazarTexto(struct EditSint_t *editsint, editsint_FPtr_dialogo funcion);
/* The editor's own keys: Control+F (key code 0x46, Control alone) calls `buscar` as
   editsint_buscarTexto does and consumes the key; any other key is left alone. */
void editsint_pulsadaTecla(struct EditSint_t *editsint, struct EventoTecla_t *evento, editsint_FPtr_dialogo buscar);
/* Calls `funcion` (required) with null, `titulo` (borrowed) and the editor. */
void editsint_imprimirTexto(struct EditSint_t *editsint, const WCHAR *titulo, editsint_FPtr_imprime funcion);

VO_EXTERN_C_END

#endif
