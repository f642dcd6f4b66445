/*
 * Checks how tables are made, copied, compared and destroyed. Tables come from definitions through
 * crea, or straight from fnc2pars_crea_generado with constructors that log their calls in
 * g_llamadas and keep pointers to the arrays they return, which shows the order of calls and who
 * owns the arrays. Broken tables are followed from creation through copy to destruction by the
 * reports each step leaves. Each toma_informes is expected to yield just the reports since the
 * previous one, so its place among the calls matters.
 */
#include "fnc2pars_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>

#include <string>
#include <vector>

namespace orv2_pruebas {
namespace {

using Fnc2parsModeloTest = Fnc2parsPrueba;

TEST_F(Fnc2parsModeloTest, TheDefaultTableIsTwoByTwoZerosNamedWithQuestionMarks)
{
    Tabla por_defecto(fnc2pars_crea_por_defecto());
    // Two abscissas by two ordinates is the smallest size that the invariants accept, which is why
    // one function with four zeros is enough.
    Tabla esperada(Definicion{"?????", {0, 0}, "?????", {0, 0}, {{"?????", {0, 0, 0, 0}}}});
    EXPECT_EQ(fnc2pars_iguales(por_defecto.get(), esperada.get()), CIERTO);
    // Equality allows a tolerance, so the streams are compared as well to require the same bytes.
    EXPECT_EQ(graba(por_defecto.get()), graba(esperada.get()));
}

// The host's constructors: each records its call and keeps what it returned.
std::vector<std::string> g_llamadas;
// These two point into a table that owns the arrays, so they may be used only until that table is
// destroyed.
ArrDouble *g_abscisas = nullptr;
ArrPuntero *g_valores = nullptr;

ArrDouble *abscisas_del_anfitrion()
{
    g_llamadas.push_back("abscisas");
    g_abscisas = arr_CreaDouble(2);
    // Element 0 is left as arr_CreaDouble made it; the expected table below counts on it being
    // zero.
    arr_SetDouble(g_abscisas, 1, 10.0);
    return g_abscisas;
}

ArrDouble *ordenadas_del_anfitrion()
{
    g_llamadas.push_back("ordenadas");
    return arr_CreaDouble(2);
}

// Stands in for a constructor that fails. It still logs its call, so the test can tell a null
// answer from a constructor that was not called.
ArrDouble *nada()
{
    g_llamadas.push_back("nada");
    return nullptr;
}

ArrCadena *nombres_del_anfitrion()
{
    g_llamadas.push_back("nombres");
    ArrCadena *nombres = arr_CreaCADENA(0);
    arr_AppendCADENA(nombres, "f");
    return nombres;
}

ArrPuntero *valores_del_anfitrion()
{
    g_llamadas.push_back("valores");
    g_valores = arr_CreaPunteroTD(0, ArrDouble);
    arr_AppendPunteroTD(g_valores, arr_CreaDouble(4), ArrDouble);
    return g_valores;
}

TEST_F(Fnc2parsModeloTest, AGeneratedTableTakesTheArraysOverAndCopiesTheNames)
{
    // The log is global and survives from one test to the next, so each test that reads it empties
    // it first.
    g_llamadas.clear();
    char nombre_abscisa[] = "x";
    // A bare pointer instead of a Tabla, because the test checks that destroying the table sets
    // the caller's pointer to null.
    struct fnc2pars_t *tabla = fnc2pars_crea_generado(nombre_abscisa, abscisas_del_anfitrion, "y",
                                                      ordenadas_del_anfitrion, nombres_del_anfitrion,
                                                      valores_del_anfitrion);
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(g_llamadas, (std::vector<std::string>{"abscisas", "ordenadas", "nombres", "valores"}));
    // The arrays returned are the table's own: a change through them shows in the table.
    arr_SetDouble(g_abscisas, 1, 20.0);
    // With two abscissas, index 3 is the value at the second abscissa and second ordinate, the
    // last 0 turned into 7 in the expected table.
    arr_SetDouble(arr_GetPunteroConTipo(g_valores, 0, ArrDouble), 3, 7.0);
    // The names are copies: the caller's text is its own.
    nombre_abscisa[0] = 'z';
    Tabla esperada(Definicion{"x", {0, 20}, "y", {0, 0}, {{"f", {0, 0, 0, 7}}}});
    EXPECT_EQ(fnc2pars_iguales(tabla, esperada.get()), CIERTO);
    fnc2pars_destruye_generado(&tabla);
    EXPECT_EQ(tabla, nullptr);
}

TEST_F(Fnc2parsModeloTest, AGeneratedTableWithAPartMissingIsNotMade)
{
    g_llamadas.clear();
    // Both missing constructors are reported, not just the first, and none of the valid ones is
    // called. There is therefore nothing to free in this case.
    EXPECT_EQ(fnc2pars_crea_generado("x", nullptr, "y", ordenadas_del_anfitrion, nullptr, valores_del_anfitrion),
              nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fncptr_crea_arrdouble_abscisa) != NULL",
                                                         "(fncptr_crea_nombre_funciones) != NULL"}));
    EXPECT_TRUE(g_llamadas.empty());

    // A constructor that answers null: what the others made is destroyed (the sanitizers
    // see a leak).
    EXPECT_EQ(fnc2pars_crea_generado("x", abscisas_del_anfitrion, "y", nada, nombres_del_anfitrion,
                                     valores_del_anfitrion),
              nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(valores_ordenada) != NULL"}));
    // The null answer does not stop the sequence: the names and values are still made after it,
    // and have to be destroyed along with the abscissas.
    EXPECT_EQ(g_llamadas, (std::vector<std::string>{"abscisas", "nada", "nombres", "valores"}));

    EXPECT_EQ(fnc2pars_crea_generado(nullptr, abscisas_del_anfitrion, "y", ordenadas_del_anfitrion,
                                     nombres_del_anfitrion, valores_del_anfitrion),
              nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(nombre_abscisa) != NULL"}));
}

TEST_F(Fnc2parsModeloTest, ACopyIsDeepAndEqual)
{
    Tabla original(ejemplo());
    Tabla copia(fnc2pars_copia(original.get()));
    Tabla copia_generada(fnc2pars_copia_generado(original.get()));
    EXPECT_EQ(fnc2pars_iguales(copia.get(), original.get()), CIERTO);
    EXPECT_EQ(fnc2pars_iguales(copia_generada.get(), original.get()), CIERTO);
    // Has no captures, so it converts to the plain function pointer that the call takes.
    auto es_f = [](const char *nombre) -> VOBOOL { return std::string(nombre) == "f" ? CIERTO : FALSO; };
    // Changes the original alone, leaving it with g only. Had the copy shared its functions, it
    // would change too and the next two comparisons would fail.
    fnc2pars_elimina_funciones_con_nombre(original.get(), nullptr, es_f);
    EXPECT_EQ(fnc2pars_iguales(copia.get(), original.get()), FALSO);
    Tabla intacta(ejemplo());
    // Differing from the original is not enough: the copy must also still match a fresh, unchanged
    // example.
    EXPECT_EQ(fnc2pars_iguales(copia.get(), intacta.get()), CIERTO);
}

TEST_F(Fnc2parsModeloTest, BrokenInvariantsAreReportedInOrderAndTheTableStillServes)
{
    struct Caso {
        const char *nombre;
        Definicion definicion;
        std::vector<std::string> informes;
    };
    // Each case breaks one rule, except the first, which has one abscissa and one ordinate and so
    // shows the order of the two reports. Its single value keeps the count right, 1 * 1 = 1, and
    // no third report appears. In the last case g has 3 values where 2 * 2 = 4 are due, while f is
    // correct, so there is one report.
    const Caso casos[] = {
        {"one abscissa, one ordinate", {"x", {0}, "y", {1}, {{"f", {1}}}}, {"num_abscisas >= 2", "num_ordenadas >= 2"}},
        {"no function", {"x", {0, 1}, "y", {0, 1}, {}}, {"num_funciones >= 1"}},
        {"values of the wrong count",
         {"x", {0, 1}, "y", {0, 1}, {{"f", {1, 2, 3, 4}}, {"g", {1, 2, 3}}}},
         {"num_valores_funcion == num_abscisas * num_ordenadas"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Not held in a Tabla, since the reports left by the destruction itself are part of what
        // is checked.
        struct fnc2pars_t *tabla = crea(caso.definicion);
        ASSERT_NE(tabla, nullptr);
        EXPECT_EQ(toma_informes(), caso.informes);
        struct fnc2pars_t *copia = fnc2pars_copia(tabla);
        // The copy is checked in its turn and repeats the reports, but it is still made.
        EXPECT_EQ(toma_informes(), caso.informes);
        fnc2pars_destruye(&copia);
        fnc2pars_destruye(&tabla);
        // Destroying the copy and then the table reports each set once, so the list is expected
        // twice over.
        std::vector<std::string> dos_veces = caso.informes;
        dos_veces.insert(dos_veces.end(), caso.informes.begin(), caso.informes.end());
        EXPECT_EQ(toma_informes(), dos_veces);
        EXPECT_EQ(tabla, nullptr);
    }
}

TEST_F(Fnc2parsModeloTest, AValueArrayForANameMissingIsReported)
{
    // A host's constructors may give fewer value arrays than names.
    ArrPuntero *(*const sin_valores)() = []() -> ArrPuntero * { return arr_CreaPunteroTD(0, ArrDouble); };
    ArrCadena *(*const un_nombre)() = []() -> ArrCadena * {
        ArrCadena *nombres = arr_CreaCADENA(0);
        arr_AppendCADENA(nombres, "f");
        return nombres;
    };
    ArrDouble *(*const dos)() = []() -> ArrDouble * { return arr_CreaDouble(2); };
    // One name against no value arrays. The same constructor serves both axes, and must return a
    // new array at each call because the table takes both over.
    struct fnc2pars_t *tabla = fnc2pars_crea_generado("x", dos, "y", dos, un_nombre, sin_valores);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"num_funciones_valores == num_funciones"}));
    fnc2pars_destruye(&tabla);
    // The mismatch is reported again on destruction, which has to cope with the function that has
    // no values.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"num_funciones_valores == num_funciones"}));
}

