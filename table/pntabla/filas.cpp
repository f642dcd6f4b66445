// What the host keeps on rows (two indices, two items), and host data that die with the table.
#include "modelo.h"

using namespace pntabla;

namespace {

// The slot of an item or index: 1 or 2; another is reported and taken as 2.
int hueco(int ind_dato)
{
    if (ind_dato == 1)
        return 1;
    VO_ASSERT(ind_dato == 2);
    return 2;
}

void set_indice_asociado_filas(struct pntabla_t *pntabla, ULONG fila_ini, ULONG fila_fin, ULONG indice,
                               int ind_dato)
{
    if (!i_hay_tabla(pntabla) || fila_ini > fila_fin)
        return;
    // A range that reaches past the rows a table may have changes nothing.
    VO_ASSERT(fila_fin < 100000);
    if (fila_fin >= i_NUM_MAX_FILAS)
        return;
    for (ULONG f = fila_ini; f <= fila_fin; ++f) {
        i_fila_t *fila = i_get_fila(pntabla->filas, f);
        if (hueco(ind_dato) == 1) {
            // Meant to be set once; a second setting is reported and overwrites.
            i_ASSERT_TEXTO(fila->indice_asociado1_fila == ORV2_INDICE_NINGUNO,
                           "fila->indice_asociado1_fila == ULONG_MAX");
            fila->indice_asociado1_fila = indice;
        } else {
            i_ASSERT_TEXTO(fila->indice_asociado2_fila == ORV2_INDICE_NINGUNO,
                           "fila->indice_asociado2_fila == ULONG_MAX");
            fila->indice_asociado2_fila = indice;
        }
    }
}

const void *item_de_fila(const struct pntabla_t *pntabla, ULONG ind_fila, int ind_dato)
{
    const i_fila_t *fila = i_fila_existente(pntabla->filas, ind_fila);
    VO_ASSERT_NO_NULL(fila);
    if (fila == nullptr)
        return nullptr;
    return hueco(ind_dato) == 1 ? fila->item_dato1 : fila->item_dato2;
}

}  // namespace

extern "C" {

void pntabla_set_indice_asociado1_a_fila(struct pntabla_t *pntabla, ULONG fila, ULONG indice)
{
    set_indice_asociado_filas(pntabla, fila, fila, indice, 1);
}

void pntabla_set_indice_asociado1_a_fila_ini_fin(struct pntabla_t *pntabla, ULONG fila_ini, ULONG fila_fin,
                                                  ULONG indice)
{
    set_indice_asociado_filas(pntabla, fila_ini, fila_fin, indice, 1);
}

void pntabla_set_indice_asociado2_a_fila(struct pntabla_t *pntabla, ULONG fila, ULONG indice)
{
    set_indice_asociado_filas(pntabla, fila, fila, indice, 2);
}

void pntabla_set_indice_asociado2_a_fila_ini_fin(struct pntabla_t *pntabla, ULONG fila_ini, ULONG fila_fin,
                                                  ULONG indice)
{
    set_indice_asociado_filas(pntabla, fila_ini, fila_fin, indice, 2);
}

void pntabla_nousar_set_item_dato_fila(struct pntabla_t *pntabla, ULONG ind_fila, const void *item,
                                       int16_t ind_dato)
{
    if (!i_hay_tabla(pntabla))
        return;
    i_fila_t *fila = i_get_fila(pntabla->filas, ind_fila);
    if (fila == nullptr)
        return;
    if (hueco(ind_dato) == 1)
        fila->item_dato1 = item;
    else
        fila->item_dato2 = item;
}

const void *pntabla_nousar_get_item_dato_fila_const(const struct pntabla_t *pntabla, ULONG ind_fila,
                                                    uint16_t ind_dato)
{
    if (!i_hay_tabla(pntabla))
        return nullptr;
    return item_de_fila(pntabla, ind_fila, ind_dato);
}

const void *pntabla_nousar_get_item_dato_fila_seleccionada_const(const struct pntabla_t *pntabla, uint16_t ind_dato)
{
    if (!i_hay_tabla(pntabla))
        return nullptr;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->seleccion == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(pntabla->seleccion->posicion_foco);
    if (pntabla->seleccion->posicion_foco == nullptr)
        return nullptr;
    return item_de_fila(pntabla, pntabla->seleccion->posicion_foco->ind_fila_ini, ind_dato);
}

void pntabla_nousar_append_dato_asociado_destruir(struct pntabla_t *pntabla, void *dato,
                                                  vo_destructor_t destruye)
{
    if (!i_hay_tabla(pntabla)) {
        // Handed over all the same: it dies now.
        if (dato != nullptr && destruye != nullptr)
            destruye(&dato);
        return;
    }
    // Without its destroy function nothing could ever free the datum: it is not kept.
    VO_ASSERT_NO_NULL(destruye);
    if (destruye != nullptr)
        ebadtaso_nousar_append_dato_asociado(pntabla->datos_asociados, dato, destruye);
}

}  // extern "C"
