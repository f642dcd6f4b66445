// The mouse over a table: a click moves the focus on its release, a click on the focus cell opens
// its edit, the right button clears the marks unless on the cell being edited, and a drag marks
// the cells under a rectangle drawn on the grid and erased by drawing it again.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Raton = PanelTabla;

// The layer a cell is showing: in these tests 0 is the plain text and 1 is the edit.
ULONG capa(Dialogo &d, const std::string &ruta)
{
    return dispcapa_getCapa(panel_getPanel(d.componente(ruta)));
}

TEST_F(Raton, AClickMovesTheFocusOnItsReleaseAndOpensTheEditOfTheFocusCell)
{
    // The table keeps the address of each string, so the vector has its final size from the start
    // and must not grow while the table lives.
    std::vector<WCHAR *> textos(4, nullptr);
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    // The index is split into row and column, two to a row: i = 3 gives row 1, column 1.
    for (ULONG i = 0; i < 4; ++i)
        pntabla_append_dato_texto_u(t, i / 2, i % 2, &textos[i], 10, CIERTO);
    Callback *click = callback_void(accion("click"));
    pntabla_set_callback_seleccion_fila(t, &click, nullptr, ORV2_INDICE_NINGUNO);
    pntabla_set_celda_seleccionada(t, 0, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Drops any launch made by setting the focus or by showing the panel, so the counts below
        // belong to the script's clicks alone.
        registro.clear();
        // Paths count grid rows, where the data starts at 1, while the exports count data rows
        // from 0: "@1,1" is row 0, column 1, and the focus cell 0,0 is "@1,0".
        d.raton("@1,1", RATON_PULSADO);
        d.raton("@2,1", RATON_SOLTADO);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 0u) << "released on another cell: no move";
        EXPECT_TRUE(registro.empty());
        EXPECT_EQ(capa(d, "@1,0"), 0u);
        d.clic("@1,0/texto");
        EXPECT_EQ(capa(d, "@1,0"), 1u) << "a click on the focus cell's text opens its edit";
        EXPECT_EQ(registro.size(), 1u);
        d.clic("@1,0");
        EXPECT_EQ(capa(d, "@1,0"), 1u);
        EXPECT_EQ(registro.size(), 1u) << "a second click changes nothing";
        d.acepta();
    }));
    // The edits write through these addresses, so the strings are freed only after the dialog has
    // closed and taken the table with it.
    for (WCHAR *&texto : textos)
        widestr_destruye_opcional(&texto);
}

TEST_F(Raton, TheRightButtonClearsTheMarksUnlessOnTheCellBeingEdited)
{
    std::vector<WCHAR *> textos(4, nullptr);
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    pntabla_set_atributo_seleccion_multiple(t);
    pntabla_set_atributo_muestra_seleccion(t, 3);
    for (ULONG i = 0; i < 4; ++i)
        pntabla_append_dato_texto_u(t, i / 2, i % 2, &textos[i], 10, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        d.clic("@1,0");
        // A Control click both marks the cell and opens its edit, which gives the right button an
        // edited cell and a mark to act on.
        d.clic("@2,1", 0, 0, 1, TECLA_MOD_CONTROL);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 1), CIERTO);
        EXPECT_EQ(capa(d, "@2,1"), 1u);
        // The argument before the modifiers is the button: 1 is the left one and 2 the right one.
        d.clic("@2,1", 0, 0, 2);
        EXPECT_EQ(capa(d, "@2,1"), 1u) << "on the cell being edited: left alone";
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 1), CIERTO);
        d.clic("@1,1", 0, 0, 2);
        EXPECT_EQ(capa(d, "@2,1"), 0u) << "elsewhere: editing left";
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 1), FALSO) << "and the marks cleared";
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u) << "the focus stays";
        d.acepta();
    }));
    for (WCHAR *&texto : textos)
        widestr_destruye_opcional(&texto);
}

struct Etiquetas {
    ULONG filas;
};

// The fill function of the label tables, three columns wide: with three rows, i = 5 lands on row
// 1, column 2. It sets the selection attributes itself, so each refill sets them again.
void rellena_etiquetas(Etiquetas *e, struct pntabla_t *pntabla)
{
    pntabla_set_atributo_seleccion_multiple(pntabla);
    pntabla_set_atributo_muestra_seleccion(pntabla, 3);
    for (ULONG i = 0; i < 3 * e->filas; ++i)
        pntabla_append_dato_etiqueta_u(pntabla, i / 3, i % 3, u"x", nullptr, 0, FALSO);
}

// Reads the marks of a 3 by 3 table row by row, so index 4 is the middle cell. The size is fixed
// here and does not follow Etiquetas.
std::vector<bool> marcas(struct pntabla_t *t)
{
    std::vector<bool> r;
    for (ULONG i = 0; i < 9; ++i)
        r.push_back(pntabla_es_celda_con_seleccion_multiple(t, i / 3, i % 3) == CIERTO);
    return r;
}

