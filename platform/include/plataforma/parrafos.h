/* Basic services library: paragraph splitting. */
#ifndef PLATAFORMA_PARRAFOS_H
#define PLATAFORMA_PARRAFOS_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* Returns a new array (destroyed with arr_DestruyeCADENA_u) of the lines of `texto`, each of at
   most `ancho_maximo` characters: lines break at blanks (spaces, tabs and line breaks, which
   the break drops), and a word longer than a line is cut. An empty or blank text gives no
   line. A null text is reported and gives no line; `ancho_maximo` 0 is reported and taken as
   no limit. */
ArrCadenaU *parrafos_texto_a_array_u(const WCHAR *texto, ULONG ancho_maximo);
/* The same, each line break (\n, or \r\n) ending a line: the paragraphs between them are
   broken as above, and an empty or blank one gives an empty line. A null text is reported and
   gives no line. */
ArrCadenaU *parrafos_texto_a_array_con_saltos_de_linea_u(const WCHAR *texto, ULONG ancho_maximo);

VO_EXTERN_C_END

#endif
