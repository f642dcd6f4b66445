/* File I/O library: files opened by path, read and written one character at a time. Paths
   go through the directory library's conversion ('\' read as '/', drives through the drive
   map); 8-bit paths are Windows-1252, wide ones UTF-16, so both forms name one file.

   Modes: "r" or "rb" reads bytes as they are; "rt" reads in the family's text mode, CR LF as
   LF (a lone CR stays). Only a regular file is opened for reading. "w", "wb" and "wt" write
   bytes as given (LF stays LF) into a temporary file in the target's folder, which a close
   that saw no fault renames over the target; otherwise it is removed and the old file stays
   whole. A file that cannot be opened answers null, and that or a failed close leaves one
   warning in the message log (msg_guarda_aviso_u): the path and the reason. `origen` and
   `linea` are the caller's source tag and line. */
#ifndef PLATAFORMA_FICHEROS_H
#define PLATAFORMA_FICHEROS_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

typedef struct FicheroLC_t FicheroLC_t;

/* A new open file, closed with lc_fclose, or null (reported as above; a null path or mode,
   or an unknown mode, goes to the assertion service). */
FicheroLC_t *f_lc_fopen(const char *ruta, const char *modo, const char *origen, int linea);
FicheroLC_t *f_lc_fopen_u(const WCHAR *ruta, const char *modo, const char *origen, int linea);
/* The file's size on disk in bytes (0 for a file being written). */
double lc_tamanyo_fichero(FicheroLC_t *fichero);
/* The next character, 0 to 255, or -1 at the end (or for a file being written). */
int f_getc_sin_error(FicheroLC_t *fichero);
/* Non-zero once a read met the end. */
int f_lc_feof(FicheroLC_t *fichero);
/* Writes the byte `caracter`; FALSO when it could not be written (or the file is read). */
VOBOOL f_lc_fputc(int caracter, FicheroLC_t *fichero);
/* Closes `*fichero` (null tolerated) and clears it; a written file takes the target's place
   here. CIERTO when everything was read or written; FALSO, with one warning, when a write
   failed. */
VOBOOL lc_fclose(FicheroLC_t **fichero);

VO_EXTERN_C_END

#endif
