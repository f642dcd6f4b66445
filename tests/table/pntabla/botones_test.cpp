// Buttons in a table: what a bar or cell button's answer regenerates, the chain a button cell
// runs, a stale click from a replaced grid, labels that launch their row's edit button, the
// double-click action, editing off, and the action on mark of a check.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Botones = PanelTabla;

// Counts the fills and lets each test supply its own. The count tells a regeneration apart from a
// click that left the grid alone.
struct Host {
    int rellenos = 0;
    std::function<void(struct pntabla_t *)> rellena;
};

void rellena_host(Host *host, struct pntabla_t *pntabla)
{
    ++host->rellenos;
    // Calling an empty std::function throws, so a host without a fill is only counted.
    if (host->rellena)
        host->rellena(pntabla);
}

// Runs the sixteen combinations of place, answer, fill function and the always flag. A fill
// function is required in every regenerating case; with one, either a CIERTO answer or the flag is
// enough. So a cell answering FALSO with the flag set regenerates, and a bar button answering
// CIERTO without a fill function does not.
TEST_F(Botones, AVoboolAnswerRegeneratesOnlyATableWithAFillFunction)
{
    struct Caso {
        bool barra;
        VOBOOL respuesta;
        bool con_relleno;
        VOBOOL siempre;
        bool regenera;
    };
    std::vector<Caso> casos;
    for (bool barra : {true, false})
        for (VOBOOL respuesta : {FALSO, CIERTO})
            for (bool con_relleno : {true, false})
                for (VOBOOL siempre : {FALSO, CIERTO})
                    casos.push_back({barra, respuesta, con_relleno, siempre,
                                     con_relleno && (respuesta == CIERTO || siempre == CIERTO)});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.barra ? "bar" : "cell") + " answering " + std::to_string(caso.respuesta) +
                     (caso.con_relleno ? ", fill function" : ", none") + (caso.siempre ? ", always" : ""));
        struct pntabla_t *tabla = pntabla_crea_vacio();
        Accion &boton = accion("boton", 0);
        Callback *callback = callback_vobool(boton, caso.respuesta);
        Host host;
        // A bar button belongs to the table and survives a regeneration, so its callback is handed
        // over once and the fill only adds a label.
        if (caso.barra) {
            pntabla_append_boton_u(tabla, "mio", u"Mío", nullptr, nullptr, nullptr, &callback);
            host.rellena = [](struct pntabla_t *p) { pntabla_append_dato_etiqueta_u(p, 0, 0, u"x", nullptr, 0, FALSO); };
        } else {
            // A cell button is created anew by each fill and takes its callback over, so the fill
            // has to make a fresh callback every time.
            host.rellena = [&](struct pntabla_t *p) {
                Callback *c = callback_vobool(boton, caso.respuesta);
                pntabla_append_dato_boton_u(p, 0, 0, "mio", nullptr, pntabla_icono_boton_listado(), 0, &c);
            };
            // The callback made before the branch has no taker in the cell case and is destroyed
            // here.
            callback_nousar_destruye(&callback);
        }
        // Setting the fill function runs it at once, so host.rellena must be assigned before this
        // call. Without one the table is filled by hand, bypassing rellena_host, and the count
        // stays at zero.
        if (caso.con_relleno)
            pntabla_set_atributo_con_regeneracion_panel(tabla, rellena_host, &host, caso.siempre, Host);
        else
            host.rellena(tabla);
        // The first fill has already been counted, so the difference taken inside the dialog is
        // the number of regenerations alone.
        int rellenos = host.rellenos;
        usuario.espera("tabla", [&](Dialogo &d) {
            if (caso.barra)
                d.pulsa("botones/mio");
            else
                d.clic("@1,0");
            EXPECT_EQ(boton.datos, std::vector<const void *>{d.dialogo()}) << "launched once with the dialog";
            EXPECT_EQ(host.rellenos - rellenos, caso.regenera ? 1 : 0);
            d.acepta();
        });
        // The panel takes the table over and frees it with the dialog, which is why each case
        // creates its own.
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(Botones, ARegenerationAnswerWithoutFillFunctionIsReported)
{
    // This button answers with a kind of regeneration instead of a VOBOOL. Asking for a whole new
    // table when there is no function to refill it is reported, and the dialog goes on and can
    // still be accepted.
    Callback *callback = callback_ulong(accion("boton", i_TREGEN_TABLA_CONSERVANDO_SELECCION));
    pntabla_append_boton_tregen_u(t, "mio", u"Mío", nullptr, nullptr, nullptr, &callback);
    pntabla_append_dato_etiqueta_u(t, 0, 0, u"x", nullptr, 0, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.pulsa("botones/mio");
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla->func_regenera_pntabla) != NULL"});
        d.acepta();
    }));
}

