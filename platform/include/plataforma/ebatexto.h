/* Basic-entity library: texts of values. */
#ifndef PLATAFORMA_EBATEXTO_H
#define PLATAFORMA_EBATEXTO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new wide text of `valor`, freed with widestr_destruye, with a decimal point in any
   locale: as many decimals as `precision` shows (0.01: two; 1 or more: none), or the shortest
   text that reads back as the value when `precision` is not above 0. `conversion` is a
   unit-conversion code (145: none) and the two flags are the library's; the stand-in shows the
   value unconverted and records nothing else. */
WCHAR *ebatexto_valor_double(double valor, ULONG conversion, double precision, VOBOOL reservado1, VOBOOL reservado2);

VO_EXTERN_C_END

#endif
