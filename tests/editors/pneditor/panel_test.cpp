// The syntax editor panels through their exports: what each builds, the refresh of Undo, Redo
// and the position, the toolbar's actions, the outs, and bad input.
#include "pneditor_prueba.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>

#include <gtest/gtest.h>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;

// Builds the syntax editor and reader panels through their public functions, shows them in a
// dialog driven by a script, and compares the component tree, the toolbar and the host's text with
// fixed expectations. An editor gets the address of texto, and the tests read texto again after
// muestra returns, because accepting or cancelling decides whether the edit reaches it. Dialogs
// opened from the toolbar get their own script, queued before the button is pressed. The Save
// receptors share this counter, so a test that checks it sets it to zero first.
int guardados = 0;
void cuenta_guardado(struct EventoAccion_t *, const vemospy_bloque_t *)
{
    ++guardados;
}
// Makes a new receptor per call. The tests hand it to the panel function and do not release it
// themselves.
ReceptorAccion_t *rcp_guardar()
{
    return rcpaccion_creaConDato(cuenta_guardado, nullptr);
}

// Stops just before the line of the "tit" field, since the title is what differs between the tests
// that use it.
const std::string CABECERA = "dialogo \"editor\" \"Editor\" aceptar_cancelar redimensionable\n"
                             "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                             "  panel \"editor\" bordes\n"
                             "    panel \"cabecera\" bordes en=norte\n"
                             "      panel \"titulo\" bordes en=centro\n"
                             "        panel \"aux_tit\" caja_vertical en=centro\n";
// Follows the "tit" line and ends at the toolbar's own line, so a test appends its buttons
// directly. The position has one blank before "Col" here, as built; the refreshed text has two.
const std::string POSICION = "        panel \"aux_pos\" caja_vertical en=este\n"
                             "          edit \"pos_cursor\" = \"Ln 1 Col 1\" solo_lectura\n"
                             "      panel \"botones\" caja_horizontal en=este\n"
                             "        toolbar \"editor\"\n";

// Compares the whole description at once, so an added, missing or reordered component fails the
// test, as does a changed text, image or enabled state. Save and the two extra buttons bring their
// own separators.
TEST_F(EditorSintaxis, TheEditorWithEverythingShowsItsTreeAndToolbar)
{
    texto = cad_copia_cadena("int x;");
    ArrPuntero *extra = dos_botones();
    muestra(pneditor_panel_editor_con_resaltado_sintaxis(u"hola.c", &texto, "//", nullptr, palabras, tipos, CIERTO,
                                                         CIERTO, rcp_guardar(), nullptr, extra),
            [](Dialogo &d) {
                EXPECT_EQ(d.describe(), CABECERA +
                                            "          edit \"tit\" = \"hola.c\" solo_lectura\n" + POSICION +
                                            "          boton \"Guardar\" texto=\"Guardar\" imagen=16x16\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Undo\" texto=\"Deshacer\" imagen=16x16\n"
                                            "          boton \"Redo\" texto=\"Rehacer\" imagen=16x16\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Cortar\" texto=\"Cortar\" imagen=16x16\n"
                                            "          boton \"Copiar\" texto=\"Copiar\" imagen=16x16\n"
                                            "          boton \"Pegar\" texto=\"Pegar\" imagen=16x16\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Buscar\" texto=\"Buscar\" imagen=16x16\n"
                                            "          boton \"Reemplazar\" texto=\"Reemplazar\" imagen=16x16\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Imprimir\" texto=\"Imprimir\" imagen=16x16\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"extra1\" texto=\"extra1\"\n"
                                            "          boton \"extra2\" texto=\"extra2\"\n"
                                            "    panel \"edit\" bordes en=centro\n"
                                            "      editor_sintaxis \"editor\" en=centro 24x70 texto=\"int x;\" "
                                            "seleccion=0-0\n");
                tkusuario_detalle_t detalle;
                tkusuario_detalle(d.componente("Reemplazar"), &detalle);
                EXPECT_EQ(orv2_testing::utf8(detalle.tooltip), "Reemplazar");
                // Both start at 9 so that outs left unwritten would give 99 below. Packing them as
                // antes * 10 + despues checks the two in one number: 1 means nothing before and 1
                // after, 10 means 1 before and nothing after.
                ULONG antes = 9, despues = 9;
                EXPECT_EQ(tkusuario_separacion_columna(d.componente("aux_tit"), 0, &antes, &despues), CIERTO);
                EXPECT_EQ(antes * 10 + despues, 1u);
                EXPECT_EQ(tkusuario_separacion_columna(d.componente("botones"), 0, &antes, &despues), CIERTO);
                EXPECT_EQ(antes * 10 + despues, 10u);
                // Only "int" is in the fixture's word list; "x" is in neither list and so is not
                // reported.
                EXPECT_EQ(orv2_testing::resaltado(d.componente("edit/editor")), "palabra:int");
                d.cancela();
            });
    // The toolbar took the two buttons, so the array is released without its elements.
    arr_DestruyePunteroConTipo(&extra, struct Componente_t);
}

