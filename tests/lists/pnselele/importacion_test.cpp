// Import into a job and export to a library: the question for each existing reference, the
// decisions written by the closing check, the check list's own rule first, and the database
// restriction of the export.
#include "pnselele_prueba.h"

namespace pruebas_pnselele {
namespace {

using SeleleImportacion = PnseleleTest;

// The replace question for `ref`: it opens on "Replace"; `sustituye` keeps it, else the second
// option; `acepta` false cancels.
orv2_testing::UsuarioGuion::Guion pregunta(const std::string &titulo, const std::string &texto,
                                           const std::string &no_sustituir, bool sustituye, bool acepta = true)
{
    // Captures by value because the script runs later, when the dialog opens. By then the strings
    // passed in, often temporaries, no longer exist.
    return [=](Dialogo &b) {
        EXPECT_EQ(b.titulo(), titulo);
        EXPECT_EQ(utf8(comp_getTexto_u(b.componente("sust/titulo"))), texto);
        // Checked before anything is pressed, so it proves the default. A user who accepts at once
        // replaces the existing reference.
        EXPECT_EQ(comp_estaMarcado(b.componente("CIERTO")), 1);
        EXPECT_EQ(utf8(comp_getTexto_u(b.componente("CIERTO"))), "Replace");
        EXPECT_EQ(utf8(comp_getTexto_u(b.componente("FALSO"))), no_sustituir);
        // Pressed only for the second answer. For "Replace" the script leaves the default alone,
        // so that path also shows that accepting without a click works.
        if (!sustituye)
            b.pulsa("FALSO");
        if (acepta)
            b.acepta();
        else
            b.cancela();
    };
}

// Wording of the import question. The export tests write theirs out in full, since it speaks of
// the library and not of the job.
std::string en_obra(const std::string &ref)
{
    return "The reference " + ref + " already exists in the job. Select an option:";
}

// Three rows with references R1, R2 and R3, of which R2 and R3 already exist in the job. With all
// three chosen, R1 is decided without a question and the other two ask in row order.
class SeleleConReferencias : public SeleleImportacion {
protected:
    // The names are a parameter but the references are fixed, so a test can repeat a name while
    // the references stay different. Each call replaces elegidos, and a second call in the same
    // test checks the new array.
    Panel_t *importa(std::vector<ULONG> iniciales = {0, 1, 2}, std::vector<const char16_t *> nombres = {u"A", u"B", u"C"})
    {
        elegidos = ids(iniciales);
        return pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(objeto(nombres), textos({u"R1", u"R2", u"R3"}),
                                                                       textos({u"R2", u"R3"}), importar, elegidos,
                                                                       nullptr, nullptr);
    }
    // Starts all FALSO, so a CIERTO found later can only be a decision written by the closing
    // check.
    ArrBool *importar = booleanos({FALSO, FALSO, FALSO});
    ArrULong *elegidos = nullptr;
};

TEST_F(SeleleConReferencias, AnExistingReferenceAsksANewOneDoesNot)
{
    // Scripts are queued in the order the dialogs open: the selection first, then the questions
    // that its acceptance raises while it is still open.
    usuario.espera("seleccion", [](Dialogo &d) {
        EXPECT_EQ(d.busca("Seleccion_para_obra/lista_seleccion/sel_dat_fil") != nullptr, true);
        d.acepta();
    });
    usuario.espera("sust", pregunta("Import", en_obra("R2"), "Do not import", true));
    usuario.espera("sust", pregunta("Import", en_obra("R3"), "Do not import", false));
    // The panel is built inside this call, after the scripts are queued. The dialog runs to its
    // end before the call returns, so the arrays can be read straight after.
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("seleccion", nullptr, u"Selection", importa(), FALSO), CIERTO);
    // Fails if a queued script was not used, so a question that was never asked is caught here.
    EXPECT_TRUE(usuario.comprueba_fin());
    // R1 is new and gets CIERTO unasked, R2 was replaced and gets CIERTO, R3 was declined and gets
    // FALSO.
    EXPECT_EQ(valores(importar), (std::vector<VOBOOL>{CIERTO, CIERTO, FALSO}));
    // Declining R3 does not untick it. The chosen ids and the decisions are separate results, and
    // a host must read both to know what to import.
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{0, 1, 2}));
    sin_restos();
}

