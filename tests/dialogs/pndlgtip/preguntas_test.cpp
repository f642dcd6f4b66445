// Questions: the continue question's text and default button, the yes/no dialogs over texts, a
// list of warnings and the host's panel.
#include "avisos_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

using orv2_pruebas::documento_mostrado;
using orv2_pruebas::lineas_u;
using orv2_pruebas::panel_redimensionable;
using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using Preguntas = orv2_pruebas::PndlgtipPrueba;

// Three things are checked for each text: the sentence shown, the answer that the default button
// gives, and that the caller's text stays as it was.
TEST_F(Preguntas, TheContinueQuestionEndsTheTextAsASentenceThenAsksWithItsDefaultButton)
{
    struct Caso {
        const char16_t *texto;
        const char *pregunta;
    };
    // Trailing blanks are dropped and a full stop is added unless there is one: "Hola  " becomes
    // "Hola." and "Y." stays. Two line breaks then lead to the question. A text that already ends
    // in a break gets just one more, and keeps the blanks before it, as "Z \t\n" shows. An empty
    // text still gets its full stop.
    const Caso casos[] = {
        {u"Hola  ", "Hola.\n\n¿Desea continuar?"},
        {u"X.\n", "X.\n\n¿Desea continuar?"},
        {u"Z \t\n", "Z \t\n\n¿Desea continuar?"},  // ends in a line break: no full stop
        {u"Y.", "Y.\n\n¿Desea continuar?"},
        {u"", ".\n\n¿Desea continuar?"},
    };
    for (const Caso &c : casos) {
        for (bool no_por_defecto : {false, true}) {
            SCOPED_TRACE(orv2_testing::utf8(c.texto) + (no_por_defecto ? " (No by default)" : ""));
            // A copy taken before the call, to compare with the caller's text once the sentence
            // has been put together.
            std::u16string original = c.texto;
            // Without a script the box is answered by its default button, so the same text gives 1
            // from the ordinary question and 0 from the one that defaults to No.
            usuario.espera_caja("pregunta", c.pregunta);  // answered as Enter answers: the default
            VOBOOL respuesta = no_por_defecto ? pndlgtip_pregunta_continuar_no_por_defecto_u(nullptr, c.texto)
                                              : pndlgtip_pregunta_continuar_u(nullptr, c.texto);
            EXPECT_TRUE(usuario.comprueba_fin());
            EXPECT_EQ(respuesta, no_por_defecto ? 0 : 1);
            EXPECT_EQ(std::u16string(c.texto), original) << "the caller's text is not changed";
        }
    }
    // Here each answer goes against the default: No where Yes is the default, and Yes where No is.
    usuario.espera_caja("pregunta", "Sí.\n\n¿Desea continuar?", [](Dialogo &d) { d.pulsa("no"); });
    // The char functions take text in code page 1252, while the expected box text is UTF-8, so the
    // accented letter checks the conversion.
    EXPECT_EQ(pndlgtip_pregunta_continuar(nullptr, orv2_testing::cp1252("Sí").c_str()), 0);
    usuario.espera_caja("pregunta", "A.\n\n¿Desea continuar?", [](Dialogo &d) { d.pulsa("si"); });
    EXPECT_EQ(pndlgtip_pregunta_continuar_no_por_defecto(nullptr, "A"), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

TEST_F(Preguntas, TheQuestionIsInTheCurrentLanguageAndANullTextAsksNothing)
{
    // Only the question is translated. The caller's text and the full stop added to it are the
    // same in either language.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    usuario.espera_caja("pregunta", "Stop.\n\nDo you wish to continue?");
    EXPECT_EQ(pndlgtip_pregunta_continuar_u(nullptr, u"Stop"), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // A null text answers 0, the same value as No, even where Yes is the default. No box is
    // expected, and each call leaves one report.
    EXPECT_EQ(pndlgtip_pregunta_continuar_u(nullptr, nullptr), 0);
    EXPECT_EQ(pndlgtip_pregunta_continuar_no_por_defecto(nullptr, nullptr), 0);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(texto) != NULL", "(texto) != NULL"}));
}

// Yes is "boton1" and No is "cancelar", so refusing goes through the dialog's cancel button.
TEST_F(Preguntas, TheYesNoDialogsAnswerOneForYesAndZeroForNo)
{
    pndlgtip_set_prefijo_id_dialogo("pre_");
    // The test's user is told the prefix as well, so that "avisos" below still finds the dialog
    // whose full identifier is "pre_avisos".
    usuario.set_prefijo("pre_");
    // An empty text becomes a half line break in the document, and the repeated "A" is shown
    // twice: the document does not collapse duplicates as the list of warnings does.
    ArrCadenaU *textos = lineas_u({"A", "", "A"});
    // Both passes use the same array, which shows that the function does not take it. The test
    // destroys it after the loop.
    for (bool si : {true, false}) {
        usuario.espera("avisos", [&](Dialogo &d) {
            EXPECT_EQ(d.id(), "pre_avisos");
            EXPECT_EQ(d.titulo(), "Título");
            EXPECT_EQ(d.clase(), "tres_botones");
            EXPECT_TRUE(d.redimensionable());
            EXPECT_EQ(comp_getTexto_u(d.componente("boton1")), std::u16string(u"Sí"));
            EXPECT_EQ(comp_getTexto_u(d.componente("cancelar")), std::u16string(u"No"));
            EXPECT_EQ(d.busca("exportar"), nullptr) << "a viewer without export menu";
            EXPECT_EQ(documento_mostrado(d), "documento \"\"\n"
                                             "  recuadro_gris_claro \"Se han producido los siguientes avisos\" "
                                             "valores 1,3,5,0\n"
                                             "  texto \"A\"\n"
                                             "  medio_salto_de_linea\n"
                                             "  texto \"A\"\n");
            EXPECT_NE(d.describe().find("texto \"texto\" texto=\"¿Desea continuar?\""), std::string::npos);
            d.pulsa(si ? "boton1" : "cancelar");
        });
        EXPECT_EQ(pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar_u(u"Título", textos, nullptr),
                  si ? 1 : 0);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    arr_DestruyeCADENA_u(&textos);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(Preguntas, TheListQuestionShowsTheCollapsedWarningsUnderItsHeading)
{
    // Equal warnings become one line with their count, in order of first appearance, even when
    // they are not adjacent: A, B, A, A gives "A (x 3)" and then "B".
    ArrCadenaU *avisos = lineas_u({"A", "B", "A", "A"});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_TRUE(d.redimensionable());
        std::string descrito = d.describe();
        EXPECT_NE(descrito.find("      lista \"avisos\" en=centro\n"
                                "        columna 0 \"Se han producido los siguientes avisos\"\n"
                                "        linea 0: [TEXTO \"A (x 3)\" codigo=0 color=0x000000]\n"
                                "        linea 1: [TEXTO \"B\" codigo=0 color=0x000000]\n"),
                  std::string::npos)
            << descrito;
        d.pulsa("boton1");
    });
    EXPECT_EQ(pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(u"Lista", avisos, nullptr), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA_u(&avisos);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);

    // An empty list is reported and shown all the same.
    ArrCadenaU *vacia = lineas_u({});
    // The dialog opens despite the report, so the 0 below comes from the cancel button and not
    // from the empty list.
    usuario.espera("avisos", [](Dialogo &d) { d.pulsa("cancelar"); });
    EXPECT_EQ(pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(u"Lista", vacia, nullptr), 0);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsCADENA_u(lista_avisos) > 0"});
    arr_DestruyeCADENA_u(&vacia);
}

// The host's panel decides whether the dialog can be resized, whereas the document and list
// questions above are resizable by themselves.
TEST_F(Preguntas, TheQuestionOverTheHostsPanelIsResizableAsThePanel)
{
    for (bool redimensionable : {false, true}) {
        SCOPED_TRACE(redimensionable ? "resizable panel" : "fixed panel");
        usuario.espera("avisos", [&](Dialogo &d) {
            EXPECT_EQ(d.titulo(), "Incidencias");
            EXPECT_EQ(d.redimensionable(), redimensionable);
            // The host's panel is found under "avisos" by its own name, "contenido", which both
            // panel makers give.
            EXPECT_NE(d.busca("avisos/contenido"), nullptr) << d.describe();
            d.pulsa("boton1");
        });
        // A new panel for each pass, because the dialog takes it and destroys it. The count of
        // components proves it.
        Panel_t *panel = redimensionable ? panel_redimensionable() : panel_simple();
        EXPECT_EQ(pndlgtip_lanza_panel_incidencias_con_pregunta_continuar_u(panel, nullptr), 1);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(componentes_nuevos_vivos(), 0);
    }
}

}  // namespace
