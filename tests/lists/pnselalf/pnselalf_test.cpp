// The string selection grids as a host uses them: the layouts and frames, a single and a
// multiple selection clicked by the scripted user, the display-only columns, and the grouped
// selections with their group row and search.
#define VO_ORIGEN "pnselalf_test"

#include <orvanes2/pnselalf.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <vector>

namespace {

using orv2_testing::Dialogo;
using orv2_testing::u16;

// The caller owns the list returned here and frees it with arr_DestruyeCADENA_u. TearDown compares
// live block counts, so a list left alive fails the test that built it.
ArrCadenaU *lista_u(const std::vector<std::string> &textos)
{
    ArrCadenaU *a = arr_CreaCADENA_u(0);
    for (const std::string &t : textos)
        arr_AppendCADENA_u(a, u16(t).c_str());
    return a;
}

// The 8-bit twin of lista_u: each UTF-8 text is converted to code page 1252 before it is appended,
// so accented letters reach the grids as single bytes. It is freed with arr_DestruyeCADENA.
ArrCadena *lista_8(const std::vector<std::string> &textos)
{
    ArrCadena *a = arr_CreaCADENA(0);
    for (const std::string &t : textos)
        arr_AppendCADENA(a, orv2_testing::cp1252(t).c_str());
    return a;
}

// The number at the end of each text is its position, so an index can be read off the text:
// numerados("B", 11) gives B0 to B10.
std::vector<std::string> numerados(const std::string &prefijo, int n)
{
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i)
        v.push_back(prefijo + std::to_string(i));
    return v;
}

// Copies the array into a vector so that EXPECT_EQ compares contents and order together and prints
// both lists when they differ.
std::vector<ULONG> valores(const ArrULong *a)
{
    std::vector<ULONG> v;
    for (ULONG i = 0; i < arr_NumElemsULong(a); ++i)
        v.push_back(arr_GetULong(a, i));
    return v;
}

// The structure is zeroed before the toolkit fills it in, so no field is read uninitialised.
tkusuario_detalle_t detalle(Componente_t *c)
{
    tkusuario_detalle_t d{};
    tkusuario_detalle(c, &d);
    return d;
}

// The rows and columns of the first grid called `nombre` inside `comp`, as describe prints it.
std::pair<int, int> dimensiones(Componente_t *comp, const std::string &nombre = "grupo_textos")
{
    std::string texto = orv2_testing::toma(tkusuario_describe_componente(comp));
    std::smatch m;
    // The name goes into the pattern as it is, so it must hold no characters special to regular
    // expressions. Since regex_search stops at the first match, the outermost or earliest grid in
    // the description is the one measured.
    std::regex r("panel \"" + nombre + "\" [a-z_]+ ([0-9]+)x([0-9]+)");
    // A grid that is not found gives -1,-1, which equals no expected size, so the caller's
    // comparison fails instead of stoi throwing on an empty match.
    if (!std::regex_search(texto, m, r))
        return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// The fixture pairs each test with a leak check: live components and memory blocks are counted
// before and after. Tests therefore free their own lists, while the panels they show have to be
// gone once the dialog closes.
class Pnselalf : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        // The base environment is set up before counting, so whatever it creates is part of the
        // baseline and not mistaken for a leak.
        EntornoLimpio::SetUp();
        componentes_ = tkusuario_num_vivos();
        bloques_ = vemospy_num_bloques_vivos();
        // Both colours go through the palette, so the comparisons hold for the theme in force and
        // not for the raw RGB values.
        pulsado_ = pnpaleta_color_rgbc_tema_fondo(0xEED1A2);
        no_pulsado_ = pnpaleta_color_rgbc_tema_fondo(0xFFFFFF);
    }
    void TearDown() override
    {
        // The counts are compared before the base class tears its environment down, which could
        // otherwise change them.
        EXPECT_EQ(tkusuario_num_vivos(), componentes_);
        EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_);
        EntornoLimpio::TearDown();
    }
    // Shows `panel`, plays `guion` and answers whether the dialog was accepted.
    bool muestra(Panel_t *panel, orv2_testing::UsuarioGuion::Guion guion)
    {
        // The script has to be queued first: the launch call returns only once the dialog is
        // closed, so nothing after it could still drive the user.
        usuario.espera("sel", guion);
        // The title "Sel" is what the user sees, while "sel" is the name the queued script is
        // matched by, so both calls must use the same one.
        VOBOOL r = dlgokcan_lanza_u("sel", nullptr, u"Sel", panel, CIERTO, FALSO);
        usuario.comprueba_fin();
        return r == CIERTO;
    }
    // The background of button `ruta` (a dynamic panel) as drawn now.
    ULONG fondo(Dialogo &d, const std::string &ruta)
    {
        tkusuario_detalle_t det = detalle(d.componente(ruta + "/boton"));
        // A button with its own flat look keeps its background in the third slot of that look; one
        // without it uses the plain background field. Reading the wrong one would report a colour
        // that is not drawn.
        return det.con_aspecto_plano == CIERTO ? det.aspecto_plano[2] : det.plano_fondo;
    }
    // Pressed in the default colours or the alphabetical panel's.
    bool pulsado(Dialogo &d, const std::string &ruta)
    {
        ULONG f = fondo(d, ruta);
        // Two colours count as pressed because the alphabetical panel draws with palette entry 90
        // and not the default one. Tests that need to tell pressed from unpressed exactly compare
        // fondo with the stored colours.
        return f == pulsado_ || f == pnpaleta_color_rgbe_tema_fondo(90);
    }
    void clic(Dialogo &d, const std::string &ruta) { d.raton(ruta, RATON_CLIC); }
    // The count is a running total for the component, so the tests compare it with the clicks so
    // far and not with those of the last step.
    ULONG clics_simulados(Dialogo &d, const std::string &ruta) { return detalle(d.componente(ruta)).clicks_simulados; }

    size_t componentes_ = 0, bloques_ = 0;
    ULONG pulsado_ = 0, no_pulsado_ = 0;
};

