// The grid: its layout, the header groups and headers, empty and filler cells, row numbers,
// the title, the bottom expansion, the scroll area, the border, the looks, and the build at the
// first showing.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/toolkit/paleta.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Grid = PanelTabla;

// Titles are "C0", "C1" and so on, made by adding the index to the character '0', so they are
// digits only up to ten headers. The 0 after the alignment is the least width in characters: none
// asked.
void cabeceras(struct pntabla_t *t, ULONG num)
{
    for (ULONG i = 0; i < num; ++i) {
        std::u16string titulo = u"C" + std::u16string(1, static_cast<char16_t>(u'0' + i));
        pntabla_append_cabecera_u(t, titulo.c_str(), nullptr, nullptr, 2, 0, 1, nullptr);
    }
}

// Fills every cell from row 0 and column 0 with the label "x". Tests that want a gap append fewer
// columns here than they have headers.
void etiquetas(struct pntabla_t *t, ULONG filas, ULONG columnas)
{
    for (ULONG f = 0; f < filas; ++f)
        for (ULONG c = 0; c < columnas; ++c)
            pntabla_append_dato_etiqueta_u(t, f, c, u"x", nullptr, 0, FALSO);
}

// The layout line of the grid panel, "panel \"tabla\" grid 3x3 ...".
std::string layout(Dialogo &d)
{
    // The description names the panel on more than one line and the second is the grid's own. at()
    // throws when there is no second match, so a changed description fails the test instead of
    // reading past the end.
    return PanelTabla::lineas(d.describe(), "panel \"tabla\" ").at(1);
}

TEST_F(Grid, SingleCellsUnderHeadersUseAGridThatFillsTheMissingCells)
{
    cabeceras(t, 3);
    etiquetas(t, 2, 2);
    // Row 0 gets its third cell and row 1 does not. The header takes grid row 0, so data row 1 is
    // grid row 2 and the gap is at "@2,2".
    pntabla_append_dato_etiqueta_u(t, 0, 2, u"x", nullptr, 0, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Only the first 27 characters are compared, up to "alin", so the size of 3 by 3 is
        // checked and the alignments that follow are left open.
        EXPECT_EQ(layout(d).substr(0, 27), "panel \"tabla\" grid 3x3 alin");
        EXPECT_EQ(texto(d.componente("@2,2/texto")), " ") << "an empty cell where none was appended";
        d.acepta();
    }));
}

TEST_F(Grid, ABlockOrNoHeadersUseATableLayoutThatLeavesGapsEmpty)
{
    cabeceras(t, 3);
    etiquetas(t, 2, 2);
    // The block covers data rows 2 and 3 and columns 0 and 1. One grid row lower because of the
    // header, its last cell is "@4,1", and looking there finds the block itself.
    pntabla_append_dato_etiqueta_en_bloque_u(t, 2, 0, 3, 1, u"bloque", nullptr, 0, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(layout(d).substr(0, 20), "panel \"tabla\" tabla ");
        EXPECT_EQ(d.busca("@2,2"), nullptr) << "no empty cell is made in a table layout";
        EXPECT_EQ(texto(d.componente("@4,1/texto")), "bloque") << "the block covers rows 3 and 4 of the grid";
        d.acepta();
    }));
}

// Groups at levels 0 and 1 give two group rows: the headers in row 2, the data from row 3; a
// header under no group spans rows 0 to 2, one under a level-1 group only rows 1 and 2.
TEST_F(Grid, HeaderGroupsTakeRowsAboveTheHeaders)
{
    // Column 0 ends up under both groups, column 1 under the level-1 group alone and columns 2 and
    // 3 under none, so one table shows the three ways a header can span rows.
    cabeceras(t, 4);
    etiquetas(t, 1, 4);
    pntabla_append_grupo_cabeceras_u(t, u"Alto", nullptr, 0, 1, 1, 1);
    pntabla_append_grupo_cabeceras_u(t, u"Bajo", nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        std::string descripcion = d.describe();
        // Groups and headers are panels of the same name: 2 groups and 4 headers.
        EXPECT_EQ(lineas(descripcion, "panel \"cabecera\"").size(), 6u);
        EXPECT_EQ(lineas(descripcion, "en=(0,0)-(0,1)").size(), 1u) << "the level-1 group";
        // The space after the bracket keeps out a panel that starts in the same cell but spans
        // more, which would read "(1,0)-(".
        EXPECT_EQ(lineas(descripcion, "en=(1,0) ").size(), 1u) << "the level-0 group";
        EXPECT_EQ(lineas(descripcion, "en=(2,0) ").size(), 1u) << "its header";
        EXPECT_EQ(lineas(descripcion, "en=(1,1)-(2,1)").size(), 1u) << "a header under the level-1 group only";
        EXPECT_EQ(lineas(descripcion, "en=(0,2)-(2,2)").size(), 1u) << "a header under no group";
        EXPECT_EQ(texto(d.componente("@3,3/texto")), "x") << "the data start at row 3";
        d.acepta();
    }));
}

