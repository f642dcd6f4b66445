// Reference fields as a host uses them: typed into by the scripted user and checked when the
// dialog is accepted, in each form; their placements above a data panel and in the host's grid.
#define VO_ORIGEN "pnref_test"

#include <orvanes2/pnref.h>
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <map>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

namespace {

using orv2_testing::Dialogo;

// The English warnings, with the field's default label. They match because SetUp sets the
// language.
const char k_blanco[] = "'Reference' cannot be left blank.";
const char k_repetida[] = "The reference is repeated.";

// A null text gives an empty string, so callers need not test for it.
std::string utf8(const WCHAR *t)
{
    std::string s;
    for (; t != nullptr && *t != 0; ++t)
        s += static_cast<char>(*t);  // ASCII in these tests
    return s;
}

// Wraps each test in a count of live parameter blocks: whatever a field, panel or dialog creates
// must be gone at the end, also when the dialog was refused and cancelled.
class Pnref : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override
    {
        EntornoLimpio::SetUp();
        mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
        // Counted after the base set-up, so blocks that it creates are not taken for the test's
        // own.
        bloques_ = vemospy_num_bloques_vivos();
    }
    void TearDown() override
    {
        // Compared before the base class tears down, so that its clean-up cannot hide or distort
        // the difference.
        EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_);
        EntornoLimpio::TearDown();
    }
    // Shows `panel`, types `texto` into the reference (unless null), disables it when asked,
    // and accepts: answered by the warnings `avisos` (each closes and leaves the dialog open,
    // which is then cancelled). Answers whether the dialog was accepted.
    bool acepta(Panel_t *panel, const char *texto, std::vector<std::string> avisos, bool desactiva = false,
                const std::string &edit = "id_referencia")
    {
        // The script is only registered here. It runs while the dialog launched below is open,
        // which is why it may capture the parameters by reference.
        usuario.espera("ref", [&](Dialogo &d) {
            if (texto != nullptr)
                d.escribe(edit, texto);
            if (desactiva)
                comp_setActivo(d.componente(edit), FALSO);
            // The warnings appear inside d.acepta(), so the answers to them have to be queued
            // first.
            for (const std::string &a : avisos)
                usuario.espera_caja("aviso", a);
            d.acepta();
            // A refused dialog has to stay open, and it has to be cancelled here or the launch
            // below would not return.
            if (!avisos.empty()) {
                EXPECT_TRUE(d.abierto());
                d.cancela();
            }
        });
        VOBOOL r = dlgokcan_lanza_u("ref", nullptr, u"Ref", panel, CIERTO, FALSO);
        usuario.comprueba_fin();
        return r == CIERTO;
    }
    size_t bloques_ = 0;
};

// The caller owns the array and destroys it, and may do so after the dialog, since the fields
// don't depend on later changes to it.
ArrCadena *usadas_8(std::initializer_list<const char *> textos)
{
    ArrCadena *a = arr_CreaCADENA(0);
    for (const char *t : textos)
        arr_AppendCADENA(a, t);
    return a;
}

ArrCadenaU *usadas_u(std::initializer_list<const char16_t *> textos)
{
    ArrCadenaU *a = arr_CreaCADENA_u(0);
    for (const char16_t *t : textos)
        arr_AppendCADENA_u(a, t);
    return a;
}

// One form of the field: builds its panel over the 8-bit `r8` or the wide `ru` with the used
// references {A1, B2} where it takes some; `leido` reads the host's variable.
struct Forma {
    const char *nombre;
    std::function<Panel_t *(char **r8, WCHAR **ru, ArrCadena *u8, ArrCadenaU *uu)> crea;
    // Chooses the variable the test reads back: `ru` when true, `r8` when false. The other one is
    // left unused by that form.
    bool ancha;
    bool sin_repetir;
    // A blank text is accepted and written instead of being refused.
    bool opcional;
};

Panel_t *datos()
{
    return panel_crea("datos");
}

