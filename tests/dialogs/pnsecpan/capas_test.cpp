// The layered wizard panel as the panel builders give it: layers, frames, scripts, colours.
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using Capas = AsistentePrueba;

using Constructor = std::function<Panel_t *(pnsecpan_t **, VOBOOL *)>;

// Puts one way of building the layered panel under a common signature, so that a single test can
// drive the kinds in the table. The two flags tell that test which parts to expect.
struct Constructora {
    const char *nombre;
    Constructor construye;
    bool con_guion_posible;  // the kind carries a script with several stages
    bool con_marco;          // stage panels sit in a frame "usuario"
};

// The builders that take an activation callback output get null for it, since only the structure
// of the panel is examined here.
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
         // Starts as null and has to stay null, because the sequences built from this table have
         // no common panel.
         Panel_t *comun = nullptr;
         Panel_t *p = pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(s, nullptr, FALSO, r, &comun);
         EXPECT_EQ(comun, nullptr) << "no common panel";
         return p;
     },
     true, true},
    {"simple (4)",
     [](pnsecpan_t **s, VOBOOL *r) {
         *r = FALSO;
         // This builder has no resizable output, so the lambda has already written FALSO itself
         // and the later check of that answer holds by construction for this kind.
         return pnsecpan_panel_simple(s);
     },
     true, true},
};

// Looks for the three names whatever the number of stages, so a one-stage script with a stray B or
// C button gives a count above 1 and fails.
ULONG num_botones(Componente_t *guion)
{
    ULONG n = 0;
    for (const char *nombre : {"A", "B", "C"})
        if (tkusuario_busca(guion, nombre) != nullptr)
            ++n;
    return n;
}

// Runs 5 kinds by 3 script settings by 2 stage counts, 30 panels in all, and derives from the
// flags of the table what each of them must contain.
TEST_F(Capas, EveryKindGivesALayerPerStageAndAScriptWhenItHasOne)
{
    // "izquierda" is what a sequence does without the attribute for the top, so with three stages
    // it sets nothing and builds the same as "ninguno". The two differ only for a single stage,
    // where "izquierda" asks for the script explicitly.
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
                // An output the builder forgot to write would still hold 7 and fail the comparison
                // with FALSO below.
                VOBOOL redimensionable = 7;
                Panel_t *capas = c.construye(&s, &redimensionable);
                // Fatal, because the queries that follow start from this panel.
                ASSERT_NE(capas, nullptr);
                EXPECT_NE(s, nullptr) << "the host keeps its pointer";
                Componente_t *raiz = panel_getComp(capas);
                EXPECT_STREQ(detalle(raiz).nombre, "etapas_asistente");
                EXPECT_EQ(dispcapa_getCapa(capas), 0u);
                ASSERT_EQ(tkusuario_num_hijos(raiz), num_etapas);
                for (ULONG i = 0; i < num_etapas; ++i) {
                    const std::string &nombre = nombres[i];
                    // Children of the root are taken by position, which also checks that the
                    // layers keep the order in which the stages were appended.
                    Componente_t *capa = tkusuario_hijo(raiz, i);
                    EXPECT_STREQ(detalle(capa).nombre, nombre.c_str());
                    EXPECT_NE(busca(capa, "asistente"), nullptr);
                    EXPECT_EQ(busca(capa, "usuario") != nullptr, c.con_marco);
                    EXPECT_NE(busca(capa, "panel_" + nombre), nullptr);
                }
                // For a kind that can carry a script, one stage gives it with "izquierda" or
                // "arriba" and not with "ninguno"; three stages give it in the three settings. The
                // kind without a script never has one, even when the attributes ask for it.
                bool con_guion = c.con_guion_posible && (num_etapas > 1 || guion != Guion::ninguno);
                Componente_t *script = busca(raiz, "guion");
                // Fatal on a mismatch, so the button queries below are not run on a null script.
                ASSERT_EQ(script != nullptr, con_guion);
                if (con_guion) {
                    EXPECT_EQ(num_botones(script), num_etapas);
                    // The buttons are built differently by position: the top script has an "ico"
                    // component in them, the left one a "gui". The separating line goes with the
                    // top script only.
                    const char *icono = guion == Guion::arriba ? "A/ico" : "A/gui";
                    EXPECT_NE(busca(script, icono), nullptr);
                    EXPECT_EQ(busca(raiz, "linea_horizontal") != nullptr, guion == Guion::arriba);
                }
                EXPECT_EQ(redimensionable, FALSO) << "alignment 0";
                // The test releases the panel alone; the sequence gets no release of its own.
                panel_destruye(&capas);
            }
    espera_nada_vivo();
}