// ---- Layouts and frames ----

TEST_F(Pnselalf, TheGridIsFilledColumnByColumn)
{
    // One grid to build, the size it should have, and one text with the cell where it should land.
    struct Caso {
        int n;
        ULONG filas_por_columna;  // 0: the one-column form
        std::pair<int, int> dim;
        int texto, fila, columna;
    };
    // Texts go down a column before starting the next. With 3 rows per column, text 6 falls in
    // column 6 / 3 = 2, row 6 % 3 = 0, and text 4 in column 1, row 1. The one-column form has at
    // least ten rows, so 3 texts still give 10x1 while 12 give 12x1.
    const Caso casos[] = {
        {3, 0, {10, 1}, 2, 2, 0},
        {12, 0, {12, 1}, 11, 11, 0},
        {7, 3, {3, 3}, 6, 0, 2},
        {7, 3, {3, 3}, 4, 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.n) + " texts, " + std::to_string(c.filas_por_columna));
        ArrCadenaU *textos = lista_u(numerados("t", c.n));
        // The panel keeps the address of this index, so the variable has to outlive the dialog.
        ULONG ind = 0;
        Panel_t *panel = c.filas_por_columna == 0
                             ? pnselalf_panel_seleccion_cadena_una_columna_u(textos, &ind)
                             : pnselalf_panel_seleccion_cadena_varias_columnas_u(textos, c.filas_por_columna, &ind);
        // The list is freed before the panel is shown, which proves that the panel works from its
        // own copy of the texts.
        arr_DestruyeCADENA_u(&textos);
        muestra(panel, [&](Dialogo &d) {
            EXPECT_EQ(dimensiones(d.componente("tamano")), c.dim);
            std::string celda = "@" + std::to_string(c.fila) + "," + std::to_string(c.columna);
            // The same button is looked up by cell and by text number; getting one component from
            // both paths ties the text to its place.
            EXPECT_EQ(d.componente(celda), d.componente("grupo_textos/" + std::to_string(c.texto)));
            d.cancela();
        });
    }
}

