/* For generated C source: the string library. */
#ifndef GENERADO_VEMOSTR_H
#define GENERADO_VEMOSTR_H

#include <plataforma/cadenas.h>

#endif
