// The standard form: the toolbar by the list's capabilities, each export's arrangement, the
// search, the go-to-parent button, the line editor and the handed-out callbacks, and bad input.
#include "listabul_prueba.h"

#include <plataforma/callback.h>
#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

#include <functional>

using orv2_pruebas::describe;
using orv2_pruebas::detalle;
using orv2_pruebas::detalle_lista;
using orv2_pruebas::hijos;
using orv2_testing::Dialogo;
using orv2_testing::utf8;

namespace {

// Fixture for the standard forms. A form waits in panel until the test shows or destroys it. The
// callbacks a form hands out are kept here because they can outlive it and the test has to destroy
// them.
class Estandar : public orv2_pruebas::Listabul {
protected:
    // Releases the form and the callbacks before the base fixture tears down its own state. After
    // muestra_panel there is no form left here, since the dialog took it.
    void TearDown() override
    {
        panel_destruye(&panel);
        callback_nousar_destruye(&acepta_panel);
        callback_nousar_destruye(&acepta_linea);
        Listabul::TearDown();
    }
    Componente_t *busca(const char *nombre) const { return tkusuario_busca(panel_getComp(panel), nombre); }
    // The panel and the toolbar inside it share one name, so the first search finds the panel and
    // the second, started from it, the toolbar whose children are the buttons.
    std::vector<std::string> botones() const
    {
        return hijos(tkusuario_busca(busca("BotonesLista"), "BotonesLista"));
    }
    // Shows the panel built in `panel` (the dialog takes it).
    bool muestra_panel(orv2_testing::UsuarioGuion::Guion guion)
    {
        // Cleared before the dialog runs, so TearDown cannot destroy a form the dialog now owns.
        // As a result busca() cannot be used inside a script, because it starts from panel.
        Panel_t *p = panel;
        panel = nullptr;
        return muestra(p, std::move(guion));
    }

