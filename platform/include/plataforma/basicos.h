/* Basic services library: new identifiers drawn from a caller's counter, and helpers over arrays
   of wide texts. */
#ifndef PLATAFORMA_BASICOS_H
#define PLATAFORMA_BASICOS_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* Borrowed: the units text of unit-conversion code `unidad` ("m"), from a small fixed table;
   empty for 145 (no conversion) and for an unknown code. */
const WCHAR *cnv_strextunids(ULONG unidad);

/* Answers `*contador` and advances it, so each call gives a new identifier; `reservado` is 0. A
   null counter is reported and answers VO_ULONG_NINGUNO. */
ULONG vemoid_nuevo_id(ULONG *contador, ULONG reservado);

/* Puts every text of `textos` between single quotes, in place (a null text becomes ''). A null
   array is reported. */
void arraystr_anadir_comillas_simples_a_textos_u(ArrCadenaU *textos);
/* Returns a new text, freed with widestr_destruye: the texts joined with ", " (a null text is
   empty; no text gives ""). A null array is reported and gives "". */
WCHAR *arraystr_union_de_textos_u_separados_por_comas(const ArrCadenaU *textos);

VO_EXTERN_C_END

#endif
