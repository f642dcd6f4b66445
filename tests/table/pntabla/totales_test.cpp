// Totals: the last row sums, under each column whose header asks for it, what the column's
// components hold, in the units of its first row's cell.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/vemoud.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Totales = PanelTabla;

// The totals row's texts, as describe prints the last grid row.
std::string total(Dialogo &d, ULONG fila_grid, ULONG columna)
{
    // The path goes down to the component named "texto" inside the cell, so the tests compare the
    // sum as displayed, decimals and units included.
    return PanelTabla::texto(d.componente("@" + std::to_string(fila_grid) + "," + std::to_string(columna) + "/texto"));
}

TEST_F(Totales, TheTotalsRowSumsWhatTheComponentsHold)
{
    // The sum is 1.5 + 2.5 = 4.00, and 1.5 + 2.0 = 3.50 once the second cell is retyped. The
    // header takes grid row 0 and the data rows 1 and 2, which puts the totals in row 3.
    double precio[2] = {1.5, 2.5};
    pntabla_append_cabecera_u(t, u"Concepto", nullptr, nullptr, 0, 8, 0, nullptr);
    pntabla_append_cabecera_con_total_final_u(t, u"Precio", nullptr, 2, 6, FALSO, nullptr);
    for (ULONG f = 0; f < 2; ++f) {
        pntabla_append_dato_etiqueta_u(t, f, 0, u"x", nullptr, 0, FALSO);
        pntabla_append_dato_double(t, f, 1, &precio[f], 0.0, 100.0, 0.01, 145, 8, CIERTO);
    }
    // With this set, the typed 2.0 stays in the component and precio[1] keeps 2.5, so the new
    // total can only come from the component.
    pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(t);
    // Four rows at least means two fillers for the two data rows; below the totals they take grid
    // rows 4 and 5, hence the search for row 5 with one line per column.
    pntabla_set_atributo_num_minimo_filas_tabla(t, 4, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(texto(d.componente("@3,0/negrita")), "Total");
        EXPECT_EQ(total(d, 3, 1), "4.00");
        d.escribe("@2,1/doub", "2.0");
        EXPECT_EQ(total(d, 3, 1), "3.50") << "a value typed counts before it is accepted";
        EXPECT_EQ(precio[1], 2.5);
        EXPECT_EQ(lineas(d.describe(), "en=(5,").size(), 2u) << "the fillers go under the totals row";
        d.acepta();
    }));
}

// The total is 1.0 from the first row plus 3.5 from the label, shown in the first row's metres.
// The hidden 2.0 would make it 6.5 and the wide block's 2.0 would add as much again, so a wrong
// inclusion shows in the figure.
TEST_F(Totales, HiddenCellsAndBlocksAddNothingLabelsTheirNumberAndTheFirstRowGivesTheUnits)
{
    double a = 1.0;
    double b = 2.0;
    vemoud_unidades_t *metros = vemoud_crea_unidades_u(u"m", 1);
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 0, 4, 0, nullptr);
    pntabla_append_cabecera_con_total_final_u(t, u"B", nullptr, 2, 6, FALSO, nullptr);
    // This block covers a single cell, column 1 alone, and does count, unlike the one in row 3,
    // which spans columns 0 and 1.
    pntabla_append_dato_double_en_bloque_vemoud(t, 0, 1, 0, 1, &a, metros, 8, CIERTO);
    pntabla_append_dato_etiqueta_u(t, 1, 1, u"3.5", nullptr, 2, FALSO);
    Callback *oculta = callback_vobool(accion("oculta"), FALSO);
    pntabla_append_dato_double(t, 2, 1, &b, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    // The call takes no position: it acts on the cell just appended, so it must come before the
    // next append.
    pntabla_modificador_set_callback_visibilidad_dato(t, &oculta);
    pntabla_append_dato_double_en_bloque(t, 3, 0, 3, 1, &b, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(total(d, 5, 1), "4.5 m");
        d.acepta();
    }));
    // The units were handed to a cell, so they are destroyed after the dialog has ended.
    vemoud_destruye_unidades(&metros);
}

TEST_F(Totales, OneRowHasNoTotalsRowAndColumnZeroIsNoTotal)
{
    double a = 1.0;
    pntabla_append_cabecera_con_total_final_u(t, u"A", nullptr, 2, 6, FALSO, nullptr);
    pntabla_append_dato_double(t, 0, 0, &a, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // With the header in row 0 and the single data row in 1, a totals row would be grid row 2.
        EXPECT_EQ(d.busca("@2,0"), nullptr);
        d.acepta();
    }));
    struct pntabla_t *dos = pntabla_crea_vacio();
    pntabla_append_cabecera_con_total_final_u(dos, u"A", nullptr, 2, 6, FALSO, nullptr);
    pntabla_append_dato_double(dos, 0, 0, &a, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    pntabla_append_dato_double(dos, 1, 0, &a, 0.0, 10.0, 0.01, 145, 8, CIERTO);
    // Building the panel is enough to raise the report, so no dialog is launched and the test
    // destroys the panel itself.
    struct Panel_t *panel = pntabla_panel(&dos);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"i > 0"});
    panel_destruye(&panel);
}

// Paged, the cells of other pages have no components: they add their bound values.
TEST_F(Totales, CellsOfOtherPagesAddTheirBoundValues)
{
    // Thirty ones in pages of 25 put the totals in grid row 26, after the header and the visible
    // rows. The 25 components and the 5 bound values give 30; typing 11 in the first row makes it
    // 11 + 24 + 5 = 40.
    std::vector<ULONG> valores(30, 1);
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 0, 4, 0, nullptr);
    pntabla_append_cabecera_con_total_final_u(t, u"B", nullptr, 2, 6, FALSO, nullptr);
    for (ULONG f = 0; f < 30; ++f) {
        // Column 0 cannot carry a total, so it is filled with empty cells and the numbers go in
        // column 1.
        pntabla_append_dato_vacio(t, f, 0);
        pntabla_append_dato_ulong(t, f, 1, &valores[f], 0, 100, 5, CIERTO);
    }
    pntabla_set_atributo_mostrar_por_paginas(t, 25);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(total(d, 26, 1), "30");
        d.escribe("@1,1/ulon", "11");
        EXPECT_EQ(total(d, 26, 1), "40");
        d.acepta();
    }));
}

}  // namespace
