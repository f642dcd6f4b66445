// The job description: the two grids, editing in place, the read-only dialog, the comments
// panel and the menu option.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/dlgdesob.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using orv2_testing::Dialogo;

namespace {

// A new text of the string library, as a host holds its description.
WCHAR *nueva(const std::string &utf8)
{
    // The UTF-16 temporary lives until the end of this statement, long enough to be copied. The
    // caller owns the copy; the fixture keeps it in descripcion and hands it to toma.
    return widestr_nousar_copia(orv2_testing::u16(utf8).c_str(), "prueba", __LINE__);
}

// Plays the host. A test scripts usuario first and launches the dialog afterwards, because the
// launch returns once the dialog is over and the script has to be waiting by then. The launch gets
// the address of descripcion, so results are read through that variable after the call.
class DescripcionObra : public orv2_pruebas::PndlgtipPrueba {
protected:
    void TearDown() override
    {
        // The variable is emptied before its string is handed to toma, so no stale pointer stays
        // behind. A test that never sets a description arrives here with null.
        orv2_testing::toma(std::exchange(descripcion, nullptr));
        PndlgtipPrueba::TearDown();
    }

    static tkusuario_detalle_t detalle(Dialogo &d, const char *ruta)
    {
        tkusuario_detalle_t r;
        tkusuario_detalle(d.componente(ruta), &r);
        return r;
    }

