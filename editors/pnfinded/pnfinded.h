// Find and replace over a rich text: the openers of the find dialogs that the library's
// editors share, and the three steps the dialogs call with the match test under them.
// Internal to the library: nothing here is exported to hosts.
#pragma once

#include <plataforma/toolkit/tipos.h>
#include <plataforma/vobase.h>

struct RTFText_t;

// The shape the editors and the syntax editor of the toolkit expect of a find function: the
// dialog of the action that asked for it, and the rich text to search (borrowed). A null rich
// text is reported and nothing is shown.
// The find dialog starts with the selected text, else with the last text the rich text searched.
void pnfinded_dialogo_buscar(struct Dialogo_t *padre, struct RTFText_t *rtftext);
// The find-and-replace dialog starts with the selected text (empty without a selection).
void pnfinded_dialogo_reemplazar(struct Dialogo_t *padre, struct RTFText_t *rtftext);

namespace pnfinded {

// The steps. Texts are 8-bit (Windows-1252), one character a position of the rich text. Whole
// words only when `palabra` is CIERTO; case folded only when `mayusculas` is FALSO.
// Find next: the next occurrence from the selection's end, selected; CIERTO when there was one.
VOBOOL i_busca_siguiente(struct RTFText_t *rtftext, const char *cadena_a_buscar, VOBOOL palabra, VOBOOL mayusculas);
// Replace: a selection that contains the search text is replaced whole by `reemplazo`, then the
// next occurrence is selected (CIERTO either way); otherwise find next's answer. An empty search
// text is reported and changes nothing (FALSO).
VOBOOL i_reemplaza(struct RTFText_t *rtftext, const char *cadena_a_buscar, const char *reemplazo, VOBOOL palabra,
                   VOBOOL mayusculas);
// Replace all, from the top without going round, never inside a replacement just made; the
// cursor after the last replacement, or the old selection exactly when there was none. An
// empty search text is reported and changes nothing (FALSO).
VOBOOL i_reemplaza_todo(struct RTFText_t *rtftext, const char *cadena_a_buscar, const char *reemplazo,
                        VOBOOL palabra, VOBOOL mayusculas);
// The match test: the index (UTF-16 units) of the first match of the 8-bit `cadena_a_buscar` in
// `texto`, or -1.
int32_t i_busca_subcadena(const WCHAR *texto, const char *cadena_a_buscar, VOBOOL palabra, VOBOOL mayusculas);

}  // namespace pnfinded
