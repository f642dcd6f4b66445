// The requests of one change merged: the strongest of kinds 3 to 6 runs once (the last column
// request's column), else every request in order; the pending flag follows the requests.
#include "interno.h"
#include "tabla_prueba.h"

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

// One call received by registra. con_posicion tells a null position from column 0, since columna
// is 0 in both.
struct Llamada {
    ULONG tipo;
    bool con_posicion;
    ULONG columna;
    bool operator==(const Llamada &) const = default;
};
std::vector<Llamada> llamadas;

void registra(struct pntabla_t *, ULONG tipo, const i_posicion_t *posicion)
{
    llamadas.push_back({tipo, posicion != nullptr, posicion != nullptr ? posicion->ind_colu_ini : 0});
}

struct Peticion {
    ULONG tipo;
    ULONG columna;
};

struct Caso {
    const char *nombre;
    std::vector<Peticion> peticiones;
    std::vector<Llamada> esperadas;
    VOBOOL regenera_todo;
};

using Regeneraciones = TablaPrueba;

// From 1, 3 at column 2 and 3 at column 4 one call remains: kind 3 at column 4. From 4, 5, 3 kind
// 5 remains, with no position. The flag goes up in the two cases that hold kinds 4 to 6.
TEST_F(Regeneraciones, TheStrongestLargeRequestRunsOnceElseEachInOrder)
{
    const Caso casos[] = {
        {"1, 3 at column 2, 3 at column 4", {{1, 0}, {3, 2}, {3, 4}}, {{3, true, 4}}, FALSO},
        {"1, 2", {{1, 0}, {2, 5}}, {{1, true, 0}, {2, true, 5}}, FALSO},
        {"4, 5, 3", {{4, 0}, {5, 0}, {3, 1}}, {{5, false, 0}}, CIERTO},
        {"6, 5", {{6, 0}, {5, 0}}, {{6, false, 0}}, CIERTO},
        {"0", {{0, 7}}, {{0, true, 7}}, FALSO},
        {"9 is no kind", {{9, 0}, {1, 1}}, {{1, true, 1}}, FALSO},
    };
    // The requests end in this function pointer, so the calls are recorded and no panel is needed.
    t->func_regenera_panel_tabla = registra;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        llamadas.clear();
        ArrULong *tipos = arr_CreaULong(0);
        ArrPuntero *posiciones = arr_CreaPunteroConTipo(0, i_posicion_t);
        VOBOOL todo = FALSO;
        for (const Peticion &p : caso.peticiones) {
            // Lives for one pass, yet its column is used after the loop, so i_append_regeneracion
            // has to copy it.
            i_posicion_t posicion{0, p.columna, 0, p.columna};
            i_append_regeneracion(tipos, posiciones, &todo, p.tipo, &posicion);
        }
        EXPECT_EQ(todo, caso.regenera_todo);
        // Takes both arrays over and nulls the pointers, so they cannot be used for a second
        // round.
        i_aplica_regeneraciones(t, &tipos, &posiciones);
        EXPECT_EQ(tipos, nullptr);
        EXPECT_EQ(posiciones, nullptr);
        EXPECT_EQ(llamadas, caso.esperadas);
        if (caso.peticiones.front().tipo == 9) {
            EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
        }
    }
}

// The grid shows the focus cell of display kind 2 in a colour of its own.
TEST_F(Regeneraciones, TheSecondSelectionColourFollowsTheDisplayKind)
{
    ULONG numero = 1;
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 10, 2, CIERTO);
    for (ULONG tipo : {1u, 2u, 3u}) {
        SCOPED_TRACE(tipo);
        t->seleccion->tipo_muestra_seleccion = tipo;
        // Reset so that a colour left by the pass before cannot satisfy the check.
        t->seleccion->color_seleccion_2 = 0;
        struct Panel_t *grid = i_panel_tabla(t);
        // Theme entry 79 for kind 2 and 78 for the other two.
        EXPECT_EQ(t->seleccion->color_seleccion_2, pnpaleta_color_rgbe_tema_fondo(tipo == 2 ? 79 : 78));
        i_olvida_grid(t);
        panel_destruye(&grid);
    }
}

}  // namespace
