// A dialog destroyed while the typed launcher runs it, by a host button's action or by the
// script itself: the launcher, which would destroy it after the run, must not free it again.
#include "pndlgtip_prueba.h"

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using DestruccionTipada = orv2_pruebas::PndlgtipPrueba;

void destruye_su_dialogo(struct EventoAccion_t *evento, const vemospy_bloque_t *)
{
    struct Dialogo_t *dialogo = dialogo_getDialogoAccion(evento);
    dialogo_destruye(&dialogo);
}

TEST_F(DestruccionTipada, ADialogDestroyedDuringItsRunIsFreedOnce)
{
    for (ULONG tipo : {TIPO_DLG_ACEPTAR_CANCELAR, TIPO_DLG_SIN_BOTONES_ASPA_CANCELA}) {
        for (bool por_boton : {true, false}) {
            SCOPED_TRACE("type " + std::to_string(tipo) + (por_boton ? ", host button" : ", script"));
            struct Panel_t *panel = panel_crea("contenido");
            panel_anade(panel, boton_crea_u("destruir", u"Destruir", rcpaccion_creaConDato(destruye_su_dialogo, nullptr)));
            usuario.espera("destruido", [por_boton](Dialogo &d) {
                if (por_boton) {
                    d.pulsa("destruir");
                } else {
                    struct Dialogo_t *dialogo = d.dialogo();
                    dialogo_destruye(&dialogo);
                    EXPECT_EQ(dialogo, nullptr);
                }
                EXPECT_EQ(d.dialogo(), nullptr);
            });
            EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("destruido", nullptr, u"Destruido", panel, tipo), 0);
            EXPECT_TRUE(usuario.comprueba_fin());
            EXPECT_EQ(componentes_nuevos_vivos(), 0);
        }
    }
}

}  // namespace