TEST_F(Pnselalf, NeighbouringButtonsShareOneFrameLine)
{
    ArrCadenaU *textos = lista_u({"a", "b", "c", "d"});
    ULONG ind = 0;
    Panel_t *panel = pnselalf_panel_seleccion_cadena_varias_columnas_u(textos, 2, &ind);
    arr_DestruyeCADENA_u(&textos);
    muestra(panel, [&](Dialogo &d) {
        // (left, right, top, bottom) of the texts 0 (0,0), 2 (0,1), 1 (1,0), 3 (1,1).
        const std::pair<const char *, std::array<ULONG, 4>> marcos[] = {
            {"0", {1, 1, 1, 1}}, {"2", {0, 1, 1, 1}}, {"1", {1, 1, 0, 1}}, {"3", {0, 1, 0, 1}}};
        for (const auto &[nombre, m] : marcos) {
            tkusuario_detalle_t det = detalle(d.componente(std::string("grupo_textos/") + nombre + "/boton"));
            SCOPED_TRACE(nombre);
            // Asserted and not just expected, because the per-side values below only mean
            // something when the button has them.
            ASSERT_EQ(det.con_plano_lados, 1);
            // Text 3 at (1,1) expects no left and no top line, since the right line of text 1 and
            // the bottom line of text 2 already separate them. Text 0 has no neighbour before it
            // and keeps all four.
            for (int lado = 0; lado < 4; ++lado)
                EXPECT_EQ(det.plano_lados[lado][1], m[lado]);
        }
        d.cancela();
    });
}

TEST_F(Pnselalf, EmptyListsAndZeroRowsAreReportedAndStillBuild)
{
    ArrCadenaU *vacia = lista_u({});
    ULONG ind = 0;
    muestra(pnselalf_panel_seleccion_cadena_una_columna_u(vacia, &ind), [&](Dialogo &d) {
        // With no texts the grid still takes the ten-row minimum of the one-column form.
        EXPECT_EQ(dimensiones(d.componente("tamano")), std::make_pair(10, 1));
        d.acepta();
    });
    // Taking the reports also empties them, so each comparison sees only those made since the
    // previous one.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_textos > 0"});
    ArrCadenaU *textos = lista_u({"a", "b"});
    muestra(pnselalf_panel_seleccion_cadena_varias_columnas_u(textos, 0, &ind), [&](Dialogo &d) {
        // Zero rows per column is treated as one, which puts the two texts side by side in a 1x2
        // grid.
        EXPECT_EQ(dimensiones(d.componente("tamano")), std::make_pair(1, 2));
        d.cancela();
    });
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_filas_por_columna > 0"});
    // A null list, or a null index in the alphabetical form, yields no panel at all, unlike the
    // empty list above. Each of the two calls leaves a report.
    EXPECT_EQ(pnselalf_panel_seleccion_cadena_una_columna(nullptr, &ind), nullptr);
    EXPECT_EQ(pnselalf_panel_seleccion_alfabetica(textos, nullptr), nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);
    arr_DestruyeCADENA_u(&vacia);
    arr_DestruyeCADENA_u(&textos);
}

// ---- Single and multiple selections ----

TEST_F(Pnselalf, ASingleSelectionChoosesOnClickAndWritesOnAcceptOnly)
{
    ArrCadenaU *textos = lista_u({"a", "b", "c"});
    // The same clicks are played twice, once accepted and once cancelled, so the ending is the
    // only difference between the two results.
    for (bool acepta : {true, false}) {
        ULONG ind = 1;
        Panel_t *panel = pnselalf_panel_seleccion_cadena_una_columna_u(textos, &ind);
        bool aceptado = muestra(panel, [&](Dialogo &d) {
            EXPECT_TRUE(pulsado(d, "grupo_textos/1"));
            // A button that can be chosen has a cursor of its own; the display-only column further
            // down expects 0 here.
            EXPECT_EQ(detalle(d.componente("grupo_textos/1/boton")).cursor, 10u);
            clic(d, "grupo_textos/2");
            EXPECT_TRUE(pulsado(d, "grupo_textos/2"));
            EXPECT_FALSE(pulsado(d, "grupo_textos/1"));
            // The grid passes a choice on to its host as one simulated click on itself, so this
            // count shows how often the host was told.
            EXPECT_EQ(clics_simulados(d, "grupo_textos"), 1u);
            // The pressed one again: nothing, no simulated click.
            clic(d, "grupo_textos/2");
            EXPECT_TRUE(pulsado(d, "grupo_textos/2"));
            EXPECT_EQ(clics_simulados(d, "grupo_textos"), 1u);
            // The button on screen is already 2, but the host's variable keeps 1 until the dialog
            // is accepted.
            EXPECT_EQ(ind, 1u);
            acepta ? d.acepta() : d.cancela();
        });
        EXPECT_EQ(aceptado, acepta);
        EXPECT_EQ(ind, acepta ? 2u : 1u);
    }
    // An index that names no text presses none and is written back as it was.
    ULONG ind = 99;
    // Index 99 is past the three texts. Accepting without a click must not clamp it or replace it
    // with a default.
    muestra(pnselalf_panel_seleccion_cadena_una_columna_u(textos, &ind), [&](Dialogo &d) {
        for (const char *b : {"grupo_textos/0", "grupo_textos/1", "grupo_textos/2"})
            EXPECT_FALSE(pulsado(d, b));
        d.acepta();
    });
    EXPECT_EQ(ind, 99u);
    // A null index: reported, clicks press, nothing written.
    muestra(pnselalf_panel_seleccion_cadena_una_columna_u(textos, nullptr), [&](Dialogo &d) {
        clic(d, "grupo_textos/0");
        d.acepta();
    });
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(ind_seleccion_en_grupo) != NULL"});
    arr_DestruyeCADENA_u(&textos);
}

