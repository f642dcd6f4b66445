// A stage's panel, from the first constructor slot set, in the palette look of the kind being
// shown; and whether a stage is visible now.
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// The item held at the launch's address. Panel builders make no copy: their item stages get
// no item.
void *i_item(void **copia_del_item_para_edicion_pp)
{
    // The item is read through the address at each build, so a stage built later gets whatever
    // item the address holds at that moment.
    return copia_del_item_para_edicion_pp != nullptr ? *copia_del_item_para_edicion_pp : nullptr;
}

// Builds a stage borrowed from another sequence by going back through i_crea_panel_de_definicion
// with the host's kind, so the stage takes the look of the wizard that shows it. A joined stage
// that is itself joined resolves the same way, one level per call.
struct Panel_t *i_crea_panel_etapa_unida(const i_etapa_unida_t &unida, ULONG tipo_presentacion)
{
    VO_ASSERT_NO_NULL(unida.definicion_panel_anadir);
    if (unida.definicion_panel_anadir == nullptr)
        return nullptr;
    // Without an item the inner build receives a null address, which i_item turns into a null item
    // for the constructors that expect one.
    switch (unida.tipo_copia_item) {
    case i_SIN_ITEM:
        return i_crea_panel_de_definicion(unida.definicion_panel_anadir, nullptr, tipo_presentacion);
    case i_COPIA_ITEM: {
        // The joined sequence's stages edit the host's item itself, not a copy.
        void **item_pp_anadir = unida.item_pp_anadir;
        // A null address is reported but the build goes on.
        VO_ASSERT_NO_NULL(item_pp_anadir);
        return i_crea_panel_de_definicion(unida.definicion_panel_anadir, item_pp_anadir, tipo_presentacion);
    }
    default:
        VO_DEFAULT_ERROR();
        return nullptr;
    }
}

// The order of the tests is the rule: the first slot set wins and the rest are ignored. With both
// `func_panel_item` and `func_panel_2dato` set, only the first is called. Slots that take the item
// come first, then those with data alone, then a joined stage, and the plain callback last.
struct Panel_t *i_llama_constructor(const i_definicion_panel_t *d, void **copia_del_item_para_edicion_pp,
                                    ULONG tipo_presentacion)
{
    if (d->func_panel_item != nullptr)
        return d->func_panel_item(i_item(copia_del_item_para_edicion_pp));
    if (d->func_panel_item_1dato != nullptr)
        return d->func_panel_item_1dato(i_item(copia_del_item_para_edicion_pp), d->dato1);
    if (d->func_panel_item_2dato != nullptr)
        return d->func_panel_item_2dato(i_item(copia_del_item_para_edicion_pp), d->dato1, d->dato2);
    if (d->callback_panel_item != nullptr)
        return static_cast<struct Panel_t *>(
            callback_nousar_lanza_puntero_dato(d->callback_panel_item.get(), i_item(copia_del_item_para_edicion_pp)));
    // This callback gets the address of the item rather than the item, and that address is null
    // when there is no copy.
    if (d->callback_panel_item_pp != nullptr)
        return static_cast<struct Panel_t *>(
            callback_nousar_lanza_puntero_dato_PP(d->callback_panel_item_pp.get(), copia_del_item_para_edicion_pp));
    if (d->func_panel_1dato != nullptr)
        return d->func_panel_1dato(d->dato1);
    if (d->func_panel_2dato != nullptr)
        return d->func_panel_2dato(d->dato1, d->dato2);
    if (d->func_panel_3dato != nullptr)
        return d->func_panel_3dato(d->dato1, d->dato2, d->dato3);
    if (d->func_panel_4dato != nullptr)
        return d->func_panel_4dato(d->dato1, d->dato2, d->dato3, d->dato4);
    // The kind is passed on only here, since the joined stage's own build has to choose its
    // palette look again.
    if (d->etapa_unida)
        return i_crea_panel_etapa_unida(*d->etapa_unida, tipo_presentacion);
    // No constructor at all: the callback library reports the empty callback.
    return static_cast<struct Panel_t *>(callback_nousar_lanza_puntero(d->callback_panel.get()));
}

}  // namespace

