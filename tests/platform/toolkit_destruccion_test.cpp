// What dies with a component, in what order, and destruction while an event is dispatched.
#include "diario.h"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <sstream>

using orv2_pruebas::Diario;

namespace {

class Destruccion : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        vivos_antes = toolkit_num_componentes_vivos();
    }
    void TearDown() override
    {
        EXPECT_EQ(toolkit_num_componentes_vivos(), vivos_antes) << "components leaked";
        EntornoLimpio::TearDown();
    }
    ULONG vivos_antes = 0;
};

// Each datum is a slot of this array; its destroy function records which slot it was given
// and clears the pointer it was handed the address of.
struct Datos {
    std::vector<int> destruidos;
    int valores[5] = {0, 1, 2, 3, 4};
};
Datos *g_datos = nullptr;

void destruye_dato(void **dato)
{
    ASSERT_NE(dato, nullptr);
    ASSERT_NE(*dato, nullptr);
    g_datos->destruidos.push_back(*static_cast<int *>(*dato));
    *dato = nullptr;
}

TEST_F(Destruccion, AttachedDataLastInFirstOutAfterTheChildren)
{
    Datos datos;
    g_datos = &datos;
    Panel_t *padre = panel_crea("padre");
    Panel_t *hijo = panel_crea("hijo");
    panel_anadePanel(padre, hijo);
    comp_destruyeDato(panel_getComp(padre), "int *", &datos.valores[0], destruye_dato);
    comp_destruyeDato(panel_getComp(padre), "int *", &datos.valores[1], destruye_dato);
    comp_destruyeDato(panel_getComp(hijo), "int *", &datos.valores[2], destruye_dato);
    comp_destruyeDato(panel_getComp(hijo), "int *", &datos.valores[3], destruye_dato);
    comp_destruyeDato(panel_getComp(padre), "int *", &datos.valores[4], destruye_dato);
    panel_destruye(&padre);
    EXPECT_EQ(padre, nullptr);
    EXPECT_EQ(datos.destruidos, (std::vector<int>{3, 2, 4, 1, 0}));
    g_datos = nullptr;
}

TEST_F(Destruccion, DialogDestroysItsPanelWithReceptorsAndBlocks)
{
    Diario diario;
    Panel_t *panel = panel_crea("p");
    comp_anadeReceptorComp(panel_getComp(panel), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_DESTRUIDO, "p"));
    orv2_pruebas::anade_se_puede_finalizar(panel_getComp(panel), diario, "p");
    Dialogo_t *dialogo = dlgokcan_crea_u("d", nullptr, u"D", panel, CIERTO, FALSO);
    dialogo_destruye(&dialogo);
    EXPECT_EQ(dialogo, nullptr);
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"12 p"});
    dialogo_destruye(&dialogo);  // null tolerated
}

// The handler of a button replaces the content of the dynamic panel that holds the button,
// then keeps using its block and its component: both must still be alive.
struct Reconstruye {
    Panel_t *dinamico;
    Diario *diario;
    int reconstrucciones = 0;
};

void crea_contenido(Reconstruye &r);

void al_pulsar(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *r = static_cast<Reconstruye *>(vemospy_lee_puntero(bloque, 0));
    Componente_t *boton = evtaccion_getComponente(evento);
    crea_contenido(*r);
    r->diario->lineas.push_back(std::string("despues ") + comp_getTexto(boton));
    r->diario->lineas.push_back(dialogo_getDialogoAccion(evento) == nullptr ? "sin dialogo" : "en dialogo");
}

void crea_contenido(Reconstruye &r)
{
    Panel_t *contenido = panel_crea("contenido");
    Componente_t *boton = boton_crea_u("rehacer", u"Rehacer", rcpaccion_creaConDato(al_pulsar, vemospy_parametro(1, 8, &r)));
    comp_anadeReceptorComp(boton, orv2_pruebas::receptor_comp(*r.diario, COMP_EVENTO_DESTRUIDO, "boton"));
    panel_anade(contenido, boton);
    ++r.reconstrucciones;
    panel_cambia_panel_dinamico(r.dinamico, contenido);
}

TEST_F(Destruccion, ReceptorThatRebuildsThePanelItBelongsTo)
{
    Diario diario;
    Reconstruye r{panel_crea_dinamico("dinamico"), &diario};
    crea_contenido(r);
    usuario.espera("d", [&](orv2_testing::Dialogo &d) {
        d.pulsa("rehacer");
        d.pulsa("dinamico/contenido/rehacer");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", r.dinamico, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(r.reconstrucciones, 3);
    // The old button dies after its handler has returned; the last one with the dialog.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>{"despues Rehacer", "en dialogo", "12 boton",
                                                       "despues Rehacer", "en dialogo", "12 boton", "12 boton"}));
}

void destruye_panel_propio(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    auto **panel = static_cast<Panel_t **>(vemospy_lee_puntero(bloque, 0));
    panel_destruye(panel);
    EXPECT_EQ(*panel, nullptr);
}