TEST_F(Grid, AnUntitledLevelZeroGroupReachesTheHeaderRowAndHidesItsHeaders)
{
    // The first header has no title, and the group below covers only its column. The group then
    // takes both the group row and the header row, and no panel is made for that header.
    pntabla_append_cabecera_u(t, nullptr, nullptr, nullptr, 2, 0, 1, nullptr);
    pntabla_append_cabecera_u(t, u"B", nullptr, nullptr, 2, 0, 1, nullptr);
    etiquetas(t, 1, 2);
    pntabla_append_grupo_cabeceras_u(t, u"G", nullptr, 0, 0, 0, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        std::string descripcion = d.describe();
        EXPECT_EQ(lineas(descripcion, "en=(0,0)-(1,0)").size(), 1u) << "the group down to the header row";
        EXPECT_EQ(lineas(descripcion, "panel \"cabecera\"").size(), 2u) << "the group and header B";
        d.acepta();
    }));
}

TEST_F(Grid, WithoutHeaderRowTheHeadersAreEmptyPanelsOfTheirLeastWidth)
{
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 2, 4, 1, nullptr);
    pntabla_append_cabecera_u(t, u"B", nullptr, nullptr, 2, 1, 1, nullptr);
    etiquetas(t, 1, 2);
    // Turning the header row off does not renumber the grid: row 0 stays, as panels that only
    // carry widths.
    pntabla_set_atributo_con_cabecera(t, FALSO);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // The least width was given as 4 characters, and 4 x 8 = 32 pixels. The second header asks
        // for 1 character, too little to set any.
        EXPECT_EQ(detalle(d.componente("@0,0")).ancho_minimo, 32u) << "8 pixels a character";
        EXPECT_EQ(detalle(d.componente("@0,1")).ancho_minimo, 0u) << "below 2 characters: no least size";
        // In plano_lados the first index is the side, 3 for the bottom and 1 for the right;
        // element 1 tells whether a line is drawn and element 2 its colour.
        EXPECT_EQ(detalle(d.componente("@0,0")).plano_lados[3][1], 0u) << "no bottom line";
        d.acepta();
    }));
}

TEST_F(Grid, RowNumbersFillersAndTheTitle)
{
    cabeceras(t, 1);
    etiquetas(t, 5, 1);
    // The position column takes grid column 0 and pushes the data to column 1, which is why the
    // cells below are looked up as "@6,1" and "@7,1".
    pntabla_set_atributo_con_columna_posicion(t, CIERTO);
    // Five rows with a least of 8 leave three fillers, in grid rows 6 to 8 under the header row,
    // so nothing exists at row 9.
    pntabla_set_atributo_num_minimo_filas_tabla(t, 8, CIERTO);
    pntabla_set_atributo_titulo_tabla_u(t, u"Título", 2);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Numbers start at 1, so grid row 5 holds data row 4 and shows 5, padded on the left with
        // a space.
        EXPECT_EQ(texto(d.componente("@5,0/texto")), " 5.");
        ULONG fila_par = detalle(d.componente("@7,1")).plano_fondo;   // filler row index 6
        ULONG fila_impar = detalle(d.componente("@6,1")).plano_fondo; // filler row index 5
        EXPECT_NE(fila_par, fila_impar) << "alternating filler rows";
        EXPECT_EQ(d.busca("@9,1"), nullptr);
        std::vector<std::string> titulo = lineas(d.describe(), "texto=\"Título\"");
        EXPECT_EQ(titulo, std::vector<std::string>{"texto \"negrita\" texto=\"Título\" justificacion=centro negrita"});
        EXPECT_EQ(lineas(d.describe(), "panel \"tit_y_tabla\" caja_vertical alinea=2p,7p").size(), 1u);
        d.acepta();
    }));
}

// One table and the scroll area expected of it. The visible height in alto counts only when a
// scroll panel is named.
struct CasoScroll {
    ULONG tipo_scroll;
    ULONG filas;
    ULONG minimo;
    ULONG pegado;
    ULONG expansion;
    const char *panel;  // the scroll panel's name, or null: none
    ULONG alto;
};

