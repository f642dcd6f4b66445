/* For generated C source: arrays of 8-bit texts (arr_CreaCADENA, arr_AppendCADENA). */
#ifndef GENERADO_A_CADENA_H
#define GENERADO_A_CADENA_H

#include <plataforma/arrays.h>

#endif