// A reader leaves Copy, Find and Print enabled and disables the buttons that would change the
// text, along with Undo and Redo. The title and the text start empty, and the host sets them later
// through the two components it gets back.
TEST_F(EditorSintaxis, TheEmptyReaderShowsItsTree)
{
    Componente_t *titulo = nullptr;
    EditSint_t *es = nullptr;
    // The panel is built before muestra is entered, so titulo and es are already filled when the
    // script reads them through its references.
    muestra(pneditor_lector_con_resaltado_sintaxis("//", nullptr, palabras, tipos, &titulo, &es, nullptr),
            [&](Dialogo &d) {
                EXPECT_EQ(d.describe(), CABECERA + "          edit \"tit\" = \"\" solo_lectura\n" + POSICION +
                                            "          boton \"Undo\" texto=\"Deshacer\" imagen=16x16 desactivado\n"
                                            "          boton \"Redo\" texto=\"Rehacer\" imagen=16x16 desactivado\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Cortar\" texto=\"Cortar\" imagen=16x16 desactivado\n"
                                            "          boton \"Copiar\" texto=\"Copiar\" imagen=16x16\n"
                                            "          boton \"Pegar\" texto=\"Pegar\" imagen=16x16 desactivado\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Buscar\" texto=\"Buscar\" imagen=16x16\n"
                                            "          boton \"Reemplazar\" texto=\"Reemplazar\" imagen=16x16 "
                                            "desactivado\n"
                                            "          separador \"separador\"\n"
                                            "          boton \"Imprimir\" texto=\"Imprimir\" imagen=16x16\n"
                                            "    panel \"edit\" bordes en=centro\n"
                                            "      editor_sintaxis \"lector\" en=centro 24x70 solo_lectura texto=\"\" "
                                            "seleccion=0-0\n");
                // The host fills it through the outs.
                EXPECT_EQ(titulo, d.componente("tit"));
                EXPECT_EQ(editsint_getComp(es), d.componente("edit/lector"));
                comp_setTexto_u(titulo, u"T");
                // The highlight must follow text set after the panel was built: "int" comes from
                // palabras and "MiTipo" from tipos.
                editsint_setTexto(es, "int MiTipo;");
                EXPECT_EQ(texto_de(d, "tit"), "T");
                EXPECT_EQ(orv2_testing::resaltado(d.componente("edit/lector")), "palabra:int tipo:MiTipo");
                EXPECT_EQ(botones(d).substr(0, 11), "Undo- Redo-") << "a reader's text set by code is no edit";
                d.cancela();
            });
}

