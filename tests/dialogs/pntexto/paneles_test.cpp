// Formatted-text panels (width, text kind and alignment as the rich text reads them back) and
// the panel of numbered incidents.
#include "../pndlgtip/avisos_prueba.h"

#include <orvanes2/pntexto.h>
#include <orvanes2_testing/textos.h>

#include <gtest/gtest.h>

using orv2_pruebas::lineas_u;
using orv2_testing::Dialogo;

namespace {

class PanelesTexto : public orv2_pruebas::PndlgtipPrueba {
protected:
    // describe of the panel shown alone in a dialog, from the panel's own line.
    std::string describe(Panel_t *panel)
    {
        std::string descrito;
        usuario.espera("texto", [&](Dialogo &d) {
            std::string todo = d.describe();
            // Cuts off the dialog's own lines up to the first "  panel"; a description without one
            // would make substr throw, since npos lies past the end.
            descrito = todo.substr(todo.find("  panel"));
        });
        // The script is registered first because it runs during this launch, which also takes over
        // the panel. It fills descrito by reference, so the launch has to end before the return.
        dlgokcan_lanza_u("texto", nullptr, u"", panel, FALSO, FALSO);
        usuario.comprueba_fin();
        return descrito;
    }
};

TEST_F(PanelesTexto, EachFormShowsTheTextAtItsWidthKindAndAlignmentInThePanelsFont)
{
    struct Caso {
        const char *nombre;
        // A maker rather than a panel: each one is built on its case's turn, so the live counts
        // checked after it cover that case alone. The lambdas capture nothing and so convert to
        // plain function pointers.
        Panel_t *(*crea)();
        const char *rtf;
    };
    // The kind comes back as estilo: 2 for the first two forms, 3 for the medium one, and 4 as
    // passed in the last, where 1 gives centro and 30 the width. The 8-bit form is given no width
    // and gets 70. The texts read back with a final line break, hence the second, empty paragraph.
    const Caso casos[] = {
        {"8 bits", [] { return pntexto_panel_texto_formateado(orv2_testing::cp1252("Año").c_str()); },
         "    rtf \"cadenas\" texto=\"Año\\n\" ancho=70 multilinea\n      parrafo estilo=2\n"
         "        tramo \"Año\" fuente=\"Panel\" tamano=8\n      parrafo estilo=2\n"},
        {"wide", [] { return pntexto_panel_texto_formateado_u(u"Hola", 40); },
         "    rtf \"cadenas\" texto=\"Hola\\n\" ancho=40 multilinea\n      parrafo estilo=2\n"
         "        tramo \"Hola\" fuente=\"Panel\" tamano=8\n      parrafo estilo=2\n"},
        {"medium", [] { return pntexto_panel_texto_mediano_formateado_u(u"Hola", 50); },
         "    rtf \"cadenas\" texto=\"Hola\\n\" ancho=50 multilinea\n      parrafo estilo=3\n"
         "        tramo \"Hola\" fuente=\"Panel\" tamano=8\n      parrafo estilo=3\n"},
        {"size and alignment", [] { return pntexto_panel_texto_formateado_con_tamano_y_alineacion_u(u"Hola", 4, 1, 30); },
         "    rtf \"cadenas\" texto=\"Hola\\n\" ancho=30 multilinea\n"
         "      parrafo centro estilo=4\n        tramo \"Hola\" fuente=\"Panel\" tamano=8\n      parrafo centro estilo=4\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(describe(c.crea()), std::string("  panel \"titulo_y_mensajes\" caja_vertical\n") + c.rtf);
        EXPECT_EQ(documentos_nuevos_vivos(), 0);
        EXPECT_EQ(componentes_nuevos_vivos(), 0);
        EXPECT_EQ(tkusuario_num_vivos(), 0u) << "the dialog that is never shown is gone";
    }
}

TEST_F(PanelesTexto, NumberedIncidentsShowAnIconBesideTheTitleOverTheNumberedLines)
{
    ArrCadenaU *lineas = lineas_u({"a", "b", "c"});
    // Numbering starts at 1 and grid rows at 0, so row 0 reads "1. a"; three lines give a 3x1
    // grid.
    EXPECT_EQ(describe(pntexto_panel_incidencias_numeradas_u(u"Incidencias de la obra", lineas)),
              "  panel \"Panel Incidencias\" caja_horizontal\n"
              "    panel \"imagen\" caja_vertical alinea=2 marco=3\n"
              "      texto \"icono\" imagen=32x32\n"
              "    panel \"titulo_y_incidencias\" caja_vertical alinea=0\n"
              "      texto \"texto\" texto=\"Incidencias de la obra\"\n"
              "      panel \"grid_incidencias\" grid 3x1\n"
              "        texto \"texto\" en=(0,0) texto=\"1. a\"\n"
              "        texto \"texto\" en=(1,0) texto=\"2. b\"\n"
              "        texto \"texto\" en=(2,0) texto=\"3. c\"\n");
    // The list stays the caller's: the panel has already been shown and described when it is freed
    // here.
    arr_DestruyeCADENA_u(&lineas);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(PanelesTexto, AnEmptyListGivesNoRowsAndNullsAreReported)
{
    ArrCadenaU *vacia = lineas_u({});
    std::string descrito = describe(pntexto_panel_incidencias_numeradas_u(u"T", vacia));
    EXPECT_NE(descrito.find("      panel \"grid_incidencias\" grid 0x1\n"), std::string::npos) << descrito;
    EXPECT_EQ(descrito.find("texto=\"1."), std::string::npos) << descrito;
    arr_DestruyeCADENA_u(&vacia);
    // Null title and null lines still give a panel with a grid of no rows; the two failed
    // conditions are reported in argument order.
    descrito = describe(pntexto_panel_incidencias_numeradas_u(nullptr, nullptr));
    EXPECT_NE(descrito.find("      panel \"grid_incidencias\" grid 0x1\n"), std::string::npos) << descrito;
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(titulo) != NULL", "(lineas) != NULL"}));
}

}  // namespace
