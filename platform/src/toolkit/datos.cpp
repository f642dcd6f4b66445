// Accepting the data of a tree of components.
#define VO_ORIGEN "toolkit"

#include "datos.h"

#include "eventos.h"

namespace tk {


bool se_puede_finalizar(Componente_t *raiz)
{
    std::vector<Componente_t *> lista = arbol(raiz, true);
    DespachoLista despacho(lista);
    for (Componente_t *c : lista) {
        if (c->muerto)
            continue;
        if (!c->valor_aceptable())
            return false;
        for (size_t i = 0; i < c->finalizar.size() && !c->muerto; ++i) {
            SePuedeFinalizar f = c->finalizar[i];
            if (f.funcion(f.bloque) == FALSO)
                return false;
        }
    }
    return true;
}

void acepta_datos(Componente_t *raiz)
{
    std::vector<Componente_t *> lista = arbol(raiz, true);
    std::vector<Componente_t *> hijos_primero = arbol_hijos_primero(raiz, true);
    DespachoLista despacho(lista);
    for (Componente_t *c : lista)
        if (!c->muerto)
            c->escribe_vinculo();
    for (Componente_t *c : hijos_primero)
        if (!c->muerto)
            lanza_comp(c, COMP_EVENTO_ACEPTA);
}

}  // namespace tk
