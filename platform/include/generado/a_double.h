/* For generated C source: arrays of doubles (arr_CreaDouble, arr_SetDouble), NAN and INFINITY. */
#ifndef GENERADO_A_DOUBLE_H
#define GENERADO_A_DOUBLE_H

#include <math.h>
#include <plataforma/arrays.h>

#endif