TEST_F(Grid, TheScrollAreaShowsTheLeastRowsAtTheirLineHeight)
{
    // The height is the least rows times the line height, and the cases fit 5 rows when no least
    // is given. With pegado 0 a line is 20 pixels: 5 x 20 = 100. With pegado 1 or 2 it is 18: 5 x
    // 18 = 90 and 12 x 18 = 216. The last case has 3 rows, under its least of 5, and no expansion,
    // so it gets no scroll panel although a scroll type is set; the third has as few rows but does
    // expand.
    const CasoScroll casos[] = {
        {1, 30, 0, 0, 0, "scroll_pntabla", 100}, {1, 30, 12, 2, 0, "scroll_pntabla", 216},
        {2, 3, 5, 0, 2, "scroll_pntabla", 100},  {3, 30, 0, 1, 0, "scrollview", 90},
        {0, 30, 0, 0, 0, nullptr, 0},            {1, 3, 5, 0, 0, nullptr, 0},
    };
    for (const CasoScroll &c : casos) {
        SCOPED_TRACE("scroll " + std::to_string(c.tipo_scroll) + ", " + std::to_string(c.filas) + " rows");
        // Each case needs a new table because its panel takes the table over.
        struct pntabla_t *tabla = pntabla_crea_vacio();
        etiquetas(tabla, c.filas, 1);
        pntabla_set_atributo_tipo_scroll(tabla, c.tipo_scroll);
        pntabla_set_atributo_num_minimo_filas_tabla(tabla, c.minimo, FALSO);
        pntabla_set_atributo_pegado(tabla, c.pegado);
        pntabla_set_atributo_tipo_expansion(tabla, c.expansion);
        usuario.espera("tabla", [&](Dialogo &d) {
            if (c.panel == nullptr) {
                EXPECT_EQ(d.busca("scroll_pntabla"), nullptr);
                EXPECT_EQ(d.busca("scrollview"), nullptr);
            } else {
                EXPECT_EQ(detalle(d.componente(c.panel)).alto_visible, c.alto);
            }
            d.acepta();
        });
        pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(Grid, TheBottomExpansionAndTheBorderWrapTheGrid)
{
    etiquetas(t, 2, 1);
    pntabla_set_atributo_tipo_expansion(t, 2);
    pntabla_set_atributo_tipo_borde_tabla(t, 1);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_NE(d.busca("con_expansion_inferior"), nullptr);
        // No headers were appended, yet the data still start at grid row 1, so the second and last
        // row is "@2,0". It keeps its bottom line here in spite of the border, because the
        // expanded area continues below it.
        EXPECT_EQ(detalle(d.componente("@2,0")).plano_lados[3][1], 1u) << "expansion 2 keeps the last row's line";
        d.acepta();
    }));
}

TEST_F(Grid, TheLastRowDrawsItsBottomLineOnlyWithoutBorder)
{
    // Border 0 leaves the last row to close the table with its own bottom line; with border 4 that
    // line is dropped. The first row and the inner column lines must not depend on the border.
    for (ULONG borde : {0u, 4u}) {
        SCOPED_TRACE("border " + std::to_string(borde));
        struct pntabla_t *tabla = pntabla_crea_vacio();
        etiquetas(tabla, 2, 2);
        pntabla_set_atributo_tipo_borde_tabla(tabla, borde);
        usuario.espera("tabla", [&](Dialogo &d) {
            tkusuario_detalle_t ultima = detalle(d.componente("@2,0"));
            EXPECT_EQ(ultima.plano_lados[3][1], borde == 0 ? 1u : 0u);
            EXPECT_EQ(ultima.plano_lados[1][1], 1u) << "the right line of a column that is not the last";
            EXPECT_EQ(detalle(d.componente("@1,0")).plano_lados[3][1], 1u);
            d.acepta();
        });
        pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

// A palette drawn in relief, the flat look off, or lines of kind 2 change how cells are drawn.
TEST_F(Grid, LooksFollowThePaletteTheLineTypeAndTheFlatSwitch)
{
    pntabla_append_cabecera_u(t, u"A", nullptr, nullptr, 2, 0, 1, nullptr);
    pntabla_append_cabecera_u(t, u"B", nullptr, nullptr, 2, 0, 1, nullptr);
    etiquetas(t, 2, 2);
    // Set on data row 0 alone, which is "@1,0" in the grid.
    pntabla_set_tipo_linea_inferior_fila(t, 0, 2);
    pntabla_set_tipo_paleta_colores(t, 1);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(detalle(d.componente("@0,0")).con_cilindro, CIERTO) << "palette 1 draws headers in relief";
        tkusuario_detalle_t celda = detalle(d.componente("@1,0"));
        EXPECT_EQ(celda.con_cilindro, FALSO);
        // The expected colour is worked out from the theme with the palette's own functions, so
        // the check holds when the theme's border colour changes.
        EXPECT_EQ(celda.plano_lados[3][2], pnpaleta_color_rgbc_tema_modificado(pnpaleta_color_rgbe_tema_borde(82), -0.3))
            << "a line of kind 2 in a darker colour";
        d.acepta();
    }));
}

TEST_F(Grid, TheGridIsBuiltOnceAtTheFirstShowingWhenAsked)
{
    // The edited cell is given the address of this variable, so it is declared outside the script
    // and lives until the dialog has closed.
    ULONG numero = 1;
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 10, 4, CIERTO);
    pntabla_set_atributo_crear_tabla_cuando_se_muestre_la_primera_vez(t);
    // The panel is asked for before any dialog shows it; this is the only moment at which the
    // placeholder can be seen.
    struct Panel_t *p = panel();
    Componente_t *marcador = tkusuario_busca(panel_getComp(p), "negrita");
    EXPECT_EQ(texto(marcador), "-") << "a bold dash until the first showing";
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(d.busca("negrita"), nullptr) << "the placeholder went";
        // Finding the edit shows that the real grid replaced the placeholder during the showing.
        Componente_t *edit = d.componente("@1,0/ulon");
        EXPECT_NE(edit, nullptr);
        d.acepta();
    }));
}

}  // namespace
