// Accepting and cancelling a dialog: checks, write-back, event 0, in that order.
#include "diario.h"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_pruebas::Diario;
using orv2_testing::Dialogo;

namespace {

// A panel "raiz" holding a panel "hijo" with a number edit "num" and a check "chk", bound to
// the fixture's variables; every level has a may-finish check and an event-0 receptor.
class Aceptar : public orv2_testing::EntornoLimpio {
protected:
    // Builds the dialog without showing it; the caller passes it to muestra or destroys it. The
    // edit and the check get the addresses of numero and marcado, and the receptors write to
    // diario, so these fields must outlive the dialog.
    Dialogo_t *crea_dialogo(VOBOOL con_cancelar = CIERTO)
    {
        Panel_t *raiz = panel_crea("raiz");
        Panel_t *hijo = panel_crea("hijo");
        // The limits are 0 and 100: the tests accept 42 and see 101 refused.
        EditULong_t *edit = nousar_editulon_crea_u("num", &numero, 0, 100, CIERTO, 145, u"n", 65535);
        Componente_t *check = nousar_check_crea_u("chk", u"Marcar", &marcado);
        panel_anade(hijo, editulon_getComp(edit));
        panel_anade(hijo, check);
        panel_anadePanel(raiz, hijo);
        // Both levels get a check and an event-0 receptor under the same names, so the diary shows
        // the two directions: checks go from raiz down to hijo, event 0 from num up to raiz.
        orv2_pruebas::anade_se_puede_finalizar(panel_getComp(raiz), diario, "raiz");
        orv2_pruebas::anade_se_puede_finalizar(panel_getComp(hijo), diario, "hijo");
        comp_anadeReceptorComp(panel_getComp(raiz), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_ACEPTA, "raiz"));
        comp_anadeReceptorComp(panel_getComp(hijo), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_ACEPTA, "hijo"));
        comp_anadeReceptorComp(editulon_getComp(edit), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_ACEPTA, "num"));
        // A second receptor on the same edit, for data changes. The diary puts the event number
        // first, so typing gives "20 num" and acceptance gives "0 num".
        comp_anadeReceptorComp(editulon_getComp(edit),
                               orv2_pruebas::receptor_comp(diario, COMP_EVENTO_CAMBIO_DATOS, "num"));
        return dlgokcan_crea_u("editar", nullptr, u"Editar", raiz, con_cancelar, FALSO);
    }

    // Shows the dialog, keeps its answer and only then destroys it. The pointer comes in by value,
    // so only the local copy becomes null: a caller's own variable still holds the old address and
    // must not be used afterwards.
    VOBOOL muestra(Dialogo_t *dialogo)
    {
        VOBOOL aceptado = dlgokcan_mostrarAceptado(dialogo);
        dialogo_destruye(&dialogo);
        EXPECT_EQ(dialogo, nullptr);
        return aceptado;
    }

    Diario diario;
    ULONG numero = 7;
    VOBOOL marcado = FALSO;
};

TEST_F(Aceptar, ChecksThenWriteBackThenEventZeroChildrenFirst)
{
    std::vector<std::string> valores_en_evento_0;
    // The script has to be registered before muestra, because it runs while the dialog is being
    // shown; comprueba_fin then confirms that it was used up.
    usuario.espera("editar", [&](Dialogo &d) {
        d.escribe("num", "42");
        d.pulsa("hijo/chk");
        EXPECT_EQ(numero, 7u) << "typing writes nothing yet";
        // A marker in the diary that separates what typing raised from what acceptance raises.
        diario.lineas.push_back("acepta");
        d.acepta();
        EXPECT_FALSE(d.abierto());
    });
    EXPECT_EQ(muestra(crea_dialogo()), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(numero, 42u);
    EXPECT_EQ(marcado, 1);
    // Only "20 num" comes before the marker: pressing chk also changes data, but that component
    // has no receptor.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>{"20 num", "acepta", "puede raiz", "puede hijo", "0 num",
                                                       "0 hijo", "0 raiz"}));
}

