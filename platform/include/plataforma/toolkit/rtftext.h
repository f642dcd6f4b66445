/* Component toolkit: rich texts. An RTF value holds a rich text as its runs (texts with their
   look); a rich-text component shows one. */
#ifndef PLATAFORMA_TOOLKIT_RTFTEXT_H
#define PLATAFORMA_TOOLKIT_RTFTEXT_H

#include <plataforma/arrays.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* An RTF value. */
struct RTF_t;
/* A rich-text component's handle. */
struct RTFText_t;

/* Returns a new RTF value read from the RTF text held by `lineas` (borrowed; the lines are
   joined with line ends), destroyed with rtf_destruye or taken over by a rich text. The text is
   outside input: what is not RTF is read as plain text as far as it goes, unknown control words
   and destinations are skipped, and groups left open are closed at the end; nothing is
   reported. A null array is reported and gives an empty value. */
struct RTF_t *rtf_crea_de_documento(const ArrCadena *lineas);
/* Frees `*rtf` (null tolerated) and clears it. */
void rtf_destruye(struct RTF_t **rtf);

/* Returns a new read-only rich text of several lines named `nombre`, `ancho` characters wide,
   showing `*rtf` (taken over and cleared; a null address or value shows nothing). The text of
   its component (comp_getTexto_u) is the plain text of the runs: a paragraph's end is a line
   break. */
struct RTFText_t *rtftext_creaStaticMultilinea(const char *nombre, ULONG ancho, struct RTF_t **rtf);
/* Borrowed: the rich text's component, placed in panels as any other. */
struct Componente_t *rtftext_getComp(struct RTFText_t *rtftext);

VO_EXTERN_C_END

#endif
