// The scripted user: expectations in order, nested dialogs, failures, describe.
#define VO_ORIGEN "usuario_guion_test"

#include "diario.h"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

using orv2_testing::Dialogo;

namespace {

using UsuarioGuion = orv2_testing::EntornoLimpio;

// Collects the failures a statement reports instead of failing the test with them.
class Fallos {
public:
    // Members are built in declaration order, so `resultados_` exists before `reporter_` takes its
    // address, and `reporter_` goes first on destruction, which puts the previous reporter back.
    // Keep the two declarations in this order. Failures from other threads are not caught.
    Fallos() : reporter_(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados_) {}
    std::vector<std::string> mensajes() const
    {
        // Copies the texts out, so the result can outlive this object: the tests fill it inside a
        // block and check it after the block, when failures count again.
        std::vector<std::string> r;
        for (int i = 0; i < resultados_.size(); ++i)
            r.emplace_back(resultados_.GetTestPartResult(i).message());
        return r;
    }
    // "file:line" of each failure.
    std::vector<std::string> lugares() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < resultados_.size(); ++i) {
            // A failure with no known file has a null file name, which std::string cannot be built
            // from, so it becomes an empty one.
            const ::testing::TestPartResult &resultado = resultados_.GetTestPartResult(i);
            r.push_back(std::string(resultado.file_name() != nullptr ? resultado.file_name() : "") + ":" +
                        std::to_string(resultado.line_number()));
        }
        return r;
    }

private:
    ::testing::TestPartResultArray resultados_;
    ::testing::ScopedFakeTestPartResultReporter reporter_;
};

// The least content a dialog needs when its panel does not matter. The static text is given no
// name here; descriptions show it as "texto", the name ActionsOnWhatCannotBeReachedFail tries to
// type into.
Panel_t *panel_con_texto(const char *nombre)
{
    Panel_t *panel = panel_crea(nombre);
    panel_anade(panel, sttext_crea_u(u"Hola", 0));
    return panel;
}

// The script waits for "primero" but "otro" opens: one failure is reported, the dialog answers 0
// and the expectation stays pending, so the final check fails as well.
TEST_F(UsuarioGuion, AnUnexpectedDialogFailsTheTestAndIsCancelled)
{
    usuario.espera("primero");
    std::vector<std::string> mensajes;
    VOBOOL aceptado;
    {
        Fallos fallos;
        aceptado = dlgokcan_lanzaDialogoAceptado_u("otro", nullptr, u"Otro", panel_con_texto("p"), FALSO);
        mensajes = fallos.mensajes();
    }
    EXPECT_EQ(aceptado, 0);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("unexpected dialog \"otro\""), std::string::npos) << mensajes[0];
    EXPECT_NE(mensajes[0].find("expected \"primero\""), std::string::npos) << mensajes[0];
    // The scripted user keeps its own record of the failure, although `fallos` intercepted the
    // report.
    EXPECT_EQ(usuario.fallos().size(), 1u);
    {
        Fallos fallos;
        // Should this EXPECT_FALSE itself fail, its message is collected too, and the size and
        // text checks after the block catch it.
        EXPECT_FALSE(usuario.comprueba_fin());
        mensajes = fallos.mensajes();
    }
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].find("expected dialog never shown: \"primero\""), std::string::npos);
}

// Four expectations, two dialogs. "uno" matches "app_uno" through the prefix, "nunca" is passed
// over when "dos" opens, "Título dos" matches by title, and "tres" may stay pending at the end. An
// expectation without a function accepts its dialog, hence the 1.
TEST_F(UsuarioGuion, MatchesByIdentifierPrefixOrTitleAndSkipsOptionalOnes)
{
    usuario.set_prefijo("app_");
    usuario.espera("uno");
    usuario.espera_opcional("nunca");
    usuario.espera("Título dos", [](Dialogo &d) { d.cancela(); });
    usuario.espera_opcional("tres");
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("app_uno", nullptr, u"Uno", panel_con_texto("p"), FALSO), 1);
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("dos", nullptr, u"Título dos", panel_con_texto("p"), FALSO), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The record holds the identifiers the dialogs were opened with, not the words they were
    // expected by, and leaves out the skipped expectations.
    EXPECT_EQ(usuario.atendidos(), (std::vector<std::string>{"app_uno", "dos"}));
}