    Panel_t *panel = nullptr;  // built and not yet shown
    Callback *acepta_panel = nullptr;
    Callback *acepta_linea = nullptr;
};

// Compares the names of the toolbar's buttons, in order, with what the list's options permit. A
// button that is not permitted is missing altogether, not just disabled.
TEST_F(Estandar, TheToolbarHoldsTheButtonsTheListAllows)
{
    struct Caso {
        const char *nombre;
        orv2_testing::OpcionesListaPrueba opciones;
        // Number of menu entries the list offers; each one becomes an "aux" button at the end of
        // the toolbar.
        size_t menu;
        std::vector<std::string> botones;
    };
    // Without deletion both borrar and copiar go; with 0 as the third option insertar goes; the
    // last case drops buscar.
    const Caso casos[] = {
        {"everything", {true, true, 1, true}, 2, {"borrar", "copiar", "insertar", "multilin", "ir_arriba", "buscar", "aux", "aux"}},
        {"nothing deleted", {false, true, 1, true}, 0, {"insertar", "multilin", "ir_arriba", "buscar"}},
        {"fixed insertion mode", {true, true, 0, true}, 0, {"borrar", "copiar", "multilin", "ir_arriba", "buscar"}},
        {"no search", {true, false, 1, false}, 0, {"borrar", "copiar", "insertar", "multilin", "ir_arriba"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        datos.lineas = {linea("a")};
        datos.botones.assign(c.menu, {"menu", true, ""});
        panel = listabul_crea_lista_tabulada(lista(c.opciones), CIERTO, 0.6);
        EXPECT_EQ(botones(), c.botones);
        // ir_arriba is left out because it depends on the selection, and nothing is selected here.
        for (const char *b : {"borrar", "copiar", "insertar", "multilin", "buscar"}) {
            // Some cases lack some of these buttons; those present must be enabled.
            if (Componente_t *boton = busca(b)) {
                EXPECT_EQ(comp_estaActivo(boton), CIERTO) << b;
            }
        }
        panel_destruye(&panel);
    }
}

// Unlike a missing capability, a list that is not editable keeps its editing buttons in the
// toolbar, but disabled.
TEST_F(Estandar, AListThatIsNotEditableKeepsItsEditingButtonsDisabled)
{
    datos.lineas = {linea("a"), linea("b")};
    datos.editable = false;
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    muestra_panel([&](Dialogo &d) {
        // Selecting a line refreshes the form, so the check covers the state after that and not
        // just the opening one.
        d.selecciona("lista", 1);
        for (const char *b : {"borrar", "copiar", "insertar"})
            EXPECT_EQ(comp_estaActivo(d.componente(b)), FALSO) << b;
        // Multiline changes only how the list is shown, so it stays available.
        EXPECT_EQ(comp_estaActivo(d.componente("multilin")), CIERTO);
        d.cancela();
    });
}

// What each export builds around the list.
TEST_F(Estandar, EachExportArrangesTheListAsItsArgumentsSay)
{
    // Both are passed by address. A form that takes inferior leaves it null, and barra receives
    // the bar when the form hands it out.
    Panel_t *inferior = nullptr;
    Panel_t *barra = nullptr;
    struct Caso {
        const char *nombre;
        std::function<Panel_t *(ListaTabulada_t *)> crea;
        ULONG tipo_borde;
        // Whether the bar holds the "interior" area, where the accept and restore buttons of the
        // line are.
        bool interior;
        ULONG modo;  // of the divider; none without a split
        const char *division;
        bool titulo;
        bool barra_fuera;
    };
    const Caso casos[] = {
        {"plain", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada(l, CIERTO, 0.6); }, 1, true, 0,
         "proporcion_horizontal", false, false},
        {"vertical", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada(l, FALSO, 0.3); }, 1, true, 0,
         "proporcion_vertical", false, false},
        {"title", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_con_texto(l, CIERTO, 0.6, u"Datos"); },
         1, true, 0, "proporcion_horizontal", true, false},
        {"empty title", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_con_texto(l, CIERTO, 0.6, u""); },
         1, true, 0, "proporcion_horizontal", false, false},
        {"lower panel",
         [&](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_con_panel_inferior(l, CIERTO, 0.6, &inferior); },
         1, true, 0, "proporcion_horizontal", false, false},
        {"the alias",
         [&](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_con_imagen_fondo(l, CIERTO, 0.6, &inferior); },
         1, true, 0, "proporcion_horizontal", false, false},
        {"by parameters, bar out",
         [&](ListaTabulada_t *l) {
             // The flags FALSO, CIERTO, FALSO give a vertical division with the interior area;
             // CIERTO, FALSO, CIERTO in the next case give a horizontal one without it.
             return listabul_crea_lista_tabulada_por_parametros(l, FALSO, CIERTO, FALSO, 0.5, &inferior, &barra);
         },
         1, true, 0, "proporcion_vertical", false, true},
        {"by parameters, no interior",
         [&](ListaTabulada_t *l) {
             return listabul_crea_lista_tabulada_por_parametros(l, CIERTO, FALSO, CIERTO, 0.5, nullptr, nullptr);
         },
         1, false, 0, "proporcion_horizontal", false, false},
        {"no edit panel", [](ListaTabulada_t *l) { return listabul_crea_lista_tabulada_sin_panel_edicion(l, CIERTO); },
         1, true, VO_ULONG_NINGUNO, nullptr, false, false},
        {"accept function, border",
         [&](ListaTabulada_t *l) {
             // Null for the bar's address keeps the bar inside the form; the last case passes
             // &barra and gets it outside.
             return listabul_crea_con_funcion_acepta(l, CIERTO, 0.6, CIERTO, CIERTO, &acepta_panel, nullptr, nullptr);
         },
         1, true, 0, "proporcion_horizontal", false, false},
        {"accept function, no border",
         [&](ListaTabulada_t *l) {
             return listabul_crea_con_funcion_acepta(l, CIERTO, 0.6, FALSO, FALSO, &acepta_panel, &acepta_linea, &barra);
         },
         0, false, 3, "proporcion_horizontal", false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        datos.lineas = {linea("a")};
        // Made anew for each case, because some forms take it and the others leave it to the test.
        inferior = panel_crea("inferior");
        panel = c.crea(lista());
        Componente_t *raiz = panel_getComp(panel);
        EXPECT_EQ(detalle(listab_getComponente(listab)).tipo_borde, c.tipo_borde);
        Componente_t *divisor = tkusuario_busca(raiz, "panel_movil");
        // Without an edit panel there is nothing to divide: no divider exists and the list's panel
        // is itself the root.
        if (c.division == nullptr) {
            EXPECT_EQ(divisor, nullptr);
            EXPECT_EQ(detalle(raiz).nombre, std::string("pnlstab"));
            EXPECT_EQ(describe(raiz).find("proporcion"), std::string::npos);
        } else {
            EXPECT_EQ(detalle(divisor).modo_divisor, c.modo);
            EXPECT_NE(describe(raiz).find("panel \"pnlstab\" " + std::string(c.division)), std::string::npos);
            EXPECT_NE(tkusuario_busca(raiz, "listapan"), nullptr);
        }
        // The bar is the host's when handed out, else above the list.
        Componente_t *comp_barra = c.barra_fuera ? panel_getComp(barra) : tkusuario_busca(raiz, "Botones");
        ASSERT_NE(comp_barra, nullptr);
        EXPECT_EQ(tkusuario_busca(raiz, "Botones") != nullptr, !c.barra_fuera);
        // The title is the "negrita" component; an empty title creates none, just like a form
        // without title.
        EXPECT_EQ(tkusuario_busca(comp_barra, "negrita") != nullptr, c.titulo);
        Componente_t *interior = tkusuario_busca(comp_barra, "interior");
        EXPECT_EQ(interior != nullptr, c.interior);
        ULONG antes = 0, despues = 0;
        if (interior != nullptr) {
            // A title takes up a column of the bar, so the interior area is found one further on,
            // at 2 instead of 1.
            EXPECT_EQ(tkusuario_separacion_columna(comp_barra, c.titulo ? 2 : 1, &antes, &despues), CIERTO);
            // The gap of 2 before the interior area applies only while the bar sits inside the
            // form.
            EXPECT_EQ(antes, c.barra_fuera ? 0u : 2u);
            EXPECT_EQ(despues, 0u);
        }
        EXPECT_EQ(tkusuario_separacion_columna(comp_barra, 0, &antes, &despues), CIERTO);
        EXPECT_EQ(antes, 0u);
        EXPECT_EQ(despues, 1u);
        // Null means the form took the panel, so it must be found in the tree; otherwise the test
        // still owns it and destroys it.
        if (inferior == nullptr) {
            EXPECT_NE(tkusuario_busca(raiz, "inferior"), nullptr);
        } else {
            panel_destruye(&inferior);
        }
        // A bar handed out is not part of the form, so destroying the form would not release it.
        if (c.barra_fuera)
            panel_destruye(&barra);
        panel_destruye(&panel);
        // Released in each round because the next case may store new callbacks in the same
        // members.
        callback_nousar_destruye(&acepta_panel);
        callback_nousar_destruye(&acepta_linea);
    }
}

