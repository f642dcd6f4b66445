/* Directory library: paths of files and folders. Splitting and joining paths are text
   operations that take both '\' and '/' as separators, with the family's rules (a drive is a
   letter and ':'). Whether a file or folder exists is asked of the real file system, through one
   conversion of the path: '\' is read as '/', and a path that starts with a drive "X:" lies
   under the folder the drive map gives that drive (a setting; no drive is mapped by default, so
   such a path names nothing). New texts are freed with widestr_destruye. */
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
/* CIERTO when `ruta` names an existing regular file (a folder answers FALSO); null is reported
   and answers FALSO. The 8-bit form takes a Windows-1252 path. */
VOBOOL cdir_existe_fichero_UNICODE(const WCHAR *ruta);
VOBOOL cdir_existe_fichero(const char *ruta);
/* Whether `ruta` can name a file to write: absolute (a drive and a separator, or a separator
   first), with a non-empty file name, in an existing folder. `reservado` is 0. Null answers
   FALSO. */
VOBOOL cdir_es_path_valido_UNICODE(const WCHAR *ruta, ULONG reservado);
/* Returns a new text of the file's name in `ruta` (what follows its last separator). A null
   path is reported and gives null. */
WCHAR *cdir_nombre_base_fichero_UNICODE(const WCHAR *ruta);

/* Returns a new text of the drive and folder of `ruta` with its final separator ("C:\a\b.pdf"
   gives "C:\a\", "b.pdf" gives ""). A null path is reported and gives null. */
WCHAR *cdir_ruta_acceso_directorio_fichero_UNICODE(const WCHAR *ruta);
/* Returns a new text of `directorio` followed by `subdirectorio`, with one separator ('\')
   between them. Null is reported and gives null. */
WCHAR *cdir_concatena_directorios_UNICODE(const WCHAR *directorio, const WCHAR *subdirectorio);
/* Splits `ruta` into new texts of its drive ("C:"), folder with its final separator
   ("\P\App\"), base name ("calc") and extension with its point (".exe"); each address may be
   null, and that part is not made. A null path is reported and gives empty parts. */
void cdir_splitpath_con_comprobacion_UNICODE(const WCHAR *ruta, WCHAR **disco, WCHAR **directorio, WCHAR **nombre,
                                             WCHAR **extension);
/* Returns a new path made of a drive (its letter and ':'), a folder (a '\' added when it ends
   in none), a base name and an extension (a point added when it has none); each part may be
   null or empty and is then left out. */
WCHAR *cdir_makepath_UNICODE(const WCHAR *disco, const WCHAR *directorio, const WCHAR *nombre,
                             const WCHAR *extension);
/* Returns a new text of the running program's drive ("C:"; empty when its path has none). */
WCHAR *cdir_disco_de_programa_UNICODE(void);
/* Returns a new text of the running program's full path: the setting below, by default the
   real executable's path. */
WCHAR *vemodir_dame_path_completo_del_programa_UNICODE(void);

/* ---- Settings ---- */

/* The folder (a path of this system, copied) under which drive `letra` ('A' to 'Z', either
   case) lies; null removes the drive. Another letter is reported. */
void cdir_set_unidad_UNICODE(char letra, const WCHAR *carpeta);
/* Removes every drive. */
void cdir_quita_unidades(void);
/* The running program's full path (copied), in place of the real executable's; null puts the
   real one back. */
void vemodir_set_path_completo_del_programa_UNICODE(const WCHAR *ruta);

/* ---- For tests: the record of existence tests ----
   Every test of a file's or folder's existence is recorded in order: the path as given
   (borrowed until the record is cleared; null for an index out of range) and the answer. */
ULONG cdir_pruebas_num_sondeos(void);
const WCHAR *cdir_pruebas_ruta_sondeo(ULONG indice);
VOBOOL cdir_pruebas_existe_sondeo(ULONG indice);
void cdir_pruebas_limpia_sondeos(void);

VO_EXTERN_C_END

#endif
