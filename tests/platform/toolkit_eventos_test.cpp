// Keys, mouse and selections as the user raises them.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Eventos = orv2_testing::EntornoLimpio;

// One record is shared by all the receptors of a test, so its lines keep the order in which events
// arrived. The key receptor reads consume at each key, which lets the test change it between
// gestures.
struct Registro {
    std::vector<std::string> lineas;
    bool consume = false;
};

// The block carries the address of the record, not a copy, so the Registro must outlive the
// receptors that hold it.
Registro &registro_de(const vemospy_bloque_t *bloque)
{
    return *static_cast<Registro *>(vemospy_lee_puntero(bloque, 0));
}

// The line is written before the key is consumed, so a consumed key is still recorded. The code is
// printed in decimal: 'C' gives 67 and 0x1B gives 27.
void al_teclear(EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    Registro &r = registro_de(bloque);
    r.lineas.push_back("tecla " + std::to_string(evttecla_getCode(evento)) +
                       (inputevt_estaPulsadoControl(evento) ? " ctrl" : ""));
    if (r.consume)
        evttecla_consume(evento);
}

// One function serves several mouse slots; the slot number in the line tells which of them fired.
void al_clic(EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    ULONG x, y;
    evtraton_getPunto(evento, &x, &y);
    registro_de(bloque).lineas.push_back("raton " + std::to_string(evtraton_getRanura(evento)) + " " +
                                         std::to_string(x) + "," + std::to_string(y) +
                                         (dialogo_getDialogoRaton(evento) != nullptr ? " en dialogo" : ""));
}

// Stopping the chain here keeps later selection receptors of the same box from running.
void al_seleccionar(EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    CajaSel_t *caja = cajasel_getCajaSeleccion(evtitsel_getComponente(evento));
    registro_de(bloque).lineas.push_back("seleccion " + std::to_string(cajasel_getIndiceSeleccionado(caja)));
    evtitsel_noContinuarEncadenamiento(evento);
}

TEST_F(Eventos, KeysMouseAndSelections)
{
    // The expected lines spell the slots as digits, so the constants are pinned to those numbers
    // first.
    static_assert(RATON_CLIC == 1u && RATON_DOBLE_CLIC == 2u && RATON_PULSADO == 3u && RATON_SOLTADO == 4u &&
                  RATON_MOVIDO == 5u && RATON_ARRASTRADO == 6u);
    Registro r;
    Panel_t *panel = panel_crea("p");
    Componente_t *zona = boton_crea_u("zona", u"Zona", nullptr);
    comp_anadeReceptorTecla(zona, rcptecla_creaConDato(0, al_teclear, 0, vemospy_parametro(1, 8, &r)));
    // The first receptor, with code 0, hears any key, even with Control held; this one hears only
    // Control and 'C'. Ctrl+C therefore leaves two equal lines, and Escape just one.
    comp_anadeReceptorTecla(zona, rcptecla_creaConDato('C', al_teclear, TECLA_MOD_CONTROL, vemospy_parametro(1, 8, &r)));
    comp_anadeReceptorRaton(zona, rcpraton_creaConDato(al_clic, al_clic, al_clic, al_clic, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, vemospy_parametro(1, 8, &r)));
    panel_anade(panel, zona);
    CajaSel_t *caja = cajasel_crea("caja");
    cajasel_anade_u(caja, u"uno");
    cajasel_anade(caja, "dos");
    comp_anadeReceptorSeleccion(cajasel_getComp(caja), rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &r)));
    // The same receptor is added twice on purpose: al_seleccionar stops the chain, so a single
    // "seleccion 1" must appear.
    comp_anadeReceptorSeleccion(cajasel_getComp(caja), rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &r)));
    panel_anade(panel, cajasel_getComp(caja));
    usuario.espera("d", [&](Dialogo &d) {
        d.tecla("zona", 'C', TECLA_MOD_CONTROL);
        // A double click raises the whole sequence 3, 4, 1, 2 at point 0,0, whereas each d.raton
        // call below raises only the slot it names.
        d.doble_click("zona");
        d.raton("zona", RATON_CLIC, 3, 4);
        d.raton("zona", RATON_PULSADO, 5, 6);
        d.raton("zona", RATON_SOLTADO, 5, 6);
        d.selecciona("caja", 1);
        // The same key is sent twice, first consumed and then not, so the only difference is
        // whether the dialog gets to see it.
        r.consume = true;
        d.tecla("zona", 0x1B);
        EXPECT_TRUE(d.abierto()) << "a consumed Escape does not reach the dialog";
        r.consume = false;
        d.tecla("zona", 0x1B);
        EXPECT_FALSE(d.abierto());
    });
    // The dialog was closed by Escape, not accepted, so the answer is 0.
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(r.lineas, (std::vector<std::string>{"tecla 67 ctrl", "tecla 67 ctrl", "raton 3 0,0 en dialogo",
                                                  "raton 4 0,0 en dialogo", "raton 1 0,0 en dialogo",
                                                  "raton 2 0,0 en dialogo", "raton 1 3,4 en dialogo",
                                                  "raton 3 5,6 en dialogo", "raton 4 5,6 en dialogo", "seleccion 1",
                                                  "tecla 27", "tecla 27"}));
}

