// The editor panel through its exports: what each builds, the formatted-text forms with their
// side bar and full-screen editing, the focus, and who owns the host's extra menu.
#include "peditrtf_prueba.h"

#include <gtest/gtest.h>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;

// Builds the panel through its different exports and reads the result from the toolkit's
// description of the dialog: the groups in order, the rows, the focus. What is typed reaches the
// value when the dialog is accepted. The formatted-text form is tried with its toolbar and with
// its side bar, which differ in who destroys the extra menu: the test keeps it with the toolbar
// and gives it up with the side bar.
class EditorPanel : public Editor {
protected:
    // A menu of the host's with one option "host".
    static ArbolMenu_t *menu_extra()
    {
        // The menu returned belongs to the caller until a panel takes it over, so a test that
        // places it with the toolbar, or never places it, has to destroy it.
        ArbolMenu_t *menu = arbmenu_creaMenu("extra", "Extra");
        arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("host", u"Host", nullptr, 0, 0, nullptr, u"Host", FALSO,
                                                                nullptr, 0));
        return menu;
    }
};

// The group bar of a menu: its panel, bar and toolbar above the menu's lines.
std::string barra(const std::string &menu)
{
    // The indentation is part of the expected text: these lines sit at the depth of a group inside
    // the "botones" panel, and the menu passed in must start two spaces deeper than the toolbar.
    return "      panel \"menu\" caja_horizontal alinea=0p,4p\n"
           "        panel \"barra\" caja_horizontal\n"
           "          toolbar \"toolbar\"\n" + menu;
}

// A separator is a group of its own, with the same panel, bar and toolbar as the others around a
// menu that holds a single separator.
const std::string SEPARADOR = barra("            menu \"separador\"\n              separador \"separador\"\n");

TEST_F(EditorPanel, TheEditorShowsItsGroupsEachFollowedByASeparator)
{
    // The whole description is compared, so a change of label, order, icon size or initial state
    // in the default editor shows up here. The two font combos stand in their own panel, without a
    // menu, which is why they are written out and not built with barra.
    EXPECT_TRUE(muestra(peditrtf_panel_editor(&valor), [](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"editor\" \"Editor\" aceptar_cancelar redimensionable\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"rtf\" bordes\n"
                  "    texto_rico \"rtf\" en=centro filas=10 columnas=60 texto=\"\" seleccion=0-0\n"
                  "    panel \"botones\" caja_horizontal en=norte alinea=0p,4p\n" +
                      barra("            menu \"edicion\"\n"
                            "              menu \"cortar\" texto=\"Cortar\" imagen=16x16\n"
                            "              menu \"copiar\" texto=\"Copiar\" imagen=16x16\n"
                            "              menu \"pegar\" texto=\"Pegar\" imagen=16x16\n"
                            "              separador \"separador\"\n"
                            "              menu \"buscar\" texto=\"Buscar\" imagen=16x16 sin_pulsar\n"
                            "              menu \"reemplazar\" texto=\"Reemplazar\" imagen=16x16 sin_pulsar\n"
                            "              separador \"separador\"\n"
                            "              menu \"undo\" texto=\"Deshacer\" imagen=16x16\n"
                            "              menu \"redo\" texto=\"Rehacer\" imagen=16x16\n") +
                      SEPARADOR +
                      "      panel \"fuentes\" caja_horizontal alinea=0p,4p\n"
                      "        combo \"font-family\" = (none)\n"
                      "        combo \"font-size\" = (none)\n" +
                      SEPARADOR +
                      barra("            menu \"formato\" texto=\"Formato\"\n"
                            "              menu \"negrita\" texto=\"Negrita\" imagen=16x16 sin_pulsar\n"
                            "              menu \"cursiva\" texto=\"Cursiva\" imagen=16x16 sin_pulsar\n"
                            "              menu \"subrayado\" texto=\"Subrayado\" imagen=16x16 sin_pulsar\n"
                            "              menu \"superindice\" texto=\"Superíndice\" imagen=16x16 sin_pulsar\n"
                            "              menu \"subindice\" texto=\"Subíndice\" imagen=16x16 sin_pulsar\n"
                            "              menu \"color\" texto=\"Color de la fuente\" imagen=16x16\n") +
                      SEPARADOR +
                      barra("            menu \"parrafo\"\n"
                            "              menu \"izquierda\" texto=\"Alineación izquierda\" imagen=16x16 sin_pulsar\n"
                            "              menu \"centrado\" texto=\"Alineación centrada\" imagen=16x16 sin_pulsar\n"
                            "              menu \"derecha\" texto=\"Alineación derecha\" imagen=16x16 sin_pulsar\n"
                            "              menu \"completa\" texto=\"Alineación completa\" imagen=16x16 sin_pulsar\n"
                            "              separador \"separador\"\n"
                            "              menu \"sangria_izq\" texto=\"Aumentar sangría\" imagen=16x16\n"
                            "              menu \"sangria_der\" texto=\"Reducir sangría\" imagen=16x16\n"
                            "              menu \"mosca1\" texto=\"Viñetas\" imagen=16x16 sin_pulsar\n"
                            "              menu \"mosca2\" texto=\"Párrafo numerado\" imagen=16x16 sin_pulsar\n") +
                      SEPARADOR +
                      barra("            menu \"imprimir\" texto=\"Imprimir texto\"\n"
                            "              menu \"print\" texto=\"Imprimir texto\" imagen=16x16\n") +
                      SEPARADOR);
        EXPECT_EQ(d.foco(), d.componente("rtf/rtf")) << "the text takes the focus when first shown";
        // The description does not print tooltips, so this one is read from the component's
        // details.
        tkusuario_detalle_t detalle;
        tkusuario_detalle(d.componente("negrita"), &detalle);
        EXPECT_EQ(orv2_testing::utf8(detalle.tooltip), "Negrita");
        d.teclea("rtf/rtf", "hola");
        d.acepta();
    }));
    // Text typed into an editor that starts without a value takes Arial 9, while text loaded from
    // RTF that names no size shows 12 in the tests below, the default of the format.
    EXPECT_EQ(orv2_testing::contenido_rtf(valor), "parrafo\n  tramo \"hola\" fuente=\"Arial\" tamano=9\n");
}

