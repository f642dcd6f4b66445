// The table in a printed listing.
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

extern "C" {

void fnc2pars_anyade_listado(const struct fnc2pars_t *fnc2pars, struct Documento_t *documento)
{
    (void)fnc2pars;
    (void)documento;
}

}  // extern "C"