// Unlike the single selection, this one edits the host's array while the dialog is open, adding at
// the end and removing wherever the index stands.
TEST_F(Pnselalf, TheMultipleSelectionChangesTheHostsListAtEachClickInClickOrder)
{
    ArrCadena *textos = lista_8(numerados("t", 6));
    ArrULong *elegidos = arr_CreaULong(0);
    arr_AppendULong(elegidos, 2);
    muestra(pnselalf_panel_seleccion_cadena_con_check_una_columna(textos, elegidos), [&](Dialogo &d) {
        EXPECT_TRUE(pulsado(d, "grupo_textos/2"));
        EXPECT_EQ(comp_estaMarcado(d.componente("grupo_textos/2/Check_canal")), 1);
        clic(d, "grupo_textos/5");
        clic(d, "grupo_textos/2");
        // The list goes from {2} to {2, 5} with the first click, and the second removes the 2,
        // leaving {5}.
        EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{5}));
        clic(d, "grupo_textos/2");
        // Clicking 2 again appends it, so the order is that of the clicks and not of the texts.
        EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{5, 2}));
        EXPECT_EQ(clics_simulados(d, "grupo_textos"), 3u);
        // The button's own check box does what a click on the button does.
        d.pulsa("grupo_textos/3/Check_canal");
        EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{5, 2, 3}));
        EXPECT_TRUE(pulsado(d, "grupo_textos/3"));
        EXPECT_EQ(comp_estaMarcado(d.componente("grupo_textos/3/Check_canal")), 1);
        d.pulsa("grupo_textos/3/Check_canal");
        EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{5, 2}));
        EXPECT_FALSE(pulsado(d, "grupo_textos/3"));
        // Cancelling does not undo the clicks: the array keeps {5, 2} after the dialog closes.
        d.cancela();
    });
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{5, 2}));
    // Without a list: reported, clicks change nothing.
    muestra(pnselalf_panel_seleccion_cadena_con_check_una_columna(textos, nullptr), [&](Dialogo &d) {
        clic(d, "grupo_textos/1");
        EXPECT_FALSE(pulsado(d, "grupo_textos/1"));
        d.cancela();
    });
    EXPECT_EQ(toma_informes().size(), 1u);
    // The panel only borrowed the array of choices, so freeing it is left to the test, after the
    // last dialog that uses it.
    arr_DestruyeULong(&elegidos);
    arr_DestruyeCADENA(&textos);
}

