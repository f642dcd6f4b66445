/* Generic-data library: a pointer wrapped together with the name of its type as text, so that
   a receiver can take it back only as the type it was given as. */
#ifndef PLATAFORMA_VEMODGEN_H
#define PLATAFORMA_VEMODGEN_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

struct vemodgen_dato_t;

/* Returns a new wrapper of `puntero` (borrowed, may be null) as type `tipo` (copied), freed with
   vemodgen_libera_dato_generico. */
struct vemodgen_dato_t *vemodgen_crea(const void *puntero, const char *tipo);
/* The wrapped pointer when `tipo` is the wrapper's type exactly, else null (also for a null
   wrapper or type). */
void *vemodgen_obtener(const struct vemodgen_dato_t *dato, const char *tipo);
/* Frees the wrapper only (null tolerated) and clears the pointer. */
void vemodgen_libera_dato_generico(struct vemodgen_dato_t **dato);

VO_EXTERN_C_END

#endif
