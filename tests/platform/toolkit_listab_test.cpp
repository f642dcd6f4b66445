// Tabulated lists and their line editor: lines read through the behaviours, the parent line,
// deleting and duplicating with the selection kept, selection by code and by the user, the
// line editor's rebuilds, accept and restore, and the check at the dialog's acceptance.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/lista_tabulada.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/toolkit/usuario_listab.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orv2_testing::Dialogo;
using orv2_testing::LineaPrueba;
using orv2_testing::ListaTabuladaPrueba;
using orv2_testing::toma;
using orv2_testing::utf8;

namespace {

// Level 0 is a top line, so linea("Planta", 1) placed after linea("Obra") has "Obra" as its
// parent. The other fields keep LineaPrueba's defaults until a test sets them.
LineaPrueba linea(const char *texto, ULONG nivel = 0)
{
    LineaPrueba l;
    l.texto = texto;
    l.nivel = nivel;
    return l;
}

// Returns the list's counters as they stand at this moment, by value. To measure a change, call it
// before and after and compare the two.
tkusuario_listab_t detalle(const ListaTabulada_t *lista)
{
    tkusuario_listab_t d;
    tkusuario_listab(lista, &d);
    return d;
}

// What the receptors heard, in order.
struct Oido {
    // Grows in the order the receptors run, so comparing the whole vector checks order as well as
    // number.
    std::vector<std::string> sucesos;
};

// The block carries a pointer to the Oido, not a copy of it, so the Oido has to live as long as
// the component the receptor is added to.
void oye_seleccion(EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    static_cast<Oido *>(vemospy_lee_puntero(bloque, 0))->sucesos.push_back("seleccion");
}

// Writes the name of the component the event comes from, not of the one it was heard on. A
// receptor on the panel "raiz" therefore still notes "20 de lista". The "20" is fixed text here,
// not read from the event.
void oye_cambio(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    tkusuario_detalle_t d;
    tkusuario_detalle(evtcomp_getComponente(evento), &d);
    static_cast<Oido *>(vemospy_lee_puntero(bloque, 0))->sucesos.push_back("20 de " + std::string(d.nombre));
}

// con_editor() gives this to the line editor. It is noted when the editor's own accept button is
// pressed, and not when the acceptance comes through the handed-out callback.
void oye_refresco(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    static_cast<Oido *>(vemospy_lee_puntero(bloque, 0))->sucesos.push_back("refresco");
}

}  // namespace

namespace {

// The line editor's builder: the list's edit panel for a line edited with a panel, else the
// line's text in an area "area".
Panel_t *panel_linea(Componente_t *comp, ListaTabulada_t *lista)
{
    EXPECT_EQ(comp, listab_getComponente(lista));
    // The line is asked for afresh at each build, because the editor calls this function again
    // when the selection changes.
    ULONG linea = listab_dameLineaSeleccionada(lista);
    VOBOOL con_panel = FALSO;
    // No selection is ruled out first, so that listab_esLineaEditable gets a real index. A line
    // that is editable but without a panel falls through to the text area too.
    if (linea != VO_ULONG_NINGUNO && listab_esLineaEditable(lista, linea, &con_panel) == CIERTO && con_panel == CIERTO) {
        VOBOOL muestra = FALSO;
        return listab_panelDeEdicion(lista, linea, &muestra);
    }
    Panel_t *panel = panel_crea("texto_linea");
    // With nothing selected this gives an empty text, so the area is still built, just blank.
    WCHAR *texto = listab_dameTextoDeLinea(lista, linea);
    panel_anade(panel, edittext_creaAreaTextoSoloLectura_u("area", texto, 4, 40, 2));
    // The text belongs to the caller. It is destroyed only once the area has been made from it.
    widestr_nousar_destruye(&texto, "pruebas", __LINE__);
    return panel;
}

// Ownership moves along as a test advances: the fixture owns the list until a panel takes it, and
// the panel "raiz" until a dialog takes it. Whoever hands one over must set the member to null, or
// the destructor would destroy it a second time.
class ListaTabuladaTest : public orv2_testing::EntornoLimpio {
protected:
    ~ListaTabuladaTest() override
    {
        // Runs while `datos` and `oido` still exist, since members die after this body. The list
        // reads its lines from the first and the receptors point at the second.
        listab_destruye(&lista);
        panel_destruye(&raiz);
        callback_nousar_destruye(&callback);
    }

