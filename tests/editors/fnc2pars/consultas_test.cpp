/*
 * Checks what a host can ask of a table of functions of two variables: whether a composed name
 * exists, the range of a coordinate, the values of a function, and whether a list of elements
 * defines its functions. Removal by name is checked as well. A test builds a Tabla from a
 * Definicion, calls the library on tabla.get() and compares the answer. Checks that fail inside
 * the library come back as texts through toma_informes(), which hands over those gathered since
 * its last call, so its place among the calls matters.
 */
#include "fnc2pars_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>

#include <orvanes2_testing/textos.h>

#include <string>
#include <vector>

namespace orv2_pruebas {
namespace {

using Fnc2parsConsultasTest = Fnc2parsPrueba;
using orv2_testing::toma;

// Abscissa "x" {0, 7, 3, 10}, ordinate "Y" {-1, 4}; functions "f", "Gh", "f2".
Definicion con_prefijo()
{
    // One value for each pair of the 4 abscissas and 2 ordinates.
    std::vector<double> ocho(8, 1.0);
    return {"x", {0, 7, 3, 10}, "Y", {-1, 4}, {{"f", ocho}, {"Gh", ocho}, {"f2", ocho}}};
}

TEST_F(Fnc2parsConsultasTest, FunctionsAreFoundByTheirComposedLowerCaseNames)
{
    Tabla tabla(con_prefijo());
    struct Caso {
        const char *prefijo, *nombre;
        VOBOOL existe;
    };
    // Prefix and stored name are joined by an underscore and put in lower case, so "P" and "Gh"
    // give "p_gh". The name asked for is compared as it stands, which is why "p_Gh" fails. An
    // empty prefix adds no underscore, and the abscissa "p_x" does not count as a function.
    const Caso casos[] = {
        {"P", "p_f", CIERTO}, {"P", "p_gh", CIERTO}, {"P", "p_f2", CIERTO}, {"P", "p_Gh", FALSO},
        {"P", "f", FALSO},    {"", "gh", CIERTO},    {"P", "p_x", FALSO},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(fnc2pars_existe_funcion(tabla.get(), caso.prefijo, caso.nombre), caso.existe);
    }
}

TEST_F(Fnc2parsConsultasTest, CoordinatesAreFoundAbscissaFirst)
{
    Tabla tabla(con_prefijo());
    // 7 stands for neither answer, so it shows whether the call wrote here: a match overwrites it,
    // a name that is no coordinate leaves it.
    VOBOOL es_abscisa = 7;
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(tabla.get(), "P", "p_x", &es_abscisa), CIERTO);
    EXPECT_EQ(es_abscisa, CIERTO);
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(tabla.get(), "P", "p_y", &es_abscisa), CIERTO);
    EXPECT_EQ(es_abscisa, FALSO);
    es_abscisa = 7;
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(tabla.get(), "P", "p_f", &es_abscisa), FALSO);
    EXPECT_EQ(es_abscisa, 7);
    // A caller that needs just the yes or no may pass null for the output.
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(tabla.get(), "P", "p_y", nullptr), CIERTO);

    // "t" and "T" both compose to "p_t". The abscissa is compared first, so it answers for the
    // name, and the limits are its 0 and 1 instead of the ordinate's 2 and 3.
    Tabla iguales(Definicion{"t", {0, 1}, "T", {2, 3}, {{"f", {1, 2, 3, 4}}}});
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(iguales.get(), "P", "p_t", &es_abscisa), CIERTO);
    EXPECT_EQ(es_abscisa, CIERTO);
    double minimo = 0, maximo = 0;
    fnc2pars_dame_limites_coordenada(iguales.get(), "P", "p_t", &minimo, &maximo);
    EXPECT_EQ(minimo, 0);
    EXPECT_EQ(maximo, 1);
}

TEST_F(Fnc2parsConsultasTest, LimitsAreTheFirstAndTheLastValueStored)
{
    Tabla tabla(con_prefijo());
    double minimo = 99, maximo = 99;
    // The limits of x are its end values 0 and 10; the 7 and 3 between them are out of order and
    // play no part.
    fnc2pars_dame_limites_coordenada(tabla.get(), "P", "p_x", &minimo, &maximo);
    EXPECT_EQ(minimo, 0);
    EXPECT_EQ(maximo, 10);
    // A null output is reported but does not hold back the other one: the minimum -1 still
    // arrives.
    fnc2pars_dame_limites_coordenada(tabla.get(), "P", "p_y", &minimo, nullptr);
    EXPECT_EQ(minimo, -1);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(valor_maximo) != NULL"}));
    // Both go back to 99 so that the unknown "p_z" can be seen to write neither.
    minimo = maximo = 99;
    fnc2pars_dame_limites_coordenada(tabla.get(), "P", "p_z", &minimo, &maximo);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{""}));
    EXPECT_EQ(minimo, 99);
    EXPECT_EQ(maximo, 99);
}

