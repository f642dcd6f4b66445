// Building dialogs, shared by the files that make each kind.
#pragma once

#include "modelo.h"

#include <string>

namespace tk {

// A new unshown dialog that takes `panel` over (null: none).
Dialogo_t *crea_dialogo(Clase clase, const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel,
                        VOBOOL redimensionable);
// A button of the dialog itself (OK, Cancel...), owned by the dialog.
Componente_t *anade_boton(Dialogo_t *dialogo, const char *nombre, std::u16string texto, Rol rol, ULONG numero = 0);
// As crea_dialogo, with OK and Cancel.
Dialogo_t *crea_aceptar_cancelar(Clase clase, const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel,
                                 VOBOOL redimensionable);
// Runs an unshown modal dialog, destroys it and answers its result (lanzadores.cpp).
ULONG ejecuta_y_destruye(Dialogo_t *dialogo);

// The full assistant, unshown (null, reported, when `panel_capas` is not a layered panel: the
// panels are then destroyed). See dlgokcan_lanzaAsistenteCompleto_u.
Dialogo_t *crea_asistente(const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel_capas,
                          Panel_t *panel_logo, Panel_t *panel_comun, dlgokcan_FPtr_panel_lateral panel_lateral,
                          VOBOOL opcion1, VOBOOL opcion2, VOBOOL opcion3, struct Callback_t *callback_activa,
                          VOBOOL redimensionable, VOBOOL escape_cancela);
// Enables the assistant's Previous and Next as its visible layer allows (asistente.cpp).
void actualiza_botones(Dialogo_t *dialogo);

// Every dialog alive is known, so that none keeps a dangling parent.
void registra(Dialogo_t *dialogo);

}  // namespace tk