    // The list over `datos` in a panel "raiz", with a line editor and its area "interior".
    void con_editor()
    {
        // Call it after datos.crea() and before muestra() or lanza(): it needs `lista` set and
        // leaves `raiz` ready to be shown.
        raiz = panel_creaConDisposicion("raiz", dispcaja_creaCajaVertical());
        panel_anade(raiz, listab_getComponente(lista));
        // The editor puts its accept and restore buttons in this panel, which is why the scripts
        // press "interior/acepta_linea" and "interior/restaura_linea".
        Panel_t *interior = panel_crea("interior");
        panel_anadePanel(raiz, interior);
        // `lista` goes in as the extra argument that panel_linea receives, so it can be set to
        // null only after this call. `callback` is filled in here and belongs to the fixture.
        editor = listapan_nousar_crea_para_componente_con_1_extra(
            listab_getComponente(lista), panel_linea, 0, lista, rcpaccion_creaConDato(oye_refresco, vemospy_parametro(1, 8, &oido)),
            CIERTO, FALSO, interior, u"Acepta", u"Restaura", &callback);
        panel_anadePanel(raiz, editor);
        lista = nullptr;  // the panel's now
        // Looked up by name, so this works only for a list called "lista", the name datos.crea()
        // gives when none is passed.
        lista_en_raiz = listab_getListaTabulada(tkusuario_busca(panel_getComp(raiz), "lista"));
    }

    // Shows "raiz" in a dialog the script acts on; the dialog takes it.
    VOBOOL muestra(orv2_testing::UsuarioGuion::Guion guion)
    {
        // The script has to be queued before the launch, because the launch runs the dialog
        // through to its closing.
        usuario.espera("dlg", std::move(guion));
        return lanza();
    }
    // Separate from muestra() for tests that must queue several expectations, such as warning
    // boxes, before the dialog opens. Returns 1 when the dialog ends accepted.
    VOBOOL lanza()
    {
        // The member is cleared before the launch, as the dialog destroys the panel and the
        // fixture must not do so again.
        Panel_t *panel = raiz;
        raiz = nullptr;
        return dlgokcan_lanzaDialogoAceptado_u("dlg", nullptr, u"Lista", panel, FALSO);
    }

