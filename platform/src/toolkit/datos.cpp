// Accepting the data of a tree of components.
#define VO_ORIGEN "toolkit"

#include "datos.h"

#include "eventos.h"
#include "modal.h"

namespace tk {

// Checks run host code that may close the dialog or destroy components, so the tree is listed once
// up front, and muerto and the dialog's state are read again between calls.
bool se_puede_finalizar(Componente_t *raiz)
{
    std::vector<Componente_t *> lista = arbol(raiz, true);
    DespachoLista despacho(lista);
    // A check that closed the dialog ends the asking: there is nothing left to accept.
    Dialogo_t *dialogo = dialogo_de(raiz);
    // A tree with no dialog, or one not open yet, never counts as closed by a check.
    bool en_abierto = dialogo != nullptr && dialogo->estado == Estado::Abierto;
    auto cerrado = [&] { return en_abierto && (!esta_vivo(dialogo) || dialogo->estado != Estado::Abierto); };
    for (Componente_t *c : lista) {
        if (c->muerto)
            continue;
        if (!c->valor_aceptable())
            return false;
        for (size_t i = 0; i < c->finalizar.size() && !c->muerto; ++i) {
            // Copied before the call, since the check may change the vector it comes from.
            SePuedeFinalizar f = c->finalizar[i];
            if (cerrado() || f.funcion(f.bloque) == FALSO)
                return false;
        }
    }
    return !cerrado();
}

void acepta_datos(Componente_t *raiz)
{
    std::vector<Componente_t *> lista = arbol(raiz, true);
    std::vector<Componente_t *> hijos_primero = arbol_hijos_primero(raiz, true);
    DespachoLista despacho(lista);
    // Variables are written before the first receptor runs, so a receptor of any component finds
    // them all up to date.
    for (Componente_t *c : lista)
        if (!c->muerto)
            c->escribe_vinculo();
    for (Componente_t *c : hijos_primero)
        if (!c->muerto)
            lanza_comp(c, COMP_EVENTO_ACEPTA);
}

}  // namespace tk
