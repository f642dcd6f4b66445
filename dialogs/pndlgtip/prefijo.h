// Dialog identifiers as the toolkit gets them: the process-wide prefix, then the caller's.
#pragma once

namespace pndlgtip {

// Returns a new text, the prefix followed by `id` (a copy of `id` without a prefix), freed
// with vemostr_destruye. A null `id` is reported and counts as empty.
char *i_crea_id_con_prefijo(const char *id);

}  // namespace pndlgtip