    // The host's side of the list. The behaviours read and write these lines, so a test changes
    // them to play the host and reads them to see what the list wrote.
    ListaTabuladaPrueba datos;
    ListaTabulada_t *lista = nullptr;
    // Borrowed from the panel "raiz": valid while that panel, or the dialog that took it, is
    // alive.
    ListaTabulada_t *lista_en_raiz = nullptr;
    Panel_t *raiz = nullptr;
    Panel_t *editor = nullptr;
    // Accepts the line being edited when launched. It is not part of any panel, so the destructor
    // destroys it.
    Callback *callback = nullptr;
    Oido oido;
};

TEST_F(ListaTabuladaTest, LinesTextsSearchTextsAndTheParentComeFromTheBehaviours)
{
    datos.lineas = {linea("Obra"), linea("Planta", 1), linea("Local", 2), linea("Cubierta", 1), linea("Anejo")};
    datos.lineas[2].buscar = {"local", "xabcx"};
    lista = datos.crea();
    EXPECT_EQ(listab_dameNumeroDeLineas(lista), 5u);
    EXPECT_EQ(listab_dameLineaSeleccionada(lista), VO_ULONG_NINGUNO);
    EXPECT_EQ(toma(listab_dameTextoDeLinea(lista, 3)), u"Cubierta");
    // The no-selection value is an accepted question with an empty answer, unlike an index past
    // the end, which is reported.
    EXPECT_EQ(toma(listab_dameTextoDeLinea(lista, VO_ULONG_NINGUNO)), u"");

    // The array is the caller's to destroy.
    ArrCadenaU *buscar = listab_dameTextoBuscarDeLinea(lista, 2);
    ASSERT_EQ(arr_NumElemsCADENA_u(buscar), 2u);
    EXPECT_EQ(utf8(arr_GetCADENA_u(buscar, 1)), "xabcx");
    arr_DestruyeCADENA_u(&buscar);
    EXPECT_EQ(listab_se_puede_buscar_texto(lista), 1);

    // The nearest earlier line of a lower level, for each line selected.
    const struct {
        ULONG seleccion;
        const char16_t *padre;  // null: none
    } casos[] = {{0, nullptr}, {1, u"Obra"}, {2, u"Planta"}, {3, u"Obra"}, {4, nullptr}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.seleccion);
        listab_irALaLinea(lista, caso.seleccion);
        EXPECT_EQ(listab_hayLineaPadre(lista), caso.padre != nullptr ? 1 : 0);
        EXPECT_EQ(toma(listab_dameTextoDeLineaPadre(lista)), caso.padre != nullptr ? caso.padre : u"");
    }
    listab_irALaLinea(lista, 2);
    // Moves the selection itself, from "Local" at index 2 to its parent "Planta" at index 1.
    listab_irALineaPadre(lista);
    EXPECT_EQ(listab_dameLineaSeleccionada(lista), 1u);
}

TEST_F(ListaTabuladaTest, WithoutSearchTextsTheTextIsTheOneAndNoSearchIsOffered)
{
    datos.lineas = {linea("Obra")};
    // Without the search behaviour the list falls back to an array of one element, the line's own
    // text, while telling callers that searching is not offered.
    lista = datos.crea("lista", {.con_busqueda = false});
    EXPECT_EQ(listab_se_puede_buscar_texto(lista), 0);
    ArrCadenaU *buscar = listab_dameTextoBuscarDeLinea(lista, 0);
    ASSERT_EQ(arr_NumElemsCADENA_u(buscar), 1u);
    EXPECT_EQ(utf8(arr_GetCADENA_u(buscar, 0)), "Obra");
    arr_DestruyeCADENA_u(&buscar);
}

TEST_F(ListaTabuladaTest, ATextWrittenReachesTheHostAndShowsAfterTheRefresh)
{
    datos.lineas = {linea("Obra"), linea("Planta", 1)};
    lista = datos.crea();
    // The write goes to the host at once, but the list goes on showing the lines it read before,
    // so "Obra" is still in the description until listab_actualizar reads them again.
    listab_poneTextoDeLinea(lista, u"Edificio", 0);
    EXPECT_EQ(datos.lineas[0].texto, "Edificio");
    char *antes = tkusuario_describe_componente(listab_getComponente(lista));
    EXPECT_NE(std::string(antes).find("\"Obra\""), std::string::npos);
    vemostr_destruye(&antes);
    listab_actualizar(lista);
    EXPECT_EQ(detalle(lista).actualizaciones, 1u);
    // The dash after "seleccion=" stands for no line selected: refreshing does not select one.
    EXPECT_EQ(toma(tkusuario_describe_componente(listab_getComponente(lista))),
              "lista_tabulada \"lista\" lineas=2 seleccion=- editable multilinea\n"
              "  [0] nivel=0 \"Edificio\"\n"
              "  [1] nivel=1 \"Planta\"\n");
}

