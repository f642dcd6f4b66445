// Toolkit pieces that documents and warnings use: the list of texts, a panel's frame and
// background, a predefined image and the dialog that is never shown.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using ToolkitListas = orv2_testing::EntornoLimpio;

TEST_F(ToolkitListas, AListOfTextsCopiesItsRowsAndShowsItsHeading)
{
    // The array belongs to the test throughout: the list is made from it but does not take it
    // over.
    ArrCadenaU *lineas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(lineas, u"A (x 3)");
    arr_AppendCADENA_u(lineas, nullptr);
    Lista_t *lista = lista_nousar_creaArrCadenau("avisos", u"Avisos", lineas, 0, 0, 400, 200, 0, 0, 0, 0);
    // The source is changed and then destroyed before the list is shown. The description must
    // still say "A (x 3)", so the list cannot be reading from the array.
    arr_SetCADENA_u(lineas, 0, u"cambiada");
    arr_DestruyeCADENA_u(&lineas);
    Panel_t *panel = panel_creaConDisposicion("marco", dispborde_creaDisposicionEnBordes());
    panel_setMarco(panel, 3);
    comp_setColorFondo(panel_getComp(panel), 0xE0E0E0);
    panel_anade(panel, lista_getComp(lista));
    Panel_t *imagen = panel_crea("imagen");
    panel_anade(imagen, sttext_creaIcono(imagen_creaPredefinida(1, 32, 32)));
    // Neither the list nor this panel is given a place in the border layout, and both are
    // described as being in the centre.
    panel_anadePanel(panel, imagen);
    usuario.espera("lista", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"lista\" \"\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\"\n"
                                "  panel \"marco\" bordes marco=3 fondo=0xe0e0e0\n"
                                "    lista \"avisos\" en=centro\n"
                                "      columna 0 \"Avisos\"\n"
                                "      linea 0: [TEXTO \"A (x 3)\" codigo=0 color=0x000000]\n"
                                "      linea 1: [TEXTO \"\" codigo=0 color=0x000000]\n"
                                "      seleccion: -\n"
                                "    panel \"imagen\" caja_vertical en=centro\n"
                                "      texto \"icono\" imagen=32x32\n");
    });
    // The dialog takes the panel, with the list and image in it, so nothing is destroyed here.
    dlgokcan_lanza_u("lista", nullptr, u"", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(ToolkitListas, TheDialogThatIsNeverShownIsNotHandedToTheUser)
{
    // No script is queued for this dialog: it does not count as open and has a class of its own.
    // The caller owns it, and destroying it sets the pointer to null.
    Dialogo_t *ficticio = dialogo_creaDialogoFicticioPrincipal();
    EXPECT_EQ(tkusuario_esta_abierto(ficticio), FALSO);
    EXPECT_STREQ(tkusuario_clase(ficticio), "ficticio");
    dialogo_destruye(&ficticio);
    EXPECT_EQ(ficticio, nullptr);
}

}  // namespace
