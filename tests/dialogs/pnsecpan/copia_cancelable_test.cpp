// The cancelable copy of a sequence without item, and the queries.
#include "pnsecpan_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace orv2_pruebas;
using SecuenciaCopiaCancelable = PnsecpanPrueba;
using SecuenciaConsultas = PnsecpanPrueba;

// Unlaunched, the copy dies with the sequence and the host's item is never replaced.
TEST_F(SecuenciaCopiaCancelable, TheCopyDiesWithTheSequenceAndTheItemStays)
{
    obra_t *obra = crea_obra("A");
    // The address is kept so that the end of the test can tell whether the host's pointer still
    // leads to the same object, which comparing names would not prove.
    obra_t *original = obra;
    pnsecpan_t *s = pnsecpan_crea_vacio();
    // The copy is made and logged during this call, before any launch, and is returned for the
    // host to edit. It belongs to the sequence, so the host must not destroy it or use it once the
    // sequence is gone.
    obra_t *copia = pnsecpan_copia_dato_cancelable(s, &obra, copia_obra, destruye_obra, obra_t);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->nombre, "A'");
    EXPECT_EQ(diario(), std::vector<std::string>{"copia A"});
    EXPECT_EQ(callbacks_nuevos(), 1);  // the accepted receptor

    pnsecpan_destruye(&s);
    EXPECT_EQ(diario(), (std::vector<std::string>{"copia A", "destruye A'"}));
    EXPECT_EQ(obra, original);
    // Of the two items that existed, only the host's is left.
    EXPECT_EQ(obras_nuevas(), 1);
    destruye_obra(&obra);
    espera_nada_vivo();
}

// Each call leaves out one of the four pointers and gets null back. The reports are taken after
// each call, so each check sees only the condition that its own call broke.
TEST_F(SecuenciaCopiaCancelable, MissingPiecesAreReportedAndCopyNothing)
{
    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = pnsecpan_crea_vacio();
    EXPECT_EQ(pnsecpan_copia_dato_cancelable(s, static_cast<obra_t **>(nullptr), copia_obra, destruye_obra, obra_t),
              nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(item_pp) != NULL"});
    EXPECT_EQ(pnsecpan_copia_dato_cancelable(s, &obra, NULL, destruye_obra, obra_t), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(func_copia_item) != NULL"});
    EXPECT_EQ(pnsecpan_copia_dato_cancelable(s, &obra, copia_obra, NULL, obra_t), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(func_destruye_item) != NULL"});
    EXPECT_EQ(pnsecpan_copia_dato_cancelable(NULL, &obra, copia_obra, destruye_obra, obra_t), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(secuencia_paneles) != NULL"});
    EXPECT_TRUE(diario().empty());
    // A rejected call must not leave an accepted receptor behind, since that would later act on a
    // copy that was not made.
    EXPECT_EQ(callbacks_nuevos(), 0);
    pnsecpan_destruye(&s);
    // Destroying the sequence logs nothing either, so no rejected call registered an item for
    // destruction.
    EXPECT_TRUE(diario().empty());
    destruye_obra(&obra);
}

// Both queries are asked of a sequence that was never launched.
TEST_F(SecuenciaConsultas, ANewSequenceHasNotRegeneratedAndHasNoParent)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    EXPECT_EQ(pnsecpan_se_ha_regenerado_alguna_vez_secuencia_paneles(s), 0);
    EXPECT_EQ(pnsecpan_get_dlg_padre(s), nullptr);
    pnsecpan_destruye(&s);
}

// The callback keeps the variable's address and reads it at each launch, so a change made after
// creation counts. The variable must therefore outlive the callback.
TEST_F(SecuenciaConsultas, TheVisibilityCallbackAnswersTheCurrentValue)
{
    VOBOOL visible = CIERTO;
    Callback *callback = pnsecpan_crea_callback_vobool_visible_p(&visible);
    EXPECT_EQ(callback_nousar_lanza_vobool(callback), 1);
    visible = FALSO;
    EXPECT_EQ(callback_nousar_lanza_vobool(callback), 0);
    visible = CIERTO;
    EXPECT_EQ(callback_nousar_lanza_vobool(callback), 1);
    callback_nousar_destruye(&callback);

    // Without a variable: reported when made and at each launch, and always visible.
    callback = pnsecpan_crea_callback_vobool_visible_p(nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(visible) != NULL"});
    EXPECT_EQ(callback_nousar_lanza_vobool(callback), 1);
    EXPECT_EQ(callback_nousar_lanza_vobool(callback), 1);
    // The report made at creation has already been taken, so these two come from the two launches.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "(visible) != NULL"));
    callback_nousar_destruye(&callback);
    espera_nada_vivo();
}

}  // namespace
