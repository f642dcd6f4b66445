// Suppression and logging of every warning, incident and question export: shown or not, the
// answer, what reached the message log; and the caller's arrays left as they were.
#include "avisos_prueba.h"

#include <orvanes2_testing/variable_entorno.h>

#include <plataforma/entorno.h>
#include <plataforma/msglog.h>

#include <gtest/gtest.h>

#include <functional>

using orv2_pruebas::lineas_8;
using orv2_pruebas::lineas_u;
using orv2_pruebas::registro;
using orv2_pruebas::textos_de;
using orv2_testing::Dialogo;

namespace {

// The host's data: lines A, B, A, A (wide and 8-bit), group titles and groups [a, b, a], [], [c].
struct Datos {
    // A comes three times so that the rules for repeats can be told apart: a log without repeats
    // holds A, B and a full one A, B, A, A.
    ArrCadenaU *lineas = lineas_u({"A", "B", "A", "A"});
    ArrCadena *lineas8 = lineas_8({"A", "B", "A", "A"});
    ArrCadenaU *titulos = lineas_u({"T1", "T2", "T3"});
    ArrCadena *titulos8 = lineas_8({"T1", "T2", "T3"});
    // Groups pair with titles by position. The second group is empty, so T2 must leave no trace in
    // what is logged.
    ArrPuntero *grupos = arr_CreaPunteroConTipo(0, ArrCadenaU);
    ArrPuntero *grupos8 = arr_CreaPunteroConTipo(0, ArrCadena);

    Datos()
    {
        for (auto g : {std::initializer_list<const char *>{"a", "b", "a"}, {}, {"c"}}) {
            // The outer array stores the pointer to each new inner list and becomes the one place
            // that holds it, so the inner lists are freed through the outer array.
            arr_AppendPunteroConTipo(grupos, lineas_u(g), ArrCadenaU);
            arr_AppendPunteroConTipo(grupos8, lineas_8(g), ArrCadena);
        }
    }
    ~Datos()
    {
        arr_DestruyeCADENA_u(&lineas);
        arr_DestruyeCADENA(&lineas8);
        arr_DestruyeCADENA_u(&titulos);
        arr_DestruyeCADENA(&titulos8);
        // Takes the function that destroys one inner list as well, so the groups go together with
        // the array that holds them.
        arr_DestruyeEstructurasConTipo(&grupos, arr_DestruyeCADENA_u, ArrCadenaU);
        arr_DestruyeEstructurasConTipo(&grupos8, arr_DestruyeCADENA, ArrCadena);
    }

