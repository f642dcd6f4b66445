// The layered wizard panel handed to a host that places it in a dialog of its own: the panel
// takes the sequence over, edits no item, and lends its activation callback.
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"

#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// Destructor in the form that data tied to a component need: it gets the address of the slot that
// holds the sequence, not the sequence itself. i_panel_en_capas hangs it on the panel, so the
// sequence dies with the panel.
void i_destruye_secuencia_asociada(void **dato)
{
    // A typed local is needed because pnsecpan_destruye takes the address of a pnsecpan_t pointer,
    // and the slot is a void pointer. The slot is cleared separately afterwards.
    auto *secuencia_paneles = static_cast<pnsecpan_t *>(*dato);
    pnsecpan_destruye(&secuencia_paneles);
    *dato = nullptr;
}

// Where the shared builder leaves its results. A null member means that the caller does not want
// that result, so {} asks for none.
struct i_salidas_t {
    Callback **callback_activa = nullptr;
    VOBOOL *redimensionable = nullptr;
    struct Panel_t **panel_comun = nullptr;  // null: the builder offers no common panel
};

// Common body of the exported builders, which differ in presentation type, tab look, check on
// going back and outputs. On a null sequence it returns null before writing any output, so the
// caller's variables keep what they held.
struct Panel_t *i_panel_en_capas(pnsecpan_t **secuencia_paneles, ULONG tipo_presentacion, VOBOOL aspecto_ficha,
                                 VOBOOL comprueba_al_volver, const i_salidas_t &salidas)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // Tested again after the assertion, so that there is an answer even where the assertion lets
    // the run go on.
    if (secuencia_paneles == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(*secuencia_paneles);
    if (*secuencia_paneles == nullptr)
        return nullptr;
    // The panel edits no item: item stages get none.
    VO_ASSERT((*secuencia_paneles)->tipo_copia_item == i_SIN_ITEM);
    pnsecpan_t *s = *secuencia_paneles;
    // Stored in the sequence before the panel is built, and left there after this call.
    s->tipo_presentacion = tipo_presentacion;
    i_opciones_panel_en_capas_t opciones;
    opciones.aspecto_ficha = aspecto_ficha;
    opciones.comprueba_al_volver = comprueba_al_volver;
    // A common panel is asked for exactly when the caller gave somewhere to put it; otherwise
    // nobody would receive it.
    opciones.con_panel_comun = salidas.panel_comun != nullptr;
    // The null stands where an item copy would go: this path edits none.
    i_panel_en_capas_t capas = i_crea_panel_en_capas(s, nullptr, opciones);
    // The host keeps its pointer and may go on using the sequence while the panel lives.
    comp_destruyeDato(panel_getComp(capas.panel_capas), "struct pnsecpan_t *", s, i_destruye_secuencia_asociada);
    // The callback is lent, as the panel layers keep it: the host must not destroy it.
    if (salidas.callback_activa != nullptr)
        *salidas.callback_activa = capas.callback_activa;
    if (salidas.redimensionable != nullptr)
        *salidas.redimensionable = capas.redimensionable;
    if (salidas.panel_comun != nullptr)
        *salidas.panel_comun = capas.panel_dinamico_comun;
    // From here the host owns the panel, and through it the sequence: destroying the sequence
    // separately would free it twice.
    return capas.panel_capas;
}

}  // namespace

}  // namespace pnsecpan

using namespace pnsecpan;

extern "C" {

struct Panel_t *pnsecpan_panel_en_capas_para_asistente(struct pnsecpan_t **secuencia_paneles,
                                                      Callback **callback_activa, VOBOOL comprueba_al_volver,
                                                      VOBOOL *redimensionable)
{
    return i_panel_en_capas(secuencia_paneles, i_PANEL_PARA_ASISTENTE, FALSO, comprueba_al_volver,
                            {callback_activa, redimensionable, nullptr});
}

struct Panel_t *pnsecpan_panel_en_capas_para_asist_con_guion(struct pnsecpan_t **secuencia_paneles,
                                                            Callback **callback_activa, VOBOOL comprueba_al_volver,
                                                            VOBOOL *redimensionable)
{
    return i_panel_en_capas(secuencia_paneles, i_ASISTENTE_SIN_COLOR, FALSO, comprueba_al_volver,
                            {callback_activa, redimensionable, nullptr});
}

struct Panel_t *pnsecpan_panel_en_capas_para_asistente_con_aspecto_ficha(struct pnsecpan_t **secuencia_paneles,
                                                                        Callback **callback_activa,
                                                                        VOBOOL comprueba_al_volver,
                                                                        VOBOOL *redimensionable)
{
    return i_panel_en_capas(secuencia_paneles, i_ASISTENTE_CON_COLOR, CIERTO, comprueba_al_volver,
                            {callback_activa, redimensionable, nullptr});
}

// The one variant that can also deliver the common panel, through its last parameter.
struct Panel_t *pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(struct pnsecpan_t **secuencia_paneles,
                                                                        Callback **callback_activa,
                                                                        VOBOOL comprueba_al_volver,
                                                                        VOBOOL *redimensionable,
                                                                        struct Panel_t **panel_comun)
{
    // Cleared first because the shared builder returns early on a null sequence without touching
    // its outputs; the host then reads null and not an old value.
    if (panel_comun != nullptr)
        *panel_comun = nullptr;
    return i_panel_en_capas(secuencia_paneles, i_ASISTENTE_CON_COLOR, FALSO, comprueba_al_volver,
                            {callback_activa, redimensionable, panel_comun});
}

struct Panel_t *pnsecpan_panel_simple(struct pnsecpan_t **secuencia_paneles)
{
    // With {} the host learns neither the activation callback nor whether the panel can be
    // resized. The check on going back is fixed to CIERTO, as this entry has no parameter for it.
    return i_panel_en_capas(secuencia_paneles, i_SIMPLE, FALSO, CIERTO, {});
}

}  // extern "C"
