// End to end, as the demo's scene: a report typed, formatted, saved, overwritten and opened
// again in a host's dialog, then accepted into the host's value.
#include "peditrtf_prueba.h"

#include <orvanes2/pndlgtip.h>

#include <gtest/gtest.h>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;

// Runs nested scripts: the outer one acts on the host's dialog, and the colour dialog and the two
// file choosers have their own script queued just before the click that opens them. One expected
// description is checked twice, in the editor after reopening and in the host's value after
// accepting.
class EditorEscena : public Editor {};

TEST_F(EditorEscena, TheReportComesBackFromItsFileAndReachesTheHost)
{
    // The run breaks after 11 characters: "Informe de " is 0-11 and "obra" 11-15, the range made
    // bold and given red 200, which is 0xc8 and so 0xc80000.
    const std::string informe = "parrafo\n  tramo \"Informe de \" fuente=\"Arial\" tamano=9\n"
                                "  tramo \"obra\" fuente=\"Arial\" tamano=9 color=0xc80000 negrita\n";
    auto elige = [this](const char *chooser) {
        usuario.espera(chooser, [](Dialogo &s) {
            s.escribe("fichero", "informe.rtf");
            s.acepta();
        });
    };
    usuario.espera("demo_informe", [&](Dialogo &d) {
        d.teclea("rtf/rtf", "Informe de obra");
        d.selecciona_texto("rtf/rtf", 11, 15);
        d.pulsa("negrita");
        usuario.espera("color_obj_PLst", [](Dialogo &color) {
            color.escribe("rojo", "200");
            color.acepta();
        });
        d.pulsa("color");
        elige("pnselfic_salida");
        d.pulsa("guardar");
        // Typing over the whole 0-15 selection takes the report out of the editor, so the text
        // checked after opening has to come from the file.
        d.selecciona_texto("rtf/rtf", 0, 15);
        d.teclea("rtf/rtf", "borrador");
        elige("pnselfic_entrada");
        d.pulsa("abrir");
        EXPECT_EQ(contenido(d), informe);
        d.acepta();
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("demo_informe", nullptr, u"Informe",
                                                peditrtf_panel_editor_ex(&valor, 6, 1, 1, 1, 1, 1, 1, 1),
                                                TIPO_DLG_ACEPTAR_CANCELAR),
              CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(orv2_testing::contenido_rtf(valor), informe);
}

}  // namespace
}  // namespace orv2_pruebas
