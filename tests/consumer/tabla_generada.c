/* A host's file of generated C source: the includes that fnc2pars_anyade_includes names,
   then the text that fnc2pars_genera_c wrote. */
#include "fnc2pars.hge"
#include "arrclave.hge"
#include "vemostr.h"
#include "a_cadena.h"
#include "a_punter.h"
#include "a_double.h"

#include "../editors/fnc2pars/muestras/tabla1.c"

struct fnc2pars_t *tabla_generada(void);

struct fnc2pars_t *tabla_generada(void)
{
    return cm_tabla1();
}