i_aspecto_paleta_t::i_aspecto_paleta_t(ULONG tipo_presentacion)
{
    // The check relies on i_DIALOGO_POR_ETAPA having the highest value of the kinds. A kind added
    // after it would be reported here and given the coloured look.
    if (tipo_presentacion > i_DIALOGO_POR_ETAPA) {
        VO_DEFAULT_ERROR();
        tipo_presentacion = i_ASISTENTE_CON_COLOR;
    }
    // Pushes 1 for the coloured wizard and 0 for the other kinds; the destructor takes it off
    // again.
    pnpaleta_apila_tipo_panel(tipo_presentacion == i_ASISTENTE_CON_COLOR ? 1 : 0);
}

// Restoring in the destructor covers each way out of the build, and nested looks of joined stages
// come off in reverse order.
i_aspecto_paleta_t::~i_aspecto_paleta_t()
{
    pnpaleta_repon_tipo_panel();
}

struct Panel_t *i_crea_panel_de_definicion(const i_definicion_panel_t *definicion_panel,
                                           void **copia_del_item_para_edicion_pp, ULONG tipo_presentacion)
{
    VO_ASSERT_NO_NULL(definicion_panel);
    if (definicion_panel == nullptr)
        return nullptr;
    // It must stay a named local: an unnamed temporary would restore the palette before the
    // constructor below runs.
    i_aspecto_paleta_t aspecto(tipo_presentacion);
    return i_llama_constructor(definicion_panel, copia_del_item_para_edicion_pp, tipo_presentacion);
}

// The first slot set decides, in the order of the tests, and a stage with none is visible. A null
// definition is reported and counts as not visible.
VOBOOL i_es_visible_panel(const i_definicion_panel_t *definicion_panel)
{
    VO_ASSERT_NO_NULL(definicion_panel);
    if (definicion_panel == nullptr)
        return FALSO;
    const i_definicion_panel_t *d = definicion_panel;
    // At most one of the four functions may be set. Each branch checks only the ones after it,
    // since the earlier ones were already found null.
    if (d->func_es_visible_panel_1dato != nullptr) {
        VO_ASSERT(definicion_panel->func_es_visible_panel_2dato == NULL);
        VO_ASSERT(definicion_panel->func_es_visible_panel_3dato == NULL);
        VO_ASSERT(definicion_panel->func_es_visible_panel_4dato == NULL);
        return d->func_es_visible_panel_1dato(d->dato1);
    }
    if (d->func_es_visible_panel_2dato != nullptr) {
        VO_ASSERT(definicion_panel->func_es_visible_panel_3dato == NULL);
        VO_ASSERT(definicion_panel->func_es_visible_panel_4dato == NULL);
        return d->func_es_visible_panel_2dato(d->dato1, d->dato2);
    }
    if (d->func_es_visible_panel_3dato != nullptr) {
        VO_ASSERT(definicion_panel->func_es_visible_panel_4dato == NULL);
        return d->func_es_visible_panel_3dato(d->dato1, d->dato2, d->dato3);
    }
    if (d->func_es_visible_panel_4dato != nullptr)
        return d->func_es_visible_panel_4dato(d->dato1, d->dato2, d->dato3, d->dato4);
    if (d->callback_es_visible_panel != nullptr)
        return callback_nousar_lanza_vobool(d->callback_es_visible_panel.get());
    if (d->callback_es_visible_item != nullptr) {
        // Outside a launch there is no copy: the callback gets no item.
        void *item = nullptr;
        // Two steps: the definition keeps the address where the launch holds its copy, and the
        // item is read from there at each query. A null copy is reported and still passed on.
        if (definicion_panel->puntero_a_copia_del_item_para_edicion_pp != nullptr) {
            VO_ASSERT_NO_NULL(*definicion_panel->puntero_a_copia_del_item_para_edicion_pp);
            item = *definicion_panel->puntero_a_copia_del_item_para_edicion_pp;
        }
        return callback_nousar_lanza_vobool_dato(d->callback_es_visible_item.get(), item);
    }
    return CIERTO;
}

// Tests the same six slots that i_es_visible_panel consults, so a new kind of visibility slot has
// to be added in both. False, also for a sequence without stages, means that no stage can be
// hidden.
bool i_tiene_funciones_visibilidad(const pnsecpan_t *secuencia_paneles)
{
    for (const i_etapa_t &d : secuencia_paneles->definicion_paneles)
        if (d->func_es_visible_panel_1dato != nullptr || d->func_es_visible_panel_2dato != nullptr ||
            d->func_es_visible_panel_3dato != nullptr || d->func_es_visible_panel_4dato != nullptr ||
            d->callback_es_visible_panel != nullptr || d->callback_es_visible_item != nullptr)
            return true;
    return false;
}

}  // namespace pnsecpan
