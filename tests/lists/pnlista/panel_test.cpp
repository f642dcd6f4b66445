// The panel build: the toolkit calls each attribute and column setting makes, the cells as the
// fill callback draws them, the fixed height and the enclosing panel.
#include "pnlista_prueba.h"

#include <plataforma/toolkit/usuario.h>

namespace pruebas_pnlista {
namespace {

using Panel = PnlistaPrueba;
using orv2_testing::CeldaLista;

// Builds two lists, one with the defaults and one with settings changed, and compares the whole
// log of toolkit calls as a single string. An added, missing or reordered call fails the test, so
// a new attribute needs its place in both expectations. The setters run before lista(), because
// that call builds the panel and so fixes what the log holds.
TEST_F(Panel, AttributesReachTheToolkitUnderTheirConditions)
{
    crea({u"C"});
    EXPECT_EQ(lista().atributos(), "mantener_ancho_columnas_redimensionadas_por_el_usuario()\n"
                                   "activarBusquedaTexto(1)\n"
                                   "set_con_dibujo_lineas_separacion(1,1)\n"
                                   "setOrdenable(0)\n"
                                   "set_tipo_foco(1)\n"
                                   "quitaSeleccionMultiple()\n"
                                   "quitaEdicionMultiple()\n"
                                   "set_sin_quitar_y_poner_seleccion_al_aceptar_datos()\n"
                                   "set_calcular_anchos_columnas_de_las_n_primeras_filas(1000)\n");
    EXPECT_EQ(tkusuario_estilo_adicional(panel_getComp(panel())), 1u);
    // panel() builds only while panel_ is null, and crea overwrites pnlista_, so the first panel
    // and the list it owns have to go before the second list is made.
    panel_destruye(&panel_);

    crea({u"C"});
    pnlista_set_atributo_con_cabecera(pnlista_, FALSO);
    pnlista_set_atributo_mostrar_scroll_horizontal_cuando_no_quepan_columnas(pnlista_);
    pnlista_set_atributo_tipo_foco(pnlista_, 5);
    // Three flags go in and two reach the toolkit: FALSO, FALSO, CIERTO is logged as (0,1),
    // against (1,1) by default.
    pnlista_set_atributo_con_lineas_separacion(pnlista_, FALSO, FALSO, CIERTO);
    pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
    pnlista_set_alto_fila_pixels(pnlista_, 30);
    pnlista_set_atributo_sin_evento_cambio_datos_al_cambiar_seleccion(pnlista_);
    pnlista_set_atributo_sin_menu_contextual_por_defecto(pnlista_);
    // Five of these calls are absent from the default log: header, horizontal scroll, row height,
    // change event and context menu are passed only when set. Text search drops from 1 to 0 though
    // no line above names it, so it follows from the other settings.
    EXPECT_EQ(lista().atributos(), "ocultar_cabecera()\n"
                                   "mostrar_scroll_horizontal_si_no_caben_columnas_al_organizar()\n"
                                   "mantener_ancho_columnas_redimensionadas_por_el_usuario()\n"
                                   "activarBusquedaTexto(0)\n"
                                   "set_con_dibujo_lineas_separacion(0,1)\n"
                                   "setOrdenable(1)\n"
                                   "set_tipo_foco(5)\n"
                                   "set_alto_fila_pixels(30)\n"
                                   "quitaSeleccionMultiple()\n"
                                   "quitaEdicionMultiple()\n"
                                   "set_sin_quitar_y_poner_seleccion_al_aceptar_datos()\n"
                                   "set_calcular_anchos_columnas_de_las_n_primeras_filas(1000)\n"
                                   "set_sin_evento_cambio_datos_al_cambiar_seleccion()\n"
                                   "set_sin_menu_contextual_por_defecto()\n");
}

// Gives four columns different mixes of settings and reads back what the toolkit column received.
// A setting that does not apply must leave the column at its untouched value, such as -1.0 for the
// proportion.
TEST_F(Panel, ColumnsGetEachSettingOnlyWhereItApplies)
{
    crea({});
    pnlista_append_cabecera(pnlista_, u"Cero", 1, CIERTO, 50, nullptr);
    pnlista_append_cabecera(pnlista_, u"Uno", 2, FALSO, 50, nullptr);
    pnlista_append_cabecera(pnlista_, u"Dos", 0, FALSO, 50, nullptr);
    // Receives the zero-based index of the appended column: the fourth one gives 3. The other
    // calls pass null because they don't need it.
    ULONG ultima = 0;
    pnlista_append_cabecera(pnlista_, u"Tres", 7, FALSO, 50, &ultima);
    EXPECT_EQ(ultima, 3u);
    pnlista_set_tooltip_cabecera(pnlista_, 0, u"consejo");
    pnlista_set_tooltip_cabecera(pnlista_, 1, u"  ");  // no text: not passed
    pnlista_set_proporcion_crecimiento(pnlista_, 0, 0.3);
    pnlista_set_con_max_width_content(pnlista_, 0, CIERTO);
    pnlista_set_con_max_width_content(pnlista_, 1, CIERTO);  // not proportional: never passed
    pnlista_set_modo_calculo_ancho_cabecera(pnlista_, 1, 2);
    // The propagation kind also decides the header check: kinds 2 and 3 (columns 0 and 2) give
    // one, kind 1 (column 1) and the impossible 4 (column 3) do not.
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 0, 2);
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 1, 1);
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 2, 3);
    pnlista_set_tipo_propagacion_valor_cabecera(pnlista_, 3, 4);
    // No panel exists yet, so this is only stored, and the column has to come out hidden when the
    // panel is built.
    pnlista_set_visible_cabecera(pnlista_, 2, FALSO);
    EXPECT_EQ(pnlista_get_visible_cabecera(pnlista_, 2), FALSO);
    pnlista_set_atributo_es_ordenable(pnlista_, CIERTO);
    // Builds the panel, so it has to follow the settings above for the columns to be read with
    // them.
    orv2_testing::Lista l = lista();
    // Alignment 7 and propagation 4: impossible values.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "default error: impossible value"));
    struct Esperado {
        const char *tooltip;
        ULONG alineacion;
        ULONG modo;
        double proporcion;
        // Whether the toolkit was told about the maximum width at all, kept apart from the value
        // told, which is checked after the loop for column 0 alone.
        bool max_dado;
        bool check;
        bool visible;
    };
    // One entry for each column, by index. The last one shows that the impossible alignment 7
    // arrives as VO_ULONG_NINGUNO, while column 1's blank tooltip counts as none.
    const Esperado esperados[] = {
        {"consejo", 1, 0, 0.3, true, true, true},
        {nullptr, 2, 2, -1.0, false, false, true},
        {nullptr, 0, 0, -1.0, false, true, false},
        {nullptr, VO_ULONG_NINGUNO, 0, -1.0, false, false, true},
    };
    for (ULONG i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        tkusuario_columna_lista_t c = l.columna(i);
        const Esperado &e = esperados[i];
        EXPECT_EQ(orv2_testing::utf8(c.tooltip), e.tooltip != nullptr ? e.tooltip : "");
        EXPECT_EQ(c.alineacion, e.alineacion);
        EXPECT_EQ(c.modo_calculo_ancho, e.modo);
        EXPECT_DOUBLE_EQ(c.proporcion, e.proporcion);
        EXPECT_EQ(c.max_width_content_dado != FALSO, e.max_dado);
        EXPECT_EQ(c.con_check_cabecera != FALSO, e.check);
        EXPECT_EQ(c.visible != FALSO, e.visible);
        // Sorting is set on the list but reaches every column, the hidden one included.
        EXPECT_EQ(c.ordena, CIERTO);
    }
    EXPECT_EQ(l.columna(0).con_max_width_content, CIERTO);
    // Shown or hidden at once while the panel lives.
    pnlista_set_visible_cabecera(pnlista_, 2, CIERTO);
    // `l` was taken before the change and still sees it, so the change reached the existing
    // toolkit list.
    EXPECT_EQ(l.columna(2).visible, CIERTO);
}

