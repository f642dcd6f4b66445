// Whether the typed dialogs are shown at all.
#pragma once

#include <plataforma/vobase.h>

namespace pndlgtip {

// FALSO when VEMOTEST or VEMO_NO_MOSTRAR_DIALOGOS is present in the environment.
VOBOOL i_se_muestran_dialogos(void);

}  // namespace pndlgtip
