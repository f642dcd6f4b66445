// The modeless dialog, and a modal dialog launched over one.
#include "pndlgtip_prueba.h"

#include <gtest/gtest.h>

using orv2_pruebas::panel_redimensionable;
using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using DialogoModeless = orv2_pruebas::PndlgtipPrueba;

// The block carries the address of a bool, not its value, so the test can change the answer while
// the dialog is open. The bool must outlive the panel that asks.
VOBOOL se_puede_finalizar(const vemospy_bloque_t *bloque)
{
    return *static_cast<const bool *>(vemospy_lee_puntero(bloque, 0)) ? CIERTO : FALSO;
}

// The first close is refused and must change nothing. The second is allowed and must store the
// field, destroy the dialog and clear the caller's pointer.
TEST_F(DialogoModeless, ClosingItsWindowAcceptsAndDestroysItUnlessThePanelRefuses)
{
    // The edit field is tied to this variable and writes to it when the dialog is accepted, so 1
    // means not yet accepted and 5 means accepted.
    ULONG numero = 1;
    bool permite = false;
    struct Panel_t *panel = panel_crea("p");
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("num", &numero, 0, 0, FALSO, 145, nullptr, 65535)));
    // permite is still false here, so the first attempt to close will be refused.
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), se_puede_finalizar, vemospy_parametro(1, 8, &permite));

    struct Dialogo_t *dialogo = nullptr;
    pndlgtip_lanza_dialogo_modeless_ex_u("libre", nullptr, u"Libre", panel, CIERTO, 10, 20, CIERTO, &dialogo);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo_esModeless(dialogo), 1);
    Dialogo abierto = usuario.abierto("libre");
    EXPECT_EQ(abierto.titulo(), "Libre");
    // The typed text stays in the control for now. After the refused close numero is still 1, and
    // the later close stores this same 5 without typing it again.
    abierto.escribe("num", "5");

    // A copy of the pointer, to show that a refused close neither clears nor replaces the caller's
    // variable.
    struct Dialogo_t *antes = dialogo;
    abierto.cierra_aspa();
    EXPECT_TRUE(abierto.abierto()) << "the panel refused to finish";
    EXPECT_EQ(dialogo, antes) << "the caller's pointer keeps its value";
    EXPECT_EQ(numero, 1u);

    permite = true;
    // Closing the window counts as accepting, not as cancelling: numero goes from 1 to 5. The
    // local handle may still be questioned afterwards and answers as closed, with an empty
    // identifier.
    abierto.cierra_aspa();
    EXPECT_EQ(dialogo, nullptr);
    EXPECT_FALSE(abierto.abierto()) << "destroyed by its close receptor";
    EXPECT_EQ(abierto.id(), "");
    EXPECT_EQ(numero, 5u) << "closing accepts";
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(DialogoModeless, ResizableAsThePanelAndWithoutACallerPointer)
{
    // With a null address there is no pointer to destroy the dialog through, so the test reaches
    // it by its identifier and relies on the close to free it.
    pndlgtip_lanza_dialogo_modeless_ex_u("libre", nullptr, u"Libre", panel_redimensionable(), FALSO, 0, 0, FALSO,
                                         nullptr);
    Dialogo abierto = usuario.abierto("libre");
    EXPECT_TRUE(abierto.redimensionable());
    EXPECT_TRUE(abierto.modeless());
    abierto.cierra_aspa();
    EXPECT_EQ(componentes_nuevos_vivos(), 0) << "closed and destroyed";
}

// A modal dialog over a modeless one: the modeless root is disabled while it runs, and enabled
// again afterwards only if it was enabled before.
TEST_F(DialogoModeless, AModalDialogOverAModelessParentDisablesItsRootForTheRun)
{
    // The second pass starts with the root already disabled: the launcher must remember that state
    // instead of enabling the root at the end regardless.
    for (bool raiz_activa : {true, false}) {
        SCOPED_TRACE(raiz_activa ? "root enabled" : "root already disabled");
        struct Dialogo_t *raiz = nullptr;
        struct Dialogo_t *hijo = nullptr;
        pndlgtip_lanza_dialogo_modeless_ex_u("raiz", nullptr, u"Raíz", panel_simple(), FALSO, 0, 0, FALSO, &raiz);
        // The child hangs from the root and is the parent given to the modal launch below. The
        // launcher therefore has to climb from hijo to raiz to find what to disable.
        pndlgtip_lanza_dialogo_modeless_ex_u("hijo", raiz, u"Hijo", panel_simple(), FALSO, 0, 0, FALSO, &hijo);
        struct Componente_t *comp_raiz = dialogo_getComponente(raiz);
        // Set before the launch, since the state found at that moment is the one to be restored.
        comp_setActivo(comp_raiz, raiz_activa ? CIERTO : FALSO);

        // Checked from inside the run, the only time the root is disabled on the launcher's
        // account.
        usuario.espera("modal", [&](Dialogo &d) {
            EXPECT_EQ(comp_estaActivo(comp_raiz), 0);
            EXPECT_EQ(comp_estaActivo(dialogo_getComponente(hijo)), 1) << "only the root is disabled";
            d.pulsa("aceptar");
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("modal", hijo, u"Modal", panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR),
                  1);
        usuario.comprueba_fin();
        EXPECT_EQ(comp_estaActivo(comp_raiz), raiz_activa ? 1 : 0);

        // The child goes first, while its parent still exists.
        dialogo_destruye(&hijo);
        dialogo_destruye(&raiz);
    }
}

// The modal dialog's script closes the modeless window the launcher disabled: nothing is left
// to enable again.
TEST_F(DialogoModeless, AModelessRootDestroyedDuringTheModalRun)
{
    // The launcher receives this pointer by value, so clearing the variable in the script tells it
    // nothing. It must find out by itself that the root has gone before it tries to enable it.
    struct Dialogo_t *raiz = nullptr;
    pndlgtip_lanza_dialogo_modeless_ex_u("raiz", nullptr, u"Raíz", panel_simple(), FALSO, 0, 0, FALSO, &raiz);
    usuario.espera("modal", [&](Dialogo &d) {
        // Destroys the parent while its modal dialog is open. The dialog must still accept and
        // answer 1.
        dialogo_destruye(&raiz);
        d.pulsa("aceptar");
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("modal", raiz, u"Modal", panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR), 1);
    usuario.comprueba_fin();
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

// Disabling is for modeless roots: with a modal parent, the launcher leaves the parent active
// after the child's run.
TEST_F(DialogoModeless, AModalParentIsLeftAsItIs)
{
    // The launches nest: this script opens the child while the parent runs. The child's script is
    // registered before the outer launch, because that call does not return until both dialogs
    // have ended.
    usuario.espera("padre", [](Dialogo &padre) {
        struct Componente_t *comp_padre = dialogo_getComponente(padre.dialogo());
        // The modal child's accept closes only the child.
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("hijo", padre.dialogo(), u"Hijo", panel_simple(),
                                                    TIPO_DLG_SOLO_ACEPTAR),
                  1);
        EXPECT_EQ(comp_estaActivo(comp_padre), 1);
        padre.pulsa("aceptar");
    });
    usuario.espera("hijo", [](Dialogo &hijo) { hijo.pulsa("aceptar"); });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("padre", nullptr, u"Padre", panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR),
              1);
    usuario.comprueba_fin();
}

}  // namespace