    // Everything the calls are given, as text.
    std::vector<std::string> todo() const
    {
        std::vector<std::string> r;
        for (const auto &parte : {textos_de(lineas), textos_de(lineas8), textos_de(titulos), textos_de(titulos8)})
            r.insert(r.end(), parte.begin(), parte.end());
        // The group number goes in front of each text, so a line that moved to another group would
        // change the result. The groups give "0a", "0b", "0a" and "2c", once for the wide lists
        // and once for the 8-bit ones. With the 14 plain lines and titles that makes 22 entries.
        for (ULONG g = 0; g < arr_NumElemsPuntero(grupos); ++g) {
            for (const std::string &t : textos_de(arr_GetPunteroConTipo(grupos, g, ArrCadenaU)))
                r.push_back(std::to_string(g) + t);
            for (const std::string &t : textos_de(arr_GetPunteroConTipo(grupos8, g, ArrCadena)))
                r.push_back(std::to_string(g) + t);
        }
        return r;
    }
};

enum class Suprimido { Si, No };
// Lies outside the answers 0 and 1, so a call that returns nothing can share the signature of
// those that answer, and the test skips the check of the answer.
const int SIN_RESPUESTA = -1;

// One row per export. The call sits in a function that receives the data, so the same row can be
// run again under each environment with fresh arrays.
struct Caso {
    const char *nombre;
    const char *dialogo;  // what it shows: an identifier
    Suprimido suprimido;  // by VEMOTEST and VEMO_NO_MOSTRAR_DIALOGOS
    std::vector<std::string> registro;  // written under VEMOTEST
    std::function<int(Datos &)> llama;  // the answer, or SIN_RESPUESTA
};

// Incident dialogs log each different line once, in order of first appearance: A, B, A, A gives A,
// B.
const std::vector<std::string> incidencias = {"A", "B"};
// Dialogs that ask whether to go on log the list as it came, repeats included.
const std::vector<std::string> todas = {"A", "B", "A", "A"};
// Each title is followed by the different lines of its group. [a, b, a] gives T1, a, b; the empty
// second group drops T2 as well; [c] gives T3, c.
const std::vector<std::string> grupos = {"T1", "a", "b", "T3", "c"};

int respuesta_de(VOBOOL r)
{
    return r;
}

// Makes a new document with one text for each call. The launch takes it by address and becomes its
// owner, so the cases do not destroy it, and the test counts living documents after each case.
struct Documento_t *documento()
{
    struct Documento_t *d = docuobj_creaDocumento("");
    docuobju_anadeObjetoTexto(d, u"aviso", nullptr);
    return d;
}

// The table is built on the first call and then kept. Its functions capture nothing and get their
// data as an argument, so no state passes from one case to the next through them. A new export
// needs a row here and a higher count in the test.
const std::vector<Caso> &casos()
{
    static const std::vector<Caso> lista = {
        {"documento_avisos_u", "avisos", Suprimido::Si, {},
         [](Datos &d) {
             // 7 is neither answer, so a launch that left the result unwritten would fail the
             // comparison with 0 or 1. The other forms with a result address start from the same
             // value.
             VOBOOL r = 7;
             pndlgtip_lanza_dialogo_documento_avisos_u(u"T", d.lineas, nullptr, &r);
             return respuesta_de(r);
         }},
        {"documento_avisos", "avisos", Suprimido::Si, {},
         [](Datos &d) {
             VOBOOL r = 7;
             pndlgtip_lanza_dialogo_documento_avisos("T", d.lineas8, nullptr, &r);
             return respuesta_de(r);
         }},
        {"documento_avisos_con_introduccion_u", "avisos", Suprimido::Si, {},
         [](Datos &d) {
             VOBOOL r = 7;
             pndlgtip_lanza_dialogo_documento_avisos_con_introduccion_u(u"T", u"I", d.lineas, nullptr, &r);
             return respuesta_de(r);
         }},
        {"documento_avisos_con_introduccion", "avisos", Suprimido::Si, {},
         [](Datos &d) {
             VOBOOL r = 7;
             pndlgtip_lanza_dialogo_documento_avisos_con_introduccion("T", "I", d.lineas8, nullptr, &r);
             return respuesta_de(r);
         }},
        {"incidencias_u", "avisos", Suprimido::Si, incidencias,
         [](Datos &d) {
             // The function returns nothing, so the case can be judged by the dialog shown, the
             // log and the objects left alive, but not by an answer.
             pndlgtip_lanza_dialogo_incidencias_u(nullptr, d.lineas, nullptr);
             return SIN_RESPUESTA;
         }},
        {"incidencias", "avisos", Suprimido::Si, incidencias,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_incidencias(nullptr, d.lineas8, nullptr);
             return SIN_RESPUESTA;
         }},
        {"incidencias_sin_numerar_u", "avisos", Suprimido::Si, incidencias,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_incidencias_sin_numerar_u(nullptr, d.lineas, nullptr);
             return SIN_RESPUESTA;
         }},
        {"incidencias_con_titulo_u", "avisos", Suprimido::Si, incidencias,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_incidencias_con_titulo_u(u"D", u"T", d.lineas, nullptr);
             return SIN_RESPUESTA;
         }},
        {"incidencias_con_introduccion_u", "avisos", Suprimido::Si, incidencias,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_incidencias_con_introduccion_u(u"T", u"I", d.lineas, nullptr);
             return SIN_RESPUESTA;
         }},
        {"grupo_incidencias_u", "avisos", Suprimido::Si, grupos,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_grupo_incidencias_u(d.titulos, d.grupos, nullptr);
             return SIN_RESPUESTA;
         }},
        {"grupo_incidencias", "avisos", Suprimido::Si, grupos,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_grupo_incidencias(d.titulos8, d.grupos8, nullptr);
             return SIN_RESPUESTA;
         }},
        {"grupo_incidencias_con_titulo_u", "avisos", Suprimido::Si, grupos,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_grupo_incidencias_con_titulo_u(u"D", d.titulos, d.grupos, nullptr);
             return SIN_RESPUESTA;
         }},
        {"grupo_incidencias_sin_numerar_u", "avisos", Suprimido::Si, grupos,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar_u(u"T", d.titulos, d.grupos, nullptr);
             return SIN_RESPUESTA;
         }},
        {"grupo_incidencias_sin_numerar", "avisos", Suprimido::Si, grupos,
         [](Datos &d) {
             pndlgtip_lanza_dialogo_grupo_incidencias_sin_numerar("T", d.titulos8, d.grupos8, nullptr);
             return SIN_RESPUESTA;
         }},
        {"documento_textos_con_pregunta_continuar_u", "avisos", Suprimido::Si, todas,
         [](Datos &d) {
             // Here the answer is the return value, not a result written through an address, and
             // no starting value is needed.
             return respuesta_de(
                 pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar_u(u"T", d.lineas, nullptr));
         }},
        {"documento_textos_con_pregunta_continuar", "avisos", Suprimido::Si, todas,
         [](Datos &d) {
             return respuesta_de(
                 pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar("T", d.lineas8, nullptr));
         }},
        {"lista_avisos_con_pregunta_continuar_u", "avisos", Suprimido::Si, todas,
         [](Datos &d) {
             return respuesta_de(pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(u"T", d.lineas, nullptr));
         }},
        {"lista_avisos_con_pregunta_continuar", "avisos", Suprimido::Si, todas,
         [](Datos &d) {
             return respuesta_de(pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar("T", d.lineas8, nullptr));
         }},
        {"panel_incidencias_con_pregunta_continuar_u", "avisos", Suprimido::Si, {},
         [](Datos &) {
             // A new panel is made on each call, even when the dialog is suppressed. The launch
             // then has to destroy a panel it never showed, or the count of living components
             // would not return to 0. Nothing is logged, as there is no list of texts to take
             // lines from.
             return respuesta_de(
                 pndlgtip_lanza_panel_incidencias_con_pregunta_continuar_u(orv2_pruebas::panel_simple(), nullptr));
         }},
        {"pregunta_continuar_u", "dlgavis_preguntar", Suprimido::No, {},
         [](Datos &) { return respuesta_de(pndlgtip_pregunta_continuar_u(nullptr, u"Seguir")); }},
        {"pregunta_continuar", "dlgavis_preguntar", Suprimido::No, {},
         [](Datos &) { return respuesta_de(pndlgtip_pregunta_continuar(nullptr, "Seguir")); }},
        {"pregunta_continuar_no_por_defecto_u", "dlgavis_preguntar", Suprimido::No, {},
         [](Datos &) { return respuesta_de(pndlgtip_pregunta_continuar_no_por_defecto_u(nullptr, u"Seguir")); }},
        {"pregunta_continuar_no_por_defecto", "dlgavis_preguntar", Suprimido::No, {},
         [](Datos &) { return respuesta_de(pndlgtip_pregunta_continuar_no_por_defecto(nullptr, "Seguir")); }},
        {"documento_aviso_u", "Aviso", Suprimido::No, {},
         [](Datos &) {
             // The document is made inside the case because the launch takes it away: a shared one
             // would be gone after the first round. This dialog is shown under both variables, so
             // it needs a script in all three rounds.
             struct Documento_t *d = documento();
             pndlgtip_lanza_documento_aviso_u(u"T", &d, 100, 100, nullptr);
             return SIN_RESPUESTA;
         }},
        {"documento_aviso", "Aviso", Suprimido::No, {},
         [](Datos &) {
             struct Documento_t *d = documento();
             pndlgtip_lanza_documento_aviso("T", &d, 100, 100, nullptr);
             return SIN_RESPUESTA;
         }},
    };
    return lista;
}