// A button cell runs the changed-data chain: its answer and the kinds of the cell's, column's
// and table's callbacks are merged into one regeneration.
TEST_F(Botones, AButtonCellRunsTheChainAndItsKindsMergeIntoOne)
{
    ULONG a = 1, b = 2, otra = 3;
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 2, 5, 0, nullptr);
    pntabla_append_cabecera_u(t, u"B", nullptr, nullptr, 2, 5, 0, nullptr);
    Callback *boton = callback_ulong(accion("boton", i_TREGEN_CELDA));
    pntabla_append_dato_boton_tregen(t, 0, 0, "mio", nullptr, pntabla_icono_boton_listado(), 0, &boton);
    Callback *celda = callback_ulong(accion("celda", i_TREGEN_NINGUNA));
    // Modifiers act on the datum appended last, so this call has to come before the next append to
    // attach to the button cell.
    pntabla_modificador_set_callback_cambiado_dato(t, &celda);
    pntabla_append_dato_ulong(t, 0, 1, &otra, 0, 100, 4, CIERTO);
    pntabla_append_dato_ulong(t, 1, 0, &a, 0, 100, 4, CIERTO);
    pntabla_append_dato_ulong(t, 2, 0, &b, 0, 100, 4, CIERTO);
    // The callback changes all three host variables but asks only for its own column. The variable
    // of column 1 is changed on purpose, so that a wider refresh than the requested one would be
    // visible.
    Callback *columna = callback_ulong(accion("columna", i_TREGEN_COLUMNA, [&](const void *) {
        a = 10;
        b = 20;
        otra = 30;
    }));
    pntabla_set_callback_cambiado_datos_columna(t, 0, &columna);
    Callback *tabla = callback_ulong(accion("tabla", i_TREGEN_NINGUNA));
    pntabla_set_callback_cambiado_datos_tabla(t, &tabla);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic("@1,0");
        // The button's own answer opens the chain, followed by the cell, the column and the table.
        // Merging CELDA, NINGUNA, COLUMNA and NINGUNA leaves the column as the widest kind.
        EXPECT_EQ(registro, (std::vector<std::string>{"boton", "celda", "columna", "tabla"}));
        // Grid row 0 is the header, so data row 1 is "@2,0", where a now shows 10. The host's otra
        // is already 30, yet its cell keeps showing 3.
        EXPECT_EQ(texto(d.componente("@2,0/ulon")), "10") << "column 0 refreshed";
        EXPECT_EQ(texto(d.componente("@3,0/ulon")), "20");
        EXPECT_EQ(texto(d.componente("@1,1/ulon")), "3") << "column 1 left alone";
        d.acepta();
    }));
}

// The row's click callback regenerates the table during the release: the click of the same
// gesture then reaches the old grid's button, which does nothing.
TEST_F(Botones, AClickFromAReplacedGridDoesNothing)
{
    Host host;
    int clicks = 0;
    Accion &boton = accion("boton");
    // Both the old and the new grid's buttons report to the same action, so an empty record after
    // the first click means that neither was launched.
    host.rellena = [&](struct pntabla_t *p) {
        Callback *c = callback_vobool(boton, FALSO);
        pntabla_append_dato_boton_u(p, 0, 0, "mio", nullptr, pntabla_icono_boton_listado(), 0, &c);
        // Only the first click regenerates. The second must leave the grid in place, or its button
        // would be replaced under the click just as before.
        Callback *click = callback_void(accion("click", 0, [p, &clicks](const void *) {
            if (clicks++ == 0)
                pntabla_regenera_panel(p, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
        }));
        pntabla_set_callback_seleccion_fila(p, &click, nullptr, ORV2_INDICE_NINGUNO);
    };
    pntabla_set_atributo_con_regeneracion_panel(t, rellena_host, &host, FALSO, Host);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic("@1,0");
        // One fill came from setting the function and the second from the row callback during this
        // click.
        EXPECT_EQ(host.rellenos, 2);
        EXPECT_TRUE(boton.datos.empty()) << "the stale click launched nothing";
        d.clic("@1,0");
        EXPECT_EQ(boton.datos.size(), 1u) << "the new grid's button works";
        d.acepta();
    }));
}

TEST_F(Botones, ALabelLaunchesItsRowsOnlyEditButton)
{
    pntabla_set_atributo_editar_al_pulsar_sobre_un_campo_etiqueta(t);
    pntabla_append_cabecera_u(t, u"Nombre", nullptr, nullptr, 0, 10, 0, nullptr);
    pntabla_append_cabecera_u(t, u"Editar", nullptr, nullptr, 0, 3, 0, nullptr);
    pntabla_append_cabecera_u(t, u"Otro", nullptr, nullptr, 0, 3, 0, nullptr);
    // Row 0 has one edit button and row 1 has two. The label can stand in for the button only when
    // there is no doubt which one is meant.
    Accion &uno = accion("uno");
    pntabla_append_dato_etiqueta_u(t, 0, 0, u"una", nullptr, 0, FALSO);
    Callback *c1 = callback_vobool(uno, FALSO);
    pntabla_append_dato_boton_editar(t, 0, 1, 0, &c1);
    pntabla_append_dato_etiqueta_u(t, 1, 0, u"dos", nullptr, 0, FALSO);
    Callback *c2 = callback_vobool(accion("dos_a"), FALSO);
    pntabla_append_dato_boton_editar(t, 1, 1, 0, &c2);
    Callback *c3 = callback_vobool(accion("dos_b"), FALSO);
    pntabla_append_dato_boton_editar(t, 1, 2, 0, &c3);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(comp_getCursor(d.componente("@1,0/texto")), 10u) << "a hand over a clickable label";
        d.clic("@1,0/texto");
        EXPECT_EQ(registro, std::vector<std::string>{"uno"});
        EXPECT_EQ(uno.datos, std::vector<const void *>{d.dialogo()});
        // The second label adds nothing to the log, which still holds the single "uno", but data
        // row 1 becomes the focus row.
        d.clic("@2,0/texto");
        EXPECT_EQ(registro.size(), 1u) << "two edit buttons: the label launches nothing";
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u) << "the click still moves the focus";
        d.acepta();
    }));
}