TEST_F(ListaTabuladaTest, DeletingAndDuplicatingKeepTheSelectionAndRebuildOnce)
{
    datos.lineas = {linea("a"), linea("b"), linea("c")};
    // Index 0 cannot be deleted. The set holds indices, not lines, so it goes on meaning the first
    // line after others are removed.
    datos.fijas = {0};
    lista = datos.crea();
    con_editor();
    ListaTabulada_t *l = lista_en_raiz;
    // Read after con_editor(), so that any build made while setting up the editor is left out of
    // the count.
    ULONG reconstrucciones = detalle(l).reconstrucciones;

    listab_irALaLinea(l, 2);
    EXPECT_EQ(detalle(l).reconstrucciones, reconstrucciones + 1);
    // One rebuild per change, and the selected index kept or clamped.
    const struct {
        bool borrar;
        ULONG linea;
        ULONG lineas;
        ULONG seleccion;
        // How many rebuilds of the line editor the step must cause: 0 when it is refused, 1
        // otherwise.
        ULONG reconstruye;
    } casos[] = {
        {true, 0, 3, 2, 0},  // a fixed line: nothing
        {false, 1, 4, 2, 1}, // a b b c, still index 2
        {true, 3, 3, 2, 1},  // a b b
        {true, 2, 2, 1, 1},  // the selected last line goes: the new last one
        {true, 1, 1, 0, 1},
    };
    // The rows form one sequence on the same list, each starting from the lines and selection the
    // previous one left, so they cannot be reordered. In the last, lines a b with index 1 selected
    // lose index 1, and the selection is clamped to 0.
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.borrar) + " " + std::to_string(caso.linea));
        ULONG antes = detalle(l).reconstrucciones;
        if (caso.borrar)
            listab_borraLineaSiSePuede(l, caso.linea);
        else
            listab_duplicaLineaSiSePuede(l, caso.linea);
        EXPECT_EQ(listab_dameNumeroDeLineas(l), caso.lineas);
        EXPECT_EQ(listab_dameLineaSeleccionada(l), caso.seleccion);
        EXPECT_EQ(detalle(l).reconstrucciones, antes + caso.reconstruye);
    }
    // With nothing fixed the last line can go too. There is no index left to clamp to, so the
    // selection becomes none.
    datos.fijas.clear();
    listab_borraLineaSiSePuede(l, 0);
    EXPECT_EQ(listab_dameLineaSeleccionada(l), VO_ULONG_NINGUNO);
    // Three deletions from the table and the one just above. The refused deletion of the fixed
    // line is not counted.
    EXPECT_EQ(detalle(l).borrados, 4u);
    EXPECT_EQ(detalle(l).duplicados, 1u);
}

TEST_F(ListaTabuladaTest, AListThatCannotDeleteOrDuplicateLeavesItsLines)
{
    datos.lineas = {linea("a"), linea("b")};
    // Both abilities are switched off when the list is made. The calls below must then change
    // neither the host's lines nor the selection, and leave no report.
    lista = datos.crea("lista", {.borrable = false, .insercion = 0});
    EXPECT_EQ(listab_sePuedeBorrarODuplicar(lista), 0);
    EXPECT_EQ(listab_se_puede_cambiar_de_modo_de_insercion(lista), 0);
    listab_borraLineaSiSePuede(lista, 0);
    listab_duplicaLineaSiSePuede(lista, 1);
    EXPECT_EQ(datos.lineas.size(), 2u);
    EXPECT_EQ(detalle(lista).selecciones, 0u);
}

TEST_F(ListaTabuladaTest, SelectingByCodeRunsTheReceptorsOnceAndOnlyForAnotherLine)
{
    datos.lineas = {linea("a"), linea("b")};
    lista = datos.crea();
    // Both receptors sit on the list itself. The vector holding just "seleccion" thus shows that a
    // selection by code does not raise the data-change event, which the user's selection does.
    comp_anadeReceptorSeleccion(listab_getComponente(lista), rcpitsel_creaConDato(0, oye_seleccion, vemospy_parametro(1, 8, &oido)));
    comp_anadeReceptorComp(listab_getComponente(lista), rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, oye_cambio, vemospy_parametro(1, 8, &oido)));
    listab_irALaLinea(lista, 1);
    listab_irALaLinea(lista, 1);
    EXPECT_EQ(oido.sucesos, std::vector<std::string>{"seleccion"});
    listab_irALaLinea(lista, 0);
    EXPECT_EQ(oido.sucesos.size(), 2u);
}

