// The double edit: what the user types becomes the correctly rounded double, what the host
// gave comes back unchanged, and the limits allow the caller's tolerance.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

using orv2_testing::Dialogo;

namespace {

class EditDouble : public orv2_testing::EntornoLimpio {
protected:
    // Types `texto` into an edit bound to `*valor` (limits `minimo`..`maximo` with `tolerancia`)
    // and accepts; answers whether the dialog took it. A refused text leaves the dialog open,
    // which is then cancelled.
    bool teclea(const std::string &texto, double *valor, double minimo = 0.0, double maximo = 0.0,
                double tolerancia = 0.0)
    {
        Panel_t *panel = panel_crea("p");
        panel_anade(panel, editdoub_getComp(editdoub_nousar_crea_u("d", valor, minimo, maximo, tolerancia, 145,
                                                                   nullptr, 65535)));
        bool aceptado = false;
        usuario.espera("d", [&](Dialogo &d) {
            d.escribe("d", texto);
            d.acepta();
            aceptado = !d.abierto();
            if (!aceptado)
                d.cancela();
        });
        dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }

    // What the edit shows for the host's value, and what accepting it untouched writes back.
    std::string muestra(double *valor, double tolerancia = 0.0)
    {
        Panel_t *panel = panel_crea("p");
        EditDouble_t *edit = editdoub_nousar_crea_u("d", valor, 0.0, 0.0, tolerancia, 145, nullptr, 65535);
        panel_anade(panel, editdoub_getComp(edit));
        std::string texto = comp_getTexto(editdoub_getComp(edit));
        usuario.espera("d", [](Dialogo &d) { d.acepta(); });
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
        EXPECT_TRUE(usuario.comprueba_fin());
        return texto;
    }
};

TEST_F(EditDouble, TypedTextsBecomeTheCorrectlyRoundedDouble)
{
    const struct {
        std::string texto;
        double valor;
    } casos[] = {
        {"0.3", 0.3},
        {"2.675", 2.675},
        {"0,1", 0.1},
        {" -12.5 ", -12.5},
        {"+7", 7.0},
        {".5", 0.5},
        {"1e4", 1e4},
        {"1,5E-3", 1.5e-3},
        {"0e400", 0.0},
        {"-0", -0.0},
        {"1.7976931348623157e308", DBL_MAX},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0." + std::string(400, '1'), 1.0 / 9.0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        double valor = 99.0;
        EXPECT_TRUE(teclea(c.texto, &valor));
        EXPECT_EQ(valor, c.valor);
        EXPECT_EQ(std::signbit(valor), std::signbit(c.valor));
    }
}

TEST_F(EditDouble, TextsThatAreNoNumberOrOutOfRangeAreRefused)
{
    const std::string casos[] = {"", "   ", "-", "+", "1e", "--1", "+-1", "1,2,3", "1 2", "abc", "0x10",
                                 "inf", "nan", "1e4294967297", "1e400", "-1e400", "1e-400",
                                 std::string(400, '9')};
    for (const std::string &texto : casos) {
        SCOPED_TRACE(texto);
        double valor = 99.0;
        EXPECT_FALSE(teclea(texto, &valor));
        EXPECT_EQ(valor, 99.0);
    }
}

TEST_F(EditDouble, AnUntouchedEditGivesBackExactlyTheHostsValue)
{
    const double valores[] = {1e70, DBL_MAX, -DBL_MAX, 0.1 + 0.2, 2.675, 1e-300, 4.9406564584124654e-324, -0.0,
                              123456789.123456789};
    for (double original : valores) {
        SCOPED_TRACE(original);
        double valor = original;
        muestra(&valor);
        EXPECT_EQ(valor, original);
        EXPECT_EQ(std::signbit(valor), std::signbit(original));
    }
}

// The precision is the tolerance of the limits check, not a number of decimals: the edit
// shows the shortest text that reads back exactly.
TEST_F(EditDouble, ThePrecisionIsTheToleranceOfTheLimits)
{
    double valor = 2.5;
    EXPECT_EQ(muestra(&valor, 0.01), "2.5");
    valor = 1e70;
    EXPECT_EQ(muestra(&valor, 0.01), "1e+70");

    const struct {
        const char *texto;
        bool aceptado;
    } casos[] = {{"0", true}, {"10", true}, {"-0.005", true}, {"10.009", true}, {"-0.02", false}, {"10.02", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        double v = 5.0;
        EXPECT_EQ(teclea(c.texto, &v, 0.0, 10.0, 0.01), c.aceptado);
    }
}

TEST_F(EditDouble, SetAndGetByCode)
{
    double valor = 0.0;
    EditDouble_t *edit = editdoub_nousar_crea_u("d", &valor, 0.0, 0.0, 0.001, 145, nullptr, 65535);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, editdoub_getComp(edit));
    editdoub_setNumero(edit, 0.1 + 0.2);
    EXPECT_STREQ(comp_getTexto(editdoub_getComp(edit)), "0.30000000000000004");
    EXPECT_EQ(editdoub_getNumero(edit), 0.1 + 0.2);
    panel_destruye(&panel);
}

}  // namespace
