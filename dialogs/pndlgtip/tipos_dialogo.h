// The four tables that decide what a dialog type looks like. A type outside 0 to 16 is
// reported by each of them.
#pragma once

#include <plataforma/toolkit/tipos.h>

namespace pndlgtip {

// Whether the dialog has buttons; `*aspa_acepta` says whether the close box of a dialog
// without buttons accepts.
VOBOOL i_botones_y_aspa_de_tipo(ULONG tipo, VOBOOL con_botones, VOBOOL *aspa_acepta);
VOBOOL i_es_redimensionable_tipo(ULONG tipo, struct Panel_t *panel);
VOBOOL i_es_solo_aceptar_tipo(ULONG tipo);
VOBOOL i_escape_no_cancela_tipo(ULONG tipo);

}  // namespace pndlgtip
