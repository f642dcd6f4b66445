/* Environment: whether a variable of the process environment is present. Only presence
   counts; values are never read. */
#ifndef PLATAFORMA_ENTORNO_H
#define PLATAFORMA_ENTORNO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* The variables that the library looks at. */
#define ENTORNO_VEMOTEST "VEMOTEST"
#define ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS "VEMO_NO_MOSTRAR_DIALOGOS"
#define ENTORNO_ENPRUEBA_HE_2013 "ENPRUEBA_HE_2013"

/* CIERTO when the variable `nombre` (borrowed) is present, whatever its value, even empty. */
VOBOOL entorno_hay_variable(const char *nombre);

VO_EXTERN_C_END

#endif