TEST_F(EditorPanel, EachExportBuildsTheGroupsItsFlagsAsk)
{
    struct Caso {
        const char *nombre;
        std::function<Panel_t *(RTF_t **)> crea;
        std::vector<std::string> grupos;
        const char *filas;
        bool foco;
    };
    // The groups in toolbar order, a separator after each one, the last included.
    const std::vector<std::string> todos = {"edicion", "separador", "fuentes", "separador", "formato", "separador",
                                            "parrafo", "separador", "imprimir", "separador"};
    // The exports without flags build the full set, and 10 rows when no height is given. With
    // flags, open and save share one separator, edit has its own, and no flags at all still leave
    // the text, with the focus, under an empty toolbar.
    const Caso casos[] = {
        {"with a height", [](RTF_t **v) { return peditrtf_panel_editor_con_altura(v, 4); }, todos, "4", true},
        {"without focus", [](RTF_t **v) { return peditrtf_panel_editor_sin_foco(v); }, todos, "10", false},
        {"only open", [](RTF_t **v) { return peditrtf_panel_editor_ex(v, 7, 1, 0, 0, 0, 0, 0, 0); },
         {"abrir_plantilla_de_disco", "separador"}, "7", true},
        {"open and save", [](RTF_t **v) { return peditrtf_panel_editor_ex(v, 7, 1, 1, 0, 0, 0, 0, 0); },
         {"abrir_plantilla_de_disco", "guardar_plantilla_de_disco", "separador"}, "7", true},
        {"only edit", [](RTF_t **v) { return peditrtf_panel_editor_ex(v, 7, 0, 0, 1, 0, 0, 0, 0); },
         {"edicion", "separador"}, "7", true},
        {"none", [](RTF_t **v) { return peditrtf_panel_editor_ex(v, 7, 0, 0, 0, 0, 0, 0, 0); }, {}, "7", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The panel is made anew for each row, as the argument of the call that shows it. The
        // script neither types nor accepts, so valor passes unchanged from one row to the next.
        muestra(c.crea(&valor), [&c](Dialogo &d) {
            EXPECT_EQ(grupos(d), c.grupos);
            // The space after the number keeps "filas=4 " from matching a count such as 40.
            EXPECT_NE(d.describe().find(std::string("filas=") + c.filas + " "), std::string::npos);
            // Compares two truths, so the row without focus also fails if the text does take it.
            EXPECT_EQ(d.foco() == d.componente("rtf/rtf"), c.foco);
        });
    }
}

TEST_F(EditorPanel, AFormattedTextHasNoFontsNorNumberedParagraphsAndPastesPlainText)
{
    pon_valor("{\\rtf1 a{\\b b}}");
    // Filled in while the panel is created; the script captures it by reference and so reads the
    // value it has once the dialog is open.
    RTFText_t *rtftext = nullptr;
    ArbolMenu_t *extra = menu_extra();
    muestra(peditrtf_panel_editor_para_txtformat(&valor, 5, nullptr, CIERTO, extra, &rtftext), [&](Dialogo &d) {
        EXPECT_EQ(rtftext, rtftext_getRTFText(d.componente("rtf/rtf")));
        // Fonts are left out, and the host's menu comes last, with no separator after it.
        EXPECT_EQ(grupos(d), (std::vector<std::string>{"edicion", "separador", "formato", "separador", "parrafo",
                                                       "separador", "imprimir", "separador", "extra:extra"}));
        EXPECT_EQ(d.busca("mosca2"), nullptr);
        EXPECT_NE(d.describe().find("panel \"botones\" caja_horizontal en=norte alinea=0p,4p sin_cambio_datos\n"),
                  std::string::npos);
        // 1-2 is the bold "b". Pasted at 0 it joins the plain "a" as "ba", showing that the looks
        // were dropped, while the original "b" keeps its bold.
        d.selecciona_texto("rtf/rtf", 1, 2);
        d.pulsa("copiar");
        d.selecciona_texto("rtf/rtf", 0, 0);
        d.pulsa("pegar");
        EXPECT_EQ(contenido(d), "parrafo\n  tramo \"ba\" fuente=\"Arial\" tamano=12\n"
                                "  tramo \"b\" fuente=\"Arial\" tamano=12 negrita\n");
        // The host's menu shows at the end, its options clickable.
        d.pulsa("host");
    });
    arbmenu_destruye(&extra);  // the host's, after the panel
}

TEST_F(EditorPanel, TheSideBarEditsTheTextInAFullScreenEditorOnACopy)
{
    pon_valor("{\\rtf1 viejo}");
    ArbolMenu_t *extra = menu_extra();
    // Cancelling goes first on purpose: it leaves "viejo" in the value, so the accepted round
    // starts from the same text and the same description holds for both.
    for (bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar ? "accepted" : "cancelled");
        // FALSO asks for the side bar in place of the toolbar. The last argument is null because
        // this test does not need the RTFText_t.
        muestra(peditrtf_panel_editor_para_txtformat(&valor, 5, nullptr, FALSO, extra, nullptr), [&](Dialogo &d) {
            // In this form "print" opens the full-screen editor, although it has the id that
            // prints in the toolbar, and the host's menu hangs below it as a submenu.
            EXPECT_EQ(d.describe(),
                      "dialogo \"editor\" \"Editor\" aceptar_cancelar redimensionable\n"
                      "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                      "  panel \"rtf\" bordes\n"
                      "    texto_rico \"rtf\" en=centro filas=5 columnas=60 texto=\"viejo\" seleccion=0-0\n"
                      "    panel \"barra\" caja_vertical en=este alinea=2p,0p sin_cambio_datos\n"
                      "      toolbar \"toolbar\"\n"
                      "        menu \"edicion\" texto=\"Edición\"\n"
                      "          menu \"print\" texto=\"Utilizar editor de pantalla completa para texto con formato.\" "
                      "imagen=16x16\n"
                      "          menu \"extra\" texto=\"Extra\"\n"
                      "            menu \"host\" texto=\"Host\"\n");
            // The full-screen dialog also has the id "editor", so its script is queued from inside
            // the outer one, after the outer dialog has used up its own.
            usuario.espera("editor", [aceptar](Dialogo &e) {
                EXPECT_EQ(e.titulo(), "");
                EXPECT_TRUE(e.redimensionable());
                EXPECT_EQ(grupos(e), (std::vector<std::string>{"edicion", "separador", "formato", "separador",
                                                               "parrafo", "separador", "imprimir", "separador",
                                                               "extra:extra"}));
                EXPECT_EQ(e.busca("mosca2"), nullptr);
                // The full-screen editor has 18 rows, not the 5 asked for the small one.
                EXPECT_NE(e.describe().find("filas=18 "), std::string::npos);
                EXPECT_EQ(e.foco(), e.componente("rtf/rtf"));
                // "viejo" and "nuevo" both have five characters, so 0-5 selects the old word to
                // type over it and then the new one to make it bold.
                e.selecciona_texto("rtf/rtf", 0, 5);
                e.teclea("rtf/rtf", "nuevo");
                e.selecciona_texto("rtf/rtf", 0, 5);
                e.pulsa("negrita");
                aceptar ? e.acepta() : e.cancela();
            });
            d.pulsa("print");
            // Typing in the full-screen editor must reach this text only by accepting; the cursor
            // stands at 0-0 either way.
            EXPECT_EQ(estado(d), std::string("0-0 ") + (aceptar ? "nuevo" : "viejo"));
            // The outer dialog is accepted in both rounds, so a value still "viejo" after the
            // first shows that cancelling the inner editor discarded its edits.
            d.acepta();
        });
        EXPECT_EQ(orv2_testing::contenido_rtf(valor), aceptar ? "parrafo\n  tramo \"nuevo\" fuente=\"Arial\" tamano=12 negrita\n"
                                                              : "parrafo\n  tramo \"viejo\" fuente=\"Arial\" tamano=12\n");
        // The side bar took the host's menu over: a new one for the next panel.
        extra = menu_extra();
    }
    // The menu made at the end of the second round was given to no panel, so it is still the
    // test's.
    arbmenu_destruye(&extra);
}

TEST_F(EditorPanel, ANullValueAddressIsReportedAndTheEditorStillBuilt)
{
    // With no address to write to, typing and accepting must still work.
    muestra(peditrtf_panel_editor(nullptr), [](Dialogo &d) {
        d.teclea("rtf/rtf", "x");
        d.acepta();
    });
    // Exactly one report: neither typing nor accepting adds another.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(rtf) != NULL"});
}

}  // namespace
}  // namespace orv2_pruebas
