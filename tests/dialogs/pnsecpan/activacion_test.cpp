// Activation of a stage: moves through the wizard, the host's regeneration, what is rebuilt, the
// reviewed flags, the target after a regeneration, the guard.
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using Activacion = AsistentePrueba;

const std::vector<std::string> ABCD = {"A", "B", "C", "D"};

std::string mostrada(Dialogo &d)
{
    Componente_t *capas = d.componente("etapas_asistente");
    ULONG capa = dispcapa_getCapa(panel_getPanel(capas));
    return capa < ABCD.size() ? ABCD[capa] : "(none)";
}

// A wizard over A, B (invisible), C and D, moved by the user. After each move: the stage shown,
// Previous and Next, and the shown layer's script (cursors: 10 where a click goes, "-" a
// disabled button; icons: 2 current, o reviewed, . not).
TEST_F(Activacion, TheStageMovesOfAWizard)
{
    struct Movimiento {
        const char *movimiento;  // "siguiente", "anterior" or a stage's button
        const char *mostrada;
        bool anterior, siguiente;
        const char *cursores;
        const char *iconos;
    } movimientos[] = {
        {"siguiente", "C", true, true, "10 - 0 10", "o o 2 ."},
        {"siguiente", "D", true, false, "10 - 10 0", "o o o 2"},
        {"A", "A", false, true, "0 - 10 0", "2 . . ."},
        {"D", "A", false, true, "0 - 10 0", "2 . . ."},  // C lies between, not reviewed
        {"C", "C", true, true, "10 - 0 10", "o o 2 ."},  // B is invisible
        {"anterior", "A", false, true, "0 - 10 0", "2 . . ."},
    };
    pnsecpan_t *s = secuencia_de(ABCD);
    etapas_[1].visible = FALSO;
    usuario.espera("asis", [&](Dialogo &d) {
        EXPECT_EQ(mostrada(d), "A");
        Panel_t *capas = panel_getPanel(d.componente("etapas_asistente"));
        EXPECT_EQ(cursores_guion(capas, ABCD), "0 - 10 0");
        for (const Movimiento &m : movimientos) {
            SCOPED_TRACE(std::string(m.movimiento) + " from " + mostrada(d));
            if (std::string(m.movimiento).size() == 1)
                d.pulsa_etapa(m.movimiento);
            else
                d.pulsa(m.movimiento);
            EXPECT_EQ(mostrada(d), m.mostrada);
            EXPECT_EQ(comp_estaActivo(d.componente("anterior")) == CIERTO, m.anterior);
            EXPECT_EQ(comp_estaActivo(d.componente("siguiente")) == CIERTO, m.siguiente);
            EXPECT_EQ(cursores_guion(capas, ABCD), m.cursores);
            EXPECT_EQ(iconos_guion(capas, ABCD), m.iconos);
            EXPECT_EQ(toolkit_getReloj(), FALSO);
            EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
        }
        d.finaliza();
    });
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("asis", u"Asistente", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(s, nullptr);
    espera_nada_vivo();
}

// What each move builds: every stage with the default size and a regeneration, the target only
// otherwise; the regenerate callback runs once as the panel is built and once per move.
TEST_F(Activacion, ConstructorsAndRegenerationsPerMove)
{
    struct Caso {
        ULONG tamanyo;
        bool regenera;
        std::vector<int> al_construir;  // constructors of A, B, C as the panel is built
        std::vector<int> por_movimiento;
        VOBOOL redimensionable;
    } casos[] = {
        {0, false, {1, 1, 1}, {0, 1, 0}, FALSO},
        {0, true, {1, 1, 1}, {1, 1, 1}, FALSO},
        {1, false, {1, 0, 0}, {0, 1, 0}, CIERTO},
        {1, true, {1, 0, 0}, {0, 1, 0}, CIERTO},
        {2, true, {1, 0, 0}, {0, 1, 0}, CIERTO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("size " + std::to_string(c.tamanyo) + (c.regenera ? " with regeneration" : ""));
        etapa_t &a = etapa("A");
        etapa_t &b = etapa("B");
        etapa_t &cc = etapa("C");
        regeneracion_t regeneracion{{&a, &b, &cc}};
        pnsecpan_t *s = pnsecpan_crea_vacio();
        if (c.regenera) {
            regenerada(regeneracion, s);
        } else {
            for (etapa_t *e : regeneracion.etapas)
                anade_etapa(s, *e);
        }
        pnsecpan_set_atributo_tamanyo_dialogo(s, c.tamanyo);
        Callback *activa_capa = nullptr;
        VOBOOL redimensionable = 7;
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, &redimensionable);
        EXPECT_EQ(regeneracion.veces, c.regenera ? 1 : 0);
        EXPECT_EQ((std::vector<int>{a.construida, b.construida, cc.construida}), c.al_construir);
        EXPECT_EQ(redimensionable, c.redimensionable);
        if (c.tamanyo != 0) {
            ULONG ancho = 0, alto = 0;
            tkusuario_dim_minima(busca(tkusuario_hijo(panel_getComp(capas), 1), "fondo_vacio"), &ancho, &alto);
            EXPECT_EQ(ancho, c.tamanyo == 1 ? 1800u : 0u) << "a placeholder of the dialog's size";
        }
        std::vector<int> antes = {a.construida, b.construida, cc.construida};
        EXPECT_EQ(activa(activa_capa, 1), 1);
        EXPECT_EQ(regeneracion.veces, c.regenera ? 2 : 0);
        std::vector<int> despues = {a.construida, b.construida, cc.construida};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(despues[i] - antes[i], c.por_movimiento[i]) << "stage " << i;
        EXPECT_NE(busca(tkusuario_hijo(panel_getComp(capas), 1), "panel_B"), nullptr);
        panel_destruye(&capas);
    }
    // A size above 2 is built as 0.
    pnsecpan_t *s = secuencia_de({"A", "B"});
    pnsecpan_set_atributo_tamanyo_dialogo(s, 3);
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    EXPECT_NE(busca(tkusuario_hijo(panel_getComp(capas), 1), "panel_B"), nullptr);
    panel_destruye(&capas);
    espera_nada_vivo();
}

// The regenerated list decides the target and carries the reviewed flags by index.
TEST_F(Activacion, TheTargetAndTheReviewedFlagsAfterARegeneration)
{
    etapa_t &a = etapa("A");
    etapa_t &d1 = etapa("D");
    etapa_t &b = etapa("B");
    etapa_t &c = etapa("C");
    etapa_t &d2 = etapa("D", u"D otra");
    regeneracion_t regeneracion{{&a, &d1, &b, &c, &d2}, {true, false, true, true, false}};
    pnsecpan_t *s = regenerada(regeneracion);
    Callback *activa_capa = nullptr;
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);

    struct Paso {
        std::vector<bool> en_lista;  // A, D, B, C, D otra
        int32_t pedida;
        int32_t mostrada;
        std::vector<std::string> nombres;
        const char *iconos;
    } pasos[] = {
        // Activating the shown stage again while the list grows keeps the flags by index.
        {{true, false, true, true, false}, 2, 2, {"A", "B", "C"}, "o o 2"},
        {{true, false, true, true, true}, 2, 2, {"A", "B", "C", "D"}, "o o 2 ."},
        // Past the end: the stage after the one left (C), kept within the shorter list.
        {{true, false, true, false, false}, 3, 1, {"A", "B"}, "o 2"},
        // More than one step beyond: the first stage with the name now at the target.
        {{true, true, true, false, true}, 3, 1, {"A", "D", "B"}, "o 2 ."},
        // No stage left: nothing shown, -1 written back.
        {{false, false, false, false, false}, 0, -1, {}, ""},
        {{true, false, true, false, false}, 1, 1, {"A", "B"}, "o 2"},
    };
    activa(activa_capa, 2);
    for (const Paso &p : pasos) {
        SCOPED_TRACE("asking " + std::to_string(p.pedida) + " of " + std::to_string(p.nombres.size()));
        regeneracion.en_lista = p.en_lista;
        EXPECT_EQ(activa(activa_capa, p.pedida), p.mostrada);
        EXPECT_EQ(tkusuario_num_hijos(panel_getComp(capas)),
                  static_cast<ULONG>(std::count(p.en_lista.begin(), p.en_lista.end(), true)));
        if (p.mostrada >= 0) {
            EXPECT_EQ(dispcapa_getCapa(capas), static_cast<ULONG>(p.mostrada));
            EXPECT_EQ(iconos_guion(capas, p.nombres), p.iconos);
        }
    }
    EXPECT_TRUE(toma_informes().empty());
    panel_destruye(&capas);
    espera_nada_vivo();
}

