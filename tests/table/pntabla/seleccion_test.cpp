// Selection and focus driven as a user would: the flags and colours that clicks with Shift and
// Control give under each display kind, colour codes that keep out of the selection, the focus
// set before and after the first showing, and the queries of the selection.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/cadenas.h>
#include <plataforma/idcolor.h>
#include <plataforma/toolkit/paleta.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using Seleccion = PanelTabla;

// A 3 x 3 table of labels (whose components take no focus), every cell at grid row r + 1.
void etiquetas_3x3(struct pntabla_t *t)
{
    for (ULONG f = 0; f < 3; ++f)
        for (ULONG c = 0; c < 3; ++c)
            pntabla_append_dato_etiqueta_u(t, f, c, u"x", nullptr, 0, FALSO);
}

// Gives the component path of a table cell: the row goes up by one and the column stays, so (2, 1)
// becomes "@3,1".
std::string celda(ULONG fila, ULONG columna)
{
    return "@" + std::to_string(fila + 1) + "," + std::to_string(columna);
}

ULONG fondo(Dialogo &d, ULONG fila, ULONG columna)
{
    return PanelTabla::detalle(d.componente(celda(fila, columna))).color_fondo;
}

// How a cell is drawn: F the focus cell, U the rest of the focus unit, M marked, f and u the
// same marked (lightened), . plain.
ULONG color_esperado(char clase, ULONG base, ULONG tipo)
{
    // Kind 2 is the one that gives the focus cell a palette entry of its own, 79 in place of 78.
    // Under the other kinds c1 and c2 are equal, so F and U would come out the same.
    ULONG c1 = pnpaleta_color_rgbe_tema_fondo(78);
    ULONG c2 = pnpaleta_color_rgbe_tema_fondo(tipo == 2 ? 79 : 78);
    ULONG c3 = pnpaleta_color_rgbe_tema_fondo(80);
    // The tints are blended over the cell's own base, so the result depends on the cell and not on
    // the class alone. The lower-case classes transform the focus tint by 0.3 before blending and
    // leave c3 out: the focus wins over the mark.
    switch (clase) {
    case 'F':
        return idcolor_color_rgb_superpuesto(base, c2, 125);
    case 'U':
        return idcolor_color_rgb_superpuesto(base, c1, 125);
    case 'f':
        return idcolor_color_rgb_superpuesto(base, pnpaleta_color_rgbc_tema_transformado(c2, 0.3), 125);
    case 'u':
        return idcolor_color_rgb_superpuesto(base, pnpaleta_color_rgbc_tema_transformado(c1, 0.3), 125);
    case 'M':
        return idcolor_color_rgb_superpuesto(base, c3, 125);
    default:
        return base;
    }
}

// One case: the display kind, the second click to make and the state expected of the nine cells.
// Both strings are indexed by row * 3 + column, so (2, 1) is at index 7, and they need nine
// characters.
struct Caso {
    ULONG tipo;
    const char *evento;
    ULONG modificadores;
    int veces;               // clicks on (2, 1) after a plain click on (0, 0)
    const char *colores;     // rows 0 to 2, three cells each
    const char *marcas;      // 1 where marked
};

