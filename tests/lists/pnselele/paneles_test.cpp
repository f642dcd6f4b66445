// The two-list panel, the groups panel and the boolean-array panel.
#include "pnselele_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/memoria.h>

namespace pruebas_pnselele {
namespace {

using SeleleDosListas = PnseleleTest;
using SeleleGrupos = PnseleleTest;
using SeleleArrBool = PnseleleTest;

const char *const MISMO = "There are selected elements with the same name";
const char *const DEBE = "You must select an element";

// A name checked in both lists, or no check at all, brings up the warning and keeps the dialog
// open. Otherwise the dialog closes and each list's checked identifiers land in its own array.
TEST_F(SeleleDosListas, ANameCheckedInBothListsOrNothingCheckedIsRefused)
{
    struct Caso {
        const char *nombre;
        std::vector<ULONG> pulsar1, pulsar2;
        const char *aviso;
        std::vector<ULONG> ids1, ids2;
    };
    const Caso casos[] = {
        {"B in both", {1}, {0}, MISMO, {}, {}},
        {"nothing", {}, {}, DEBE, {}, {}},
        {"C alone in list 2", {}, {1}, nullptr, {}, {31}},
        {"A and B twice in list 1", {0, 1, 2}, {1}, nullptr, {10, 11, 12}, {31}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pnselele_t *p1 = pnselele_crea_con_ids_cadenas_u(u"", u"Job", ids({10, 11, 12}), textos({u"A", u"B", u"A"}));
        pnselele_t *p2 = pnselele_crea_con_ids_cadenas_u(u"Mine", u"Library", ids({30, 31}), textos({u"B", u"C"}));
        // 99 is no identifier of list 1, so it checks nothing and serves as a marker: a refusal
        // must leave it in place, while acceptance replaces it, even with an empty result as in
        // the case that checks C alone.
        ArrULong *ids1 = ids({99});
        ArrULong *ids2 = ids({});
        std::vector<std::string> avisos;
        if (c.aviso != nullptr)
            avisos.push_back(c.aviso);
        bool aceptado = muestra(
            pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(
                p1, p2, textos({u"A", u"B", u"A"}), textos({u"B", u"C"}), nullptr, nullptr, nullptr, ids1, ids2),
            [&](Dialogo &d) {
                orv2_testing::Lista l1 = d.lista("pnselele_2_list/pnselele_2_lis/sel_dat_fil#1");
                orv2_testing::Lista l2 = d.lista("sel_dat_fil#2");
                EXPECT_EQ(utf8(l1.columna(0).titulo), "Import");
                EXPECT_EQ(utf8(l2.columna(0).titulo), "Mine");
                for (ULONG linea : c.pulsar1)
                    l1.pulsa_celda(linea, 0);
                for (ULONG linea : c.pulsar2)
                    l2.pulsa_celda(linea, 0);
                // Each list highlights its own selected line.
                if (!c.pulsar2.empty()) {
                    EXPECT_TRUE(l2.celda_dibujada(c.pulsar2.back(), 1).con_fondo);
                    EXPECT_FALSE(l2.celda_dibujada(c.pulsar2.back() == 0 ? 1 : 0, 1).con_fondo);
                    ArrULong *de_2 = pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(p2);
                    EXPECT_EQ(valores(de_2), c.pulsar2.size() == 1 ? std::vector<ULONG>{c.pulsar2[0] == 0 ? 30u : 31u}
                                                                 : std::vector<ULONG>{});
                    arr_DestruyeULong(&de_2);
                }
                d.acepta();
                // A refused OK leaves the dialog open, and muestra cannot return until it closes,
                // so the script ends by cancelling.
                if (d.abierto())
                    d.cancela();
            },
            avisos);
        EXPECT_EQ(aceptado, c.aviso == nullptr);
        EXPECT_EQ(valores(ids1), c.aviso == nullptr ? c.ids1 : std::vector<ULONG>{99});
        EXPECT_EQ(valores(ids2), c.ids2);
    }
    sin_restos();
}

TEST_F(SeleleDosListas, TheBoxHoldsBothListsWithADividerBetween)
{
    EXPECT_FALSE(muestra(pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(
                             objeto({u"A"}), objeto({u"B"}), nullptr, nullptr, nullptr, nullptr, nullptr, ids({}), ids({})),
                         [](Dialogo &d) {
                             std::string texto = d.describe();
                             EXPECT_NE(texto.find("panel \"pnselele_2_lis\" proporcion_vertical en=centro\n"), std::string::npos)
                                 << texto;
                             EXPECT_NE(texto.find("separador \"panel_movil\" en=0.00\n"), std::string::npos) << texto;
                             EXPECT_NE(texto.find("panel \"lista_seleccion\" bordes en=0.50\n"), std::string::npos) << texto;
                             d.cancela();
                         }));
    // The same object twice: reported, nothing built, destroyed once.
    pnselele_t *p = objeto({u"A"});
    // The constructor returns null here, so there is no panel to show or free, and p must not be
    // touched afterwards because the call has already destroyed it.
    EXPECT_EQ(pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(p, p, nullptr, nullptr, nullptr, nullptr,
                                                                            nullptr, ids({}), ids({})),
              nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"pnselele_lista1 != pnselele_lista2"});
    sin_restos();
}

TEST_F(SeleleGrupos, RepeatsAreLookedForWithinEachGroupAndEachGroupGetsItsOwnIds)
{
    struct Caso {
        const char *nombre;
        std::vector<ULONG> pulsar;
        const char *aviso;
        std::vector<ULONG> g0, g1;
    };
    // Group 0 {X, Y} (ids 1, 2), group 1 {X, X} (ids 5, 6): lines 0 to 3.
    const Caso casos[] = {
        {"X in both groups", {2}, nullptr, {1}, {5}},
        {"X twice in group 1", {2, 3}, "Repeated references are not allowed. Check element \"X\".", {9}, {}},
        {"nothing", {0}, "You must select an element", {9}, {}},
        {"Y, and the initial X of group 0 removed", {1, 0}, nullptr, {2}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrPuntero *grupos = arr_CreaPunteroST(0, pnselele_t);
        arr_AppendPunteroST(grupos, pnselele_crea_con_ids_cadenas_u(nullptr, nullptr, ids({1, 2}), textos({u"X", u"Y"})),
                            pnselele_t);
        arr_AppendPunteroST(grupos, pnselele_crea_con_ids_cadenas_u(nullptr, nullptr, ids({5, 6}), textos({u"X", u"X"})),
                            pnselele_t);
        ArrULong *g0 = ids({9, 1});  // 9 names no element
        ArrULong *g1 = ids({});
        // Arrays are matched to groups by position, so g0 has to be appended first. Acceptance
        // replaces the contents: in the first case {9, 1} becomes {1}, and the 9 is dropped.
        ArrPuntero *ids_por_grupo = arr_CreaPunteroTD(0, ArrULong);
        arr_AppendPunteroTD(ids_por_grupo, g0, ArrULong);
        arr_AppendPunteroTD(ids_por_grupo, g1, ArrULong);
        std::vector<std::string> avisos;
        if (c.aviso != nullptr)
            avisos.push_back(c.aviso);
        // The 8-bit form converts the title.
        Panel_t *panel =
            pnselele_panel_seleccion_grupos_elementos(orv2_testing::cp1252("Elementos ñ").c_str(), grupos, ids_por_grupo);
        bool aceptado = muestra(
            panel,
            [&](Dialogo &d) {
                orv2_testing::Lista l = d.lista("sel_dat_fil");
                EXPECT_EQ(utf8(l.columna(0).titulo), "Selected");
                EXPECT_EQ(utf8(l.columna(1).titulo), "Elementos ñ");
                EXPECT_EQ(checks(l), "x---");
                for (ULONG linea : c.pulsar)
                    l.pulsa_celda(linea, 0);
                d.acepta();
                if (d.abierto())
                    d.cancela();
            },
            avisos);
        EXPECT_EQ(aceptado, c.aviso == nullptr);
        EXPECT_EQ(valores(g0), c.aviso == nullptr ? c.g0 : (std::vector<ULONG>{9, 1}));
        EXPECT_EQ(valores(g1), c.g1);
        // Frees the outer array alone: g0 and g1 came from ids(), and the fixture frees them in
        // TearDown. The objects in the groups go with the panel.
        arr_DestruyePunteroConTipo(&ids_por_grupo, ArrULong);
    }
    sin_restos();
}

// One object in two groups would be freed twice with the panel: refused, destroyed once.
TEST_F(SeleleGrupos, AnObjectInTwoGroupsIsRefusedAndDestroyedOnce)
{
    // Counted before the first object is made, so that an object left alive after the refusal
    // would raise the figure.
    size_t bloques = vemospy_num_bloques_vivos();
    pnselele_t *p = objeto({u"A"});
    ArrPuntero *grupos = arr_CreaPunteroST(0, pnselele_t);
    arr_AppendPunteroST(grupos, p, pnselele_t);
    arr_AppendPunteroST(grupos, objeto({u"B"}), pnselele_t);
    // p sits at positions 0 and 2 with another object between, so the repeat has to be found even
    // when the groups are not neighbours.
    arr_AppendPunteroST(grupos, p, pnselele_t);
    EXPECT_EQ(pnselele_panel_seleccion_grupos_elementos_u(u"Elements", grupos, nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"each object in one group only"});
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques);
    sin_restos();
}

// Group 1 has no array to take initial checks from or to write to. objeto numbers its elements
// from 0, so A and B both have identifier 0; g0 ending as {0} and not {0, 0} shows that the check
// on B did not leak into group 0.
TEST_F(SeleleGrupos, AGroupWithoutItsArrayHasNoChecksAndNoAnswer)
{
    ArrPuntero *grupos = arr_CreaPunteroST(0, pnselele_t);
    arr_AppendPunteroST(grupos, objeto({u"A"}), pnselele_t);
    arr_AppendPunteroST(grupos, objeto({u"B"}), pnselele_t);
    ArrULong *g0 = ids({0});
    ArrPuntero *ids_por_grupo = arr_CreaPunteroTD(0, ArrULong);
    arr_AppendPunteroTD(ids_por_grupo, g0, ArrULong);
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_grupos_elementos_u(u"Elements", grupos, ids_por_grupo), [](Dialogo &d) {
        orv2_testing::Lista l = d.lista("sel_dat_fil");
        l.pulsa_celda(1, 0);
        d.acepta();
    }));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"arr_NumElemsPuntero(ids_por_grupo) >= arr_NumElemsPuntero(grupos)"});
    EXPECT_EQ(valores(g0), std::vector<ULONG>{0});
    arr_DestruyePunteroConTipo(&ids_por_grupo, ArrULong);
    sin_restos();
}