TEST_F(Pnselalf, DisplayOnlyColumnsFollowTheirCheckBox)
{
    ArrCadena *textos = lista_8({"Ábaco", "Ñu"});
    muestra(pnselalf_panel_visualizacion_cadena_una_columna(textos), [&](Dialogo &d) {
        // The texts went in as code page 1252 and are read back as UTF-16, so this also covers the
        // conversion of accented letters.
        EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(d.componente("grupo_textos/0/texto"))), "Ábaco");
        EXPECT_TRUE(pulsado(d, "grupo_textos/0"));
        // Display-only buttons look pressed but offer no cursor and pass no click on to the grid.
        EXPECT_EQ(detalle(d.componente("grupo_textos/0/boton")).cursor, 0u);
        clic(d, "grupo_textos/0");
        EXPECT_EQ(clics_simulados(d, "grupo_textos"), 0u);
        d.acepta();
    });
    for (bool acepta : {true, false}) {
        VOBOOL valor = FALSO;
        muestra(pnselalf_panel_visualizacion_cadena_una_columna_con_check(textos, "Show", &valor), [&](Dialogo &d) {
            // The box starts unchecked because valor is FALSO, and the texts are drawn unpressed
            // to match.
            EXPECT_EQ(fondo(d, "grupo_textos/1"), no_pulsado_);
            d.pulsa("Check_PanelLista");
            // Checking the box redraws every text as pressed at once, before valor changes.
            EXPECT_EQ(fondo(d, "grupo_textos/0"), pulsado_);
            EXPECT_EQ(fondo(d, "grupo_textos/1"), pulsado_);
            EXPECT_EQ(valor, FALSO);  // a bound box writes on acceptance
            acepta ? d.acepta() : d.cancela();
        });
        EXPECT_EQ(valor, acepta ? CIERTO : FALSO);
    }
    arr_DestruyeCADENA(&textos);
}

// ---- Grouped selections ----

TEST_F(Pnselalf, InitialsFoldAccentedCapitalsOnly)
{
    // Eleven texts: grouped by initial. Each case: a text and the group button it falls under.
    std::vector<std::string> textos = {"Árbol", "Abeto", "Ñu", "ála", "D1", "D2", "Éter", "Æsir",
                                       "Çedilla", "Øre", "×x", "Ðe", "Üle", "Ïo", "Öl"};
    ArrCadenaU *lista = lista_u(textos);
    ULONG ind = 5;  // D2
    muestra(pnselalf_panel_seleccion_alfabetica(lista, &ind), [&](Dialogo &d) {
        // Sorted by UTF-16 unit.
        const char *grupos[] = {"A", "D", "E", "I", "O", "U", "Æ", "Ç", "Ð", "Ñ", "×", "Ø", "á"};
        // Thirteen groups come from fifteen texts: Árbol joins Abeto under A, and D1 and D2 share
        // D. É, Ï, Ö and Ü fold to their plain vowel, whereas Ñ, Ç, Æ, Ø, Ð, × and the lowercase á
        // keep groups of their own.
        for (ULONG k = 0; k < std::size(grupos); ++k) {
            SCOPED_TRACE(grupos[k]);
            Componente_t *texto = d.componente("botones/" + std::to_string(k) + "/negrita");
            EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(texto)), grupos[k]);
        }
        EXPECT_NE(d.busca("botones/bus"), nullptr);
        // Group A holds Árbol and Abeto in the host's order; D is shown with D2 pressed.
        EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("capas"))), 1u);
        EXPECT_TRUE(pulsado(d, "botones/1"));
        d.acepta();
    });
    // The grouping reorders the texts on screen, yet accepting untouched gives back the host's own
    // index.
    EXPECT_EQ(ind, 5u);
    arr_DestruyeCADENA_u(&lista);
}