// Compares the whole dialog with an exact text, so a changed name, order, indentation or state
// makes it fail.
TEST_F(Estandar, TheListTheBarAndTheLineEditorAsTheDialogShowsThem)
{
    datos.lineas = {linea("Capitulo 1"), linea("Partida 1.1", 1)};
    datos.lineas[1].con_panel = true;
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    muestra_panel([&](Dialogo &d) {
        d.selecciona("lista", 1);
        // The proportion 0.6 appears as en=0.60 for the list's side and leaves en=0.40 for the
        // line editor.
        EXPECT_EQ(d.describe(), R"(dialogo "dlg" "Lista" aceptar_cancelar
  botones: aceptar="Aceptar" cancelar="Cancelar"
  panel "pnlstab" proporcion_horizontal
    panel "pnlstab" bordes en=0.60
      panel "Botones" caja_horizontal en=norte
        panel "BotonesLista" caja_horizontal
          toolbar "BotonesLista"
            boton "borrar" imagen=16x16
            boton "copiar" imagen=16x16
            boton "insertar" imagen=16x16 sin_pulsar
            boton "multilin" imagen=16x16 pulsado
            boton "ir_arriba" imagen=16x16
            boton "buscar" imagen=16x16
        panel "interior" caja_vertical
          boton "acepta_linea"
          boton "restaura_linea"
      lista_tabulada "lista" en=centro lineas=2 seleccion=1 editable multilinea
        [0] nivel=0 "Capitulo 1"
        [1] nivel=1 "Partida 1.1"
    separador "panel_movil" en=0.00 modo=0 tamano=-x-
    panel "listapan" dinamico en=0.40
      panel "linea" bordes
        edit "texto" en=norte = "Partida 1.1"
        edit_double "numero" en=centro = 0
)");
        d.cancela();
    });
}

