/* ANSI/wide conversion library: wide copies of 8-bit (Windows-1252) texts for the 8-bit twins
   of wide operations. Optional texts pass through: a null text gives a null copy. */
#ifndef PLATAFORMA_UTUNICODE_H
#define PLATAFORMA_UTUNICODE_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new wide copy of `texto`, or null when it is null; freed with
   utunicode_destruye_UNICODE. */
WCHAR *utunicode_ANSI_a_UNICODE(const char *texto);
/* Frees `*texto` (null tolerated) and clears it; the address is required. */
void utunicode_destruye_UNICODE(WCHAR **texto);

VO_EXTERN_C_END

#endif
