// The script of stages: its buttons and separators, which clicks go where, and its icons.
#include "asistente_prueba.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/imagen.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using Guion = AsistentePrueba;

// The order matters: a name's position here is its layer number, counted from 0, which is how the
// loops below tell which layer a click should show.
const std::vector<std::string> ABCD = {"A", "B", "C", "D"};

std::string texto_de(Componente_t *comp)
{
    return orv2_testing::utf8(comp_getTexto_u(comp));
}

// Each indentation call changes the level for the stages added after it: A gets level 0, B 1, C 2,
// and D is back at 0 after the two closing calls. A short title is padded with blanks, while the
// 45 characters of B pass through uncut.
TEST_F(Guion, LeftScriptButtonsPadTheirTitlesAndIndentByLevel)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    anade_etapa(s, etapa("A", u"Corto"));
    pnsecpan_inicio_indentacion_arbol(s);
    anade_etapa(s, etapa("B", u"Un título de cuarenta y cinco caracteres, sí."));
    pnsecpan_inicio_indentacion_arbol(s);
    anade_etapa(s, etapa("C"));
    // Set after A, B and C were added, yet B's text carries the 30 below, so the limit belongs to
    // the whole sequence and not to the stages that follow the call.
    pnsecpan_set_atributo_ancho_maximo_texto_guion(s, 30);
    pnsecpan_fin_indentacion_arbol(s);
    pnsecpan_fin_indentacion_arbol(s);
    etapa_t &d = etapa("D");
    anade_etapa(s, d);
    Callback *activa_capa = nullptr;
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);

    Componente_t *a = boton_guion(capas, "A");
    EXPECT_EQ(texto_de(busca(a, "texto")), "Corto               ");
    Componente_t *b = boton_guion(capas, "B");
    EXPECT_EQ(texto_de(busca(b, "texto")), "Un título de cuarenta y cinco caracteres, sí.");
    EXPECT_EQ(detalle(busca(b, "texto")).ancho_maximo, 30u);
    // Margins 0 and 1 of each stage. The first is 20 per indentation level, so C at level 2 gets
    // 40; the second stays at 10.
    ULONG margenes[4][2] = {{0, 10}, {20, 10}, {40, 10}, {0, 10}};
    for (ULONG i = 0; i < 4; ++i) {
        SCOPED_TRACE(ABCD[i]);
        tkusuario_detalle_t boton = detalle(boton_guion(capas, ABCD[i]));
        EXPECT_EQ(boton.margen[0], margenes[i][0]);
        EXPECT_EQ(boton.margen[1], margenes[i][1]);
        EXPECT_EQ(boton.margen[2], 2u);
        EXPECT_EQ(boton.margen[3], 2u);
        ULONG antes = 0, despues = 0;
        EXPECT_EQ(tkusuario_separacion_columna(boton_guion(capas, ABCD[i]), 1, &antes, &despues), CIERTO);
        EXPECT_EQ(antes, 1u);
        EXPECT_EQ(despues, 2u);
        EXPECT_EQ(boton.color_fondo, i == 0 ? pnpaleta_color_rgbe_tema_fondo_panel() : VO_ULONG_NINGUNO)
            << "the layer's own stage stands out";
    }
    // The state icon: "gui" at its own size, aligned and framed by margins.
    tkusuario_detalle_t icono = detalle(tkusuario_padre(busca(a, "gui")));
    EXPECT_EQ(icono.pegado, CIERTO);
    EXPECT_EQ(std::vector<ULONG>(icono.margen, icono.margen + 4), (std::vector<ULONG>{7, 2, 4, 0}));
    EXPECT_EQ(detalle(busca(panel_getComp(capas), "guion")).color_fondo,
              pnpaleta_color_rgbe_tema_fondo_grupanel(FALSO, FALSO, FALSO));
    // The sequence went to the panel by address and the test does not destroy it, so this is the
    // one release before the check that nothing is left alive.
    panel_destruye(&capas);
    espera_nada_vivo();
}