// A double click has two possible targets: a callback, or the button in a given column of the
// clicked row. Each round sets one of them and leaves the other out with null or
// ORV2_INDICE_NINGUNO.
TEST_F(Botones, TheDoubleClickActionIsTheCallbackElseTheColumnsButton)
{
    for (bool con_callback : {true, false}) {
        SCOPED_TRACE(con_callback ? "callback" : "column button");
        struct pntabla_t *tabla = pntabla_crea_vacio();
        Accion &boton = accion("boton");
        pntabla_append_dato_etiqueta_u(tabla, 0, 0, u"x", nullptr, 0, FALSO);
        Callback *c = callback_vobool(boton, FALSO);
        pntabla_append_dato_boton_editar(tabla, 0, 1, 0, &c);
        Callback *doble = callback_void(accion("doble"));
        pntabla_set_callback_seleccion_fila(tabla, nullptr, con_callback ? &doble : nullptr,
                                            con_callback ? ORV2_INDICE_NINGUNO : 1);
        // In the column round nothing took this callback over, so the test has to destroy it.
        if (!con_callback)
            callback_nousar_destruye(&doble);
        // The log belongs to the fixture and would still hold the previous round's entry.
        registro.clear();
        usuario.espera("tabla", [&](Dialogo &d) {
            // The click lands on the label in column 0, yet in the second round it launches the
            // button of column 1.
            d.doble_click("@1,0");
            EXPECT_EQ(registro, std::vector<std::string>{con_callback ? "doble" : "boton"});
            // Editing is turned off while the dialog is open, so the second double click shows
            // that the flag is consulted at the time of the click.
            pntabla_set_con_edicion_habilitada(tabla, 0);
            d.doble_click("@1,0");
            EXPECT_EQ(registro.size(), 1u) << "editing off: nothing acts";
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(Botones, WithEditingOffNoButtonActsButClicksMoveTheFocus)
{
    Accion &barra = accion("barra");
    Callback *c1 = callback_vobool(barra, CIERTO);
    pntabla_append_boton_u(t, "mio", u"Mío", nullptr, nullptr, nullptr, &c1);
    pntabla_append_dato_etiqueta_u(t, 0, 0, u"x", nullptr, 0, FALSO);
    Callback *c2 = callback_vobool(accion("celda"), FALSO);
    pntabla_append_dato_boton_editar(t, 1, 0, 0, &c2);
    // The flag is set before the dialog exists and covers both the bar button and the cell button.
    // Selecting a row is not editing, so the click on data row 1 still moves the focus there.
    pntabla_set_con_edicion_habilitada(t, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.pulsa("botones/mio");
        d.clic("@2,0");
        EXPECT_TRUE(registro.empty());
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u);
        d.acepta();
    }));
}

// The action on mark runs when the user ticks the check, with the dialog; not when the tick
// takes it off, whether or not the table accepts on change.
TEST_F(Botones, TheActionOnMarkRunsWhenTheCheckIsTicked)
{
    for (bool acepta_al_cambiar : {true, false}) {
        SCOPED_TRACE(acepta_al_cambiar ? "accepting on change" : "not accepting on change");
        struct pntabla_t *tabla = pntabla_crea_vacio();
        if (!acepta_al_cambiar)
            pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(tabla);
        VOBOOL marca = FALSO;
        // The action asks for no regeneration, so the same check is still there for the second
        // press.
        Accion &al_marcar = accion("al_marcar", i_TREGEN_NINGUNA);
        Callback *c = callback_ulong(al_marcar);
        // The variable starts as FALSO, so the first press ticks the check and runs the action,
        // and the second takes the tick off without running it.
        pntabla_append_dato_vobool_con_accion_al_marcar(tabla, 0, 0, &marca, &c, 0);
        usuario.espera("tabla", [&](Dialogo &d) {
            d.pulsa("@1,0/chk");
            EXPECT_EQ(al_marcar.datos, std::vector<const void *>{d.dialogo()});
            d.pulsa("@1,0/chk");
            EXPECT_EQ(al_marcar.datos.size(), 1u) << "unticking runs nothing";
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

}  // namespace
