// Modeless dialogs: opened and left open, closed by their window receptor; a modal dialog
// over one.
#include "diario.h"

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_pruebas::Diario;
using orv2_testing::Dialogo;

namespace {

using Modeless = orv2_testing::EntornoLimpio;

// As a host closes a modeless dialog: finish accepting, and destroy it when it closed.
void cierra_modeless(EventoVentana_t *evento, const vemospy_bloque_t *bloque)
{
    // Slot 0 of the block is the `destino` that abre_modeless registered, so the caller's pointer
    // variable must outlive the dialog.
    auto **dialogo = static_cast<Dialogo_t **>(vemospy_lee_puntero(bloque, 0));
    Dialogo_t *d = evtvent_getDialogo(evento);
    EXPECT_EQ(evtvent_getCodigo(evento), VENT_EVENTO_CIERRE);
    // A refusal by the may-finish check makes this return something other than CIERTO; the dialog
    // then stays open and the caller's pointer is left as it was.
    if (dialogo_finalizar(d, CIERTO, FALSO) == CIERTO) {
        // This gets the address of the local `d`, so the caller's own variable has to be cleared
        // separately through `dialogo`.
        dialogo_destruye(&d);
        *dialogo = nullptr;
    }
}

// The edit is bound to `numero`, and the receptors hold on to `diario` and `destino`, so all three
// must live until the dialog is gone. `*destino` is set after opening, so code that runs during
// the opening still sees its old value.
Dialogo_t *abre_modeless(Dialogo_t **destino, Diario &diario, ULONG *numero)
{
    Dialogo_t *d = dialogo_creaModelessEx("mdl", nullptr, "", 10, 20, CIERTO);
    dialogo_setBarraTituloFina(d);
    dialogo_setTitulo_u(d, u"Sin modo");
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("num", numero, 0, 0, FALSO, 145, nullptr, 65535)));
    orv2_pruebas::anade_se_puede_finalizar(panel_getComp(panel), diario, "p");
    comp_anadeReceptorComp(panel_getComp(panel), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_PRIMERA_VISUALIZACION, "p"));
    dialogo_setPanel(d, panel);
    dialogo_anadeReceptorVentana(d, rcpvent_creaConDato(VENT_EVENTO_CIERRE, cierra_modeless, vemospy_parametro(1, 8, destino)));
    dialogo_abrir(d);
    *destino = d;
    return d;
}

TEST_F(Modeless, MayFinishCheckRefusesTheCloseThenAllowsIt)
{
    Diario diario;
    ULONG numero = 1;
    Dialogo_t *dialogo = nullptr;
    abre_modeless(&dialogo, diario, &numero);
    EXPECT_EQ(dialogo_esModeless(dialogo), 1);
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"4 p"}) << "first showing on opening";
    Dialogo abierto = usuario.abierto("Sin modo");
    abierto.escribe("num", "5");
    diario.permite_finalizar = false;
    abierto.cierra_aspa();
    EXPECT_TRUE(abierto.abierto());
    EXPECT_EQ(dialogo, abierto.dialogo()) << "the caller's pointer keeps its value";
    // The typed 5 stays in the edit while the close is refused; it reaches `numero` with the
    // second, allowed close.
    EXPECT_EQ(numero, 1u);
    diario.permite_finalizar = true;
    abierto.cierra_aspa();
    EXPECT_EQ(dialogo, nullptr) << "destroyed by its own window receptor";
    EXPECT_EQ(numero, 5u);
}

// Carries the root into the modal's handler and the observed state out of it. Starting at CIERTO
// means the later check for 0 fails unless the handler really read an inactive root.
struct Raiz {
    Dialogo_t *modeless;
    VOBOOL activo_durante = CIERTO;
};

TEST_F(Modeless, ModalDialogOverAModelessParent)
{
    Diario diario;
    ULONG numero = 1;
    Dialogo_t *modeless = nullptr;
    abre_modeless(&modeless, diario, &numero);
    Raiz raiz{modeless};
    // Queued before the launch, because the launch returns only once this handler has answered the
    // modal.
    usuario.espera("modal", [&](Dialogo &d) {
        EXPECT_EQ(dialogo_getDialogoRaiz(d.dialogo()), raiz.modeless);
        raiz.activo_durante = comp_estaActivo(dialogo_getComponente(raiz.modeless));
        d.acepta();
    });
    Componente_t *comp_raiz = dialogo_getComponente(dialogo_getDialogoRaiz(modeless));
    // The test itself switches the root off around the launch and on again afterwards, so the
    // handler must find it inactive.
    comp_setActivo(comp_raiz, FALSO);
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("modal", modeless, u"Modal", panel_crea("p"), FALSO), 1);
    comp_setActivo(comp_raiz, CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(raiz.activo_durante, 0);
    EXPECT_EQ(comp_estaActivo(comp_raiz), 1);
    dialogo_destruye(&modeless);
}

TEST_F(Modeless, DestroyingAParentLeavesNoDanglingParent)
{
    Dialogo_t *padre = dialogo_creaModeless("padre", nullptr, "Padre");
    Dialogo_t *hijo = dialogo_creaModeless("hijo", padre, "Hijo");
    EXPECT_EQ(dialogo_getDialogoRaiz(hijo), padre);
    // The child is detached, not destroyed: it becomes its own root and still needs its own
    // destroy call.
    dialogo_destruye(&padre);
    EXPECT_EQ(dialogo_getDialogoRaiz(hijo), hijo);
    dialogo_destruye(&hijo);
}

}  // namespace
