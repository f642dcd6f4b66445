// The dynamic container: one content layer between calls, the old content's data accepted or
// discarded as it is replaced.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnldinam.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using orv2_testing::Dialogo;

namespace {

// A content whose event-0 and destruction receptors write what happened, in order.
struct Contenido {
    // Both contents of a test write to the same list, so the order of events between the old and
    // the new one can be checked.
    std::vector<std::string> *sucesos;
    // Written when the content is accepted, and released by the fixture.
    WCHAR *nombre = nullptr;  // bound to the content's edit
    // It points to the test's own variable, so that the destruction also sets that variable to
    // null. Null here means that the receptor just writes its entry.
    struct Panel_t **destruir_al_aceptar = nullptr;  // a container the event-0 receptor destroys
};

void al_aceptar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *c = static_cast<Contenido *>(vemospy_lee_puntero(bloque, 0));
    // The edit's text is already in nombre when this event arrives, so the entry shows the
    // accepted value. It is written before the destruction below, which adds entries of its own to
    // the list.
    c->sucesos->push_back("aceptado " + orv2_testing::utf8(c->nombre));
    if (c->destruir_al_aceptar != nullptr)
        panel_destruye(c->destruir_al_aceptar);
}

void al_destruir(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // This runs while the panel is being destroyed, so the Contenido has to outlive the panel.
    static_cast<Contenido *>(vemospy_lee_puntero(bloque, 0))->sucesos->push_back("destruido");
}

// Makes a panel with one edit bound to contenido.nombre and hangs both receptors on the panel
// itself. The receptors and the edit keep the address of contenido, so it must not be a temporary
// or move while the panel lives.
struct Panel_t *panel_contenido(const char *nombre, Contenido &contenido)
{
    struct Panel_t *panel = panel_crea(nombre);
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato_u("nombre", &contenido.nombre, 20)));
    comp_anadeReceptorComp(panel_getComp(panel),
                           rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, vemospy_parametro(1, 8, &contenido)));
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, al_destruir,
                                                                     vemospy_parametro(1, 8, &contenido)));
    return panel;
}

class ContenedorDinamico : public orv2_pruebas::PndlgtipPrueba {
protected:
    void TearDown() override
    {
        // The accepted texts belong to the fixture, not to the panels, which are gone by now.
        orv2_testing::toma(std::exchange(a.nombre, nullptr));
        orv2_testing::toma(std::exchange(b.nombre, nullptr));
        PndlgtipPrueba::TearDown();
    }

    std::vector<std::string> sucesos;
    // Both contents take the address of the one list above.
    Contenido a{&sucesos};
    Contenido b{&sucesos};
};