// Lines count visible rows with children right after their parent: 0 is A, 1 is A1, 2 is B, 3 is
// the row without cells and 4 is "sin icono". Backgrounds are looked up in the cell, then the row,
// then the column.
TEST_F(Panel, TheFillFollowsTheTreeTheColoursAndTheEmptySlots)
{
    crea({u"Arbol", u"Dato"});
    pnlista_set_tipo_color_fondo_columna(pnlista_, 1, 10);
    pnlista_fila_t *a = fila_texto(u"A");
    pnlista_set_tipo_color_fondo_fila(a, 7);
    pnlista_fila_t *a1 = fila_texto(u"A1", a);
    pnlista_append_celda_texto(a1, 1, u"d", 0, 0);
    pnlista_set_texto_derecha_celda(a1, 1, u"m2", 6);
    pnlista_set_tipo_color_texto_fila(a1, 3);
    pnlista_fila_t *b = fila_texto(u"B");
    pnlista_fila_t *b1 = fila(b);
    pnlista_borra_fila_vacia(pnlista_, b, &b1);  // B keeps an empty child array
    // Removing a row also nulls the caller's pointer.
    EXPECT_EQ(b1, nullptr);
    pnlista_fila_t *c = fila();  // no cells at all
    pnlista_set_tipo_color_fondo_fila(c, 5);
    pnlista_set_mostrar_icono_expansion_fila(fila_texto(u"sin icono"), FALSO);

    CeldaLista ca = celda(0, 0);
    EXPECT_EQ(ca.expansion, "expansi");
    EXPECT_EQ(ca.indentacion, 0u);
    EXPECT_EQ(ca.fondo, pnlista_color_rgb_tipo_color_fondo(7));  // the row's, under the cell's 0
    CeldaLista va = celda(0, 1);  // empty slot: the row's background before the column's
    EXPECT_EQ(va.tipo, "VACIA");
    EXPECT_EQ(va.fondo, pnlista_color_rgb_tipo_color_fondo(7));

    CeldaLista ca1 = celda(1, 0);  // no child array: one level more, no icon
    // A1 is at level 1 and has no icon, so one level fills the icon's place: 1 + 1 = 2. A, at
    // level 0 with its icon, stays at 0.
    EXPECT_EQ(ca1.indentacion, 2u);
    EXPECT_EQ(ca1.expansion, "");
    // fila_texto gives its cell colour 0, so the row's text colour 3 shows through.
    EXPECT_EQ(ca1.color_texto, pnlista_color_rgb_tipo_color_texto(3, 0));
    CeldaLista da1 = celda(1, 1);
    // A1 has no background of its own and A's 7 does not pass down to it, which leaves column 1's
    // 10.
    EXPECT_EQ(da1.fondo, pnlista_color_rgb_tipo_color_fondo(10));  // the column's
    EXPECT_EQ(da1.derecha, "m2");
    // The right-hand text keeps its own colour 6, not the row's 3.
    EXPECT_EQ(da1.color_derecha, pnlista_color_rgb_tipo_color_texto(6, 0));

    EXPECT_EQ(celda(2, 0).expansion, "expansi");  // an empty child array still shows it
    CeldaLista vc = celda(3, 0);  // an empty slot on the tree column: nothing of the tree
    EXPECT_EQ(vc.tipo, "VACIA");
    EXPECT_EQ(vc.indentacion, 0u);
    EXPECT_EQ(vc.expansion, "");
    EXPECT_EQ(vc.fondo, pnlista_color_rgb_tipo_color_fondo(5));
    CeldaLista sin = celda(4, 0);
    // Turning the icon off also drops the level that stands in for it, so this childless row stays
    // at 0 where A1 got one more.
    EXPECT_EQ(sin.indentacion, 0u);
    EXPECT_EQ(sin.expansion, "");
    // Neither the cell, the row nor column 0 sets a background, so none is passed, not even a
    // default one.
    EXPECT_FALSE(sin.con_fondo);
    EXPECT_FALSE(sin.con_tooltip);
}

