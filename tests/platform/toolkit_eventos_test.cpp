// Keys, mouse and selections as the user raises them.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Eventos = orv2_testing::EntornoLimpio;

struct Registro {
    std::vector<std::string> lineas;
    bool consume = false;
};

Registro &registro_de(const vemospy_bloque_t *bloque)
{
    return *static_cast<Registro *>(vemospy_lee_puntero(bloque, 0));
}

void al_teclear(EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    Registro &r = registro_de(bloque);
    r.lineas.push_back("tecla " + std::to_string(evttecla_getCode(evento)) +
                       (inputevt_estaPulsadoControl(evento) ? " ctrl" : ""));
    if (r.consume)
        evttecla_consume(evento);
}

void al_clic(EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    ULONG x, y;
    evtraton_getPunto(evento, &x, &y);
    registro_de(bloque).lineas.push_back("raton " + std::to_string(evtraton_getRanura(evento)) + " " +
                                         std::to_string(x) + "," + std::to_string(y) +
                                         (dialogo_getDialogoRaton(evento) != nullptr ? " en dialogo" : ""));
}

void al_seleccionar(EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    CajaSel_t *caja = cajasel_getCajaSeleccion(evtitsel_getComponente(evento));
    registro_de(bloque).lineas.push_back("seleccion " + std::to_string(cajasel_getIndiceSeleccionado(caja)));
    evtitsel_noContinuarEncadenamiento(evento);
}

TEST_F(Eventos, KeysMouseAndSelections)
{
    Registro r;
    Panel_t *panel = panel_crea("p");
    Componente_t *zona = boton_crea_u("zona", u"Zona", nullptr);
    comp_anadeReceptorTecla(zona, rcptecla_creaConDato(0, al_teclear, 0, vemospy_parametro(1, 8, &r)));
    comp_anadeReceptorTecla(zona, rcptecla_creaConDato('C', al_teclear, TECLA_MOD_CONTROL, vemospy_parametro(1, 8, &r)));
    comp_anadeReceptorRaton(zona, rcpraton_creaConDato(al_clic, nullptr, nullptr, al_clic, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, vemospy_parametro(1, 8, &r)));
    panel_anade(panel, zona);
    CajaSel_t *caja = cajasel_crea("caja");
    cajasel_anade_u(caja, u"uno");
    cajasel_anade(caja, "dos");
    comp_anadeReceptorSeleccion(cajasel_getComp(caja), rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &r)));
    comp_anadeReceptorSeleccion(cajasel_getComp(caja), rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &r)));
    panel_anade(panel, cajasel_getComp(caja));
    usuario.espera("d", [&](Dialogo &d) {
        d.tecla("zona", 'C', TECLA_MOD_CONTROL);
        d.doble_click("zona");
        d.raton("zona", RATON_CLIC, 3, 4);
        d.selecciona("caja", 1);
        r.consume = true;
        d.tecla("zona", 0x1B);
        EXPECT_TRUE(d.abierto()) << "a consumed Escape does not reach the dialog";
        r.consume = false;
        d.tecla("zona", 0x1B);
        EXPECT_FALSE(d.abierto());
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(r.lineas, (std::vector<std::string>{"tecla 67 ctrl", "tecla 67 ctrl", "raton 1 0,0 en dialogo",
                                                  "raton 4 0,0 en dialogo", "raton 1 3,4 en dialogo", "seleccion 1",
                                                  "tecla 27", "tecla 27"}));
}

}  // namespace

namespace {

void al_redibujar(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    ++*static_cast<int *>(vemospy_lee_puntero(bloque, 0));
}

TEST_F(Eventos, RedrawRaisesEventSixAndCountsARefreshByKind)
{
    int redibujos = 0;
    Panel_t *panel = panel_crea("p");
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_REDIBUJO, al_redibujar,
                                                                     vemospy_parametro(1, 8, &redibujos)));
    ULONG antes = toolkit_num_refrescos("panel");
    comp_dibuja(panel_getComp(panel));
    comp_dibuja(panel_getComp(panel));
    EXPECT_EQ(redibujos, 2);
    EXPECT_EQ(toolkit_num_refrescos("panel"), antes + 2);
    panel_destruye(&panel);
}

TEST_F(Eventos, ClosingALayerAcceptsItsDataWhenAsked)
{
    ULONG uno = 1, dos = 2;
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    EditULong_t *e1 = nousar_editulon_crea_u("uno", &uno, 0, 0, FALSO, 145, nullptr, 65535);
    EditULong_t *e2 = nousar_editulon_crea_u("dos", &dos, 0, 0, FALSO, 145, nullptr, 65535);
    panel_anade(capas, editulon_getComp(e1));
    panel_anade(capas, editulon_getComp(e2));
    editulon_setNumero(e1, 10);
    editulon_setNumero(e2, 20);
    dispcapa_cerrar(capas, 0, CIERTO);
    EXPECT_EQ(uno, 10u);
    EXPECT_EQ(dispcapa_getCapa(capas), 0u) << "the later layer moved down";
    dispcapa_cerrarSinAceptar(capas, 0);
    EXPECT_EQ(dos, 2u);
    EXPECT_EQ(dispcapa_getCapa(capas), VO_ULONG_NINGUNO);
    panel_destruye(&capas);
}

}  // namespace
