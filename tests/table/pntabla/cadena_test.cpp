// What a change of a cell sets off: the multiple-of rule, acceptance into the host's variable,
// the callbacks of the cell, its columns and the table in that order, text callbacks, cells that
// follow a principal, and the callback setters.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Cadena = PanelTabla;

// Follows a refused edit and an accepted one through the same cell. The rule is applied before
// anything else, so a refused number reaches neither the variable nor a callback.
TEST_F(Cadena, AMultipleOfRuleRestoresTheNumberOrRunsTheCallbacksInOrderWithTheDialog)
{
    ULONG cantidad = 10;
    ULONG visto_en_callback = 0;
    pntabla_append_cabecera_u(t, u"Cantidad", nullptr, nullptr, 2, 5, 0, nullptr);
    pntabla_append_dato_ulong(t, 0, 0, &cantidad, 0, 100, 5, CIERTO);
    // The rule attaches to the datum appended just before it, as does the cell callback set below.
    pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(t, 5);
    // The callback copies the variable at the moment it runs, which is how the test knows that the
    // acceptance came first.
    Accion &a_celda = accion("celda", 0, [&](const void *) { visto_en_callback = cantidad; });
    Accion &a_columna = accion("columna");
    Accion &a_tabla = accion("tabla");
    Callback *celda = callback_ulong(a_celda);
    pntabla_modificador_set_callback_cambiado_dato(t, &celda);
    Callback *columna = callback_ulong(a_columna);
    pntabla_set_callback_cambiado_datos_columna(t, 0, &columna);
    Callback *tabla = callback_ulong(a_tabla);
    pntabla_set_callback_cambiado_datos_tabla(t, &tabla);
    // The setters take the callbacks over and null the caller's pointers, so the test has nothing
    // left to destroy.
    EXPECT_EQ(celda, nullptr);
    EXPECT_EQ(tabla, nullptr);
    const void *dialogo = nullptr;
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        dialogo = d.dialogo();
        // 12 leaves a remainder of 2 when divided by 5, so the edit goes back to 10 and the log
        // stays empty; 15 passes and starts the chain.
        d.escribe("@1,0/ulon", "12");
        EXPECT_EQ(texto(d.componente("@1,0/ulon")), "10") << "12 is no multiple of 5: the previous number is back";
        EXPECT_TRUE(registro.empty());
        d.escribe("@1,0/ulon", "15");
        EXPECT_EQ(registro, (std::vector<std::string>{"celda", "columna", "tabla"}));
        EXPECT_EQ(visto_en_callback, 15u) << "the change was accepted before the callbacks";
        EXPECT_EQ(d.foco(), d.componente("tabla/dinamico/tabla")) << "the grid takes the focus after the change";
        d.acepta();
    }));
    // Each action ran exactly once in spite of two edits. The dialog has closed by now, so its
    // address is only compared, not used.
    for (const Accion *a : {&a_celda, &a_columna, &a_tabla})
        EXPECT_EQ(a->datos, std::vector<const void *>{dialogo}) << a->nombre;
    EXPECT_EQ(cantidad, 15u);
}

