/* Basic services library: texts of numbers. */
#ifndef PLATAFORMA_CONVERS_H
#define PLATAFORMA_CONVERS_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new wide text of `valor`, freed with widestr_destruye; `reservado` is 0. The
   four format values are the library's; the stand-in writes the shortest text that reads back
   as the value, always with a decimal point, and keeps the four values of its last call for
   tests (convers_ultimo_formato). */
WCHAR *convers_texto_ex(ULONG reservado, double valor, ULONG formato1, ULONG formato2, uint16_t formato3,
                        uint16_t formato4);
/* Returns a new 8-bit decimal text of `valor`, freed with vemostr_destruye; `reservado` is 0. */
char *num_ulong_a_string(ULONG valor, ULONG reservado);
/* The format values of the last convers_texto_ex (any address may be null). For tests. */
void convers_ultimo_formato(ULONG *formato1, ULONG *formato2, uint16_t *formato3, uint16_t *formato4);

VO_EXTERN_C_END

#endif
