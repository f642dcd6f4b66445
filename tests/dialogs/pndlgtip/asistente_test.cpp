// The full assistant: stages walked as a wizard, with or without a help document.
#include "pndlgtip_prueba.h"

#include <plataforma/callback.h>
#include <plataforma/docuobj.h>

#include <gtest/gtest.h>

#include <vector>

using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using AsistenteCompleto = orv2_pruebas::PndlgtipPrueba;

// Builds a new stack of two layers, indexed 0 and 1, so a walk through the stages needs one
// "siguiente" before "finalizar". The tests call it inline and keep no pointer: the assistant owns
// the panel, and the count of living components checked at the end shows that it is destroyed.
struct Panel_t *panel_capas()
{
    struct Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(capas, panel_crea("etapa_1"));
    panel_anadePanel(capas, panel_crea("etapa_2"));
    return capas;
}

// The layers asked for, in order.
void activa_capa(const vemospy_bloque_t *bloque)
{
    // Offsets 0 and 8 follow the two 8-byte parameters given when the callback is created. The
    // first is declared as 0 and read here as a pointer to the index, so the assistant has to put
    // a valid address there before it calls.
    auto *indice = static_cast<const int32_t *>(vemospy_lee_puntero(bloque, 0));
    auto *activadas = static_cast<std::vector<int32_t> *>(vemospy_lee_puntero(bloque, 8));
    activadas->push_back(*indice);
}

// Sets `*destruido` when the component dies.
void marca_destruido(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    *static_cast<bool *>(vemospy_lee_puntero(bloque, 0)) = true;
}

// The receiver keeps the raw address of the flag and writes through it when the panel dies, so the
// flag must outlive the panel. The tests declare it as a local before the launch and read it once
// the launch has returned.
struct Panel_t *panel_vigilado(const char *nombre, bool *destruido)
{
    struct Panel_t *panel = panel_crea(nombre);
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, marca_destruido,
                                                                     vemospy_parametro(1, 8, destruido)));
    return panel;
}

TEST_F(AsistenteCompleto, WithoutHelpTheToolkitsAssistantShowsLogoStagesAndCommonPanel)
{
    // The callback holds the address of this vector, so the vector has to stay in scope until the
    // assistant has returned.
    std::vector<int32_t> activadas;
    Callback *callback = callback_nousar_crea(activa_capa, vemospy_parametro(2, 8, 0, 8, &activadas));
    bool comun_destruido = false;
    usuario.espera("asistente", [&](Dialogo &d) {
        std::string texto = d.describe();
        EXPECT_NE(texto.find("    panel \"asistente\" proporcion_horizontal en=0.75\n"
                             "      panel \"capas\" capas capa=0 en=0.60\n"),
                  std::string::npos)
            << "the side-panel factory joins the stages, with the larger share, and the common panel\n"
            << texto;
        EXPECT_NE(texto.find("      panel \"comun\" caja_vertical en=0.40\n"), std::string::npos) << texto;
        // From layer 0 one step reaches layer 1, the last, where "finalizar" ends the walk with
        // the answer 1. The expected list {1} shows that neither the opening layer nor the finish
        // calls the callback.
        d.pulsa("siguiente");
        d.pulsa("finalizar");
    });
    // The launch returns after the dialog has closed, having run the script registered above. That
    // is why the script comes first and the results are checked afterwards.
    EXPECT_EQ(pndlgtip_lanza_asistente_completo_u("asistente", nullptr, u"Asistente", panel_capas(),
                                                  panel_simple(), panel_vigilado("comun", &comun_destruido), FALSO,
                                                  FALSO, FALSO, callback, nullptr, FALSO, CIERTO),
              1);
    usuario.comprueba_fin();
    EXPECT_EQ(activadas, std::vector<int32_t>{1});
    EXPECT_TRUE(comun_destruido);
    callback_nousar_destruye(&callback);  // borrowed by the assistant
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(AsistenteCompleto, CancelAndEscapeAsTheLastOptionSays)
{
    for (VOBOOL escape_cancela : {CIERTO, FALSO}) {
        SCOPED_TRACE(escape_cancela ? "Escape cancels" : "Escape does not cancel");
        // Written by the script and read after the launch, because the dialog object is at hand
        // only inside the script.
        bool sigue_abierto = false;
        usuario.espera("asistente", [&](Dialogo &d) {
            EXPECT_EQ(!d.escape_cancela(), escape_cancela == FALSO);
            d.escape();
            sigue_abierto = d.abierto();
            // When Escape is ignored the dialog is still open, so the script closes it with the
            // button. Both routes give the answer 0, and `sigue_abierto` is what tells them apart.
            if (sigue_abierto)
                d.pulsa("cancelar");
        });
        EXPECT_EQ(pndlgtip_lanza_asistente_completo_u("asistente", nullptr, u"Asistente", panel_capas(), nullptr,
                                                      nullptr, FALSO, FALSO, FALSO, nullptr, nullptr, FALSO,
                                                      escape_cancela),
                  0);
        usuario.comprueba_fin();
        EXPECT_EQ(sigue_abierto, escape_cancela == FALSO);
    }
    // The 8-bit form: Escape cancels.
    usuario.espera("Asistente", [](Dialogo &d) { d.escape(); });
    // This form takes neither a common panel nor an Escape option. The script above waits for
    // "Asistente", spelt as the third argument, while the wide form was awaited as "asistente",
    // its first.
    EXPECT_EQ(pndlgtip_lanza_asistente_completo("asistente", nullptr, "Asistente", panel_capas(), nullptr, FALSO,
                                                FALSO, FALSO, nullptr, nullptr, FALSO),
              0);
    usuario.comprueba_fin();
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

// The assistant with help has no place for the common panel: it must live as long as the
// dialog and die with it, neither dropped early nor leaked.
TEST_F(AsistenteCompleto, WithHelpTheDocumentPassesAndTheCommonPanelDiesWithTheDialog)
{
    bool comun_destruido = false;
    struct Documento_t *ayuda = docuobj_creaDocumento("ayuda");
    usuario.espera("asistente", [&](Dialogo &d) {
        // Checked while the dialog is open: a panel dropped as soon as the assistant found no
        // place for it would already have set the flag.
        EXPECT_FALSE(comun_destruido);
        EXPECT_NE(d.busca("ayuda"), nullptr);
        d.pulsa("finalizar");
    });
    EXPECT_EQ(pndlgtip_lanza_asistente_completo_u("asistente", nullptr, u"Asistente", panel_capas(), panel_simple(),
                                                  panel_vigilado("comun", &comun_destruido), FALSO, FALSO, FALSO,
                                                  nullptr, &ayuda, FALSO, CIERTO),
              1);
    usuario.comprueba_fin();
    // The document is passed by address and the caller's pointer comes back null, so ownership has
    // moved to the dialog. The count on the next line shows that the document was then destroyed,
    // not just detached.
    EXPECT_EQ(ayuda, nullptr);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_TRUE(comun_destruido);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
