// The layered wizard panel as the panel builders give it: layers, frames, scripts, colours.
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using Capas = AsistentePrueba;

using Constructor = std::function<Panel_t *(pnsecpan_t **, VOBOOL *)>;

struct Constructora {
    const char *nombre;
    Constructor construye;
    bool con_guion_posible;  // the kind carries a script with several stages
    bool con_marco;          // stage panels sit in a frame "usuario"
};

const Constructora constructoras[] = {
    {"para_asistente (2)",
     [](pnsecpan_t **s, VOBOOL *r) { return pnsecpan_panel_en_capas_para_asistente(s, nullptr, FALSO, r); }, false,
     false},
    {"con_guion (1)",
     [](pnsecpan_t **s, VOBOOL *r) { return pnsecpan_panel_en_capas_para_asist_con_guion(s, nullptr, FALSO, r); },
     true, true},
    {"aspecto_ficha (0)",
     [](pnsecpan_t **s, VOBOOL *r) {
         return pnsecpan_panel_en_capas_para_asistente_con_aspecto_ficha(s, nullptr, FALSO, r);
     },
     true, true},
    {"guion_y_color (0)",
     [](pnsecpan_t **s, VOBOOL *r) {
         Panel_t *comun = nullptr;
         Panel_t *p = pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(s, nullptr, FALSO, r, &comun);
         EXPECT_EQ(comun, nullptr) << "no common panel";
         return p;
     },
     true, true},
    {"simple (4)",
     [](pnsecpan_t **s, VOBOOL *r) {
         *r = FALSO;
         return pnsecpan_panel_simple(s);
     },
     true, true},
};

ULONG num_botones(Componente_t *guion)
{
    ULONG n = 0;
    for (const char *nombre : {"A", "B", "C"})
        if (tkusuario_busca(guion, nombre) != nullptr)
            ++n;
    return n;
}

TEST_F(Capas, EveryKindGivesALayerPerStageAndAScriptWhenItHasOne)
{
    enum class Guion { izquierda, arriba, ninguno };
    for (const Constructora &c : constructoras)
        for (Guion guion : {Guion::izquierda, Guion::arriba, Guion::ninguno})
            for (ULONG num_etapas : {1u, 3u}) {
                SCOPED_TRACE(std::string(c.nombre) + " script " + std::to_string(static_cast<int>(guion)) + " stages " +
                             std::to_string(num_etapas));
                std::vector<std::string> nombres = {"A", "B", "C"};
                nombres.resize(num_etapas);
                pnsecpan_t *s = secuencia_de(nombres);
                if (guion == Guion::arriba)
                    pnsecpan_set_atributo_mostrar_guion_asistente_arriba(s);
                // "ninguno" with one stage; with the attribute one stage has a script too.
                if (guion != Guion::ninguno && num_etapas == 1)
                    pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(s);
                VOBOOL redimensionable = 7;
                Panel_t *capas = c.construye(&s, &redimensionable);
                ASSERT_NE(capas, nullptr);
                EXPECT_NE(s, nullptr) << "the host keeps its pointer";
                Componente_t *raiz = panel_getComp(capas);
                EXPECT_STREQ(detalle(raiz).nombre, "etapas_asistente");
                EXPECT_EQ(dispcapa_getCapa(capas), 0u);
                ASSERT_EQ(tkusuario_num_hijos(raiz), num_etapas);
                for (ULONG i = 0; i < num_etapas; ++i) {
                    const std::string &nombre = nombres[i];
                    Componente_t *capa = tkusuario_hijo(raiz, i);
                    EXPECT_STREQ(detalle(capa).nombre, nombre.c_str());
                    EXPECT_NE(busca(capa, "asistente"), nullptr);
                    EXPECT_EQ(busca(capa, "usuario") != nullptr, c.con_marco);
                    EXPECT_NE(busca(capa, "panel_" + nombre), nullptr);
                }
                bool con_guion = c.con_guion_posible && (num_etapas > 1 || guion != Guion::ninguno);
                Componente_t *script = busca(raiz, "guion");
                ASSERT_EQ(script != nullptr, con_guion);
                if (con_guion) {
                    EXPECT_EQ(num_botones(script), num_etapas);
                    const char *icono = guion == Guion::arriba ? "A/ico" : "A/gui";
                    EXPECT_NE(busca(script, icono), nullptr);
                    EXPECT_EQ(busca(raiz, "linea_horizontal") != nullptr, guion == Guion::arriba);
                }
                EXPECT_EQ(redimensionable, FALSO) << "alignment 0";
                panel_destruye(&capas);
            }
    espera_nada_vivo();
}

// The stage panel in its frame by alignment: (capsule codes, border) and the resizable answer,
// for a panel that does not and one that does resize.
TEST_F(Capas, AlignmentPlacesTheStagePanelInItsFrame)
{
    struct Caso {
        ULONG alineacion;
        bool redimensionable;
        std::vector<ULONG> capsula;  // empty: the panel itself, in the centre
        ULONG borde;
        VOBOOL responde;
    } casos[] = {
        {0, false, {2, 0}, DISPBORDE_NORTE, FALSO}, {0, true, {2, 0}, DISPBORDE_NORTE, FALSO},
        {1, false, {2, 7}, DISPBORDE_NORTE, FALSO}, {2, false, {4, 5}, DISPBORDE_CENTRO, FALSO},
        {3, false, {}, DISPBORDE_CENTRO, CIERTO},   {3, true, {}, DISPBORDE_CENTRO, CIERTO},
        {4, false, {2, 0}, DISPBORDE_NORTE, FALSO}, {4, true, {}, DISPBORDE_CENTRO, CIERTO},
        {5, false, {4, 5}, DISPBORDE_CENTRO, FALSO}, {5, true, {}, DISPBORDE_CENTRO, CIERTO},
        {6, false, {2, 7}, DISPBORDE_NORTE, FALSO}, {6, true, {}, DISPBORDE_CENTRO, CIERTO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("alignment " + std::to_string(c.alineacion) + (c.redimensionable ? " resizable" : ""));
        etapa_t &e = etapa("A");
        e.alineacion = c.alineacion;
        e.redimensionable = c.redimensionable;
        pnsecpan_t *s = pnsecpan_crea_vacio();
        anade_etapa(s, e);
        VOBOOL redimensionable = 7;
        // Without a script nothing scrolls, so the answer is the frame's.
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, &redimensionable);
        Componente_t *usuario = busca(panel_getComp(capas), "usuario");
        ASSERT_NE(usuario, nullptr);
        Componente_t *panel = busca(usuario, "panel_A");
        Componente_t *capsula = tkusuario_padre(panel);
        if (c.capsula.empty()) {
            EXPECT_EQ(capsula, usuario);
        } else {
            tkusuario_detalle_t d = detalle(capsula);
            EXPECT_STREQ(d.nombre, "capsula");
            EXPECT_EQ(std::vector<ULONG>(d.alineaciones, d.alineaciones + d.num_alineaciones), c.capsula);
            // The frame is redrawn with the panel.
            ULONG antes = toolkit_num_refrescos("panel");
            comp_dibuja(panel);
            EXPECT_EQ(toolkit_num_refrescos("panel"), antes + 2);
        }
        EXPECT_EQ(detalle(c.capsula.empty() ? panel : capsula).borde, c.borde);
        EXPECT_EQ(redimensionable, c.responde);
        panel_destruye(&capas);
    }
    espera_nada_vivo();
}

}  // namespace
