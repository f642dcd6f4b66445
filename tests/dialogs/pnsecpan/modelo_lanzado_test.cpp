// The sequence's own rules as a launch runs them: constructor slots over the copy, visibility
// of the copy, cancelable copies made anew, joined stages, stages appended by a regeneration.
#include "asistente_prueba.h"

#include <plataforma/callback.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using ModeloLanzado = AsistentePrueba;

// Slot 5: the maker gets the address of the copy and puts another item in its place.
void *reemplaza_copia(const vemospy_bloque_t *bloque)
{
    // The block's word is the address of the pointer that holds the copy, one level more than
    // ve_obra gets, so assigning through it changes which item the sequence works on.
    auto **copia = static_cast<obra_t **>(vemospy_lee_puntero(bloque, 0));
    diario().push_back("reemplaza " + (*copia)->nombre);
    // The old copy goes before its pointer is overwritten, as nothing else here would free it; one
    // destroyed and one created leave the live count as it was.
    destruye_obra(copia);
    *copia = crea_obra("B");
    return panel_crea("reemplazada");
}

VOBOOL ve_obra(const vemospy_bloque_t *bloque)
{
    auto *obra = static_cast<obra_t *>(vemospy_lee_puntero(bloque, 0));
    diario().push_back("visible " + (obra != nullptr ? obra->nombre : std::string("(sin obra)")));
    return CIERTO;
}

// One word of 8 bytes that starts at 0: the launch puts the item there for ve_obra to read at
// offset 0. An append takes over its callback, so each stage needs a new one.
Callback *callback_ve_obra()
{
    return callback_nousar_crea(ve_obra, vemospy_parametro(1, 8, 0));
}

TEST_F(ModeloLanzado, ItemSlotsBuildFromTheCopyAndSlotFiveMayReplaceIt)
{
    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    // Slot 5 puts another item in place of the copy; the stages built after it edit that one.
    Callback *pp = callback_nousar_crea(reemplaza_copia, vemospy_parametro(1, 8, 0));
    pnsecpan_anade_panel_item_u(s, "reemplaza", u"Reemplaza", nullptr, nullptr, NULL, NULL, NULL, nullptr, &pp, nullptr,
                                NULL, NULL, 0, obra_t);
    // Slot 1 beats slot 5.
    pp = callback_nousar_crea(reemplaza_copia, vemospy_parametro(1, 8, 0));
    Callback *visible = callback_ve_obra();
    // With both makers given, panel_obra in slot 1 does the building; the note "panel B" expected
    // below shows that this stage was built after the swap.
    pnsecpan_anade_panel_item_u(s, "uno", u"Uno", nullptr, nullptr, panel_obra, NULL, NULL, nullptr, &pp, &visible, NULL,
                                NULL, 0, obra_t);
    // The check on entry 0 needs a diary that begins with the launch, whose first act is to copy
    // A.
    diario().clear();
    usuario.espera("l", [](Dialogo &d) {
        EXPECT_EQ(diario()[0], "copia A");
        EXPECT_EQ(std::count(diario().begin(), diario().end(), "reemplaza A'"), 1);
        EXPECT_NE(std::find(diario().begin(), diario().end(), "panel B"), diario().end());
        EXPECT_NE(std::find(diario().begin(), diario().end(), "visible B"), diario().end()) << "the copy, not A";
        d.siguiente();
        d.escribe("plantas", "3");
        d.finaliza();
    });
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // No quote on the name: copia_obra would have made it "B'", so the accepted item reached obra
    // without another copy.
    EXPECT_EQ(obra->nombre, "B") << "what slot 5 put in place of the copy";
    EXPECT_EQ(obra->plantas, 3u);
    destruye_obra(&obra);
    EXPECT_EQ(obras_nuevas(), 0);
    espera_nada_vivo();
}

// A host that regenerates makes its cancelable copy anew each time: the stages get the new one,
// and only an accepted run copies it into the host's item.
struct Cancelable {
    obra_t *obra = nullptr;   // the host's
    obra_t *copia = nullptr;  // the last cancelable copy
    // Regenerations so far: one for the launch and one for the step forward, so 2 after a single
    // siguiente.
    int veces = 0;
};

Panel_t *panel_cancelable(obra_t *copia)
{
    diario().push_back("panel " + copia->nombre);
    Panel_t *panel = panel_crea("cancelable");
    // The editor writes into the copy it was built with, so a value typed after a regeneration
    // lands in the newest copy. The name "plantas" is how the script finds it.
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("plantas", &copia->plantas, 0, 0, FALSO, 145, nullptr,
                                                               65535)));
    return panel;
}

void regenera_cancelable(const vemospy_bloque_t *bloque)
{
    auto *s = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    auto *c = static_cast<Cancelable *>(vemospy_lee_puntero(bloque, 8));
    ++c->veces;
    // The copy is taken from the host's item, not from the previous copy, so both regenerations
    // name theirs "A'". The sequence owns it and destroys it with destruye_obra; c->copia only
    // borrows it.
    c->copia = pnsecpan_copia_dato_cancelable(s, &c->obra, copia_obra, destruye_obra, obra_t);
    for (const char *nombre : {"uno", "dos"})
        pnsecpan_anade_panel_datos_u(s, nombre, u"Etapa", nullptr, nullptr, 0, panel_cancelable, NULL, NULL, NULL,
                                     c->copia, NULL, NULL, NULL, nullptr, NULL, NULL, NULL, NULL, nullptr, 0);
}

