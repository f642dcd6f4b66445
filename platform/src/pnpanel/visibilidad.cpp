// Visibility types: how a component shows that its cell's rule hides it.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// The type applied is recorded on the component.
#include "../toolkit/modelo.h"

extern "C" {

void pnpanel_aplica_tipo_visibilidad_a_comp(struct Componente_t *comp, ULONG tipo, VOBOOL visible)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return;
    switch (tipo) {
    case 0:
    case 2:
    case 4:
    case 8:
        comp->visible = visible != FALSO;
        break;
    case 1:
    case 3:
    case 5:
    case 7:
        comp->activo = visible != FALSO;
        break;
    default:
        VO_DEFAULT_ERROR();
        return;
    }
    comp->tipo_visibilidad = tipo;
}

}  // extern "C"