// The stage panel in its frame by alignment: (capsule codes, border) and the resizable answer,
// for a panel that does not and one that does resize.
TEST_F(Capas, AlignmentPlacesTheStagePanelInItsFrame)
{
    // Alignments 0 to 2 wrap the stage panel in a capsule, and 3 puts the panel straight into the
    // frame and answers resizable even for a fixed one. Alignments 4, 5 and 6 depend on the panel:
    // a fixed one is placed as with 0, 2 and 1 respectively, a resizable one as with 3. With 0 a
    // resizable panel still gets the capsule and the answer FALSO.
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
        // Has to be set before anade_etapa, which passes the alignment by value; redimensionable
        // is read later, when panel_etapa runs.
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
        // The parent tells the two placements apart: it is the frame itself when there is no
        // capsule.
        Componente_t *capsula = tkusuario_padre(panel);
        if (c.capsula.empty()) {
            EXPECT_EQ(capsula, usuario);
        } else {
            tkusuario_detalle_t d = detalle(capsula);
            EXPECT_STREQ(d.nombre, "capsula");
            // Copied with its own length, so a missing or extra code fails as well as a wrong one.
            EXPECT_EQ(std::vector<ULONG>(d.alineaciones, d.alineaciones + d.num_alineaciones), c.capsula);
            // The frame is redrawn with the panel.
            ULONG antes = toolkit_num_refrescos("panel");
            // One redraw of the stage panel has to raise the counter by two, once for the panel
            // and once for its frame. The counter is read just before, so redraws made while
            // building do not matter.
            comp_dibuja(panel);
            EXPECT_EQ(toolkit_num_refrescos("panel"), antes + 2);
        }
        // The border belongs to whichever component sits directly in the frame, the capsule or the
        // bare panel.
        EXPECT_EQ(detalle(c.capsula.empty() ? panel : capsula).borde, c.borde);
        EXPECT_EQ(redimensionable, c.responde);
        panel_destruye(&capas);
    }
    espera_nada_vivo();
}