TEST_F(SeleleConReferencias, ACancelledQuestionKeepsTheDialogOpenAndOKAsksAgain)
{
    usuario.espera("seleccion", [&](Dialogo &d) {
        // Queued from inside the running script, so that each round of questions is set up just
        // before the acceptance that raises it.
        usuario.espera("sust", pregunta("Import", en_obra("R2"), "Do not import", true, false));
        d.acepta();
        EXPECT_TRUE(d.abierto());
        // The cancel at R2 stops the round before R3 is reached. R1 was decided earlier in the
        // same pass and its CIERTO stays written, although the dialog has not closed.
        EXPECT_EQ(valores(importar), (std::vector<VOBOOL>{CIERTO, FALSO, FALSO}));
        // The second acceptance starts again from the first row, so R2 is asked once more, and R3
        // now gets its turn. The answers are the reverse of the defaults seen before, which shows
        // they come from this round.
        usuario.espera("sust", pregunta("Import", en_obra("R2"), "Do not import", false));
        usuario.espera("sust", pregunta("Import", en_obra("R3"), "Do not import", true));
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("seleccion", nullptr, u"Selection", importa(), FALSO), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(valores(importar), (std::vector<VOBOOL>{CIERTO, FALSO, CIERTO}));
}

// The check list's own rule comes first: no question about a choice that is refused anyway.
TEST_F(SeleleConReferencias, RepeatedReferencesAreRefusedBeforeAnyQuestion)
{
    // Rows 0 and 2 share the name "A" but have references R1 and R3, so the rule compares element
    // texts and not references. R3 exists in the job and would raise a question, yet none is
    // queued here.
    EXPECT_FALSE(muestra(importa({0, 2}, {u"A", u"B", u"A"}),
                         [](Dialogo &d) {
                             d.acepta();
                             EXPECT_TRUE(d.abierto());
                             d.cancela();
                         },
                         {"Repeated references are not allowed. Check element \"A\"."}));
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{0, 2}));
    // The same order holds for an empty choice: the list's own warning comes and the dialog stays
    // open, which is why the script still has to cancel it.
    EXPECT_FALSE(muestra(importa({}),
                         [](Dialogo &d) {
                             d.acepta();
                             d.cancela();
                         },
                         {"You must select an element"}));
}

TEST_F(SeleleImportacion, TheExportRefusesElementsFromTheDatabaseWithOneWarning)
{
    // Starts all CIERTO, the opposite of the import tests, so that the FALSO values seen after the
    // refusal prove that the check rewrote the decisions.
    ArrBool *exportar = booleanos({CIERTO, CIERTO, CIERTO});
    ArrULong *elegidos = ids({0, 2});
    // Both refused references are named in a single message. A warning per element would leave the
    // second one without a queued script.
    const char *aviso = "It is not possible to select option 'Export to library' for elements 'R1', 'R3' that come "
                        "from 'Talsa Database'";
    usuario.espera("seleccion", [&](Dialogo &d) {
        EXPECT_NE(d.busca("Seleccion_elementos_para_disco"), nullptr);
        d.acepta();  // one warning, no question
        EXPECT_TRUE(d.abierto());
        // Rows 0 and 2 come from the database and row 1 is not chosen, so none of the three may be
        // exported.
        EXPECT_EQ(valores(exportar), (std::vector<VOBOOL>{FALSO, FALSO, FALSO}));
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        // Unticks the two refused rows and ticks row 1, the one whose origin is not the database.
        // The next acceptance then passes the restriction and gets as far as the question about
        // R2.
        l.pulsa_celda(0, 0);
        l.pulsa_celda(2, 0);
        l.pulsa_celda(1, 0);
        d.acepta();
    });
    // Queued after the selection script but used while it runs: the warning answers the first
    // acceptance and the question answers the second.
    usuario.espera_caja("aviso", aviso);
    usuario.espera("sust", pregunta("Export to library",
                                    "The reference R2 already exists in the library. Select an option:",
                                    "Do not export", true));
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u(
                  "seleccion", nullptr, u"Selection",
                  pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(
                      objeto({u"A", u"B", u"C"}), booleanos({CIERTO, FALSO, CIERTO}), textos({u"R2"}),
                      textos({u"R1", u"R2", u"R3"}), exportar, elegidos),
                  FALSO),
              CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Only row 1 is left chosen, and its question was answered with "Replace", so its decision is
    // the one CIERTO.
    EXPECT_EQ(valores(exportar), (std::vector<VOBOOL>{FALSO, CIERTO, FALSO}));
    EXPECT_EQ(valores(elegidos), std::vector<ULONG>{1});

    // Without the origins there is no restriction.
    ArrBool *sin_origen = booleanos({FALSO, FALSO});
    // A null origin array differs from a short one: it lifts the restriction without a report. No
    // references exist in the library either, so the acceptance closes the dialog with no
    // question.
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(
                            objeto({u"A", u"B"}), nullptr, textos({}), textos({u"R1", u"R2"}), sin_origen, ids({0, 1})),
                        [](Dialogo &d) { d.acepta(); }));
    EXPECT_EQ(valores(sin_origen), (std::vector<VOBOOL>{CIERTO, CIERTO}));
    sin_restos();
}

