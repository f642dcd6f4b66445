// Panels over a finished document and the dialog that shows one: the buttons of each variant,
// and the panel owning its viewer and document.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnvisdoc.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>
#include <plataforma/entorno.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using PanelesDocumento = orv2_pruebas::PndlgtipPrueba;

// Makes a document with one text object. The caller holds it until a panel or dialog function
// takes it through its address and leaves the caller's pointer null.
struct Documento_t *documento_de(const char16_t *texto)
{
    struct Documento_t *documento = docuobj_creaDocumento("");
    docuobju_anadeObjetoTexto(documento, texto, nullptr);
    return documento;
}

// One row per panel function: what to call and what its dialog must then contain.
struct Variante {
    const char *nombre;
    // Takes the address of the pointer because the panel keeps the document and clears the
    // caller's copy.
    struct Panel_t *(*crea)(struct Documento_t **);
    bool navegacion;
    bool exportar;
    const char *linea_documento;  // its line in describe
};

// Adapts the function with an extra argument to the signature of the table. The 7 is passed on and
// comes back as the second number of "navegacion=(0,7)", where the plain form shows 0.
struct Panel_t *con_botones_ex(struct Documento_t **documento)
{
    return pnvisdoc_panel_documento_con_botones_ex(documento, 7);
}

// Builds, shows and closes each panel in turn, checking the live counters on both sides of the
// dialog. The two rows without navigation expect the same description line, although one
// function's name speaks only of the export menu.
TEST_F(PanelesDocumento, EachVariantHasItsButtonsAndOwnsItsViewerAndDocument)
{
    const Variante variantes[] = {
        {"con_botones", pnvisdoc_panel_documento_con_botones, true, true, "navegacion=(0,0)"},
        {"con_botones_ex", con_botones_ex, true, true, "navegacion=(0,7)"},
        {"con_botones_sin_menu_exportar", pnvisdoc_panel_documento_con_botones_sin_menu_exportar, true, false,
         "navegacion=(1,0)"},
        {"sin_botones", pnvisdoc_panel_documento_sin_botones, false, false, "documento \"documento\" en=centro\n"},
        {"sin_menu_exportar", pnvisdoc_panel_documento_sin_menu_exportar, false, false,
         "documento \"documento\" en=centro\n"},
    };
    for (const Variante &v : variantes) {
        SCOPED_TRACE(v.nombre);
        struct Documento_t *documento = documento_de(u"Hola");
        struct Panel_t *panel = v.crea(&documento);
        // Ownership has moved to the panel already, before any dialog runs, so this test has no
        // document left to destroy.
        EXPECT_EQ(documento, nullptr);
        EXPECT_EQ(visores_nuevos_vivos(), 1);
        usuario.espera("visor", [&](Dialogo &d) {
            // Comparing two booleans checks presence and absence with one line: a button that
            // should not be there fails as surely as a missing one.
            EXPECT_EQ(d.busca("pagina_anterior") != nullptr, v.navegacion);
            EXPECT_EQ(d.busca("pagina_siguiente") != nullptr, v.navegacion);
            EXPECT_EQ(d.busca("exportar") != nullptr, v.exportar);
            std::string descrito = d.describe();
            EXPECT_NE(descrito.find(v.linea_documento), std::string::npos) << descrito;
            EXPECT_NE(descrito.find("texto \"Hola\""), std::string::npos) << descrito;
        });
        dlgokcan_lanza_u("visor", nullptr, u"Visor", panel, FALSO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Closing the dialog destroys the panel, and the viewer and document must go with it. This
        // is checked inside the loop so that a leak is blamed on the right variant.
        EXPECT_EQ(visores_nuevos_vivos(), 0);
        EXPECT_EQ(documentos_nuevos_vivos(), 0);
        EXPECT_EQ(componentes_nuevos_vivos(), 0);
    }
}

// Covers a valid address holding null and a null address. Both are reported, with different texts,
// and both still give a panel.
TEST_F(PanelesDocumento, ANullDocumentIsReportedAndShownEmpty)
{
    struct Documento_t *documento = nullptr;
    struct Panel_t *con_nulo = pnvisdoc_panel_documento_sin_botones(&documento);
    struct Panel_t *sin_direccion = pnvisdoc_panel_documento_con_botones(nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(*documento) != NULL", "(documento) != NULL"}));
    ASSERT_NE(con_nulo, nullptr);
    ASSERT_NE(sin_direccion, nullptr);
    // These panels were not handed to a dialog, so the test must destroy them itself before the
    // counters can return to zero.
    pnpanel_destruye_panel(&con_nulo);
    pnpanel_destruye_panel(&sin_direccion);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
}

// Here the library launches the dialog itself, so the script must be registered before the call.
// The dialog has the close cross and no accept or cancel buttons, and the script ends it by that
// cross.
TEST_F(PanelesDocumento, TheDialogIsTypeSixWithTheTitleAndTheDocument)
{
    struct Documento_t *documento = documento_de(u"Contenido");
    usuario.espera("documento", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Título");
        EXPECT_EQ(d.clase(), "sin_botones_aspa_acepta");
        EXPECT_TRUE(d.redimensionable());
        EXPECT_NE(d.busca("exportar"), nullptr);
        EXPECT_NE(d.describe().find("texto \"Contenido\""), std::string::npos);
        d.cierra_aspa();
    });
    // This form takes the title as bytes in code page 1252, so the UTF-8 literal is converted
    // first; the script reads the title back as UTF-8. The form ending in _u, used in the next
    // test, takes UTF-16.
    pnvisdoc_lanza_documento_con_botones(nullptr, orv2_testing::cp1252("Título").c_str(), &documento);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(documento, nullptr);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
}

// Either variable alone is enough to suppress the dialog. No script is registered, since no dialog
// is expected.
TEST_F(PanelesDocumento, SuppressedTheDialogShowsNothingAndDestroysTheDocument)
{
    for (const char *variable : {ENTORNO_VEMOTEST, ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS}) {
        SCOPED_TRACE(variable);
        orv2_testing::VariableEntorno suprimidos(variable, "1");
        struct Documento_t *documento = documento_de(u"x");
        pnvisdoc_lanza_documento_con_botones_u(nullptr, u"T", &documento);
        // The caller gives up the document even when nothing is shown, so code that calls this
        // function must not use or destroy it afterwards.
        EXPECT_EQ(documento, nullptr);
        EXPECT_EQ(documentos_nuevos_vivos(), 0);
        EXPECT_EQ(visores_nuevos_vivos(), 0);
    }
}

}  // namespace
