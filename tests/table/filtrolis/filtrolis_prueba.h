// What the filter tests share: a list shown in a typed dialog and acted on by the scripted user.
#pragma once

#include <orvanes2/filtrolis.h>
#include <orvanes2/pndlgtip.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <functional>
#include <string>

namespace orv2_pruebas {

class Filtros : public orv2_testing::EntornoLimpio {
protected:
    // Shows `filtrolis_panel(lista)` in a typed OK/Cancel dialog "filtros"; answers whether it
    // was accepted.
    bool muestra(struct filtrolis_t *lista, const std::function<void(orv2_testing::Dialogo &)> &guion)
    {
        usuario.espera("filtros", guion);
        bool aceptado =
            pndlgtip_lanza_dialogo_aceptado_u("filtros", nullptr, u"Filtros", filtrolis_panel(lista), 0) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
};

}  // namespace orv2_pruebas