// Arrays shorter than the rows: reported once, a missing reference does not exist, a missing
// decision is not written, a missing origin is not the database's. A cancelled dialog keeps
// what its refused closing decided.
TEST_F(SeleleImportacion, ShortArraysAreReportedOnceAndReadAsFarAsTheyGo)
{
    // Three rows against two decisions, two references and one origin, so each of the three arrays
    // is short and each must be reported.
    ArrBool *exportar = booleanos({FALSO, FALSO});
    ArrULong *elegidos = ids({0, 1, 2});
    usuario.espera("seleccion", [&](Dialogo &d) {
        // R0 is not in the library and is decided unasked. R1 is, so its question appears, and
        // cancelling it keeps the dialog open for a second try.
        usuario.espera("sust", pregunta("Export to library",
                                        "The reference R1 already exists in the library. Select an option:",
                                        "Do not export", true, false));
        d.acepta();
        EXPECT_EQ(toma_informes(), (std::vector<std::string>{"arr_NumElemsCADENA_u(referencias) >= num_filas",
                                                             "arr_NumElemsBOOL(decision) >= num_filas",
                                                             "arr_NumElemsBOOL(procede_de_base_de_datos) >= num_filas"}));
        usuario.espera("sust", pregunta("Export to library",
                                        "The reference R1 already exists in the library. Select an option:",
                                        "Do not export", false, false));
        d.acepta();
        // The second acceptance reads the same short arrays and must stay silent, or a user who
        // retries would pile up reports.
        EXPECT_TRUE(toma_informes().empty());
        d.cancela();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u(
                  "seleccion", nullptr, u"Selection",
                  pnselele_panel_seleccion_para_disco_sin_referencias_repetidas(
                      objeto({u"A", u"B", u"C"}), booleanos({FALSO}), textos({u"R1"}), textos({u"R0", u"R1"}), exportar,
                      elegidos),
                  FALSO),
              FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Row 0 was set to CIERTO during the refused closings and keeps it after the cancel; row 1 was
    // never settled and stays FALSO. The host must go by the dialog's answer before it trusts this
    // array.
    EXPECT_EQ(valores(exportar), (std::vector<VOBOOL>{CIERTO, FALSO}));
    EXPECT_EQ(valores(elegidos), (std::vector<ULONG>{0, 1, 2}));
    sin_restos();
}

// With no references to compare, a chosen row counts as new: row 1 gets CIERTO and row 0, not
// chosen, stays FALSO. In the second half R does exist, but with nowhere to store an answer the
// question is skipped and the dialog still closes.
TEST_F(SeleleImportacion, NullReferenceArraysAskNothing)
{
    ArrBool *importar = booleanos({FALSO, FALSO});
    EXPECT_TRUE(muestra(pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(
                            objeto({u"A", u"B"}), nullptr, nullptr, importar, ids({1}), nullptr, nullptr),
                        [](Dialogo &d) { d.acepta(); }));
    EXPECT_EQ(valores(importar), (std::vector<VOBOOL>{FALSO, CIERTO}));
    // A null decision array: reported, nothing asked or stored.
    EXPECT_TRUE(muestra(pnselele_panel_para_obra_sin_ref_repetidas_con_columnas(
                            objeto({u"A"}), textos({u"R"}), textos({u"R"}), nullptr, ids({0}), nullptr, nullptr),
                        [](Dialogo &d) { d.acepta(); }));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(c->decision) != NULL"});
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