TEST_F(Estandar, TheSearchFindsASearchTextIgnoringCaseFromTheTopOrAfterTheSelection)
{
    datos.lineas = {linea("uno"), linea("dos"), linea("tres"), linea("cuatro")};
    datos.lineas[1].buscar = {"nada", "xabcx"};
    datos.lineas[3].buscar = {"ABCD"};
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    // A null patron keeps the remembered pattern. The last argument toggles the start-from-the-top
    // box instead of setting it, so its effect depends on its current state.
    auto busca_en = [&](Dialogo &d, const char *patron, bool cambia_desde_principio) {
        // Queued before the button is pressed, because the search dialog opens during the press.
        usuario.espera("ops busqueda", [=](Dialogo &b) {
            if (patron != nullptr)
                b.escribe("patron_busqueda/patron_busqueda", patron);
            if (cambia_desde_principio)
                b.pulsa("desde_linea_inicial");
            b.acepta();
        });
        d.pulsa("buscar");
    };
    muestra_panel([&](Dialogo &d) {
        // From the top (the first time's flag): line 1, and line 1 again.
        busca_en(d, "ABC", false);
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 1u);
        busca_en(d, nullptr, false);
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 1u);
        // Cleared: after the selection, then nothing after line 3, with no wrap to line 1.
        busca_en(d, nullptr, true);
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 3u);
        // Both answers are queued in the order in which the dialogs will appear: the search, then
        // the notice.
        usuario.espera("ops busqueda");
        usuario.espera_caja("dlgavis_informacion", "No se ha encontrado ninguna ocurrencia.");
        d.pulsa("buscar");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 3u);
        // The dialog opens with the last pattern and flag; cancelled or empty, nothing happens.
        usuario.espera("ops busqueda", [](Dialogo &b) {
            EXPECT_NE(b.describe().find("\"patron_busqueda\" = \"ABC\""), std::string::npos) << b.describe();
            EXPECT_EQ(comp_estaMarcado(b.componente("desde_linea_inicial")), FALSO);
            b.pulsa("desde_linea_inicial");
            b.cancela();
        });
        d.pulsa("buscar");
        busca_en(d, "", true);
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 3u);
        d.cancela();
    });
}