TEST_F(ModeloLanzado, ACancelableCopyMadeAnewByTheRegenerateCallback)
{
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        Cancelable c;
        c.obra = crea_obra("A");
        pnsecpan_t *s = pnsecpan_crea_vacio();
        // Two words of 8 bytes: the first is left at 0 for the sequence to fill with itself, the
        // second carries &c, hence offsets 0 and 8 in the callback. c has to outlive the launch.
        Callback *regenera = callback_nousar_crea(regenera_cancelable, vemospy_parametro(2, 8, 0, 8, &c));
        pnsecpan_set_callback_regenera_secuencia_paneles(s, &regenera);
        usuario.espera("l", [&](Dialogo &d) {
            d.siguiente();
            EXPECT_EQ(c.veces, 2);
            d.escribe("plantas", "6");
            if (acepta)
                d.finaliza();
            else
                d.cancela();
        });
        EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), acepta ? CIERTO : FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Accepting runs copia_obra a second time, A to A' to A'', and brings the 6 typed;
        // cancelling drops the copy and leaves A with 0.
        EXPECT_EQ(c.obra->nombre, acepta ? "A''" : "A");
        EXPECT_EQ(c.obra->plantas, acepta ? 6u : 0u);
        destruye_obra(&c.obra);
        EXPECT_EQ(obras_nuevas(), 0);
    }
    espera_nada_vivo();
}

// Joined sequences, one inside another, are built in the look of the kind that shows them.
TEST_F(ModeloLanzado, JoinedStagesAreBuiltWithTheConsumingKind)
{
    pnsecpan_t *a = secuencia_de({"A"});
    pnsecpan_t *b = secuencia_de({"B"});
    pnsecpan_t *c = secuencia_de({"C"});
    // Innermost first: a join empties and nulls its second sequence, so b must take c before a
    // takes b. After that only a is left to destroy; this chain is never launched.
    pnsecpan_append_pnsecpan(b, &c);
    pnsecpan_append_pnsecpan(a, &b);
    for (bool con_color : {true, false}) {
        SCOPED_TRACE(con_color ? "kind 0" : "kind 1");
        pnsecpan_t *s = secuencia_de({"X"});
        pnsecpan_t *unida = secuencia_de({"Y"});
        pnsecpan_t *interior = secuencia_de({"Z"});
        pnsecpan_append_pnsecpan(unida, &interior);
        pnsecpan_append_pnsecpan(s, &unida);
        aspectos_vistos().clear();
        usuario.espera("l", [](Dialogo &d) {
            d.siguiente();
            d.siguiente();
            d.finaliza();
        });
        VOBOOL r = con_color ? pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr)
                             : pnsecpan_lanza_como_asistente_sin_color_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr);
        EXPECT_EQ(r, CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Without this check an empty list would let the loop below pass with nothing compared.
        EXPECT_FALSE(aspectos_vistos().empty());
        for (ULONG aspecto : aspectos_vistos())
            EXPECT_EQ(aspecto, con_color ? 1u : 0u);
    }
    pnsecpan_destruye(&a);
    espera_nada_vivo();
}

// Stages that a regeneration appends see the launch's copy as the first ones did.
void regenera_con_obra(const vemospy_bloque_t *bloque)
{
    auto *s = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    auto *veces = static_cast<int *>(vemospy_lee_puntero(bloque, 8));
    ++*veces;
    // The number of stages grows with the calls up to three: call 1 gives etapa0 and etapa1, call
    // 2 reaches etapa2, and call 3 stops at the same three, so the second siguiente ends on the
    // last stage.
    for (int i = 0; i <= *veces && i < 3; ++i) {
        Callback *visible = callback_ve_obra();
        std::string nombre = "etapa" + std::to_string(i);
        pnsecpan_anade_panel_item_u(s, nombre.c_str(), u"Etapa", nullptr, nullptr, panel_obra, NULL, NULL, nullptr, nullptr,
                                    &visible, NULL, NULL, 0, obra_t);
    }
}

TEST_F(ModeloLanzado, StagesAppendedByARegenerationReachTheCopy)
{
    obra_t *obra = crea_obra("A");
    int veces = 0;
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    Callback *regenera = callback_nousar_crea(regenera_con_obra, vemospy_parametro(2, 8, 0, 8, &veces));
    pnsecpan_set_callback_regenera_secuencia_paneles(s, &regenera);
    usuario.espera("l", [](Dialogo &d) {
        d.siguiente();
        d.siguiente();
        d.finaliza();
    });
    diario().clear();
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(veces, 3);
    // Starts-with tests pick the visibility and panel notes and pass over the copying and
    // destroying ones. Plain "A" would mean a stage got the host's item, "(sin obra)" that it got
    // none.
    for (const std::string &nota : diario())
        if (nota.rfind("visible", 0) == 0 || nota.rfind("panel", 0) == 0) {
            EXPECT_TRUE(nota == "visible A'" || nota == "panel A'") << nota;
        }
    destruye_obra(&obra);
    espera_nada_vivo();
}

}  // namespace
