// Dialogs with a help document: the dialog takes the document over and destroys it.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/dgokayu.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Ayuda = orv2_testing::EntornoLimpio;

TEST_F(Ayuda, OptionsDialogTakesTheHelpDocumentOverAndItsHelpButtonShowsIt)
{
    // The count of live documents is taken first, so the final comparison doesn't depend on
    // documents that already existed.
    ULONG vivos = docuobj_num_vivos();
    Documento_t *ayuda = docuobj_creaDocumento("");
    docuobju_anadeObjetoTexto(ayuda, u"Cómo se usa", nullptr);
    // The user's steps are registered before the launch, because they run while the launch call is
    // still in progress.
    usuario.espera("opciones", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"opciones\" \"Opciones\" opciones\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\" ayuda=\"Ayuda\"\n"
                                "  dato: struct Documento_t *\n"
                                "  panel \"p\" caja_vertical\n");
        d.pulsa("ayuda");
        // Asking for help is not an answer: the dialog must stay open after it.
        EXPECT_TRUE(d.abierto());
        d.pulsa("ayuda");  // the document is the dialog's: it can be shown again
        d.cierra_aspa();
    });
    // One expected help dialog for each of the two presses above.
    for (int vez = 0; vez < 2; ++vez)
        usuario.espera("ayuda", [](Dialogo &d) {
            EXPECT_EQ(d.titulo(), "Ayuda");
            EXPECT_NE(d.describe().find("texto \"Cómo se usa\""), std::string::npos) << d.describe();
            d.cierra_aspa();
        });
    // The document is passed by address, so the call can set the caller's pointer to null as it
    // takes ownership. Closing with the cross gives 0.
    EXPECT_EQ(dgokayu_lanzaDialogoOpcionesAceptadoConDocumentoAyuda_u("opciones", nullptr, u"Opciones", panel_crea("p"),
                                                                      &ayuda, FALSO),
              0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ayuda, nullptr);
    // A null pointer alone would not prove destruction; the count back at its starting value does.
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

TEST_F(Ayuda, AssistantWithHelp)
{
    ULONG vivos = docuobj_num_vivos();
    Documento_t *ayuda = docuobj_creaDocumento("ayuda");
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    // A single stage is enough for finalizar to be the only press needed.
    panel_anadePanel(capas, panel_crea("etapa"));
    usuario.espera("asis", [](Dialogo &d) { d.pulsa("finalizar"); });
    // Finishing gives 1, against 0 for the closed dialog above. The document is taken over and
    // destroyed here too, although its help was never shown.
    EXPECT_EQ(dgokayu_lanzaAsistenteCompleto("asis", nullptr, u"Asistente", capas, panel_crea("logo"), FALSO, FALSO,
                                             FALSO, nullptr, FALSO, CIERTO, &ayuda),
              1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ayuda, nullptr);
    EXPECT_EQ(docuobj_num_vivos(), vivos);
}

}  // namespace
