/* Code-generation library: separators and warning pragmas in generated C source, written
   into an output context of the text-output library. */
#ifndef PLATAFORMA_UTILGEN_H
#define PLATAFORMA_UTILGEN_H

#include <plataforma/ctxt.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Writes three lines: an empty one, "/" "* " followed by 72 hyphens and " *" "/", an empty one. */
void utilgen_escribe_separacion_funciones(struct ctxt_t *contexto);
/* Writes #pragma message("<mensaje>") with `mensaje` (required) as a C literal
   (utilagco_escapa_literal_c), so the file stays ASCII. */
void utilgen_escribe_pragma_version(struct ctxt_t *contexto, const char *mensaje);

VO_EXTERN_C_END

#endif