// Runs one table over the panel functions and checks three things that tell them apart: the name
// of the inner component ("editor" or "lector"), whether the position field exists, and the exact
// row of buttons.
TEST_F(EditorSintaxis, EachExportBuildsItsPanel)
{
    struct Caso {
        const char *nombre;
        // Takes the address of the host's text and the array of extra buttons; a case ignores
        // whichever its function has no use for.
        std::function<Panel_t *(char **, ArrPuntero *)> crea;
        const char *componente;
        bool posicion;
        const char *botones;
    };
    const char *EDITOR = "Undo Redo | Cortar Copiar Pegar | Buscar Reemplazar | Imprimir";
    const char *LECTOR = "Undo- Redo- | Cortar- Copiar Pegar- | Buscar Reemplazar- | Imprimir";
    // Held in a named string that outlives the table, because the cases keep only the pointer from
    // c_str().
    const std::string con_extra = std::string(LECTOR) + " | extra1 extra2";
    const Caso casos[] = {
        {"8-bit title", [](char **t, ArrPuntero *) { return pneditor_panel_editor_sin_resaltado_sintaxis("a", t, nullptr); },
         "editor", false, EDITOR},
        {"highlighted, no Save nor position",
         [this](char **t, ArrPuntero *) {
             return pneditor_panel_editor_con_resaltado_sintaxis(u"a", t, "//", nullptr, palabras, tipos, FALSO, FALSO,
                                                                 nullptr, nullptr, nullptr);
         },
         "editor", false, EDITOR},
        {"highlighted, an empty extra array",
         [this](char **t, ArrPuntero *) {
             // The array is destroyed before the panel is shown, so the panel must be done with it
             // once built. An empty array must also add no separator after Imprimir.
             ArrPuntero *vacio = arr_CreaPunteroST(0, Componente_t);
             Panel_t *p = pneditor_panel_editor_con_resaltado_sintaxis(u"a", t, "//", nullptr, palabras, tipos, CIERTO,
                                                                       CIERTO, rcp_guardar(), nullptr, vacio);
             arr_DestruyePunteroConTipo(&vacio, struct Componente_t);
             return p;
         },
         "editor", true, "Guardar | Undo Redo | Cortar Copiar Pegar | Buscar Reemplazar | Imprimir"},
        {"customised",
         [](char **t, ArrPuntero *) {
             return pneditor_panel_editor_con_personalizacion_resaltado_sintaxis(u"a", t, "//", nullptr, nullptr,
                                                                                 nullptr, FALSO, CIERTO, nullptr,
                                                                                 nullptr);
         },
         "editor", true, EDITOR},
        {"reader with a title",
         [this](char **, ArrPuntero *) {
             return pneditor_panel_lector_con_resaltado_sintaxis(u"a", "x", "//", nullptr, palabras, tipos, nullptr);
         },
         "lector", false, LECTOR},
        {"empty reader, highlighted",
         [this](char **, ArrPuntero *extra) {
             // These outs die when the lambda returns, before the dialog opens, so the panel may
             // write to them only while it is being built.
             Componente_t *t = nullptr;
             EditSint_t *e = nullptr;
             return pneditor_lector_con_resaltado_sintaxis("//", nullptr, palabras, tipos, &t, &e, extra);
         },
         "lector", true, con_extra.c_str()},
        {"empty reader, plain",
         [](char **, ArrPuntero *extra) { return pneditor_lector_sin_resaltado_sintaxis(nullptr, nullptr, extra); },
         "lector", true, con_extra.c_str()},
        {"reader, customised",
         [](char **, ArrPuntero *) {
             return pneditor_lector_con_personalizacion_resaltado_sintaxis(u"a", "x", "//", nullptr, nullptr, nullptr,
                                                                           nullptr, nullptr);
         },
         "lector", true, LECTOR},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Made anew for each case, since a toolbar that takes the buttons becomes their owner. The
        // release after the dialog depends on whether that happened.
        ArrPuntero *extra = dos_botones();
        muestra(c.crea(&texto, extra), [&c](Dialogo &d) {
            EXPECT_NE(d.busca(std::string("edit/") + c.componente), nullptr);
            // busca is used where the component may be absent: it gives a null pointer, which is
            // the expected answer for the cases without a position.
            EXPECT_EQ(d.busca("pos_cursor") != nullptr, c.posicion);
            EXPECT_EQ(botones(d), c.botones);
            d.cancela();
        });
        // Buttons the toolbar did not take stay the host's.
        if (std::string(c.botones).find("extra1") == std::string::npos)
            nousar_arr_destruye_puntero(&extra, "struct Componente_t", VO_DESTRUCTOR(comp_destruye));
        else
            arr_DestruyePunteroConTipo(&extra, struct Componente_t);
    }
    // The bare reader: the component alone.
    EditSint_t *es = nullptr;
    // No panel takes this component, so the test destroys it itself at the end.
    Componente_t *comp = pneditor_comp_lector_con_resaltado_sintaxis("//", nullptr, palabras, tipos, &es);
    EXPECT_EQ(editsint_getComp(es), comp);
    editsint_setTexto(es, "return 0; // fin");
    // The word and the comment are reported in text order; the "0" and the ";" between them belong
    // to no list and leave no entry.
    EXPECT_EQ(orv2_testing::resaltado(comp), "palabra:return comentario:\"// fin\"");
    EXPECT_EQ(tkusuario_num_hijos(comp), 0u);
    comp_destruye(&comp);
}

