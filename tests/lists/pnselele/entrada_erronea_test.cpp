// Bad input and lifetime: null objects, lists and arrays, objects without a panel or with one
// already, what a refused builder destroys, and cancelled dialogs that leave the host's data.
#include "pnselele_prueba.h"

#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>

namespace pruebas_pnselele {
namespace {

using SeleleEntradaErronea = PnseleleTest;

// Each row of the table holds one call, a check of its answer and the exact reports it must leave.
// Null objects come first, then an object that exists but has no panel yet, and the closing steps
// show that the refused calls added nothing to that object.
TEST_F(SeleleEntradaErronea, NullArgumentsAreReportedAndAnswerNeutrally)
{
    // Made with one element and deliberately given to no builder until the table has run. The
    // "unbuilt" rows need it in that state, and the panel built from it afterwards takes it over.
    pnselele_t *sin_panel = objeto({u"A"});
    // The report carries the text of the failed condition, so renaming the checked parameter
    // changes the expected string here too.
    const char *const OBJETO = "(pnselele) != NULL";
    struct Caso {
        const char *nombre;
        std::function<bool()> neutro;  // the call, true when its answer is the neutral one
        std::vector<std::string> informes;
    };
    auto nulo = [](Panel_t *panel) { return panel == nullptr; };
    // Counts before destroying, because the answer belongs to the caller even when it is empty. A
    // null answer fails the check: these getters must return an empty array, not nothing.
    auto vacio = [](ArrULong *ids) {
        bool es_vacio = ids != nullptr && arr_NumElemsULong(ids) == 0;
        arr_DestruyeULong(&ids);
        return es_vacio;
    };
    // The calls are wrapped in lambdas, so building the table runs none of them. Each one runs
    // later in the loop, where its reports can be taken before the next call adds its own.
    const Caso casos[] = {
        {"append", [] { pnselele_append_elemento_u(nullptr, 1, u"x"); return true; }, {OBJETO}},
        {"append without text", [&] {
             // Counted before icono() makes the image. Equal counts after the call mean that the
             // refused append destroyed the icon it had been handed; if it merely returned, the
             // count would be one higher.
             size_t imagenes = imagen_num_vivas();
             // Here the object and the type are valid and the element's text is the null one, so
             // the report names the text and not the object.
             pnselele_append_elemento_con_icono_y_tipo_u(sin_panel, 1, icono(), u"t", nullptr);
             return imagen_num_vivas() == imagenes;
         }, {"(texto) != NULL"}},
        {"advice", [] { return pnselele_seria_aconsejable_poner_boton_buscar(nullptr) == FALSO; }, {OBJETO}},
        {"search", [] { pnselele_set_con_boton_buscar(nullptr, nullptr, nullptr); return true; }, {OBJETO}},
        {"one element", [&] { return nulo(pnselele_panel_seleccion_un_elemento(nullptr, 0, 0, nullptr)); }, {OBJETO}},
        {"check list", [&] { return nulo(pnselele_panel_seleccion_elementos(nullptr, 0, 0, ids({}))); }, {OBJETO}},
        {"may be empty", [&] { return nulo(pnselele_panel_seleccion_elementos_puede_quedar_vacio(nullptr, 0, 0, nullptr)); },
         {OBJETO}},
        {"read only", [&] {
             return nulo(pnselele_panel_seleccion_elementos_sin_permisos_edicion_y_puede_quedar_vacio(nullptr, 0, 0, nullptr));
         }, {OBJETO}},
        {"columns", [&] { return nulo(pnselele_panel_seleccion_elementos_con_columnas(nullptr, nullptr, nullptr, nullptr)); },
         {OBJETO}},
        {"no repeats", [&] { return nulo(pnselele_panel_seleccion_elementos_sin_referencias_repetidas(nullptr, nullptr)); },
         {OBJETO}},
        {"no repeats, may be empty", [&] {
             return nulo(pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno(nullptr, nullptr));
         }, {OBJETO}},
        {"import", [&] {
             return nulo(pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(nullptr, nullptr, nullptr, nullptr,
                                                                                 nullptr, nullptr, nullptr));
         }, {OBJETO}},
        {"export", [&] {
             return nulo(pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(nullptr, nullptr, nullptr, nullptr,
                                                                                       nullptr, nullptr));
         }, {OBJETO}},
        {"groups", [&] { return nulo(pnselele_panel_seleccion_grupos_elementos_u(u"g", nullptr, nullptr)); },
         {"(grupos) != NULL"}},
        {"booleans", [&] {
             // Both titles and the boolean array are valid, which leaves the null texts as the one
             // thing to report.
             return nulo(pnselele_panel_seleccion_arr_bool(u"a", u"b", nullptr, booleanos({}), 0, 0, FALSO));
         }, {"(textos) != NULL"}},
        {"focus", [] { return pnselele_get_id_fila_foco(nullptr) == VO_ULONG_NINGUNO; }, {OBJETO}},
        {"simple", [] { return pnselele_get_id_seleccionado_en_lista_seleccion_simple(nullptr) == VO_ULONG_NINGUNO; },
         {OBJETO}},
        {"ids", [&] { return vacio(pnselele_get_ids_seleccionados_en_lista(nullptr)); }, {OBJETO}},
        {"ids multiple", [&] { return vacio(pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(nullptr)); },
         {OBJETO}},
        {"set id", [] { pnselele_set_id_seleccionado_en_lista_seleccion_simple(nullptr, 1); return true; }, {OBJETO}},
        {"set ids", [&] { pnselele_set_ids_seleccionados_en_lista(nullptr, ids({1})); return true; }, {OBJETO}},
        {"set ids multiple", [&] { pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(nullptr, ids({1})); return true; },
         {OBJETO}},
        // An object whose panel is not built has no list.
        {"unbuilt focus", [&] { return pnselele_get_id_fila_foco(sin_panel) == VO_ULONG_NINGUNO; }, {"(lista) != NULL"}},
        {"unbuilt ids", [&] { return vacio(pnselele_get_ids_seleccionados_en_lista(sin_panel)); }, {"(lista) != NULL"}},
        {"unbuilt set", [&] { pnselele_set_ids_seleccionados_en_lista(sin_panel, ids({0})); return true; },
         {"(lista) != NULL"}},
    };
    for (const Caso &c : casos) {
        // Names the row in a failure message; without it a failed expectation would point at the
        // same two lines for all the rows.
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(c.neutro());
        // Must follow the call above, which produces the reports. Taking them also empties the
        // store, so a row with an extra or missing report fails by itself and does not disturb the
        // next one.
        EXPECT_EQ(toma_informes(), c.informes);
    }
    // The object takes no element of a null text; a creator without texts gives an empty one.
    Panel_t *panel = pnselele_panel_seleccion_elementos_puede_quedar_vacio(sin_panel, 0, 0, ids({}));
    // One line is the "A" given at the start. The append with a null text and the attempt to set
    // ids before there was a list have both left the element count at 1.
    EXPECT_TRUE(muestra(panel, [](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").num_lineas(), 1u);
        d.acepta();
    }));
    // With null titles and texts the creator still returns a usable object, and the builder
    // accepts it without a report.
    Panel_t *vacio_panel = pnselele_panel_seleccion_elementos_puede_quedar_vacio(
        pnselele_crea_con_cadenas_u(nullptr, nullptr, nullptr), 0, 0, ids({}));
    // This panel is never shown, so no dialog takes it over and the test destroys it itself,
    // together with the object inside.
    pnpanel_destruye_panel(&vacio_panel);
    sin_restos();
}

// A second builder refuses an object a panel owns, and leaves it to that panel; a refused
// builder destroys the other objects it took over.
TEST_F(SeleleEntradaErronea, AnObjectServesOnePanel)
{
    // Taken before the first object exists, so that the comparison at the end covers the objects
    // of the refused calls as well as the panel's own.
    size_t bloques = vemospy_num_bloques_vivos();
    pnselele_t *p = objeto({u"A", u"B"});
    // A null id array is reported but does not stop the builder: the panel is real and is shown
    // further down with both rows.
    Panel_t *panel = pnselele_panel_seleccion_elementos(p, 0, 0, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(ids_seleccionados) != NULL"});
    // An object counts as taken once its row data exists. The builder creates that data, which is
    // why the first builder passes this check and the later ones do not.
    const char *const OCUPADO = "pnselele->datos_filas == NULL";
    // From here p goes to four refused builders in turn. Had one of them destroyed it, the panel
    // above would be left with a dead object, and showing it at the end would fail.
    EXPECT_EQ(pnselele_panel_seleccion_un_elemento(p, 0, 0, nullptr), nullptr);
    EXPECT_EQ(pnselele_panel_seleccion_elementos_sin_referencias_repetidas(p, nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{OCUPADO, OCUPADO}));
    // Two lists, one of them taken: nothing built, the free one destroyed.
    EXPECT_EQ(pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(objeto({u"C"}), p, nullptr, nullptr, nullptr,
                                                                            nullptr, nullptr, ids({}), ids({})),
              nullptr);
    // The other way a pair can fail: the first object is null and the second is valid. No variable
    // keeps "D", so the builder has to destroy it, and the final block count would show it if it
    // did not.
    EXPECT_EQ(pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(nullptr, objeto({u"D"}), nullptr, nullptr,
                                                                            nullptr, nullptr, nullptr, ids({}), ids({})),
              nullptr);
    // One report for each of the two calls, in order. The first call complains about the taken
    // object, the second about the null one, and neither goes on to add a second report.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{OCUPADO, "(pnselele_lista1) != NULL"}));
    // Groups with a taken object: nothing built, the array and the free objects destroyed.
    ArrPuntero *grupos = arr_CreaPunteroST(0, pnselele_t);
    // The free object goes in before the taken one, so the refusal happens with an element already
    // ahead of it in the array, and that element must be destroyed too.
    arr_AppendPunteroST(grupos, objeto({u"E"}), pnselele_t);
    arr_AppendPunteroST(grupos, p, pnselele_t);
    // The array is not touched again after this call, since the builder takes it over even when it
    // refuses.
    EXPECT_EQ(pnselele_panel_seleccion_grupos_elementos_u(u"g", grupos, nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{OCUPADO});
    // The panel still owns it: shown, accepted, destroyed with it.
    EXPECT_TRUE(muestra(panel, [](Dialogo &d) {
        EXPECT_EQ(d.lista("sel_dat_fil").num_lineas(), 2u);
        // This kind of panel refuses to close with nothing chosen, so a row is ticked before
        // accepting.
        d.lista("sel_dat_fil").pulsa_celda(0, 0);
        d.acepta();
    }));
    // Every object, element and row is gone.
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques);
    sin_restos();
}

// Every builder cancelled after the user's changes leaves the host's arrays as they were.
TEST_F(SeleleEntradaErronea, ACancelledDialogLeavesTheHostsData)
{
    // The starting values are chosen so that the changes made in the dialog would alter them: row
    // 0 gets ticked while the stored choice is 1, and row 1 gets selected while the single id is
    // 0.
    ArrULong *elegidos = ids({1});
    ArrULong *otros = ids({0});
    ArrBool *importar = booleanos({FALSO, FALSO});
    ArrBool *marcas = booleanos({CIERTO, FALSO});
    ULONG id = 0;
    // The groups builder takes its starting choices as an array of arrays, one entry per group.
    // There is one group below, so there is one entry.
    ArrPuntero *ids_por_grupo = arr_CreaPunteroTD(0, ArrULong);
    arr_AppendPunteroTD(ids_por_grupo, elegidos, ArrULong);
    // Functions and not ready-made panels: a panel takes over its objects and is used up by being
    // shown, so each one is built just before its turn in the loop. The id arrays are shared by
    // several builders, which is why they are checked after each dialog and not once at the end.
    const std::function<Panel_t *()> constructores[] = {
        [&] { return pnselele_panel_seleccion_elementos(objeto({u"A", u"B"}), 0, 0, elegidos); },
        [&] { return pnselele_panel_seleccion_elementos_puede_quedar_vacio(objeto({u"A", u"B"}), 0, 0, elegidos); },
        [&] { return pnselele_panel_seleccion_elementos_con_columnas(objeto({u"A", u"B"}), nullptr, nullptr, elegidos); },
        [&] { return pnselele_panel_seleccion_elementos_sin_referencias_repetidas(objeto({u"A", u"B"}), elegidos); },
        [&] { return pnselele_panel_sin_referencias_repetidas_y_sin_necesidad_de_seleccionar_alguno(objeto({u"A", u"B"}), elegidos); },
        [&] { return pnselele_panel_seleccion_un_elemento(objeto({u"A", u"B"}), 0, 0, &id); },
        [&] {
            // No existing references are given, so this panel has no question to ask. It is listed
            // for its two host arrays, the decisions and the chosen ids.
            return pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(objeto({u"A", u"B"}), textos({u"R", u"S"}),
                                                                           nullptr, importar, elegidos, nullptr, nullptr);
        },
        [&] {
            return pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(
                objeto({u"A", u"B"}), objeto({u"C"}), nullptr, nullptr, nullptr, nullptr, nullptr, elegidos, otros);
        },
        [&] {
            ArrPuntero *grupos = arr_CreaPunteroST(0, pnselele_t);
            arr_AppendPunteroST(grupos, objeto({u"A", u"B"}), pnselele_t);
            return pnselele_panel_seleccion_grupos_elementos_u(u"g", grupos, ids_por_grupo);
        },
        [&] { return pnselele_panel_seleccion_arr_bool(u"a", u"b", textos({u"A", u"B"}), marcas, 0, 0, FALSO); },
    };
    for (const auto &constructor : constructores) {
        // False is the answer for a cancelled dialog. A true here would mean that the cancel had
        // been taken as an acceptance.
        EXPECT_FALSE(muestra(constructor(), [](Dialogo &d) {
            // The boolean panel names its list differently from the others. The lookup with busca
            // may find nothing, so it decides which name to ask for.
            orv2_testing::Lista l(d.busca("sel_dat_fil") != nullptr ? d.componente("sel_dat_fil")
                                                                     : d.componente("datos_filas_bool"));
            // With more than one column, column 0 is the one to click for a change. A list with a
            // single column has no such cell, and moving the selected row is the change there.
            if (l.info().num_columnas > 1)
                l.pulsa_celda(0, 0);
            // Row 1 has id 1 in the single-choice panel, because objects made from texts number
            // their elements from zero. If the cancel stored it, id would no longer be 0.
            l.selecciona(1);
            d.cancela();
        }));
        EXPECT_EQ(valores(elegidos), std::vector<ULONG>{1});
        EXPECT_EQ(valores(otros), std::vector<ULONG>{0});
        EXPECT_EQ(valores(importar), (std::vector<VOBOOL>{FALSO, FALSO}));
        EXPECT_EQ(valores(marcas), (std::vector<VOBOOL>{CIERTO, FALSO}));
        EXPECT_EQ(id, 0u);
    }
    arr_DestruyePunteroConTipo(&ids_por_grupo, ArrULong);
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
