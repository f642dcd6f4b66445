// View data: the host's function builds the document for the panel and for each regeneration;
// a second panel shares the viewer; destruction clears the host's pointer.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnvisdoc.h>
#include <plataforma/cadenas.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using DatosVista = orv2_pruebas::PndlgtipPrueba;

// The host's datum: how many documents its function built, and what the last one held when
// it was given.
struct Obra {
    // Counts calls to append_obra, so the tests can tell a build from a reuse of the viewer.
    int construidos = 0;
    // Length of the document's description on arrival. The start value of -1 cannot be a length,
    // so a function that was not called does not look like one that got an empty document.
    long objetos_al_recibir = -1;
};

// Passed to the view data as the host's building function. It measures the document before adding
// to it, then writes a text numbered by the call: the first call gives "version 1", the second
// "version 2". The number is one character added to '0', so it reads as a digit up to nine builds.
void append_obra(Obra *obra, struct Documento_t *documento)
{
    // The description is taken before the text object is added; taken later, its length would
    // include the function's own text and the check for an empty document would fail.
    char *antes = docuobj_describe(documento);
    obra->objetos_al_recibir = static_cast<long>(std::string(antes).size());
    vemostr_destruye(&antes);
    ++obra->construidos;
    std::u16string texto = u"version " + std::u16string(1, static_cast<char16_t>(u'0' + obra->construidos));
    docuobju_anadeObjetoTexto(documento, texto.c_str(), nullptr);
}

// Puts both panels under one parent, because a dialog takes a single panel and the test needs one
// description that covers the two.
Panel_t *juntos(Panel_t *a, Panel_t *b)
{
    Panel_t *p = panel_crea("juntos");
    panel_anadePanel(p, a);
    panel_anadePanel(p, b);
    return p;
}

TEST_F(DatosVista, TheFunctionBuildsEachDocumentAndARegenerationShowsTheNewOneInEveryPanel)
{
    Obra obra;
    // The third argument is a type name, so this creation form is a macro. It builds nothing yet:
    // the counter stays at 0 until the first panel is asked for.
    struct pnvisdoc_t *vista = pnvisdoc_crea_datos_vista(&obra, append_obra, Obra);
    EXPECT_EQ(obra.construidos, 0);
    struct Panel_t *primero = pnvisdoc_panel_con_botones(vista);
    EXPECT_EQ(obra.construidos, 1);
    EXPECT_EQ(obra.objetos_al_recibir, static_cast<long>(std::string("documento \"\"\n").size()))
        << "the function is given an empty document";
    // A second panel keeps the viewer and builds nothing.
    struct Panel_t *segundo = pnvisdoc_panel_con_botones(vista);
    // The second request finds the viewer already made. That is reported, yet a usable panel still
    // comes back, and the counters below show neither a second build nor a second viewer.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnvisdoc->pnlvdocu == NULL"});
    EXPECT_EQ(obra.construidos, 1);
    EXPECT_EQ(visores_nuevos_vivos(), 1);
    usuario.espera("vista", [&](Dialogo &d) {
        std::string antes = d.describe();
        EXPECT_NE(antes.find("version 1"), std::string::npos) << antes;
        EXPECT_NE(d.busca("exportar"), nullptr) << "the panel has buttons";
        // Regenerating while the dialog is open lets the same dialog be described before and
        // after, so the change from "version 1" to "version 2" is seen on live panels.
        pnvisdoc_regenera_documento(vista);
        std::string despues = d.describe();
        EXPECT_EQ(despues.find("version 1"), std::string::npos) << despues;
        size_t una = despues.find("version 2");
        ASSERT_NE(una, std::string::npos) << despues;
        // Searching from one past the first match finds a second occurrence, which must come from
        // the other panel.
        EXPECT_NE(despues.find("version 2", una + 1), std::string::npos) << "both panels show it";
    });
    dlgokcan_lanza_u("vista", nullptr, u"Vista", juntos(primero, segundo), FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(obra.construidos, 2);
    // The dialog and its panels are gone by now, but the viewer belongs to the view data. One
    // document, not two, also shows that the regeneration released the first.
    EXPECT_EQ(documentos_nuevos_vivos(), 1) << "the view data's viewer keeps its document";
    pnvisdoc_destruye_datos_vista(&vista);
    EXPECT_EQ(vista, nullptr);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
}

TEST_F(DatosVista, TheViewDataOutliveTheirPanelAndKeepTheViewer)
{
    Obra obra;
    struct pnvisdoc_t *vista = pnvisdoc_crea_datos_vista(&obra, append_obra, Obra);
    struct Panel_t *panel = pnvisdoc_panel_con_botones(vista);
    pnpanel_destruye_panel(&panel);
    EXPECT_EQ(visores_nuevos_vivos(), 1);
    // With no panel left the viewer still exists, so the function runs again and the count goes
    // from 1 to 2.
    pnvisdoc_regenera_documento(vista);
    EXPECT_EQ(obra.construidos, 2);
    pnvisdoc_destruye_datos_vista(&vista);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(DatosVista, BadInputIsReportedAndCallsNothing)
{
    Obra obra;
    struct pnvisdoc_t *vista = pnvisdoc_crea_datos_vista(&obra, append_obra, Obra);
    // No viewer yet: nothing to load into.
    pnvisdoc_regenera_documento(vista);
    // The viewer appears with the first panel, so regenerating before that stops at this check and
    // the host's function is not run.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(pnvisdoc->pnlvdocu) != NULL"});
    EXPECT_EQ(obra.construidos, 0);
    pnvisdoc_destruye_datos_vista(&vista);

    // The underlying function is called directly, which allows a null building function without
    // naming a datum type.
    struct pnvisdoc_t *sin_funcion = pnvisdoc_nousar_crea_datos_vista(&obra, nullptr);
    struct Panel_t *panel = pnvisdoc_panel_con_botones(sin_funcion);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(func_append_documento) != NULL"});
    ASSERT_NE(panel, nullptr) << "an empty document";
    pnpanel_destruye_panel(&panel);
    pnvisdoc_destruye_datos_vista(&sin_funcion);

    EXPECT_EQ(pnvisdoc_panel_con_botones(nullptr), nullptr);
    pnvisdoc_regenera_documento(nullptr);
    struct pnvisdoc_t *nula = nullptr;
    pnvisdoc_destruye_datos_vista(&nula);
    pnvisdoc_destruye_datos_vista(nullptr);
    // Four calls give four reports in call order. The third differs because the address was valid
    // and the pointer stored there was null.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(pnvisdoc) != NULL", "(pnvisdoc) != NULL",
                                                         "(*pnvisdoc) != NULL", "(pnvisdoc) != NULL"}));
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
}

}  // namespace
