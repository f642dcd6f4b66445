/* Text-encoding library: 8-bit texts in Windows-1252 to and from wide (UTF-16) texts, exactly.
   Every byte has a wide form (the five bytes the code page leaves undefined keep their value,
   U+0081, U+008D, U+008F, U+0090, U+009D), so 8-bit texts round-trip; a wide character
   without a Windows-1252 form becomes '?'. */
#ifndef PLATAFORMA_UNICODE_H
#define PLATAFORMA_UNICODE_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new wide copy of the 8-bit `texto` (required), freed with widestr_destruye. */
WCHAR *unicode_convierte_ANSI_a_UNICODE(const char *texto);
/* Returns a new 8-bit copy of the wide `texto` (required), freed with vemostr_destruye. */
char *unicode_UNICODE_a_ANSI(const WCHAR *texto);

/* A text value of 8 bytes passed by value: it borrows a wide text that its maker keeps alive
   while the value is in use, and never owns it. A null text is "no text". */
typedef struct vostring {
    const WCHAR *texto;
} vostring;

/* A value borrowing `texto` (may be null). */
vostring vostring_crea(const WCHAR *texto);
/* Returns a new wide copy of the value's text, freed with widestr_destruye; null when the
   value holds no text. */
WCHAR *vostring_a_WCHAR(const vostring *valor);

VO_EXTERN_C_END

#endif