TEST_F(Pnselalf, AlphabeticalGroupsShareOneRowCount)
{
    struct Caso {
        std::vector<std::string> textos;
        bool con_grupos;
        std::pair<int, int> primera;  // the first layer's grid
    };
    std::vector<std::string> tres_y_veinticinco = numerados("A", 3);
    for (const std::string &t : numerados("B", 25))
        tres_y_veinticinco.push_back(t);
    // Ten texts fit one column of ten, and eleven need a second. For 45 the grid stops at four
    // columns and grows downwards: 4 x 11 = 44 is one short, so it takes 12 rows.
    const Caso casos[] = {
        {numerados("x", 10), false, {10, 1}},
        {numerados("B", 11), false, {10, 2}},
        {numerados("C", 45), false, {12, 4}},
        {tres_y_veinticinco, true, {10, 1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.textos.size());
        ArrCadenaU *lista = lista_u(c.textos);
        ULONG ind = 0;
        muestra(pnselalf_panel_seleccion_alfabetica(lista, &ind), [&](Dialogo &d) {
            // The group row and the search button come together, and only when the texts have more
            // than one initial.
            EXPECT_EQ(d.busca("botones") != nullptr, c.con_grupos);
            EXPECT_EQ(d.busca("bus") != nullptr, c.con_grupos);
            EXPECT_EQ(dimensiones(d.componente("capas")), c.primera);
            if (c.con_grupos) {
                Componente_t *capas = d.componente("capas");
                Componente_t *segunda = tkusuario_hijo(capas, 1);
                // The 25 texts under B need three columns of ten. The three under A get the same
                // ten rows, so switching layers keeps the grid height.
                EXPECT_EQ(dimensiones(segunda, "grupo_textos"), std::make_pair(10, 3));
            }
            d.cancela();
        });
        arr_DestruyeCADENA_u(&lista);
    }
}

TEST_F(Pnselalf, AGroupButtonShowsItsGroupAndTheChoiceMapsBackByPosition)
{
    // A0 to A5 take indices 0 to 5, the two "Dos" 6 and 7, "Dia" 8, "Bien" 9 and "Bote" 10. Sorted
    // by initial, the groups are A, B and D, so D is button 2 although the host lists it before B.
    std::vector<std::string> textos = numerados("A", 6);
    textos.push_back("Dos");
    textos.push_back("Dos");  // equal texts: the second keeps its own index
    textos.push_back("Dia");
    textos.push_back("Bien");
    textos.push_back("Bote");
    ArrCadenaU *lista = lista_u(textos);
    ULONG ind = 0;
    muestra(pnselalf_panel_seleccion_alfabetica(lista, &ind), [&](Dialogo &d) {
        EXPECT_TRUE(pulsado(d, "botones/0"));
        clic(d, "botones/2");  // D
        EXPECT_TRUE(pulsado(d, "botones/2"));
        EXPECT_FALSE(pulsado(d, "botones/0"));
        EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("capas"))), 2u);
        // Opening a group chooses its first text, here the first "Dos". The #3 picks the third
        // grid of that name, the one on layer 2.
        EXPECT_TRUE(pulsado(d, "grupo_textos#3/0"));
        EXPECT_EQ(clics_simulados(d, "botones"), 1u);
        clic(d, "botones/2");  // pressed already
        EXPECT_EQ(clics_simulados(d, "botones"), 1u);
        clic(d, "grupo_textos#3/1");  // the second "Dos"
        d.acepta();
    });
    // The second position in group D maps to host index 7. Looking the choice up by its text would
    // have found 6, the first "Dos".
    EXPECT_EQ(ind, 7u);
    arr_DestruyeCADENA_u(&lista);
}

// The outer array holds pointers to lists made here, so freeing it has to free each inner list
// too; the tests do that with destruye_lista.
ArrPuntero *grupos_8(const std::vector<std::vector<std::string>> &grupos)
{
    ArrPuntero *a = arr_CreaPunteroConTipo(0, ArrCadena);
    for (const auto &g : grupos)
        arr_AppendPunteroConTipo(a, lista_8(g), ArrCadena);
    return a;
}

// The callback handed to arr_DestruyeEstructurasConTipo, which applies it to each inner list.
void destruye_lista(ArrCadena **lista)
{
    arr_DestruyeCADENA(lista);
}

