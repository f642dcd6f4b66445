// Files: the button that opens a file with its associated program, its description, and the
// panel for viewing a PDF file.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnvisdoc.h>
#include <orvanes2_testing/textos.h>

#include <gtest/gtest.h>

#include <fstream>

using orv2_testing::Dialogo;

namespace {

using FicherosDocumento = orv2_pruebas::PndlgtipPrueba;

// The whole dialog is compared as text, so a change in nesting, colour, label or order breaks this
// test. It then presses the button and looks at the recorded opening.
TEST_F(FicherosDocumento, TheButtonWithItsDescriptionOpensTheFileWithTheDialogAsParent)
{
    Panel_t *panel = pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(u"C:\\a\\b.pdf", CIERTO);
    usuario.espera("fichero", [](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"fichero\" \"Fichero\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\"\n"
                  "  panel \"desc_y_btn\" caja_vertical\n"
                  "    panel \"descrip\" grid 2x1 marco=4 fondo=0xe4f0d9\n"
                  "      panel \"texto\" caja_horizontal en=(0,0)\n"
                  "        texto \"etiqueta\" texto=\"Ruta de acceso\" negrita\n"
                  "        texto \"texto\" texto=\"C:\\\\a\"\n"
                  "      panel \"texto\" caja_horizontal en=(1,0)\n"
                  "        texto \"etiqueta\" texto=\"Fichero\" negrita\n"
                  "        texto \"texto\" texto=\"b.pdf\"\n"
                  "    panel \"capsula\" caja_vertical alinea=11\n"
                  "      panel \"barra\" caja_horizontal\n"
                  "        toolbar \"toolbar\"\n"
                  "          menu \"ver\" texto=\"Abrir el archivo con su programa asociado\" imagen=16x16\n");
        d.pulsa("ver");
        std::vector<orv2_testing::Apertura> aperturas = orv2_testing::aperturas();
        ASSERT_EQ(aperturas.size(), 1u);
        // The path reaches the opening call whole, although the description showed it split into
        // folder and name. Here the backslashes are single, while the description text prints them
        // doubled.
        EXPECT_EQ(aperturas[0].ruta, "C:\\a\\b.pdf");
        // The opening must name the dialog on screen as its parent, which is why this is checked
        // inside the script, while the dialog exists.
        EXPECT_TRUE(aperturas[0].desde(d));
    });
    dlgokcan_lanza_u("fichero", nullptr, u"Fichero", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

// Runs one dialog per row. CIERTO gives the description; FALSO and 2 both give the bare button, so
// the flag is compared with CIERTO and not just tested for being nonzero.
TEST_F(FicherosDocumento, TheDescriptionSplitsEitherSeparatorAndTheFlagOtherThanOneGivesTheBareButton)
{
    struct Caso {
        const char16_t *ruta;
        VOBOOL con_descripcion;
        // Written as the description prints it, with backslashes doubled. A file in the root keeps
        // the separator, so "C:\b.pdf" gives the folder "C:\", while "C:\a\b.pdf" gives "C:\a"
        // without a final one.
        const char *carpeta;  // "" without a description
        const char *nombre;
    };
    const Caso casos[] = {
        {u"C:\\b.pdf", CIERTO, "C:\\\\", "b.pdf"},
        {u"/home/obra/planos/b.pdf", CIERTO, "/home/obra/planos", "b.pdf"},
        {u"C:\\a\\b.pdf", FALSO, "", ""},
        {u"C:\\a\\b.pdf", 2, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.ruta) + " " + std::to_string(c.con_descripcion));
        Panel_t *panel = pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(c.ruta, c.con_descripcion);
        usuario.espera("fichero", [&](Dialogo &d) {
            std::string descrito = d.describe();
            // An empty folder marks the rows without a description; their file name is not looked
            // at.
            if (*c.carpeta == '\0') {
                EXPECT_EQ(d.busca("descrip"), nullptr) << descrito;
                // The two leading spaces matter: the button's capsule hangs directly from the
                // dialog. With a description it sits one level deeper, inside "desc_y_btn".
                EXPECT_NE(descrito.find("  panel \"capsula\" caja_vertical alinea=11\n"), std::string::npos) << descrito;
            } else {
                EXPECT_NE(descrito.find("texto \"texto\" texto=\"" + std::string(c.carpeta) + "\"\n"),
                          std::string::npos)
                    << descrito;
                EXPECT_NE(descrito.find("texto \"texto\" texto=\"" + std::string(c.nombre) + "\"\n"),
                          std::string::npos)
                    << descrito;
            }
            d.pulsa("ver");
        });
        dlgokcan_lanza_u("fichero", nullptr, u"Fichero", panel, FALSO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        ASSERT_EQ(orv2_testing::aperturas().size(), 1u);
        // Whatever the description shows, the button opens the original path, with its separators
        // unchanged.
        EXPECT_EQ(orv2_testing::aperturas()[0].ruta, orv2_testing::utf8(c.ruta));
        // Openings pile up across dialogs, so without this the second row would find two and fail
        // the size check above.
        tkusuario_limpia_aperturas();
    }
}

// The same function is given a folder and then a file that exists. The folder gets the button
// panel with its description, and the file gets a small document holding a link.
TEST_F(FicherosDocumento, ThePdfPanelShowsTheButtonForAFolderAndALinkedNameForAFile)
{
    std::string carpeta = carpeta_temporal().string();
    std::string fichero = (carpeta_temporal() / "plano.pdf").string();
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // panel function is given its path.
    std::ofstream(fichero) << "%PDF";

    Panel_t *de_carpeta = pnvisdoc_panel_visualizacion_pdf_u(orv2_testing::u16(carpeta).c_str());
    usuario.espera("pdf", [](Dialogo &d) {
        // The folder is recognised by the button panel alone. Its button is not pressed, which
        // keeps the list of openings empty for the next dialog.
        EXPECT_NE(d.busca("desc_y_btn"), nullptr);
        EXPECT_NE(d.busca("ver"), nullptr);
    });
    dlgokcan_lanza_u("pdf", nullptr, u"PDF", de_carpeta, FALSO, FALSO);

    Panel_t *de_fichero = pnvisdoc_panel_visualizacion_pdf_u(orv2_testing::u16(fichero).c_str());
    usuario.espera("pdf", [&](Dialogo &d) {
        EXPECT_EQ(d.busca("ver"), nullptr);
        EXPECT_EQ(d.busca("exportar"), nullptr) << "a document without buttons";
        std::string descrito = d.describe();
        // The link shows the bare file name but carries the full path, and the full path is what
        // must be opened.
        EXPECT_NE(descrito.find("texto \"plano.pdf\" enlace \"" + fichero + "\"\n"), std::string::npos) << descrito;
        d.pulsa_enlace("plano.pdf");
        ASSERT_EQ(orv2_testing::aperturas().size(), 1u);
        EXPECT_EQ(orv2_testing::aperturas()[0].ruta, fichero);
        EXPECT_TRUE(orv2_testing::aperturas()[0].desde(d));
    });
    dlgokcan_lanza_u("pdf", nullptr, u"PDF", de_fichero, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The link's document and viewer were made inside the panel function and no pointer to them
    // was handed out, so closing the dialog has to release them.
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(FicherosDocumento, ANullPathIsReportedAndGivesNoPanel)
{
    // No panel comes back for a null path, so there is nothing to destroy here; each of the two
    // calls leaves one report.
    EXPECT_EQ(pnvisdoc_panel_boton_visualizacion_fichero_con_programa_asociado(nullptr, CIERTO), nullptr);
    EXPECT_EQ(pnvisdoc_panel_visualizacion_pdf_u(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(path) != NULL", "(path) != NULL"}));
}

}  // namespace