// The three flags after each builder are ancha, sin_repetir and opcional, and they state what the
// test expects of that form. A new form needs just one entry here: it then runs against each text
// in k_casos, now 14 * 4 = 56 dialogs. Builders leave unnamed the arguments their form does not
// take.
const Forma k_formas[] = {
    {"editable", [](char **r, WCHAR **, ArrCadena *, ArrCadenaU *) { return pnref_panel_referencia_editable("campo", r); },
     false, false, false},
    {"sin_repetir",
     [](char **r, WCHAR **, ArrCadena *u, ArrCadenaU *) { return pnref_panel_referencia_editable_sin_repetir("campo", u, r); },
     false, true, false},
    {"sin_repetir_u",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *u) { return pnref_panel_referencia_editable_sin_repetir_u("campo", u, r); },
     true, true, false},
    {"sin_repetir_con_titulo",
     [](char **r, WCHAR **, ArrCadena *u, ArrCadenaU *) {
         // With a null title the field keeps its default label, so the blank warning is still
         // k_blanco.
         return pnref_panel_referencia_editable_sin_repetir_con_titulo("campo", nullptr, u, r);
     },
     false, true, false},
    {"u_sin_repetir_con_titulo",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *u) {
         return pnref_panel_referencia_u_editable_sin_repetir_con_titulo("campo", nullptr, u, r);
     },
     true, true, false},
    {"opcional", [](char **r, WCHAR **, ArrCadena *, ArrCadenaU *) { return pnref_panel_referencia_opcional("campo", r); },
     false, false, true},
    {"a_panel",
     [](char **r, WCHAR **, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         // `p` goes in as the data panel and comes out as the panel that encloses field and data,
         // so it has to be returned after the call, not before.
         pnref_pon_referencia_editable_a_panel("campo", r, &p);
         return p;
     },
     false, false, false},
    {"a_panel_u",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         pnref_pon_referencia_editable_a_panel_u("campo", r, &p);
         return p;
     },
     true, false, false},
    {"a_panel_con_titulo",
     [](char **r, WCHAR **, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         // FALSO leaves out the horizontal line between field and data, as the "no line" shape
         // below shows.
         pnref_pon_referencia_editable_a_panel_con_titulo("campo", nullptr, FALSO, r, &p);
         return p;
     },
     false, false, false},
    {"a_panel_con_titulo_u",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         pnref_pon_referencia_editable_a_panel_con_titulo_u("campo", nullptr, CIERTO, r, &p);
         return p;
     },
     true, false, false},
    {"a_panel_sin_repetir",
     [](char **r, WCHAR **, ArrCadena *u, ArrCadenaU *) {
         Panel_t *p = datos();
         pnref_pon_referencia_editable_a_panel_sin_repetir("campo", u, r, &p);
         return p;
     },
     false, true, false},
    {"opcional_a_panel",
     [](char **r, WCHAR **, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         pnref_pon_referencia_opcional_editable_a_panel("campo", r, &p);
         return p;
     },
     false, false, true},
    {"opcional_a_panel_u",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *) {
         Panel_t *p = datos();
         pnref_pon_referencia_opcional_editable_a_panel_u("campo", r, &p);
         return p;
     },
     true, false, true},
    {"en_grid",
     [](char **, WCHAR **r, ArrCadena *, ArrCadenaU *u) {
         Panel_t *p = panel_creaConDisposicion("grid", dispcaja_creaGrid(3, 2));
         // The field goes into row 2 of the host's own 3x2 grid, label in column 0 and edit in
         // column 1. The grid is passed by value and stays the panel to show, unlike in the forms
         // that enclose it.
         pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(p, u, r, u"help", 2, 0);
         return p;
     },
     true, true, false},
};

struct Caso {
    const char *texto;
    bool blanco_refusado;    // refused as blank unless optional
    bool usado;              // refused as used with sin_repetir
};

// Spaces alone count as blank. "C3" is added to the host's list after the field is built, so it
// must still pass.
const Caso k_casos[] = {
    {"   ", true, false},
    {"B2", false, true},
    {"C3", false, false},
    {"A1 ", false, false},  // compared exactly, without trimming
};

