// The item edited on a copy, the receptors, and the stage list rebuilt by the host.
#include "pnsecpan_prueba.h"
#include "secuencia.h"

#include <plataforma/asercion.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using namespace pnsecpan;
using Edicion = PnsecpanPrueba;

// Holds the address of the host's variable and not the item, so a receptor that reads it sees
// whichever item is in place at that moment. A plain obra_t * would still point to the destroyed
// original.
obra_t **g_obra_pp = nullptr;
pnsecpan_t *g_secuencia = nullptr;
// The callback has to be a plain function, which cannot capture. It forwards to this object, where
// a test can store a lambda that reaches its locals.
std::function<void(pnsecpan_t *)> g_regenera;

// An accepted receptor that notes the host's item it sees.
void ve_item(const vemospy_bloque_t *)
{
    diario().push_back("receptor ve " + (*g_obra_pp)->nombre);
}
// A can-finish receptor that notes the parent dialog it sees.
VOBOOL ve_padre(const vemospy_bloque_t *bloque)
{
    diario().push_back(pnsecpan_get_dlg_padre(g_secuencia) != nullptr ? "con padre" : "sin padre");
    return static_cast<VOBOOL>(vemospy_lee_u16(bloque, 0));
}
// The parameter was created null. The sequence is put in its place before the call, and the test's
// lambda checks that it is the right one.
void regenera(const vemospy_bloque_t *bloque)
{
    g_regenera(static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0)));
}

// Gives the stage a name and a title and no constructor. That is enough for tests that look at the
// stage list and build no panel.
void anade_etapa(pnsecpan_t *s, const char *nombre)
{
    pnsecpan_anade_panel_datos_u(s, nombre, u"E", NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                 NULL, NULL, NULL, NULL, NULL, 0);
}

TEST_F(Edicion, AcceptedTheCopyReplacesTheItemBeforeTheReceptorsRun)
{
    // Both endings start from the same state, so the diaries can be compared directly: accepting
    // destroys the original "A", cancelling destroys the copy "A'".
    for (VOBOOL aceptado : {CIERTO, FALSO}) {
        SCOPED_TRACE(aceptado ? "accepted" : "cancelled");
        diario().clear();
        obra_t *obra = crea_obra("A");
        g_obra_pp = &obra;
        pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
        anade_etapa(s, "e1");
        Callback *receptor = callback_nousar_crea(ve_item, nullptr);
        pnsecpan_append_receptor_aceptado(s, &receptor);

        void *copia = nullptr;
        i_crea_copia_item_para_edicion(s, &copia);
        ASSERT_NE(copia, nullptr);
        EXPECT_EQ(static_cast<obra_t *>(copia)->nombre, "A'");
        // The stage holds the address of the launch's variable, not the copy itself, so it follows
        // that variable if its content is replaced.
        EXPECT_EQ(s->definicion_paneles[0]->puntero_a_copia_del_item_para_edicion_pp, &copia);
        anade_etapa(s, "e2");  // as the regenerate callback would, during the launch
        EXPECT_EQ(s->definicion_paneles[1]->puntero_a_copia_del_item_para_edicion_pp, &copia);

        i_finaliza_edicion_item(s, &copia, aceptado);
        if (aceptado) {
            // The order is the point here: the original goes first, the copy takes its place, and
            // the receptor runs last. Were the receptor run earlier, it would note "A".
            EXPECT_EQ(diario(), (std::vector<std::string>{"copia A", "destruye A", "receptor ve A'"}));
            EXPECT_EQ(obra->nombre, "A'");
            // The copy now belongs to the host through obra. Clearing the launch's pointer leaves
            // a single owner, so the item is destroyed once, by destruye_obra below.
            EXPECT_EQ(copia, nullptr);
        } else {
            EXPECT_EQ(diario(), (std::vector<std::string>{"copia A", "destruye A'"}));
            EXPECT_EQ(obra->nombre, "A");
        }
        // The variable belongs to the launch and ends with it, so the sequence must not keep its
        // address, whichever way the edit ended.
        EXPECT_EQ(s->copia_del_item_para_edicion_pp, nullptr);
        pnsecpan_destruye(&s);
        destruye_obra(&obra);
        EXPECT_EQ(obras_nuevas(), 0);
    }
    espera_nada_vivo();
}

