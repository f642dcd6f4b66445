// What nothing shows: under the suppression variables, or without a panel, the launch shows no
// dialog, destroys the panel and the help document, and answers "accepted".
#include "pndlgtip_prueba.h"

#include <orvanes2_testing/variable_entorno.h>

#include <plataforma/docuobj.h>
#include <plataforma/entorno.h>

#include <gtest/gtest.h>

using orv2_pruebas::panel_simple;
using orv2_testing::VariableEntorno;

namespace {

using SinDialogo = orv2_pruebas::PndlgtipPrueba;

// No script is registered anywhere in this test: the answer 1 comes from the launcher, without a
// dialog that someone accepts.
TEST_F(SinDialogo, SuppressionVariablesShowNothingAndDestroyPanelAndHelp)
{
    for (const char *variable : {ENTORNO_VEMOTEST, ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS}) {
        // The presence of the variable is what counts, not its value: "0" and the empty text
        // suppress dialogs just as "1" does.
        for (const char *valor : {"1", "0", ""}) {
            for (bool con_ayuda : {false, true}) {
                SCOPED_TRACE(std::string(variable) + "=\"" + valor + "\"" + (con_ayuda ? ", with help" : ""));
                // Declared inside the innermost loop, so that each combination has its own setting
                // of the variable.
                VariableEntorno presente(variable, valor);
                // Without help the address passed is still valid but holds null, which must be
                // accepted as quietly as a document.
                struct Documento_t *ayuda = con_ayuda ? docuobj_creaDocumento("ayuda") : nullptr;
                EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda_u("tipo", nullptr, u"Tipo", panel_simple(),
                                                                      &ayuda, TIPO_DLG_ACEPTAR_CANCELAR),
                          1);
                EXPECT_EQ(ayuda, nullptr);
                EXPECT_EQ(documentos_nuevos_vivos(), 0);
                EXPECT_EQ(componentes_nuevos_vivos(), 0);
            }
        }
    }
    // Every typed launcher is suppressed alike, whatever the type.
    VariableEntorno presente(ENTORNO_VEMOTEST, "1");
    // Takes in the types that have no use for a help document. When shown, those leave it to the
    // caller, but when suppressed they destroy it too, so the variable ends null for every type.
    for (ULONG tipo = 0; tipo <= TIPO_DLG_OPCIONES_REDIM; ++tipo) {
        // Each call gets its own panel because each launch destroys the one it receives, even when
        // nothing is shown.
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", panel_simple(), tipo), 1);
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado("tipo", nullptr, "Tipo", panel_simple(), tipo), 1);
        pndlgtip_lanza_dialogo_u("tipo", nullptr, u"Tipo", panel_simple(), tipo);
        pndlgtip_lanza_dialogo("tipo", nullptr, "Tipo", panel_simple(), tipo);
        struct Documento_t *ayuda = docuobj_creaDocumento("ayuda");
        pndlgtip_lanza_dialogo_con_ayuda_u("tipo", nullptr, u"Tipo", panel_simple(), &ayuda, tipo);
        EXPECT_EQ(ayuda, nullptr);
    }
    // Checked once after the loop, so a single panel or document left by any of the launches would
    // make a count differ from 0.
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

// No suppression variable is set here: the missing panel alone is enough to answer 1, and the
// document is destroyed all the same.
TEST_F(SinDialogo, ANullPanelShowsNothingAndAnswersAccepted)
{
    for (bool con_ayuda : {false, true}) {
        SCOPED_TRACE(con_ayuda ? "with help" : "without help");
        struct Documento_t *ayuda = con_ayuda ? docuobj_creaDocumento("ayuda") : nullptr;
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda_u("tipo", nullptr, u"Tipo", nullptr, &ayuda,
                                                              TIPO_DLG_OPCIONES),
                  1);
        EXPECT_EQ(ayuda, nullptr);
        EXPECT_EQ(documentos_nuevos_vivos(), 0);
        // The launcher without a help argument must give the same answer, here with a different
        // type.
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", nullptr, TIPO_DLG_ACEPTAR_CANCELAR), 1);
    }
}

// A caller that asks for a modeless dialog gets its pointer back to work with, so the variable
// that silences the modal launches must not affect it.
TEST_F(SinDialogo, TheModelessDialogIsNeverSuppressed)
{
    VariableEntorno presente(ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS, "1");
    struct Dialogo_t *dialogo = nullptr;
    pndlgtip_lanza_dialogo_modeless_ex_u("libre", nullptr, u"Libre", panel_simple(), FALSO, 0, 0, FALSO, &dialogo);
    // Stops the test if there is no dialog, since the lines below look for the open window and
    // destroy it.
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(usuario.abierto("libre").abierto());
    // Nobody closes this dialog, so the test destroys it through the pointer it received.
    dialogo_destruye(&dialogo);
}

}  // namespace
