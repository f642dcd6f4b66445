/* Exit-handler library: work to do once when the process ends, or earlier when the library
   that registered it is unloaded, whichever comes first. */
#ifndef PLATAFORMA_SALIDA_H
#define PLATAFORMA_SALIDA_H

#include <plataforma/memoria.h>

VO_EXTERN_C_BEGIN

typedef void (*salida_FPtr_manejador)(const vemospy_bloque_t *bloque);

/* Registers `manejador` with `bloque` (taken over; freed after the handler runs). Each handler
   runs once, the last registered first. `dso` is the registering object's handle, which
   nousar_atexit_anade passes. A null handler is reported and its block freed. */
void salida_anade_manejador(salida_FPtr_manejador manejador, vemospy_bloque_t *bloque, const char *origen,
                            int linea, void *dso);

/* For tests: runs the pending handlers now, the last registered first, and forgets them. */
void salida_ejecuta_manejadores(void);

/* The caller's own handle, so its handlers also run when its library is unloaded. */
extern void *__dso_handle __attribute__((__visibility__("hidden")));

VO_EXTERN_C_END

static inline void nousar_atexit_anade(salida_FPtr_manejador manejador, vemospy_bloque_t *bloque, const char *origen,
                                       int linea)
{
    salida_anade_manejador(manejador, bloque, origen, linea, &__dso_handle);
}

#endif
