// The base panel library: arrangements, radio groups, edit lines, data that die with their owner.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/asercion.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Pnpanel = orv2_testing::EntornoLimpio;

// Builds a group bound to *color with three options, in the order "rojo", "verde" and "azul",
// whose stored values are 10, 20 and 30. It returns the panel that holds them, and the group
// belongs to that panel, so the caller destroys nothing else. The group keeps the address it is
// given, so *color must live until the dialog has ended.
Panel_t *radio_colores(ULONG *color)
{
    radiogru_t *grupo = radiogru_nousar_crea_ulong("colores", color, 0, 0, "ULONG");
    radiogru_nousar_anade_u(grupo, "rojo", nullptr, u"Rojo", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            10, 0, nullptr, 0, 0, CIERTO, "ULONG");
    radiogru_nousar_anade_u(grupo, "verde", nullptr, u"Verde", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            20, 0, nullptr, 0, 0, CIERTO, "ULONG");
    radiogru_nousar_anade_u(grupo, "azul", nullptr, u"Azul", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            30, 0, nullptr, 0, 0, CIERTO, "ULONG");
    // Options are counted from 0 in the order they were added, so 2 is "azul". The call has to
    // come after that option exists.
    radiogru_desactiva_boton(grupo, 2);
    return radiogru_panel_vertical_con_titulo_u(grupo, u"Color", 5);
}

// Runs the same clicks with both endings. The option marked on screen changes at once, but the
// variable behind the group changes on acceptance alone.
TEST_F(Pnpanel, RadioGroupWritesTheChosenValueOnlyWhenAccepted)
{
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        ULONG color = 20;
        // The steps are registered before the dialog is launched and run while it is open. They
        // capture locals by reference, so the launch and comprueba_fin must happen inside the same
        // turn of the loop.
        usuario.espera("radio", [&](Dialogo &d) {
            // color is 20, the value stored with "verde", so the group finds its first choice by
            // value and not by position.
            EXPECT_EQ(comp_estaMarcado(d.componente("verde")), 1) << "the variable's option starts chosen";
            // A component can be named by its path, "colores/rojo", or by its own name alone, as
            // in the next click.
            d.pulsa("colores/rojo");
            d.pulsa("rojo");  // clicking the chosen option keeps it chosen
            EXPECT_EQ(comp_estaMarcado(d.componente("rojo")), 1);
            EXPECT_EQ(comp_estaMarcado(d.componente("verde")), 0);
            EXPECT_EQ(comp_estaActivo(d.componente("azul")), 0);
            // "rojo" is already marked here, yet its 10 has not reached the variable, which still
            // holds 20.
            EXPECT_EQ(color, 20u);
            if (acepta)
                d.acepta();
            else
                d.cancela();
        });
        // The launch answers 1 when accepted and 0 when cancelled, which compares equal to the
        // bool.
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("radio", nullptr, u"Radio", radio_colores(&color), FALSO), acepta);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Acceptance writes the 10 of "rojo"; cancelling leaves the 20 that was there before the
        // dialog opened.
        EXPECT_EQ(color, acepta ? 10u : 20u);
    }
}

// A group lives attached to its one panel: asking for a second is reported and gives an empty
// panel, so the group is not destroyed twice.
TEST_F(Pnpanel, ASecondPanelOfARadioGroupIsRefused)
{
    ULONG color = 10;
    radiogru_t *grupo = radiogru_nousar_crea_ulong("colores", &color, 0, 0, "ULONG");
    radiogru_nousar_anade_u(grupo, "rojo", nullptr, u"Rojo", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            10, 0, nullptr, 0, 0, CIERTO, "ULONG");
    // This first panel takes the group over and stays alive while the other two are asked for.
    Panel_t *primero = radiogru_panel_vertical_con_titulo_u(grupo, u"Color", 0);
    Panel_t *capas = nullptr;
    // Both ways of making a panel are tried on the same group, so the refusal holds for the titled
    // form and for the one with layers.
    Panel_t *segundos[] = {radiogru_panel_vertical_con_titulo_u(grupo, u"Color", 0),
                           radiogru_panel_vertical_con_capas(grupo, &capas)};
    // One report for each of the two refused calls.
    EXPECT_EQ(error_interno_num_informes(), 2u);
    // The two reports are expected, so they are taken out of the log before the test goes on.
    error_interno_limpia_registro();
    // A refused call leaves the layers pointer null, so a caller can tell from it that there is
    // nothing to place.
    EXPECT_EQ(capas, nullptr);
    for (Panel_t *segundo : segundos) {
        // A refusal still hands back a panel, not null. The caller owns it and must destroy it
        // like any other.
        ASSERT_NE(segundo, nullptr);
        panel_destruye(&segundo);
    }
    // The group goes with this panel, which is why it has no destroy call of its own.
    panel_destruye(&primero);
}

