// The stage list rebuilt from scratch by the host's callback, between the steps of a launch.
//
//  i_regenera_secuencia_paneles()           without a callback: reports FALSO only
//  | stages, receptors, associated data    destroyed, in this order
//  | callback_regenera_secuencia_paneles   launched with the sequence: appends them anew
//  | every stage pointed at the launch's item copy
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "secuencia.h"

#include <plataforma/asercion.h>

namespace pnsecpan {

void i_regenera_secuencia_paneles(pnsecpan_t *secuencia_paneles, VOBOOL *regenerado)
{
    VO_ASSERT_NO_NULL(secuencia_paneles);
    bool hay_callback =
        secuencia_paneles != nullptr && secuencia_paneles->callback_regenera_secuencia_paneles != nullptr;
    if (regenerado != nullptr)
        *regenerado = hay_callback ? CIERTO : FALSO;
    if (!hay_callback)
        return;
    secuencia_paneles->definicion_paneles.clear();
    secuencia_paneles->receptores.clear();
    secuencia_paneles->datos_asociados.reset();
    secuencia_paneles->datos_asociados.reset(ebadtaso_crea());
    callback_nousar_lanza_void_dato(secuencia_paneles->callback_regenera_secuencia_paneles.get(), secuencia_paneles);
    secuencia_paneles->se_ha_regenerado_alguna_vez = CIERTO;
    // Stages appended by the callback, joined ones included, see the launch's copy.
    for (i_etapa_t &definicion_panel : secuencia_paneles->definicion_paneles)
        definicion_panel->puntero_a_copia_del_item_para_edicion_pp = secuencia_paneles->copia_del_item_para_edicion_pp;
}

}  // namespace pnsecpan
