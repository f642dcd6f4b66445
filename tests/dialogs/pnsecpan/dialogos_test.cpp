// A sequence as one dialog per stage, and as a context menu of stages.
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>
#include <plataforma/entorno.h>

#include <gtest/gtest.h>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using Dialogos = AsistentePrueba;

// P, Q and R with a can-finish receptor that refuses once.
pnsecpan_t *pqr(AsistentePrueba *, etapa_t &p, etapa_t &q, etapa_t &r, bool refusa_una_vez)
{
    // The order in which the stages are added is the order of the dialogs and gives the numbers in
    // their titles: P is 1, Q is 2 and R is 3.
    pnsecpan_t *s = pnsecpan_crea_vacio();
    anade_etapa(s, p);
    anade_etapa(s, q);
    anade_etapa(s, r);
    if (refusa_una_vez) {
        Callback *no = callback_vobool("puede no", FALSO);
        pnsecpan_append_receptor_se_puede_finalizar(s, &no);
    }
    return s;
}

// Accepting a dialog leads to the next stage and cancelling it leads to the one before. Cancelling
// the first stage has nowhere to go back to, so it ends the launch with FALSO.
TEST_F(Dialogos, OneDialogPerStageCancelGoesBack)
{
    pnsecpan_t *s = pqr(this, etapa("P"), etapa("Q"), etapa("R"), false);
    std::vector<std::string> titulos;
    auto anota = [&](Dialogo &d) { titulos.push_back(d.titulo()); };
    // The user's answers are queued before the launch, because the launch returns only when the
    // dialogs are over. They are used in the order in which they were queued.
    usuario.espera("P", [&](Dialogo &d) { anota(d); d.acepta(); });
    usuario.espera("Q", [&](Dialogo &d) { anota(d); d.cancela(); });
    usuario.espera("P", [&](Dialogo &d) { anota(d); d.cancela(); });
    // The launch takes the sequence by address and destroys it even when it was cancelled, so s is
    // null afterwards.
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(titulos, (std::vector<std::string>{"(1/3) P", "(2/3) Q", "(1/3) P"}));
    EXPECT_EQ(s, nullptr);
    espera_nada_vivo();
}

// The refusal is controlled by a variable, so the test can lift it while the launch is still
// running.
TEST_F(Dialogos, TheLastStageIsOfferedAgainWhileAReceptorRefuses)
{
    etapa_t &r = etapa("R");
    pnsecpan_t *s = pqr(this, etapa("P"), etapa("Q"), r, false);
    VOBOOL puede = FALSO;
    // This callback reads puede again each time it is asked, so it first refuses and then agrees
    // without being replaced.
    Callback *receptor = pnsecpan_crea_callback_vobool_visible_p(&puede);
    pnsecpan_append_receptor_se_puede_finalizar(s, &receptor);
    usuario.espera("P");
    usuario.espera("Q");
    usuario.espera("R", [&](Dialogo &d) {
        d.escribe("num_R", "3");
        d.acepta();
    });
    usuario.espera("R", [&](Dialogo &d) {
        EXPECT_EQ(r.numero, 3u) << "what the refused dialog accepted stays";
        // The receptor is asked as a result of accepting, so the variable has to change before
        // d.acepta(); otherwise R would be offered a third time with no answer queued for it.
        puede = CIERTO;
        d.acepta();
    });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(r.numero, 3u);
    espera_nada_vivo();
}

// With a single stage the title is "P" and not "(1/1) P".
TEST_F(Dialogos, OneStageHasItsPlainTitleAndStagesWithoutADialogCountAsAccepted)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    anade_etapa(s, etapa("P"));
    usuario.espera("P", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "P");
        d.acepta();
    });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());

    // Q shows nothing: going forward it is passed, going back it is passed backwards.
    etapa_t &q = etapa("Q");
    // Q stays in the sequence but has nothing to show. Accepting P therefore leads straight to R,
    // and cancelling R leads back to P.
    q.visible = FALSO;
    s = pqr(this, etapa("P"), q, etapa("R"), false);
    usuario.espera("P");
    usuario.espera("R", [](Dialogo &d) { d.cancela(); });
    usuario.espera("P", [](Dialogo &d) { d.acepta(); });
    usuario.espera("R", [](Dialogo &d) { d.acepta(); });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());

    // Nothing but stages without a dialog before: cancelled at the first dialog, back to none.
    etapa_t &p = etapa("P");
    // P is accepted unseen, which makes Q the first dialog. Cancelling Q finds only P before it,
    // and as P has no dialog to go back to, the launch ends.
    p.sin_panel = true;
    s = pqr(this, p, etapa("Q"), etapa("R"), false);
    usuario.espera("Q", [](Dialogo &d) { d.cancela(); });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    espera_nada_vivo();
}