TEST_F(Aceptar, RefusedCheckKeepsItOpenAndWritesNothing)
{
    usuario.espera("editar", [&](Dialogo &d) {
        d.escribe("num", "42");
        diario.permite_finalizar = false;
        // Drops the "20 num" that typing has just noted, so that what remains comes from the
        // acceptance alone.
        diario.lineas.clear();
        d.acepta();
        EXPECT_TRUE(d.abierto());
        EXPECT_EQ(diario.lineas, std::vector<std::string>{"puede raiz"}) << "the first FALSO stops the asking";
        EXPECT_EQ(numero, 7u);
        diario.permite_finalizar = true;
        d.escribe("num", "101");  // out of the edit's limits: refused as well
        diario.lineas.clear();
        d.acepta();
        EXPECT_TRUE(d.abierto());
        // Both panels answer yes this time, yet 101 is above the limit of 100, so the dialog stays
        // open and no event 0 follows the two checks.
        EXPECT_EQ(diario.lineas, (std::vector<std::string>{"puede raiz", "puede hijo"}));
        diario.lineas.clear();
        d.cancela();
    });
    EXPECT_EQ(muestra(crea_dialogo()), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(numero, 7u);
    EXPECT_TRUE(diario.lineas.empty()) << "cancelling asks no check and raises no event 0";
}

// Every way of closing, on the three plain kinds of dialog.
// A may-finish check that closes its own dialog (cancelling it) and answers CIERTO: the dialog
// is closed, so nothing is written and no event 0 runs.
VOBOOL cierra_su_dialogo(const vemospy_bloque_t *bloque)
{
    // The block holds the address of the test's variable, not the dialog itself, hence the double
    // pointer. The variable is filled in before the block is made and must stay in scope while the
    // dialog is shown.
    auto *dialogo = static_cast<Dialogo_t **>(vemospy_lee_puntero(bloque, 0));
    dialogo_finalizar(*dialogo, FALSO, FALSO);
    return CIERTO;
}

TEST_F(Aceptar, ACheckThatClosesItsDialogStopsTheAcceptance)
{
    Dialogo_t *dialogo = crea_dialogo();
    // This check sits on the dialog's own component, which is asked before raiz and hijo; that is
    // why the diary stays empty once it has closed the dialog.
    comp_setFuncionSePuedeFinalizar(dialogo_getComponente(dialogo), cierra_su_dialogo, vemospy_parametro(1, 8, &dialogo));
    usuario.espera("editar", [&](Dialogo &d) {
        d.escribe("num", "42");
        diario.lineas.clear();
        d.acepta();
        EXPECT_FALSE(d.abierto());
    });
    EXPECT_EQ(muestra(dialogo), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(numero, 7u);
    EXPECT_EQ(diario.lineas, std::vector<std::string>{}) << "the checks after it are not asked either";
}

TEST_F(Aceptar, WaysOfClosingByKind)
{
    enum Clase { OK_CANCELAR, ASPA_ACEPTA, ASPA_CANCELA };
    struct Caso {
        Clase clase;
        // "escape", "aspa" and "intro" choose a method of the script; any other text is pressed as
        // the name of a button.
        const char *accion;
        VOBOOL aceptado;
    };
    // Escape cancels and Intro accepts in all three kinds. Only the "aspa" rows differ: 1 for
    // ASPA_ACEPTA and 0 for the other two.
    const Caso casos[] = {
        {OK_CANCELAR, "aceptar", 1},  {OK_CANCELAR, "cancelar", 0},  {OK_CANCELAR, "escape", 0},
        {OK_CANCELAR, "aspa", 0},     {OK_CANCELAR, "intro", 1},     {ASPA_ACEPTA, "aspa", 1},
        {ASPA_ACEPTA, "escape", 0},   {ASPA_ACEPTA, "intro", 1},     {ASPA_CANCELA, "aspa", 0},
        {ASPA_CANCELA, "escape", 0},  {ASPA_CANCELA, "intro", 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(caso.clase) + ", " + caso.accion);
        // An accepted case leaves 9 here, which would hide a missing or an unwanted write in the
        // next one.
        numero = 7;
        Panel_t *panel = panel_crea("p");
        // With 0, 0 and FALSO the edit sets no upper limit of 0: the 9 typed below is accepted.
        EditULong_t *edit = nousar_editulon_crea_u("num", &numero, 0, 0, FALSO, 145, nullptr, 65535);
        panel_anade(panel, editulon_getComp(edit));
        Dialogo_t *dialogo = caso.clase == OK_CANCELAR   ? dlgokcan_crea_u("d", nullptr, u"D", panel, CIERTO, FALSO)
                             : caso.clase == ASPA_ACEPTA ? dlgokcan_creaSinBotonesAspaAcepta_u("d", nullptr, u"D", panel, FALSO)
                                                         : dlgokcan_creaSinBotonesAspaCancela_u("d", nullptr, u"D", panel, FALSO);
        // A std::string makes the comparisons in the script compare text; on the const char
        // pointers, == would compare addresses.
        std::string accion = caso.accion;
        usuario.espera("d", [&](Dialogo &d) {
            d.escribe("num", "9");
            if (accion == "escape")
                d.escape();
            else if (accion == "aspa")
                d.cierra_aspa();
            else if (accion == "intro")
                d.tecla("num", 0x0D);
            else
                d.pulsa(accion);
            EXPECT_FALSE(d.abierto());
        });
        EXPECT_EQ(muestra(dialogo), caso.aceptado);
        // The number must follow the answer: 9 when the way of closing accepts, still 7 when it
        // cancels.
        EXPECT_EQ(numero, caso.aceptado ? 9u : 7u);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(Aceptar, OwnCaptionOfOkAndFirstShowing)
{
    Panel_t *panel = panel_crea("p");
    comp_anadeReceptorComp(panel_getComp(panel), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_PRIMERA_VISUALIZACION, "p"));
    // The panel counts as created only once its dialog is shown: 0 here, 1 inside the script.
    EXPECT_EQ(panel_esta_creado(panel), 0);
    Dialogo_t *dialogo = dlgokcan_crea_con_titulo_boton_aceptar_u("d", nullptr, u"D", u"Guardar", panel, FALSO, FALSO);
    usuario.espera("d", [&](Dialogo &d) {
        EXPECT_EQ(panel_esta_creado(panel), 1);
        EXPECT_NE(d.describe().find("botones: aceptar=\"Guardar\"\n"), std::string::npos) << d.describe();
        d.pulsa("aceptar");
    });
    EXPECT_EQ(muestra(dialogo), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"4 p"});
}

// A panel hidden when the dialog opened is first shown when it is made visible.
TEST_F(Aceptar, FirstShowingOfAPanelMadeVisibleLater)
{
    Panel_t *panel = panel_crea("p");
    Panel_t *oculto = panel_crea("oculto");
    comp_anadeReceptorComp(panel_getComp(oculto), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_PRIMERA_VISUALIZACION, "oculto"));
    // Hidden before the dialog opens, so opening it does not count as the first showing of this
    // panel.
    panel_setVisible(oculto, FALSO);
    panel_anadePanel(panel, oculto);
    usuario.espera("d", [&](Dialogo &d) {
        EXPECT_TRUE(diario.lineas.empty());
        panel_setVisible(oculto, CIERTO);
        EXPECT_EQ(diario.lineas, std::vector<std::string>{"4 oculto"});
        // Hiding and showing it again must add no second "4 oculto"; the check after the dialog
        // has closed relies on this pair.
        panel_setVisible(oculto, FALSO);
        panel_setVisible(oculto, CIERTO);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"4 oculto"}) << "once";
}

TEST_F(Aceptar, EscapeSwitchedOffLeavesItOpen)
{
    Dialogo_t *dialogo = crea_dialogo();
    dialogo_setEscapeCancela(dialogo, FALSO);
    usuario.espera("editar", [](Dialogo &d) {
        d.escape();
        EXPECT_TRUE(d.abierto());
        // Escape no longer closes the dialog, so the script ends it with the button, which still
        // cancels and gives 0.
        d.pulsa("cancelar");
    });
    EXPECT_EQ(muestra(dialogo), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Aceptar, ValueSetByCodeRaisesNoDataChanged)
{
    Panel_t *panel = panel_crea("p");
    WCHAR *texto = nullptr;
    EditText_t *edit = nousar_edittext_creaConDato_u("txt", &texto, 65535);
    comp_anadeReceptorComp(edittext_getComp(edit), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_CAMBIO_DATOS, "txt"));
    comp_anadeReceptorComp(edittext_getComp(edit), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_FOCO, "txt"));
    panel_anade(panel, edittext_getComp(edit));
    char *texto8 = cad_copia_cadena("viejo");  // replaced on acceptance, the old one freed
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato("txt8", &texto8, 3)));
    // Sets the text before the dialog exists. The script later types this same text to show that
    // an unchanged value raises focus but no data change.
    edittext_setTextoConAviso_u(edit, u"por código", FALSO);
    EXPECT_TRUE(diario.lineas.empty());
    // Raises the event by hand, which proves that the receptor is connected and that the empty
    // diary before it was not an accident.
    componen_procesa_cambio_datos(edittext_getComp(edit));
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"20 txt"});
    diario.lineas.clear();
    usuario.espera("d", [](Dialogo &d) {
        d.escribe("txt", "por código");  // the same text: focus only
        d.escribe("txt", "Ñandú");
        d.escribe("txt8", "nue");  // as much as it takes
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The first typing gives "21 txt" alone, the second "21 txt" and "20 txt". Nothing comes from
    // txt8, which has no receptors.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>{"21 txt", "21 txt", "20 txt"}));
    EXPECT_EQ(orv2_testing::toma(texto), u"Ñandú");
    EXPECT_EQ(orv2_testing::toma(texto8), "nue");
}

TEST_F(Aceptar, TheHostsFinishClosesWithItsAnswerWithoutAsking)
{
    for (ULONG respuesta : {1u, 0u}) {
        SCOPED_TRACE(respuesta);
        numero = 7;
        diario.lineas.clear();
        // Any check that was asked would refuse, so a dialog that closes proves that none was.
        diario.permite_finalizar = false;
        usuario.espera("editar", [&](Dialogo &d) {
            d.escribe("num", "42");
            diario.lineas.clear();
            dlgokcan_finalizar(d.dialogo(), respuesta);
            EXPECT_FALSE(d.abierto());
        });
        EXPECT_EQ(muestra(crea_dialogo()), respuesta);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Answer 1 still writes the 42 and raises event 0 from num up to raiz; answer 0 leaves the
        // 7 and an empty diary.
        EXPECT_EQ(numero, respuesta != 0 ? 42u : 7u);
        EXPECT_EQ(diario.lineas, respuesta != 0 ? (std::vector<std::string>{"0 num", "0 hijo", "0 raiz"})
                                                : std::vector<std::string>{});
    }
    // Finishing a dialog that was never shown closes nothing and leaves the report "abierto". The
    // dialog still belongs to the test, which destroys it itself.
    Dialogo_t *sin_abrir = crea_dialogo();
    dlgokcan_finalizar(sin_abrir, 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"abierto"});
    dialogo_destruye(&sin_abrir);
}

}  // namespace