// A script that says no wherever it can, so that an answer of 1 means nothing was asked.
void responde_no(Dialogo &d)
{
    // The order matters only where both buttons exist: "no" is tried first, then "cancelar".
    // Dialogs with neither, such as the incident ones, are closed with the cross. One script can
    // therefore serve the whole table.
    for (const char *boton : {"no", "cancelar"})
        if (d.busca(boton) != nullptr) {
            d.pulsa(boton);
            return;
        }
    d.cierra_aspa();
}

using SupresionAvisos = orv2_pruebas::PndlgtipPrueba;

// Runs the whole table three times: with no variable, under VEMOTEST and under
// VEMO_NO_MOSTRAR_DIALOGOS. For each call it works out from the row and the variable whether a
// dialog is due, which answer must come back and what the log must hold. The 25 rows make 75
// calls.
TEST_F(SupresionAvisos, EveryExportIsShownSuppressedOrLoggedAsItsRuleSays)
{
    // Stops the test at once if a row is added or removed without changing this number, so an
    // export cannot drop out of the table unnoticed.
    ASSERT_EQ(casos().size(), 25u) << "one case per export";
    for (const char *variable : {static_cast<const char *>(nullptr), ENTORNO_VEMOTEST, ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS}) {
        // The guard lives for one round of the outer loop, so its variable holds for all the cases
        // of that round. The round without a variable passes VEMOTEST with a null value, because
        // it expects the dialogs to be shown and the log to stay empty.
        orv2_testing::VariableEntorno entorno(variable != nullptr ? variable : ENTORNO_VEMOTEST,
                                              variable != nullptr ? "1" : nullptr);
        for (const Caso &c : casos()) {
            SCOPED_TRACE(std::string(c.nombre) + " with " + (variable != nullptr ? variable : "no variable"));
            // The log outlives a call, so the lines of the previous case would otherwise be
            // counted in this one.
            msg_limpia_avisos();
            // New arrays for each case, with a copy of their texts taken before the call. A change
            // made by one export is then blamed on that export and does not spoil the next.
            Datos datos;
            std::vector<std::string> antes = datos.todo();
            // Under VEMOTEST "incidencias_u" is not shown but "pregunta_continuar_u" is, since its
            // row says it is not suppressed. With no variable both are shown.
            bool mostrado = variable == nullptr || c.suprimido == Suprimido::No;
            // A script is registered just when a dialog is due. A script left waiting for a
            // suppressed dialog would have nothing to answer.
            if (mostrado)
                usuario.espera(c.dialogo, responde_no);
            int respuesta = c.llama(datos);
            EXPECT_TRUE(usuario.comprueba_fin());
            if (respuesta != SIN_RESPUESTA) {
                // A dialog that is shown gets a no from the script, hence 0. A suppressed one must
                // answer 1, as if the user had agreed, so that an unattended run goes on.
                EXPECT_EQ(respuesta, mostrado ? 0 : 1);
            }
            // The two variables differ here: both suppress, but just VEMOTEST writes the texts to
            // the log. The comparison goes through std::string because comparing the pointers
            // would not compare the names.
            bool registra = variable != nullptr && std::string(variable) == ENTORNO_VEMOTEST;
            EXPECT_EQ(registro(), registra ? c.registro : std::vector<std::string>{});
            EXPECT_EQ(datos.todo(), antes) << "the caller's arrays are left as they were";
            // Counted after each case and not once at the end, so the trace names the export that
            // left something alive. The arrays in `datos` still exist at this point and are not
            // part of these three counts.
            EXPECT_EQ(documentos_nuevos_vivos(), 0);
            EXPECT_EQ(visores_nuevos_vivos(), 0);
            EXPECT_EQ(componentes_nuevos_vivos(), 0);
        }
    }
}

// Compares two exports given the same empty list under VEMOTEST. The incident dialog has to log
// its lines and reports that there are none, while the warnings document logs nothing and so has
// nothing to report.
TEST_F(SupresionAvisos, AnEmptyListUnderVemotestIsReportedAndNothingLogged)
{
    orv2_testing::VariableEntorno vemotest(ENTORNO_VEMOTEST, "1");
    ArrCadenaU *vacia = lineas_u({});
    pndlgtip_lanza_dialogo_incidencias_u(nullptr, vacia, nullptr);
    // Reading the reports also empties them, which is why the later check can expect none although
    // this call left one.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"num_avisos > 0"});
    EXPECT_EQ(msg_num_avisos(), 0u);
    // The warnings document takes no part in the log: it is only suppressed.
    VOBOOL resultado = 7;
    pndlgtip_lanza_dialogo_documento_avisos_u(u"T", vacia, nullptr, &resultado);
    // The change from 7 to 1 shows that a suppressed dialog still writes its result, even for an
    // empty list.
    EXPECT_EQ(resultado, 1);
    EXPECT_TRUE(toma_informes().empty());
    arr_DestruyeCADENA_u(&vacia);
}

}  // namespace
