/* Program-background library: the background picture of a program of the family. */
#ifndef PLATAFORMA_FNDPREC_H
#define PLATAFORMA_FNDPREC_H

#include <plataforma/imagen.h>

VO_EXTERN_C_BEGIN

/* Returns a new image, owned by the caller, of the background of program `programa`; `tipo`
   is 1 from the callers and `reservado` 0. The stand-in draws none: the image is made by code
   and named "fondo_<programa>", so that a test sees whose background it is. */
struct Imagen_t *fndprec_imagen_fondo_programa(ULONG tipo, ULONG programa, ULONG reservado);

VO_EXTERN_C_END

#endif