// With the default acceptance each change writes its cell's variable: a dialog cancelled after
// edits leaves them changed. Without it a cancelled dialog leaves every variable as it was.
TEST_F(Cadena, AcceptanceOnChangeDecidesWhatACancelledDialogLeaves)
{
    for (bool aceptar_al_cambiar : {true, false}) {
        SCOPED_TRACE(aceptar_al_cambiar ? "accepting on change" : "not accepting on change");
        // The first round uses the fixture's own table and the second a separate one, since the
        // attribute has to be set on a table that is not yet shown.
        struct pntabla_t *tabla = aceptar_al_cambiar ? t : pntabla_crea_vacio();
        if (!aceptar_al_cambiar)
            pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(tabla);
        ULONG numero = 1;
        pntabla_append_dato_ulong(tabla, 0, 0, &numero, 0, 100, 5, CIERTO);
        Accion &aceptado = accion("aceptado");
        Callback *callback = callback_void(aceptado);
        pntabla_modificador_set_callback_aceptado_dato(tabla, &callback);
        usuario.espera("tabla", [&](Dialogo &d) {
            d.escribe("@1,0/ulon", "7");
            EXPECT_EQ(numero, aceptar_al_cambiar ? 7u : 1u);
            // The acceptance callback runs in both modes, even when the variable still holds 1. It
            // must not be read as proof that the host's value has changed.
            EXPECT_EQ(aceptado.datos, std::vector<const void *>{d.dialogo()}) << "launched with the dialog";
            d.cancela();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(numero, aceptar_al_cambiar ? 7u : 1u);
        // The fixture still expects to own a table when the test ends, so the one lost with the
        // dialog is replaced. The second round does not touch t and needs no replacement.
        if (aceptar_al_cambiar)
            t = pntabla_crea_vacio();  // the first table died with its dialog
    }
}

// The edited text of a text-callback cell goes to its set callback whenever the cell's data are
// accepted: at each change and when the dialog accepts.
TEST_F(Cadena, ATextCallbackCellHandsItsEditedTextToItsSetCallback)
{
    Accion &lee = accion("lee");
    // The texts are copied into strings of the test's own, so the checks do not depend on how long
    // the cell keeps the text it passes.
    std::vector<std::u16string> escritos;
    Accion &escribe = accion("escribe", 0, [&](const void *dato) {
        escritos.push_back(static_cast<const WCHAR *>(dato));
    });
    // The plus sign turns the lambda into the plain function pointer that the callback needs. Each
    // call returns a new copy of the text and not the literal itself.
    Callback *get = callback_nousar_crea(
        +[](const vemospy_bloque_t *) -> void * { return widestr_copia(u"inicial"); }, vemospy_parametro(0));
    Callback *set = callback_void(escribe);
    pntabla_append_dato_texto_u_callback(t, 0, 0, &get, &set, 20, CIERTO, 0, FALSO);
    Callback *get_sin = callback_nousar_crea(
        +[](const vemospy_bloque_t *) -> void * { return widestr_copia(u"otro"); }, vemospy_parametro(0));
    // A cell may lack a set callback: it can still be edited, and its text goes nowhere. That is
    // why "sin set" does not appear in the list below.
    pntabla_append_dato_texto_u_callback(t, 0, 1, &get_sin, nullptr, 20, CIERTO, 0, FALSO);
    (void)lee;
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(texto(d.componente("@1,0/text_u")), "inicial");
        d.escribe("@1,0/text_u", "abc");
        EXPECT_EQ(escritos, std::vector<std::u16string>{u"abc"});
        d.escribe("@1,1/text_u", "sin set");
        d.acepta();
    }));
    // The first "abc" comes from the change and the second from the accept, which hands the text
    // over again although it has not changed since.
    EXPECT_EQ(escritos, (std::vector<std::u16string>{u"abc", u"abc"}));
}

// A cell that follows a principal is hidden while the principal's value is zero (or no
// number); one whose visibility type is 4 is hidden whenever it is not editable.
TEST_F(Cadena, CellsFollowThePrincipalsValueAsItsComponentHoldsIt)
{
    // Each row pairs a principal in column 0 with a follower in column 1. The modifier works on
    // the follower just appended, and its arguments are the principal's row and column and the
    // visibility type.
    ULONG principal = 3;
    double sigue = 1.0;
    ULONG fija = 2;
    pntabla_append_dato_ulong(t, 0, 0, &principal, 0, 100, 5, CIERTO);
    pntabla_append_dato_double(t, 0, 1, &sigue, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 0, 0, 0);
    pntabla_append_dato_etiqueta_u(t, 1, 0, u"0", nullptr, 2, FALSO);
    pntabla_append_dato_ulong(t, 1, 1, &fija, 0, 100, 5, CIERTO);
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 1, 0, 0);
    // The principal is 2.5, which is not zero, so its value gives no reason to hide the follower.
    // What counts here is type 4 together with the final FALSO that makes the cell not editable.
    pntabla_append_dato_etiqueta_u(t, 2, 0, u"2.5", nullptr, 2, FALSO);
    pntabla_append_dato_ulong(t, 2, 1, &fija, 0, 100, 5, FALSO);
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 2, 0, 4);
    pntabla_append_dato_etiqueta_u(t, 3, 0, u"abc", nullptr, 2, FALSO);
    pntabla_append_dato_ulong(t, 3, 1, &fija, 0, 100, 5, CIERTO);
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(t, 3, 0, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        auto visible = [&](const char *ruta) { return comp_esVisible(d.componente(ruta)) == CIERTO; };
        EXPECT_TRUE(visible("@1,1/doub"));
        // The follower reacts to what the principal's edit holds at that moment, both ways: 0
        // hides it and 4 brings it back within the same dialog.
        d.escribe("@1,0/ulon", "0");
        EXPECT_FALSE(visible("@1,1/doub")) << "the principal's edit holds 0";
        d.escribe("@1,0/ulon", "4");
        EXPECT_TRUE(visible("@1,1/doub"));
        EXPECT_FALSE(visible("@2,1/ulon")) << "a label of \"0\"";
        EXPECT_EQ(comp_estaActivo(d.componente("@3,1/ulon")), FALSO) << "type 4, not editable: hidden by disabling";
        EXPECT_FALSE(visible("@4,1/ulon")) << "a label that is no number reads as 0";
        d.acepta();
    }));
}

