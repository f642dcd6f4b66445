// Accepting the data of a tree: may-finish checks, write-back of bound variables, event 0.
#pragma once

#include "modelo.h"

namespace tk {

// Every may-finish check of the tree, in tree order; false at the first that refuses (or at a
// bound value that cannot be accepted).
bool se_puede_finalizar(Componente_t *raiz);
// Bound components write the host's variables, then the receptors of event 0 run, children
// before parents.
void acepta_datos(Componente_t *raiz);

}  // namespace tk
