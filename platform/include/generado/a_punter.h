/* For generated C source: typed pointer arrays (arr_CreaPunteroTD, arr_AppendPunteroTD). */
#ifndef GENERADO_A_PUNTER_H
#define GENERADO_A_PUNTER_H

#include <plataforma/arrays.h>

#endif
