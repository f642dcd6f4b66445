// The toolbar's groups and their refresh: what the options apply, and what the toolbar shows
// of the text at the cursor.
#include "peditrtf_prueba.h"

#include <plataforma/msglog.h>

#include <gtest/gtest.h>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;

// Presses toolbar options and moves the selection, then checks two sides: the description of the
// text, for what an option applied, and the pressed, active or chosen state of the toolbar, for
// what the refresh made of the text at the cursor. Selecting text is enough to set off the
// refresh, so the tests select first and read the toolbar after. Offsets count characters, with a
// paragraph break as one.
class EditorGrupos : public Editor {};

// "a bold c" centred with bullets, then "plain": a 0, b 2, the break 8, p 9.
const char *const TEXTO = "{\\rtf1\\pard\\qc{\\*\\pn\\pnlvlblt}a {\\b bold} c\\par\\pard plain}";

TEST_F(EditorGrupos, TheRefreshShowsTheLooksOfTheTextAtTheCursor)
{
    pon_valor(TEXTO);
    struct Caso {
        ULONG inicio, fin;
        const char *pulsados;  // of negrita, izquierda, centrado, mosca1, mosca2
    };
    // A look shows as pressed when the whole selection has it: 2-8 is "bold c", whose last two
    // characters are plain, so bold is off. Paragraph options follow the paragraph where the
    // selection starts, so 7-11, "c", the break and "pl", still shows centred with bullets.
    const Caso casos[] = {
        {3, 5, "10110"},    // inside the bold run
        {0, 1, "00110"},    // plain, in the centred paragraph with bullets
        {10, 10, "01000"},  // the plain paragraph
        {2, 8, "00110"},    // bold and plain: not bold
        {7, 11, "00110"},   // both paragraphs: the first one's
    };
    muestra(peditrtf_panel_editor(&valor), [&](Dialogo &d) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::to_string(c.inicio) + "-" + std::to_string(c.fin));
            d.selecciona_texto("rtf/rtf", c.inicio, c.fin);
            std::string pulsados;
            // One digit per option in this order: "10110" is bold, not left, centred, bullets, not
            // numbered. The order must match the strings of the table.
            for (const char *opcion : {"negrita", "izquierda", "centrado", "mosca1", "mosca2"})
                pulsados += pulsado(d, opcion) ? "1" : "0";
            EXPECT_EQ(pulsados, c.pulsados);
        }
    });
}

TEST_F(EditorGrupos, FormatAndParagraphOptionsApplyWhatTheyShow)
{
    pon_valor(TEXTO);
    muestra(peditrtf_panel_editor(&valor), [](Dialogo &d) {
        // 9-14 is "plain", the whole second paragraph; the first one must come out untouched.
        d.selecciona_texto("rtf/rtf", 9, 14);
        d.pulsa("negrita");
        EXPECT_TRUE(pulsado(d, "negrita"));
        d.pulsa("cursiva");
        d.pulsa("superindice");
        d.pulsa("subindice");
        EXPECT_FALSE(pulsado(d, "superindice")) << "the refresh shows the subscript took its place";
        EXPECT_TRUE(pulsado(d, "subindice"));
        EXPECT_EQ(contenido(d), "parrafo centro vinyetas\n"
                                "  tramo \"a \" fuente=\"Arial\" tamano=12\n"
                                "  tramo \"bold\" fuente=\"Arial\" tamano=12 negrita\n"
                                "  tramo \" c\" fuente=\"Arial\" tamano=12\n"
                                "parrafo\n"
                                "  tramo \"plain\" fuente=\"Arial\" tamano=12 negrita cursiva subindice\n");
        // Pressing the same options again takes the looks off, so the checks below see paragraph
        // changes alone.
        d.pulsa("negrita");
        d.pulsa("cursiva");
        d.pulsa("subindice");
        d.pulsa("derecha");
        EXPECT_TRUE(pulsado(d, "derecha"));
        EXPECT_FALSE(pulsado(d, "izquierda"));
        // Pressing the alignment already shown shows it pressed still.
        d.pulsa("derecha");
        EXPECT_TRUE(pulsado(d, "derecha"));
        d.pulsa("mosca2");
        // Two steps in and one out leave sangria=1.
        d.pulsa("sangria_izq");
        d.pulsa("sangria_izq");
        d.pulsa("sangria_der");
        // Looks from the right-aligned paragraph on. Were there none, find would give npos and
        // substr would throw, ending the test there.
        EXPECT_EQ(contenido(d).substr(contenido(d).find("parrafo derecha")),
                  "parrafo derecha numerado sangria=1\n  tramo \"plain\" fuente=\"Arial\" tamano=12\n");
        EXPECT_TRUE(pulsado(d, "mosca2"));
        d.pulsa("mosca1");
        EXPECT_TRUE(pulsado(d, "mosca1"));
        EXPECT_FALSE(pulsado(d, "mosca2"));
        // A second press takes the bullets off and leaves the alignment and the indent as they
        // were.
        d.pulsa("mosca1");
        EXPECT_EQ(contenido(d).substr(contenido(d).find("parrafo derecha")),
                  "parrafo derecha sangria=1\n  tramo \"plain\" fuente=\"Arial\" tamano=12\n");
    });
}