// The array supplies the initial checks by position and receives them back on acceptance; a
// refused or cancelled dialog leaves it untouched.
TEST_F(SeleleArrBool, TheChecksAreTheArrayWrittenBackOnAcceptance)
{
    struct Caso {
        const char *nombre;
        VOBOOL al_menos_uno;
        std::vector<ULONG> pulsar;
        bool acepta;
        const char *aviso;
        std::vector<VOBOOL> esperados;
    };
    const Caso casos[] = {
        {"b unchecked, at least one", CIERTO, {1}, true, DEBE, {FALSO, CIERTO, FALSO}},
        {"c instead of b", CIERTO, {1, 2}, true, nullptr, {FALSO, FALSO, CIERTO}},
        {"nothing, none needed", FALSO, {1}, true, nullptr, {FALSO, FALSO, FALSO}},
        {"cancelled", FALSO, {0, 1}, false, nullptr, {FALSO, CIERTO, FALSO}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ArrBool *seleccionados = booleanos({FALSO, CIERTO, FALSO});
        std::vector<std::string> avisos;
        if (c.aviso != nullptr)
            avisos.push_back(c.aviso);
        bool aceptado = muestra(pnselele_panel_seleccion_arr_bool(u"On", u"Text", textos({u"a", u"b", u"c"}),
                                                                  seleccionados, 0, 0, c.al_menos_uno),
                                [&](Dialogo &d) {
                                    orv2_testing::Lista l = d.lista("datos_filas_bool");
                                    EXPECT_EQ(l.info().ancho, 0u);
                                    EXPECT_EQ(l.info().alto, 0u);
                                    EXPECT_EQ(l.atributos(), "set_tipo_foco(1)\nsetOrdenable(0)\n");
                                    EXPECT_EQ(l.columna(0).desplazamiento, 8u);
                                    EXPECT_EQ(l.columna(1).desplazamiento, 0u);
                                    EXPECT_EQ(l.columna(1).organizada, CIERTO);
                                    EXPECT_EQ(l.columna(0).con_color_fondo, FALSO);
                                    EXPECT_EQ(textos_lista(l, 1), (std::vector<std::string>{"a", "b", "c"}));
                                    for (ULONG linea : c.pulsar)
                                        l.pulsa_celda(linea, 0);
                                    if (c.acepta)
                                        d.acepta();
                                    // The dialog is still open here after a refused OK and in the
                                    // case that does not press OK, and one cancel closes it for
                                    // both.
                                    if (d.abierto())
                                        d.cancela();
                                },
                                avisos);
        EXPECT_EQ(aceptado, c.acepta && c.aviso == nullptr);
        EXPECT_EQ(valores(seleccionados), c.esperados);
    }
    sin_restos();
}

TEST_F(SeleleArrBool, FewerValuesThanTextsStartFalseAndWriteWhatTheArrayHolds)
{
    ArrBool *seleccionados = booleanos({CIERTO});
    EXPECT_TRUE(muestra(pnselele_panel_seleccion_arr_bool(u"On", u"Text", textos({u"a", u"b"}), seleccionados, 300,
                                                          90, FALSO),
                        [](Dialogo &d) {
                            orv2_testing::Lista l = d.lista("datos_filas_bool");
                            EXPECT_EQ(checks(l), "x-");
                            l.pulsa_celda(0, 0);
                            d.acepta();
                        }));
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"arr_NumElemsCADENA_u(textos) == arr_NumElemsBOOL(seleccionados)",
                                                         "num_elems == arr_NumElemsBOOL(seleccionados)"}));
    // The array keeps its length of one: the first line's value is written back and the second
    // line's has no place to go.
    EXPECT_EQ(valores(seleccionados), std::vector<VOBOOL>{FALSO});
    sin_restos();
}

}  // namespace
}  // namespace pruebas_pnselele