// Compares the finished components with colours asked of the palette, so the expectations follow
// the theme in force instead of fixed values.
TEST_F(Capas, ColoursAndLooksByKind)
{
    const ULONG PANEL = pnpaleta_color_rgbe_tema_fondo_panel();
    // boton_activo is the background of the current stage's script button, and etapa that of the
    // frame and of the scroll. The last two colours are read only when plano is set; the other
    // rows leave them 0.
    struct Caso {
        const char *nombre;
        std::function<Panel_t *(pnsecpan_t **)> construye;
        ULONG boton_activo, etapa;
        bool plano;
        ULONG plano_fondo, plano_borde;
    } casos[] = {
        {"kind 0", [](pnsecpan_t **s) { return pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(s, nullptr, FALSO, nullptr, nullptr); },
         pnpaleta_color_rgbe_tema_fondo(49), pnpaleta_color_rgbe_tema_fondo(50), false, 0, 0},
        {"kind 0, card", [](pnsecpan_t **s) { return pnsecpan_panel_en_capas_para_asistente_con_aspecto_ficha(s, nullptr, FALSO, nullptr); },
         pnpaleta_color_rgbe_tema_fondo(49), pnpaleta_color_rgbe_tema_fondo(50), true,
         pnpaleta_color_rgbe_tema_fondo(51), pnpaleta_color_rgbe_tema_borde(52)},
        {"kind 1", [](pnsecpan_t **s) { return pnsecpan_panel_en_capas_para_asist_con_guion(s, nullptr, FALSO, nullptr); },
         PANEL, PANEL, false, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pnsecpan_t *s = secuencia_de({"A", "B"});
        Panel_t *capas = c.construye(&s);
        Componente_t *raiz = panel_getComp(capas);
        // A is the stage shown after building, so its button is the active one.
        EXPECT_EQ(detalle(boton_guion(capas, "A")).color_fondo, c.boton_activo);
        EXPECT_EQ(detalle(busca(raiz, "usuario")).color_fondo, c.etapa);
        EXPECT_EQ(detalle(busca(raiz, "scroll")).color_fondo, c.etapa);
        tkusuario_detalle_t panel = detalle(busca(raiz, "panel_A"));
        EXPECT_EQ(panel.con_aspecto_plano == CIERTO, c.plano);
        if (c.plano) {
            // The flat look is compared as four values in order, with the background and the
            // border colour last.
            EXPECT_EQ(std::vector<ULONG>(panel.aspecto_plano, panel.aspecto_plano + 4),
                      (std::vector<ULONG>{6, 1, c.plano_fondo, c.plano_borde}));
        }
        panel_destruye(&capas);
    }
    // Kind 2: the bare stage panel takes the stage colour itself.
    pnsecpan_t *s = secuencia_de({"A", "B"});
    Panel_t *capas = pnsecpan_panel_en_capas_para_asistente(&s, nullptr, FALSO, nullptr);
    EXPECT_EQ(detalle(busca(panel_getComp(capas), "panel_A")).color_fondo, PANEL);
    panel_destruye(&capas);
    espera_nada_vivo();
}

// Builds the same two-stage wizard with a picture in light and in dark mode and looks at the frame
// of the first stage.
TEST_F(Capas, TheBackgroundPictureUnlessInDarkMode)
{
    for (VOBOOL oscuro : {FALSO, CIERTO}) {
        SCOPED_TRACE(oscuro ? "dark" : "light");
        // Set before the panel is built, because the finished frame is what gets examined.
        pnpaleta_set_dark_mode(oscuro);
        pnsecpan_t *s = secuencia_de({"A", "B"});
        pnsecpan_set_imagen_fondo_secuencia_paneles(s, icono());
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
        tkusuario_detalle_t usuario_a = detalle(busca(panel_getComp(capas), "usuario"));
        EXPECT_EQ(usuario_a.imagen_fondo != nullptr, oscuro == FALSO);
        // Picture and colour exclude each other: in light mode the frame has the picture and no
        // colour of its own, in dark mode it loses the picture and takes the panel colour.
        EXPECT_EQ(usuario_a.color_fondo, oscuro ? pnpaleta_color_rgbe_tema_fondo_panel() : VO_ULONG_NINGUNO);
        panel_destruye(&capas);
    }
    espera_nada_vivo();
}

// The title group: the stage's own setting, or the sequence's; 20 around a fixed panel, 25
// around a resizable one, the wrapper a standard margin below the title.
TEST_F(Capas, TheStagesTitleAroundItsPanel)
{
    // The stage's setting wins in both directions: 0 hides the title although the sequence asks
    // for titles, and 1 shows it although the sequence does not. With -1 the setter is not called
    // and the sequence decides.
    struct Caso {
        bool de_secuencia;
        int de_etapa;  // -1 unset, else the VOBOOL given
        bool redimensionable;
        bool titulo;
    } casos[] = {
        {false, -1, false, false}, {true, -1, false, true}, {true, 0, false, false},
        {false, 1, false, true},   {false, 1, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.de_secuencia) + " " + std::to_string(c.de_etapa) + " " +
                     std::to_string(c.redimensionable));
        pnsecpan_t *s = pnsecpan_crea_vacio();
        if (c.de_secuencia)
            pnsecpan_set_atributo_mostrar_titulos_etapa_en_paneles(s);
        etapa_t &a = etapa("A", u"Datos de la obra");
        a.redimensionable = c.redimensionable;
        // Alignment 3 places fixed and resizable panels alike, without a capsule, so the
        // differences measured below come from the title group.
        a.alineacion = 3;
        anade_etapa(s, a);
        // The call names no stage, so it has to follow the append of the stage it is meant for.
        if (c.de_etapa >= 0)
            pnsecpan_set_muestra_titulo_etapa_en_panel(s, static_cast<VOBOOL>(c.de_etapa));
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
        Componente_t *grupo = busca(panel_getComp(capas), "grupo");
        // Fatal on a mismatch, since the checks below read inside the group.
        ASSERT_EQ(grupo != nullptr, c.titulo);
        if (c.titulo) {
            EXPECT_EQ(orv2_testing::utf8(comp_getTexto_u(busca(grupo, "titulo"))), "Datos de la obra");
            EXPECT_EQ(detalle(grupo).margen[0], c.redimensionable ? 25u : 20u);
            // The wrapper has no name to search for here, so it is reached as the parent of the
            // stage panel.
            Componente_t *envoltorio = tkusuario_padre(busca(grupo, "panel_A"));
            EXPECT_EQ(detalle(envoltorio).margen[2], pnpaleta_tamano(0));
            // The wrapper is attached for a fixed panel and not for a resizable one.
            EXPECT_EQ(detalle(envoltorio).pegado, c.redimensionable ? FALSO : CIERTO);
        }
        panel_destruye(&capas);
    }
    espera_nada_vivo();
}

