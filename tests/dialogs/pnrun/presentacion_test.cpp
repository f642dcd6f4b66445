// The program presentation: the four forms, the stored do-not-show-again answer, the header,
// the document and its viewer by the host's flag, and the dialog's icon and identifier.
#include "pnrun_prueba.h"

#include <orv2_imagenes/comp.h>

#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>
#include <plataforma/docuobj.h>
#include <plataforma/entorno.h>
#include <plataforma/gesaviso.h>
#include <plataforma/imagen.h>
#include <plataforma/listdocu.h>

#include <gtest/gtest.h>

#include <string>

using namespace orv2_pruebas;
using orv2_testing::Dialogo;

namespace {

// The host's document function: a paragraph, and the flag it is told to set.
int g_documentos = 0;
// A VOBOOL and not a bool, because a test also passes 2 through it.
VOBOOL g_ordinario = CIERTO;
bool g_sin_documento = false;

// The flag is written before the null return, so the dialog knows which viewer to use even when
// the host has no document. A returned document passes to the dialog, which destroys it when it
// ends.
struct Documento_t *documento_presentacion(VOBOOL *ordinario)
{
    ++g_documentos;
    *ordinario = g_ordinario;
    if (g_sin_documento)
        return nullptr;
    struct Documento_t *documento = docuobj_creaDocumento("presentacion");
    listdocu_append_parrafo_u(u"Bienvenido", documento, nullptr);
    return documento;
}

class Presentacion : public PnrunPrueba {
protected:
    void SetUp() override
    {
        // The base resets the program and its counters; the three globals of these tests need
        // their own reset, because the tests change them and they outlive each test.
        PnrunPrueba::SetUp();
        g_documentos = 0;
        g_ordinario = CIERTO;
        g_sin_documento = false;
    }

    // Calls form `forma` (0 to 3) for "p1".
    static void lanza(int forma, const struct Imagen_t *icono = nullptr)
    {
        // Forms 0 and 1 obey a stored answer not to show again, while forms 2 and 3 are shown
        // regardless and erase it. Only form 0 takes a description and a picture, and only it has
        // a header.
        switch (forma) {
        case 0:
            pnrun_lanza_presentacion_programa("p1", nullptr, u"Calc", u"Cálculo", nullptr, icono, 7,
                                              documento_presentacion);
            break;
        case 1:
            pnrun_lanza_presentacion_programa_sin_cabecera("p1", nullptr, u"Calc", icono, 7, documento_presentacion);
            break;
        case 2:
            pnrun_lanza_presentacion_programa_siempre("p1", nullptr, u"Calc", nullptr, icono, 7,
                                                      documento_presentacion);
            break;
        default:
            pnrun_lanza_presentacion_programa_siempre_sin_toolbar("p1", nullptr, u"Calc", nullptr, icono, 7,
                                                                  documento_presentacion);
            break;
        }
    }