// A change of data and a key are heard by the component and then by the panels that hold it;
// every receptor learns where the event began.
struct Oyente {
    // Several listeners point to the same list, so the order between them can be checked and not
    // only what each one heard.
    std::vector<std::string> *lineas;
    const char *nombre;
    bool consume;
};

// The line joins the event code, the listener's name and the text of the component where the event
// began. "20 hijo de 5" is a data change heard by hijo that started in the edit showing 5.
void oye_comp(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    auto *o = static_cast<Oyente *>(vemospy_lee_puntero(bloque, 0));
    o->lineas->push_back(std::to_string(evtcomp_getCodigo(evento)) + " " + o->nombre + " de " +
                         comp_getTexto(evtcomp_getComponente(evento)) +
                         (dialogo_getDialogoComponente(evento) != nullptr ? " en dialogo" : ""));
}

void oye_tecla(EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    auto *o = static_cast<Oyente *>(vemospy_lee_puntero(bloque, 0));
    o->lineas->push_back(std::string("tecla ") + o->nombre);
    if (o->consume)
        evttecla_consume(evento);
}

// Three nested components listen to the same events: the edit, the panel that holds it and the
// outer panel. What each one hears shows which events climb and where they stop.
TEST_F(Eventos, ChangesAndKeysReachTheAncestorPanels)
{
    std::vector<std::string> lineas;
    ULONG numero = 1;
    Panel_t *raiz = panel_crea("raiz");
    Panel_t *hijo = panel_crea("hijo");
    EditULong_t *edit = nousar_editulon_crea_u("num", &numero, 0, 0, FALSO, 145, nullptr, 65535);
    panel_anade(hijo, editulon_getComp(edit));
    panel_anadePanel(raiz, hijo);
    // Only hijo consumes keys, so raiz should never hear one, while data changes still get through
    // to it.
    Oyente oyentes[] = {{&lineas, "num", false}, {&lineas, "hijo", true}, {&lineas, "raiz", false}};
    // The order must match oyentes, because the loop pairs component i with listener i.
    Componente_t *comps[] = {editulon_getComp(edit), panel_getComp(hijo), panel_getComp(raiz)};
    for (int i = 0; i < 3; ++i) {
        for (ULONG evento : {COMP_EVENTO_CAMBIO_DATOS, COMP_EVENTO_FOCO})
            comp_anadeReceptorComp(comps[i], rcpcomp_creaConDato(evento, oye_comp, vemospy_parametro(1, 8, &oyentes[i])));
        comp_anadeReceptorTecla(comps[i], rcptecla_creaConDato(0, oye_tecla, 0, vemospy_parametro(1, 8, &oyentes[i])));
    }
    usuario.espera("d", [&](Dialogo &d) {
        // Typing first gives the edit the focus (21), while its text is still 1, and then changes
        // the data (20), when it already reads 5. The three listen for focus, but only the edit
        // hears it; the change climbs to both panels.
        d.escribe("num", "5");
        EXPECT_EQ(lineas, (std::vector<std::string>{"21 num de 1 en dialogo", "20 num de 5 en dialogo",
                                                    "20 hijo de 5 en dialogo", "20 raiz de 5 en dialogo"}));
        lineas.clear();
        // The key stops at hijo: raiz leaves no line and the dialog, which Escape would close,
        // stays open.
        d.tecla("num", 0x1B);
        EXPECT_EQ(lineas, (std::vector<std::string>{"tecla num", "tecla hijo"})) << "the panel consumed it";
        EXPECT_TRUE(d.abierto()) << "a consumed Escape does not reach the dialog";
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// A tick toggles the check and runs its actions; the action that wants the change chain
// raises it, so the chain runs once.
void procesa_cambio(EventoAccion_t *evento, const vemospy_bloque_t *)
{
    // The chain is raised on the component where the action began, so one function serves any
    // check it is attached to.
    componen_procesa_cambio_datos(evtaccion_getComponente(evento));
}

// Both checks have a change receptor, but only con_accion has an action that raises the chain.
// Ticking sin_accion must therefore leave no line, and ticking con_accion exactly one.
TEST_F(Eventos, ATickRunsTheChangeChainOnce)
{
    std::vector<std::string> lineas;
    VOBOOL marcado = FALSO;
    Panel_t *panel = panel_crea("p");
    Componente_t *con_accion = nousar_check_crea_u("con_accion", u"A", &marcado);
    comp_anadeReceptorAccion(con_accion, rcpaccion_creaConDato(procesa_cambio, nullptr));
    // With no host variable bound, the tick can only be seen by asking the component, as the
    // dialog does below with comp_estaMarcado.
    Componente_t *sin_accion = nousar_check_crea_u("sin_accion", u"B", nullptr);
    Oyente oyentes[] = {{&lineas, "con_accion", false}, {&lineas, "sin_accion", false}};
    comp_anadeReceptorComp(con_accion, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, oye_comp,
                                                           vemospy_parametro(1, 8, &oyentes[0])));
    comp_anadeReceptorComp(sin_accion, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, oye_comp,
                                                           vemospy_parametro(1, 8, &oyentes[1])));
    panel_anade(panel, con_accion);
    panel_anade(panel, sin_accion);
    usuario.espera("d", [&](Dialogo &d) {
        d.pulsa("con_accion");
        d.pulsa("sin_accion");
        EXPECT_EQ(comp_estaMarcado(d.componente("sin_accion")), 1);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(lineas, std::vector<std::string>{"20 con_accion de A en dialogo"});
    // Accepting the dialog has written the tick into the bound variable.
    EXPECT_EQ(marcado, 1);
}

// The focus is where code put it or where the user last typed; it goes with its component.
TEST_F(Eventos, TheFocusIsRecorded)
{
    WCHAR *texto = nullptr;
    // The edit uno lives in the content of a dynamic panel so that it can be destroyed while the
    // dialog is still open.
    Panel_t *dinamico = panel_crea_dinamico("dinamico");
    Panel_t *contenido = panel_crea("contenido");
    panel_anade(contenido, edittext_getComp(nousar_edittext_creaConDato_u("uno", &texto, 65535)));
    panel_cambia_panel_dinamico(dinamico, contenido);
    Panel_t *panel = panel_crea("p");
    EditText_t *dos = nousar_edittext_creaConDato_u("dos", &texto, 65535);
    panel_anade(panel, edittext_getComp(dos));
    panel_anadePanel(panel, dinamico);
    usuario.espera("d", [&](Dialogo &d) {
        // Opening the dialog gives the focus to nobody.
        EXPECT_EQ(d.foco(), nullptr);
        comp_setFoco(edittext_getComp(dos));
        EXPECT_EQ(d.foco(), edittext_getComp(dos));
        d.escribe("uno", "x");
        EXPECT_EQ(d.foco(), d.componente("uno"));
        // Changing the content destroys the old panel together with uno, which holds the focus.
        // The record must go back to null, or it would point to a dead component.
        panel_cambia_panel_dinamico(dinamico, panel_crea("otro"));
        EXPECT_EQ(d.foco(), nullptr) << "the focused edit died";
        d.cancela();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace

namespace {

// The block holds the address of the test's counter, which must stay alive as long as the panel.
void al_redibujar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

// No dialog is needed: comp_dibuja raises the event at once, so two calls give two redraws.
TEST_F(Eventos, RedrawRaisesEventSixAndCountsARefreshByKind)
{
    int redibujos = 0;
    Panel_t *panel = panel_crea("p");
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_REDIBUJO, al_redibujar,
                                                                     vemospy_parametro(1, 8, &redibujos)));
    // The refresh count is kept by kind and not by panel, so the test compares against its value
    // before drawing instead of expecting 2.
    ULONG antes = toolkit_num_refrescos("panel");
    comp_dibuja(panel_getComp(panel));
    comp_dibuja(panel_getComp(panel));
    EXPECT_EQ(redibujos, 2);
    EXPECT_EQ(toolkit_num_refrescos("panel"), antes + 2);
    panel_destruye(&panel);
}

// Two layers hold one edit each, both changed by code and not yet written to the host. Closing one
// with acceptance and the other without shows which path writes the value back.
TEST_F(Eventos, ClosingALayerAcceptsItsDataWhenAsked)
{
    ULONG uno = 1, dos = 2;
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    EditULong_t *e1 = nousar_editulon_crea_u("uno", &uno, 0, 0, FALSO, 145, nullptr, 65535);
    EditULong_t *e2 = nousar_editulon_crea_u("dos", &dos, 0, 0, FALSO, 145, nullptr, 65535);
    // Layers are numbered in the order they are added: e1 is layer 0 and e2 is layer 1.
    panel_anade(capas, editulon_getComp(e1));
    panel_anade(capas, editulon_getComp(e2));
    // This changes only what the edits hold; uno and dos keep 1 and 2 until a layer is accepted.
    editulon_setNumero(e1, 10);
    editulon_setNumero(e2, 20);
    // CIERTO asks for the data to be accepted first, so uno goes from 1 to 10.
    dispcapa_cerrar(capas, 0, CIERTO);
    EXPECT_EQ(uno, 10u);
    EXPECT_EQ(dispcapa_getCapa(capas), 0u) << "the later layer moved down";
    // Index 0 now means the layer of e2, which moved down when the first one closed. Its 20 is
    // dropped and dos stays 2.
    dispcapa_cerrarSinAceptar(capas, 0);
    EXPECT_EQ(dos, 2u);
    // With both layers closed there is no current one, which is told by VO_ULONG_NINGUNO and not
    // by 0, a valid index.
    EXPECT_EQ(dispcapa_getCapa(capas), VO_ULONG_NINGUNO);
    panel_destruye(&capas);
}

}  // namespace
