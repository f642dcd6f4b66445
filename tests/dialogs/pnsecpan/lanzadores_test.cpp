// The launch modes: which dialog each launcher shows, the item edited on a copy, what the host
// gets back, and what a cancel leaves.
#include "asistente_prueba.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>
#include <plataforma/docuobj.h>
#include <plataforma/entorno.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using Lanzadores = AsistentePrueba;

using Lanzador = std::function<VOBOOL(pnsecpan_t **)>;

// "opciones=xyz" of describe's first line, or "" for a dialog that is not a wizard.
std::string opciones(Dialogo &d)
{
    std::string primera = d.describe().substr(0, d.describe().find('\n'));
    size_t i = primera.find("opciones=");
    // The key and its equals sign take 9 characters, then come the three digits: "opciones=101"
    // gives "101".
    return i == std::string::npos ? "" : primera.substr(i + 9, 3);
}

// Computed once at start-up, before a fixture exists, so this call must not need anything a
// fixture sets up.
const ULONG GRUPANEL = pnpaleta_color_rgbe_tema_fondo_grupanel(FALSO, FALSO, FALSO);

// Each launcher's dialog is inspected and cancelled. The first two digits follow the last two
// numbers of the launch in reverse: 0, 1, 0 after the sequence gives "011", so the last number is
// the first digit and the middle one the second. The third digit is 1 for the wizards other than
// the two that accept at any moment.
TEST_F(Lanzadores, EachWizardLauncherItsKindOptionsAndEscape)
{
    struct Caso {
        const char *nombre;
        Lanzador lanza;
        const char *clase;
        ULONG color_guion;     // tells kind 0 from the others
        const char *opciones;  // flag_asistente, comprueba_al_volver, option 3
        bool escape_cancela;
        const char *cursor_b;  // clicking B from A: 10, or 0 in kind 3
    } casos[] = {
        {"asistente_u", [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente_u("l", u"Título", s, 0, 1, 1, nullptr, nullptr); },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "111", true, "10"},
        {"asistente", [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente("l", orv2_testing::cp1252("Título").c_str(), s, 0, 0, 1, nullptr, nullptr); },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "101", true, "10"},
        {"sin_color_u",
         [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente_sin_color_u("l", u"Título", s, 0, 1, 0, nullptr, nullptr); },
         "asistente", GRUPANEL, "011", true, "10"},
        {"sin_click_etapas_u",
         [](pnsecpan_t **s) {
             return pnsecpan_lanza_como_asistente_sin_click_etapas_u("l", u"Título", s, 0, 1, 1, nullptr, nullptr);
         },
         "asistente", GRUPANEL, "111", true, "0"},
        {"escape_no_cancela_sin_color_u",
         [](pnsecpan_t **s) {
             return pnsecpan_lanza_como_asistente_escape_no_cancela_sin_color_u("l", u"Título", s, 0, 1, 1, nullptr, nullptr);
         },
         "asistente", GRUPANEL, "111", false, "10"},
        {"secuencia_de_paneles_u",
         [](pnsecpan_t **s) { return pnsecpan_lanza_como_secuencia_de_paneles_u("l", u"Título", s, nullptr, nullptr); },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "011", true, "10"},
        {"secuencia_de_paneles",
         [](pnsecpan_t **s) { return pnsecpan_lanza_como_secuencia_de_paneles("l", orv2_testing::cp1252("Título").c_str(), s, nullptr, nullptr); },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "011", true, "10"},
        {"aceptando_en_cualquier_momento_u",
         [](pnsecpan_t **s) {
             // The two pointers before the last are for the stage index and the last-stage flag;
             // null is accepted when the host wants neither.
             return pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u("l", u"Título", s, nullptr,
                                                                                              nullptr, nullptr, nullptr);
         },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "010", false, "10"},
        {"aceptando_en_cualquier_momento",
         [](pnsecpan_t **s) {
             // The launchers without _u take the title in cp1252, where the accented letter is one
             // byte; the dialog must show the same title as with the wide form.
             return pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento("l", orv2_testing::cp1252("Título").c_str(), s, nullptr,
                                                                                            nullptr, nullptr, nullptr);
         },
         "asistente", pnpaleta_color_rgbe_tema_fondo(48), "010", false, "10"},
        {"simple_u", [](pnsecpan_t **s) { return pnsecpan_lanza_simple_u("l", u"Título", s, nullptr, nullptr); },
         "aceptar_cancelar", GRUPANEL, "", true, "10"},
        {"simple", [](pnsecpan_t **s) { return pnsecpan_lanza_simple("l", orv2_testing::cp1252("Título").c_str(), s, nullptr, nullptr); },
         "aceptar_cancelar", GRUPANEL, "", true, "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pnsecpan_t *s = secuencia_de({"A", "B", "C"});
        usuario.espera("l", [&](Dialogo &d) {
            EXPECT_EQ(d.titulo(), "Título");
            EXPECT_EQ(d.clase(), c.clase);
            EXPECT_EQ(opciones(d), c.opciones);
            EXPECT_EQ(d.escape_cancela(), c.escape_cancela);
            EXPECT_EQ(detalle(d.componente("guion")).color_fondo, c.color_guion);
            Panel_t *capas = panel_getPanel(d.componente("etapas_asistente"));
            EXPECT_EQ(cursores_guion(capas, {"B"}), c.cursor_b);
            d.cancela();
        });
        EXPECT_EQ(c.lanza(&s), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(s, nullptr) << "the launch consumed the sequence";
    }
    espera_nada_vivo();
}

TEST_F(Lanzadores, TheSequencesTitleWinsOverTheLaunchers)
{
    pnsecpan_t *s = secuencia_de({"A", "B"});
    pnsecpan_set_titulo_secuencia_paneles_u(s, u"Propio");
    // The dialog is expected under the sequence's title and not under "l", the identifier given to
    // the launcher. With no lambda the simulated user closes it by accepting, as the CIERTO below
    // shows.
    usuario.espera("Propio");
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"Del lanzador", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// One stage: the accept dialog (resizable with a resizable frame), the wizard only with the
// one-stage attribute; and a single stage that cannot change is never drawn as a card.
TEST_F(Lanzadores, OneStageAndTheCardLook)
{
    // Each row changes one thing from the first: an alignment that resizes, the one-stage
    // attribute, or a stage that comes from a regeneration and so can change. plano expects the
    // card look in the last row alone.
    struct Caso {
        ULONG alineacion;
        bool un_guion;
        bool regenera;
        const char *clase;
        bool redimensionable;
        VOBOOL plano;
    } casos[] = {
        {0, false, false, "aceptar_cancelar", false, FALSO},
        {3, false, false, "aceptar_cancelar", true, FALSO},
        {0, true, false, "asistente", false, FALSO},
        {0, false, true, "aceptar_cancelar", false, CIERTO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.alineacion) + (c.un_guion ? " one-stage script" : "") +
                     (c.regenera ? " regenerated" : ""));
        etapa_t &a = etapa("A");
        a.alineacion = c.alineacion;
        // Declared outside the if so that it outlasts the launch, during which the stages are
        // regenerated; its single list holds A.
        regeneracion_t regeneracion{{&a}};
        pnsecpan_t *s = pnsecpan_crea_vacio();
        if (c.regenera) {
            regenerada(regeneracion, s);
        } else {
            anade_etapa(s, a);
        }
        if (c.un_guion)
            pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(s);
        usuario.espera("l", [&](Dialogo &d) {
            EXPECT_EQ(d.clase(), c.clase);
            EXPECT_EQ(d.redimensionable(), c.redimensionable);
            EXPECT_EQ(detalle(d.componente("panel_A")).con_aspecto_plano, c.plano);
            EXPECT_EQ(d.busca("guion") != nullptr, c.un_guion);
            d.acepta();
        });
        EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 1, 0, 0, nullptr, nullptr), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    // With two stages the card look stays.
    pnsecpan_t *s = secuencia_de({"A", "B"});
    usuario.espera("l", [](Dialogo &d) {
        tkusuario_detalle_t panel = detalle(d.componente("panel_A"));
        EXPECT_EQ(panel.con_aspecto_plano, CIERTO);
        EXPECT_EQ(panel.aspecto_plano[0], 6u);
        EXPECT_EQ(panel.aspecto_plano[2], pnpaleta_color_rgbe_tema_fondo(51));
        EXPECT_EQ(panel.aspecto_plano[3], pnpaleta_color_rgbe_tema_borde(52));
        d.finaliza();
    });
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 1, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    espera_nada_vivo();
}

// Leaves a note each time it is called, so a test can count the rebuilds and see their place among
// the stages' own notes. The note carries the data's name, which shows that the panel got the data
// registered with it.
Panel_t *panel_comun(dato_t *dato)
{
    diario().push_back("comun " + dato->nombre);
    return panel_crea("comun");
}

TEST_F(Lanzadores, TheCommonPanelStandsBesideTheStages)
{
    for (bool asistente : {true, false}) {
        SCOPED_TRACE(asistente ? "wizard" : "accept dialog");
        pnsecpan_t *s = secuencia_de({"A", "B"});
        pnsecpan_anade_panel_comun_datos_u(s, panel_comun, crea_dato("d"), destruye_dato, nullptr);
        diario().clear();
        usuario.espera("l", [&](Dialogo &d) {
            Componente_t *holder = d.componente("pn_dinamico_comun_asistente");
            EXPECT_NE(busca(holder, "comun"), nullptr);
            if (!asistente) {
                // In the accept dialog the stages and the common panel share one parent, with the
                // stages first.
                Componente_t *lado = tkusuario_padre(holder);
                EXPECT_STREQ(detalle(lado).nombre, "sin_guion_comun");
                EXPECT_EQ(tkusuario_hijo(lado, 0), d.componente("etapas_asistente"));
            }
            // Drops the notes of the first activation. What follows is the order of a single move:
            // the stage left is asked first, then the common panel is built, then the panel of the
            // new stage.
            diario().clear();
            d.pulsa_etapa("B");
            EXPECT_EQ(diario(), (std::vector<std::string>{"puede A", "comun d", "panel B"}))
                << "the common panel is rebuilt at every activation";
            d.acepta();
        });
        VOBOOL r = asistente ? pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr)
                             : pnsecpan_lanza_simple_u("l", u"T", &s, nullptr, nullptr);
        EXPECT_EQ(r, CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    espera_nada_vivo();
}

TEST_F(Lanzadores, TheTwoAlignmentTables)
{
    // The types do not fall into unbroken ranges: 12 and 14 go with 4 and 7, while 8 and 11 in
    // between have an alignment of their own.
    struct Caso {
        ULONG tipo_dialogo;
        ULONG alineacion;
    } casos[] = {{0, 0}, {3, 0}, {4, 3}, {7, 3}, {12, 3}, {14, 3}, {8, 4}, {11, 4}, {15, 4}, {16, 4}};
    for (const Caso &c : casos)
        EXPECT_EQ(pnsecpan_tipo_alineacion_dialogo(c.tipo_dialogo), c.alineacion) << c.tipo_dialogo;
    EXPECT_EQ(pnsecpan_tipo_alineacion_dialogo(17), 0u);
    // Reading the reports also empties them; the same single report is expected again at the end
    // of the test.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});

    // A stage in its own dialog takes the type of its alignment.
    struct Dialogo_de {
        ULONG alineacion;
        bool redimensionable;  // the stage panel resizes
        bool dialogo_redimensionable;
    } dialogos[] = {{0, true, false}, {3, false, true}, {5, false, false}, {5, true, true}, {7, false, false}};
    // The alignment decides first: 0 gives a fixed dialog though the panel resizes, and 3 a
    // resizable one though the panel does not. With 5 it is the panel's own setting that decides.
    for (const Dialogo_de &c : dialogos) {
        SCOPED_TRACE(c.alineacion);
        etapa_t &a = etapa("A");
        a.alineacion = c.alineacion;
        a.redimensionable = c.redimensionable;
        pnsecpan_t *s = pnsecpan_crea_vacio();
        anade_etapa(s, a);
        usuario.espera("A", [&](Dialogo &d) {
            EXPECT_EQ(d.redimensionable(), c.dialogo_redimensionable);
            d.acepta();
        });
        EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), CIERTO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    // Five passes leave one report: alignment 7 is the value without a dialog type, and it falls
    // back to a dialog that does not resize.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    espera_nada_vivo();
}

// Three stages over the host's item, the middle one editing its floors.
pnsecpan_t *sobre_obra(obra_t **obra, AsistentePrueba *, etapa_t &a, etapa_t &c)
{
    // The sequence gets the address of the host's pointer, not the item, because accepting
    // replaces the item: the old one is destroyed and the pointer then leads to the edited copy.
    // The host must read *obra again after a launch.
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(obra, copia_obra, destruye_obra, obra_t);
    anade_etapa(s, a);
    anade_etapa_obra(s, "obra", u"Obra");
    anade_etapa(s, c);
    // callback_void notes its name in the diary when called, which is how the tests see whether
    // and when acceptance was announced.
    Callback *aceptado = callback_void("aceptado");
    pnsecpan_append_receptor_aceptado(s, &aceptado);
    return s;
}

// A copy made by copia_obra carries an apostrophe in its name, so "A'" at the end shows that the
// host's pointer leads to the copy and not to the original. The floors go from 2 to 5 in that
// copy.
TEST_F(Lanzadores, AWizardEditsTheItemOnACopyAndPutsItInPlace)
{
    obra_t *obra = crea_obra("A");
    obra->plantas = 2;
    pnsecpan_t *s = sobre_obra(&obra, this, etapa("uno"), etapa("tres"));
    usuario.espera("l", [](Dialogo &d) {
        d.siguiente();
        d.escribe("plantas", "5");
        // Leaving the stage is what writes the 5 into the copy; typing alone changes just the
        // field.
        d.siguiente();
        d.finaliza();
    });
    // Cleared right before the launch, so the positions compared below come from the launch alone.
    diario().clear();
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(obra->nombre, "A'");
    EXPECT_EQ(obra->plantas, 5u) << "written as the stage was left";
    // Position of a note in the diary. An absent note gives the diary's size, past every real
    // position, so a missing "destruye A" fails the comparison.
    auto pos = [](const std::string &nota) {
        return std::find(diario().begin(), diario().end(), nota) - diario().begin();
    };
    EXPECT_LT(pos("destruye A"), pos("aceptado")) << "the receptors see the new item";
    // obra now points to the new item, which belongs to the host; the old one was destroyed by the
    // launch. The count is back at 0 when the items made and destroyed match.
    destruye_obra(&obra);
    EXPECT_EQ(obras_nuevas(), 0);
    espera_nada_vivo();
}

// Every launcher over an item, left by each way of cancelling: the item, the stage index and
// the last-stage flag stay as they were, and no accepted receptor runs.
TEST_F(Lanzadores, CancelLeavesEverythingAsItWas)
{
    using Salida = std::function<void(Dialogo &)>;
    // One signature serves all the launchers: those without a stage index or last-stage flag
    // ignore the two extra pointers. dialogo is the name the dialog is expected under, empty for
    // the menu, which is launched without one.
    struct Caso {
        const char *nombre;
        std::function<VOBOOL(pnsecpan_t **, ULONG *, VOBOOL *)> lanza;
        const char *dialogo;
        Salida sale;
    } casos[] = {
        {"wizard, Cancel",
         [](pnsecpan_t **s, ULONG *, VOBOOL *) { return pnsecpan_lanza_como_asistente_u("l", u"T", s, 0, 0, 0, nullptr, nullptr); },
         "l", [](Dialogo &d) { d.cancela(); }},
        {"wizard, Escape",
         [](pnsecpan_t **s, ULONG *, VOBOOL *) { return pnsecpan_lanza_como_asistente_u("l", u"T", s, 0, 0, 0, nullptr, nullptr); },
         "l", [](Dialogo &d) { d.escape(); }},
        {"at any moment, Cancel",
         [](pnsecpan_t **s, ULONG *i, VOBOOL *u) {
             return pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u("l", u"T", s, nullptr, i, u,
                                                                                              nullptr);
         },
         "l", [](Dialogo &d) { d.cancela(); }},
        {"simple, Cancel",
         [](pnsecpan_t **s, ULONG *, VOBOOL *) { return pnsecpan_lanza_simple_u("l", u"T", s, nullptr, nullptr); }, "l",
         [](Dialogo &d) { d.cancela(); }},
        {"menu, salir",
         [](pnsecpan_t **s, ULONG *, VOBOOL *) { return pnsecpan_lanza_como_menu_contextual_con_boton_salir(s, nullptr); },
         "", [](Dialogo &d) { d.pulsa("salir"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra_t *obra = crea_obra("A");
        obra->plantas = 2;
        pnsecpan_t *s = sobre_obra(&obra, this, etapa("uno"), etapa("tres"));
        // Also the stage to start at. The dialog is left at "tres", index 2, so a write on cancel
        // would change the 1.
        ULONG ind_etapa = 1;
        // Neither CIERTO nor FALSO, so that a write of either value would show.
        VOBOOL es_ultima = 7;
        usuario.espera(c.dialogo, [&](Dialogo &d) {
            // The menu has no script to click. Elsewhere the floors are changed to 5 and the stage
            // is left, so the edit has already reached the copy when the dialog is cancelled.
            if (d.clase() != "menu_contextual") {
                d.pulsa_etapa("obra");
                d.escribe("plantas", "5");
                d.pulsa_etapa("tres");
            }
            c.sale(d);
        });
        diario().clear();
        EXPECT_EQ(c.lanza(&s, &ind_etapa, &es_ultima), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(obra->nombre, "A");
        EXPECT_EQ(obra->plantas, 2u);
        EXPECT_EQ(ind_etapa, 1u);
        EXPECT_EQ(es_ultima, 7);
        EXPECT_EQ(std::count(diario().begin(), diario().end(), "aceptado"), 0);
        destruye_obra(&obra);
    }
    // The dialog sequence cancelled on its first dialog.
    obra_t *obra = crea_obra("A");
    pnsecpan_t *s = sobre_obra(&obra, this, etapa("uno"), etapa("tres"));
    usuario.espera("uno", [](Dialogo &d) { d.cancela(); });
    diario().clear();
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&s, nullptr), FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(obra->nombre, "A");
    EXPECT_EQ(std::count(diario().begin(), diario().end(), "aceptado"), 0);
    destruye_obra(&obra);
    // Checked after all the launches: a copy left behind by one of them would keep the count above
    // 0.
    EXPECT_EQ(obras_nuevas(), 0);
    espera_nada_vivo();
}

// ind_etapa works both ways: it gives the stage to start at and receives the stage accepted. The
// flag goes by visibility: with C and D hidden, B at index 1 of four stages counts as the last.
TEST_F(Lanzadores, AcceptingAtAnyMomentGivesTheStageAndWhetherItIsTheLast)
{
    pnsecpan_t *s = secuencia_de({"A", "B", "C", "D"});
    etapas_[2].visible = FALSO;
    etapas_[3].visible = FALSO;
    ULONG ind_etapa = 0;
    VOBOOL es_ultima = FALSO;
    usuario.espera("l", [](Dialogo &d) {
        d.siguiente();
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), FALSO) << "nothing visible after B";
        d.finaliza();
    });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u("l", u"T", &s, nullptr,
                                                                                       &ind_etapa, &es_ultima, nullptr),
              CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ind_etapa, 1u);
    EXPECT_EQ(es_ultima, CIERTO);

    // Starting at a stage: its index in, the same out when accepted at once, not the last.
    s = secuencia_de({"A", "B", "C"});
    // es_ultima still holds CIERTO from the launch above, so the FALSO below must have been
    // written by this one.
    ind_etapa = 1;
    usuario.espera("l", [](Dialogo &d) { d.finaliza(); });
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u("l", u"T", &s, nullptr,
                                                                                       &ind_etapa, &es_ultima, nullptr),
              CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(ind_etapa, 1u);
    EXPECT_EQ(es_ultima, FALSO);

    // Past the stages: reported, the last one.
    s = secuencia_de({"A", "B"});
    ind_etapa = 9;
    usuario.espera("l", [](Dialogo &d) { d.finaliza(); });
    pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u("l", u"T", &s, nullptr, &ind_etapa,
                                                                             &es_ultima, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"destino < num_etapas"});
    EXPECT_EQ(ind_etapa, 1u);
    espera_nada_vivo();
}

// construida counts how often a stage's panel was built. With the fixed size, panels are built as
// they are reached: A alone at first, then B after Next, with A not built again and C still at 0.
TEST_F(Lanzadores, AFixedSizeBuildsOnlyTheShownStageInAResizableDialog)
{
    pnsecpan_t *s = secuencia_de({"A", "B", "C"});
    pnsecpan_set_atributo_tamanyo_dialogo(s, 1);
    usuario.espera("l", [&](Dialogo &d) {
        EXPECT_TRUE(d.redimensionable());
        EXPECT_EQ((std::vector<int>{etapas_[0].construida, etapas_[1].construida, etapas_[2].construida}),
                  (std::vector<int>{1, 0, 0}));
        d.siguiente();
        EXPECT_EQ((std::vector<int>{etapas_[0].construida, etapas_[1].construida, etapas_[2].construida}),
                  (std::vector<int>{1, 1, 0}));
        d.finaliza();
    });
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Lanzadores, BadInput)
{
    // A null sequence: reported, nothing shown, the help document destroyed.
    ULONG documentos = docuobj_num_vivos();
    Documento_t *ayuda = docuobj_creaDocumento("ayuda");
    pnsecpan_t *nula = nullptr;
    // The launcher takes the help document over even when it shows nothing: it must destroy it and
    // clear the caller's pointer.
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &nula, 0, 0, 0, &ayuda, nullptr), FALSO);
    EXPECT_EQ(ayuda, nullptr);
    EXPECT_EQ(docuobj_num_vivos(), documentos);
    // Here the address itself is null, not the sequence behind it, which gives the one report
    // without the asterisk.
    EXPECT_EQ(pnsecpan_lanza_simple_u("l", u"T", nullptr, nullptr, nullptr), FALSO);
    EXPECT_EQ(pnsecpan_panel_simple(&nula), nullptr);
    EXPECT_EQ(pnsecpan_lanza_como_menu_contextual(&nula, "m", nullptr), FALSO);
    EXPECT_EQ(pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(&nula, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(*secuencia_paneles) != NULL", "(secuencia_paneles) != NULL",
                                                         "(*secuencia_paneles) != NULL", "(*secuencia_paneles) != NULL",
                                                         "(*secuencia_paneles) != NULL"}));

    // No stage at all, or none after the first regeneration: reported, nothing shown, FALSO.
    obra_t *obra = crea_obra("A");
    // Created with a copier, a destroyer and a receptor but no stage: the launch still consumes
    // the sequence and leaves the item alone.
    pnsecpan_t *s = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, obra_t);
    Callback *aceptado = callback_void("aceptado");
    pnsecpan_append_receptor_aceptado(s, &aceptado);
    EXPECT_EQ(pnsecpan_lanza_como_asistente_u("l", u"T", &s, 0, 0, 0, nullptr, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_etapas > 0"});
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(obra->nombre, "A");
    // With no list in it, the regeneration leaves zero stages although the sequence began with A.
    regeneracion_t vacia;
    s = secuencia_de({"A"});
    regenerada(vacia, s);
    EXPECT_EQ(pnsecpan_lanza_simple_u("l", u"T", &s, nullptr, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_etapas > 0"});
    destruye_obra(&obra);

    // An item sequence without a copier: reported; no copy is made and the item is never touched.
    obra = crea_obra("A");
    // Without a copier there is no item to edit, so the stage's panel is built without one and
    // accepting replaces nothing: the diary has no copy or destroy note, and the name gets no
    // apostrophe.
    s = pnsecpan_crea_con_dato_pp(&obra, nullptr, destruye_obra, obra_t);
    anade_etapa_obra(s, "obra", u"Obra");
    usuario.espera("l", [](Dialogo &d) { d.acepta(); });
    diario().clear();
    EXPECT_EQ(pnsecpan_lanza_simple_u("l", u"T", &s, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(secuencia_paneles->func_copia_item) != NULL"});
    EXPECT_EQ(diario(), std::vector<std::string>{"panel (sin obra)"});
    EXPECT_EQ(obra->nombre, "A");
    destruye_obra(&obra);

    // A null identifier and a null title reach the typed launcher, which reports them.
    s = secuencia_de({"A"});
    // The null identifier arrives as an empty name, so the dialog is still shown and can be
    // accepted.
    usuario.espera("", [](Dialogo &d) { d.acepta(); });
    EXPECT_EQ(pnsecpan_lanza_simple_u(nullptr, nullptr, &s, nullptr, nullptr), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_FALSE(toma_informes().empty());
    EXPECT_TRUE(std::find(diario().begin(), diario().end(), "aceptado") == diario().end());
    espera_nada_vivo();
}

}  // namespace