// The layers form returns two panels, one with the options and one with their layers. The layer
// shown must follow the choice, both at the start and after a click.
TEST_F(Pnpanel, RadioGroupWithLayersShowsTheChosenOptionsLayer)
{
    // FALSO matches the option added second, so the group starts on index 1.
    VOBOOL valor = FALSO;
    radiogru_t *grupo = radiogru_nousar_crea_vobool("sust", &valor, 0, 0, "VOBOOL");
    // This option brings a panel of its own, "detalle_si", which becomes its layer; the other
    // option passes null in that place.
    radiogru_nousar_anade_u(grupo, "CIERTO", nullptr, u"Sí", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            1, 0, panel_crea("detalle_si"), 0, 0, CIERTO, "VOBOOL");
    radiogru_nousar_anade_u(grupo, "FALSO", nullptr, u"No", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                            0, 0, nullptr, 0, 0, CIERTO, "VOBOOL");
    Panel_t *capas = nullptr;
    Panel_t *opciones = radiogru_panel_vertical_con_capas(grupo, &capas);
    ASSERT_NE(capas, nullptr);
    // Layers are numbered like the options. "FALSO" is option 1 and shows layer 1 even though it
    // came without a panel, so an option lacking one still takes up a number.
    EXPECT_EQ(dispcapa_getCapa(capas), 1u);
    usuario.espera("sust", [&](Dialogo &d) {
        d.pulsa("CIERTO");
        // The layer changes with the click itself, before the dialog is accepted.
        EXPECT_EQ(dispcapa_getCapa(capas), 0u);
        d.acepta();
    });
    // The layered panel dies first here, then the group with the options.
    Panel_t *todo = pnpanel_crea_en_vertical_2("todo", capas, opciones, 0);
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("sust", nullptr, u"Sustituir", todo, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The group stores the value given with the option, the 1 of "CIERTO", and not its index,
    // which is 0.
    EXPECT_EQ(valor, 1);
}

// Each option's associated panel is enabled only while that option is chosen, below the
// options or as their layers.
TEST_F(Pnpanel, OnlyTheChosenOptionsPanelIsEnabled)
{
    for (bool con_capas : {false, true}) {
        SCOPED_TRACE(con_capas ? "layers" : "below the options");
        // 2 is the value of "dos", so the second option's panel is the one that must start
        // enabled.
        ULONG valor = 2;
        radiogru_t *grupo = radiogru_nousar_crea_ulong("modo", &valor, 0, 0, "ULONG");
        radiogru_nousar_anade_u(grupo, "uno", nullptr, u"Uno", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                                1, 0, panel_crea("detalle_uno"), 0, 0, CIERTO, "ULONG");
        radiogru_nousar_anade_u(grupo, "dos", nullptr, u"Dos", nullptr, nullptr, 0, VO_ULONG_NINGUNO, VO_ULONG_NINGUNO,
                                2, 0, panel_crea("detalle_dos"), 0, 0, CIERTO, "ULONG");
        Panel_t *panel = nullptr;
        // With layers the options and their panels come back separately and are joined here;
        // otherwise one panel already holds both. From there on the two forms go through the same
        // steps.
        if (con_capas) {
            Panel_t *capas = nullptr;
            Panel_t *opciones = radiogru_panel_vertical_con_capas(grupo, &capas);
            panel = pnpanel_crea_en_vertical_2("todo", opciones, capas, 0);
        } else {
            panel = radiogru_panel_vertical_con_titulo_u(grupo, u"Modo", 0);
        }
        usuario.espera("modo", [](Dialogo &d) {
            // Enabled state of the two panels, "1" for enabled.
            auto activos = [&d] {
                // The digits follow the order "detalle_uno", "detalle_dos", so "01" means that
                // just the second is enabled. Comparing both at once also catches a panel that was
                // enabled without the other being disabled.
                return std::to_string(comp_estaActivo(d.componente("detalle_uno"))) +
                       std::to_string(comp_estaActivo(d.componente("detalle_dos")));
            };
            // Checked before any click: the enabled state has to be right from the variable's
            // value alone.
            EXPECT_EQ(activos(), "01");
            d.pulsa("uno");
            EXPECT_EQ(activos(), "10");
            d.pulsa("dos");
            EXPECT_EQ(activos(), "01");
            d.acepta();
        });
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("modo", nullptr, u"Modo", panel, FALSO), 1);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

// Builds a dialog from nested arrangements, compares its whole description and then types into the
// one edit. The calls below go from the inside out, since each arrangement takes the panels made
// before it.
TEST_F(Pnpanel, EditLinesAndArrangements)
{
    // Starts null, which the edit shows as empty text; after acceptance it holds a string that the
    // test takes over.
    WCHAR *nombre = nullptr;
    // This line has a title and a fixed text and no edit, so the description lists two texts under
    // it.
    Panel_t *linea1 = pnpanel_ed_texto_simple_u(u"Ruta", u"/obra");
    // Affects the title of this line alone: "Ruta" is described with negrita, "Nombre" is not.
    pnpanel_ed_set_en_negrita_titulo(linea1);
    EditText_t *edit = nullptr;
    // The last argument hands out the edit inside the line, so that a caller can reach it without
    // searching by name.
    Panel_t *linea2 = pnpanel_ed_texto_u("nombre", u"Nombre", &nombre, 20, &edit);
    ASSERT_NE(edit, nullptr);
    // Two lines give a grid of 2 rows by 1 column, with the lines at (0,0) and (1,0).
    Panel_t *lineas = pnpanel_crea_en_vertical_edits_3("descrip", pnpanel_ed_ali_izquierda(), linea1, linea2);
    // 0.6 is the share of the first panel. The second gets what is left, so "logo" is described at
    // 0.60 and "descrip" at 0.40.
    Panel_t *lado = pnpanel_crea_en_proporcion_horizontal("lado", panel_crea("logo"), lineas, 0.6, 2);
    Panel_t *todo = pnpanel_crea_en_bordes_2_centro_sur("avisos", lado,
                                                        pnpanel_encapsula(sttext_creaSimple_u(u"¿Desea continuar?"), 5), 1);
    usuario.espera("lineas", [&](Dialogo &d) {
        // The comparison is exact. Indentation shows which panel holds which, so a change of name,
        // order, nesting or default button text in the library shows up here.
        EXPECT_EQ(d.describe(), "dialogo \"lineas\" \"Líneas\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"avisos\" bordes\n"
                                "    panel \"lado\" proporcion_horizontal en=centro\n"
                                "      panel \"logo\" caja_vertical en=0.60\n"
                                "      panel \"descrip\" grid 2x1 en=0.40\n"
                                "        panel \"texto\" caja_horizontal en=(0,0)\n"
                                "          texto \"etiqueta\" texto=\"Ruta\" negrita\n"
                                "          texto \"texto\" texto=\"/obra\"\n"
                                "        panel \"nombre\" caja_horizontal en=(1,0)\n"
                                "          texto \"etiqueta\" texto=\"Nombre\"\n"
                                "          edit \"nombre\" = \"\"\n"
                                "    panel \"capsula\" caja_vertical en=sur\n"
                                "      texto \"texto\" texto=\"¿Desea continuar?\"\n");
        // The line's panel and its edit are both called "nombre", so the path with both parts is
        // what singles out the edit.
        EXPECT_EQ(d.componente("nombre/nombre"), edittext_getComp(edit)) << "the line hands out its edit";
        d.escribe("nombre/nombre", "Obra nueva");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("lineas", nullptr, u"Líneas", todo, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The variable was null before the dialog, so this text can only come from the accepted edit.
    EXPECT_EQ(orv2_testing::toma(nombre), u"Obra nueva");
}

// Side 3 of a border layout is the right, side 4 the left.
TEST_F(Pnpanel, BorderSides)
{
    // The calls below pass the sides as plain numbers. Should the constants be renumbered, this
    // stops the build instead of leaving the numbers out of step with them.
    static_assert(DISPBORDE_ESTE == 3u && DISPBORDE_OESTE == 4u);
    Panel_t *bordes = panel_creaConDisposicion("bordes", dispborde_creaDisposicionEnBordes());
    // Side 3 must come out as este in the description, and side 4 as oeste.
    panel_anadeEnBorde(bordes, sttext_creaSimple_u(u"Derecha"), 3);
    panel_anadeEnBorde(bordes, sttext_creaSimple_u(u"Izquierda"), 4);
    // The second panel goes through the helper that names its sides, so the plain numbers and the
    // helper are checked in the same dialog.
    Panel_t *todo = pnpanel_crea_en_vertical_2(
        "todo", bordes, pnpanel_crea_en_bordes_2_oeste_centro("oc", panel_crea("oeste"), panel_crea("centro"), 0), 0);
    usuario.espera("b", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"b\" \"B\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"todo\" caja_vertical\n"
                                "    panel \"bordes\" bordes\n"
                                "      texto \"texto\" en=este texto=\"Derecha\"\n"
                                "      texto \"texto\" en=oeste texto=\"Izquierda\"\n"
                                "    panel \"oc\" bordes\n"
                                "      panel \"oeste\" caja_vertical en=oeste\n"
                                "      panel \"centro\" caja_vertical en=centro\n");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("b", nullptr, u"B", todo, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Both kinds that callers pass put the two side by side, the first with the share given.
TEST_F(Pnpanel, ProportionPanelsOfEitherKindAreSideBySide)
{
    // The last argument is the kind, 2 in one panel and 3 in the other. The shares differ too, 0.6
    // and 0.3, so neither result can pass for the other.
    Panel_t *todo = pnpanel_crea_en_vertical_2(
        "todo", pnpanel_crea_en_proporcion_horizontal("tipo2", panel_crea("a"), panel_crea("b"), 0.6, 2),
        pnpanel_crea_en_proporcion_horizontal("tipo3", panel_crea("c"), panel_crea("d"), 0.3, 3), 0);
    usuario.espera("prop", [](Dialogo &d) {
        std::string texto = d.describe();
        // The second line's indentation places "a" directly under "tipo2", so the match proves the
        // nesting as well as the share.
        EXPECT_NE(texto.find("panel \"tipo2\" proporcion_horizontal\n"
                             "      panel \"a\" caja_vertical en=0.60\n"),
                  std::string::npos)
            << texto;
        EXPECT_NE(texto.find("panel \"tipo3\" proporcion_horizontal\n"
                             "      panel \"c\" caja_vertical en=0.30\n"),
                  std::string::npos)
            << texto;
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("prop", nullptr, u"Prop", todo, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Puts a titled panel, a separating line and an image-and-data panel in one column, and covers
// what the last two do when given null.
TEST_F(Pnpanel, TitlesTooltipsAndLines)
{
    Panel_t *leyenda = pnpanel_panel_tooltip_sin_fondo_u(u"Leyenda", 100);
    // Null in, null out: without a panel no line is made, and callers can pass an optional panel
    // without testing it first.
    EXPECT_EQ(pnpanel_linea_horizontal_pegado_si_hay_panel(nullptr), nullptr);
    // The panel given decides whether a line is made but is not placed in it. It stays free to be
    // used as the data of the image panel below.
    Panel_t *linea = pnpanel_linea_horizontal_pegado_si_hay_panel(leyenda);
    // The title wraps "campo" in a new border panel, with the title at the north and the panel in
    // the centre. The image is null, so "imagen_y_datos" ends up with its centre alone.
    Panel_t *todo = pnpanel_crea_en_vertical_3("v", pnpanel_pon_titulo_a_panel_u(panel_crea("campo"), u"Fichero"),
                                               linea, pnpanel_panel_imagen_y_datos(nullptr, leyenda, 4, 1), 2);
    usuario.espera("t", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"t\" \"T\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"v\" caja_vertical\n"
                                "    panel \"con_titulo\" bordes\n"
                                "      texto \"titulo\" en=norte texto=\"Fichero\"\n"
                                "      panel \"campo\" caja_vertical en=centro\n"
                                "    panel \"linea_horizontal\" caja_vertical alinea=0p\n"
                                "    panel \"imagen_y_datos\" bordes\n"
                                "      panel \"tooltip\" caja_vertical en=centro\n"
                                "        texto \"texto\" texto=\"Leyenda\"\n");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("t", nullptr, u"T", todo, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// The check writes its variable on acceptance, like the radio group, but enables or disables the
// content as soon as it is clicked.
TEST_F(Pnpanel, GroupWithACheckThatEnablesItsContent)
{
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        // FALSO leaves the check unmarked, so the content must open disabled.
        VOBOOL con_filtro = FALSO;
        Panel_t *contenido = panel_crea("filtros");
        panel_anade(contenido, boton_crea_u("b", u"B", nullptr));
        Panel_t *grupo = grupanel_panel_con_check_u(u"Filtrar", &con_filtro, contenido, CIERTO, 31, 0);
        usuario.espera("g", [&](Dialogo &d) {
            EXPECT_EQ(comp_estaActivo(d.componente("filtros")), 0);
            d.pulsa("grupo/chk");
            EXPECT_EQ(comp_estaActivo(d.componente("filtros")), 1);
            // The button lies inside the content, so this click has to come after the check has
            // enabled it.
            d.pulsa("filtros/b");
            if (acepta)
                d.acepta();
            else
                d.cancela();
        });
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("g", nullptr, u"G", grupo, FALSO), acepta);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(con_filtro, acepta ? 1 : 0);
    }
}

// These helpers take the address of the panel variable. A null address and an address holding null
// both count as no panel.
TEST_F(Pnpanel, UnshownPanels)
{
    Panel_t *panel = panel_crea("p");
    EXPECT_EQ(pnpanel_hay_panel(&panel), 1);
    // Destroys the panel and clears the caller's variable, so the same variable can go through the
    // calls below again.
    pnpanel_destruye_panel(&panel);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(pnpanel_hay_panel(&panel), 0);
    EXPECT_EQ(pnpanel_hay_panel(nullptr), 0);
    // Destroying again must do nothing, whether the variable is already null or there is no
    // variable.
    pnpanel_destruye_panel(&panel);
    pnpanel_destruye_panel(nullptr);
}

// The destroy function receives just the datum's address, so the record of what died is reached
// through this pointer. It points to a vector local to the running test, which sets it before
// anything can be destroyed and clears it at the end.
std::vector<int> *g_destruidos = nullptr;
// Notes the value that dies and clears the pointer it was given. It frees nothing, because the
// integers live in arrays on the test's stack.
void destruye_entero(void **dato)
{
    // The value is read before the pointer is cleared, as afterwards it could no longer be
    // reached.
    g_destruidos->push_back(*static_cast<int *>(*dato));
    *dato = nullptr;
}

// Serves where a callback is required but its effect does not matter.
void nada(const vemospy_bloque_t *) {}

// Covers data tied to a list and data tied to a component. In both cases destroying the owner
// destroys the data.
TEST_F(Pnpanel, DataThatDieWithTheirOwner)
{
    std::vector<int> destruidos;
    g_destruidos = &destruidos;
    int valores[4] = {1, 2, 3, 4};
    ebadtaso_t *lista = ebadtaso_crea();
    ebadtaso_nousar_append_dato_asociado(lista, &valores[0], destruye_entero);
    ebadtaso_nousar_append_dato_asociado(lista, &valores[1], destruye_entero);
    ebadtaso_destruye(&lista);
    EXPECT_EQ(lista, nullptr);
    // Single entries die last-in first-out: 1 and 2 were added in that order, so 2 goes first.
    EXPECT_EQ(destruidos, (std::vector<int>{2, 1}));

    destruidos.clear();
    Panel_t *panel = panel_crea("p");
    ArrPuntero *array = arr_CreaPunteroConTipo(0, int);
    arr_AppendPunteroConTipo(array, &valores[2], int);
    arr_AppendPunteroConTipo(array, &valores[3], int);
    // The whole array becomes one entry of the component and is handed over with its elements.
    rcpcomun_nousar_destruyeDatoAsociadoArray(panel_getComp(panel), array, destruye_entero);
    // A callback is tied to the same component after the array, so owner and array must still die
    // properly with both kinds of entry present.
    rcpcomun_nousar_destruyeDatoAsociadoCallback(panel_getComp(panel), callback_nousar_crea(nada, nullptr));
    pnpanel_destruye_panel(&panel);
    // Within an array the elements die from first to last, 3 and then 4, unlike separate entries.
    EXPECT_EQ(destruidos, (std::vector<int>{3, 4}));
    g_destruidos = nullptr;
}

// An array entry dies with its elements; moving a list keeps its order after the other's
// entries, and every entry still dies once, last-in first-out.
TEST_F(Pnpanel, DataListsHoldArraysAndMoveWhole)
{
    std::vector<int> destruidos;
    g_destruidos = &destruidos;
    int valores[5] = {1, 2, 3, 4, 5};
    ebadtaso_t *primera = ebadtaso_crea();
    ebadtaso_t *segunda = ebadtaso_crea();
    ebadtaso_nousar_append_dato_asociado(primera, &valores[0], destruye_entero);
    ArrPuntero *array = arr_CreaPunteroConTipo(0, int);
    arr_AppendPunteroConTipo(array, &valores[1], int);
    arr_AppendPunteroConTipo(array, &valores[2], int);
    ebadtaso_nousar_append_array_asociado(segunda, array, destruye_entero);
    ebadtaso_nousar_append_dato_asociado(segunda, &valores[3], destruye_entero);
    // primera held 1 and segunda held the array {2, 3} followed by 4. After the move primera holds
    // 1, {2, 3}, 4 and segunda holds nothing.
    ebadtaso_mueve_datos_asociados(primera, segunda);
    ebadtaso_destruye(&segunda);
    // Destroying the emptied list must not touch the data it gave away.
    EXPECT_TRUE(destruidos.empty());
    ebadtaso_nousar_append_dato_asociado(primera, &valores[4], destruye_entero);
    ebadtaso_destruye(&primera);
    // From the last entry back: 5, 4, then the array as one entry with its elements forward, 2 and
    // 3, and finally 1.
    EXPECT_EQ(destruidos, (std::vector<int>{5, 4, 2, 3, 1}));

    // Without a list the array dies at once.
    destruidos.clear();
    array = arr_CreaPunteroConTipo(0, int);
    arr_AppendPunteroConTipo(array, &valores[0], int);
    // With no list to own it the array cannot be kept, so its element is destroyed during the call
    // and nothing is left to the caller.
    ebadtaso_nousar_append_array_asociado(nullptr, array, destruye_entero);
    EXPECT_EQ(destruidos, (std::vector<int>{1}));
    // The null list is also reported, with the failed condition as its text.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(lista) != NULL"}));
    // The vector is about to go out of scope, so the pointer to it must not outlive the test.
    g_destruidos = nullptr;
}

}  // namespace
