// The document viewer: its panels share its document, show a new one when it is loaded, keep
// it after the viewer dies, and open a linked file when its text is clicked.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/docuobj.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using VisorDocumento = orv2_testing::EntornoLimpio;

// The third argument of docuobju_anadeObjetoTexto hands back the new text object, which is needed
// just to hang the link on it. The caller owns the result until it passes its address to
// pnlvdocu_crea or pnlvdocu_carga_documento, which take it over and set the pointer to null.
Documento_t *documento_de(const char16_t *texto, const char16_t *enlace = nullptr)
{
    Documento_t *d = docuobj_creaDocumento("");
    Documento_t *objeto = nullptr;
    docuobju_anadeObjetoTexto(d, texto, &objeto);
    if (enlace != nullptr)
        docuobju_enlaza_externo(objeto, enlace, 0);
    return d;
}

// Both panels in one dialog, so one script reads both.
Panel_t *juntos(Panel_t *a, Panel_t *b)
{
    // The order of the two calls matters: the test's expected description lists a above b.
    Panel_t *p = panel_crea("juntos");
    panel_anadePanel(p, a);
    panel_anadePanel(p, b);
    return p;
}

TEST_F(VisorDocumento, PanelsShareTheDocumentWhichDiesWithTheLastOfThemAndTheViewer)
{
    // A baseline, so the later checks are relative. With N documents before, creating both gives N
    // + 2, the load drops "primero" to leave N + 1, and destroying the dialog brings back N.
    ULONG documentos = docuobj_num_vivos();
    Documento_t *d = documento_de(u"primero");
    pnlVDocu_t *visor = pnlvdocu_crea(&d);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(pnlvdocu_num_vivos(), 1u);
    // Both panels are made while "primero" is the document. The script expects "segundo" in both,
    // so a load has to reach panels that already exist.
    Panel_t *a = pnlvdocu_crea_panel_documento_sin_botones(visor);
    Panel_t *b = pnlvdocu_crea_panel_documento_sin_botones_con_tamanyo(visor, 400, 200, CIERTO);
    Documento_t *segundo = documento_de(u"segundo");
    pnlvdocu_carga_documento(visor, &segundo);
    EXPECT_EQ(segundo, nullptr);
    // The viewer goes before the dialog is even built. From here on the document is kept alive by
    // the panels alone.
    pnlvdocu_destruye(&visor);
    EXPECT_EQ(pnlvdocu_num_vivos(), 0u);
    // The script is registered first and runs while dlgokcan_mostrarAceptado shows the dialog. Its
    // parameter d is the dialog and hides the document pointer d outside.
    usuario.espera("visor", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"visor\" \"Visor\" sin_botones_aspa_cancela redimensionable\n"
                                "  panel \"juntos\" caja_vertical\n"
                                "    panel \"visor_documento\" bordes\n"
                                "      documento \"documento\" en=centro\n"
                                "        documento \"\"\n"
                                "          texto \"segundo\"\n"
                                "    panel \"visor_documento\" bordes\n"
                                "      documento \"documento\" en=centro 400x200\n"
                                "        documento \"\"\n"
                                "          texto \"segundo\"\n");
    });
    Panel_t *p = juntos(a, b);
    EXPECT_EQ(panel_esRedimensionable(p), CIERTO) << "a document scrolls";
    Dialogo_t *dialogo = dlgokcan_creaSinBotonesAspaCancela_u("visor", nullptr, u"Visor", p, CIERTO);
    // Showing does not destroy the dialog, so its panels still hold the document when it is
    // counted next. The count can fall back to the baseline after dialogo_destruye, not before.
    dlgokcan_mostrarAceptado(dialogo);
    EXPECT_EQ(docuobj_num_vivos(), documentos + 1) << "the second document lives on in the panels";
    dialogo_destruye(&dialogo);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(docuobj_num_vivos(), documentos);
}

