// The ready-made buttons over a host's pointer array: delete moves the focus row up from the
// last row and leaves none on a single row, copy selects the new last row, an index past the
// array's end is refused, and missing arguments append nothing.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/arrays.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using BotonesArray = PanelTabla;

struct Item {
    int numero;
};

int destruidos = 0;

void destruye_item(Item **item)
{
    ++destruidos;
    delete *item;
    *item = nullptr;
}

Item *copia_item(const Item *item)
{
    return new Item(*item);
}

// The host: its array and a fill function giving each item a row of a label, a delete button
// and a copy button.
struct Host {
    ArrPuntero *items = arr_CreaPunteroConTipo(0, Item);
    int rellenos = 0;

    explicit Host(int num)
    {
        for (int i = 0; i < num; ++i)
            arr_AppendPunteroConTipo(items, new Item{i}, Item);
    }
    ~Host() { arr_DestruyeEstructurasConTipo(&items, destruye_item, Item); }
    ULONG num() const { return arr_NumElemsPunteroConTipo(items, Item); }
    int numero(ULONG i) const { return arr_GetPunteroConTipo(items, i, Item)->numero; }
};

void rellena(Host *host, struct pntabla_t *pntabla)
{
    ++host->rellenos;
    for (ULONG i = 0; i < host->num(); ++i) {
        pntabla_append_dato_etiqueta_u(pntabla, i, 0, u"item", nullptr, 0, FALSO);
        pntabla_append_dato_boton_borrar_array(pntabla, i, 1, i, 1, 0, host->items, i, destruye_item, Item);
        pntabla_append_dato_boton_copiar_array(pntabla, i, 2, i, 2, 0, host->items, i, copia_item, Item);
    }
}

std::string celda(ULONG fila, ULONG columna)
{
    return "@" + std::to_string(fila + 1) + "," + std::to_string(columna);
}

TEST_F(BotonesArray, DeleteMovesTheFocusRowUpFromTheLastAndLeavesNoneOnASingleRow)
{
    struct Caso {
        int items;
        ULONG fila;            // the row whose delete button is clicked
        ULONG foco_despues;    // ORV2_INDICE_NINGUNO: no focus row
    };
    for (const Caso &caso : {Caso{3, 2, 1}, Caso{3, 0, 0}, Caso{1, 0, ORV2_INDICE_NINGUNO}}) {
        SCOPED_TRACE(std::to_string(caso.items) + " items, delete on row " + std::to_string(caso.fila));
        destruidos = 0;
        Host host(caso.items);
        struct pntabla_t *tabla = pntabla_crea_vacio();
        pntabla_set_atributo_con_regeneracion_panel(tabla, rellena, &host, FALSO, Host);
        pntabla_set_fila_seleccionada(tabla, caso.fila);
        usuario.espera("tabla", [&](Dialogo &d) {
            d.clic(celda(caso.fila, 1));
            EXPECT_EQ(host.num(), ULONG(caso.items - 1));
            EXPECT_EQ(destruidos, 1);
            EXPECT_EQ(host.rellenos, 2) << "regenerated from the fill function";
            EXPECT_EQ(pntabla_get_num_filas(tabla), ULONG(caso.items - 1));
            EXPECT_EQ(pntabla_get_fila_seleccionada(tabla), caso.foco_despues);
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(BotonesArray, CopyAppendsACopyAndSelectsTheNewLastRow)
{
    Host host(2);
    pntabla_set_atributo_con_regeneracion_panel(t, rellena, &host, FALSO, Host);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic(celda(0, 2));
        ASSERT_EQ(host.num(), 3u);
        EXPECT_EQ(host.numero(2), 0) << "a copy of the first item";
        EXPECT_NE(arr_GetPunteroConTipo(host.items, 2, Item), arr_GetPunteroConTipo(host.items, 0, Item));
        EXPECT_EQ(pntabla_get_num_filas(t), 3u);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 2u);
        d.acepta();
    }));
}

// Without a fill function the grid keeps the buttons of the old indices: the button of the last
// row then points past the array.
TEST_F(BotonesArray, AnIndexPastTheArrayIsRefusedAndEditingOffDoesNothing)
{
    destruidos = 0;
    Host host(2);
    rellena(&host, t);
    pntabla_set_con_edicion_habilitada(t, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic(celda(0, 1));
        d.clic(celda(0, 2));
        EXPECT_EQ(host.num(), 2u) << "editing off";
        pntabla_set_con_edicion_habilitada(t, 1);
        d.clic(celda(0, 1));
        EXPECT_EQ(host.num(), 1u);
        EXPECT_EQ(host.numero(0), 1);
        d.clic(celda(1, 1));
        d.clic(celda(1, 2));
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"ind_elemento < arr_NumElemsPuntero(array)",
                                                             "ind_elemento < arr_NumElemsPuntero(array)"}));
        EXPECT_EQ(host.num(), 1u);
        EXPECT_EQ(destruidos, 1);
        d.acepta();
    }));
}

TEST_F(BotonesArray, AMissingArrayOrFunctionAppendsNothing)
{
    Host host(1);
    pntabla_nousar_append_dato_boton_copiar_array(t, 0, 0, 0, 0, 0, host.items, 0, vo_copiador_t{});
    pntabla_nousar_append_dato_boton_borrar_array(t, 0, 1, 0, 1, 0, host.items, 0, vo_destructor_t{});
    pntabla_append_dato_boton_borrar_array(t, 0, 2, 0, 2, 0, static_cast<ArrPuntero *>(nullptr), 0, destruye_item,
                                           Item);
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"(func_copia_item) != NULL", "(destruye) != NULL", "(array) != NULL"}));
    EXPECT_EQ(pntabla_get_num_filas(t), 0u);
    descarta();
}

}  // namespace
