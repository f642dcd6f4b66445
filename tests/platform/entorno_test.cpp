/*
 * Checks that a variable counts as present by being set, whatever its text, and that the shared
 * fixture hands a test a clean state. The scoped setter nests, so its values unwind from the
 * inside out. The second test dirties the state and then drives the fixture's TearDown and SetUp
 * itself.
 */
#include <plataforma/entorno.h>
#include <plataforma/gesaviso.h>
#include <plataforma/msglog.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/variable_entorno.h>

#include <cstdlib>
#include <fstream>

namespace {

using EntornoTest = orv2_testing::EntornoLimpio;
using orv2_testing::VariableEntorno;

TEST_F(EntornoTest, PresenceCountsWhateverTheValueAndTheScopedSetterRestores)
{
    EXPECT_EQ(entorno_hay_variable(ENTORNO_VEMOTEST), FALSO);
    {
        VariableEntorno vacia(ENTORNO_VEMOTEST, "");
        EXPECT_EQ(entorno_hay_variable(ENTORNO_VEMOTEST), CIERTO);
        {
            VariableEntorno otra(ENTORNO_VEMOTEST, "0");
            EXPECT_EQ(entorno_hay_variable(ENTORNO_VEMOTEST), CIERTO);
            // A null value unsets the variable for the scope. Destructors run in reverse order, so
            // quitada puts back "0" before otra puts back the empty text.
            VariableEntorno quitada(ENTORNO_VEMOTEST, nullptr);
            EXPECT_EQ(entorno_hay_variable(ENTORNO_VEMOTEST), FALSO);
        }
        ASSERT_NE(std::getenv(ENTORNO_VEMOTEST), nullptr);
        EXPECT_STREQ(std::getenv(ENTORNO_VEMOTEST), "");  // the outer value is back, not "0"
    }
    EXPECT_EQ(entorno_hay_variable(ENTORNO_VEMOTEST), FALSO);
    EXPECT_EQ(entorno_hay_variable(nullptr), FALSO);
    // The one report comes from the null name; asking about an unset variable leaves none.
    EXPECT_EQ(toma_informes().size(), 1u);
}

TEST_F(EntornoTest, EachTestStartsClean)
{
    // Leave behind everything the fixture must clear, then start again as the next test would.
    std::ofstream(carpeta_temporal() / "resto.txt") << "x";
    setenv(ENTORNO_VEMOTEST, "1", 1);
    setenv(ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS, "1", 1);
    setenv(ENTORNO_ENPRUEBA_HE_2013, "1", 1);
    gesaviso_set_permite_preguntar(FALSO);
    msg_guarda_aviso_u(u"aviso");
    gesaviso_graba_valor_de_no_volver_a_mostrar("dlg", CIERTO);
    // The framework still calls TearDown after the body, so SetUp must leave a state that can be
    // torn down again.
    EntornoTest::TearDown();
    EntornoTest::SetUp();

    for (const char *variable : {ENTORNO_VEMOTEST, ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS, ENTORNO_ENPRUEBA_HE_2013})
        EXPECT_EQ(entorno_hay_variable(variable), FALSO) << variable;
    EXPECT_EQ(msg_num_avisos(), 0u);
    // Starts as FALSO, so the CIERTO expected below can only have been written by the call.
    VOBOOL pregunta = FALSO;
    EXPECT_EQ(gesaviso_dame_valor_de_no_volver_a_mostrar("dlg", &pregunta), FALSO);
    EXPECT_EQ(pregunta, CIERTO);
    EXPECT_TRUE(std::filesystem::is_directory(carpeta_temporal()));
    EXPECT_TRUE(std::filesystem::is_empty(carpeta_temporal()));
}

}  // namespace