// Follows one editor through caret moves, typing, Undo and Redo, then checks that accepting stores
// the text and that cancelling a second dialog leaves it alone.
TEST_F(EditorSintaxis, ThePositionAndUndoRedoFollowTheEditor)
{
    texto = cad_copia_cadena("uno\ndos\ntres\ncuatro\ncinco");
    muestra(pneditor_panel_editor_con_resaltado_sintaxis(u"t", &texto, "//", nullptr, palabras, tipos, FALSO, CIERTO,
                                                         nullptr, nullptr, nullptr),
            [](Dialogo &d) {
                EXPECT_EQ(texto_de(d, "pos_cursor"), "Ln 1 Col 1");
                d.selecciona_texto("edit/editor", 0, 0);
                // Moving away and back makes the selection really change while ending where it
                // began, so the position below differs from the initial one only in its two
                // blanks.
                d.selecciona_texto("edit/editor", 1, 1);
                d.selecciona_texto("edit/editor", 0, 0);
                EXPECT_EQ(texto_de(d, "pos_cursor"), "Ln 1  Col 1");
                // Eleven characters cover "Undo- Redo-"; the checks below take ten, because one of
                // the two buttons has lost its "-".
                EXPECT_EQ(botones(d).substr(0, 11), "Undo- Redo-") << "the refresh's from the first change";
                // The four lines before take 4 + 4 + 5 + 7 = 20 characters, so the last line
                // starts at 20 and 22 is column 2 from 0, shown as 3.
                d.selecciona_texto("edit/editor", 22, 22);  // "ci|nco": line 4, column 2 from 0
                EXPECT_EQ(texto_de(d, "pos_cursor"), "Ln 5  Col 3");
                d.teclea("edit/editor", "X");
                EXPECT_EQ(botones(d).substr(0, 10), "Undo Redo-");
                d.pulsa("Undo");
                EXPECT_EQ(botones(d).substr(0, 10), "Undo- Redo");
                d.pulsa("Redo");
                EXPECT_EQ(botones(d).substr(0, 10), "Undo Redo-");
                d.acepta();
            });
    // The X typed at 22, undone and redone, is in the stored text once.
    EXPECT_STREQ(texto, "uno\ndos\ntres\ncuatro\nciXnco");
    // Cancelled: the host's text stays.
    muestra(pneditor_panel_editor_sin_resaltado_sintaxis("t", &texto, nullptr), [](Dialogo &d) {
        d.teclea("edit/editor", "nada");
        d.cancela();
    });
    EXPECT_STREQ(texto, "uno\ndos\ntres\ncuatro\nciXnco");
}