// Display kind 0 shows nothing; 1 and 2 whole rows (2 draws the focus cell apart); 3 cells. Shift
// marks the unmarked cells of the range from the previous focus, Control inverts the focus unit's.
TEST_F(Seleccion, ClicksWithShiftAndControlUnderEachDisplayKind)
{
    // Kind 3 with Shift, worked through: the range from (0, 0) to (2, 1) spans rows 0 to 2 and
    // columns 0 to 1, hence the marks 110110110, with f at the focus. Under kinds 1 and 2 the
    // range widens to whole rows, so column 2 is marked as well. Control twice inverts the same
    // unit twice, which is why those cases end like a plain click.
    const Caso casos[] = {
        {0, "click", 0, 1, ".........", "000000000"},
        {0, "shift", TECLA_MOD_SHIFT, 1, ".........", "000000000"},
        {1, "click", 0, 1, "......UUU", "000000000"},
        {1, "shift", TECLA_MOD_SHIFT, 1, "MMMMMMuuu", "111111111"},
        {1, "control", TECLA_MOD_CONTROL, 1, "......uuu", "000000111"},
        {1, "control twice", TECLA_MOD_CONTROL, 2, "......UUU", "000000000"},
        {2, "click", 0, 1, "......UFU", "000000000"},
        {2, "shift", TECLA_MOD_SHIFT, 1, "MMMMMMufu", "111111111"},
        {2, "control", TECLA_MOD_CONTROL, 1, "......ufu", "000000111"},
        {2, "control twice", TECLA_MOD_CONTROL, 2, "......UFU", "000000000"},
        {3, "click", 0, 1, ".......F.", "000000000"},
        {3, "shift", TECLA_MOD_SHIFT, 1, "MM.MM.Mf.", "110110110"},
        {3, "control", TECLA_MOD_CONTROL, 1, ".......f.", "000000010"},
        {3, "control twice", TECLA_MOD_CONTROL, 2, ".......F.", "000000000"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(caso.tipo) + ", " + caso.evento);
        // Each case builds a table of its own instead of using the fixture's t, so no focus or
        // marks pass from one case to the next.
        struct pntabla_t *tabla = pntabla_crea_vacio();
        etiquetas_3x3(tabla);
        pntabla_set_atributo_seleccion_multiple(tabla);
        pntabla_set_atributo_muestra_seleccion(tabla, caso.tipo);
        int clicks = 0;
        // The + turns the captureless lambda into a plain function pointer, so the counter has to
        // travel as parameter 0 and not as a capture. clicks must outlive the dialog, which it
        // does: both belong to the same pass of the loop.
        Callback *click = callback_nousar_crea(+[](const vemospy_bloque_t *b) { ++*static_cast<int *>(vemospy_lee_puntero(b, 0)); },
                                               vemospy_parametro(1, 8, &clicks));
        pntabla_set_callback_seleccion_fila(tabla, &click, nullptr, ORV2_INDICE_NINGUNO);
        pntabla_set_atributo_muestra_seleccion(tabla, caso.tipo);
        // The script is registered before the dialog is launched below. It works on the open
        // dialog and ends it with acepta, which gives the launch its CIERTO.
        usuario.espera("tabla", [&](Dialogo &d) {
            // Read while nothing is selected, because the expected tints are blended over these
            // values. The index runs by rows: i = 7 gives 7 / 3 = 2 and 7 % 3 = 1, the cell (2,
            // 1).
            ULONG base[9];
            for (ULONG i = 0; i < 9; ++i)
                base[i] = fondo(d, i / 3, i % 3);
            // Gives Shift a known previous focus, the other corner of its range.
            d.clic(celda(0, 0));
            for (int v = 0; v < caso.veces; ++v)
                d.clic(celda(2, 1), 0, 0, 1, caso.modificadores);
            ULONG fila_ini = 0, colu_ini = 0;
            pntabla_get_posicion_celda_seleccionada(tabla, &fila_ini, &colu_ini, nullptr, nullptr);
            EXPECT_EQ(std::make_pair(fila_ini, colu_ini), std::make_pair(ULONG{2}, ULONG{1}));
            // Control twice expects 1 + 2 = 3, although its last click falls on the cell that
            // already has the focus.
            EXPECT_EQ(clicks, 1 + caso.veces) << "the click callback runs at every change";
            for (ULONG i = 0; i < 9; ++i) {
                SCOPED_TRACE("cell " + std::to_string(i / 3) + "," + std::to_string(i % 3));
                EXPECT_EQ(fondo(d, i / 3, i % 3), color_esperado(caso.colores[i], base[i], caso.tipo));
                EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(tabla, i / 3, i % 3), caso.marcas[i] == '1' ? 1 : 0);
            }
            d.acepta();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}


// Code 3 takes no part in selection; code 8 is focused but keeps its own background.
TEST_F(Seleccion, ColourCodesThreeAndEightKeepOutOfTheColouring)
{
    etiquetas_3x3(t);
    // Row 3 gets two cells only. The colour modifiers take no position, so each has to follow
    // straight after the append of the cell it is meant for.
    pntabla_append_dato_etiqueta_u(t, 3, 0, u"ocho", nullptr, 0, FALSO);
    pntabla_modificador_set_color_celda(t, 8);
    pntabla_append_dato_etiqueta_u(t, 3, 1, u"tres", nullptr, 0, FALSO);
    pntabla_modificador_set_color_celda(t, 3);
    pntabla_set_atributo_seleccion_multiple(t);
    pntabla_set_atributo_muestra_seleccion(t, 1);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        ULONG ocho = fondo(d, 3, 0);
        ULONG tres = fondo(d, 3, 1);
        d.clic(celda(0, 0));
        // Under kind 1 the range takes whole rows, so it reaches (3, 1) although the click is in
        // column 0. That is what puts code 3 to the test.
        d.clic(celda(3, 0), 0, 0, 1, TECLA_MOD_SHIFT);
        EXPECT_EQ(pntabla_existe_celda_seleccionada(t), CIERTO);
        EXPECT_EQ(fondo(d, 3, 0), ocho) << "the focus cell of code 8 keeps its background";
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 3, 0), CIERTO);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 3, 1), FALSO) << "code 3 is never marked";
        EXPECT_EQ(fondo(d, 3, 1), tres);
        ULONG caja[4];
        pntabla_get_posicion_seleccion_multiple(t, &caja[0], &caja[1], &caja[2], &caja[3]);
        // The box ends at column 2 because rows 0 to 2 are three cells wide, even though row 3
        // stops at column 1. Its last row comes from (3, 0).
        EXPECT_EQ(std::vector<ULONG>(caja, caja + 4), (std::vector<ULONG>{0, 0, 3, 2}));
        d.acepta();
    }));
}