// Runs each form with each text and checks both the answer and the host's variable, since a
// refusal that still wrote the text would be as wrong as one that did not happen.
TEST_F(Pnref, EveryFormRefusesWhatItsFlagsSayAndWritesWhatItAccepts)
{
    for (const Forma &f : k_formas)
        for (const Caso &c : k_casos) {
            SCOPED_TRACE(std::string(f.nombre) + " \"" + c.texto + "\"");
            // Starts at a text that no case types, so an untouched variable can be told from a
            // written one.
            char *r8 = cad_copia_cadena("old");
            WCHAR *ru = widestr_copia(u"old");
            ArrCadena *u8 = usadas_8({"A1", "B2"});
            ArrCadenaU *uu = usadas_u({u"A1", u"B2"});
            Panel_t *panel = f.crea(&r8, &ru, u8, uu);
            // Changing the host's list after the build changes nothing.
            arr_AppendCADENA(u8, "C3");
            arr_AppendCADENA_u(uu, u"C3");
            std::vector<std::string> avisos;
            // An optional form skips the blank test. No text here is both blank and used, so one
            // warning at most is expected.
            if (c.blanco_refusado && !f.opcional)
                avisos.push_back(k_blanco);
            else if (c.usado && f.sin_repetir)
                avisos.push_back(k_repetida);
            bool aceptado = acepta(panel, c.texto, avisos);
            EXPECT_EQ(aceptado, avisos.empty());
            std::string escrito = f.ancha ? utf8(ru) : std::string(r8);
            // What is accepted is written as typed: the optional forms store the three spaces, and
            // "A1 " keeps its last one.
            EXPECT_EQ(escrito, aceptado ? c.texto : "old");
            // Freed only now because the field holds the address of the variable and writes
            // through it on accepting.
            vemostr_destruye(&r8);
            widestr_destruye(&ru);
            arr_DestruyeCADENA(&u8);
            arr_DestruyeCADENA_u(&uu);
        }
}

// Contrasts how two kinds of field treat an edit the user can't reach: the grid forms let it pass
// untested, the edit-line form still refuses it.
TEST_F(Pnref, ADisabledEditPassesInTheGridFormsOnly)
{
    WCHAR *ru = widestr_copia(u"");
    char *r8 = cad_copia_cadena("");
    EXPECT_TRUE(acepta(pnref_panel_referencia_editable("campo", &r8), nullptr, {}, true));
    Panel_t *grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 2));
    // Takes a null list of used references and a null help text, so the form works with neither.
    pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(grid, nullptr, &ru, nullptr, 0, 0);
    EXPECT_TRUE(acepta(grid, nullptr, {}, true));
    // The edit-line form tests the text whatever the edit's state.
    EXPECT_FALSE(acepta(pnref_panel_referencia_u_editable("linea", &ru, 20), nullptr, {k_blanco}, true, "linea/linea"));
    // The edit is named like the panel that holds it, so it is reached by the path "linea/linea"
    // and not by id_referencia.
    EXPECT_FALSE(acepta(pnref_panel_referencia_u_editable("linea", &ru, 20), "  ", {k_blanco}, false, "linea/linea"));
    EXPECT_TRUE(acepta(pnref_panel_referencia_u_editable("linea", &ru, 20), "R1", {}, false, "linea/linea"));
    EXPECT_EQ(utf8(ru), "R1");
    // The same form in its optional variant accepts a single space, which the line form above
    // refuses as blank.
    EXPECT_TRUE(acepta(pnref_panel_referencia_u_editable_opcional("linea", &ru, 20), " ", {}, false, "linea/linea"));
    // A host's label names the field in the warning.
    EXPECT_FALSE(acepta(pnref_panel_referencia_editable_sin_repetir_con_titulo("campo", u"Code", nullptr, &r8), " ",
                        {"'Code' cannot be left blank."}));
    widestr_destruye(&ru);
    vemostr_destruye(&r8);
}

// The field and the data panel as describe prints them, for each shape.
std::string forma_de(std::function<void(Panel_t **)> pon, bool redimensionable)
{
    // The panel with vertical scroll is what makes the data resizable, and the enclosing panel
    // then changes from a vertical box to borders.
    Panel_t *p = redimensionable ? panel_creaConDisposicionConScrollVertical("datos", dispcaja_creaCajaVertical(), FALSO)
                                 : datos();
    // Has to come before the dialog is created, because it replaces `p` with the enclosing panel.
    pon(&p);
    // The dialog is created but not launched: it is needed only to be described, so no scripted
    // user takes part.
    Dialogo_t *d = dlgokcan_crea_u("forma", nullptr, u"", p, FALSO, FALSO);
    std::string texto = orv2_testing::describe(d);
    dialogo_destruye(&d);
    return texto;
}

