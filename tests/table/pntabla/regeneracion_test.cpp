// Regeneration: a change whose callback asks for it runs the host's fill function again and
// puts a new grid in place while the old one, with the old cells and host data, lives until the
// pointer next moves over the table; refreshes from the host's values; the pending flag.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/toolkit/paleta.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

// Host data attached to the table at each fill, used to see when a model dies.
struct Datos {
    int valor;
};
// A counter outside the tests because the destroy function receives only the data. A test that
// reads it sets it to zero first.
int datos_destruidos = 0;
void destruye_datos(Datos **datos)
{
    ++datos_destruidos;
    delete *datos;
    *datos = nullptr;
}

// The host of a regenerated table: its rows, the fill function's launches, and what the fill
// function does besides appending.
struct Host {
    std::vector<ULONG> valores;
    int rellenos = 0;
    VOBOOL reloj_al_rellenar = FALSO;
    std::function<void(struct pntabla_t *)> ademas;
    std::function<Callback *()> crea_cambio;  // the first cell's change callback, at each fill
};

// Fills the table from the host's values, one row for each. It runs once when it is registered and
// again at every regeneration, so whatever it sets must be set anew each time.
void rellena(Host *host, struct pntabla_t *pntabla)
{
    ++host->rellenos;
    // Sampled during the fill because the hourglass is gone again before the test can look.
    host->reloj_al_rellenar = toolkit_getReloj();
    pntabla_append_cabecera_u(pntabla, u"Valor", nullptr, nullptr, 2, 5, 0, nullptr);
    for (ULONG f = 0; f < host->valores.size(); ++f) {
        pntabla_append_dato_ulong(pntabla, f, 0, &host->valores[f], 0, 1000, 5, CIERTO);
        // The modifier takes no row or column, so it is called right after the append of the cell
        // it is meant for and before the next one. A new callback is made at each fill because the
        // table takes over the one it is given.
        if (f == 0 && host->crea_cambio) {
            Callback *c = host->crea_cambio();
            pntabla_modificador_set_callback_cambiado_dato(pntabla, &c);
        }
    }
    // The value is the number of the fill: 1 for the first model, 2 for the next.
    pntabla_append_dato_asociado_destruir(pntabla, new Datos{host->rellenos}, destruye_datos, Datos);
    // Runs last, when the rows are already in place.
    if (host->ademas)
        host->ademas(pntabla);
}

using Regeneracion = PanelTabla;

TEST_F(Regeneracion, AChangeAskingForItRebuildsTheGridAndTheOldOneLivesUntilThePointerMoves)
{
    datos_destruidos = 0;
    Host host;
    host.valores = {1, 2, 3, 4, 5, 6, 7, 8};
    // The value is added inside the callback, before its answer asks for the regeneration, so the
    // refill already finds nine values.
    Accion &cambio = accion("cambio", i_TREGEN_TABLA_CONSERVANDO_SELECCION,
                            [&](const void *) { host.valores.push_back(9); });
    host.crea_cambio = [&] { return callback_ulong(cambio); };
    pntabla_set_atributo_tipo_scroll(t, 1);
    pntabla_set_atributo_num_minimo_filas_tabla(t, 5, FALSO);
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    EXPECT_EQ(host.rellenos, 1) << "the fill function runs at once, before any panel";
    EXPECT_EQ(datos_destruidos, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Moves the scroll away from its start; otherwise a position that was lost could not be
        // told from one that was kept.
        d.desplaza("scroll_pntabla", 0, 40);
        Componente_t *viejo = d.componente("@1,0/ulon");
        // Counted with only the first grid alive, as the base for the two comparisons below.
        ULONG vivos = toolkit_num_componentes_vivos();
        d.escribe("@1,0/ulon", "10");
        EXPECT_EQ(host.rellenos, 2);
        EXPECT_EQ(host.reloj_al_rellenar, CIERTO) << "the hourglass shows while the table is filled";
        EXPECT_EQ(toolkit_getReloj(), FALSO);
        EXPECT_EQ(host.valores[0], 10u) << "the change was accepted before the regeneration";
        EXPECT_NE(d.componente("@1,0/ulon"), viejo) << "a new grid";
        EXPECT_EQ(texto(d.componente("@9,0/ulon")), "9") << "with the new row";
        EXPECT_GT(toolkit_num_componentes_vivos(), vivos) << "the old grid is still alive";
        EXPECT_EQ(datos_destruidos, 0) << "and the old model with it";
        tkusuario_detalle_t scroll = detalle(d.componente("scroll_pntabla"));
        EXPECT_EQ(scroll.scroll[1], 40u) << "the scroll position is kept";
        // Until this movement both grids and both sets of host data exist.
        d.raton("@2,0", RATON_MOVIDO);
        EXPECT_EQ(toolkit_num_componentes_vivos(), vivos + 2) << "a pointer movement closed the old grid: the new "
                                                                 "one has one more row, a wrapper and its edit";
        EXPECT_EQ(datos_destruidos, 1) << "with the host data attached before";
        d.acepta();
    }));
    // The first model's data went with the old grid, and the second's goes when the dialog closes.
    EXPECT_EQ(datos_destruidos, 2);
}