// Asks first without a panel and then with the dialog open. toma_informes hands over the reports
// gathered since its last call, so each expected list covers, in order, the calls made just before
// it. A new call placed in between that reports something changes the next list.
TEST_F(Seleccion, TheQueriesOfMarksRowsScrollAndDialog)
{
    for (ULONG f = 0; f < 5; ++f)
        for (ULONG c = 0; c < 4; ++c)
            pntabla_append_dato_etiqueta_u(t, f, c, u"x", nullptr, 0, FALSO);
    pntabla_set_indice_asociado1_a_fila(t, 1, 7);
    pntabla_set_indice_asociado1_a_fila(t, 3, 7);
    pntabla_set_indice_asociado2_a_fila(t, 3, 9);
    pntabla_set_atributo_tipo_scroll(t, 1);
    pntabla_set_atributo_num_minimo_filas_tabla(t, 2, FALSO);
    ULONG caja[4];
    // Asked while multiple selection is still off: two conditions are reported, and the four
    // outputs are still filled, with ORV2_INDICE_NINGUNO.
    pntabla_get_posicion_seleccion_multiple(t, &caja[0], &caja[1], &caja[2], &caja[3]);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pntabla->seleccion->atributo_seleccion_multiple == CIERTO",
                                                         "num > 0"}));
    EXPECT_EQ(std::vector<ULONG>(caja, caja + 4), std::vector<ULONG>(4, ORV2_INDICE_NINGUNO));
    pntabla_set_atributo_seleccion_multiple(t);
    pntabla_marca_celda_con_seleccion_multiple(t, 2, 1);
    pntabla_marca_celda_con_seleccion_multiple(t, 4, 3);
    pntabla_get_posicion_seleccion_multiple(t, &caja[0], &caja[1], &caja[2], &caja[3]);
    // The smallest box around the marks (2, 1) and (4, 3). No cell has the focus yet, so the marks
    // alone decide it.
    EXPECT_EQ(std::vector<ULONG>(caja, caja + 4), (std::vector<ULONG>{2, 1, 4, 3}));
    EXPECT_EQ(pntabla_get_ind_fila_con_indice_asociado1(t, 7), 1u) << "the first match";
    EXPECT_EQ(pntabla_get_ind_fila_con_indice_asociado1(t, 8), ORV2_INDICE_NINGUNO);
    EXPECT_EQ(pntabla_get_indice_asociado1_de_fila(t, 0), ORV2_INDICE_NINGUNO) << "never set";
    EXPECT_EQ(pntabla_get_indice_asociado2_de_fila(t, 3), 9u);
    EXPECT_EQ(pntabla_get_indice_asociado2_de_fila(t, 9), ORV2_INDICE_NINGUNO);
    EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 9, 9), FALSO);
    pntabla_marca_celda_con_seleccion_multiple(t, 9, 9);
    // Row 9 does not exist: the query of its associated index reports the row, and the query and
    // the marking of (9, 9) report the cell. The search for the value 8 finds nothing and reports
    // nothing.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fila) != NULL", "(celda) != NULL", "(celda) != NULL"}));
    EXPECT_EQ(pntabla_get_num_filas(t), 5u);
    EXPECT_EQ(pntabla_get_dlg_padre(t), nullptr);
    ULONG x = 1, y = 1;
    pntabla_get_posicion_scroll(t, &x, &y);
    pntabla_set_posicion_scroll(t, 3, 4);
    pntabla_set_foco(t);
    // One report each from the parent dialog query, the reading and the setting of the scroll, and
    // the setting of the focus. They need panels that are not there before the showing, while the
    // row count does without them.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(pntabla->panel_dinamico_tabla) != NULL",
                                                         "panel_esta_creado(pntabla->panel_scroll) == CIERTO",
                                                         "panel_esta_creado(pntabla->panel_scroll) == CIERTO",
                                                         "(pntabla->panel_grid) != NULL"}));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(ULONG{0}, ULONG{0}));
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(pntabla_get_dlg_padre(t), d.dialogo());
        pntabla_set_posicion_scroll(t, 0, 40);
        // Either output may be null, so one coordinate can be asked for alone.
        pntabla_get_posicion_scroll(t, &x, nullptr);
        pntabla_get_posicion_scroll(t, nullptr, &y);
        EXPECT_EQ(std::make_pair(x, y), std::make_pair(ULONG{0}, ULONG{40}));
        EXPECT_EQ(detalle(d.componente("scroll_pntabla")).scroll[1], 40u);
        pntabla_set_celda_seleccionada(t, 1, 2);
        ULONG fila = 0;
        EXPECT_EQ(pntabla_existe_fila_seleccionada(t, &fila), CIERTO);
        EXPECT_EQ(fila, 1u);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u);
        pntabla_get_posicion_seleccion_multiple(t, &caja[0], &caja[1], &caja[2], &caja[3]);
        // The focus on (1, 2) counts with its whole row, columns 0 to 3. Joined to the marks (2,
        // 1) and (4, 3) it gives rows 1 to 4 and columns 0 to 3.
        EXPECT_EQ(std::vector<ULONG>(caja, caja + 4), (std::vector<ULONG>{1, 0, 4, 3})) << "the focus row and the marks";
        pntabla_quita_foco(t);
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u) << "the focus and the marks stay";
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 4, 3), CIERTO);
        pntabla_set_foco(t);
        EXPECT_EQ(d.foco(), d.componente("tabla/dinamico/bordes")) << "the grid's outer panel";
        d.acepta();
    }));
}

