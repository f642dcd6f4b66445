// Each dialog type as the user meets it: the dialog built, and the answer for each way of
// closing it.
#include "pndlgtip_prueba.h"

#include <gtest/gtest.h>

#include <string>

using orv2_pruebas::panel_redimensionable;
using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using TiposDialogo = orv2_pruebas::PndlgtipPrueba;

// Builds a dialog of every listed type, closes it in four ways and compares the answer with a
// table. Each test first gives usuario.espera a script for a dialog id, then calls a launch
// function, which runs that script and returns when the dialog is closed; usuario.comprueba_fin
// comes after the launches. The scripts leave their findings in locals captured by reference,
// which the test reads after the launch. Further tests cover whether the dialog can be resized,
// the conversion of eight-bit titles and the mapping of a type to its OK-only form.
enum class Accion { Aceptar, Cancelar, Aspa, Escape };
const char *nombre(Accion accion)
{
    switch (accion) {
    case Accion::Aceptar: return "OK";
    case Accion::Cancelar: return "Cancel";
    case Accion::Aspa: return "close box";
    case Accion::Escape: return "Escape";
    }
    return "?";
}

constexpr int SIGUE_ABIERTO = 2;  // the action leaves the dialog open
// Marks a redimensionable column that the test skips; -1 cannot be mistaken for the 0 and 1 that
// the column otherwise holds.
constexpr int NO_SE_MIRA = -1;

// The columns aspa and escape use the launch function's own answers, 0 for cancelled and 1 for
// accepted, so they can be compared with its result directly. SIGUE_ABIERTO is 2 and so lies
// outside those answers.
struct CasoTipo {
    ULONG tipo;
    const char *clase;
    int redimensionable;  // with a panel that is not resizable; NO_SE_MIRA for the toolkit's own
    bool boton_aceptar;
    bool boton_cancelar;
    int aspa;    // the answer after the close box
    int escape;  // the answer after Escape, or SIGUE_ABIERTO
};

const CasoTipo casos_tipo[] = {
    {TIPO_DLG_ACEPTAR_CANCELAR, "aceptar_cancelar", 0, true, true, 0, 0},
    {TIPO_DLG_SOLO_ACEPTAR, "aceptar_cancelar", 0, true, false, 0, 0},
    {TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA, "sin_botones_aspa_acepta", 0, false, false, 1, 0},
    {TIPO_DLG_SIN_BOTONES_ASPA_CANCELA, "sin_botones_aspa_cancela", 0, false, false, 0, 0},
    {TIPO_DLG_ACEPTAR_CANCELAR_REDIM, "aceptar_cancelar", 1, true, true, 0, 0},
    {TIPO_DLG_SOLO_ACEPTAR_REDIM, "aceptar_cancelar", 1, true, false, 0, 0},
    {TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM, "sin_botones_aspa_acepta", 1, false, false, 1, 0},
    {TIPO_DLG_SIN_BOTONES_ASPA_CANCELA_REDIM, "sin_botones_aspa_cancela", 1, false, false, 0, 0},
    {TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL, "aceptar_cancelar", 0, true, true, 0, 0},
    {TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE, "aceptar_cancelar", 0, true, true, 0, SIGUE_ABIERTO},
    {TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL, "aceptar_cancelar", 0, true, false, 0, 0},
    {TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL, "sin_botones_aspa_acepta", 0, false, false, 1, 0},
    {TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE, "aceptar_con_linea_mensaje", 0, true, true, 0, 0},
    // A program window answers "accepted" however it is closed.
    {TIPO_DLG_PROGRAMA_SOLO_ASPA, "programa", NO_SE_MIRA, false, false, 1, 1},
    {TIPO_DLG_PROGRAMA_SOLO_ASPA_2, "programa", NO_SE_MIRA, false, false, 1, 1},
    {TIPO_DLG_OPCIONES, "opciones", 0, true, true, 0, 0},
    {TIPO_DLG_OPCIONES_REDIM, "opciones", 1, true, true, 0, 0},
};