// Without a copier or destroyer nothing is copied and the host's item stays.
TEST_F(Edicion, AnItemWithoutItsFunctionsIsLeftAsItIs)
{
    struct Caso {
        std::function<pnsecpan_t *(obra_t **)> crea;
        std::vector<std::string> informes;
    };
    // Each case lacks one of the three things needed. Copying and finishing together give one
    // report when a function is missing, but two when the item address is null.
    const Caso casos[] = {
        {[](obra_t **obra) { return pnsecpan_crea_con_dato_pp(obra, NULL, destruye_obra, obra_t); },
         {"(secuencia_paneles->func_copia_item) != NULL"}},
        {[](obra_t **obra) { return pnsecpan_crea_con_dato_pp(obra, copia_obra, NULL, obra_t); },
         {"(secuencia_paneles->func_destruye_item) != NULL"}},
        {[](obra_t **) { return pnsecpan_crea_con_dato_pp(static_cast<obra_t **>(nullptr), copia_obra, destruye_obra, obra_t); },
         {"(secuencia_paneles->item_pp) != NULL", "(secuencia_paneles->item_pp) != NULL"}},
    };
    for (const Caso &caso : casos) {
        diario().clear();
        obra_t *obra = crea_obra("A");
        pnsecpan_t *s = caso.crea(&obra);
        void *copia = nullptr;
        i_crea_copia_item_para_edicion(s, &copia);
        // Finishing as accepted is the harsher case, because that is the path that would replace
        // the host's item. With no copy made, "A" must stay and the diary must be empty.
        i_finaliza_edicion_item(s, &copia, CIERTO);
        EXPECT_EQ(copia, nullptr);
        EXPECT_EQ(obra->nombre, "A");
        EXPECT_TRUE(diario().empty());
        EXPECT_EQ(toma_informes(), caso.informes);
        pnsecpan_destruye(&s);
        destruye_obra(&obra);
    }
    // A sequence without item has no copy.
    pnsecpan_t *s = pnsecpan_crea_vacio();
    // Starts with a non-null value so that the check after the call proves that null was written,
    // not merely left there.
    void *copia = &s;
    i_crea_copia_item_para_edicion(s, &copia);
    EXPECT_EQ(copia, nullptr);
    i_finaliza_edicion_item(s, &copia, CIERTO);
    pnsecpan_destruye(&s);
}

TEST_F(Edicion, TheFirstRefusalStopsTheCheckWhichSeesTheParentDialog)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    g_secuencia = s;
    // With no receptor to ask, nothing refuses and the sequence may finish.
    EXPECT_EQ(i_se_pueden_finalizar_receptores(s), 1);
    // The refusal sits in the middle: the first receptor agrees, the second refuses and the third
    // must not be asked. That is why two notes are expected and not three.
    for (VOBOOL respuesta : {CIERTO, FALSO, CIERTO}) {
        Callback *c = callback_nousar_crea(ve_padre, vemospy_parametro(1, 2, respuesta));
        pnsecpan_append_receptor_se_puede_finalizar(s, &c);
        Callback *a = callback_void("aceptado");
        pnsecpan_append_receptor_aceptado(s, &a);
    }
    struct Panel_t *panel = panel_crea("capas");
    // The check is handed a panel, so the panel has to be inside a dialog for the receptors to
    // find a parent.
    struct Dialogo_t *dialogo = dlgokcan_crea_u("d", nullptr, u"D", panel, CIERTO, FALSO);
    EXPECT_EQ(i_se_puede_finalizar_secuencia(panel, s), 0);
    EXPECT_EQ(diario(), (std::vector<std::string>{"con padre", "con padre"}));
    // The parent is visible while the receptors run and is gone afterwards, so a later call cannot
    // pick up a dialog that has been closed.
    EXPECT_EQ(pnsecpan_get_dlg_padre(s), nullptr);
    diario().clear();
    i_ejecuta_receptores_aceptado(s);
    // Accepted receptors have no answer that could stop the round, so all three run, unlike in the
    // check above.
    EXPECT_EQ(diario(), std::vector<std::string>(3, "aceptado"));
    // The panel was handed to the dialog when that was created, so it is not destroyed separately.
    dialogo_destruye(&dialogo);
    pnsecpan_destruye(&s);
    espera_nada_vivo();
}