// One text goes through every step, so the offsets of each step depend on the result of the one
// before. It starts with "gato" at 0-4, "perro" at 5-10 and "gato" again at 11-15.
TEST_F(EditorSintaxis, FindReplaceAndTheClipboardWorkFromTheToolbarAndTheKeys)
{
    texto = cad_copia_cadena("gato perro gato");
    muestra(pneditor_panel_editor_con_resaltado_sintaxis(u"t", &texto, "//", nullptr, palabras, tipos, FALSO, FALSO,
                                                         nullptr, nullptr, nullptr),
            [this](Dialogo &d) {
                // Queued before the press because the find dialog opens from within pulsa. The
                // script reaches the editor through d, which is still open underneath.
                usuario.espera("pnlfind_buscar", [&d](Dialogo &f) {
                    f.escribe("buscar", "perro");
                    f.pulsa("siguiente");
                    EXPECT_EQ(seleccion(d, "edit/editor"), "5-10");
                    f.pulsa("cerrar");
                });
                d.pulsa("Buscar");
                // Puts the caret back at the top, so that the next search meets the first "gato"
                // and not the one after "perro".
                d.selecciona_texto("edit/editor", 0, 0);
                usuario.espera("pnlfind_buscar", [&d](Dialogo &f) {
                    f.escribe("buscar", "gato");
                    f.pulsa("siguiente");
                    EXPECT_EQ(seleccion(d, "edit/editor"), "0-4");
                    f.pulsa("cerrar");
                });
                // The key with Control must open the same find dialog as the Buscar button.
                d.tecla("edit/editor", 0x46, TECLA_MOD_CONTROL);
                usuario.espera("pnlfind_reemplazar", [](Dialogo &f) {
                    // The last search left "gato" selected at 0-4, and the replace dialog starts
                    // with it.
                    EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(f.componente("buscar"))), "gato");
                    f.escribe("reemplazo", "int");
                    f.pulsa("reemplazar_todo");
                    f.pulsa("cerrar");
                });
                d.pulsa("Reemplazar");
                // The text is now "int perro int", and both replacements are highlighted as words
                // of the list.
                EXPECT_EQ(orv2_testing::resaltado(d.componente("edit/editor")), "palabra:int palabra:int");
                // Cutting 0-4 takes "int " with its blank and leaves "perro int". Pasting at 6,
                // just before the remaining "int", gives "perro int int".
                d.selecciona_texto("edit/editor", 0, 4);
                d.pulsa("Cortar");
                d.selecciona_texto("edit/editor", 6, 6);
                d.pulsa("Pegar");
                // Copies the "p" and pastes it over itself while still selected. A paste that did
                // not replace the selection would leave a second "p" in the final text.
                d.selecciona_texto("edit/editor", 0, 1);
                d.pulsa("Copiar");
                d.pulsa("Pegar");
                d.acepta();
            });
    EXPECT_STREQ(texto, "perro int int");
}

