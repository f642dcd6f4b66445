/* Warning preferences: the do-not-show-again answer of each dialog, by its 8-bit identifier.
   Kept in memory; when the host names a file, also kept there and read back on the next
   start. The identifier is only a key: it never becomes part of a file name. */
#ifndef PLATAFORMA_GESAVISO_H
#define PLATAFORMA_GESAVISO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* The stored answer for `id` (borrowed): not zero when the user chose not to see the dialog
   again; FALSO when nothing is stored. `*pregunta` receives whether the dialog may offer its
   do-not-show-again check. */
VOBOOL gesaviso_dame_valor_de_no_volver_a_mostrar(const char *id, VOBOOL *pregunta);
/* Stores `valor` unchanged for `id` (borrowed), in memory and, when one is set, in the file. */
void gesaviso_graba_valor_de_no_volver_a_mostrar(const char *id, VOBOOL valor);

/* Settings of the store, for the host and for tests. */
/* Keeps the answers in the file at `ruta` (borrowed; null: memory only): the answers in memory
   are replaced by those of the file (none when it does not exist yet), and every store
   rewrites it. A line of the file is the value in decimal, one blank and the identifier, whose
   bytes below 0x21, above 0x7E and '%' are written as %XX. Lines that cannot be read are
   reported, skipped and written back as they stand. Several processes may share the file: a
   store locks it, merges what the others stored since, and renames a temporary file of its own
   over it. Something at `ruta` that cannot be read (not a regular file, no permission) is
   reported and never replaced; the answers then stay in memory. */
void gesaviso_usa_fichero(const char *ruta);
/* Whether dialogs may offer the check (CIERTO at start); the answer given in `*pregunta`. */
void gesaviso_set_permite_preguntar(VOBOOL permite);
/* Forgets every answer in memory and every setting: memory only, asking allowed. Files are
   left as they are. */
void gesaviso_reinicia(void);

VO_EXTERN_C_END

#endif
