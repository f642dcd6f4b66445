// What the grid needs of the selection: the colouring of the focus unit and of marked cells, the
// focus position and cell, and leaving the focus cell's edit.
#include "interno.h"

#include <plataforma/idcolor.h>

using namespace pntabla;

namespace {

// The mark a cell shows: the one a drag would give while it lies in the drag's range.
VOBOOL marca_efectiva(const i_celda_t *celda)
{
    return celda->en_rectangulo == CIERTO ? celda->marca_en_rectangulo : celda->marcada;
}

// Cells of these colour codes keep their own background.
bool admite_color_seleccion(ULONG codigo)
{
    return codigo != 3 && codigo != 8 && codigo != 18;
}

}  // namespace

namespace pntabla {

void i_aplica_color_seleccion(i_celda_t *celda, ULONG color_seleccion_1, ULONG color_seleccion_2,
                              ULONG color_seleccion_3)
{
    if (celda == nullptr || celda->comp == nullptr || !admite_color_seleccion(celda->color))
        return;
    ULONG superpuesto = ORV2_INDICE_NINGUNO;
    bool marcada = marca_efectiva(celda) == CIERTO;
    if (celda->seleccionada == CIERTO) {
        superpuesto = celda->es_foco == CIERTO ? color_seleccion_2 : color_seleccion_1;
        if (marcada)
            superpuesto = pnpaleta_color_rgbc_tema_transformado(superpuesto, 0.3);
    } else if (marcada) {
        superpuesto = color_seleccion_3;
    }
    ULONG fondo = superpuesto != ORV2_INDICE_NINGUNO
                      ? idcolor_color_rgb_superpuesto(celda->color_fondo_rgb, superpuesto, 125)
                      : celda->color_fondo_rgb;
    comp_setColorFondo(panel_getComp(celda->comp), fondo);
}

void i_set_posicion_foco(i_seleccion_t *seleccion, VOBOOL hay_foco, const i_posicion_t *posicion)
{
    VO_ASSERT_NO_NULL(seleccion);
    if (seleccion == nullptr)
        return;
    seleccion->hay_foco = hay_foco;
    if (hay_foco == CIERTO && posicion != nullptr && seleccion->posicion_foco != nullptr)
        *seleccion->posicion_foco = *posicion;
}

i_celda_t *i_celda_foco(const apunorde_t *celdas, const i_seleccion_t *seleccion)
{
    if (seleccion == nullptr || seleccion->hay_foco != CIERTO || seleccion->posicion_foco == nullptr)
        return nullptr;
    return i_busca_celda(celdas, seleccion->posicion_foco->ind_fila_ini, seleccion->posicion_foco->ind_colu_ini);
}

void i_quita_foco(struct pntabla_t *pntabla)
{
    if (i_celda_t *celda = i_celda_foco(pntabla->celdas, pntabla->seleccion))
        i_muestra_capa_celda(celda, FALSO);
}

}  // namespace pntabla