TEST_F(ListaTabuladaTest, TheUsersSelectionRunsTheReceptorsThenEvent20ThatAnAncestorHears)
{
    datos.lineas = {linea("a"), linea("b")};
    lista = datos.crea();
    // Added while `lista` still points to the list, before the panel takes it.
    comp_anadeReceptorSeleccion(listab_getComponente(lista), rcpitsel_creaConDato(0, oye_seleccion, vemospy_parametro(1, 8, &oido)));
    raiz = panel_crea("raiz");
    panel_anade(raiz, listab_getComponente(lista));
    lista = nullptr;
    // This receptor is on the parent panel, so hearing the event here proves that it travels up
    // from the list.
    comp_anadeReceptorComp(panel_getComp(raiz), rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, oye_cambio, vemospy_parametro(1, 8, &oido)));
    muestra([](Dialogo &d) {
        d.selecciona("lista", 1);
        d.selecciona("lista", 1);  // selected already: nothing
        d.cancela();
    });
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(oido.sucesos, (std::vector<std::string>{"seleccion", "20 de lista"}));
}

TEST_F(ListaTabuladaTest, TheLineEditorShowsTheSelectedLineAndAcceptsOrRestoresIt)
{
    datos.lineas = {linea("Obra"), linea("Planta")};
    datos.lineas[1].con_panel = true;
    lista = datos.crea();
    con_editor();
    muestra([this](Dialogo &d) {
        EXPECT_NE(d.busca("listapan/texto_linea/area"), nullptr);  // none selected: the text area
        d.selecciona("lista", 1);
        d.escribe("listapan/linea/texto", "Planta baja");
        // Restoring puts the host's text back in the edit. The host's line is checked as well,
        // because typing alone must not have reached it.
        d.pulsa("interior/restaura_linea");
        EXPECT_EQ(comp_getTexto(d.componente("listapan/linea/texto")), std::string("Planta"));
        EXPECT_EQ(datos.lineas[1].texto, "Planta");
        d.escribe("listapan/linea/texto", "Planta baja");
        d.pulsa("interior/acepta_linea");
        EXPECT_EQ(datos.lineas[1].texto, "Planta baja");
        // Pressing restore earlier left nothing here: the refresh receptor runs on acceptance.
        EXPECT_EQ(oido.sucesos, std::vector<std::string>{"refresco"});
        // The handed-out callback accepts like the button, without the refresh.
        d.escribe("listapan/linea/texto", "Planta primera");
        // The host now has the new text but the vector keeps its single entry, so a caller using
        // the callback must refresh what it needs by itself.
        callback_nousar_lanza_void(callback);
        EXPECT_EQ(datos.lineas[1].texto, "Planta primera");
        EXPECT_EQ(oido.sucesos.size(), 1u);
        // A new selection drops what was typed.
        d.escribe("listapan/linea/texto", "perdido");
        d.selecciona("lista", 0);
        d.selecciona("lista", 1);
        EXPECT_EQ(comp_getTexto(d.componente("listapan/linea/texto")), std::string("Planta primera"));
        d.cancela();
    });
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(datos.paneles, 3u);
}