TEST_F(Pnselalf, TheSearchRunsOverEveryGroupAndChoosesByGlobalIndex)
{
    ArrCadena *nombres = lista_8({"Walls", "Floors"});
    ArrPuntero *grupos = grupos_8({numerados("w", 10), numerados("f", 5)});
    ULONG g = 0, i = 2;
    muestra(pnselalf_panel_seleccion_por_grupo(nombres, grupos, &g, &i), [&](Dialogo &d) {
        // Cancelled: nothing changes.
        usuario.espera("pnselalf", [&](Dialogo &b) {
            orv2_testing::Lista l = b.lista("lineas");
            // The search shows the groups one after the other: 10 + 5 = 15 rows, with group 0 in
            // rows 0 to 9 and group 1 in rows 10 to 14.
            EXPECT_EQ(l.num_lineas(), 15u);
            // It opens on the current choice: group 0, text 2 is global row 2.
            EXPECT_EQ(l.seleccion(), 2u);
            EXPECT_EQ(l.celda(13, 1).texto, "Floors");
            EXPECT_EQ(l.celda(2, 1).texto, "Walls");
            l.selecciona(13);
            b.cancela();
        });
        // The script for the search window is queued before the button is pressed, since the press
        // opens that window and runs it to its end.
        d.pulsa("bus");
        EXPECT_TRUE(pulsado(d, "grupo_textos/2"));
        usuario.espera("pnselalf", [&](Dialogo &b) {
            b.lista("lineas").selecciona(13);
            b.acepta();
        });
        d.pulsa("bus");
        EXPECT_TRUE(pulsado(d, "botones/1"));
        EXPECT_FALSE(pulsado(d, "botones/0"));
        EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("capas"))), 1u);
        // A choice made through the search changes group and layer without a simulated click on
        // the group row, unlike a click on a group button.
        EXPECT_EQ(clics_simulados(d, "botones"), 0u);
        d.acepta();
    });
    EXPECT_EQ(g, 1u);
    // Global row 13 is text 13 - 10 = 3 of group 1.
    EXPECT_EQ(i, 3u);
    arr_DestruyeCADENA(&nombres);
    arr_DestruyeEstructurasConTipo(&grupos, destruye_lista, ArrCadena);
}

TEST_F(Pnselalf, GroupsOfSingleLettersOneGroupAndIndicesOutOfRange)
{
    ArrCadena *letras = lista_8({"A", "B"});
    ArrPuntero *grupos = grupos_8({{"a1", "a2"}, {"b1"}});
    // Neither index names anything: there are two groups, and the larger one has two texts.
    ULONG g = 7, i = 9;
    muestra(pnselalf_panel_seleccion_por_grupo(letras, grupos, &g, &i), [&](Dialogo &d) {
        // The first layer is shown as a fallback, but no button is pressed, so the display does
        // not pretend a choice was made.
        EXPECT_EQ(dispcapa_getCapa(panel_getPanel(d.componente("capas"))), 0u);
        EXPECT_FALSE(pulsado(d, "botones/0"));
        EXPECT_FALSE(pulsado(d, "grupo_textos/0"));
        usuario.espera("pnselalf", [&](Dialogo &b) {
            orv2_testing::Lista l = b.lista("lineas");
            // Row 2 is b1, of group B. With single-letter group names the group column stays
            // empty, where the longer names of the previous test are shown.
            EXPECT_EQ(l.celda(2, 1).texto, "");
            EXPECT_EQ(l.seleccion(), VO_ULONG_NINGUNO);
            b.cancela();
        });
        d.pulsa("bus");
        d.acepta();
    });
    // As in the ungrouped grid, accepting without a choice leaves out-of-range values as they
    // were.
    EXPECT_EQ(g, 7u);
    EXPECT_EQ(i, 9u);
    // A click on a text of the first layer chooses its group too.
    muestra(pnselalf_panel_seleccion_por_grupo(letras, grupos, &g, &i), [&](Dialogo &d) {
        clic(d, "grupo_textos/1");
        d.acepta();
    });
    // One click sets both results: g goes from 7 to 0 along with i from 9 to 1.
    EXPECT_EQ(g, 0u);
    EXPECT_EQ(i, 1u);
    // One group: no group row, no search. Counts that differ: reported, the smaller used.
    ArrCadena *una = lista_8({"Only", "Extra"});
    ArrPuntero *solo = grupos_8({{"x"}});
    muestra(pnselalf_panel_seleccion_por_grupo(una, solo, &g, &i), [&](Dialogo &d) {
        EXPECT_EQ(d.busca("botones"), nullptr);
        EXPECT_EQ(d.busca("bus"), nullptr);
        d.cancela();
    });
    // Two names against one group: only the first name is used, which leaves a single group.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_grupos == arr_NumElemsCADENA_u(letras)"});
    // A null group pointer gives no panel, just a report.
    EXPECT_EQ(pnselalf_panel_seleccion_por_grupo(letras, grupos, nullptr, &i), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    arr_DestruyeCADENA(&letras);
    arr_DestruyeCADENA(&una);
    arr_DestruyeEstructurasConTipo(&grupos, destruye_lista, ArrCadena);
    arr_DestruyeEstructurasConTipo(&solo, destruye_lista, ArrCadena);
}

}  // namespace
