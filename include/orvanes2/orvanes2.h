/* Types and constants shared by every public header of orvanes2. */
#ifndef ORVANES2_ORVANES2_H
#define ORVANES2_ORVANES2_H

#include <plataforma/vobase.h>

/* Every exported operation is declared with this macro; all else stays hidden. */
#if defined(ORVANES2_BUILDING)
#define ORV2_EXPORT __attribute__((visibility("default")))
#else
#define ORV2_EXPORT
#endif


/* "No index": the 32-bit all-ones value (the C library's ULONG_MAX is 64 bits here). */
#define ORV2_INDICE_NINGUNO VO_ULONG_NINGUNO
/* An unset 16-bit limit. */
#define ORV2_LIMITE_SIN_DEFINIR VO_USHORT_SIN_LIMITE
/* Unit-conversion code that means "no conversion". */
#define ORV2_SIN_CONVERSION_UNIDADES 145u

/* Source tag of a module in assertion reports: ORV2_ORIGEN("pntabla") is "pntabla (ORVANES2.DLL)". */
#define ORV2_ORIGEN(modulo) modulo " (ORVANES2.DLL)"

#endif