// Compared as exact text, indentation and last line break included. The 8-bit forms group field
// and line in "con_linea_abajo". The wide ones leave them beside the data, or group them in
// "norte" when it is resizable. With borders the field goes north and the data takes the centre.
const std::map<std::string, std::string> k_formas_golden = {
    {"8-bit", R"(dialogo "forma" "" aceptar_cancelar
  botones: aceptar="Aceptar"
  panel "campo" caja_vertical
    panel "con_linea_abajo" caja_vertical
      panel "campo" grid 1x2 columnas_fijas=0
        texto "texto" en=(0,0) texto="Reference"
        edit "id_referencia" en=(0,1) = ""
      panel "linea_horizontal" caja_vertical
    panel "datos" caja_vertical
)"},
    {"8-bit resizable", R"(dialogo "forma" "" aceptar_cancelar
  botones: aceptar="Aceptar"
  panel "campo" bordes
    panel "con_linea_abajo" caja_vertical en=norte
      panel "campo" grid 1x2 columnas_fijas=0
        texto "texto" en=(0,0) texto="Reference"
        edit "id_referencia" en=(0,1) = ""
      panel "linea_horizontal" caja_vertical
    panel "datos" caja_vertical en=centro
)"},
    {"wide", R"(dialogo "forma" "" aceptar_cancelar
  botones: aceptar="Aceptar"
  panel "campo" caja_vertical
    panel "campo" grid 1x2 columnas_fijas=0
      texto "texto" en=(0,0) texto="Reference"
      edit "id_referencia" en=(0,1) = ""
    panel "linea_horizontal" caja_vertical alinea=0p
    panel "datos" caja_vertical
)"},
    {"wide resizable", R"(dialogo "forma" "" aceptar_cancelar
  botones: aceptar="Aceptar"
  panel "campo" bordes
    panel "norte" caja_vertical en=norte
      panel "campo" grid 1x2 columnas_fijas=0
        texto "texto" en=(0,0) texto="Reference"
        edit "id_referencia" en=(0,1) = ""
      panel "linea_horizontal" caja_vertical alinea=0p
    panel "datos" caja_vertical en=centro
)"},
    {"no line", R"(dialogo "forma" "" aceptar_cancelar
  botones: aceptar="Aceptar"
  panel "campo" caja_vertical
    panel "campo" grid 1x2 columnas_fijas=0
      texto "texto" en=(0,0) texto="T"
      edit "id_referencia" en=(0,1) = ""
    panel "datos" caja_vertical
)"},
};

// Describes five placements and compares each with its golden text, found by the same name that
// labels the trace.
TEST_F(Pnref, ThePlacementsAboveADataPanel)
{
    char *r8 = cad_copia_cadena("");
    WCHAR *ru = widestr_copia(u"");
    // The variables are captured by reference because the fields keep their addresses. They are
    // freed only after the last dialog has been described.
    auto ocho = [&](Panel_t **p) { pnref_pon_referencia_editable_a_panel("campo", &r8, p); };
    auto ancho = [&](Panel_t **p) { pnref_pon_referencia_editable_a_panel_u("campo", &ru, p); };
    auto sin_linea = [&](Panel_t **p) { pnref_pon_referencia_editable_a_panel_con_titulo("campo", u"T", FALSO, &r8, p); };
    // Each lambda has a type of its own, so all are wrapped in std::function: the elements of a
    // braced list must share one type.
    for (auto [nombre, pon, redimensionable] : {std::tuple{"8-bit", std::function<void(Panel_t **)>(ocho), false},
                                                std::tuple{"8-bit resizable", std::function<void(Panel_t **)>(ocho), true},
                                                std::tuple{"wide", std::function<void(Panel_t **)>(ancho), false},
                                                std::tuple{"wide resizable", std::function<void(Panel_t **)>(ancho), true},
                                                std::tuple{"no line", std::function<void(Panel_t **)>(sin_linea), false}})
    {
        SCOPED_TRACE(nombre);
        // at() throws on a name missing from the map, where operator[] would not even compile on a
        // const one.
        EXPECT_EQ(forma_de(pon, redimensionable), k_formas_golden.at(nombre));
    }
    vemostr_destruye(&r8);
    widestr_destruye(&ru);
}

