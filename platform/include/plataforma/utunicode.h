/* ANSI/wide conversion library: wide copies of 8-bit (Windows-1252) texts for the 8-bit twins
   of wide operations. Optional texts pass through: a null text gives a null copy. */
#ifndef PLATAFORMA_UTUNICODE_H
#define PLATAFORMA_UTUNICODE_H

#include <plataforma/arrays.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new wide copy of `texto`, or null when it is null; freed with
   utunicode_destruye_UNICODE. */
WCHAR *utunicode_ANSI_a_UNICODE(const char *texto);
/* Frees `*texto` (null tolerated) and clears it; the address is required. */
void utunicode_destruye_UNICODE(WCHAR **texto);

/* Returns a new list of wide copies of the texts of `textos`, in order (a null text stays
   null), or null when `textos` is null; destroyed with utunicode_destruye_cadenas_UNICODE. */
ArrCadenaU *utunicode_cadenas_ANSI_a_UNICODE(const ArrCadena *textos);
/* Destroys `*textos` and its texts (null tolerated) and clears it; the address is required. */
void utunicode_destruye_cadenas_UNICODE(ArrCadenaU **textos);
/* Returns a new ArrPuntero(ArrCadenaU) holding a wide copy of each list of `listas`, an
   ArrPuntero(ArrCadena) (a null list stays null); null when `listas` is null. Destroyed with
   arr_DestruyeEstructurasConTipo(&listas, utunicode_destruye_cadenas_UNICODE, ArrCadenaU). */
ArrPuntero *utunicode_crea_array_arraycadenas(const ArrPuntero *listas);

VO_EXTERN_C_END

#endif