// A focus set before the first showing is only recorded; the showing gives the cell's component
// the keyboard focus. Afterwards a move is shown at once, without the keyboard focus.
TEST_F(Seleccion, AFocusSetBeforeTheShowingIsShownThenWithTheKeyboardFocus)
{
    // The cells are given the addresses of these elements, so the vector is sized beforehand and
    // must not grow while the table is in use. The strings are freed at the end by the test.
    std::vector<WCHAR *> textos(9, nullptr);
    for (ULONG i = 0; i < 9; ++i)
        pntabla_append_dato_texto_u(t, i / 3, i % 3, &textos[i], 10, CIERTO);
    Accion &click = accion("click");
    Callback *callback = callback_void(click);
    pntabla_set_callback_seleccion_fila(t, &callback, nullptr, ORV2_INDICE_NINGUNO);
    pntabla_set_celda_seleccionada(t, 2, 1);
    EXPECT_EQ(pntabla_get_fila_seleccionada(t), 2u);
    EXPECT_TRUE(registro.empty()) << "only recorded";
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(registro, std::vector<std::string>{"click"}) << "shown at the first showing";
        EXPECT_EQ(d.foco(), d.componente(celda(2, 1) + "/text_u"));
        pntabla_set_celda_seleccionada(t, 0, 2);
        EXPECT_EQ(registro.size(), 2u) << "a visible move";
        EXPECT_EQ(d.foco(), d.componente(celda(2, 1) + "/text_u")) << "without the keyboard focus";
        // Row 1 has never had the focus, so its cell serves as the uncoloured reference. Row 2
        // would be a poorer one, as the focus has just left it.
        EXPECT_NE(fondo(d, 0, 2), fondo(d, 1, 2)) << "coloured as the focus";
        d.acepta();
    }));
    for (WCHAR *&texto : textos)
        widestr_destruye_opcional(&texto);
}