// A may-finish check that asks the user whether to close.
VOBOOL pregunta_si_cerrar(const vemospy_bloque_t *bloque)
{
    // Slot 0 of the block carries the address of the test's counter, which tells how often the
    // check ran.
    auto *preguntas = static_cast<int *>(vemospy_lee_puntero(bloque, 0));
    ++*preguntas;
    // The user's answer is the result of the check: "no" keeps the dialog open, "si" lets it
    // close.
    return dlgavis_preguntar_u(nullptr, u"¿Cerrar?");
}

// Both calls to `acepta` run the may-finish check, and each check opens a nested question while
// the function for "editar" is still running. The first question gets "no" and the dialog stays;
// the second gets "si" and it closes. The script therefore lists editar, question, question, and
// the counter ends at 2.
TEST_F(UsuarioGuion, QuestionBoxOpenedInsideAMayFinishCheck)
{
    int preguntas = 0;
    Panel_t *panel = panel_con_texto("p");
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), pregunta_si_cerrar, vemospy_parametro(1, 8, &preguntas));
    usuario.espera("editar", [](Dialogo &d) {
        // Returns only once the nested question has been answered, which is why `abierto` can be
        // checked straight after.
        d.acepta();
        EXPECT_TRUE(d.abierto()) << "answered No";
        d.acepta();
        EXPECT_FALSE(d.abierto());
    });
    usuario.espera("dlgavis_preguntar", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"dlgavis_preguntar\" \"Pregunta\" pregunta\n"
                                "  botones: si=\"Sí\" no=\"No\"\n"
                                "  panel \"mensaje\" caja_vertical\n"
                                "    texto \"mensaje\" texto=\"¿Cerrar?\"\n");
        d.pulsa("no");
    });
    usuario.espera("dlgavis_preguntar", [](Dialogo &d) { d.pulsa("si"); });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("editar", nullptr, u"Editar", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(preguntas, 2);
}

