// Check cells: a tick or a click changes the cell's own value and runs the change chain once;
// the host's variable is written when the data are accepted.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/imagen.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Checks = PanelTabla;

TEST_F(Checks, ATickRunsTheChainOnceAndWritesTheHostsVariable)
{
    VOBOOL marca = FALSO;
    pntabla_append_dato_vobool_u(t, 0, 0, &marca, u"Incluido", nullptr, CIERTO, 0);
    Callback *cambio = callback_ulong(accion("cambio"));
    pntabla_modificador_set_callback_cambiado_dato(t, &cambio);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // One click must give exactly one "cambio", not one per step of the change. The host's
        // variable is read while the dialog is still open, since by default each change is
        // accepted at once.
        d.pulsa("@1,0/chk");
        EXPECT_EQ(registro, std::vector<std::string>{"cambio"});
        EXPECT_EQ(pntabla_get_dato_vobool(t, 0, 0), CIERTO);
        EXPECT_EQ(marca, CIERTO) << "accepted at the change";
        d.pulsa("@1,0/chk");
        EXPECT_EQ(pntabla_get_dato_vobool(t, 0, 0), FALSO);
        d.acepta();
    }));
    // The second click took the cell back from CIERTO to FALSO, and the variable has followed it.
    EXPECT_EQ(marca, FALSO);
}

TEST_F(Checks, AnIconCheckSwapsItsIconAtEachClick)
{
    VOBOOL marca = CIERTO;
    pntabla_append_dato_vobool_u(t, 0, 0, &marca, nullptr, nullptr, CIERTO, 4);
    // With this attribute a change stays in the cell: after the click the cell holds FALSO and the
    // variable still CIERTO, until the dialog accepts.
    pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(t);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        Componente_t *icono = d.componente("@1,0/icono");
        EXPECT_EQ(std::string(imagen_nombre(comp_getIcono(icono))), "rev_si");
        // The last argument, 2, is the right button. The next call leaves it out and gets the
        // click that does change the value.
        d.raton("@1,0/icono", RATON_CLIC, 0, 0, 2);
        EXPECT_EQ(pntabla_get_dato_vobool(t, 0, 0), CIERTO) << "the right button does nothing";
        d.raton("@1,0/icono", RATON_CLIC);
        EXPECT_EQ(std::string(imagen_nombre(comp_getIcono(icono))), "rev_no");
        EXPECT_EQ(marca, CIERTO) << "not accepted on change";
        d.acepta();
    }));
    EXPECT_EQ(marca, FALSO) << "written when the dialog accepts";
}

TEST_F(Checks, WithoutEditingAChecksIsInactiveAndWritesNothingBack)
{
    VOBOOL marca = FALSO;
    VOBOOL otra = FALSO;
    // The last argument picks the look: 0 builds a component "chk", while 1, like 4 in the test
    // above, builds an "icono". Both looks must refuse changes when not editable.
    pntabla_append_dato_vobool_u(t, 0, 0, &marca, nullptr, nullptr, FALSO, 0);
    pntabla_append_dato_vobool_u(t, 0, 1, &otra, nullptr, nullptr, FALSO, 1);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("@1,0/chk")), FALSO);
        d.raton("@1,1/icono", RATON_CLIC);
        EXPECT_EQ(pntabla_get_dato_vobool(t, 0, 1), FALSO);
        // The cell still holds FALSO here, so a write-back on accepting would overwrite this
        // CIERTO and the check after the dialog would fail.
        marca = CIERTO;
        d.acepta();
    }));
    EXPECT_EQ(marca, CIERTO) << "no write-back receptor: the host's own value stays";
    pntabla_get_dato_vobool(nullptr, 0, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla) != NULL"});
}

TEST_F(Checks, AskingForTheValueOfAnotherKindOrOfNoCellIsReported)
{
    ULONG numero = 1;
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 10, 2, CIERTO);
    // Both wrong requests give FALSO, so the result alone can't tell a failure from an unticked
    // check. The reports can: a cell of another kind and a missing cell leave different texts,
    // compared in the order of the calls.
    EXPECT_EQ(pntabla_get_dato_vobool(t, 0, 0), FALSO);
    EXPECT_EQ(pntabla_get_dato_vobool(t, 4, 4), FALSO);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"default error: impossible value", "(celda) != NULL"}));
    descarta();
}

}  // namespace