    WCHAR *descripcion = nullptr;  // the host's variable; owned
};

// Positions are (row, column) in a grid of 3 rows and 2 columns. This variant leaves row 2 empty,
// while the framed one fills it with blanks.
TEST_F(DescripcionObra, ThePlainGridShowsTheFileNameAndEditsInPlace)
{
    descripcion = nueva("Vieja");
    usuario.espera("descripcion_obra", [](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"descripcion_obra\" \"Descripción de la obra\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"descripcion_obra\" grid 3x2 alinea=0\n"
                  "    texto \"texto\" en=(0,0) texto=\"Nombre de la obra:\"\n"
                  "    texto \"texto\" en=(0,1) texto=\"casa.obr\"\n"
                  "    texto \"texto\" en=(1,0) texto=\"Descripción:\"\n"
                  "    edit \"descripcion\" en=(1,1) = \"Vieja\"\n");
        tkusuario_detalle_t grid = detalle(d, "descripcion_obra");
        // Compared with the palette's own size instead of a fixed number, so the expectation
        // follows the palette.
        EXPECT_EQ(grid.margen_entre_celdas, pnpaleta_tamano(0));
        EXPECT_EQ(grid.con_borde, FALSO);
        d.escribe("descripcion", "Nueva");
        d.acepta();
    });
    dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(u"C:\\obras\\casa.obr", &descripcion, FALSO, nullptr, nullptr);
    // Without this check a dialog that never opened would pass unnoticed, since the expectations
    // above sit in a lambda that would not have run.
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(orv2_testing::utf8(descripcion), "Nueva");
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(DescripcionObra, TheFramedGridHasItsOwnLabelsBlanksAndBorder)
{
    usuario.espera("descripcion_obra", [](Dialogo &d) {
        EXPECT_EQ(d.describe(),
                  "dialogo \"descripcion_obra\" \"Descripción de la obra\" aceptar_cancelar\n"
                  "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                  "  panel \"descripcion_obra\" grid 3x2 alinea=0\n"
                  "    texto \"texto\" en=(0,0) texto=\"Nombre de la obra:\"\n"
                  "    texto \"texto\" en=(0,1) texto=\"casa.obr\"\n"
                  "    texto \"texto\" en=(1,0) texto=\"Descripción:\"\n"
                  "    edit \"descripcion\" en=(1,1) = \"\"\n"
                  "    texto \"texto\" en=(2,0) texto=\" \"\n"
                  "    texto \"texto\" en=(2,1) texto=\" \"\n");
        tkusuario_detalle_t grid = detalle(d, "descripcion_obra");
        EXPECT_EQ(grid.con_borde, CIERTO);
        EXPECT_EQ(grid.margen_entre_celdas, VO_ULONG_NINGUNO);
        d.escribe("descripcion", "Reforma");
        d.acepta();
    });
    // Forward slashes here and backslashes in the plain-grid test both come down to "casa.obr".
    // The description is still null at this point, which the edit shows as an empty text.
    dlgdesob_lanza_dialogo_edicion_descripcion_obra(u"/obras/casa.obr", &descripcion, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(orv2_testing::utf8(descripcion), "Reforma");
}

TEST_F(DescripcionObra, CancellingAndAcceptingUntouchedLeaveTheDescriptionAsItWas)
{
    // Longer than the edit is wide: shown whole and given back whole.
    std::string larga(90, 'x');
    // The first pass types and cancels, the second accepts without typing; both must end with the
    // same 90 characters.
    for (bool acepta : {false, true}) {
        SCOPED_TRACE(acepta);
        // Each pass starts from a fresh string. The new one is stored first and the previous one
        // then goes to toma: null in the first pass, what the cancelled dialog left in the second.
        orv2_testing::toma(std::exchange(descripcion, nueva(larga)));
        usuario.espera("descripcion_obra", [&](Dialogo &d) {
            EXPECT_NE(d.describe().find("= \"" + larga + "\""), std::string::npos);
            if (acepta) {
                d.acepta();
            } else {
                // Typing stops at the edit's width.
                EXPECT_EQ(tkusuario_escribe(d.busca("descripcion"), std::u16string(71, u'y').c_str()),
                          TKUSUARIO_NO_CABE);
                // This text is short enough to be taken, so cancelling has a real change to
                // discard.
                d.escribe("descripcion", "Otra");
                d.cancela();
            }
        });
        dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(u"C:\\obras\\casa.obr", &descripcion, FALSO, nullptr,
                                                          nullptr);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(orv2_testing::utf8(descripcion), larga);
    }
}

TEST_F(DescripcionObra, TheReadOnlyDialogShowsACopyThatCannotChange)
{
    // "Ñ" is one byte in code page 1252, 0xD1, and two in UTF-8, so the accents show whether the
    // 8-bit text was converted from the right encoding.
    std::string ansi = orv2_testing::cp1252("Ñandú y cía");
    // A baseline is compared instead of zero, because blocks that have nothing to do with this
    // dialog may be alive already.
    ULONG bloques = vemospy_num_bloques_vivos();
    usuario.espera("descripcion_solo_lectura", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Descripción de la obra");
        EXPECT_FALSE(d.redimensionable());
        EXPECT_EQ(d.describe().find("cancelar="), std::string::npos) << d.describe();
        EXPECT_NE(d.describe().find("edit \"descripcion\" en=(1,1) = \"Ñandú y cía\" solo_lectura\n"),
                  std::string::npos)
            << d.describe();
        EXPECT_EQ(detalle(d, "descripcion_obra").con_borde, CIERTO);
        EXPECT_EQ(tkusuario_escribe(d.busca("descripcion"), u"Otra"), TKUSUARIO_SOLO_LECTURA);
        d.acepta();
    });
    dlgdesob_lanza_dialogo_descripcion_solo_lectura(u"C:\\obras\\casa.obr", ansi.c_str(), nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ansi, orv2_testing::cp1252("Ñandú y cía"));
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques) << "the copy written back on OK was freed";
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(DescripcionObra, CommentsGoBelowTheGridOnlyWhenAnnounced)
{
    // Comments count as announced with exactly CIERTO. The value 2 is non-zero and must still
    // behave like FALSO, so a plain truth test of the flag would break the last pass.
    for (VOBOOL con_comentarios : {CIERTO, FALSO, VOBOOL{2}}) {
        SCOPED_TRACE(con_comentarios);
        Panel_t *comentarios = panel_crea("comentarios");
        usuario.espera("descripcion_obra", [&](Dialogo &d) {
            std::string descrito = d.describe();
            if (con_comentarios == CIERTO) {
                EXPECT_NE(descrito.find("  panel \"desc_ob\" caja_vertical\n"
                                        "    panel \"descripcion_obra\" grid 3x2 alinea=0\n"),
                          std::string::npos)
                    << descrito;
                EXPECT_NE(descrito.find("    panel \"linea_horizontal\" caja_vertical\n"
                                        "    panel \"comentarios\" caja_vertical\n"),
                          std::string::npos)
                    << descrito;
            } else {
                // The outer panel "desc_ob" exists to stack the grid, the line and the comments;
                // without comments the grid stands alone and has no wrapper.
                EXPECT_EQ(d.busca("desc_ob"), nullptr);
                EXPECT_EQ(d.busca("comentarios"), nullptr);
            }
        });
        // The flag also decides ownership: with CIERTO the dialog takes the panel and destroys it,
        // otherwise the host still has to. The final count of zero live components holds if both
        // sides keep to that.
        dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(u"C:\\obras\\casa.obr", &descripcion, con_comentarios,
                                                          comentarios, nullptr);
        EXPECT_TRUE(usuario.comprueba_fin());
        if (con_comentarios != CIERTO)
            panel_destruye(&comentarios);  // still the host's
    }
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

void anota_pulsacion(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // Position 0 of the block holds the address of the test's local counter, so the counter must
    // outlive the dialog that runs this receptor.
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

TEST_F(DescripcionObra, TheMenuOptionRunsTheHostsReceptor)
{
    int pulsaciones = 0;
    ArbMenu_t *menu = arbmenu_creaMenu_u("menu", u"");
    ArbMenu_t *opcion = dlgdesob_boton_descripcion_obra(
        "desob", rcpaccion_creaConDato(anota_pulsacion, vemospy_parametro(1, 8, &pulsaciones)));
    arbmenu_anade(menu, opcion);
    Panel_t *barra = toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, 1, 1, 0);
    usuario.espera("obra", [&](Dialogo &d) {
        std::string descrito = d.describe();
        EXPECT_NE(descrito.find("menu \"desob\" texto=\"Descripción de la obra\" imagen=16x16\n"), std::string::npos)
            << descrito;
        Componente_t *comp = d.componente("desob");
        EXPECT_STREQ(imagen_nombre(comp_getIcono(comp)), "desob");
        tkusuario_detalle_t det;
        tkusuario_detalle(comp, &det);
        EXPECT_EQ(orv2_testing::utf8(det.tooltip), "Descripción de la obra");
        d.pulsa("barra/desob");
    });
    // The bar is handed over and not destroyed by the test, whereas the menu it was built from is
    // destroyed here, after the dialog has ended.
    dlgokcan_lanza_u("obra", nullptr, u"Obra", barra, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(pulsaciones, 1);
    arbmenu_destruye(&menu);
}

TEST_F(DescripcionObra, BadInput)
{
    // A missing description address: no dialog; an announced comments panel dies.
    dlgdesob_lanza_dialogo_edicion_descripcion_obra(u"C:\\obras\\casa.obr", nullptr, nullptr);
    dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(u"C:\\obras\\casa.obr", nullptr, CIERTO,
                                                      panel_crea("comentarios"), nullptr);
    // Reading the reports also removes them, so the later check sees just those of its own call.
    // No user is scripted for these two calls, as no dialog may open.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(descripcion) != NULL", "(descripcion) != NULL"}));
    EXPECT_EQ(componentes_nuevos_vivos(), 0);

    // A missing path: an empty job name; comments announced without a panel: none shown.
    usuario.espera("descripcion_obra", [](Dialogo &d) {
        // An empty text is described without its texto= part, so the line ends right after the
        // position.
        EXPECT_NE(d.describe().find("    texto \"texto\" en=(0,1)\n"), std::string::npos) << d.describe();
        EXPECT_EQ(d.busca("desc_ob"), nullptr);
    });
    dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(nullptr, &descripcion, CIERTO, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Both omissions are reported, the path first, and neither stops the dialog from opening.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(path_obra) != NULL", "(panel_comentarios_opc) != NULL"}));

    // A null 8-bit text is the empty text.
    usuario.espera("descripcion_solo_lectura", [](Dialogo &d) {
        EXPECT_NE(d.describe().find("edit \"descripcion\" en=(1,1) = \"\" solo_lectura\n"), std::string::npos);
    });
    dlgdesob_lanza_dialogo_descripcion_solo_lectura(u"casa.obr", nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