// Three actions that cannot be done: clicking a name that does not exist, typing into a static
// text and clicking a disabled button. Each adds one failure and leaves the dialog open, so the
// later `acepta` still makes the launch answer 1.
TEST_F(UsuarioGuion, ActionsOnWhatCannotBeReachedFail)
{
    usuario.espera("d", [](Dialogo &d) {
        std::vector<std::string> mensajes;
        {
            Fallos fallos;
            d.pulsa("no_existe");
            d.escribe("texto", "x");  // a static text is not an edit
            d.pulsa("p/apagado");
            mensajes = fallos.mensajes();
        }
        // A failed ASSERT leaves only this function, not the whole test; it guards the indexing
        // below.
        ASSERT_EQ(mensajes.size(), 3u);
        EXPECT_NE(mensajes[0].find("no component \"no_existe\""), std::string::npos);
        EXPECT_NE(mensajes[2].find("could not click \"p/apagado\""), std::string::npos);
        d.acepta();
    });
    Panel_t *panel = panel_con_texto("p");
    Componente_t *apagado = boton_crea_u("apagado", u"Apagado", nullptr);
    comp_setActivo(apagado, FALSO);
    panel_anade(panel, apagado);
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// A wizard repeats its stages' names in every layer: a path reaches what is shown.
TEST_F(UsuarioGuion, APathStepPrefersWhatIsShown)
{
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    Panel_t *capas_b = nullptr;
    // Builds a/guion/b and b/guion/b, so "guion/b" fits two buttons, while "b" alone fits a panel
    // and two buttons. After the loop `capas_b` points to the panel of the last round, stage "b".
    for (const char *capa : {"a", "b"}) {
        Panel_t *etapa = panel_crea(capa);
        capas_b = etapa;
        Panel_t *guion = panel_crea("guion");
        panel_anade(guion, boton_crea_u("b", u"B", nullptr));
        panel_anadePanel(etapa, guion);
        panel_anadePanel(capas, etapa);
    }
    Panel_t *oculto = panel_crea("oculto");
    panel_anade(oculto, boton_crea_u("solo", u"Solo", nullptr));
    // The only "solo" sits in a panel that is not shown, so looking it up tests the fallback to a
    // hidden match.
    panel_setVisible(oculto, FALSO);
    panel_anadePanel(capas, oculto);
    usuario.espera("d", [&](Dialogo &d) {
        // Goes two steps up from the button, to "guion" and then to the stage, whose name tells
        // which of the two equal paths was taken.
        auto capa_de = [](Componente_t *boton) {
            tkusuario_detalle_t detalle;
            tkusuario_detalle(tkusuario_padre(tkusuario_padre(boton)), &detalle);
            return std::string(detalle.nombre);
        };
        EXPECT_EQ(capa_de(d.busca("guion/b")), "a");
        // Layers count from 0, so 1 is stage "b", and the same path now leads to the other button.
        dispcapa_muestraCapa(capas, 1);
        EXPECT_EQ(capa_de(d.busca("guion/b")), "b");
        EXPECT_EQ(d.busca("b"), panel_getComp(capas_b)) << "layer b itself comes before its button";
        EXPECT_NE(d.busca("solo"), nullptr) << "with nothing shown, the first match";
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", capas, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// What a person cannot reach: a window whose root is disabled, or one under the modal dialog on
// top. Every action on it fails the test, showing the dialog, and leaves it open.
std::vector<std::string> actua_en(Dialogo &w)
{
    // Five actions, so callers expect five messages. None of them closes the window, so each later
    // one still meets an open dialog. The returned vector is built before `fallos` is destroyed.
    Fallos fallos;
    w.acepta();
    w.cancela();
    w.escape();
    w.cierra_aspa();
    w.pulsa("boton");
    return fallos.mensajes();
}

// The window is tried in two states: first under a modal dialog, then, once that one has closed,
// with its root disabled. Keeping them apart lets each set of messages be checked for its own
// cause.
TEST_F(UsuarioGuion, ADisabledOrCoveredDialogCannotBeActedOn)
{
    Dialogo_t *ventana = dialogo_creaModeless("w", nullptr, "Ventana");
    Panel_t *panel = panel_con_texto("p");
    panel_anade(panel, boton_crea_u("boton", u"Botón", nullptr));
    dialogo_setPanel(ventana, panel);
    dialogo_abrir(ventana);
    Dialogo w = usuario.abierto("w");

    std::vector<std::string> tapado;
    usuario.espera("modal", [&](Dialogo &d) {
        tapado = actua_en(w);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("modal", nullptr, u"Modal", panel_con_texto("m"), FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    comp_setActivo(dialogo_getComponente(ventana), FALSO);
    std::vector<std::string> desactivado = actua_en(w);

    // Each message must name its cause and describe "w", even in the covered case, where another
    // dialog is on top.
    for (const auto &[caso, mensajes] : {std::pair{"covered", tapado}, std::pair{"disabled", desactivado}}) {
        SCOPED_TRACE(caso);
        ASSERT_EQ(mensajes.size(), 5u);
        for (const std::string &mensaje : mensajes) {
            EXPECT_NE(mensaje.find(caso), std::string::npos) << mensaje;
            EXPECT_NE(mensaje.find("dialogo \"w\" \"Ventana\" modeless"), std::string::npos) << mensaje;
        }
    }
    EXPECT_TRUE(w.abierto());
    // Enabling the root again is enough for `cancela` to work, so it was the state of the window,
    // not the handle, that stopped the earlier tries.
    comp_setActivo(dialogo_getComponente(ventana), CIERTO);
    w.cancela();
    EXPECT_FALSE(w.abierto());
    // The test created this window and destroys it itself; the fixture fails a test that leaves a
    // dialog alive.
    dialogo_destruye(&ventana);
}

// An edit that takes three characters: a longer text fails, as the host would get another.
TEST_F(UsuarioGuion, TypingMoreThanAnEditTakesFails)
{
    // The edit is created over the address of this variable, which starts null and holds "abc"
    // once the dialog has been accepted.
    WCHAR *texto = nullptr;
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato_u("corto", &texto, 3)));
    usuario.espera("d", [](Dialogo &d) {
        std::vector<std::string> mensajes;
        {
            Fallos fallos;
            // Four characters against a limit of 3 give one failure. The "abc" typed below fits
            // exactly, so the limit itself is allowed.
            d.escribe("corto", "abcd");
            mensajes = fallos.mensajes();
        }
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_NE(mensajes[0].find("could not type into \"corto\" (the text is longer than the edit takes)"),
                  std::string::npos)
            << mensajes[0];
        d.escribe("corto", "abc");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(orv2_testing::toma(texto), u"abc");
}

// A failure points at the test's line: the expectation's for a dialog never shown or a
// dialog it did not match, the action's for an action that cannot be done.
TEST_F(UsuarioGuion, FailuresPointAtTheTestsLine)
{
    // Builds the same "file:line" form as Fallos::lugares, so the two lists compare directly.
    auto aqui = [](int linea) { return std::string(__FILE__) + ":" + std::to_string(linea); };
    std::vector<std::string> lugares;
    {
        Fallos fallos;
        // `linea_espera` is the line of the "primero" expectation and `linea_espera + 1` that of
        // "segundo", so these three statements must stay on consecutive lines: anything put
        // between them, even a comment, shifts the expected places. Inside the function,
        // `aqui(__LINE__)` and `pulsa` share a line for the same reason.
        int linea_espera = __LINE__ + 1;
        usuario.espera("primero", [&](Dialogo &d) { lugares.push_back(aqui(__LINE__)), d.pulsa("no_existe"); });
        usuario.espera("segundo");
        dlgokcan_lanzaDialogoAceptado_u("primero", nullptr, u"Primero", panel_con_texto("p"), FALSO);
        dlgokcan_lanzaDialogoAceptado_u("otro", nullptr, u"Otro", panel_con_texto("p"), FALSO);
        usuario.comprueba_fin();
        // "segundo" is blamed twice: for "otro", which opened while it was next, and at the end,
        // since it was never shown. With the failed click that makes three places. Leaving
        // "primero" open when its function returns adds none.
        lugares.insert(lugares.end(), {aqui(linea_espera + 1), aqui(linea_espera + 1)});
        EXPECT_EQ(fallos.lugares(), lugares);
    }
}

// The toolkit's own boxes, expected by kind or identifier and their message.
TEST_F(UsuarioGuion, BoxesAreMatchedByKindAndMessage)
{
    // "pregunta" is a kind and "dlgavis_fallo" below an identifier; either may be given, but the
    // message has to match too.
    usuario.espera_caja("pregunta", "¿Borrar la fila?", [](Dialogo &d) {
        EXPECT_EQ(d.mensaje(), "¿Borrar la fila?");
        EXPECT_EQ(d.clase(), "pregunta");
        d.pulsa("si");
    });
    usuario.espera_caja("dlgavis_fallo", "No se pudo leer");
    // The kind fits the box opened below but the message does not, so that box is unexpected and
    // this expectation is still pending at the end: two failures, and no entry in `atendidos`.
    usuario.espera_caja("aviso", "Otro texto");
    EXPECT_EQ(dlgavis_preguntar_u(nullptr, u"¿Borrar la fila?"), 1);
    dlgavis_fallo_u(nullptr, u"No se pudo leer");
    std::vector<std::string> mensajes;
    {
        Fallos fallos;
        dlgavis_aviso_u(nullptr, u"Un texto");
        usuario.comprueba_fin();
        mensajes = fallos.mensajes();
    }
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_NE(mensajes[0].find("unexpected dialog \"dlgavis_aviso\" (\"Aviso\"), expected \"aviso\" saying \"Otro texto\""),
              std::string::npos)
        << mensajes[0];
    EXPECT_EQ(usuario.atendidos(), (std::vector<std::string>{"dlgavis_preguntar", "dlgavis_fallo"}));
}

// What one test leaves behind does not reach the next: a dialog left alive fails the test and
// is destroyed, and the settings it changed are put back.
TEST_F(UsuarioGuion, TheFixtureCleansUpAfterATest)
{
    // Two dialogs are left behind on purpose: this one open, and "viva" created but not shown.
    Dialogo_t *abierta = dialogo_creaModeless("abierta", nullptr, "Abierta");
    dialogo_abrir(abierta);
    dlgokcan_crea_u("viva", nullptr, u"Viva", panel_crea("p"), CIERTO, FALSO);
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    error_interno_set_imprime(FALSO);
    std::vector<std::string> mensajes;
    {
        Fallos fallos;
        // Called by hand so that its failures land in `fallos`. The dialog behind `abierta` is
        // destroyed here, so the pointer must not be used afterwards.
        TearDown();
        mensajes = fallos.mensajes();
    }
    // gtest runs TearDown again after the body, so the fixture is set up first, and before the
    // ASSERT, which may leave the body early.
    SetUp();
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_NE(mensajes[0].find("the test left dialog \"viva\" alive; destroyed now"), std::string::npos);
    EXPECT_NE(mensajes[1].find("the test left dialog \"abierta\" open; destroyed now"), std::string::npos);
    EXPECT_EQ(tkusuario_num_vivos(), 0u);
    EXPECT_EQ(mensajes_idioma_actual(), MENSAJES_IDIOMA_ESPANOL);
}

// A host may send the kit's failures elsewhere, and put the default back.
TEST_F(UsuarioGuion, TheReporterCanBeReplaced)
{
    // Puts the line into the text, so one comparison checks both the message and the place.
    struct Recoge : orv2_testing::Informador {
        std::vector<std::string> fallos;
        void fallo(const std::string &mensaje, const orv2_testing::Lugar &lugar) override
        {
            fallos.push_back(mensaje + " @" + std::to_string(lugar.line()));
        }
    } recoge;
    // Each call answers the reporter it replaces; null stands for the default one.
    EXPECT_EQ(orv2_testing::instala_informador(&recoge), nullptr);
    // The expectation must stay on the very next line, or the expected number is off.
    unsigned linea = __LINE__ + 1;
    usuario.espera("nunca");
    EXPECT_FALSE(usuario.comprueba_fin());
    // `recoge` is a local, so the default has to be back before it goes out of scope.
    EXPECT_EQ(orv2_testing::instala_informador(nullptr), &recoge);
    EXPECT_EQ(recoge.fallos, std::vector<std::string>{"expected dialog never shown: \"nunca\" @" + std::to_string(linea)});
}

TEST_F(UsuarioGuion, DescribeGolden)
{
    ULONG numero = 12;
    VOBOOL marcado = CIERTO;
    double precio = 3.5;
    Panel_t *raiz = panel_creaConDisposicion("raiz", dispborde_creaDisposicionEnBordes());
    // The grid fills row by row: the four additions land at (0,0), (0,1), (1,0) and (1,1), written
    // as row and column.
    Panel_t *datos = panel_creaConDisposicion("datos", dispcaja_creaGrid(2, 2));
    panel_anade(datos, sttext_crea_u(u"Número", 0));
    panel_anade(datos, editulon_getComp(nousar_editulon_crea_u("num", &numero, 0, 0, FALSO, 145, nullptr, 65535)));
    // The 2 appears in the description as "justificacion=derecha"; the 0 used for "Número" adds
    // nothing.
    panel_anade(datos, sttext_crea("Precio", 2));
    panel_anade(datos, editdoub_getComp(editdoub_nousar_crea_u("precio", &precio, 0, 0, 0.01, 145, nullptr, 65535)));
    panel_setEnBorde(raiz, datos, DISPBORDE_CENTRO);
    Componente_t *check = nousar_check_crea_u("chk", u"Con IVA", &marcado);
    comp_setActivo(check, FALSO);
    panel_anadeEnBorde(raiz, check, DISPBORDE_SUR);
    Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    panel_anadePanel(capas, panel_crea("capa0"));
    panel_anadePanel(capas, panel_crea("capa1"));
    dispcapa_muestraCapa(capas, 1);
    // Added last although it sits at the north: children are described in the order they were
    // added, here centre, south, north.
    panel_setEnBorde(raiz, capas, DISPBORDE_NORTE);
    usuario.espera("golden", [](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"golden\" \"Golden\" aceptar_cancelar redimensionable\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"raiz\" bordes\n"
                                "    panel \"datos\" grid 2x2 en=centro\n"
                                "      texto \"texto\" en=(0,0) texto=\"Número\"\n"
                                "      edit_ulong \"num\" en=(0,1) = 12\n"
                                "      texto \"texto\" en=(1,0) texto=\"Precio\" justificacion=derecha\n"
                                "      edit_double \"precio\" en=(1,1) = 3.5\n"
                                "    check \"chk\" en=sur texto=\"Con IVA\" = [x] desactivado\n"
                                "    panel \"capas\" capas capa=1 solo_capa_visible en=norte\n"
                                "      panel \"capa0\" caja_vertical oculto\n"
                                "      panel \"capa1\" caja_vertical\n");
        d.cancela();
    });
    // Creating and showing are separate steps here, so the test holds the pointer and destroys the
    // dialog after it has been answered.
    Dialogo_t *dialogo = dlgokcan_crea_u("golden", nullptr, u"Golden", raiz, CIERTO, CIERTO);
    EXPECT_EQ(dlgokcan_mostrarAceptado(dialogo), 0);
    dialogo_destruye(&dialogo);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Texts that hold line breaks, tabs, quotes or backslashes stay on their component's line.
TEST_F(UsuarioGuion, DescribeEscapesTexts)
{
    VOBOOL marcado = FALSO;
    WCHAR *texto = widestr_copia(u"a\nb\"c");
    Panel_t *raiz = panel_crea("raiz");
    panel_anade(raiz, nousar_check_crea_u("chk", u"dos\nlíneas\tcon \\", &marcado));
    panel_anade(raiz, edittext_getComp(nousar_edittext_creaConDato_u("edit", &texto, 65535)));
    usuario.espera("d", [](Dialogo &d) {
        // The literal is itself escaped: "\\n" here is a backslash and an n in the description, so
        // a line break in a text takes two visible characters. The quotes and the carriage return
        // of the title are treated the same way.
        EXPECT_EQ(d.describe(), "dialogo \"d\" \"Título \\\"x\\\"\\r\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"raiz\" caja_vertical\n"
                                "    check \"chk\" texto=\"dos\\nlíneas\\tcon \\\\\" = [ ]\n"
                                "    edit \"edit\" = \"a\\nb\\\"c\"\n");
    });
    dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"Título \"x\"\r", raiz, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Freed only after the dialog whose edit was created over it has ended.
    widestr_destruye(&texto);
}

// A host whose locale writes decimal commas gets the same text.
TEST_F(UsuarioGuion, DescribeIgnoresTheLocale)
{
    // With a null name setlocale only asks. A later call may overwrite the string it returns, so a
    // copy is kept.
    std::string antes = std::setlocale(LC_NUMERIC, nullptr);
    // On failure the locale stays as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_NUMERIC, "es_ES.utf8") == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma";
    double precio = 3.5;
    Panel_t *raiz = panel_creaConDisposicion("raiz", dispporc_creaCajaHorizontal());
    Panel_t *derecha = panel_crea("derecha");
    panel_anade(derecha, editdoub_getComp(editdoub_nousar_crea_u("precio", &precio, 0, 0, 0.01, 145, nullptr, 65535)));
    panel_setEnProp(raiz, panel_crea("izquierda"), 0.25);
    panel_setEnProp(raiz, derecha, 0.75);
    std::string texto;
    usuario.espera("d", [&](Dialogo &d) { texto = d.describe(); });
    dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", raiz, FALSO);
    // The locale belongs to the whole process, so it is put back before the checks. The
    // description was already taken inside the dialog's function, under the decimal comma.
    std::setlocale(LC_NUMERIC, antes.c_str());
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(texto, "dialogo \"d\" \"D\" aceptar_cancelar\n"
                     "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                     "  panel \"raiz\" proporcion_horizontal\n"
                     "    panel \"izquierda\" caja_vertical en=0.25\n"
                     "    panel \"derecha\" caja_vertical en=0.75\n"
                     "      edit_double \"precio\" = 3.5\n");
}

}  // namespace