// Opens the print preview from three kinds of panel and checks its title, its content and that no
// document object is left alive afterwards.
TEST_F(EditorSintaxis, PrintPreviewsTheTextUnderThePanelsTitle)
{
    // Taken before any panel exists, as the level to which the count must return after each case.
    const size_t documentos = docuobj_num_vivos();
    struct Caso {
        const char *nombre;
        std::function<Panel_t *()> crea;
        const char *titulo;
    } casos[] = {
        {"reader", [this] { return pneditor_panel_lector_con_resaltado_sintaxis(u"hola.c", "int a;", "//", nullptr,
                                                                                 palabras, tipos, nullptr); },
         "hola.c"},
        {"8-bit title", [this] {
             // The title is given in the 8-bit encoding, where \xED is "í", and the preview must
             // show it converted. The escape ends at the "t", which is not a hexadecimal digit.
             texto = cad_copia_cadena("int a;");
             return pneditor_panel_editor_sin_resaltado_sintaxis("t\xEDtulo", &texto, nullptr);
         },
         "título"},
        {"no title", [] {
             // With no title out and no title text, the preview's title must be empty. The text
             // goes in through es before the panel is shown.
             EditSint_t *es = nullptr;
             Panel_t *p = pneditor_lector_sin_resaltado_sintaxis(nullptr, &es, nullptr);
             editsint_setTexto(es, "int a;");
             return p;
         },
         ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        muestra(c.crea(), [&](Dialogo &d) {
            usuario.espera("pnlvdocu", [&](Dialogo &v) {
                EXPECT_EQ(v.titulo(), c.titulo);
                EXPECT_NE(v.describe().find("int a;"), std::string::npos) << v.describe();
            });
            d.pulsa("Imprimir");
            d.cancela();
        });
        EXPECT_EQ(docuobj_num_vivos(), documentos);
        // Only the 8-bit title case makes a text; it is released here, before the next case
        // begins.
        if (texto != nullptr)
            vemostr_destruye(&texto);
    }
}

// Two presses must count two, and the cancel must not add a third. The panel is built without a
// comment mark or word lists, which the customised function accepts.
TEST_F(EditorSintaxis, SaveRunsTheHostsReceptorOncePerPress)
{
    texto = cad_copia_cadena("");
    EditSint_t *es = nullptr;
    // The counter is global to these tests, so it may hold presses from an earlier one.
    guardados = 0;
    muestra(pneditor_panel_editor_con_personalizacion_resaltado_sintaxis(u"t", &texto, nullptr, nullptr, nullptr,
                                                                         nullptr, CIERTO, FALSO, rcp_guardar(), &es),
            [&](Dialogo &d) {
                EXPECT_EQ(editsint_getComp(es), d.componente("edit/editor"));
                d.pulsa("Guardar");
                d.pulsa("Guardar");
                d.cancela();
            });
    EXPECT_EQ(guardados, 2);
}

// Gives the panel functions missing or mismatched arguments. Each case must still yield a panel
// that can be shown and used, with exactly the listed reports and no call to the host's receptor.
TEST_F(EditorSintaxis, BadInputIsReportedAndThePanelStillBuilt)
{
    struct Caso {
        const char *nombre;
        std::function<Panel_t *()> crea;
        // The reports expected, in order and complete. A lone "*" stands for exactly one report
        // whose wording is not compared.
        std::vector<std::string> informes;
        const char *botones;  // the first ones
    };
    // Its element type is not the one the toolbar expects, which must give one report and no extra
    // buttons.
    ArrPuntero *otro_tipo = arr_CreaPunteroST(1, Panel_t);
    // Has the right type but two entries that the test leaves unfilled; they must be skipped
    // without a report or a separator.
    ArrPuntero *con_nulos = arr_CreaPunteroST(2, Componente_t);
    // The highlighted reader reports both missing outs, while the plain reader takes null ones
    // silently: its case with null buttons expects no report.
    const Caso casos[] = {
        {"no text address",
         [] { return pneditor_panel_editor_sin_resaltado_sintaxis("t", nullptr, nullptr); },
         {"(texto) != NULL"}, "Undo Redo"},
        {"Save without a receptor",
         [] { return pneditor_panel_editor_con_resaltado_sintaxis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                  CIERTO, FALSO, nullptr, nullptr, nullptr); },
         {"(texto) != NULL", "(rcp_guardar) != NULL"}, "Guardar | Undo Redo"},
        {"a receptor without Save",
         [] { return pneditor_panel_editor_con_personalizacion_resaltado_sintaxis(
                  u"t", nullptr, nullptr, nullptr, nullptr, nullptr, FALSO, FALSO, rcp_guardar(), nullptr); },
         {"(texto) != NULL"}, "Undo Redo"},
        {"no outs",
         [] { return pneditor_lector_con_resaltado_sintaxis(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                            nullptr); },
         {"(comp_titulo) != NULL", "(editSint) != NULL"}, "Undo- Redo-"},
        {"extra buttons of another type",
         [&] { return pneditor_lector_sin_resaltado_sintaxis(nullptr, nullptr, otro_tipo); }, {"*"}, "Undo- Redo-"},
        {"null extra buttons", [&] { return pneditor_lector_sin_resaltado_sintaxis(nullptr, nullptr, con_nulos); }, {},
         "Undo- Redo-"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        guardados = 0;
        muestra(c.crea(), [&](Dialogo &d) {
            // Compares only as many characters as the case lists; the next check covers the end of
            // the row.
            EXPECT_EQ(botones(d).substr(0, std::string(c.botones).size()), c.botones);
            EXPECT_TRUE(botones(d).ends_with("| Imprimir")) << "no separator nor button after it";
            // Only the case that asks for Save without a receptor has this button. Pressing it
            // must do nothing, so the counter stays at 0.
            if (d.busca("Guardar") != nullptr)
                d.pulsa("Guardar");
            // An editor is typed into and accepted even though it has no address to store the text
            // in, which must add no report. A reader has nothing to store and is cancelled.
            if (d.busca("edit/editor") != nullptr) {
                d.teclea("edit/editor", "x");
                d.acepta();
            } else {
                d.cancela();
            }
        });
        // Taken once the dialog has closed, so it holds what building, using and closing the panel
        // reported, and the next case starts with none.
        std::vector<std::string> informes = toma_informes();
        if (c.informes == std::vector<std::string>{"*"})
            EXPECT_EQ(informes.size(), 1u) << "the array library's report";
        else
            EXPECT_EQ(informes, c.informes);
        // Also covers the case that passes a receptor without asking for Save.
        EXPECT_EQ(guardados, 0);
    }
    arr_DestruyePunteroConTipo(&otro_tipo, struct Panel_t);
    arr_DestruyePunteroConTipo(&con_nulos, struct Componente_t);
}

}  // namespace
}  // namespace orv2_pruebas
