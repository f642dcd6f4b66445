// Suppression of dialogs by the environment: test runs and unattended hosts show nothing.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "supresion.h"

#include <plataforma/entorno.h>

using namespace pndlgtip;

VOBOOL pndlgtip::i_se_muestran_dialogos(void)
{
    if (entorno_hay_variable(ENTORNO_VEMOTEST) || entorno_hay_variable(ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS))
        return FALSO;
    return CIERTO;
}
