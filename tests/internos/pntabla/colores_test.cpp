// Colours: palettes by type, line type and look; colour codes; frames; the colour exports.
#include "tabla_prueba.h"

#include <plataforma/idcolor.h>

#include <gtest/gtest.h>

namespace {

using Colores = orv2_pruebas::TablaPrueba;

// Expected colours are looked up in the theme by entry number, so a change of theme values moves
// both sides of a comparison together.
ULONG tema(ULONG entrada)
{
    return pnpaleta_color_rgbe_tema_fondo(entrada);
}

TEST_F(Colores, EachPaletteTypeGivesItsColoursAndLooks)
{
    // These three colours, and the whole table below, are worked out once, before the loop
    // switches the look. Comparing them under both looks therefore also proves that the colours do
    // not depend on the flat look; only the reliefs may change.
    const ULONG panel = pnpaleta_color_rgbe_tema_fondo_panel();
    const ULONG grupo = pnpaleta_color_rgbe_tema_fondo_grupanel(FALSO, FALSO, FALSO);
    const ULONG borde = pnpaleta_color_rgbe_tema_borde(82);
    struct Caso {
        ULONG tipo;
        ULONG titulo, cabeceras, lineas, filas, alternas;
    };
    const Caso casos[] = {
        {0, tema(71), tema(61), borde, tema(16), tema(64)},   {1, tema(71), tema(61), borde, tema(72), tema(73)},
        {2, tema(74), tema(75), tema(74), tema(76), tema(77)}, {3, panel, panel, panel, panel, panel},
        {4, grupo, grupo, grupo, panel, panel},
    };
    for (const Caso &c : casos)
        for (VOBOOL plano : {CIERTO, FALSO})
            for (ULONG lineas : {1u, 3u}) {
                // Twenty combinations share the same assertions, so the trace has to name the
                // type, the line type and the look for a failure to be placed.
                SCOPED_TRACE("type " + std::to_string(c.tipo) + " lines " + std::to_string(lineas) + " flat " +
                             std::to_string(plano));
                pnpaleta_set_aspecto_plano(plano);
                const i_paleta_tabla_t p = i_colores_paleta_tabla(c.tipo, lineas);
                EXPECT_EQ(p.color_fondo_titulo, c.titulo);
                EXPECT_EQ(p.color_fondo_cabeceras, c.cabeceras);
                EXPECT_EQ(p.color_lineas, c.lineas);
                EXPECT_EQ(p.color_fondo_filas, c.filas);
                EXPECT_EQ(p.color_fondo_filas_alternas, c.alternas);
                // Code 6 repeats the header colour but stays without relief, even for type 1,
                // whose headers are raised.
                EXPECT_EQ(p.color_codigo_6, c.cabeceras);
                EXPECT_EQ(p.relieve_codigo_6, 0);
                EXPECT_EQ(p.color_codigo_7, tema(81));
                EXPECT_EQ(p.color_codigo_8, tema(58));
                EXPECT_EQ(p.color_fondo_expansion, c.filas);
                EXPECT_EQ(p.color_codigo_9, c.filas);
                EXPECT_EQ(p.color_codigo_10, c.alternas);
                EXPECT_EQ(p.color_fondo_grid, tema(81));
                // Type 1 is raised under both looks, type 0 only outside the flat look, and types
                // 2 to 4 not at all. The headers of type 0 also depend on the lines: not flat with
                // line type 3 gives a raised title (1) over level headers (0).
                VOBOOL relieve_titulo = c.tipo == 1 || (c.tipo == 0 && plano == FALSO);
                VOBOOL relieve_cabeceras = c.tipo == 1 || (c.tipo == 0 && plano == FALSO && lineas == 1);
                EXPECT_EQ(p.relieve_titulo, relieve_titulo);
                EXPECT_EQ(p.relieve_cabeceras, relieve_cabeceras);
            }
    // Line type 2 has horizontal lines: headers in relief too (outside the flat look).
    pnpaleta_set_aspecto_plano(FALSO);
    EXPECT_EQ(i_colores_paleta_tabla(0, 2).relieve_cabeceras, 1);
    // With line type 0 the headers stay level. Together with the loop this fixes type 0 outside
    // the flat look as raised for line types 1 and 2, and level for 0 and 3.
    EXPECT_EQ(i_colores_paleta_tabla(0, 0).relieve_cabeceras, 0);
    // Palette 3 cannot be told from palette 0 by rows only if the theme confused them.
    EXPECT_NE(i_colores_paleta_tabla(3, 1).color_fondo_filas, i_colores_paleta_tabla(0, 1).color_fondo_filas);
}

TEST_F(Colores, AnUnknownPaletteIsReportedAndGivesTypeZero)
{
    // The types run from 0 to 4, so 5 is the first value past the end. It gives one report and a
    // usable palette, so callers still get colours to paint with.
    const i_paleta_tabla_t p = i_colores_paleta_tabla(5, 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    EXPECT_EQ(p.color_fondo_filas, tema(16));
    EXPECT_EQ(p.color_fondo_cabeceras, tema(61));
}

TEST_F(Colores, ColourCodesByAlternationAndRowParity)
{
    const i_paleta_tabla_t p = i_colores_paleta_tabla(0, 1);
    // Only code 0 hands this colour back; for the other codes the argument has no effect on the
    // result.
    const ULONG base = 0x123456;
    // Fixed colours also pass through the theme's background conversion, so the expected value has
    // to take the same path as the code under test.
    auto nominal = [](ULONG r, ULONG g, ULONG b) { return pnpaleta_color_rgbc_tema_fondo(idcolor_rgba(r, g, b, 0)); };
    struct Caso {
        ULONG codigo;
        ULONG par, impar_alternas;  // impar_alternas: an odd row of a table that alternates
    };
    // Only codes 1 and 17 give two shades. Codes 4 and 5 name the plain and the alternate row
    // colour outright, so they ignore the parity of the row.
    const Caso casos[] = {
        {0, base, base},
        {1, p.color_fondo_filas, p.color_fondo_filas_alternas},
        {2, p.color_fondo_cabeceras, p.color_fondo_cabeceras},
        {3, p.color_fondo_cabeceras, p.color_fondo_cabeceras},
        {4, p.color_fondo_filas, p.color_fondo_filas},
        {5, p.color_fondo_filas_alternas, p.color_fondo_filas_alternas},
        {6, p.color_codigo_6, p.color_codigo_6},
        {7, p.color_codigo_7, p.color_codigo_7},
        {8, p.color_codigo_8, p.color_codigo_8},
        {9, p.color_codigo_9, p.color_codigo_9},
        {10, p.color_codigo_10, p.color_codigo_10},
        {11, tema(150), tema(150)},
        {12, tema(151), tema(151)},
        {13, tema(153), tema(153)},
        {14, tema(152), tema(152)},
        {15, nominal(212, 208, 200), nominal(212, 208, 200)},
        {16, nominal(240, 240, 240), nominal(240, 240, 240)},
        {17, nominal(255, 255, 180), nominal(244, 244, 169)},
        {18, tema(132), tema(132)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("code " + std::to_string(c.codigo));
        for (ULONG fila : {2u, 4u})
            EXPECT_EQ(i_color_celda_por_paleta(p, c.codigo, fila, CIERTO, base), c.par);
        // Row 3 is odd and the table alternates, the one combination that picks the second shade:
        // code 17 goes from (255, 255, 180) to (244, 244, 169).
        EXPECT_EQ(i_color_celda_por_paleta(p, c.codigo, 3, CIERTO, base), c.impar_alternas);
        // Without alternation odd rows are as even ones.
        EXPECT_EQ(i_color_celda_por_paleta(p, c.codigo, 3, FALSO, base), c.par);
    }
    // The codes end at 18. The next one yields the "no colour" index instead of falling back to a
    // palette colour, and is reported once.
    EXPECT_EQ(i_color_celda_por_paleta(p, 19, 0, FALSO, base), ORV2_INDICE_NINGUNO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
}

TEST_F(Colores, ReliefFollowsTheCode)
{
    pnpaleta_set_aspecto_plano(FALSO);
    const i_paleta_tabla_t p = i_colores_paleta_tabla(1, 1);
    for (ULONG codigo = 0; codigo <= 18; ++codigo) {
        SCOPED_TRACE("code " + std::to_string(codigo));
        // Codes 3 and 6 read their relief from the palette. Code 0 returns the relief passed as
        // the last argument, which is why each code is asked twice, with FALSO and with CIERTO;
        // the remaining codes give 0 both times.
        VOBOOL esperado = codigo == 3 ? p.relieve_cabeceras : codigo == 6 ? p.relieve_codigo_6 : FALSO;
        EXPECT_EQ(i_relieve_por_codigo(p, codigo, FALSO), codigo == 0 ? 0 : esperado);
        EXPECT_EQ(i_relieve_por_codigo(p, codigo, CIERTO), codigo == 0 ? 1 : esperado);
    }
    // Guards the loop above: if the headers of this palette were level, code 3 would expect 0 like
    // its neighbours and its special case would go unproved.
    EXPECT_EQ(p.relieve_cabeceras, 1);
}

TEST_F(Colores, Frames)
{
    const ULONG color = 0x808080;
    // Frame 0 has no thickness but still passes the colour through, so the caller gets a defined
    // colour even when nothing is drawn.
    EXPECT_EQ(i_grosor_y_color_marco(0, color).grosor, 0u);
    EXPECT_EQ(i_grosor_y_color_marco(0, color).color, color);
    EXPECT_EQ(i_grosor_y_color_marco(1, color).grosor, 1u);
    EXPECT_EQ(i_grosor_y_color_marco(1, color).color, color);
    EXPECT_EQ(i_grosor_y_color_marco(2, color).grosor, 1u);
    // Frame 2 is as thick as frame 1 and differs by its colour alone, the given one modified by
    // -0.3. The next check makes sure that this modification really changes the grey used here.
    EXPECT_EQ(i_grosor_y_color_marco(2, color).color, pnpaleta_color_rgbc_tema_modificado(color, -0.3));
    EXPECT_NE(i_grosor_y_color_marco(2, color).color, color);
    EXPECT_EQ(i_grosor_y_color_marco(3, color).grosor, 0u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
}

TEST_F(Colores, ACellsBackgroundIsItsCodeOverItsRows)
{
    pntabla_set_con_colores_alternos_en_filas(t);
    pntabla_set_tipo_paleta_colores(t, 0);
    // The block covers rows 3 and 4 of column 0. Its colour must follow the row where it starts,
    // not the last one it covers.
    pntabla_append_dato_vacio_en_bloque_con_color(t, 3, 0, 4, 0, 17);
    pntabla_append_dato_vacio_con_color(t, 4, 1, 17);
    pntabla_append_dato_vacio_con_color(t, 5, 0, 0);
    pntabla_append_dato_vacio_con_color(t, 6, 0, 0);
    pntabla_set_color_fila(t, 6, 0);
    // The settings are a copy taken from the table at this moment, so the table's palette and
    // alternation have to be set before this line.
    i_configuracion_colores_t conf = i_configuracion_colores(t);
    // The update writes its result into the cell, so the cell is looked up, refreshed and read
    // again on each call. Changes to the captured settings therefore show up in the next call.
    auto fondo = [&](ULONG f, ULONG c) {
        i_celda_t *celda = i_busca_celda(t->celdas, f, c);
        i_actualiza_color_fondo_celda(celda, t->filas, &conf);
        return celda->color_fondo_rgb;
    };
    const i_paleta_tabla_t p = i_colores_paleta_tabla(0, 1);
    // Code 17 on an odd row is (244, 244, 169), in hexadecimal F4, F4, A9. The cell at row 4 below
    // gets the even shade (255, 255, 180), which is FFFFB4.
    EXPECT_EQ(fondo(3, 0), 0xF4F4A9u);  // its first row, 3, is odd
    EXPECT_EQ(fondo(4, 1), 0xFFFFB4u);
    EXPECT_EQ(fondo(5, 0), p.color_fondo_filas_alternas);  // code 0: the row's, row 5 odd
    EXPECT_EQ(fondo(6, 0), ORV2_INDICE_NINGUNO);           // a row at code 0 has no colour
    // Switching alternation off in the copy is enough: row 5 is still odd but now takes the plain
    // row colour.
    conf.con_colores_alternos_en_filas = FALSO;
    EXPECT_EQ(fondo(5, 0), p.color_fondo_filas);
    // A null cell is reported and left at that, not dereferenced.
    i_actualiza_color_fondo_celda(nullptr, t->filas, &conf);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(celda) != NULL"});
}

TEST_F(Colores, RowColourCreatesRowsUpToTheLimit)
{
    pntabla_set_color_fila(t, 9, 2);
    // Row 9 needs rows 0 to 9, hence ten. The rows created on the way keep the default code 1, and
    // only the requested row gets 2.
    EXPECT_EQ(num_filas(), 10u);
    EXPECT_EQ(fila(9)->color, 2u);
    EXPECT_EQ(fila(8)->color, 1u);
    // 100000 is the first row index outside the limit. It is refused before any row is created, so
    // the count stays at ten.
    pntabla_set_color_fila(t, 100000, 2);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"fila < 100000"});
    EXPECT_EQ(num_filas(), 10u);
}

TEST_F(Colores, ChangingColoursWithoutAGridChangesTheCodeOnly)
{
    pntabla_append_dato_vacio(t, 0, 0);
    pntabla_append_dato_vacio(t, 0, 1);
    pntabla_append_dato_vacio_en_bloque(t, 1, 0, 2, 1);
    pntabla_cambia_color_ind_celda(t, 0, 0, 5);
    pntabla_cambia_color_ind_celda_sin_mezcla(t, 0, 1, 6);
    EXPECT_EQ(celda(0, 0)->color, 5u);
    EXPECT_EQ(celda(0, 1)->color, 6u);
    // Without a grid only the code is stored; the computed background stays at "none" until
    // something calculates it.
    EXPECT_EQ(celda(0, 0)->color_fondo_rgb, ORV2_INDICE_NINGUNO);
    pntabla_cambia_color_ind_celda(t, 7, 7, 5);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(celda) != NULL"});

    // A block: each covered position where no cell starts is reported.
    pntabla_cambia_color_grupo_celdas_desde_hasta(t, 0, 0, 2, 1, 8);
    // The range holds six positions and three cells start there: (0, 0), (0, 1) and the block at
    // (1, 0). The block also covers (1, 1), (2, 0) and (2, 1), which give the three reports.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(3, "(celda) != NULL"));
    EXPECT_EQ(celda(0, 0)->color, 8u);
    EXPECT_EQ(celda(0, 1)->color, 8u);
    EXPECT_EQ(celda(1, 0)->color, 8u);
    // Inverted: nothing; past the limits: reported once, nothing.
    pntabla_cambia_color_grupo_celdas_desde_hasta(t, 2, 0, 0, 1, 9);
    pntabla_cambia_color_grupo_celdas_desde_hasta(t, 0, 0, 0xFFFFFFFFu, 0, 9);
    pntabla_cambia_color_grupo_celdas_desde_hasta(t, 0, 0, 0, 10000, 9);
    // Two calls give two reports, so the limits are checked once before the walk and not per
    // position. Column 10000 is the first one refused.
    EXPECT_EQ(toma_informes(), std::vector<std::string>(2, "fila_fin < 100000 && colu_fin < 10000"));
    EXPECT_EQ(celda(0, 0)->color, 8u);
}

}  // namespace