    static VOBOOL guardado()
    {
        VOBOOL pregunta = FALSO;
        // The second result, whether asking is allowed, is of no use here and is dropped. The
        // stored value comes back as it is, so a number such as 5 can be read again.
        return gesaviso_dame_valor_de_no_volver_a_mostrar("p1", &pregunta);
    }
};

TEST_F(Presentacion, TheFourFormsUnderTheSuppressionVariables)
{
    struct Caso {
        const char *variable;  // null: none
        bool se_muestra;
    };
    // Only ENTORNO_VEMOTEST suppresses the presentation; ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS has no
    // effect on it.
    const Caso casos[] = {{nullptr, true}, {ENTORNO_VEMOTEST, false}, {ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS, true}};
    for (const Caso &c : casos) {
        // The guard lasts for one row and covers its four forms. The row without a variable still
        // needs a name, so it uses one with a null value.
        orv2_testing::VariableEntorno variable(c.variable != nullptr ? c.variable : "ORV2_NINGUNA",
                                               c.variable != nullptr ? "1" : nullptr);
        for (int forma = 0; forma < 4; ++forma) {
            SCOPED_TRACE(std::string(c.variable != nullptr ? c.variable : "none") + " form " + std::to_string(forma));
            // The 5 is a mark that is neither CIERTO nor FALSO. If it is still there after the
            // call, nothing was stored; if a dialog ran, it has been replaced.
            gesaviso_graba_valor_de_no_volver_a_mostrar("p1", 5);
            g_documentos = 0;
            // Forms 0 and 1 would be hidden by a stored answer, so they start from FALSO when they
            // should appear. Forms 2 and 3 keep the 5, which shows that they erase it.
            if (c.se_muestra && forma < 2)
                gesaviso_graba_valor_de_no_volver_a_mostrar("p1", FALSO);
            if (c.se_muestra)
                usuario.espera("p1", [](Dialogo &d) { d.acepta(); });
            lanza(forma);
            EXPECT_TRUE(usuario.comprueba_fin());
            // The document function is not called when the dialog is suppressed, so the host does
            // no work for a presentation that nobody sees.
            EXPECT_EQ(g_documentos, c.se_muestra ? 1 : 0);
            EXPECT_EQ(guardado(), c.se_muestra ? FALSO : 5) << "stored after the dialog, untouched without one";
        }
    }
}

TEST_F(Presentacion, AStoredAnswerHidesTheFirstTwoFormsAndTheAlwaysFormsEraseIt)
{
    for (int forma = 0; forma < 4; ++forma) {
        SCOPED_TRACE(forma);
        gesaviso_graba_valor_de_no_volver_a_mostrar("p1", CIERTO);
        // Only forms 2 and 3 get an expected dialog. They offer no check, since an answer would
        // mean nothing to a form that is shown every time.
        if (forma >= 2)
            usuario.espera("p1", [](Dialogo &d) {
                EXPECT_EQ(d.busca("volver_a_mostrar"), nullptr);
                d.acepta();
            });
        lanza(forma);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Forms 2 and 3 turn the stored CIERTO into FALSO, so the next call of form 0 or 1 will
        // show the presentation again.
        EXPECT_EQ(guardado(), forma >= 2 ? FALSO : CIERTO);
    }
}

TEST_F(Presentacion, TheCheckIsStoredAsTheUserLeftIt)
{
    struct Caso {
        const char *nombre;
        bool permite_preguntar;
        bool marca;
        bool acepta;
        VOBOOL guardado;
    };
    // Only a tick confirmed with OK is kept: closing the dialog discards it, and FALSO is what
    // remains in the other rows.
    const Caso casos[] = {
        {"ticked and OK", true, true, true, CIERTO},
        {"untouched", true, false, true, FALSO},
        {"ticked and closed", true, true, false, FALSO},
        {"asking not allowed", false, false, true, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this reset the CIERTO stored by the first row would hide the dialog of the
        // second.
        gesaviso_reinicia();
        gesaviso_set_permite_preguntar(c.permite_preguntar ? CIERTO : FALSO);
        usuario.espera("p1", [&](Dialogo &d) {
            // The panel is there even when asking is not allowed; only the check inside it is left
            // out.
            EXPECT_NE(d.busca("no_volver_a_mostrar"), nullptr);
            EXPECT_EQ(d.busca("volver_a_mostrar") != nullptr, c.permite_preguntar);
            if (c.marca)
                d.pulsa("volver_a_mostrar");
            c.acepta ? d.acepta() : d.cierra_aspa();
        });
        // Form 1 is used because it shows the check; forms 2 and 3 have none to tick.
        lanza(1);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(guardado(), c.guardado);
    }
}

TEST_F(Presentacion, TheWholeDialogWithHeaderDocumentAndCheck)
{
    // The picture and the icon stay with the test, which destroys them at the end. They exist
    // before the counts are taken, so any growth comes from the dialog.
    Imagen_t *figura = imagen_creaPredefinida(1, 120, 90);
    Imagen_t *icono = imagen_nousar_carga_recurso(imgcomp_ok, 0, "prueba", "ok");
    // The identifier is used as it is, whatever prefix the typed dialogs have.
    pndlgtip_set_prefijo_id_dialogo("host_");
    size_t imagenes = imagen_num_vivas();
    ULONG documentos = docuobj_num_vivos();
    usuario.espera("p1", [&](Dialogo &d) {
        // The header lies to the north, the document in the centre and the check to the south. The
        // "fondo_7" of the watermark carries the 7 passed in the call, and the window icon is
        // described by its resource name "ok".
        std::string esperado =
            "dialogo \"p1\" \"Calc\" aceptar_cancelar redimensionable icono=\"ok\"\n"
            "  botones: aceptar=\"Aceptar\"\n"
            "  panel \"presentacion\" bordes\n"
            "    panel \"cabecera\" caja_horizontal en=norte alinea=2,0\n"
            "      panel \"imagen\" caja_vertical alinea=2,0\n"
            "        imagen \"imagen\" imagen=120x90\n"
            "      panel \"tit_y_desc\" caja_vertical alinea=0,2\n"
            "        texto \"negrita\" texto=\"Calc\" negrita\n"
            "        panel \"descripcion\" caja_vertical alinea=2,0\n"
            "          texto \"texto\" texto=\"Cálculo\"\n"
            "    panel \"visor_documento\" bordes en=centro\n"
            "      documento \"documento\" en=centro\n"
            "        documento \"presentacion\"\n"
            "          parrafo \"Bienvenido\"\n"
            "          marca_de_agua \"fondo_7\" valores 0\n"
            "    panel \"no_volver_a_mostrar\" caja_vertical en=sur alinea=0\n"
            "      check \"volver_a_mostrar\" texto=\"No mostrar este mensaje otra vez\" = [ ]\n";
        EXPECT_EQ(d.describe(), esperado);
        // Margins and the greatest width do not appear in the description above, so they are read
        // from each component.
        tkusuario_detalle_t det;
        tkusuario_detalle(d.componente("tit_y_desc"), &det);
        EXPECT_EQ(det.margen[0], 5u);
        tkusuario_detalle(d.componente("descripcion"), &det);
        EXPECT_EQ(det.margen[2], 5u);
        tkusuario_detalle(d.componente("descripcion/texto"), &det);
        EXPECT_EQ(det.ancho_maximo, 100u);
        EXPECT_EQ(imagen_num_vivas(), imagenes + 3) << "copies of the picture and the icon, the watermark";
        d.acepta();
    });
    pnrun_lanza_presentacion_programa("p1", nullptr, u"Calc", u"Cálculo", figura, icono, 7, documento_presentacion);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(g_documentos, 1);
    // Back to the starting count: the dialog released its two copies and the watermark, and left
    // the caller's picture and icon alone.
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    EXPECT_EQ(docuobj_num_vivos(), documentos) << "the document died with the dialog";
    EXPECT_EQ(visores_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
    imagen_destruye(&figura);
    imagen_destruye(&icono);
}

TEST_F(Presentacion, TheViewerByTheHostsFlagAndTheForm)
{
    struct Caso {
        int forma;
        VOBOOL ordinario;
        const char *documento;  // the document component's line
        bool marca_de_agua;
    };
    // The ordinary viewer needs exactly CIERTO: the 2 in the last row is treated like FALSO and
    // gives the viewer for several files. That viewer has no watermark, and there form 3 no longer
    // shows its variant without a toolbar.
    const Caso casos[] = {
        {2, CIERTO, "documento \"documento\" en=centro\n", true},
        {3, CIERTO, "documento \"documento\" en=centro variante=sin_toolbar\n", true},
        {2, FALSO, "documento \"documento\" en=centro variante=varios_ficheros\n", false},
        {3, 2, "documento \"documento\" en=centro variante=varios_ficheros\n", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.forma) + " " + std::to_string(c.ordinario));
        // Must be set before the call, since the document function copies it into the dialog's
        // flag while the presentation is being built.
        g_ordinario = c.ordinario;
        usuario.espera("p1", [&](Dialogo &d) {
            std::string descrito = d.describe();
            EXPECT_NE(descrito.find(c.documento), std::string::npos) << descrito;
            EXPECT_EQ(descrito.find("marca_de_agua \"fondo_7\"") != std::string::npos, c.marca_de_agua);
            // Neither form has a header, and an empty component takes its place, so the document
            // stays in the centre.
            EXPECT_EQ(d.busca("cabecera"), nullptr);
            EXPECT_NE(d.busca("vacio"), nullptr) << "an empty north";
        });
        lanza(c.forma);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
}

TEST_F(Presentacion, TheOkCaptionAndMissingPartsOfTheHost)
{
    // A custom OK caption; a host document function answering null: an empty document.
    g_sin_documento = true;
    usuario.espera("p1", [](Dialogo &d) {
        EXPECT_NE(d.describe().find("botones: aceptar=\"Abrir\"\n"), std::string::npos) << d.describe();
        // The document has an empty name and no paragraphs but keeps its watermark, because the
        // flag was set to CIERTO before the function answered null.
        EXPECT_NE(d.describe().find("documento \"\"\n          marca_de_agua"), std::string::npos) << d.describe();
    });
    pnrun_lanza_presentacion_programa_siempre("p1", nullptr, u"Calc", u"Abrir", nullptr, 7, documento_presentacion);
    EXPECT_TRUE(usuario.comprueba_fin());

    // No document function: reported, the presentation without a document; no picture.
    usuario.espera("p1", [](Dialogo &d) {
        // Without the function there is no viewer at all, unlike the empty document of the case
        // above. The header remains, and its image component has no size because no picture was
        // passed.
        EXPECT_EQ(d.busca("visor_documento"), nullptr);
        EXPECT_NE(d.describe().find("imagen \"imagen\"\n"), std::string::npos) << d.describe();
    });
    pnrun_lanza_presentacion_programa("p1", nullptr, u"Calc", u"Cálculo", nullptr, nullptr, 7, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(func_append_documento_presentacion) != NULL"});

    // No identifier: nothing shown or stored.
    pnrun_lanza_presentacion_programa_siempre(nullptr, nullptr, u"Calc", nullptr, nullptr, 7, documento_presentacion);
    // The earlier report was taken out by the previous check, so this list holds only the missing
    // identifier. No dialog was expected for this call.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(id) != NULL"});
}

TEST_F(Presentacion, ShownTwiceForOneIdentifier)
{
    // The tick and OK store the answer that hides the second call of form 0.
    usuario.espera("p1", [](Dialogo &d) {
        d.pulsa("volver_a_mostrar");
        d.acepta();
    });
    lanza(0);
    lanza(0);  // asked not to show again: nothing
    // Added only after the hidden call, so a dialog shown there by mistake would have found no
    // expected answer waiting.
    usuario.espera("p1", [](Dialogo &d) { d.acepta(); });
    lanza(2);  // always shown, which erases the answer
    usuario.espera("p1", [](Dialogo &d) { d.acepta(); });
    lanza(0);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Four calls but three dialogs: form 0 is shown, then hidden, form 2 is shown and erases the
    // answer, and form 0 appears again.
    EXPECT_EQ(usuario.atendidos().size(), 3u);
}

}  // namespace