// Cells sit 100 px a column and 20 a row apart (data from grid row 1): a drag counts only
// beyond 3 px both ways; the range's cells show their coming mark while it lasts.
TEST_F(Raton, ADragMarksTheRangeUnderItsRectangle)
{
    Etiquetas e{3};
    pntabla_set_atributo_con_regeneracion_panel(t, rellena_etiquetas, &e, FALSO, Etiquetas);
    const std::string grid = "tabla/dinamico/tabla";
    // Indexes 0, 1, 3 and 4, the upper left square of two rows by two columns.
    const std::vector<bool> cuatro{true, true, false, true, true, false, false, false, false};
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // The colour before any drag, against which the coming mark is compared.
        ULONG base = detalle(d.componente("@1,0")).color_fondo;
        d.arrastra("@1,0", 5, 5, "@1,0", 15, 7);
        EXPECT_EQ(d.num_dibujos(grid), 0u) << "10 right and 2 down: nothing drawn";
        // The movement passes the limit to the right but not downwards, so it does not count as a
        // drag and marks nothing.
        EXPECT_EQ(marcas(t), std::vector<bool>(9, false));
        d.raton("@1,0", RATON_PULSADO, 5, 5);
        d.raton("@1,0", RATON_ARRASTRADO, 15, 15);
        // Cell offsets become grid coordinates: row 1 starts at y = 20, so 5,5 becomes 5,25 and
        // 15,15 becomes 15,35.
        EXPECT_EQ(d.rectangulos(grid), (std::vector<std::array<int32_t, 4>>{{5, 25, 15, 35}}));
        EXPECT_NE(detalle(d.componente("@1,0")).color_fondo, base) << "the range shows its coming mark";
        EXPECT_EQ(marcas(t), std::vector<bool>(9, false)) << "not committed yet";
        d.raton("@2,1", RATON_ARRASTRADO, 5, 5);
        // Cell "@2,1" starts at 100,40, so its 5,5 is 105,45. The start corner stays where the
        // button was pressed.
        EXPECT_EQ(d.rectangulos(grid), (std::vector<std::array<int32_t, 4>>{{5, 25, 105, 45}})) << "one at a time";
        d.raton("@2,1", RATON_SOLTADO, 5, 5);
        EXPECT_EQ(marcas(t), cuatro) << "the release commits";
        EXPECT_TRUE(d.rectangulos(grid).empty()) << "erased by drawing it again";
        // The first rectangle is drawn and erased, then the second is drawn and erased: four
        // drawings.
        EXPECT_EQ(d.num_dibujos(grid), 4u);
        // Both start at 9, a position the table does not have, so outputs left unwritten would
        // fail the comparison.
        ULONG fila = 9, columna = 9;
        pntabla_get_posicion_celda_seleccionada(t, &fila, &columna, nullptr, nullptr);
        EXPECT_EQ(std::make_pair(fila, columna), std::make_pair(ULONG{0}, ULONG{0}))
            << "the short drag was a click; the long one moved no focus";
        d.arrastra("@1,0", 5, 5, "@2,1", 5, 5, TECLA_MOD_CONTROL);
        EXPECT_EQ(marcas(t), std::vector<bool>(9, false)) << "Control over marked cells unmarks them";
        // This drag gets no release. The plain movement that follows is what ends it, and all nine
        // cells are committed.
        d.raton("@1,0", RATON_PULSADO, 5, 5);
        d.raton("@3,2", RATON_ARRASTRADO, 5, 5);
        d.raton("@3,2", RATON_MOVIDO, 5, 5);
        EXPECT_EQ(marcas(t), std::vector<bool>(9, true)) << "with multiple selection a movement ends the drag";
        EXPECT_TRUE(d.rectangulos(grid).empty());
        // Without Shift or Control a new drag clears the marks outside its range.
        d.arrastra("@1,0", 5, 5, "@2,1", 5, 5);
        // The nine marks of the drag before shrink to the four of this range.
        EXPECT_EQ(marcas(t), cuatro);
        d.acepta();
    }));
}

// A drag whose grid a regeneration replaced ends without reading the cells of the old grid.
TEST_F(Raton, ADragUnderWayWhenARegenerationReplacesTheGrid)
{
    Etiquetas e{3};
    pntabla_set_atributo_con_regeneracion_panel(t, rellena_etiquetas, &e, FALSO, Etiquetas);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Kept by address because after the regeneration the same path leads to the new cell. The
        // old one stays alive until the pointer moves over the table.
        Componente_t *viejo = d.componente("@1,0");
        d.raton("@1,0", RATON_PULSADO, 5, 5);
        d.raton("@2,1", RATON_ARRASTRADO, 5, 5);
        pntabla_regenera_panel(t, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
        EXPECT_NE(d.componente("@1,0"), viejo);
        // Sent straight to the old component, since the script's own raton takes a path and would
        // reach the new grid.
        EXPECT_EQ(tkusuario_raton(viejo, RATON_SOLTADO, 5, 5, 1, 0), TKUSUARIO_CERRADO) << "no longer in the dialog";
        d.raton("@2,1", RATON_SOLTADO, 5, 5);
        EXPECT_TRUE(d.rectangulos("tabla/dinamico/tabla").empty());
        // The release on the new grid finds no drag to finish, so the range marked on the old grid
        // is not committed.
        EXPECT_EQ(marcas(t), std::vector<bool>(9, false));
        d.acepta();
    }));
}

}  // namespace
