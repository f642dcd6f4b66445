// Calling the functions a tabulated list holds, and what its files share besides the objects.
#pragma once

#include "listab_interna.h"

#include <string>
#include <type_traits>

namespace tk {

// Calls a held function: through its adapter, or, for a C caller's, as a function of `void *`.
template <typename R, typename... A>
R llama(const listab_funcion_<R, A...> &f, void *dato, std::type_identity_t<A>... resto)
{
    if (f.llama != nullptr)
        return f.llama(f.funcion, dato, resto...);
    return reinterpret_cast<R (*)(void *, A...)>(f.funcion)(dato, resto...);
}

inline Panel_t *llama(const listapan_fn_panel_t &f, Componente_t *comp, void *dato)
{
    if (f.llama != nullptr)
        return f.llama(f.funcion, comp, dato);
    return reinterpret_cast<Panel_t *(*)(Componente_t *, void *)>(f.funcion)(comp, dato);
}

// The text of a new wide text of the host's, which is freed (null: empty).
std::u16string toma_texto(WCHAR *texto);

// Gives the list's component its check at the dialog's acceptance: the line editors' contents
// accepted first, then no line may be invalid.
void vigila_aceptacion(ListaTabulada_t *lista);

}  // namespace tk
