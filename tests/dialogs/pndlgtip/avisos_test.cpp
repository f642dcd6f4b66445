// Warning and incident documents: repeats removed or collapsed, the title box, introductions,
// numbered tables and plain lines, groups, the dialogs' titles and buttons.
#include "avisos_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

using orv2_pruebas::documento_mostrado;
using orv2_pruebas::lineas_8;
using orv2_pruebas::lineas_u;
using orv2_testing::Dialogo;

namespace {

using Avisos = orv2_pruebas::PndlgtipPrueba;

// Title expected on the warnings dialogs when the language is not changed. The title passed by the
// caller does not replace it: it goes to the grey box at the top of the document.
const char *const medicion = "Al generar la medición de la obra, se han detectado las siguientes incidencias:";

// A numbered table's rows as the document prints them.
std::string filas(std::initializer_list<const char *> lineas)
{
    // With no lines the result is this heading alone, which is also how an empty numbered list is
    // printed.
    std::string r = "  tabla cerrada\n";
    int i = 0;
    for (const char *l : lineas) {
        // Counted before use because the two numbers differ by one: cells count rows from 0 and
        // the visible text from 1. For {"A", "B"} the second line gives cell 1,0 with "2.-" and
        // cell 1,1 with "B".
        ++i;
        r += "    celda " + std::to_string(i - 1) + ",0 estilo 2 opcion 5\n      texto \"" + std::to_string(i) + ".-\"\n";
        r += "    celda " + std::to_string(i - 1) + ",1 estilo 3 opcion 5\n      texto \"" + l + "\"\n";
    }
    return r;
}

// Covers the plain incident dialog from start to end: the default title, the missing buttons, the
// removal of repeats, and the release of document, viewer and components once it has closed.
TEST_F(Avisos, IncidentsShowEachLineOnceNumberedInADialogWithoutButtons)
{
    ArrCadenaU *lineas = lineas_u({"A", "B", "A", "A"});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Incidencias");
        EXPECT_EQ(d.clase(), "sin_botones_aspa_cancela");
        EXPECT_EQ(d.busca("aceptar"), nullptr);
        // A, B, A, A becomes two rows with no count beside A, unlike the warnings document. The
        // title was passed as null, so the box shows the same default text as the dialog.
        EXPECT_EQ(documento_mostrado(d), "documento \"\"\n"
                                         "  recuadro_gris_claro \"Incidencias\" valores 1,3,5,0\n" +
                                             filas({"A", "B"}));
        // With no buttons to press, the cross is the way out.
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_incidencias_u(nullptr, lineas, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA_u(&lineas);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(visores_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(Avisos, TheWarningsDocumentCollapsesRepeatsAndAsksWithOkAndCancelOnlyWithAResultAddress)
{
    ArrCadenaU *avisos = lineas_u({"A", "B", "A", "A"});
    // The same list is launched twice, once accepted and once cancelled, so the second pass also
    // shows that the first left the caller's array usable.
    for (bool acepta : {true, false}) {
        usuario.espera("avisos", [&](Dialogo &d) {
            EXPECT_EQ(d.titulo(), medicion);
            EXPECT_EQ(d.clase(), "aceptar_cancelar");
            EXPECT_TRUE(d.redimensionable()) << "resizable as its document";
            EXPECT_NE(d.busca("exportar"), nullptr) << "the viewer with buttons";
            // The three A's become one row, "A (x 3)", at the place of the first one. B appears
            // once and carries no count.
            EXPECT_EQ(documento_mostrado(d), "documento \"\"\n"
                                             "  recuadro_gris_claro \"T\" valores 1,3,5,0\n" +
                                                 filas({"A (x 3)", "B"}));
            d.pulsa(acepta ? "aceptar" : "cancelar");
        });
        // Starts at a value that is neither answer, so the check below proves that both buttons
        // write the result.
        VOBOOL resultado = 7;
        pndlgtip_lanza_dialogo_documento_avisos_u(u"T", avisos, nullptr, &resultado);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(resultado, acepta ? 1 : 0);
    }
    // The same export without a result address: there is nowhere to put an answer, so the dialog
    // drops its buttons and closes with the cross.
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.clase(), "sin_botones_aspa_cancela");
        EXPECT_EQ(d.busca("aceptar"), nullptr);
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_documento_avisos_u(u"T", avisos, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA_u(&avisos);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(Avisos, IntroductionsAreFollowedByHalfALineAndPlainListsGiveHalfALineForABlankOne)
{
    // The middle line holds just a space and a tab. In the unnumbered list it must count as blank
    // and become half a line break, instead of a text made of spaces.
    ArrCadenaU *lineas = lineas_u({"A", " \t", "B"});
    // One row for each export under test: the call, the dialog title it must show and the text its
    // document must begin with. The call is a plain function pointer, so the lambdas in the table
    // cannot capture anything, and the list reaches them as an argument.
    struct Caso {
        const char *nombre;
        void (*llama)(const ArrCadenaU *);
        const char *titulo;
        const char *documento;
    };
    // The expected texts stop where the numbered rows would begin, since those are checked in
    // other tests. The unnumbered row goes on through all three lines, because the blank one
    // matters there. The last two rows differ in their titles: given ones go to the dialog and the
    // box separately, and null ones both fall back to "Incidencias".
    const Caso casos[] = {
        {"incidencias con introduccion",
         [](const ArrCadenaU *l) { pndlgtip_lanza_dialogo_incidencias_con_introduccion_u(u"Obra", u"Intro", l, nullptr); },
         "Incidencias",
         "documento \"\"\n  recuadro_gris_claro \"Obra\" valores 1,3,5,0\n  parrafo \"Intro\"\n"
         "  medio_salto_de_linea\n"},
        {"avisos con introduccion",
         [](const ArrCadenaU *l) {
             pndlgtip_lanza_dialogo_documento_avisos_con_introduccion_u(u"Obra", u"Intro", l, nullptr, nullptr);
         },
         medicion, "documento \"\"\n  recuadro_gris_claro \"Obra\" valores 1,3,5,0\n  parrafo \"Intro\"\n"
                   "  medio_salto_de_linea\n"},
        {"sin numerar",
         [](const ArrCadenaU *l) { pndlgtip_lanza_dialogo_incidencias_sin_numerar_u(nullptr, l, nullptr); },
         "Incidencias",
         "documento \"\"\n  recuadro_gris_claro \"Incidencias\" valores 1,3,5,0\n  texto \"A\"\n"
         "  medio_salto_de_linea\n  texto \"B\"\n"},
        {"con titulo",
         [](const ArrCadenaU *l) { pndlgtip_lanza_dialogo_incidencias_con_titulo_u(u"Diálogo", u"Doc", l, nullptr); },
         "Diálogo", "documento \"\"\n  recuadro_gris_claro \"Doc\" valores 1,3,5,0\n"},
        {"con titulo nulo",
         [](const ArrCadenaU *l) { pndlgtip_lanza_dialogo_incidencias_con_titulo_u(nullptr, nullptr, l, nullptr); },
         "Incidencias", "documento \"\"\n  recuadro_gris_claro \"Incidencias\" valores 1,3,5,0\n"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        usuario.espera("avisos", [&](Dialogo &d) {
            EXPECT_EQ(d.titulo(), c.titulo);
            std::string documento = documento_mostrado(d);
            // Compares as many characters as the expected text has, so what follows may vary. The
            // whole document is printed when the check fails.
            EXPECT_EQ(documento.substr(0, std::string(c.documento).size()), c.documento) << documento;
            d.cierra_aspa();
        });
        c.llama(lineas);
        EXPECT_TRUE(usuario.comprueba_fin());
    }
    arr_DestruyeCADENA_u(&lineas);
}

TEST_F(Avisos, TheEnglishSlotTitlesTheDialogs)
{
    // The language has to be set before the launches, because the default titles are picked from
    // it.
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    ArrCadenaU *lineas = lineas_u({"A"});
    // Two scripts are registered before the two launches and are used in the same order: the first
    // answers the incident dialog, the second the warnings document. Swapping the launches would
    // set each script against the wrong title.
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Incidents");
        EXPECT_NE(documento_mostrado(d).find("recuadro_gris_claro \"Incidents\""), std::string::npos);
        d.cierra_aspa();
    });
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Upon generating the job quantities, the following incidents have been detected:");
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_incidencias_u(nullptr, lineas, nullptr);
    pndlgtip_lanza_dialogo_documento_avisos_u(u"T", lineas, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA_u(&lineas);
}

// Builds an array of groups from nested lists, where {} gives an empty group and not a null one.
// The result holds the inner lists, and the caller frees the whole with `destruye_grupos`.
ArrPuntero *grupos_u(std::initializer_list<std::initializer_list<const char *>> grupos)
{
    ArrPuntero *r = arr_CreaPunteroConTipo(0, ArrCadenaU);
    for (auto g : grupos)
        arr_AppendPunteroConTipo(r, lineas_u(g), ArrCadenaU);
    return r;
}

// Destroys each group's list and then the array that held them, so the inner lists must not be
// destroyed separately.
void destruye_grupos(ArrPuntero **grupos)
{
    arr_DestruyeEstructurasConTipo(grupos, arr_DestruyeCADENA_u, ArrCadenaU);
}

// Runs the same titles and groups through three exports: default title, own title and unnumbered.
// In all of them the empty second group takes its title T2 and its line break with it.
TEST_F(Avisos, GroupsWithLinesEachGetABlockAfterALineBreakAndEmptyOnesLeaveNoTrace)
{
    ArrCadenaU *titulos = lineas_u({"T1", "T2", "T3"});
    ArrPuntero *grupos = grupos_u({{"a", "b", "a"}, {}, {"c"}});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Incidencias");
        // Repeats are removed inside each group, [a, b, a] giving a and b. Numbering starts again
        // with each table, so c is "1.-" and not "3.-".
        EXPECT_EQ(documento_mostrado(d),
                  "documento \"\"\n"
                  "  salto_de_linea\n"
                  "  recuadro_gris_claro \"T1\" valores 1,3,5,0\n" + filas({"a", "b"}) +
                      "  salto_de_linea\n"
                      "  recuadro_gris_claro \"T3\" valores 1,3,5,0\n" + filas({"c"}));
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_u(titulos, grupos, nullptr);
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(d.titulo(), "Grupos");
        // rfind with position 0 tests the beginning of the text. The body was compared in full
        // above, so the title is the point of this launch.
        EXPECT_EQ(documento_mostrado(d).rfind("documento \"\"\n  salto_de_linea\n", 0), 0u);
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_con_titulo_u(u"Grupos", titulos, grupos, nullptr);
    usuario.espera("avisos", [](Dialogo &d) {
        // In this form the title passed becomes a heading inside the document, before the first
        // line break. The lines are plain texts with no table around them, and the repeated a is
        // still dropped.
        EXPECT_EQ(documento_mostrado(d),
                  "documento \"\"\n"
                  "  texto \"Obra\" estilo apartado 0,1,5,0,0,4,0\n"
                  "  salto_de_linea\n"
                  "  recuadro_gris_claro \"T1\" valores 1,3,5,0\n"
                  "  texto \"a\"\n"
                  "  texto \"b\"\n"
                  "  salto_de_linea\n"
                  "  recuadro_gris_claro \"T3\" valores 1,3,5,0\n"
                  "  texto \"c\"\n");
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar_u(u"Obra", titulos, grupos, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA_u(&titulos);
    destruye_grupos(&grupos);
}

// Fewer titles than groups: reported, and the groups beyond them are shown untitled, so no
// incident is lost; more titles than groups: reported, the extra ones unused.
TEST_F(Avisos, UnequalCountsOfTitlesAndGroupsAreReportedAndLoseNoIncident)
{
    // One title for two groups: the second group has no title to pair with.
    ArrCadenaU *un_titulo = lineas_u({"T1"});
    ArrPuntero *dos_grupos = grupos_u({{"a"}, {"b"}});
    usuario.espera("avisos", [](Dialogo &d) {
        // Group b is still printed, under a box with an empty title, and its numbering starts at 1
        // like that of any other group.
        EXPECT_EQ(documento_mostrado(d), "documento \"\"\n"
                                         "  salto_de_linea\n"
                                         "  recuadro_gris_claro \"T1\" valores 1,3,5,0\n" + filas({"a"}) +
                                             "  salto_de_linea\n"
                                             "  recuadro_gris_claro \"\" valores 1,3,5,0\n" + filas({"b"}));
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_u(un_titulo, dos_grupos, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The text of the condition that failed, as the reports give it. Each launch with unequal
    // counts leaves it twice, whichever side is longer.
    const std::string cuenta = "num == arr_NumElemsCADENA_u(titulos_grupos_incidencias)";
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{cuenta, cuenta}));

    // The opposite case with the same two groups: T1 and T2 are used, and T3 has no group and must
    // not appear.
    ArrCadenaU *tres_titulos = lineas_u({"T1", "T2", "T3"});
    usuario.espera("avisos", [](Dialogo &d) {
        std::string documento = documento_mostrado(d);
        EXPECT_EQ(documento.find("T3"), std::string::npos) << documento;
        EXPECT_NE(documento.find("recuadro_gris_claro \"T2\""), std::string::npos) << documento;
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_u(tres_titulos, dos_grupos, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{cuenta, cuenta}));
    arr_DestruyeCADENA_u(&un_titulo);
    arr_DestruyeCADENA_u(&tres_titulos);
    destruye_grupos(&dos_grupos);
}

// Covers null at three levels: a null list of lines, a null group inside a valid array, and null
// arrays of titles and groups. In each case a dialog is still shown and has to be closed, and the
// reports name what was null.
TEST_F(Avisos, NullListsAreReportedAndShownEmpty)
{
    usuario.espera("avisos", [](Dialogo &d) {
        // A null list is drawn like an empty one: the box and a table with no rows.
        EXPECT_EQ(documento_mostrado(d), "documento \"\"\n  recuadro_gris_claro \"Incidencias\" valores 1,3,5,0\n"
                                         "  tabla cerrada\n");
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_incidencias_u(nullptr, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(lineas) != NULL"});

    ArrPuntero *con_nulo = arr_CreaPunteroConTipo(0, ArrCadenaU);
    // The cast gives the null a list type, as the macro expects an element of the type named in
    // its last argument.
    arr_AppendPunteroConTipo(con_nulo, static_cast<ArrCadenaU *>(nullptr), ArrCadenaU);
    arr_AppendPunteroConTipo(con_nulo, lineas_u({"x"}), ArrCadenaU);
    // Two titles for two entries, so the counts agree and the null group is the one thing
    // reported.
    ArrCadenaU *titulos = lineas_u({"T1", "T2"});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(documento_mostrado(d).find("T1"), std::string::npos) << "the null group is skipped";
        // The group after the null one is still shown, so a null entry is passed over and does not
        // end the walk.
        EXPECT_NE(documento_mostrado(d).find("\"x\""), std::string::npos);
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_u(titulos, con_nulo, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(grupo) != NULL"});
    arr_DestruyeCADENA_u(&titulos);
    destruye_grupos(&con_nulo);

    usuario.espera("avisos", [](Dialogo &d) { d.cierra_aspa(); });
    pndlgtip_lanza_dialogo_grupo_incidencias_u(nullptr, nullptr, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Both nulls are reported by a single launch, titles first, so the check on the first does not
    // stop the second.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(titulos_grupos_incidencias) != NULL", "(grupos) != NULL"}));
}

// Runs three 8-bit exports with accented texts. The expected documents are in UTF-8 and the inputs
// in cp1252, so a text passed through without conversion would not match.
TEST_F(Avisos, TheEightBitFormsConvertTextsListsAndGroups)
{
    // The repeated "Año" shows that repeats are still recognised in the 8-bit form: here it is
    // dropped, and in the warnings document below it is counted as "Año (x 2)".
    ArrCadena *lineas = lineas_8({"Año", "B", "Año"});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(documento_mostrado(d), "documento \"\"\n  recuadro_gris_claro \"Título\" valores 1,3,5,0\n" +
                                             filas({"Año", "B"}));
        d.cierra_aspa();
    });
    // The converted title is a temporary that lives until the end of this statement. That is long
    // enough, because the launch returns after the dialog has closed.
    pndlgtip_lanza_dialogo_incidencias(orv2_testing::cp1252("Título").c_str(), lineas, nullptr);
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_NE(documento_mostrado(d).find("celda 0,1 estilo 3 opcion 5\n      texto \"Año (x 2)\""),
                  std::string::npos);
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_documento_avisos(nullptr, lineas, nullptr, nullptr);
    // The inner lists are 8-bit here, so they are built with `lineas_8` and freed with the
    // matching 8-bit function. The group's title and its line are both converted.
    ArrPuntero *grupos = arr_CreaPunteroConTipo(0, ArrCadena);
    arr_AppendPunteroConTipo(grupos, lineas_8({"ñ"}), ArrCadena);
    ArrCadena *titulos = lineas_8({"Grupo ñ"});
    usuario.espera("avisos", [](Dialogo &d) {
        EXPECT_EQ(documento_mostrado(d), "documento \"\"\n  texto \"Obra\" estilo apartado 0,1,5,0,0,4,0\n"
                                         "  salto_de_linea\n  recuadro_gris_claro \"Grupo ñ\" valores 1,3,5,0\n"
                                         "  texto \"ñ\"\n");
        d.cierra_aspa();
    });
    pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar("Obra", titulos, grupos, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    arr_DestruyeCADENA(&lineas);
    arr_DestruyeCADENA(&titulos);
    arr_DestruyeEstructurasConTipo(&grupos, arr_DestruyeCADENA, ArrCadena);
}

TEST_F(Avisos, TheWarningViewerShowsItsDocumentUnprefixedWithOkOnly)
{
    // Sets a prefix for dialog identifiers to show that this dialog does not take it: the script
    // waits for plain "Aviso" and checks the identifier again.
    pndlgtip_set_prefijo_id_dialogo("pre_");
    struct Documento_t *documento = docuobj_creaDocumento("");
    docuobju_anadeObjetoTexto(documento, u"Aviso importante", nullptr);
    usuario.espera("Aviso", [](Dialogo &d) {
        EXPECT_EQ(d.id(), "Aviso");
        EXPECT_EQ(d.titulo(), "Ventana");
        EXPECT_TRUE(d.redimensionable());
        EXPECT_EQ(d.busca("cancelar"), nullptr);
        EXPECT_EQ(d.busca("exportar"), nullptr);
        // The 300 and 200 passed to the launch must come out as the size of the document's view.
        EXPECT_NE(d.describe().find("documento \"documento\" en=centro 300x200\n"), std::string::npos)
            << d.describe();
        EXPECT_NE(documento_mostrado(d).find("texto \"Aviso importante\""), std::string::npos);
        d.pulsa("aceptar");
    });
    pndlgtip_lanza_documento_aviso("Ventana", &documento, 300, 200, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The launch took the document through its address and left the caller's pointer null, so
    // there is nothing to destroy here.
    EXPECT_EQ(documento, nullptr);
    EXPECT_EQ(documentos_nuevos_vivos(), 0);
    EXPECT_EQ(visores_nuevos_vivos(), 0);

    usuario.espera("Aviso", [](Dialogo &d) { EXPECT_EQ(documento_mostrado(d), "documento \"\"\n"); });
    // With no document address the dialog still opens, showing an empty document, and the missing
    // argument is reported once.
    pndlgtip_lanza_documento_aviso_u(nullptr, nullptr, 0, 0, nullptr);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(documento) != NULL"});
}

}  // namespace