// A global because the check is registered with a null block and has no other way to reach a
// counter.
int g_propias = 0;
VOBOOL propia(const vemospy_bloque_t *)
{
    ++g_propias;
    // Lets the dialog finish, so a refusal in this test can come only from the field.
    return CIERTO;
}

// Puts the field in a grid that already has a finish check of the host's, and shows that both
// checks run on accepting.
TEST_F(Pnref, TheGridFormGoesBesideTheHostsOwnCells)
{
    // Starts at a reference that is in the used list, so accepting without typing is refused as
    // repeated.
    WCHAR *ru = widestr_copia(u"A1");
    ArrCadenaU *uu = usadas_u({u"A1"});
    Panel_t *grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(3, 2));
    g_propias = 0;
    // Set before the field is placed: the field adds its own check at that point and must keep
    // this one, not replace it.
    comp_setFuncionSePuedeFinalizar(panel_getComp(grid), propia, nullptr);
    pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(grid, uu, &ru, u"Its help", 2, 0);
    usuario.espera("ref", [&](Dialogo &d) {
        // "@2,0" names a cell by row and column. The label is in column 0 and the edit, also found
        // by its name, in column 1.
        EXPECT_EQ(utf8(comp_getTexto_u(d.componente("@2,0"))), "Reference");
        EXPECT_EQ(d.componente("@2,1"), d.componente("id_referencia"));
        usuario.espera_caja("aviso", k_repetida);
        d.acepta();
        // Read after the refused accept and before the second one, so 1 means the host's check ran
        // although the field refused.
        EXPECT_EQ(g_propias, 1);  // the host's own check still runs
        d.escribe("id_referencia", "A2");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanza_u("ref", nullptr, u"Ref", grid, CIERTO, FALSO), 1);
    usuario.comprueba_fin();
    EXPECT_EQ(utf8(ru), "A2");
    widestr_destruye(&ru);
    arr_DestruyeCADENA_u(&uu);
}

// Passes a null address in each position that needs one. Each of the five calls must report once,
// build or place nothing, and leave the panel pointer as it was.
TEST_F(Pnref, MissingAddressesAreReportedAndPlaceNothing)
{
    Panel_t *p = datos();
    Panel_t *antes = p;
    EXPECT_EQ(pnref_panel_referencia_editable("campo", nullptr), nullptr);
    EXPECT_EQ(pnref_panel_referencia_u_editable("linea", nullptr, 10), nullptr);
    pnref_pon_referencia_editable_a_panel("campo", nullptr, &p);
    EXPECT_EQ(p, antes);
    char *r8 = cad_copia_cadena("");
    pnref_pon_referencia_editable_a_panel("campo", &r8, nullptr);
    WCHAR *ru = widestr_copia(u"");
    pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(nullptr, nullptr, &ru, nullptr, 0, 0);
    // One report for each faulty call: two builders, a missing variable, a missing panel address
    // and a missing grid.
    EXPECT_EQ(toma_informes().size(), 5u);
    // A null data panel leaves the field alone.
    Panel_t *vacio = nullptr;
    // Here the address is valid and only the panel in it is null, which is no error: the field
    // alone comes back in `vacio`.
    pnref_pon_referencia_editable_a_panel("campo", &r8, &vacio);
    // Asserted and not just expected, because the dialog below would be launched with this
    // pointer.
    ASSERT_NE(vacio, nullptr);
    EXPECT_TRUE(acepta(vacio, "X", {}));
    EXPECT_STREQ(r8, "X");
    // Nothing was placed over this panel and no dialog took it, so the test still owns it.
    panel_destruye(&p);
    vemostr_destruye(&r8);
    widestr_destruye(&ru);
}

}  // namespace