// Runs one table over the four ways of making a panel, and presses the buttons once the viewer has
// been destroyed.
TEST_F(VisorDocumento, PanelVariantsHoldTheirButtons)
{
    struct Caso {
        const char *nombre;
        bool navegacion;
        bool exportar;
        // The pair after navegacion= holds the first and last of the three closing arguments,
        // while the middle one decides the export button: 1, 0, 0 gives (1,0) without it, and 0,
        // 1, 7 gives (0,7) with it.
        const char *atributos;
    };
    const Caso casos[] = {
        {"sin_botones", false, false, "documento \"documento\" en=centro\n"},
        {"con_botones", true, true, "documento \"documento\" en=centro navegacion=(0,0)\n"},
        {"navegacion_sin_exportar", true, false, "documento \"documento\" en=centro navegacion=(1,0)\n"},
        {"navegacion_exportar", true, true, "documento \"documento\" en=centro navegacion=(0,7)\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // A null document is accepted: the panel then shows an empty one with an empty title, as
        // the script checks at its end.
        Documento_t *d = nullptr;
        pnlVDocu_t *visor = pnlvdocu_crea(&d);
        std::string nombre = c.nombre;
        // The name picks the constructor, and the last branch takes whatever is left over. A new
        // row in the table needs its own branch here, or it would be tested as
        // navegacion_exportar.
        Panel_t *panel = nombre == "sin_botones"   ? pnlvdocu_crea_panel_documento_sin_botones(visor)
                         : nombre == "con_botones" ? pnlvdocu_crea_panel_documento(visor, 0, 0, CIERTO)
                         : nombre == "navegacion_sin_exportar"
                             ? pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion(visor, 0, 0, 1, 0, 0)
                             : pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion(visor, 0, 0, 0, 1, 7);
        pnlvdocu_destruye(&visor);
        // Capturing c by reference works because the dialog is launched, and the script run,
        // within the same turn of the loop.
        usuario.espera("visor", [&](Dialogo &d) {
            EXPECT_EQ(d.busca("pagina_anterior") != nullptr, c.navegacion);
            EXPECT_EQ(d.busca("pagina_siguiente") != nullptr, c.navegacion);
            EXPECT_EQ(d.busca("exportar") != nullptr, c.exportar);
            if (c.navegacion) {
                d.pulsa("pagina_siguiente");
                if (c.exportar)
                    d.pulsa("exportar");
                EXPECT_TRUE(d.abierto()) << "they do nothing";
            }
            // The newline that ends atributos makes the match reach the end of the line, so the
            // sin_botones text does not match a line that goes on with navegacion=.
            EXPECT_NE(d.describe().find(c.atributos), std::string::npos) << d.describe();
            EXPECT_NE(d.describe().find("documento \"\"\n"), std::string::npos) << "an empty document";
        });
        dlgokcan_lanza_u("visor", nullptr, u"Visor", panel, FALSO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

// Here the viewer outlives the dialog, because the script loads new documents through it while the
// dialog is open.
TEST_F(VisorDocumento, ALinkedTextOpensItsFileWithTheDialogAsParentAndFollowsALoad)
{
    Documento_t *d = documento_de(u"b.pdf", u"C:\\a\\b.pdf");
    pnlVDocu_t *visor = pnlvdocu_crea(&d);
    Panel_t *panel = pnlvdocu_crea_panel_documento_sin_botones(visor);
    usuario.espera("visor", [&](Dialogo &dlg) {
        EXPECT_EQ(comp_getTexto_u(dlg.componente("documento/enlace")), std::u16string(u"b.pdf"));
        dlg.pulsa("documento/enlace");
        // ASSERT_EQ leaves the script but not the test, and guards the reads of opening 0 below.
        ASSERT_EQ(tkusuario_num_aperturas(), 1u);
        EXPECT_EQ(std::u16string(tkusuario_ruta_apertura(0)), u"C:\\a\\b.pdf");
        // The parent is compared by serial number, which ties the opening to this very dialog.
        EXPECT_EQ(tkusuario_padre_apertura(0), tkusuario_serie(dlg.dialogo()));
        // A document without links leaves none, one with another link shows it.
        Documento_t *sin = documento_de(u"nada");
        pnlvdocu_carga_documento(visor, &sin);
        EXPECT_EQ(dlg.busca("enlace"), nullptr);
        Documento_t *otro = documento_de(u"c.txt", u"/tmp/c.txt");
        pnlvdocu_carga_documento(visor, &otro);
        // The click finds the link by its visible text, "c.txt", while the file opened is the
        // link's target, "/tmp/c.txt".
        dlg.pulsa_enlace("c.txt");
        // Openings accumulate within the test, so the one for b.pdf is still entry 0 and the new
        // one is entry 1.
        std::vector<orv2_testing::Apertura> aperturas = orv2_testing::aperturas();
        ASSERT_EQ(aperturas.size(), 2u);
        EXPECT_EQ(aperturas[1].ruta, "/tmp/c.txt");
        EXPECT_TRUE(aperturas[1].desde(dlg));
    });
    dlgokcan_lanza_u("visor", nullptr, u"Visor", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    pnlvdocu_destruye(&visor);
}

// A print preview: a modal viewer of a document that stays its caller's, here one holding a
// rich text.
TEST_F(VisorDocumento, APreviewShowsTheCallersDocumentWhichOutlivesIt)
{
    // The document is later passed to the preview by value, not by address as to pnlvdocu_crea, so
    // it stays with the test, which describes it again afterwards and destroys it.
    Documento_t *d = docuobju_crea(u"Impresión");
    RTF_t *rtf = nullptr;
    const char texto[] = "{\\rtf1 uno\\par{\\b dos}}";
    // The length leaves out the terminating zero that sizeof counts.
    rtf = rtf_lee_memoria_rtf(texto, sizeof texto - 1);
    docuobj_anadeObjetoTextoRTF(d, rtf, 0);
    // The rich text can go at once: the document still shows it in the preview and describes it
    // afterwards.
    rtf_destruye(&rtf);
    usuario.espera("pnlvdocu", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Impresión de texto");
        EXPECT_TRUE(d.redimensionable());
        std::string todo = d.describe();
        EXPECT_NE(todo.find("documento \"Impresi\xC3\xB3n\"\n"), std::string::npos) << todo;
        // The description holds plain text: \par has become a line break and the bold group leaves
        // just its word.
        EXPECT_NE(todo.find("texto_rtf \"uno\\ndos\"\n"), std::string::npos) << todo;
        // The preview is modal, so the call that shows it returns once the script has closed the
        // dialog.
        d.cierra_aspa();
    });
    pnlvdocu_muestra_documento_sin_boton_buscar(nullptr, u"Impresión de texto", d, 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(orv2_testing::toma(docuobj_describe(d)), "documento \"Impresi\xC3\xB3n\"\n  texto_rtf \"uno\\ndos\"\n");
    docuobj_destruye(&d);
}

TEST_F(VisorDocumento, NullsAreReported)
{
    Documento_t *d = documento_de(u"x");
    // Ownership passes even when the viewer is null. A caller must not use or destroy its document
    // after a failed load.
    pnlvdocu_carga_documento(nullptr, &d);
    EXPECT_EQ(d, nullptr) << "taken over all the same";
    EXPECT_EQ(pnlvdocu_crea_panel_documento_sin_botones(nullptr), nullptr);
    dialogo_abre_documento_con_programa_asociado_u(nullptr, nullptr);
    EXPECT_EQ(tkusuario_num_aperturas(), 0u);
    // Reports come in call order: the load, the panel, then the opening with a null path, which is
    // reported and opens nothing.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(visor) != NULL", "(visor) != NULL", "(ruta) != NULL"}));
}

}  // namespace
