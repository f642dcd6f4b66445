// Bad input to the typed dialogs: reported, never a crash, nothing left alive.
#include "pndlgtip_prueba.h"

#include <orvanes2_testing/variable_entorno.h>

#include <plataforma/asercion.h>
#include <plataforma/docuobj.h>
#include <plataforma/entorno.h>

#include <gtest/gtest.h>

using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using EntradaErronea = orv2_pruebas::PndlgtipPrueba;

// One rejected launch gives exactly this list. Launches made in a row repeat its single element.
const std::vector<std::string> valor_imposible = {"default error: impossible value"};

// A rejected launch answers 0, unlike a suppressed one, which answers 1, yet both dispose of what
// they were given. No script is registered, since no dialog is to appear.
TEST_F(EntradaErronea, AnUnknownTypeIsReportedShowsNothingAndDestroysPanelAndHelp)
{
    for (ULONG tipo : {17u, 1000u, VO_ULONG_NINGUNO}) {
        SCOPED_TRACE("type " + std::to_string(tipo));
        struct Documento_t *ayuda = docuobj_creaDocumento("ayuda");
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_con_ayuda_u("tipo", nullptr, u"Tipo", panel_simple(), &ayuda, tipo),
                  0);
        // Stops the test here unless there is one report, because the next line reads the report
        // at index 0. The origin is read before toma_informes, which empties the list.
        ASSERT_EQ(error_interno_num_informes(), 1u);
        EXPECT_STREQ(error_interno_origen(0), "pndlgtip (ORVANES2.DLL)");
        EXPECT_EQ(toma_informes(), valor_imposible);
        EXPECT_EQ(ayuda, nullptr);
        EXPECT_EQ(documentos_nuevos_vivos(), 0);
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", panel_simple(), tipo), 0);
        pndlgtip_lanza_dialogo("tipo", nullptr, "Tipo", panel_simple(), tipo);
        // Two launches have been made since the reports were last taken, one that returns an
        // answer and one that returns nothing, hence two equal reports.
        EXPECT_EQ(toma_informes(), std::vector<std::string>(2, valor_imposible[0]));
        EXPECT_EQ(componentes_nuevos_vivos(), 0);
    }
    // Suppressed, or without a panel, nothing is looked at: accepted, as always.
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", nullptr, 17), 1);
    // Set after the loop, because with the variable present the type is not examined and the
    // reports expected above would not come.
    orv2_testing::VariableEntorno presente(ENTORNO_VEMOTEST, "1");
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tipo", nullptr, u"Tipo", panel_simple(), 17), 1);
}

// The identifier is treated as empty after the report, so the prefix alone remains: "pre_" plus
// nothing gives "pre_".
TEST_F(EntradaErronea, ANullIdentifierIsReportedAndTheDialogShownWithAnEmptyOne)
{
    pndlgtip_set_prefijo_id_dialogo("pre_");
    // The starting "?" tells a script that did not run from one that received an empty identifier.
    std::string recibido = "?";
    // With no identifier to look for, the dialog is expected by its title.
    usuario.espera("Sin nombre", [&](Dialogo &d) {
        recibido = d.id();
        d.pulsa("aceptar");
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u(nullptr, nullptr, u"Sin nombre", panel_simple(),
                                                TIPO_DLG_ACEPTAR_CANCELAR),
              1);
    usuario.comprueba_fin();
    EXPECT_EQ(recibido, "pre_");
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(id) != NULL"});

    // The modeless launcher makes the same single report and still creates the dialog, which the
    // test destroys through the pointer it got back.
    struct Dialogo_t *dialogo = nullptr;
    pndlgtip_lanza_dialogo_modeless_ex_u(nullptr, nullptr, u"Libre", panel_simple(), FALSO, 0, 0, FALSO, &dialogo);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(id) != NULL"});
    dialogo_destruye(&dialogo);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(EntradaErronea, ANullTitleIsTheToolkitsToReport)
{
    // Two scripts wait under the same identifier and are used in order: the first launch is
    // accepted and answers 1, the second is cancelled and answers 0.
    usuario.espera("sin_titulo", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "");
        d.pulsa("aceptar");
    });
    usuario.espera("sin_titulo", [](Dialogo &d) { d.pulsa("cancelar"); });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("sin_titulo", nullptr, nullptr, panel_simple(),
                                                TIPO_DLG_ACEPTAR_CANCELAR),
              1);
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado("sin_titulo", nullptr, nullptr, panel_simple(), TIPO_DLG_OPCIONES), 0);
    usuario.comprueba_fin();
    // One report for each launch, the same text whether the title came through the char16_t or the
    // char function.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "(titulo) != NULL"));
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(EntradaErronea, AModelessDialogWithoutAPanelIsAnEmptyDialog)
{
    struct Dialogo_t *dialogo = nullptr;
    // Without a panel a modal launch shows nothing and answers 1, but the modeless one still opens
    // a window, and closing it sets the caller's pointer to null.
    pndlgtip_lanza_dialogo_modeless_ex_u("vacio", nullptr, u"Vacío", nullptr, FALSO, 0, 0, FALSO, &dialogo);
    Dialogo abierto = usuario.abierto("vacio");
    abierto.cierra_aspa();
    EXPECT_EQ(dialogo, nullptr);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
