/* Component toolkit: rich texts. An RTF value holds a rich text as paragraphs (alignment,
   bullets, indentation) of runs (a text and its look: bold, italics, underline, subscript or
   superscript, colour 0xRRGGBB, font family, size in points); a rich-text component shows one,
   read-only or editable. Positions count UTF-16 units, a paragraph break counting one (it
   reads as "\n"). */
#ifndef PLATAFORMA_TOOLKIT_RTFTEXT_H
#define PLATAFORMA_TOOLKIT_RTFTEXT_H

#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* An RTF value. */
struct RTF_t;
/* A rich-text component's handle. */
struct RTFText_t;

/* ---- RTF values ----
   Every value made here is new, destroyed with rtf_destruye or taken over by a rich text.
   RTF text is outside input: a text the toolkit does not read (see docs/architecture.md, the
   RTF subset) gives null and one warning in the message log (msg_guarda_aviso_u) naming the
   file, the byte offset and the fault. */
/* The value read from the file at `ruta` (borrowed); null when it is refused, longer than
   16 MiB or cannot be read. */
struct RTF_t *rtf_lee_fichero_rtf(const WCHAR *ruta);
/* Writes `rtf` (borrowed) to `ruta` through a temporary file renamed over it, so a failure
   (a warning; FALSO) leaves the old file whole. CIERTO when written. */
VOBOOL rtf_graba_fichero_rtf(const struct RTF_t *rtf, const WCHAR *ruta);
/* The same over `num_bytes` bytes of memory (borrowed; null only with 0 bytes), the warning
   naming "(memoria)". */
struct RTF_t *rtf_lee_memoria_rtf(const char *datos, size_t num_bytes);
/* The RTF text of `rtf`, deterministic ASCII with LF line ends: a new text, freed with
   vemostr_destruye. A null value is reported and gives null. */
char *rtf_graba_memoria_rtf(const struct RTF_t *rtf);
/* Whether two values hold the same paragraphs and runs (two nulls are equal). */
VOBOOL rtf_son_iguales(const struct RTF_t *a, const struct RTF_t *b);
/* The value of the RTF text held by `lineas` (borrowed; the lines are joined with line ends).
   A text the reader refuses gives an empty value (and its warning); a null array is reported
   and gives an empty value. */
struct RTF_t *rtf_crea_de_documento(const ArrCadena *lineas);
/* Frees `*rtf` (null tolerated) and clears it. */
void rtf_destruye(struct RTF_t **rtf);

/* ---- Rich-text components ----
   Operations on a null handle or component are reported and answer nothing, FALSO, 0 or
   null. */
/* Returns a new read-only rich text of several lines named `nombre`, `ancho` characters wide,
   showing `*rtf` (taken over and cleared; a null address or value shows nothing). */
struct RTFText_t *rtftext_creaStaticMultilinea(const char *nombre, ULONG ancho, struct RTF_t **rtf);
/* Returns the component of a new editable rich text named `nombre`, `filas` lines high and
   `columnas` characters wide (`estilo` is kept as given), bound to the host's value `*rtf`
   (borrowed): it shows a copy of it (null: empty), and accepting the dialog's data destroys
   the host's value and puts a new copy of the text in the variable; cancelling writes nothing.
   A null address is reported and gives an unbound empty rich text. */
struct Componente_t *rtftext_crea_editable(const char *nombre, ULONG filas, ULONG columnas, ULONG estilo,
                                           struct RTF_t **rtf);
/* Borrowed: the rich text's component, placed in panels as any other, and back. */
struct Componente_t *rtftext_getComp(struct RTFText_t *rtftext);
struct RTFText_t *rtftext_getRTFText(struct Componente_t *comp);

/* The text: a new copy as a value, and taking a value over (`*rtf` cleared; the cursor at 0,
   the history of changes emptied). A null value is reported and changes nothing. */
struct RTF_t *rtftext_get_rtf(const struct RTFText_t *rtftext);
void rtftext_setTexto(struct RTFText_t *rtftext, struct RTF_t **rtf);

/* The selection, from `inicio` up to `fin` (equal: the cursor there); positions past the end
   are the end, and reversed ones are swapped. */
void rtftext_setSeleccion(struct RTFText_t *rtftext, ULONG inicio, ULONG fin);
void rtftext_getPosicionSeleccion(const struct RTFText_t *rtftext, ULONG *inicio, ULONG *fin);
/* New copies of the selected text: 8-bit (freed with vemostr_destruye), wide (widestr_destruye). */
char *rtftext_getSeleccion(const struct RTFText_t *rtftext);
WCHAR *rtftext_getSeleccion_u(const struct RTFText_t *rtftext);
/* The selection stays visible when the component loses the focus (recorded). */
void rtftext_mantenerSeleccion(struct RTFText_t *rtftext);

/* ---- Editing ----
   Each change of the text or of its looks is one step of the history (the last 100 kept).
   Inserted text replaces the selection and leaves the cursor after it; it takes the typing
   look (set by a look setter on an empty selection, forgotten when the cursor moves), else the
   look of the first character it replaces, else of the one before. */