TEST_F(Guion, TopScriptTabsWrapTheirTitlesAtFortyAndKeepTheirIcons)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    pnsecpan_set_atributo_mostrar_guion_asistente_arriba(s);
    pnsecpan_anade_panel_datos_u(s, "A", u"Primera etapa con un título largo que no cabe en una línea", u"Ayuda A",
                                 icono(), 0, panel_etapa, NULL, NULL, NULL, &etapa("A"), NULL, NULL, NULL, nullptr, NULL,
                                 NULL, NULL, NULL, nullptr, 0);
    anade_etapa(s, etapa("B"));
    Callback *activa_capa = nullptr;
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);
    Componente_t *a = boton_guion(capas, "A");
    Componente_t *lineas = busca(a, "lineas");
    ASSERT_EQ(tkusuario_num_hijos(lineas), 2u);
    // Wrapping counts characters, not bytes, and breaks at a blank, which is dropped: this line
    // has exactly 40 characters, though its accent makes it 41 bytes in UTF-8.
    EXPECT_EQ(texto_de(tkusuario_hijo(lineas, 0)), "Primera etapa con un título largo que no");
    EXPECT_EQ(texto_de(tkusuario_hijo(lineas, 1)), "cabe en una línea");
    EXPECT_EQ(orv2_testing::utf8(detalle(a).tooltip), "Ayuda A");
    // A second image, owned by the test and compared by content with the one on the tab; it has to
    // be destroyed at the end.
    Imagen_t *referencia = icono();
    EXPECT_EQ(imagen_sonIguales(comp_getIcono(busca(a, "ico")), referencia), CIERTO) << "a copy of the stage's icon";
    EXPECT_EQ(comp_getIcono(busca(boton_guion(capas, "B"), "ico")), nullptr);
    EXPECT_EQ(detalle(a).color_fondo, pnpaleta_color_rgbe_tema_fondo(1));
    EXPECT_EQ(detalle(boton_guion(capas, "B")).color_fondo, pnpaleta_color_rgbe_tema_fondo(2));
    // Moving on changes no tab: a top script is never refreshed.
    activa(activa_capa, 1);
    EXPECT_EQ(imagen_sonIguales(comp_getIcono(busca(boton_guion(capas, "A"), "ico")), referencia), CIERTO);
    EXPECT_EQ(comp_getIcono(busca(boton_guion(capas, "B"), "ico")), nullptr);
    imagen_destruye(&referencia);
    panel_destruye(&capas);
    espera_nada_vivo();
}

// Separators come with the stage after them: the last of two pending ones, a line that drops a
// pending title, margins by place.
TEST_F(Guion, SeparatorsAboveTheirStagesButtons)
{
    pnsecpan_t *s = pnsecpan_crea_vacio();
    pnsecpan_append_titulo_separacion_horizontal_u(s, u"Primero");
    anade_etapa(s, etapa("A"));
    // Still pending when the next call arrives, so it is replaced and no child is made for it; the
    // script would otherwise have 8 children instead of 7.
    pnsecpan_append_titulo_separacion_horizontal_u(s, u"Olvidado");
    pnsecpan_append_titulo_con_linea_separacion_horizontal_u(s, u"Datos");
    anade_etapa(s, etapa("B"));
    pnsecpan_append_titulo_separacion_horizontal_u(s, u"Sin línea");
    pnsecpan_append_linea_separacion_horizontal(s);
    anade_etapa(s, etapa("C"));
    anade_etapa(s, etapa("D"));
    Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, nullptr, FALSO, nullptr);
    Componente_t *guion = busca(panel_getComp(capas), "guion");
    // txt_y_lin, A, txt_y_lin, B, txt_y_lin, C, D
    ASSERT_EQ(tkusuario_num_hijos(guion), 7u);
    // hijo is the position among the script's children, where separators and buttons alternate up
    // to D, which has no separator. The margin above is 0 for the first entry and 4 further down;
    // the margin below is 4 just for the line without a title.
    struct Esperado {
        ULONG hijo;
        const char *titulo;  // null: none
        bool linea;
        ULONG margen_arriba, margen_abajo;
    } esperados[] = {{0, "Primero", false, 0, 0}, {2, "Datos", true, 4, 0}, {4, nullptr, true, 4, 4}};
    for (const Esperado &e : esperados) {
        SCOPED_TRACE(e.hijo);
        Componente_t *separacion = tkusuario_hijo(guion, e.hijo);
        tkusuario_detalle_t d = detalle(separacion);
        EXPECT_STREQ(d.nombre, "txt_y_lin");
        Componente_t *negrita = busca(separacion, "negrita");
        EXPECT_EQ(negrita != nullptr, e.titulo != nullptr);
        if (negrita != nullptr) {
            EXPECT_EQ(texto_de(negrita), e.titulo);
        }
        Componente_t *linea = busca(separacion, "linea_horizontal");
        EXPECT_EQ(linea != nullptr, e.linea);
        if (linea != nullptr) {
            EXPECT_EQ(detalle(linea).margen[0], e.titulo != nullptr ? 4u : 0u);
        }
        EXPECT_EQ(d.margen[2], e.margen_arriba);
        EXPECT_EQ(d.margen[3], e.margen_abajo);
        EXPECT_EQ(d.margen[0], 8u);
        EXPECT_EQ(d.margen[1], 8u);
    }
    EXPECT_STREQ(detalle(tkusuario_hijo(guion, 6)).nombre, "D");
    panel_destruye(&capas);
    espera_nada_vivo();
}

