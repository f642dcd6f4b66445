/* Basic services library: a text file read whole as its lines. */
#ifndef PLATAFORMA_LINEAS_H
#define PLATAFORMA_LINEAS_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* The largest file lc_LeeFicheroTxt_con_lineas_largas reads. */
#define LC_LINEAS_TAMANYO_MAXIMO (64u * 1024u * 1024u)

/* Returns a new array of the lines of the file at the 8-bit path `ruta` (as the file I/O
   library opens it, plataforma/ficheros.h), destroyed with arr_DestruyeCADENA: split at LF, a
   CR before the LF dropped, a last line without LF kept, no empty line after a final LF; a
   line of any length is kept whole, and a NUL ends its line's text. A file that is missing,
   unreadable or larger than LC_LINEAS_TAMANYO_MAXIMO gives null with one warning in the
   message log; a null path is reported and gives null. */
ArrCadena *lc_LeeFicheroTxt_con_lineas_largas(const char *ruta);

VO_EXTERN_C_END

#endif