TEST_F(Fnc2parsConsultasTest, ValuesAreCopiedByTheStoredNameAfterThePrefix)
{
    Definicion definicion = ejemplo();
    // The capital makes the stored name differ from its lower-case form, which the failing lookup
    // of "p_g" below depends on.
    definicion.funciones[1].nombre = "G";
    Tabla tabla(definicion);
    ArrDouble *abscisas = nullptr, *ordenadas = nullptr, *valores = nullptr;
    fnc2pars_obtener_valores(tabla.get(), "P", "P_G", &abscisas, &ordenadas, &valores);
    EXPECT_EQ(orv2_pruebas::valores(abscisas), (std::vector<double>{0, 10}));
    EXPECT_EQ(orv2_pruebas::valores(ordenadas), (std::vector<double>{0, 1}));
    EXPECT_EQ(orv2_pruebas::valores(valores), (std::vector<double>{5, 6, 7, 8}));
    // The copies are the caller's: changing them leaves the table alone.
    arr_SetDouble(valores, 0, 50);
    arr_DestruyeDouble(&valores);
    // The stored name is also found without its prefix. The two null outputs are reported, yet the
    // values are delivered, and they start with 5 although the earlier copy was changed to 50.
    fnc2pars_obtener_valores(tabla.get(), "P", "G", nullptr, nullptr, &valores);
    EXPECT_EQ(orv2_pruebas::valores(valores), (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(abscisas) != NULL", "(ordenadas) != NULL"}));
    arr_DestruyeDouble(&valores);

    // Matched on the stored name, not on the lower-case one: none found.
    valores = arr_CreaDouble(1);
    // The call below sets valores to null without destroying the array it pointed at, so this
    // second pointer is what frees it.
    ArrDouble *vieja = valores;
    arr_DestruyeDouble(&abscisas);
    arr_DestruyeDouble(&ordenadas);
    fnc2pars_obtener_valores(tabla.get(), "P", "p_g", &abscisas, &ordenadas, &valores);
    EXPECT_EQ(valores, nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(encontrados) != NULL"}));
    // The coordinates are copied even when no function matches, so the caller has them to destroy
    // in that case too.
    EXPECT_EQ(orv2_pruebas::valores(abscisas), (std::vector<double>{0, 10}));
    arr_DestruyeDouble(&vieja);
    arr_DestruyeDouble(&abscisas);
    arr_DestruyeDouble(&ordenadas);

    // Two functions of one name: reported, the first one used.
    Definicion repetida = ejemplo();
    repetida.funciones[1].nombre = "f";
    Tabla dos(repetida);
    fnc2pars_obtener_valores(dos.get(), "P", "P_f", nullptr, nullptr, &valores);
    EXPECT_EQ(orv2_pruebas::valores(valores), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(abscisas) != NULL", "(ordenadas) != NULL",
                                                         "num_coincidencias <= 1"}));
    arr_DestruyeDouble(&valores);
}

// The callback receives nothing but a name, so the names to remove go in and the names asked about
// come out through these two globals. They outlive a test and must be set before each use.
std::vector<std::string> g_preguntados;
std::vector<std::string> g_quitar;

VOBOOL se_quita(const char *nombre)
{
    // Noted before the answer is known, so names that are kept are recorded too.
    g_preguntados.push_back(nombre);
    for (const std::string &quitar : g_quitar)
        if (quitar == nombre)
            return CIERTO;
    return FALSO;
}

TEST_F(Fnc2parsConsultasTest, RemovalTakesNamesAndValuesTogether)
{
    g_preguntados.clear();
    // These two are neighbours: once "Gh" leaves index 1, "f2" moves into it, and a loop that
    // stepped on would miss it.
    g_quitar = {"Gh", "f2"};
    Tabla tabla(Definicion{"x", {0, 1}, "y", {0, 1},
                           {{"f", {1, 1, 1, 1}}, {"Gh", {2, 2, 2, 2}}, {"f2", {3, 3, 3, 3}}, {"k", {4, 4, 4, 4}}}});
    // FALSO says that functions remain; the answer is CIERTO once the last one goes. The second
    // argument is no readable address, so the call must not look behind it.
    EXPECT_EQ(fnc2pars_elimina_funciones_con_nombre(tabla.get(), reinterpret_cast<const void *>(0x1), se_quita),
              FALSO);
    // The same index is looked at again after a removal: every name is asked once.
    EXPECT_EQ(g_preguntados, (std::vector<std::string>{"f", "Gh", "f2", "k"}));
    // "k" must still have its fours. Had the names gone without their values, it would be paired
    // with the twos of "Gh".
    Tabla esperada(Definicion{"x", {0, 1}, "y", {0, 1}, {{"f", {1, 1, 1, 1}}, {"k", {4, 4, 4, 4}}}});
    EXPECT_EQ(fnc2pars_iguales(tabla.get(), esperada.get()), CIERTO);

    g_quitar = {"f", "k"};
    EXPECT_EQ(fnc2pars_elimina_funciones_con_nombre(tabla.get(), nullptr, se_quita), CIERTO);
    // Left without functions: every later check says so, destruction included.
    EXPECT_EQ(fnc2pars_existe_funcion(tabla.get(), "", "f"), FALSO);
    // Destroyed here and not at the end of the scope, so that its report is in the list compared
    // next.
    fnc2pars_destruye(&tabla.tabla);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"num_funciones >= 1", "num_funciones >= 1"}));

    Tabla otra(ejemplo());
    EXPECT_EQ(fnc2pars_elimina_funciones_con_nombre(otra.get(), nullptr, nullptr), FALSO);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fncptr_nombre_funcion_cumple) != NULL"}));
    Tabla intacta(ejemplo());
    EXPECT_EQ(fnc2pars_iguales(otra.get(), intacta.get()), CIERTO);
}