/* Inserts the 8-bit text (borrowed) in place of the selection. */
void rtftext_insertarTextoEnPosicionCursor(struct RTFText_t *rtftext, const char *texto);
/* The clipboard is one for the whole program: the text and its looks. */
void rtftext_cortar(struct RTFText_t *rtftext);
void rtftext_copiar(struct RTFText_t *rtftext);
/* Pastes with the clipboard's looks, or as plain text once pasting with format is off. */
void rtftext_pegar(struct RTFText_t *rtftext);
void rtftext_permite_pegar_con_formato(struct RTFText_t *rtftext, VOBOOL permite);
void rtftext_deshacer(struct RTFText_t *rtftext);
void rtftext_rehacer(struct RTFText_t *rtftext);
/* Whether undo and redo can be done now (either address may be null). */
void rtftext_obtieneDeshacerRehacer(const struct RTFText_t *rtftext, VOBOOL *deshacer, VOBOOL *rehacer);

/* Looks of the selected characters (with an empty selection, the typing look); the flag is
   1 to set, 0 to clear. Subscript and superscript exclude each other. */
void rtftext_setNegrita(struct RTFText_t *rtftext, uint16_t activo);
void rtftext_setCursiva(struct RTFText_t *rtftext, uint16_t activo);
void rtftext_setSubrayado(struct RTFText_t *rtftext, uint16_t activo);
void rtftext_setSuperindice(struct RTFText_t *rtftext, uint16_t activo);
void rtftext_setSubindice(struct RTFText_t *rtftext, uint16_t activo);
/* 0xRRGGBB; the top byte is ignored. */
void rtftext_setColorLetra(struct RTFText_t *rtftext, ULONG rgb);
/* The family (copied); a null one is reported. */
void rtftext_setFuenteLetra(struct RTFText_t *rtftext, const WCHAR *familia);
/* 1 to 1638 points; another size is reported and changes nothing. */
void rtftext_setTamanyoLetra(struct RTFText_t *rtftext, ULONG puntos);
/* Looks of the paragraphs that hold the selection: alignment 0 left, 1 centred, 2 right,
   3 justified; indentation one step (720 twips, 0 to 16 steps) more (`aumentar` 1) or less;
   bullets 0 none, 1 bullets, 2 numbered. Another alignment or kind is reported and changes
   nothing. */
void rtftext_alinear(struct RTFText_t *rtftext, ULONG alineacion);
void rtftext_aplicar_sangria(struct RTFText_t *rtftext, uint16_t aumentar);
void rtftext_conVinyeta(struct RTFText_t *rtftext, ULONG tipo);

/* The look of the selection (with an empty selection, the typing look): a flag is 1 only when
   every character has it; the colour is the first character's. Any address may be null. */
void rtftext_obtieneAtributosTexto(const struct RTFText_t *rtftext, uint16_t *negrita, uint16_t *cursiva,
                                   uint16_t *subrayado, uint16_t *subindice, uint16_t *superindice, ULONG *color);
/* The paragraph at the selection's start: alignment, bullet kind, indentation steps, style. */
void rtftext_obtieneAtributosParrafo(const struct RTFText_t *rtftext, ULONG *alineacion, ULONG *vinyeta,
                                     ULONG *sangria, ULONG *estilo);
/* The selection's family (a new 8-bit text freed with vemostr_destruye, or null when it holds
   several) and size (VO_ULONG_NINGUNO when it holds several). */
void rtftext_obtieneTipoLetra(const struct RTFText_t *rtftext, char **familia, ULONG *puntos);
/* The families the component offers ("Arial", "Courier New", "Times New Roman", "Verdana"),
   a new array; and the sizes of `familia` (borrowed; any family), a new array. */
ArrCadenaU *rtftext_tipos_de_letra(const struct RTFText_t *rtftext);
ArrULong *rtftext_tamanyos_de_letra(const struct RTFText_t *rtftext, const WCHAR *familia);

/* ---- Search ----
   The first occurrence of the 8-bit text from the selection's end onward, without going round
   to the start and without selecting it: CIERTO with its positions. Case counts unless
   `mayusculas` is FALSO; only whole words when `palabra` is CIERTO (the string library's
   rules). An empty text finds nothing. `reservado` is 1. The text and flags are kept. */
VOBOOL rtftext_buscarTexto(struct RTFText_t *rtftext, const char *texto, ULONG *inicio, ULONG *fin,
                           VOBOOL mayusculas, VOBOOL palabra, ULONG reservado);
/* Replaces every occurrence of the 8-bit text from the start by `reemplazo` (8-bit, borrowed),
   each the one rtftext_buscarTexto would find from the end of the replacement before: one
   change of the text (one step of the history, the callback told once), the cursor after the
   last replacement. Answers how many; with none, the text and the selection stay as they were.
   The text and flags are kept as rtftext_buscarTexto's. */
ULONG rtftext_reemplazarTodo(struct RTFText_t *rtftext, const char *texto, const char *reemplazo, VOBOOL mayusculas,
                             VOBOOL palabra);
/* The last text searched (a new 8-bit text, empty before any search, freed with
   vemostr_destruye) and its two flags; any address may be null. */
void rtftext_get_opciones_busqueda(const struct RTFText_t *rtftext, char **texto, VOBOOL *mayusculas,
                                   VOBOOL *palabra);

/* `callback` (borrowed; null: none) is launched with the RTFText_t as its datum once after
   every operation that changes the selection or the content (the user's or code's, setTexto,
   undo and paste included), and after every look or paragraph setter, changed or not. A change made while it runs is told once after it returns, never
   from inside it; nothing is told while the component is destroyed. */
void rtftext_poneCallbackNotificaCambioSeleccion(struct RTFText_t *rtftext, Callback *callback);

VO_EXTERN_C_END

#endif
