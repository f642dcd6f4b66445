// Whether a toolbar value's options are active, for both value modules (tbdatbol, tbdatenu).
#pragma once

#include <plataforma/callback.h>
#include <plataforma/toolkit/menu.h>

namespace tbdatbol {

// The type under which the panel-active callback travels in the generic datum.
inline constexpr const char *i_TIPO_CALLBACK_ACTIVO = "struct Callback(VOBOOL) *";

// The options' activity function: `dato` is a generic datum that may hold the host's
// panel-active callback; without one the answer is CIERTO.
VOBOOL i_panel_activo_segun_callback(const void *dato, const void *dato_extra);

// Re-evaluates the activity of `menu`'s options with the callback (may be null).
void i_actualiza_activacion(ArbMenu_t *menu, const Callback *callback_panel_activo);

}  // namespace tbdatbol