// Covers three cases in turn: a common panel with somewhere to go, the same without an output for
// it, and a sequence bound to an item. In the last two the builder reports the problem and still
// gives a panel.
TEST_F(Capas, WhatThePanelBuildersHandOutAndRefuse)
{
    // The common panel's holder, filled by its maker.
    pnsecpan_t *s = secuencia_de({"A", "B"});
    pnsecpan_anade_panel_comun_datos_u(s, panel_1dato, crea_dato("comun"), destruye_dato, nullptr);
    Panel_t *comun = nullptr;
    Callback *activa_capa = nullptr;
    VOBOOL redimensionable = 7;
    Panel_t *capas =
        pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(&s, &activa_capa, FALSO, &redimensionable, &comun);
    ASSERT_NE(comun, nullptr);
    // The holder has a name of its own, and what the maker built is found inside it.
    EXPECT_STREQ(detalle(panel_getComp(comun)).nombre, "pn_dinamico_comun_asistente");
    EXPECT_NE(busca(panel_getComp(comun), "comun"), nullptr);
    EXPECT_NE(activa_capa, nullptr);
    EXPECT_EQ(redimensionable, FALSO);
    panel_destruye(&capas);
    // The common panel is handed out apart from the layers, so the caller has two panels to
    // destroy.
    panel_destruye(&comun);

    // Without an output for it the common panel is reported and left out.
    s = secuencia_de({"A", "B"});
    pnsecpan_anade_panel_comun_datos_u(s, panel_1dato, crea_dato("comun"), destruye_dato, nullptr);
    // Empties the log of the first case, whose common panel was built, so that the count below
    // sees this build alone.
    diario().clear();
    capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(panel_dinamico_comun_opc_si_hay) != NULL"});
    EXPECT_EQ(std::count(diario().begin(), diario().end(), "panel comun"), 0) << "its maker never runs";
    panel_destruye(&capas);

    // A sequence that edits an item: reported; its item stages get none.
    obra_t *obra = crea_obra("A");
    // The sequence receives the address of the host's pointer, but the item remains the host's, as
    // the checks after the panel is gone show.
    s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    anade_etapa_obra(s, "obra", u"Obra");
    diario().clear();
    capas = pnsecpan_panel_simple(&s);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(*secuencia_paneles)->tipo_copia_item == i_SIN_ITEM"});
    // The whole log is compared, so the item stage was built exactly once, and with a null item.
    EXPECT_EQ(diario(), std::vector<std::string>{"panel (sin obra)"});
    panel_destruye(&capas);
    // Reading the item after the panel is destroyed shows that neither the build nor the
    // destruction touched it; the test then destroys it itself.
    EXPECT_EQ(obra->nombre, "A");
    destruye_obra(&obra);
    espera_nada_vivo();
}

// A stage marked to refresh on its first showing does so once the panel is shown, also for a
// change the host made after building it.
TEST_F(Capas, AMarkedStageRefreshesTheScriptWhenFirstShown)
{
    // The unmarked pass is the control: the same change of visibility must leave its script as it
    // was built.
    for (bool marcada : {false, true}) {
        SCOPED_TRACE(marcada ? "marked" : "not marked");
        pnsecpan_t *s = pnsecpan_crea_vacio();
        etapa_t &a = etapa("A");
        anade_etapa(s, a);
        // The call names no stage, so its place matters: after A is appended and before B, the
        // mark falls on A, the stage shown first.
        if (marcada)
            pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(s);
        etapa_t &b = etapa("B");
        b.visible = FALSO;
        anade_etapa(s, b);
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
        // A is current and enabled, with cursor 0; B was invisible when the script was made, so
        // its button is disabled.
        EXPECT_EQ(cursores_guion(capas, {"A", "B"}), "0 -");
        // visible_etapa reads this field at each call, so B counts as visible only if the script
        // asks again.
        b.visible = CIERTO;
        // Registered before the launch, because the check has to run while the dialog is on
        // screen. In the marked pass B's button goes from "-" to cursor 10; in the other it stays
        // disabled.
        usuario.espera("host", [&](Dialogo &) {
            EXPECT_EQ(cursores_guion(capas, {"A", "B"}), marcada ? "0 10" : "0 -");
        });
        // The panel is handed to the dialog, and the test does not destroy it afterwards.
        dlgokcan_lanzaDialogoAceptado_u("host", nullptr, u"Host", capas, FALSO);
        // Confirms that the scripted user finished; otherwise a check that never ran would pass
        // unnoticed.
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    espera_nada_vivo();
}

}  // namespace