// With dialogs suppressed every stage is accepted unseen; a receptor that always refuses would
// have the last one offered for ever.
TEST_F(Dialogos, SuppressedDialogsAndARefusingReceptorEndWithFalse)
{
    // The variable is held in this object for the whole test, so both launches run suppressed and
    // no user answers are queued.
    orv2_testing::VariableEntorno suprimidos(ENTORNO_VEMOTEST, "1");
    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    anade_etapa(s, etapa("P"));
    anade_etapa_obra(s, "Q", u"Q");
    Callback *no = callback_vobool("puede no", FALSO);
    pnsecpan_append_receptor_se_puede_finalizar(s, &no);
    // The refusal ends the launch instead of repeating the last stage. The item's copy is dropped
    // with it, so the host still has "A" and not "A'".
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), FALSO);
    EXPECT_EQ(obra->nombre, "A");
    destruye_obra(&obra);
    // Without the refusal the suppressed launch accepts.
    s = pnsecpan_crea_vacio();
    anade_etapa(s, etapa("P"));
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), CIERTO);
    espera_nada_vivo();
}

// The list regenerated before every dialog; emptied, nothing is left to accept.
TEST_F(Dialogos, TheListIsRegeneratedBeforeEveryDialog)
{
    etapa_t &p = etapa("P");
    etapa_t &q = etapa("Q");
    // The flags in en_lista decide which of these stages the next regeneration puts in the list,
    // and veces counts the regenerations.
    regeneracion_t regeneracion{{&p, &q}};
    pnsecpan_t *s = regenerada(regeneracion);
    usuario.espera("P", [&](Dialogo &d) {
        EXPECT_EQ(regeneracion.veces, 1);
        // Clearing both flags while P is open does not affect P itself; it makes the regeneration
        // that follows its acceptance produce an empty list.
        regeneracion.en_lista = {false, false};
        d.acepta();
    });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // One regeneration came before P and one after it was accepted. The second left no stages,
    // which is reported and makes the launch return FALSO although P had been accepted.
    EXPECT_EQ(regeneracion.veces, 2);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_etapas > 0"});
    espera_nada_vivo();
}

// Both menu launches go through the same steps; they differ in the name of the menu and in whether
// it has an exit entry.
TEST_F(Dialogos, AContextMenuOfStages)
{
    for (bool con_salir : {true, false}) {
        SCOPED_TRACE(con_salir ? "with exit" : "plain");
        obra_t *obra = crea_obra("A");
        pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
        etapa_t &oculta = etapa("oculta");
        oculta.visible = FALSO;
        anade_etapa(s, oculta);
        anade_etapa_obra(s, "obra", u"Obra");
        Callback *aceptado = callback_void("aceptado");
        pnsecpan_append_receptor_aceptado(s, &aceptado);
        // The launch with an exit entry takes no menu name, so its menu is awaited under the empty
        // name.
        std::string menu = con_salir ? "" : "menu_etapas";
        usuario.espera(menu, [&](Dialogo &d) {
            EXPECT_EQ(d.clase(), "menu_contextual");
            // The hidden stage still has its entry in the menu; pressing it is answered with
            // TKUSUARIO_OCULTO instead of opening a dialog.
            EXPECT_EQ(tkusuario_pulsa(d.busca("oculta")), TKUSUARIO_OCULTO);
            EXPECT_EQ(d.busca("salir") != nullptr, con_salir);
            // Each press runs the stage's dialog to its end before it returns. The first press
            // meets the cancelling answer queued below and the second the accepting one, which
            // closes the menu.
            d.pulsa("obra");
            EXPECT_TRUE(d.abierto()) << "a stage cancelled keeps the menu";
            d.pulsa("obra");
            EXPECT_FALSE(d.abierto());
        });
        usuario.espera("obra", [](Dialogo &d) {
            EXPECT_EQ(d.titulo(), "Obra");
            // This value is cancelled and must be lost: the item ends with the 4 floors of the
            // second dialog, not 9.
            d.escribe("plantas", "9");
            d.cancela();
        });
        usuario.espera("obra", [](Dialogo &d) {
            d.escribe("plantas", "4");
            d.acepta();
        });
        // The log is emptied for each round; without this the second round would also count the
        // "aceptado" of the first.
        diario().clear();
        VOBOOL r = con_salir ? pnsecpan_lanza_como_menu_contextual_con_boton_salir(&s, nullptr)
                             : pnsecpan_lanza_como_menu_contextual(&s, "menu_etapas", nullptr);
        EXPECT_EQ(r, CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
        // The mark on the name shows that the accepted copy has taken the place of the host's
        // item, so the host now owns and destroys the copy.
        EXPECT_EQ(obra->nombre, "A'");
        EXPECT_EQ(obra->plantas, 4u);
        EXPECT_EQ(std::count(diario().begin(), diario().end(), "aceptado"), 1);
        destruye_obra(&obra);
    }
    // A null menu name is reported and taken as "".
    pnsecpan_t *s = secuencia_de({"A"});
    // Leaving the menu with escape, with no stage accepted, makes the launch return FALSO.
    usuario.espera("", [](Dialogo &d) { d.escape(); });
    EXPECT_EQ(pnsecpan_lanza_como_menu_contextual(&s, nullptr, nullptr), FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(nombre) != NULL"});
    EXPECT_EQ(obras_nuevas(), 0);
    espera_nada_vivo();
}

}  // namespace
