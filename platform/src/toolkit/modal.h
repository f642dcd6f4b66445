// Open dialogs, the modal run and the user who answers dialogs.
#pragma once

#include "modelo.h"

#include <plataforma/toolkit/usuario.h>

#include <vector>

namespace tk {

// Whoever answers the dialogs (see tkusuario_instala): the modal run hands each dialog to the
// current user, who acts on it (see acciones.h) and returns; a dialog still open then is
// cancelled. Returns the one installed before.
tkusuario_t instala_usuario(tkusuario_t usuario);

// Opens a dialog: on the stack of open dialogs, event 4 on its first showing.
void abre(Dialogo_t *dialogo);
// Closes an open dialog with a result, without asking or writing anything.
void cierra(Dialogo_t *dialogo, ULONG resultado);
// Runs a dialog modally: opens it, hands it to the user, returns when it is closed.
void ejecuta_modal(Dialogo_t *dialogo);

// Dialogs alive and open, oldest first (borrowed).
const std::vector<Dialogo_t *> &dialogos_vivos();
const std::vector<Dialogo_t *> &dialogos_abiertos();
// Whether the dialog is alive (not destroyed, even if its freeing is postponed).
bool esta_vivo(const Dialogo_t *dialogo);
// Forgets a dialog that dies.
void olvida(Dialogo_t *dialogo);

}  // namespace tk