TEST_F(Destruccion, ReceptorThatDestroysItsOwnUnplacedPanel)
{
    Diario diario;
    Panel_t *panel = panel_crea("p");
    Componente_t *boton = boton_crea_u("b", u"B", rcpaccion_creaConDato(destruye_panel_propio, vemospy_parametro(1, 8, &panel)));
    comp_anadeReceptorAccion(boton, orv2_pruebas::receptor_accion(diario, "segundo"));
    comp_anadeReceptorComp(panel_getComp(panel), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_DESTRUIDO, "p"));
    panel_anade(panel, boton);
    comp_provocaClickSimulado(boton);
    EXPECT_EQ(panel, nullptr);
    // The button's later receptor still ran: the panel was freed when the dispatch unwound.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>{"accion segundo", "12 p"}));
}

void destruye_panel_al_aceptar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    panel_destruye(static_cast<Panel_t **>(vemospy_lee_puntero(bloque, 0)));
}

// Closing a layer with its data accepted: the layer's event-0 receptor destroys the whole
// layered panel, and the close must not touch the layer afterwards.
TEST_F(Destruccion, ClosingALayerWhoseAcceptanceDestroysTheLayeredPanel)
{
    Diario diario;
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    Panel_t *capa = panel_crea("capa");
    comp_anadeReceptorComp(panel_getComp(capa), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, destruye_panel_al_aceptar,
                                                                    vemospy_parametro(1, 8, &capas)));
    comp_anadeReceptorComp(panel_getComp(capa), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_DESTRUIDO, "capa"));
    panel_anadePanel(capas, capa);
    dispcapa_cerrar(capas, 0, CIERTO);
    EXPECT_EQ(capas, nullptr);
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"12 capa"});
}

// A child leaves its parent from any place: the others keep their order, later ones are
// added after them, and the visible layer keeps its child.
TEST_F(Destruccion, ChildrenLeaveFromAnyPlace)
{
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    for (const char *nombre : {"h0", "h1", "h2", "h3", "h4"})
        panel_anadePanel(capas, panel_crea(nombre));
    Dialogo_t *dialogo = dlgokcan_crea_u("d", nullptr, u"D", capas, CIERTO, FALSO);
    // The layers in order, the hidden ones marked.
    auto capas_descritas = [dialogo] {
        std::istringstream lineas(orv2_testing::describe(dialogo));
        std::vector<std::string> r;
        for (std::string l; std::getline(lineas, l);)
            if (auto p = l.find("panel \"h"); p != std::string::npos)
                r.push_back(l.substr(p + 7, 2) + (l.find(" oculto") != std::string::npos ? "-" : "+"));
        return r;
    };
    dispcapa_muestraCapa(capas, 3);
    dispcapa_cerrarSinAceptar(capas, 0);
    dispcapa_cerrarSinAceptar(capas, 3);
    dispcapa_cerrarSinAceptar(capas, 1);
    EXPECT_EQ(capas_descritas(), (std::vector<std::string>{"h1-", "h3+"}));
    panel_anadePanel(capas, panel_crea("h5"));
    dispcapa_cerrarSinAceptar(capas, 1);
    EXPECT_EQ(capas_descritas(), (std::vector<std::string>{"h1-", "h5+"}));
    dispcapa_cerrarSinAceptar(capas, 1);
    EXPECT_EQ(capas_descritas(), (std::vector<std::string>{"h1+"}));
    dialogo_destruye(&dialogo);
}

// The dialogs a launcher builds, runs and destroys itself: a script (or a handler) that
// destroys the dialog it answers leaves the launcher nothing to destroy twice.
TEST_F(Destruccion, AScriptThatDestroysTheDialogALauncherOwns)
{
    usuario.espera("d", [](orv2_testing::Dialogo &d) {
        Dialogo_t *dialogo = d.dialogo();
        dialogo_destruye(&dialogo);
        EXPECT_FALSE(d.abierto());
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel_crea("p"), FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Destruccion, PostponedCloseOfADynamicPanel)
{
    Diario diario;
    Panel_t *dinamico = panel_crea_dinamico("dinamico");
    Panel_t *viejo = panel_crea("viejo");
    comp_anadeReceptorComp(panel_getComp(viejo), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_DESTRUIDO, "viejo"));
    panel_cambia_panel_dinamico(dinamico, viejo);
    panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(dinamico, panel_crea("nuevo"));
    EXPECT_TRUE(diario.lineas.empty());
    EXPECT_STREQ(comp_getTexto(panel_getComp(viejo)), "");  // still alive
    panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(dinamico);
    EXPECT_EQ(diario.lineas, std::vector<std::string>{"12 viejo"});
    panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(dinamico, panel_crea("otro"));
    panel_destruye(&dinamico);  // the postponed one dies with the dynamic panel
}

}  // namespace