TEST_F(Fnc2parsModeloTest, ComparisonGoesPartByPartWithinTheTolerance)
{
    struct Caso {
        const char *nombre;
        Definicion otra;
        VOBOOL iguales;
    };
    // The tolerance lies somewhere between the two distances used: 0.00005 still counts as equal,
    // 0.001 does not. The near case moves an abscissa up and a value down, so both signs and both
    // kinds of number are covered.
    Definicion cerca = ejemplo();
    cerca.abscisas[1] += 0.00005;
    cerca.funciones[1].valores[3] -= 0.00005;
    Definicion lejos = ejemplo();
    lejos.funciones[0].valores[0] += 0.001;
    Definicion otra_ordenada_lejos = ejemplo();
    otra_ordenada_lejos.ordenadas[0] = 0.001;
    // Both larger tables carry six values per function, 3 * 2 or 2 * 3, so they keep the
    // invariants and differ from the base only in ways the comparison has to find.
    Definicion mas_abscisas = {"x", {0, 5, 10}, "y", {0, 1}, {{"f", {1, 2, 3, 4, 5, 6}}, {"g", {5, 6, 7, 8, 9, 9}}}};
    Definicion mas_ordenadas = {"x", {0, 10}, "y", {0, 1, 2}, {{"f", {1, 2, 3, 4, 5, 6}}, {"g", {5, 6, 7, 8, 9, 9}}}};
    Definicion mas_funciones = ejemplo();
    mas_funciones.funciones.push_back({"h", {0, 0, 0, 0}});
    Definicion otra_abscisa = ejemplo();
    // A capital letter is enough to make the names differ.
    otra_abscisa.abscisa = "X";
    Definicion otra_ordenada = ejemplo();
    otra_ordenada.ordenada = "z";
    Definicion otra_funcion = ejemplo();
    otra_funcion.funciones[1].nombre = "h";
    const Caso casos[] = {
        {"the same", ejemplo(), CIERTO},
        {"0.00005 apart", cerca, CIERTO},
        {"a value 0.001 apart", lejos, FALSO},
        {"an ordinate 0.001 apart", otra_ordenada_lejos, FALSO},
        {"one more abscissa", mas_abscisas, FALSO},
        {"one more ordinate", mas_ordenadas, FALSO},
        {"one more function", mas_funciones, FALSO},
        {"another abscissa name", otra_abscisa, FALSO},
        {"another ordinate name", otra_ordenada, FALSO},
        {"another function name", otra_funcion, FALSO},
    };
    Tabla base(ejemplo());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Tabla otra(caso.otra);
        EXPECT_EQ(fnc2pars_iguales(base.get(), otra.get()), caso.iguales);
        // Compared both ways round, so that a table with more parts is also tried as the first
        // argument.
        EXPECT_EQ(fnc2pars_iguales(otra.get(), base.get()), caso.iguales);
    }
}

TEST_F(Fnc2parsModeloTest, BadInputIsReportedAndFreesNothing)
{
    fnc2pars_destruye(nullptr);
    struct fnc2pars_t *nula = nullptr;
    fnc2pars_destruye(&nula);
    fnc2pars_destruye_generado(&nula);
    EXPECT_EQ(fnc2pars_copia(nullptr), nullptr);
    Tabla tabla(ejemplo());
    EXPECT_EQ(fnc2pars_iguales(tabla.get(), nullptr), FALSO);
    // One report per call, in order. The asterisk tells a pointer to a null table from a null
    // pointer, and the last report shows that a null second argument makes the comparison answer
    // FALSO.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fnc2pars) != NULL", "(*fnc2pars) != NULL",
                                                         "(*fnc2pars) != NULL", "(fnc2pars) != NULL",
                                                         "(fnc2pars) != NULL"}));
}

}  // namespace
}  // namespace orv2_pruebas
