// The help document of a typed launch: taken by the dialogs that use it, left to the caller
// by those that do not.
#include "pndlgtip_prueba.h"

#include <plataforma/docuobj.h>

#include <gtest/gtest.h>

using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using AyudaDialogo = orv2_pruebas::PndlgtipPrueba;

// Ownership travels through the address passed to the launcher: a dialog that uses the document
// sets the caller's variable to null and destroys the document itself, while the others leave the
// variable as it was.
TEST_F(AyudaDialogo, DialogsThatUseTheDocumentTakeItOthersLeaveItToTheCaller)
{
    // Runs through the type values by number from 0 up, so the constants must stay contiguous and
    // TIPO_DLG_OPCIONES_REDIM must stay the highest.
    for (ULONG tipo = 0; tipo <= TIPO_DLG_OPCIONES_REDIM; ++tipo) {
        SCOPED_TRACE("type " + std::to_string(tipo));
        // The types without help are one unbroken range, both ends included. A new type placed
        // between these two constants would be expected to leave the document with the caller.
        bool sin_ayuda = tipo >= TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE && tipo <= TIPO_DLG_PROGRAMA_SOLO_ASPA_2;
        struct Documento_t *ayuda = docuobj_creaDocumento("ayuda");
        struct Documento_t *original = ayuda;
        // The script is registered before the launch because the launcher runs the dialog to its
        // end before it returns.
        usuario.espera("ayuda", [&](Dialogo &d) {
            EXPECT_EQ(d.busca("ayuda") != nullptr, !sin_ayuda) << "the Help button of a dialog with help";
            d.cierra_aspa();
        });
        pndlgtip_lanza_dialogo_con_ayuda_u("ayuda", nullptr, u"Ayuda", panel_simple(), &ayuda, tipo);
        usuario.comprueba_fin();
        EXPECT_EQ(ayuda, sin_ayuda ? original : nullptr);
        // Frees the document where the caller still owns it. After a dialog that took it, the
        // variable is already null, so the zero count below then proves that the dialog did the
        // freeing.
        docuobj_destruye(&ayuda);
        EXPECT_EQ(documentos_nuevos_vivos(), 0) << "the dialog destroyed the document it took";
        EXPECT_EQ(componentes_nuevos_vivos(), 0);
    }
}

TEST_F(AyudaDialogo, AnAddressHoldingNoDocumentIsNoHelp)
{
    // The address itself is valid and only its content is null, which must give a dialog without a
    // Help button and no report.
    struct Documento_t *ayuda = nullptr;
    usuario.espera("ayuda", [](Dialogo &d) {
        EXPECT_EQ(d.busca("ayuda"), nullptr);
        d.pulsa("aceptar");
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda_u("ayuda", nullptr, u"Ayuda", panel_simple(), &ayuda,
                                                          TIPO_DLG_OPCIONES),
              1);
    usuario.comprueba_fin();
    EXPECT_EQ(ayuda, nullptr);
}

TEST_F(AyudaDialogo, TheHelpButtonShowsTheDocumentInADialogOfItsOwn)
{
    // The text added here is what the help dialog must later describe, so finding it proves that
    // this very document is shown.
    struct Documento_t *ayuda = docuobj_creaDocumento("");
    docuobju_anadeObjetoTexto(ayuda, u"Cómo rellenar el pedido", nullptr);
    usuario.espera("pedido", [](Dialogo &d) {
        d.pulsa("ayuda");
        EXPECT_TRUE(d.abierto()) << "the help is shown over the dialog";
        d.pulsa("aceptar");
    });
    // This second script runs inside the first one, when "ayuda" is pressed there. It closes the
    // help before control returns to the first script, which then accepts the dialog still open.
    usuario.espera("ayuda", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Ayuda");
        EXPECT_NE(d.describe().find("texto \"Cómo rellenar el pedido\""), std::string::npos) << d.describe();
        d.cierra_aspa();
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda_u("pedido", nullptr, u"Pedido", panel_simple(), &ayuda,
                                                          TIPO_DLG_ACEPTAR_CANCELAR),
              1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ayuda, nullptr);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