// The parent is the nearest earlier line of a lower level: from "nieto" at level 2 it is "hijo",
// and from "hijo" it is "raiz".
TEST_F(Estandar, GoToParentFollowsTheSelection)
{
    datos.lineas = {linea("raiz"), linea("hijo", 1), linea("nieto", 2)};
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    // Fetched now, because panel becomes null once the dialog takes the form.
    Componente_t *arriba = busca("ir_arriba");
    EXPECT_EQ(comp_estaActivo(arriba), FALSO);
    muestra_panel([&](Dialogo &d) {
        d.selecciona("lista", 2);
        EXPECT_EQ(comp_estaActivo(arriba), CIERTO);
        EXPECT_EQ(utf8(detalle(arriba).tooltip), "Ir a 'hijo'");
        d.pulsa("ir_arriba");
        EXPECT_EQ(listab_dameLineaSeleccionada(listab), 1u);
        // The button follows the selection it has just changed, so its tooltip already names the
        // next parent up.
        EXPECT_EQ(utf8(detalle(arriba).tooltip), "Ir a 'raiz'");
        d.selecciona("lista", 0);
        EXPECT_EQ(comp_estaActivo(arriba), FALSO);
        // A line at level 0 has no parent, so the tooltip is emptied as well as the button
        // disabled.
        EXPECT_EQ(utf8(detalle(arriba).tooltip), "");
        d.cancela();
    });
}

// Covers the four states of the editor: no line, an editable line, a read-only line and a line
// with its own panel.
TEST_F(Estandar, TheLineEditorShowsTheLinesTextOrItsPanel)
{
    datos.lineas = {linea("libre"), linea("fija"), linea("con panel")};
    datos.lineas[1].editable = false;
    datos.lineas[2].con_panel = true;
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    auto solo_lectura = [](Dialogo &d) {
        const std::string texto = d.describe();
        // Cuts out the description of the one edit, up to the end of its line, so that
        // solo_lectura on another component cannot count.
        const size_t inicio = texto.find("edit \"textoVer\"");
        return inicio != std::string::npos &&
               texto.substr(inicio, texto.find('\n', inicio) - inicio).find("solo_lectura") != std::string::npos;
    };
    muestra_panel([&](Dialogo &d) {
        // None selected: the empty text, read-only; the interior area hidden.
        EXPECT_TRUE(solo_lectura(d));
        EXPECT_NE(d.describe().find("panel \"interior\" caja_vertical oculto"), std::string::npos);
        d.selecciona("lista", 0);
        EXPECT_FALSE(solo_lectura(d));
        d.escribe("textoVer", "libre y nuevo");
        // Plain text reaches the data as it is typed, without pressing the accept button.
        EXPECT_EQ(datos.lineas[0].texto, "libre y nuevo");
        d.selecciona("lista", 1);
        EXPECT_TRUE(solo_lectura(d));
        // With a panel: the list's, whose accepted data refresh the list.
        d.selecciona("lista", 2);
        // Fatal, since the steps that follow type into this panel.
        ASSERT_NE(d.busca("linea/texto"), nullptr);
        d.escribe("texto", "cambiado");
        // Taken after typing, so only the refreshes caused by accepting are counted.
        const ULONG antes = detalle_lista(listab).actualizaciones;
        d.pulsa("acepta_linea");
        EXPECT_EQ(datos.lineas[2].texto, "cambiado");
        // The content's own event 0, then the editor's refresh.
        EXPECT_EQ(detalle_lista(listab).actualizaciones, antes + 2);
        EXPECT_NE(d.describe().find("[2] nivel=0 \"cambiado\""), std::string::npos);
        d.cancela();
    });
}