// The height is the header plus each row with 2 pixels more. At font 15 that is 19 + 5 * 21 = 124,
// at font 20 it is 24 + 5 * 24 = 144. In the third case 700 rows of 100 already make 70000, so the
// result stops at 65535.
TEST_F(Panel, AFixedHeightCountsEveryRowOfTheTree)
{
    struct Caso {
        ULONG fuente;
        ULONG alto_fila;
        ULONG filas;
        ULONG alto;
    };
    const Caso casos[] = {
        {15, VO_ULONG_NINGUNO, 5, 19 + 5 * (19 + 2)},
        {20, VO_ULONG_NINGUNO, 5, 24 + 5 * (22 + 2)},
        {13, 100, 700, 65535},  // past 16 bits: the tallest the toolkit takes
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.fuente);
        orv2_testing::AltoFuente fuente(caso.fuente);
        crea({u"C"});
        pnlista_set_atributo_con_alto_fijo(pnlista_, CIERTO);
        pnlista_set_alto_fila_pixels(pnlista_, caso.alto_fila);
        pnlista_fila_t *a = fila_texto(u"a");
        fila_texto(u"a1", a);
        fila_texto(u"a2", a);
        // Starts at 3 because a, a1 and a2 are already there. Counting root rows alone would give
        // 3 instead of 5 and fail the first two cases.
        for (ULONG i = 3; i < caso.filas; ++i)
            fila_texto(u"x");
        // Both start at values that differ from the expected ones, so a result that is never
        // written fails.
        ULONG ancho = 9, alto = 0;
        tkusuario_dim_minima(panel_getComp(panel()), &ancho, &alto);
        EXPECT_EQ(ancho, 0u);
        EXPECT_EQ(alto, caso.alto);
        panel_destruye(&panel_);
    }
    // A bar gets no fixed height.
    crea({u"C"});
    pnlista_set_atributo_con_alto_fijo(pnlista_, CIERTO);
    pnlista_btnlis_append_separador_a_botonera(pnlista_);
    ULONG alto = 9;
    tkusuario_dim_minima(panel_getComp(panel()), nullptr, &alto);
    EXPECT_EQ(alto, 0u);
}

TEST_F(Panel, AListWithoutRowsAndASecondPanel)
{
    crea({u"A", u"B"});
    orv2_testing::Lista l = lista();
    EXPECT_EQ(l.num_lineas(), 0u);
    EXPECT_EQ(l.info().num_columnas, 2u);
    EXPECT_EQ(pnlista_get_ind_fila_seleccionada(pnlista_), VO_ULONG_NINGUNO);
    // Calls pnlista_panel directly, since the fixture's panel() would just return the panel it
    // kept. A list gives one panel: asking again returns null and reports it.
    EXPECT_EQ(pnlista_panel(pnlista_), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnlista->lista == NULL"});
}

}  // namespace
}  // namespace pruebas_pnlista