// From B, with C visible or not: where a click may go (cursor 10), by kind, and that a click goes
// exactly there.
TEST_F(Guion, TheJumpRuleByKindAndVisibility)
{
    // cursores has one entry per stage in the order of ABCD, with "-" for a stage that is not
    // visible. Read from B, "10 0 10 0" allows A and C but not D, two steps ahead. With C
    // invisible it becomes "10 0 - 10": D is now the next visible stage. Kind 3 allows no click,
    // and kind 4 allows every visible stage but the current one.
    struct Caso {
        const char *nombre;
        std::function<VOBOOL(pnsecpan_t **)> lanza;
        VOBOOL c_visible;
        const char *cursores;
    } casos[] = {
        {"kind 0", [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente_u("asis", u"A", s, 0, 0, 0, nullptr, nullptr); },
         CIERTO, "10 0 10 0"},
        {"kind 0", [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente_u("asis", u"A", s, 0, 0, 0, nullptr, nullptr); },
         FALSO, "10 0 - 10"},
        {"kind 1",
         [](pnsecpan_t **s) { return pnsecpan_lanza_como_asistente_sin_color_u("asis", u"A", s, 0, 0, 0, nullptr, nullptr); },
         CIERTO, "10 0 10 0"},
        {"kind 3",
         [](pnsecpan_t **s) {
             return pnsecpan_lanza_como_asistente_sin_click_etapas_u("asis", u"A", s, 0, 0, 0, nullptr, nullptr);
         },
         CIERTO, "0 0 0 0"},
        {"kind 3",
         [](pnsecpan_t **s) {
             return pnsecpan_lanza_como_asistente_sin_click_etapas_u("asis", u"A", s, 0, 0, 0, nullptr, nullptr);
         },
         FALSO, "0 0 - 0"},
        {"kind 4", [](pnsecpan_t **s) { return pnsecpan_lanza_simple_u("asis", u"A", s, nullptr, nullptr); }, CIERTO,
         "10 0 10 10"},
        {"kind 4", [](pnsecpan_t **s) { return pnsecpan_lanza_simple_u("asis", u"A", s, nullptr, nullptr); }, FALSO,
         "10 0 - 10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + (c.c_visible ? "" : ", C invisible"));
        pnsecpan_t *s = secuencia_de(ABCD);
        // Counted from the end, C is found whatever earlier passes left in the list. It has to be
        // set before the launch, so that the script is shown with it.
        etapas_[etapas_.size() - 2].visible = c.c_visible;
        // Just queued here: the lambda runs while c.lanza shows the dialog, and comprueba_fin then
        // checks that the expected dialog came.
        usuario.espera("asis", [&](Dialogo &d) {
            Panel_t *capas = panel_getPanel(d.componente("etapas_asistente"));
            // A wizard has Next; the plain dialog only its script.
            if (d.busca("siguiente") != nullptr)
                d.siguiente();
            else
                d.pulsa_etapa("B");
            ASSERT_EQ(dispcapa_getCapa(capas), 1u);
            EXPECT_EQ(cursores_guion(capas, ABCD), c.cursores);
            for (ULONG k = 0; k < ABCD.size(); ++k) {
                Componente_t *boton = boton_guion(capas, ABCD[k]);
                if (comp_estaActivo(boton) == FALSO)
                    continue;
                ULONG desde = dispcapa_getCapa(capas);
                bool va = comp_getCursor(boton) == 10;
                d.pulsa_etapa(ABCD[k]);
                EXPECT_EQ(dispcapa_getCapa(capas), va ? k : desde) << "clicking " << ABCD[k];
                // The way back to B is open in each kind that let the click through: from A it is
                // the next stage, from C or D an earlier one. Without it the next button would be
                // judged from the wrong stage.
                if (dispcapa_getCapa(capas) != desde)
                    d.pulsa_etapa("B");
            }
            d.cancela();
        });
        EXPECT_EQ(c.lanza(&s), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    espera_nada_vivo();
}

// B is made to refuse its validation after a number was typed in it, which blocks the way forward
// to C in both passes. Going back to A depends on comprueba_al_volver: without it the move
// succeeds and 4 is written to the stage; with it B stays on show and its number is still 0,
// because the field is written on leaving and not on typing.
TEST_F(Guion, GoingBackByTheScriptValidatesOnlyWhenAsked)
{
    for (VOBOOL comprueba_al_volver : {FALSO, CIERTO}) {
        SCOPED_TRACE(comprueba_al_volver);
        pnsecpan_t *s = secuencia_de({"A", "B", "C"});
        etapa_t &b = etapas_[etapas_.size() - 2];
        Callback *activa_capa = nullptr;
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, comprueba_al_volver, nullptr);
        usuario.espera("host", [&](Dialogo &d) {
            d.pulsa_etapa("B");
            d.escribe("num_B", "4");
            b.refusa = true;
            // Drops the notes of getting to B, so the diary holds just what the refused click
            // causes: B is asked, and no panel of C is built.
            diario().clear();
            d.pulsa_etapa("C");
            EXPECT_EQ(dispcapa_getCapa(capas), 1u) << "forward, the stage left must validate";
            EXPECT_EQ(diario(), std::vector<std::string>{"puede B"});
            d.pulsa_etapa("A");
            EXPECT_EQ(dispcapa_getCapa(capas), comprueba_al_volver ? 1u : 0u);
            EXPECT_EQ(b.numero, comprueba_al_volver ? 0u : 4u) << "the stage left is written";
            d.cancela();
        });
        // The dialog takes the panel over: unlike the tests that destroy capas themselves, this
        // one must not.
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("host", nullptr, u"Host", capas, FALSO), FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    espera_nada_vivo();
}

// One mark per stage: "2" for the current one, "o" or "O" for those before it, "." or "1" for
// those after it, depending on the look. B is marked as passed although the jump goes straight
// from A to C, so the mark follows position and not visits.
TEST_F(Guion, StateIconsByKindAndFlatLook)
{
    for (VOBOOL plano : {CIERTO, FALSO}) {
        SCOPED_TRACE(plano ? "flat" : "not flat");
        // A global setting, not one of the sequence. The loop ends with FALSO, so the kind 4 part
        // after it runs without the flat look.
        pnpaleta_set_aspecto_plano(plano);
        pnsecpan_t *s = secuencia_de(ABCD);
        Callback *activa_capa = nullptr;
        Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa_capa, FALSO, nullptr);
        EXPECT_EQ(iconos_guion(capas, ABCD), plano ? "2 . . ." : "2 1 1 1");
        activa(activa_capa, 2);
        EXPECT_EQ(iconos_guion(capas, ABCD), plano ? "o o 2 ." : "O O 2 1");
        panel_destruye(&capas);
    }
    // Kind 4: a stage's own icon, else "2" for the current one and "1" for the others.
    pnsecpan_t *s = pnsecpan_crea_vacio();
    pnsecpan_anade_panel_datos_u(s, "A", u"A", nullptr, icono(), 0, panel_etapa, NULL, NULL, NULL, &etapa("A"), NULL,
                                 NULL, NULL, nullptr, NULL, NULL, NULL, NULL, nullptr, 0);
    anade_etapa(s, etapa("B"));
    anade_etapa(s, etapa("C"));
    Panel_t *capas = pnsecpan_panel_simple(&s);
    usuario.espera("host", [&](Dialogo &d) {
        d.pulsa_etapa("B");
        EXPECT_EQ(iconos_guion(capas, {"B", "C"}), "2 1");
        Imagen_t *propio = icono();
        EXPECT_EQ(imagen_sonIguales(comp_getIcono(busca(boton_guion(capas, "A"), "gui")), propio), CIERTO);
        imagen_destruye(&propio);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("host", nullptr, u"Host", capas, FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    espera_nada_vivo();
}

}  // namespace