TEST_F(Cadena, CallbacksSetTwiceOutsideARegenerationAreReportedAndReplaced)
{
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 2, 5, 0, nullptr);
    ULONG numero = 1;
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 100, 5, CIERTO);
    Accion &primera = accion("primera");
    Accion &segunda = accion("segunda");
    Callback *c1 = callback_ulong(primera);
    Callback *c2 = callback_ulong(segunda);
    pntabla_set_callback_cambiado_datos_tabla(t, &c1);
    // A second callback set outside a regeneration is reported, but it does replace the first.
    pntabla_set_callback_cambiado_datos_tabla(t, &c2);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->callback_cambiado_datos_tabla == NULL"});
    Callback *c3 = callback_ulong(primera);
    Callback *c4 = callback_ulong(segunda);
    pntabla_set_callback_cambiado_datos_columna(t, 0, &c3);
    pntabla_set_callback_cambiado_datos_columna(t, 0, &c4);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"cabecera->callback_cambiado_datos_columna == NULL"});
    Callback *perdido = callback_ulong(primera);
    // The table has a single header, so column 3 does not exist. The callback is taken over all
    // the same, so the caller has nothing to free even on this failure.
    pntabla_set_callback_cambiado_datos_columna(t, 3, &perdido);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(cabecera) != NULL"});
    EXPECT_EQ(perdido, nullptr) << "taken over and destroyed";
    // A null callback is reported and leaves the one already set in place, as the run below
    // confirms.
    pntabla_set_callback_cambiado_datos_tabla(t, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(callback) != NULL"});
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.escribe("@1,0/ulon", "2");
        d.acepta();
    }));
    // One entry comes from the column and the other from the table. Neither of the replaced
    // callbacks was launched.
    EXPECT_EQ(registro, (std::vector<std::string>{"segunda", "segunda"}));
}

// The ready-made table callbacks: one refreshes the changed cell's row from the host's values.
TEST_F(Cadena, TheReadyMadeRowCallbackRefreshesTheChangedRow)
{
    ULONG a = 1;
    ULONG b = 2;
    ULONG otra = 3;
    pntabla_append_dato_ulong(t, 0, 0, &a, 0, 100, 5, CIERTO);
    // The action only changes the host's variables and answers 0. The refresh comes from the row
    // callback of the table, which runs after the cell's.
    Callback *cambia = callback_ulong(accion("cambia", 0, [&](const void *) {
        b = 42;
        otra = 43;
    }));
    pntabla_modificador_set_callback_cambiado_dato(t, &cambia);
    pntabla_append_dato_ulong(t, 0, 1, &b, 0, 100, 5, CIERTO);
    pntabla_append_dato_ulong(t, 1, 1, &otra, 0, 100, 5, CIERTO);
    pntabla_set_callback_cambiado_datos_actualiza_fila(t);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.escribe("@1,0/ulon", "5");
        EXPECT_EQ(texto(d.componente("@1,1/ulon")), "42");
        // The host's otra is 43 by now, but its cell lies in data row 1 and goes on showing 3.
        EXPECT_EQ(texto(d.componente("@2,1/ulon")), "3") << "another row is not refreshed";
        d.cancela();
    }, 0) == false);
}

TEST_F(Cadena, TurningEditingOffLeavesTheEditAndDisablesChecks)
{
    VOBOOL marca = FALSO;
    pntabla_append_dato_vobool_u(t, 0, 0, &marca, u"Sí", nullptr, CIERTO, 0);
    // With editing off the check is disabled even though the cell itself was appended as editable,
    // and accepting the dialog leaves the variable at FALSO.
    pntabla_set_con_edicion_habilitada(t, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("@1,0/chk")), FALSO);
        d.acepta();
    }));
    EXPECT_EQ(marca, FALSO);
}

}  // namespace