TEST_F(TiposDialogo, EachTypeBuildsItsDialogAndAnswersForEachWayOfClosingIt)
{
    for (const CasoTipo &caso : casos_tipo) {
        // The four actions run for types without buttons too. Pressing a button that the type
        // lacks is replaced by the close box, and the answer is then not compared.
        for (Accion accion : {Accion::Aceptar, Accion::Cancelar, Accion::Aspa, Accion::Escape}) {
            SCOPED_TRACE("type " + std::to_string(caso.tipo) + ", " + nombre(accion));
            // The script writes these two flags while the launch call below is running, so they
            // are declared outside it and start false for each action.
            bool sin_boton = false;
            bool sigue_abierto = false;
            usuario.espera("tipo", [&](Dialogo &d) {
                EXPECT_EQ(d.id(), "tipo");
                EXPECT_EQ(d.titulo(), "Tipo");
                EXPECT_EQ(d.clase(), caso.clase);
                if (caso.redimensionable != NO_SE_MIRA) {
                    EXPECT_EQ(d.redimensionable(), caso.redimensionable == 1);
                }
                EXPECT_EQ(!d.escape_cancela(), caso.escape == SIGUE_ABIERTO);
                EXPECT_EQ(d.busca("aceptar") != nullptr, caso.boton_aceptar);
                EXPECT_EQ(d.busca("cancelar") != nullptr, caso.boton_cancelar);
                switch (accion) {
                case Accion::Aceptar:
                    // The press is left out when the row has no such button. The dialog then stays
                    // open until the check after the switch closes it.
                    sin_boton = !caso.boton_aceptar;
                    if (!sin_boton)
                        d.pulsa("aceptar");
                    break;
                case Accion::Cancelar:
                    sin_boton = !caso.boton_cancelar;
                    if (!sin_boton)
                        d.pulsa("cancelar");
                    break;
                case Accion::Aspa:
                    d.cierra_aspa();
                    break;
                case Accion::Escape:
                    d.escape();
                    break;
                }
                // Two cases arrive here with the dialog open: a button that the type lacks, and
                // Escape in the type that ignores it. The close box ends both, so the launch call
                // still gets an answer.
                if (d.abierto()) {
                    sigue_abierto = true;
                    d.cierra_aspa();
                }
            });
            VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", panel_simple(), caso.tipo);
            usuario.comprueba_fin();
            EXPECT_EQ(componentes_nuevos_vivos(), 0) << "the panel dies with its dialog";
            // Here the answer belongs to the close box and says nothing about OK or Cancel. The
            // count of live components is checked before this because it holds whichever way the
            // dialog was closed.
            if (sin_boton)
                continue;
            // OK gives 1 and Cancel gives 0 in all these types, so the table has columns for the
            // other two actions alone.
            int esperado = accion == Accion::Aceptar ? 1
                           : accion == Accion::Cancelar ? 0
                           : accion == Accion::Aspa ? caso.aspa
                                                    : caso.escape;
            if (esperado == SIGUE_ABIERTO) {
                EXPECT_TRUE(sigue_abierto);
                // SIGUE_ABIERTO is not an answer, so the result is compared with that of the close
                // box. For the SIN_ESCAPE type, Escape does nothing, cierra_aspa then ends the
                // dialog and 0 comes back.
                EXPECT_EQ(aceptado, caso.aspa) << "closed afterwards by the close box";
            } else {
                EXPECT_FALSE(sigue_abierto);
                EXPECT_EQ(aceptado, esperado);
            }
        }
    }
}

TEST_F(TiposDialogo, ResizableAsThePanelFollowsThePanelShown)
{
    for (ULONG tipo : {TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL, TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE,
                       TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL, TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL,
                       TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE}) {
        // Each type is shown with both panels, so one that ignored its panel would fail in one of
        // the two rounds.
        for (bool redimensionable : {false, true}) {
            SCOPED_TRACE("type " + std::to_string(tipo) + (redimensionable ? ", resizable panel" : ""));
            usuario.espera("tipo", [&](Dialogo &d) {
                EXPECT_EQ(d.redimensionable(), redimensionable);
                d.cierra_aspa();
            });
            pndlgtip_lanza_dialogo_u("tipo", nullptr, u"Tipo", redimensionable ? panel_redimensionable() : panel_simple(),
                                     tipo);
            usuario.comprueba_fin();
        }
    }
    // Fixed and resizable types ignore the panel.
    usuario.espera("fijo", [](Dialogo &d) { EXPECT_FALSE(d.redimensionable()); });
    // The panel is the resizable one on purpose: a type that followed its panel would report true
    // here.
    pndlgtip_lanza_dialogo_u("fijo", nullptr, u"Fijo", panel_redimensionable(), TIPO_DLG_ACEPTAR_CANCELAR);
    usuario.espera("opciones", [](Dialogo &d) { EXPECT_FALSE(d.redimensionable()); });
    pndlgtip_lanza_dialogo_u("opciones", nullptr, u"Opciones", panel_redimensionable(), TIPO_DLG_OPCIONES);
    usuario.comprueba_fin();
}

TEST_F(TiposDialogo, TheEightBitFormsConvertTheTitle)
{
    // The hexadecimal escape ends at the 'n', which is no hexadecimal digit, so the array holds
    // six characters and a terminator. The script expects the same word in UTF-8, where the
    // accented letter takes two bytes.
    const char titulo[] = "Cami\xf3n";  // Windows-1252
    usuario.espera("ocho", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Camión");
        d.pulsa("aceptar");
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado("ocho", nullptr, titulo, panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR), 1);
    usuario.espera("ocho", [](Dialogo &d) { d.pulsa("cancelar"); });
    pndlgtip_lanza_dialogo("ocho", nullptr, titulo, panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR);
    usuario.espera("ocho", [](Dialogo &d) { d.pulsa("cancelar"); });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda("ocho", nullptr, titulo, panel_simple(), nullptr,
                                                        TIPO_DLG_ACEPTAR_CANCELAR),
              0);
    usuario.comprueba_fin();
}

TEST_F(TiposDialogo, OkOnlyFormOfEachType)
{
    // Indexed by the number of the type, so the entries depend on the order of the constants.
    // Types 0 and 1 both give 1, 4 and 5 give 5, and 8, 9 and 10 give 10; the rest give
    // themselves. A new type needs a new entry, or the loop would read past the end.
    const ULONG solo_aceptar[17] = {1, 1, 2, 3, 5, 5, 6, 7, 10, 10, 10, 11, 12, 13, 14, 15, 16};
    for (ULONG tipo = 0; tipo <= TIPO_DLG_OPCIONES_REDIM; ++tipo)
        EXPECT_EQ(pndlgtip_convierte_tipo_dialogo_a_solo_aceptar(tipo), solo_aceptar[tipo]) << "type " << tipo;
    for (ULONG tipo : {17u, VO_ULONG_NINGUNO}) {
        EXPECT_EQ(pndlgtip_convierte_tipo_dialogo_a_solo_aceptar(tipo), tipo);
        // The reports are taken inside the loop, so each unknown type has to produce exactly one
        // of its own. The type itself comes back unchanged.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    }
}

}  // namespace