TEST_F(Edicion, ACancelableCopyAcceptedReplacesTheItemWithACopyOfTheEditedOne)
{
    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = pnsecpan_crea_vacio();
    obra_t *copia = pnsecpan_copia_dato_cancelable(s, &obra, copia_obra, destruye_obra, obra_t);
    // Stands for the user's edit. The new name also lets the diary tell the edited copy from the
    // original.
    copia->nombre = "B";
    // The sequence was created without an item, so there is no launch copy to hand over. The
    // replacement comes from the receptor that the cancelable copy added.
    void *sin_item = nullptr;
    i_finaliza_edicion_item(s, &sin_item, CIERTO);
    EXPECT_EQ(obra->nombre, "B'");
    pnsecpan_destruye(&s);
    // Traced: "A" is copied as "A'" and renamed "B"; accepting destroys "A" and copies "B" into
    // the host as "B'"; destroying the sequence then frees "B". The diary is read after
    // pnsecpan_destruye because that last step happens there.
    EXPECT_EQ(diario(), (std::vector<std::string>{"copia A", "destruye A", "copia B", "destruye B"}));
    destruye_obra(&obra);
    espera_nada_vivo();
}

TEST_F(Edicion, RegenerationRebuildsStagesReceptorsAndDataAndKeepsTheRest)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    // Starts as true so that the first call, made with no callback set, has to write 0 to pass.
    VOBOOL regenerado = CIERTO;
    i_regenera_secuencia_paneles(s, &regenerado);
    EXPECT_EQ(regenerado, 0);

    obra_t *obra = crea_obra("A");
    int veces = 0;
    g_regenera = [&](pnsecpan_t *secuencia) {
        EXPECT_EQ(secuencia, s);
        // Both lists must be empty before the callback runs, otherwise its stages and receptors
        // would be added to the old ones.
        EXPECT_TRUE(secuencia->definicion_paneles.empty());
        EXPECT_TRUE(secuencia->receptores.empty());
        diario().push_back("regenera");
        anade_etapa(secuencia, ++veces == 1 ? "uno" : "dos");
        // This also appends a receptor that owns the copy, so a rebuild that drops the receptors
        // drops the copy with them.
        pnsecpan_copia_dato_cancelable(secuencia, &obra, copia_obra, destruye_obra, obra_t);
    };
    Callback *c = callback_nousar_crea(regenera, vemospy_parametro(1, 8, nullptr));
    pnsecpan_set_callback_regenera_secuencia_paneles(s, &c);
    pnsecpan_append_titulo_separacion_horizontal_u(s, u"Pendiente");
    pnsecpan_inicio_indentacion_arbol(s);
    void *copia_lanzamiento = nullptr;
    // Puts the sequence in the state of a running launch by hand. A stage added during a rebuild
    // must be given this address, as checked below.
    s->copia_del_item_para_edicion_pp = &copia_lanzamiento;

    i_regenera_secuencia_paneles(s, &regenerado);
    // The second rebuild also shows that the result may be left out by passing null.
    i_regenera_secuencia_paneles(s, nullptr);
    EXPECT_EQ(regenerado, 1);
    EXPECT_EQ(pnsecpan_se_ha_regenerado_alguna_vez_secuencia_paneles(s), 1);
    // The second rebuild destroyed the first's copy together with its receptor.
    EXPECT_EQ(diario(), (std::vector<std::string>{"regenera", "copia A", "destruye A'", "regenera", "copia A"}));
    ASSERT_EQ(s->definicion_paneles.size(), 1u);
    EXPECT_STREQ(s->definicion_paneles[0]->nombre, "dos");
    EXPECT_EQ(s->definicion_paneles[0]->puntero_a_copia_del_item_para_edicion_pp, &copia_lanzamiento);
    // One and not two: the receptor of the first rebuild was removed before the second added its
    // own.
    EXPECT_EQ(s->receptores.size(), 1u);
    // The first stage took the pending separator; the level stays.
    EXPECT_EQ(s->texto_linea_separacion_horizontal_superior_opc_siguiente_etapa, nullptr);
    EXPECT_EQ(s->nivel_indentacion_arbol_actual, 1u);
    // Ends the simulated launch before the sequence is destroyed.
    s->copia_del_item_para_edicion_pp = nullptr;
    pnsecpan_destruye(&s);
    destruye_obra(&obra);
    // The lambda captured locals of this test by reference, so it must not outlive them in the
    // global.
    g_regenera = nullptr;
    espera_nada_vivo();
}

}  // namespace