// Uses the form that hands out both callbacks. The first accepts the panel's data and regenerates
// the list only if they are valid; the second is launched separately, and both are tried again
// after the form is gone.
TEST_F(Estandar, TheHandedOutCallbacksAcceptTheLineAndRegenerateTheList)
{
    datos.lineas = {linea("a"), linea("b")};
    datos.lineas[1].con_panel = true;
    panel = listabul_crea_con_funcion_acepta(lista(), CIERTO, 0.6, CIERTO, CIERTO, &acepta_panel, &acepta_linea, nullptr);
    muestra_panel([&](Dialogo &d) {
        d.selecciona("lista", 1);
        // Asking for the first callback turns the automatic refresh off: only the editor's own.
        tkusuario_listab_t antes = detalle_lista(listab);
        d.pulsa("acepta_linea");
        // One refresh, where a form that hands out no callback makes two for the same press.
        EXPECT_EQ(detalle_lista(listab).actualizaciones, antes.actualizaciones + 1);

        d.escribe("numero", "500");  // out of range: not accepted
        antes = detalle_lista(listab);
        callback_nousar_lanza_void(acepta_panel);
        // The rejected 500 stops the callback before the list is regenerated.
        EXPECT_EQ(detalle_lista(listab).regeneraciones, antes.regeneraciones);
        callback_nousar_lanza_void(acepta_linea);
        // Measured from the same starting count, which the refused call left unchanged, so this
        // one regeneration belongs to acepta_linea.
        EXPECT_EQ(detalle_lista(listab).regeneraciones, antes.regeneraciones + 1);

        d.selecciona("lista", 1);
        d.escribe("numero", "50");
        antes = detalle_lista(listab);
        callback_nousar_lanza_void(acepta_panel);
        EXPECT_EQ(detalle_lista(listab).actualizaciones, antes.actualizaciones + 1);
        EXPECT_EQ(detalle_lista(listab).regeneraciones, antes.regeneraciones + 1);
        // A missing entry yields -1.0 and fails the comparison, instead of reading past the end of
        // the vector.
        EXPECT_EQ(datos.numeros.size() > 1 ? datos.numeros[1] : -1.0, 50.0);
        d.cancela();
    });
    // Launched after the panel died: reported, nothing done.
    callback_nousar_lanza_void(acepta_panel);
    callback_nousar_lanza_void(acepta_linea);
    // One report for each callback: neither finds a live editor any more.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"i_editor_vivo(serie) != NULL", "i_editor_vivo(serie) != NULL"}));
}

// Both limits are excluded: 0.05 and 0.95 are reported, while 0.06 and 0.94 pass silently. A form
// is built in all four cases, so a bad proportion is reported but does not prevent the
// construction.
TEST_F(Estandar, TheProportionMustLieStrictlyInside)
{
    for (double p : {0.05, 0.06, 0.94, 0.95}) {
        SCOPED_TRACE(p);
        datos.lineas = {linea("a")};
        panel = listabul_crea_lista_tabulada(lista(), CIERTO, p);
        EXPECT_NE(panel, nullptr);
        const std::vector<std::string> esperado =
            p == 0.05 ? std::vector<std::string>{"proporcion_panel_lista > 0.05"}
                      : p == 0.95 ? std::vector<std::string>{"proporcion_panel_lista < 0.95"} : std::vector<std::string>{};
        EXPECT_EQ(toma_informes(), esperado);
        panel_destruye(&panel);
    }
}