TEST_F(ContenedorDinamico, ANewContainerHoldsOneEmptyLayer)
{
    struct Panel_t *panel = pnldinam_crea_panel_contenedor_dinamico("datos");
    usuario.espera("dinamico", [](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"dinamico\" \"Dinámico\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\"\n"
                  "  panel \"datos\" capas capa=0\n"
                  "    panel \"vacio\" caja_vertical\n");
    });
    dlgokcan_lanza_u("dinamico", nullptr, u"Dinámico", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(ContenedorDinamico, ReplacingAcceptingWritesTheOldContentBeforeItGoesAndShowsTheNewAsLayerZero)
{
    struct Panel_t *contenedor = pnldinam_crea_panel_contenedor_dinamico("datos");
    usuario.espera("dinamico", [&](Dialogo &d) {
        // The container is replaced from inside the script, while its dialog is on show. This
        // first call removes the empty layer, which has no receptors to write an entry.
        pnldinam_sustituye_contenido_panel_dinamico(contenedor, panel_contenido("A", a), CIERTO);
        EXPECT_EQ(sucesos, std::vector<std::string>{}) << "the empty layer has nothing to accept";
        // The text is still in the edit alone; the acceptance during the next replacement carries
        // it to a.nombre.
        d.escribe("A/nombre", "Muro");
        pnldinam_sustituye_contenido_panel_dinamico(contenedor, panel_contenido("B", b), CIERTO);
        // The order is the point: the old content is accepted while it still exists, and destroyed
        // after that.
        EXPECT_EQ(sucesos, (std::vector<std::string>{"aceptado Muro", "destruido"}));
        EXPECT_EQ(d.describe(),
                  "dialogo \"dinamico\" \"Dinámico\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\"\n"
                  "  panel \"datos\" capas capa=0\n"
                  "    panel \"B\" caja_vertical\n"
                  "      edit \"nombre\" = \"\"\n");
        d.cancela();
    });
    dlgokcan_lanza_u("dinamico", nullptr, u"Dinámico", contenedor, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Cancelling the dialog does not take back what the replacement accepted. B was on show at
    // that moment and was not accepted, so its name stays null.
    EXPECT_EQ(orv2_testing::utf8(a.nombre), "Muro");
    EXPECT_EQ(b.nombre, nullptr);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(ContenedorDinamico, TheFormsThatDoNotAcceptDiscardTheOldContentsData)
{
    // Form 0 calls the function that does not accept, and form 1 passes FALSO to the general one;
    // both must behave alike.
    for (int forma = 0; forma < 2; ++forma) {
        SCOPED_TRACE(forma);
        // The list and the name are shared by both rounds, so they are emptied before each.
        sucesos.clear();
        orv2_testing::toma(std::exchange(a.nombre, nullptr));
        struct Panel_t *contenedor = pnldinam_crea_panel_contenedor_dinamico("datos");
        pnldinam_sustituye_contenido_panel_dinamico_sin_aceptar(contenedor, panel_contenido("A", a));
        usuario.espera("dinamico", [&](Dialogo &d) {
            d.escribe("A/nombre", "Muro");
            if (forma == 0)
                pnldinam_sustituye_contenido_panel_dinamico_sin_aceptar(contenedor, panel_crea("B"));
            else
                pnldinam_sustituye_contenido_panel_dinamico(contenedor, panel_crea("B"), FALSO);
            // No "aceptado" entry comes before this one, so the typed "Muro" is dropped with its
            // panel.
            EXPECT_EQ(sucesos, std::vector<std::string>{"destruido"});
            EXPECT_NE(d.busca("B"), nullptr);
        });
        dlgokcan_lanza_u("dinamico", nullptr, u"Dinámico", contenedor, FALSO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(a.nombre, nullptr);
    }
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(ContenedorDinamico, AnEventZeroReceptorMayDestroyTheContainer)
{
    struct Panel_t *contenedor = pnldinam_crea_panel_contenedor_dinamico("datos");
    // From here on, accepting A destroys the container that is being replaced.
    a.destruir_al_aceptar = &contenedor;
    pnldinam_sustituye_contenido_panel_dinamico(contenedor, panel_contenido("A", a), CIERTO);
    // A is accepted, its receptor destroys the container in the middle of this call, and A goes
    // with it. B has no container left to enter and is destroyed too, which gives the second
    // "destruido". Nothing was typed, so no name follows "aceptado".
    pnldinam_sustituye_contenido_panel_dinamico(contenedor, panel_contenido("B", b), CIERTO);
    EXPECT_EQ(contenedor, nullptr);
    EXPECT_EQ(sucesos, (std::vector<std::string>{"aceptado ", "destruido", "destruido"}));
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(ContenedorDinamico, ANullContainerOrNewPanelIsReportedAndReplacesNothing)
{
    struct Panel_t *contenedor = pnldinam_crea_panel_contenedor_dinamico("datos");
    // The call takes the new panel over even when it cannot place it: A is destroyed, and its
    // receptor writes the entry checked below.
    pnldinam_sustituye_contenido_panel_dinamico(nullptr, panel_contenido("A", a), CIERTO);
    // Without a new panel the container keeps its empty layer, which the dialog below still finds.
    pnldinam_sustituye_contenido_panel_dinamico_sin_aceptar(contenedor, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(panel_dinamico) != NULL", "(panel_nuevo) != NULL"}));
    EXPECT_EQ(sucesos, std::vector<std::string>{"destruido"}) << "the orphan new panel dies";
    usuario.espera("dinamico", [](Dialogo &d) { EXPECT_NE(d.busca("vacio"), nullptr); });
    dlgokcan_lanza_u("dinamico", nullptr, u"Dinámico", contenedor, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