TEST_F(Regeneracion, ARegenerationFromInsideTheFillFunctionOrWithoutOneIsRefused)
{
    // Refused because no fill function has been registered yet.
    pntabla_regenera_panel(t, i_TREGEN_TABLA);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pntabla->func_regenera_pntabla) != NULL"});
    Host host;
    host.valores = {1};
    // Asks for a regeneration while the fill is still running. It is refused with a report, so the
    // fill does not call itself and rellenos stays at 1.
    host.ademas = [](struct pntabla_t *pntabla) { pntabla_regenera_panel(pntabla, i_TREGEN_TABLA); };
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pntabla->se_esta_regenerando == FALSO"});
    EXPECT_EQ(host.rellenos, 1);
    // Registering again reports the function and the item already set. The third report comes from
    // ademas, so the fill does run again.
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pntabla->func_regenera_pntabla == NULL",
                                                         "pntabla->item_regeneracion == NULL",
                                                         "pntabla->se_esta_regenerando == FALSO"}));
    // The cell is bound to a value inside host, so the table must go before host does.
    descarta();
}

TEST_F(Regeneracion, TheFillFunctionSetsTheTablesCallbacksAgainWithoutAReport)
{
    Host host;
    host.valores = {1, 2};
    Accion &tabla = accion("tabla", i_TREGEN_NINGUNA);
    host.ademas = [&](struct pntabla_t *pntabla) {
        // Each setter takes over its callback, so two are made, both pointing to the same Accion
        // and recording the same name.
        Callback *c1 = callback_ulong(tabla);
        pntabla_set_callback_cambiado_datos_tabla(pntabla, &c1);
        Callback *c2 = callback_ulong(tabla);
        pntabla_set_callback_cambiado_datos_columna(pntabla, 0, &c2);
    };
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    // No panel has been made yet, and the fill still runs a second time.
    pntabla_regenera_panel(t, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
    EXPECT_EQ(host.rellenos, 2);
    EXPECT_TRUE(toma_informes().empty());
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.escribe("@1,0/ulon", "3");
        // One edit launches the column's callback and the table's once each. If those of the first
        // fill had stayed alongside the new ones, there would be four entries.
        EXPECT_EQ(registro, (std::vector<std::string>{"tabla", "tabla"})) << "one column and one table callback";
        d.acepta();
    }));
}

// A change whose requests held a data regeneration leaves the refresh exports idle until a
// later change asks for none.
TEST_F(Regeneracion, TheRefreshExportsWaitWhileTheLastChangeAskedForADataRegeneration)
{
    Host host;
    host.valores = {1, 2};
    // What the next fill will make the change callback answer. Setting it alone has no effect,
    // since crea_cambio copies it into the Accion only when the table is filled.
    ULONG respuesta = i_TREGEN_TABLA_CONSERVANDO_SELECCION;
    Accion &cambio = accion("cambio", 0, {});
    host.crea_cambio = [&] {
        cambio.respuesta = respuesta;
        return callback_ulong(cambio);
    };
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // This change asks for a data regeneration, which refills the table and leaves the refresh
        // exports idle.
        d.escribe("@1,0/ulon", "5");
        // Changed behind the table's back, so the cell keeps showing 2 until something refreshes
        // it.
        host.valores[1] = 77;
        pntabla_actualiza_fila(t, 1);
        EXPECT_EQ(texto(d.componente("@2,0/ulon")), "2") << "the row refresh does nothing";
        pntabla_regenera_panel(t, i_TREGEN_CELDAS);
        EXPECT_EQ(texto(d.componente("@2,0/ulon")), "77") << "the dispatcher is not held back";
        respuesta = i_TREGEN_NINGUNA;
        // Refills the table only to bring the new answer into the Accion. The change typed next
        // asks for nothing, and that is what wakes the refresh exports.
        pntabla_regenera_panel(t, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
        d.escribe("@1,0/ulon", "6");
        host.valores[1] = 78;
        pntabla_actualiza_fila(t, 1);
        EXPECT_EQ(texto(d.componente("@2,0/ulon")), "78");
        d.acepta();
    }));
}

TEST_F(Regeneracion, RefreshesCompareBeforeTheySetAndReachOnlyTheirRegion)
{
    ULONG v[2][2] = {{1, 2}, {3, 4}};
    for (ULONG f = 0; f < 2; ++f)
        for (ULONG c = 0; c < 2; ++c)
            pntabla_append_dato_ulong(t, f, c, &v[f][c], 0, 100, 5, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        Componente_t *grid = d.componente("tabla/dinamico/tabla");
        // Counts the values set by code in the whole grid, so a refresh that wrote an equal value
        // would still raise it.
        ULONG antes = tkusuario_valores_por_codigo(grid, CIERTO);
        pntabla_actualiza_celda(t, 0, 0);
        pntabla_regenera_panel(t, i_TREGEN_CELDAS);
        EXPECT_EQ(tkusuario_valores_por_codigo(grid, CIERTO), antes) << "nothing changed: nothing set";
        // All four values change, but only three cells are refreshed: 0,1 by itself, then 0,0 and
        // 1,0 with column 0. Cell 1,1 still shows 4, which gives 9994.
        v[0][0] = v[0][1] = v[1][0] = v[1][1] = 9;
        pntabla_actualiza_celda(t, 0, 1);
        pntabla_actualiza_columna(t, 0);
        EXPECT_EQ(texto(d.componente("@1,0/ulon")) + texto(d.componente("@1,1/ulon")) +
                      texto(d.componente("@2,0/ulon")) + texto(d.componente("@2,1/ulon")),
                  "9994");
        // A cell outside the table is passed over without a report; the single report below comes
        // from 7, which is not a regeneration kind.
        pntabla_actualiza_celda(t, 5, 5);
        pntabla_regenera_panel(t, 7);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
        EXPECT_EQ(d.foco(), grid) << "the grid takes the focus after every request";
        d.acepta();
    }));
}

}  // namespace
