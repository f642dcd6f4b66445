// The alignment picker: nine buttons of one group, the value's button pressed, the pressed
// one written when the dialog accepts.
#define VO_ORIGEN "pruebas"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnalin.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using orv2_testing::Dialogo;

class Alineacion : public orv2_testing::EntornoLimpio {
protected:
    // The script is registered before the launch because the dialog runs it while the launch call
    // is still active. The name "alin" links the two, and comprueba_fin then checks that the
    // script was consumed. Returns true for an accept and false for a cancel; valor may be null,
    // which one test uses.
    bool muestra(ULONG *valor, const std::function<void(Dialogo &)> &guion)
    {
        usuario.espera("alin", guion);
        bool aceptado = pndlgtip_lanza_dialogo_aceptado_u("alin", nullptr, u"Alineación",
                                                          pnalin_panel_edicion_alineacion_celda(valor), 0) == CIERTO;
        EXPECT_TRUE(usuario.comprueba_fin());
        return aceptado;
    }
};

TEST_F(Alineacion, NineButtonsInTheirCellsWithTheValuesButtonPressed)
{
    // Values count the cells row by row, so 4 is row 4 / 3 = 1 and column 4 % 3 = 1, the centre
    // button.
    ULONG valor = 4;
    EXPECT_TRUE(muestra(&valor, [](Dialogo &d) {
        // The full text is compared, so names, cells, icons and the shared group are all fixed at
        // once. The icon digits follow a numeric keypad, with 7 at the top left and 3 at the
        // bottom right.
        EXPECT_EQ(d.describe(),
                  "dialogo \"alin\" \"Alineación\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"pnalin\" grid 3x3\n"
                  "    boton \"alinSupIzq\" en=(0,0) imagen=16x16 grupo=\"alin\" icono=\"7\" sin_pulsar\n"
                  "    boton \"alinSupCen\" en=(0,1) imagen=16x16 grupo=\"alin\" icono=\"8\" sin_pulsar\n"
                  "    boton \"alinSupDer\" en=(0,2) imagen=16x16 grupo=\"alin\" icono=\"9\" sin_pulsar\n"
                  "    boton \"alinCenIzq\" en=(1,0) imagen=16x16 grupo=\"alin\" icono=\"4\" sin_pulsar\n"
                  "    boton \"alinCenCen\" en=(1,1) imagen=16x16 grupo=\"alin\" icono=\"5\" pulsado\n"
                  "    boton \"alinCenDer\" en=(1,2) imagen=16x16 grupo=\"alin\" icono=\"6\" sin_pulsar\n"
                  "    boton \"alinInfIzq\" en=(2,0) imagen=16x16 grupo=\"alin\" icono=\"1\" sin_pulsar\n"
                  "    boton \"alinInfCen\" en=(2,1) imagen=16x16 grupo=\"alin\" icono=\"2\" sin_pulsar\n"
                  "    boton \"alinInfDer\" en=(2,2) imagen=16x16 grupo=\"alin\" icono=\"3\" sin_pulsar\n");
        d.acepta();
    }));
    EXPECT_EQ(valor, 4u) << "accepted untouched";
    EXPECT_EQ(imagen_num_vivas(), 0u) << "the buttons took their images over";
}

TEST_F(Alineacion, PressingOneReleasesTheOtherAndTheValueIsWrittenOnlyOnAccept)
{
    // The expected value is row * 3 + column of the pressed button: "alinInfDer" at (2,2) gives 8
    // and "alinSupDer" at (0,2) gives 2. The value 9 is one past the last button.
    struct Caso {
        const char *nombre;
        ULONG inicial;
        const char *pulsado;  // null: none
        bool acepta;
        ULONG esperado;
    } casos[] = {
        {"press the last, accept", 0, "alinInfDer", true, 8},
        {"press the first, accept", 8, "alinSupIzq", true, 0},
        {"press, cancel", 2, "alinCenCen", false, 2},
        {"a value naming no button, nothing pressed", 9, nullptr, true, 9},
        {"a value naming no button, then a press", 9, "alinSupDer", true, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ULONG valor = c.inicial;
        muestra(&valor, [&](Dialogo &d) {
            // The initial button is looked up by cell, not by name: 8 becomes "@2,2" and 2 becomes
            // "@0,2".
            if (c.inicial < 9)
                EXPECT_EQ(comp_estaMarcado(d.componente("@" + std::to_string(c.inicial / 3) + "," +
                                                        std::to_string(c.inicial % 3))),
                          CIERTO);
            else
                EXPECT_EQ(d.describe().find(" pulsado"), std::string::npos);
            if (c.pulsado != nullptr) {
                d.pulsa(c.pulsado);
                d.pulsa(c.pulsado);  // pressing the pressed button keeps it pressed
                EXPECT_EQ(comp_estaMarcado(d.componente(c.pulsado)), CIERTO);
                size_t pulsados = 0;
                // The description is built again on each pass, but nothing changes the dialog in
                // between, so the offset p remains valid in the new text.
                for (size_t p = d.describe().find(" pulsado"); p != std::string::npos;
                     p = d.describe().find(" pulsado", p + 1))
                    ++pulsados;
                EXPECT_EQ(pulsados, 1u);
                EXPECT_EQ(valor, c.inicial) << "not before the accept";
            }
            if (c.acepta)
                d.acepta();
            else
                d.cancela();
        });
        // A value of 9 accepted without a press comes back as 9: the panel does not force it into
        // the range of the buttons.
        EXPECT_EQ(valor, c.esperado);
    }
}

TEST_F(Alineacion, ANullVariableIsReportedAndThePanelWritesNothing)
{
    EXPECT_TRUE(muestra(nullptr, [](Dialogo &d) {
        d.pulsa("alinCenCen");
        d.acepta();
    }));
    // One report is expected for the whole dialog. The buttons still work and the accept still
    // succeeds, but the missing variable is not reported again for the press or the accept.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(valor) != NULL"});
}

}  // namespace
