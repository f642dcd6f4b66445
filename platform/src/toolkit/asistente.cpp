// The full assistant: the layers of a layered panel walked with Previous and Next.
#define VO_ORIGEN "toolkit"

#include "acciones.h"

namespace tk {

bool mueve_asistente(Dialogo_t *dialogo, int paso)
{
    (void)dialogo;
    (void)paso;
    return false;
}

}  // namespace tk