TEST_F(EditorGrupos, TheFontsComboFindsOrAppendsWhatTheTextHasAndAppliesWhatIsChosen)
{
    // \fs counts half points: 26 is size 13 and 2 is size 1. The first space after \fs2 ends the
    // control word and the second is text, so "tahoma" is 0-6, a space 6-7 and "uno" 7-10.
    pon_valor("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Tahoma;}}\\f1\\fs26 tahoma\\f0\\fs2  uno}");
    muestra(peditrtf_panel_editor(&valor), [](Dialogo &d) {
        EXPECT_EQ(items(d, "font-size"), "9") << "before any refresh";
        EXPECT_EQ(items(d, "font-family"), "Arial Courier New Times New Roman Verdana");
        d.selecciona_texto("rtf/rtf", 0, 3);
        // The star marks the chosen item. Tahoma and 13 were in neither list, so the refresh
        // appends them at the end and chooses them.
        EXPECT_EQ(items(d, "font-family"), "Arial Courier New Times New Roman Verdana *Tahoma");
        EXPECT_EQ(items(d, "font-size"), "9 *13");
        // A size of 1 is 1, not the first size that begins with it.
        d.selecciona_texto("rtf/rtf", 7, 10);
        // 13 stays from the earlier selection, and a comparison by prefix would have stopped at
        // it.
        EXPECT_EQ(items(d, "font-size"), "9 13 *1");
        // Choosing a family refills the sizes and applies it; the refresh chooses the size.
        d.selecciona("font-family", 1);
        // Index 1 is Courier New. Its sizes replace the old list, so 13 is gone, while 1, still
        // the size of the text, is appended again.
        EXPECT_EQ(items(d, "font-size"), "8 9 10 11 12 14 16 18 20 24 *1");
        // Index 4 of the refilled list is 12.
        d.selecciona("font-size", 4);
        // The space at 6 keeps Arial 1 because the selection began at 7.
        EXPECT_EQ(contenido(d), "parrafo\n"
                                "  tramo \"tahoma\" fuente=\"Tahoma\" tamano=13\n"
                                "  tramo \" \" fuente=\"Arial\" tamano=1\n"
                                "  tramo \"uno\" fuente=\"Courier New\" tamano=12\n");
        EXPECT_EQ(items(d, "font-size"), "8 9 10 11 *12 14 16 18 20 24 1");
        // Mixed families and sizes: the combos keep what they showed, and choosing it applies.
        d.selecciona_texto("rtf/rtf", 0, 10);
        // Tahoma, Arial and Courier New are all in 0-10, so the refresh leaves Courier New chosen
        // from before.
        EXPECT_EQ(items(d, "font-family"), "Arial *Courier New Times New Roman Verdana Tahoma");
        d.selecciona("font-family", 1);
        d.selecciona("font-size", 4);
        // With one family and one size throughout, the three runs join into one.
        EXPECT_EQ(contenido(d), "parrafo\n  tramo \"tahoma uno\" fuente=\"Courier New\" tamano=12\n");
    });
}

TEST_F(EditorGrupos, TheColourDialogAppliesTheColourOnlyWhenAccepted)
{
    pon_valor("{\\rtf1 ab}");
    muestra(peditrtf_panel_editor(&valor), [this](Dialogo &d) {
        d.selecciona_texto("rtf/rtf", 0, 1);
        for (bool aceptar : {false, true}) {
            usuario.espera("color_obj_PLst", [aceptar](Dialogo &color) {
                EXPECT_EQ(color.titulo(), "Color de la fuente");
                EXPECT_FALSE(color.redimensionable());
                // Red 200 is 0xc8, hence 0xc80000 below, on "a" alone since 0-1 is selected.
                color.escribe("rojo", "200");
                aceptar ? color.acepta() : color.cancela();
            });
            d.pulsa("color");
        }
        EXPECT_EQ(contenido(d), "parrafo\n  tramo \"a\" fuente=\"Arial\" tamano=12 color=0xc80000\n"
                                "  tramo \"b\" fuente=\"Arial\" tamano=12\n");
    });
}

TEST_F(EditorGrupos, FindStaysPressedWhileItsDialogIsOpenAndUndoFollowsTheHistory)
{
    pon_valor("{\\rtf1 ab}");
    muestra(peditrtf_panel_editor(&valor), [this](Dialogo &d) {
        for (const char *opcion : {"buscar", "reemplazar"}) {
            // The check runs inside the open dialog; the one after the click runs once it has
            // closed, when the option must be up again.
            usuario.espera(std::string("pnlfind_") + opcion,
                           [opcion, &d](Dialogo &) { EXPECT_TRUE(pulsado(d, opcion)); });
            d.pulsa(opcion);
            EXPECT_FALSE(pulsado(d, opcion));
        }
        // The cursor goes to the end so that the "c" typed below gives "abc"; moving it makes no
        // history.
        d.selecciona_texto("rtf/rtf", 2, 2);
        EXPECT_FALSE(activo(d, "undo"));
        EXPECT_FALSE(activo(d, "redo"));
        d.teclea("rtf/rtf", "c");
        EXPECT_TRUE(activo(d, "undo"));
        EXPECT_FALSE(activo(d, "redo"));
        d.pulsa("undo");
        EXPECT_FALSE(activo(d, "undo"));
        EXPECT_TRUE(activo(d, "redo"));
        d.pulsa("redo");
        EXPECT_EQ(estado(d), "3-3 abc");
        // Cut, copy and paste go through the program's clipboard.
        d.selecciona_texto("rtf/rtf", 0, 1);
        // "a" is copied and pasted at 3, giving "abca"; cutting 1-2, the "b", leaves "aca" with
        // the cursor at 1.
        d.pulsa("copiar");
        d.selecciona_texto("rtf/rtf", 3, 3);
        d.pulsa("pegar");
        d.selecciona_texto("rtf/rtf", 1, 2);
        d.pulsa("cortar");
        EXPECT_EQ(estado(d), "1-1 aca");
    });
}

}  // namespace
}  // namespace orv2_pruebas
