/* Directory library: paths of files and folders. Splitting a path is a text operation that
   takes both '\' and '/' as separators; whether a folder exists is asked of the real file
   system. New texts are freed with widestr_destruye. */
#ifndef PLATAFORMA_DIRECTORIO_H
#define PLATAFORMA_DIRECTORIO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Splits `ruta` at its last separator into new texts of the folder, `*directorio`, and of the
   file's name, `*nombre_base`; with `con_barra_final` 1 the folder keeps the separator
   ("C:\a\b.pdf" gives "C:\a\" and "b.pdf"), with 0 it does not. A path without separator has
   an empty folder; one that ends in a separator an empty name. A null path is reported and
   gives two empty texts. Either address may be null, and that part is not made. */
void vemodir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR *ruta, VOBOOL con_barra_final, WCHAR **directorio,
                                                      WCHAR **nombre_base);
/* Removes, in place, the separator at the end of `directorio`, unless it is a root ("\", "/",
   "C:\"), which names another folder without it. Null is reported. */
void vemodir_suprime_barra_final_si_hay(WCHAR *directorio);
/* CIERTO when `ruta` names an existing folder (not a file); null is reported and answers
   FALSO. */
VOBOOL cdir_existe_directorio_UNICODE(const WCHAR *ruta);
/* Returns a new text of the file's name in `ruta` (what follows its last separator). A null
   path is reported and gives null. */
WCHAR *cdir_nombre_base_fichero_UNICODE(const WCHAR *ruta);

VO_EXTERN_C_END

#endif