// In layers: the first showing leaves the focus cell in its text layer, a click opens its edit,
// turning editing off closes it, and clicks still move the focus without opening one.
TEST_F(Seleccion, LayeredCellsEditOnAClickWhileEditingIsOn)
{
    std::vector<WCHAR *> textos(4, nullptr);
    pntabla_set_atributo_edicion_en_dcapa(t, CIERTO);
    for (ULONG i = 0; i < 4; ++i)
        pntabla_append_dato_texto_u(t, i / 2, i % 2, &textos[i], 10, CIERTO);
    pntabla_set_celda_seleccionada(t, 1, 0);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        auto capa = [&](ULONG f, ULONG c) { return dispcapa_getCapa(panel_getPanel(d.componente(celda(f, c)))); };
        EXPECT_EQ(capa(1, 0), 0u);
        EXPECT_EQ(d.foco(), d.componente("tabla/dinamico/tabla")) << "the hidden edit takes no focus: the grid has it";
        d.clic(celda(0, 1));
        EXPECT_EQ(capa(0, 1), 1u) << "a click edits";
        EXPECT_EQ(d.foco(), d.componente(celda(0, 1) + "/text_u"));
        // Switched off while (0, 1) has its edit open, so the change has to act on that cell and
        // not just on later clicks.
        pntabla_set_con_edicion_habilitada(t, 0);
        EXPECT_EQ(capa(0, 1), 0u) << "editing off leaves the edit";
        d.clic(celda(1, 1));
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u) << "clicks still move the focus";
        EXPECT_EQ(capa(1, 1), 0u) << "but open no edit";
        d.acepta();
    }));
    for (WCHAR *&texto : textos)
        widestr_destruye_opcional(&texto);
}

// Leaving a layered cell that shows its edit accepts what it holds only when the host listens
// to clicks (and accepts on change).
TEST_F(Seleccion, LeavingAnEditAcceptsItOnlyWithAClickCallback)
{
    for (bool con_click : {true, false}) {
        SCOPED_TRACE(con_click ? "with a click callback" : "without");
        struct pntabla_t *tabla = pntabla_crea_vacio();
        WCHAR *a = widestr_copia(u"a");
        WCHAR *b = widestr_copia(u"b");
        pntabla_set_atributo_edicion_en_dcapa(tabla, CIERTO);
        pntabla_append_dato_texto_u(tabla, 0, 0, &a, 10, CIERTO);
        pntabla_append_dato_texto_u(tabla, 0, 1, &b, 10, CIERTO);
        if (con_click) {
            Callback *callback = callback_void(accion("click"));
            pntabla_set_callback_seleccion_fila(tabla, &callback, nullptr, ORV2_INDICE_NINGUNO);
        }
        usuario.espera("tabla", [&](Dialogo &d) {
            d.clic("@1,0");
            // Set by code, as a paste would: no change event.
            edittext_setTextoConAviso_u(edittext_getEditText(d.componente("@1,0/text_u")), u"nuevo", FALSO);
            d.clic("@1,1");
            // Read before the dialog is cancelled, so a new text can only come from leaving the
            // cell and not from closing the dialog.
            EXPECT_EQ(std::u16string(a), con_click ? u"nuevo" : u"a");
            EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("@1,0"))), 0u);
            d.cancela();
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        widestr_destruye(&a);
        widestr_destruye(&b);
    }
}