TEST_F(Activacion, AnActivationFromTheRegenerateCallbackIsRefused)
{
    etapa_t &a = etapa("A");
    etapa_t &b = etapa("B");
    regeneracion_t regeneracion{{&a, &b}};
    pnsecpan_t *s = regenerada(regeneracion);
    Callback *activa_capa = nullptr;
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);
    regeneracion.activa_desde_dentro = activa_capa;
    EXPECT_EQ(activa(activa_capa, 1), 1);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"secuencia_paneles->se_esta_regenerando_secuencia_paneles == FALSO"});
    EXPECT_EQ(a.construida, 2);
    EXPECT_EQ(toolkit_getReloj(), FALSO);
    EXPECT_EQ(pnpaleta_num_tipos_panel_apilados(), 0u);
    regeneracion.activa_desde_dentro = nullptr;
    panel_destruye(&capas);
    espera_nada_vivo();
}

// The layered panel hears every edit inside its stages: none of them is a change of stage.
TEST_F(Activacion, TypingIntoAStageActivatesNothing)
{
    etapa_t &a = etapa("A");
    etapa_t &b = etapa("B");
    regeneracion_t regeneracion{{&a, &b}};
    pnsecpan_t *s = regenerada(regeneracion);
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
    usuario.espera("host", [&](Dialogo &d) {
        diario().clear();
        d.escribe("num_A", "12");
        EXPECT_EQ(regeneracion.veces, 1);
        EXPECT_TRUE(diario().empty());
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("host", nullptr, u"Host", capas, FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(a.numero, 12u);
    espera_nada_vivo();
}

TEST_F(Activacion, TheCallbackChecksItsIndex)
{
    pnsecpan_t *s = secuencia_de({"A", "B", "C"});
    Callback *activa_capa = nullptr;
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);
    EXPECT_EQ(activa(activa_capa, 7), 2);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"destino < num_etapas"});
    EXPECT_EQ(activa(activa_capa, -3), 0);
    EXPECT_EQ(toma_informes().size(), 1u) << "the conversion reports a negative index";
    callback_nousar_lanza_void_dato(activa_capa, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(parametro_ind_capa_a_activar) != NULL"});
    EXPECT_EQ(dispcapa_getCapa(capas), 0u);
    panel_destruye(&capas);

    // Without stages no layer is shown and -1 comes back.
    s = pnsecpan_crea_vacio();
    capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);
    EXPECT_EQ(tkusuario_num_hijos(panel_getComp(capas)), 0u);
    EXPECT_EQ(activa(activa_capa, 0), -1);
    panel_destruye(&capas);
    EXPECT_TRUE(toma_informes().empty());
    espera_nada_vivo();
}

}  // namespace