TEST_F(ListaTabuladaTest, TheAcceptanceIsRefusedWhileALineIsInvalidEvenOneNotYetAccepted)
{
    datos.lineas = {linea("Obra"), linea("Planta"), linea("Local")};
    datos.lineas[0].con_panel = true;
    datos.lineas[1].valida = false;
    datos.lineas[1].error = "La planta no vale";
    datos.lineas[2].valida = false;
    datos.lineas[2].error = "El local tampoco";
    lista = datos.crea();
    con_editor();
    // Queued directly instead of through muestra(), because the two warning boxes must also be
    // queued before the dialog is launched.
    usuario.espera("dlg", [this](Dialogo &d) {
        d.selecciona("lista", 0);
        d.acepta();
        // An ASSERT inside the lambda leaves the script only. The test body goes on, so the checks
        // after lanza() still run.
        ASSERT_TRUE(d.abierto());
        EXPECT_EQ(listab_dameLineaSeleccionada(lista_en_raiz), 0u);
        // An empty name typed and OK pressed without accepting the line.
        d.escribe("listapan/linea/texto", "");
        d.acepta();
        ASSERT_TRUE(d.abierto());
        d.escribe("listapan/linea/texto", "Edificio");
        d.acepta();
    });
    // The first invalid line's error; fixed by the host meanwhile.
    usuario.espera_caja("dlgavis_aviso", "La planta no vale", [this](Dialogo &d) {
        datos.lineas[1].valida = datos.lineas[2].valida = true;
        d.acepta();
    });
    datos.lineas[0].error = "Sin nombre";
    usuario.espera_caja("dlgavis_aviso", "Sin nombre");
    EXPECT_EQ(lanza(), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The editor's accept button was never pressed: the dialog's OK wrote the typed text to the
    // host.
    EXPECT_EQ(datos.lineas[0].texto, "Edificio");
}

// A content whose edit selects another line: the rebuild runs inside the edit's own event.
Panel_t *panel_que_cambia_de_linea(Componente_t *, ListaTabulada_t *lista)
{
    Panel_t *panel = panel_crea("salta");
    EditText_t *edit = edittext_getEditText(edittext_creaAreaTextoSoloLectura_u("edit", u"", 1, 10, 2));
    // The area is created read-only, so it must be opened for writing before the script can type
    // in it.
    edittext_setSoloLectura(edit, FALSO);
    // The plus sign turns the lambda into a plain function pointer. It can therefore capture
    // nothing, and the list reaches it through the block.
    edittext_anadeReceptorCambio(edit, rcpcomp_creaConDato(0, +[](EventoComp_t *evento, const vemospy_bloque_t *bloque) {
        auto *l = static_cast<ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0));
        // Read before the jump below, which replaces the content this edit belongs to.
        EXPECT_EQ(utf8(edittext_getTextoActualEdicion_u(evtcomp_getComponente(evento))), "1");
        listab_irALaLinea(l, 1);
    }, vemospy_parametro(1, 8, lista)));
    panel_anade(panel, edittext_getComp(edit));
    return panel;
}

