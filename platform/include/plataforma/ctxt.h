/* Text-output library: contexts that receive lines of generated text, in memory or in a file.
   Lines end with LF. Texts are 8-bit and written as they are. */
#ifndef PLATAFORMA_CTXT_H
#define PLATAFORMA_CTXT_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* An output context. */
struct ctxt_t;

/* Returns a new context that keeps its text in memory, closed with ctxt_cierra. */
struct ctxt_t *ctxt_crea_memoria(void);
/* Returns a new context writing the file `ruta` (required) through a temporary file beside
   it, renamed over `ruta` when the context is closed without fault, so a failed write leaves
   the old file as it was. A temporary that cannot be made is reported; later writes are then
   dropped and the close answers FALSO. */
struct ctxt_t *ctxt_abre_fichero(const char *ruta);
/* Closes and frees `*contexto` (null tolerated) and clears the pointer; a file is completed.
   Answers CIERTO when every write went without fault (FALSO for a null context). */
VOBOOL ctxt_cierra(struct ctxt_t **contexto);
/* The text written so far into a context in memory, borrowed until the next write, and its
   length in bytes (`num_bytes` may be null). Null for a file context. */
const char *ctxt_texto(const struct ctxt_t *contexto, size_t *num_bytes);

/* Writes `texto` (required) and a line end. */
void ctxt_escr_string(const char *texto, struct ctxt_t *contexto);
/* Writes `texto` (required) alone. */
void ctxt_escr_string_sin_salto_de_linea(const char *texto, struct ctxt_t *contexto);

VO_EXTERN_C_END

#endif
