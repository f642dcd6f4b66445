// The mouse over the table and the grid's first showing: a pointer movement closes the grid a
// regeneration or a page change replaced, and a grid built at its first showing is built then.
#include "interno.h"

using namespace pntabla;

namespace {

struct pntabla_t *tabla_del_bloque(const vemospy_bloque_t *bloque)
{
    return static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
}

void raton_movido(struct EventoRaton_t *, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    if (pntabla != nullptr && pntabla->panel_dinamico_tabla != nullptr)
        panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(pntabla->panel_dinamico_tabla);
}

void muestra_panel_diferido(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    if (pntabla != nullptr && pntabla->tabla_creada != CIERTO)
        i_construye_grid_inicial(pntabla);
}

}  // namespace

namespace pntabla {

void i_anade_receptores_raton(struct Panel_t *panel, struct Componente_t *interior, struct pntabla_t *pntabla,
                              i_celda_t *celda)
{
    (void)interior, (void)celda;
    comp_anadeReceptorRaton(panel_getComp(panel),
                            rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, raton_movido, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, vemospy_parametro(1, 8, pntabla)));
}

void i_anade_receptor_muestra_diferido(struct pntabla_t *pntabla)
{
    comp_anadeReceptorComp(panel_getComp(pntabla->panel_dinamico_tabla),
                           rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, muestra_panel_diferido,
                                               vemospy_parametro(1, 8, pntabla)));
}

}  // namespace pntabla