// What the table is refilled from. The cells get the addresses of the elements of valores, so a
// change of its size must be followed by a regeneration. ademas is an optional last step of the
// fill.
struct Filas {
    std::vector<ULONG> valores;
    std::function<void(struct pntabla_t *)> ademas;
};

// The fill procedure given to the regeneration attribute. It sets the selection attributes itself,
// so a refill applies them again, and makes one row per element of valores: a label to click on in
// column 0 and the number in column 1. An empty ademas is skipped, because calling an empty
// std::function throws.
void rellena_filas(Filas *filas, struct pntabla_t *pntabla)
{
    pntabla_set_atributo_seleccion_multiple(pntabla);
    pntabla_set_atributo_muestra_seleccion(pntabla, 3);
    for (ULONG f = 0; f < filas->valores.size(); ++f) {
        pntabla_append_dato_etiqueta_u(pntabla, f, 0, u"x", nullptr, 0, FALSO);
        pntabla_append_dato_ulong(pntabla, f, 1, &filas->valores[f], 0, 100, 4, CIERTO);
    }
    if (filas->ademas)
        filas->ademas(pntabla);
}

// The host's click callback may regenerate the table in the middle of a focus change: the cell
// of the new focus is looked up afterwards, in the new grid.
TEST_F(Seleccion, AClickCallbackThatRegeneratesDuringTheChange)
{
    Filas filas{{1, 2, 3}, {}};
    int regeneraciones = 0;
    filas.ademas = [&](struct pntabla_t *pntabla) {
        // The counter lets the first click alone regenerate; later ones just count. Being
        // installed from the fill, the callback is set again on each refill. It captures pntabla
        // by value because that parameter is gone once the fill returns.
        Callback *click = callback_void(accion("click", 0, [pntabla, &regeneraciones](const void *) {
            if (regeneraciones++ == 0)
                pntabla_regenera_panel(pntabla, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
        }));
        pntabla_set_callback_seleccion_fila(pntabla, &click, nullptr, ORV2_INDICE_NINGUNO);
    };
    pntabla_set_atributo_con_regeneracion_panel(t, rellena_filas, &filas, FALSO, Filas);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // Kept as an address to compare with, not to be used after the click: the regeneration
        // puts another component in its place.
        Componente_t *viejo = d.componente("@2,1/ulon");
        d.clic("@2,0");
        EXPECT_NE(d.componente("@2,1/ulon"), viejo) << "regenerated inside the change";
        EXPECT_EQ(pntabla_get_fila_seleccionada(t), 1u);
        d.clic("@3,0", 0, 0, 1, TECLA_MOD_CONTROL);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 2, 0), CIERTO);
        d.acepta();
    }));
    EXPECT_GE(regeneraciones, 2);
}

// A regeneration that keeps the selection keeps the marks whose positions are filled again; one
// that does not keep it drops them all.
TEST_F(Seleccion, RegenerationsKeepOrDropTheMarks)
{
    Filas filas{{1, 2, 3, 4}, {}};
    pntabla_set_atributo_con_regeneracion_panel(t, rellena_filas, &filas, FALSO, Filas);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        // The plain click gives (1, 0) the focus without a mark. The two Control clicks then mark
        // (3, 0) and (1, 0), and leave the focus on row 1, which is still there when the table
        // shrinks to two rows.
        d.clic("@2,0");
        d.clic("@4,0", 0, 0, 1, TECLA_MOD_CONTROL);
        d.clic("@2,0", 0, 0, 1, TECLA_MOD_CONTROL);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 0), CIERTO);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 3, 0), CIERTO);
        filas.valores.resize(2);
        pntabla_regenera_panel(t, i_TREGEN_TABLA_CONSERVANDO_SELECCION);
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 0), CIERTO);
        EXPECT_EQ(pntabla_get_num_filas(t), 2u) << "row 3 is no longer filled: its mark is gone";
        pntabla_regenera_panel(t, i_TREGEN_TABLA);
        // Row 1 is filled this time too, so the mark is lost through the kind of regeneration and
        // not for want of a cell.
        EXPECT_EQ(pntabla_es_celda_con_seleccion_multiple(t, 1, 0), FALSO);
        d.acepta();
    }));
}

}  // namespace