TEST_F(ListaTabuladaTest, ARebuildFromInsideTheContentsOwnEventFreesTheOldContentAfterIt)
{
    datos.lineas = {linea("a"), linea("b")};
    lista = datos.crea();
    raiz = panel_crea("raiz");
    panel_anade(raiz, listab_getComponente(lista));
    // Made without a refresh receptor, button panel or button texts. The callback is still handed
    // out, and the fixture destroys it.
    panel_anadePanel(raiz, listapan_nousar_crea_para_componente_con_1_extra(listab_getComponente(lista), panel_que_cambia_de_linea,
                                                                       0, lista, nullptr, FALSO, FALSO, nullptr, nullptr, nullptr,
                                                                       &callback));
    ListaTabulada_t *l = lista;
    lista = nullptr;
    muestra([l](Dialogo &d) {
        // Kept only to be compared. After the typing it points to an edit that has been replaced,
        // so it must not be read through.
        Componente_t *antes = d.componente("salta/edit");
        d.escribe("salta/edit", "1");
        EXPECT_EQ(listab_dameLineaSeleccionada(l), 1u);
        EXPECT_NE(d.componente("salta/edit"), antes);
        d.cancela();
    });
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(ListaTabuladaTest, MenuButtonsGiveTheirImagesTextsStatesAndActionsThenTheLinesAreReadAgain)
{
    datos.lineas = {linea("a")};
    datos.botones = {{"Nueva", true, "nueva"}, {"Otra", false, ""}};
    lista = datos.crea();
    ASSERT_EQ(listab_numero_de_botones_menu(lista), 2u);
    const WCHAR *texto = nullptr;
    // The text comes back through the pointer and is not destroyed here, unlike the texts returned
    // by listab_dameTextoDeLinea.
    const Imagen_t *imagen = listab_dame_icono_y_texto(lista, &texto, 1);
    EXPECT_NE(imagen, nullptr);
    EXPECT_EQ(utf8(texto), "Otra");
    EXPECT_EQ(listab_boton_menu_esta_activo(lista, 0), 1);
    EXPECT_EQ(listab_boton_menu_esta_activo(lista, 1), 0);
    listab_edicion_boton_menu(lista, nullptr, 0);
    EXPECT_EQ(datos.acciones, std::vector<ULONG>{0});
    // The action of button 0 adds a line to the host, and the count goes from 1 to 2 without a
    // call to listab_actualizar.
    EXPECT_EQ(listab_dameNumeroDeLineas(lista), 2u);
    EXPECT_EQ(detalle(lista).acciones_menu, 1u);
}

TEST_F(ListaTabuladaTest, BadInputIsReportedWithTheNeutralAnswer)
{
    datos.lineas = {linea("a")};
    lista = datos.crea();
    // Starts as CIERTO so that the check below proves the output is reset even when the line does
    // not exist.
    VOBOOL con_panel = CIERTO;
    EXPECT_EQ(listab_dameNumeroDeLineas(nullptr), 0u);
    EXPECT_EQ(listab_dameLineaSeleccionada(nullptr), VO_ULONG_NINGUNO);
    EXPECT_EQ(toma(listab_dameTextoDeLinea(lista, 5)), u"");
    EXPECT_EQ(listab_esLineaEditable(lista, 5, &con_panel), 0);
    EXPECT_EQ(con_panel, 0);
    listab_irALaLinea(lista, 5);
    listab_borraLineaSiSePuede(lista, 5);
    // This list has no menu buttons, so even index 0 is out of range.
    EXPECT_EQ(listab_dame_icono_y_texto(lista, nullptr, 0), nullptr);
    listab_edicion_boton_menu(lista, nullptr, 3);
    EXPECT_EQ(listab_getListaTabulada(nullptr), nullptr);
    // One report per bad call, in call order, nine in all. Adding or moving a call above means
    // changing this list. Taking them also empties the record, so the count further down starts
    // from zero.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(lista) != NULL", "(lista) != NULL", "linea < numero_lineas",
                                                         "linea < numero_lineas", "linea < numero_lineas",
                                                         "linea < numero_lineas", "indice < numero_botones",
                                                         "indice < numero_botones", "(lista) != NULL"}));
    EXPECT_EQ(listab_dameLineaSeleccionada(lista), VO_ULONG_NINGUNO);

    // A list made without behaviours answers as if it had none.
    ULONG dato = 0;
    void *direccion = &dato;
    ListaTabulada_t *vacia = listab_nousar_crea_editable("vacia", "ULONG", 10, 10, &direccion, 0, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr);
    // The reports come from making the list with null behaviours. The three questions below are
    // then answered without needing one.
    EXPECT_EQ(toma_informes().size(), 16u);
    EXPECT_EQ(listab_dameNumeroDeLineas(vacia), 0u);
    EXPECT_EQ(listab_esEditable(vacia), 0);
    EXPECT_EQ(listab_numero_de_botones_menu(vacia), 0u);
    // This list is not the fixture's, so the test destroys it.
    listab_destruye(&vacia);
}

}  // namespace
