// The central typed launcher, shared by the exported launchers and the warning dialogs.
#pragma once

#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

namespace pndlgtip {

// Whether a help document is given: its address and the pointer held there are both set.
bool i_hay_ayuda(struct Documento_t **ayuda);

// Shows `panel` (taken over) in a dialog of type `tipo` over `padre` (may be null) and
// destroys it. `ayuda` may be null, and so may `*ayuda`; a dialog that uses the document takes
// it over. `con_botones` 0 turns the types with buttons into dialogs whose close box cancels;
// `solo_aceptar` 1 leaves them the OK button only. The answer (CIERTO: accepted, or nothing
// shown) is stored in `*aceptado` when the address is not null.
void i_lanza_dialogo_tipo(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                          struct Documento_t **ayuda, ULONG tipo, VOBOOL con_botones, VOBOOL solo_aceptar,
                          VOBOOL *aceptado);

}  // namespace pndlgtip
