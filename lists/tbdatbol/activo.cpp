// The activity of a toolbar value's options, asked of the host's panel-active callback.
#include "activo.h"

#include <plataforma/vemodgen.h>

namespace tbdatbol {

VOBOOL i_panel_activo_segun_callback(const void *dato, const void *dato_extra)
{
    (void)dato_extra;
    auto *callback = static_cast<const Callback *>(
        vemodgen_obtener(static_cast<const vemodgen_dato_t *>(dato), i_TIPO_CALLBACK_ACTIVO));
    return callback == nullptr ? CIERTO : callback_nousar_lanza_vobool(callback);
}

void i_actualiza_activacion(ArbMenu_t *menu, const Callback *callback_panel_activo)
{
    vemodgen_dato_t *dato = vemodgen_crea(callback_panel_activo, i_TIPO_CALLBACK_ACTIVO);
    arbmenu_actualizaOpcionesActivas(menu, dato);
    vemodgen_libera_dato_generico(&dato);
}

}  // namespace tbdatbol