// A null list or page gives a null result and a report. The lesser mistakes that follow, in the
// title, the lower panel or the callback address, still give a form.
TEST_F(Estandar, BadInputIsReportedWithANeutralAnswer)
{
    Panel_t *inferior = nullptr;
    // Wrapped in lambdas so that one loop can call exports with different parameters; inferior is
    // still null here.
    const std::function<Panel_t *()> nulas[] = {
        [] { return listabul_crea_lista_tabulada(nullptr, CIERTO, 0.6); },
        [] { return listabul_crea_lista_tabulada_con_texto(nullptr, CIERTO, 0.6, u"t"); },
        [&] { return listabul_crea_lista_tabulada_con_panel_inferior(nullptr, CIERTO, 0.6, &inferior); },
        [&] { return listabul_crea_lista_tabulada_con_imagen_fondo(nullptr, CIERTO, 0.6, &inferior); },
        [] { return listabul_crea_lista_tabulada_por_parametros(nullptr, CIERTO, CIERTO, CIERTO, 0.6, nullptr, nullptr); },
        [] { return listabul_crea_lista_tabulada_sin_panel_edicion(nullptr, CIERTO); },
        [&] { return listabul_crea_con_funcion_acepta(nullptr, CIERTO, 0.6, CIERTO, CIERTO, &acepta_panel, nullptr, nullptr); },
        [] { return listabul_crea_lista_tabulada_para_asistente(nullptr, 0.6); },
        [] { return listabul_crea_lista_tabulada_para_asistente_con_boton_terminar(nullptr, nullptr, nullptr, 0.6); },
        [] { return listabul_crea_lista_tabulada_para_asistente_sin_boton_terminar(nullptr, nullptr, nullptr, 0.6); },
        [] { return listabul_encapsula_para_asistente(nullptr); },
    };
    for (const auto &crea : nulas) {
        EXPECT_EQ(crea(), nullptr);
        const std::vector<std::string> informes = toma_informes();
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(informes.empty());
        // Only the last report is compared, so others may come before it.
        EXPECT_TRUE(informes.back() == "(listab) != NULL" || informes.back() == "(panel) != NULL") << informes.back();
    }
    // The failed call stored no callback in the caller's variable.
    EXPECT_EQ(acepta_panel, nullptr);

    // No title: reported, and the bar has none.
    datos.lineas = {linea("a")};
    panel = listabul_crea_lista_tabulada_con_texto(lista(), CIERTO, 0.6, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto) != NULL"});
    // A null title leaves the bar as an empty one does, but only the null is reported.
    EXPECT_EQ(busca("negrita"), nullptr);
    panel_destruye(&panel);

    // A lower panel address holding null adds nothing.
    panel = listabul_crea_lista_tabulada_con_panel_inferior(lista(), CIERTO, 0.6, &inferior);
    EXPECT_EQ(hijos(busca("pnlstab")).size(), 2u);  // the bar and the list
    panel_destruye(&panel);

    // No first callback out: reported, and the line's panel refreshes the list by itself.
    datos.lineas[0].con_panel = true;
    panel = listabul_crea_con_funcion_acepta(lista(), CIERTO, 0.6, CIERTO, CIERTO, nullptr, &acepta_linea, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(acepta_panel_y_regenera_listab) != NULL"});
    muestra_panel([&](Dialogo &d) {
        d.selecciona("lista", 0);
        const ULONG antes = detalle_lista(listab).actualizaciones;
        d.pulsa("acepta_linea");
        // Two refreshes, as in a plain form: the automatic one is turned off only when the first
        // callback is asked for.
        EXPECT_EQ(detalle_lista(listab).actualizaciones, antes + 2);
        d.cancela();
    });
}

}  // namespace

namespace {

// A menu button passes its index and the dialog to the list's action, and the active state of the
// buttons is read again afterwards.
TEST_F(Estandar, MenuButtonsRunTheListsActionsAndFollowTheirActiveState)
{
    datos.lineas = {linea("a")};
    datos.botones = {{"Uno", true, "nueva"}, {"Dos", false, ""}};
    panel = listabul_crea_lista_tabulada(lista(), CIERTO, 0.6);
    muestra_panel([&](Dialogo &d) {
        // Both buttons are named "aux", so the script tells them apart by position, counting from
        // 1; the recorded actions count from 0.
        EXPECT_EQ(utf8(detalle(d.componente("aux#1")).tooltip), "Uno");
        d.selecciona("lista", 0);
        EXPECT_EQ(comp_estaActivo(d.componente("aux#2")), FALSO);
        // Changed in the data alone, which notifies nobody; the button can only learn of it
        // through a later refresh.
        datos.botones[1].activo = true;
        d.pulsa("aux#1");
        EXPECT_EQ(datos.acciones, std::vector<ULONG>{0});
        // The action receives the dialog in which the list is being shown.
        EXPECT_EQ(datos.dialogos_acciones, std::vector<Dialogo_t *>{d.dialogo()});
        // The action added a line, so the count goes from one to two.
        EXPECT_EQ(listab_dameNumeroDeLineas(listab), 2u);
        // Pressing the first button also refreshed the second, which now shows the state set
        // above.
        EXPECT_EQ(comp_estaActivo(d.componente("aux#2")), CIERTO);
        d.cancela();
    });
}

}  // namespace