// A host's element: the name of the variable it defines.
struct Variable {
    const char *nombre;
};

// Elements arrive untyped, so the array must hold pointers to Variable. The comparison is exact:
// "p_gh" matches, "Gh" does not.
VOBOOL define(const void *elemento, const char *nombre)
{
    return std::string(static_cast<const Variable *>(elemento)->nombre) == nombre ? CIERTO : FALSO;
}

TEST_F(Fnc2parsConsultasTest, CompatibilityNamesTheFirstFunctionNoElementDefines)
{
    Tabla tabla(con_prefijo());
    Variable f{"p_f"}, gh{"p_gh"}, f2{"p_f2"};
    ArrPuntero *todas = arr_CreaPunteroST(0, Variable);
    // Appended in the reverse of the table's order, since a function may be defined by an element
    // at any position.
    for (Variable *variable : {&f2, &gh, &f})
        arr_AppendPunteroST(todas, variable, Variable);
    EXPECT_EQ(fnc2pars_es_compatible_funcion_unitario(tabla.get(), "P", todas, define), CIERTO);
    // Asking for the reason when the table is compatible is itself reported, so callers ask for
    // compatibility first.
    EXPECT_EQ(fnc2pars_mensaje_error_no_compatible_funcion_unitario(tabla.get(), "P", todas, define), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(mensaje) != NULL"}));

    ArrPuntero *solo_f = arr_CreaPunteroST(0, Variable);
    arr_AppendPunteroST(solo_f, &f, Variable);
    // Neither "p_gh" nor "p_f2" is defined here; the message names "p_gh", the earlier one in the
    // table.
    EXPECT_EQ(fnc2pars_es_compatible_funcion_unitario(tabla.get(), "P", solo_f, define), FALSO);
    EXPECT_EQ(toma(fnc2pars_mensaje_error_no_compatible_funcion_unitario(tabla.get(), "P", solo_f, define)),
              orv2_testing::cp1252("No existe la función double de 2 parámetros 'p_gh' en el selector pero si en "
                                   "el unitario."));

    EXPECT_EQ(fnc2pars_es_compatible_funcion_unitario(tabla.get(), "P", todas, nullptr), FALSO);
    EXPECT_EQ(fnc2pars_mensaje_error_no_compatible_funcion_unitario(tabla.get(), "P", todas, nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fncptr_fn2pcalc_define_variable_double) != NULL",
                                                         "(fncptr_fn2pcalc_define_variable_double) != NULL"}));
    // The elements are locals of this test, so the arrays are destroyed but not what they point
    // at.
    arr_DestruyePunteroConTipo(&todas, struct Variable);
    arr_DestruyePunteroConTipo(&solo_f, struct Variable);
}

TEST_F(Fnc2parsConsultasTest, BadInputIsReportedAndAnswersNothing)
{
    Tabla tabla(ejemplo());
    // These starting values must survive to the end. One variable can serve as several outputs
    // below because no call may write to it.
    double minimo = 5;
    ArrDouble *valores = nullptr;
    VOBOOL es_abscisa = 7;
    EXPECT_EQ(fnc2pars_existe_funcion(nullptr, "P", "p_f"), FALSO);
    EXPECT_EQ(fnc2pars_existe_funcion(tabla.get(), nullptr, "p_f"), FALSO);
    EXPECT_EQ(fnc2pars_nombre_coordenada_igual(tabla.get(), "P", nullptr, &es_abscisa), FALSO);
    fnc2pars_dame_limites_coordenada(nullptr, "P", "p_x", &minimo, &minimo);
    fnc2pars_obtener_valores(tabla.get(), "P", nullptr, &valores, &valores, &valores);
    EXPECT_EQ(fnc2pars_elimina_funciones_con_nombre(nullptr, nullptr, se_quita), FALSO);
    EXPECT_EQ(fnc2pars_es_compatible_funcion_unitario(tabla.get(), "P", nullptr, define), FALSO);
    // Seven calls give seven reports, in the order of the calls.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(fnc2pars) != NULL", "(prefijo) != NULL", "(nombre) != NULL",
                                                         "(fnc2pars) != NULL", "(nombre_completo) != NULL",
                                                         "(fnc2pars) != NULL", "(elementos) != NULL"}));
    EXPECT_EQ(minimo, 5);
    EXPECT_EQ(valores, nullptr);
    EXPECT_EQ(es_abscisa, 7);
}

}  // namespace
}  // namespace orv2_pruebas
