// Writes, at build time, the generated C source of the test tables (with the includes it
// needs) and a data stream of the same tables, which comprueba_tablas.c compares.
#include <orvanes2/fnc2pars.h>
#include <plataforma/arrays.h>
#include <plataforma/ctxt.h>
#include <plataforma/vemosave.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tablas.h"

namespace {

// Each inner list of valores belongs to the function at the same position in funciones and holds
// one number per pair of abscissa and ordinate: Tabla1 has 2 x 2 points, so 4 numbers for f and 4
// for g.
struct Definicion {
    const char *prefijo, *nombre;  // of the constructor
    std::string abscisa;
    std::vector<double> abscisas;
    std::string ordenada;
    std::vector<double> ordenadas;
    std::vector<std::string> funciones;
    std::vector<std::vector<double>> valores;
};

// The functions handed to fnc2pars_crea_generado take no arguments, so they find the table being
// built through this pointer. main sets it before each creation.
const Definicion *g_definicion = nullptr;

ArrDouble *de(const std::vector<double> &valores)
{
    ArrDouble *array = arr_CreaDouble(0);
    for (double valor : valores)
        arr_AppendDouble(array, valor);
    return array;
}

ArrDouble *abscisas()
{
    return de(g_definicion->abscisas);
}

ArrDouble *ordenadas()
{
    return de(g_definicion->ordenadas);
}

ArrCadena *nombres()
{
    ArrCadena *array = arr_CreaCADENA(0);
    for (const std::string &nombre : g_definicion->funciones)
        arr_AppendCADENA(array, nombre.c_str());
    return array;
}

// Builds an array of arrays, one ArrDouble per function. The inner arrays are appended as pointers
// and not destroyed here, so they have to outlive this call.
ArrPuntero *valores()
{
    ArrPuntero *array = arr_CreaPunteroTD(0, ArrDouble);
    for (const std::vector<double> &funcion : g_definicion->valores)
        arr_AppendPunteroTD(array, de(funcion), ArrDouble);
    return array;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "use: genera_tablas <generated .c> <stream>\n");
        return 2;
    }
    // The tables below hold what is hard to carry through C source. The second has quotes, a
    // backslash, control characters, a byte above 127, a would-be trigraph and an empty name. The
    // third has -0.0, the smallest positive double (5e-324), 1/3, an infinity and a NaN, which
    // must all come back bit for bit.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In the order of TABLAS_GENERADAS (tablas.h).
    const Definicion tablas[] = {
        {"Cm", "Tabla1", "x", {0, 10}, "y", {0, 1}, {"f", "g"}, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
        {"", "nombres", "a\"b\\c", {0, 1}, "l1\nl2\t\x01", {0, 1}, {"\xD1", "a?\?=", ""},
         {{1, 2, 3, 4}, {0, 0, 0, 0}, {9, 9, 9, 9}}},
        {"X", "Valores", "x", {-0.0, 5e-324}, "y", {0.1, 1e300}, {"f"}, {{2e8, -inf, nan, 1.0 / 3}}},
    };
    ctxt_t *contexto = ctxt_abre_fichero(argv[1]);
    vemosave_t *fichero = vemosave_abre_fichero_escritura(argv[2]);
    // Doubles as a flag: it is filled and written for the first table only, and destroying it
    // leaves it NULL, so the include lines appear once, ahead of all the constructors.
    ArrCadena *includes = arr_CreaCADENA(0);
    for (const Definicion &definicion : tablas) {
        g_definicion = &definicion;
        struct fnc2pars_t *tabla = fnc2pars_crea_generado(definicion.abscisa.c_str(), abscisas,
                                                          definicion.ordenada.c_str(), ordenadas, nombres, valores);
        if (includes != nullptr) {
            fnc2pars_anyade_includes(tabla, includes);
            for (ULONG i = 0; i < arr_NumElemsCADENA(includes); ++i)
                ctxt_escr_string(("#include \"" + std::string(arr_GetCADENA(includes, i)) + "\"").c_str(), contexto);
            arr_DestruyeCADENA(&includes);
        }
        ctxt_escr_string("", contexto);
        fnc2pars_genera_c(tabla, definicion.prefijo, definicion.nombre, contexto);
        // The same table goes to the source and to the stream in one turn, which keeps both in the
        // order that comprueba_tablas.c relies on.
        fnc2pars_graba(tabla, fichero);
        fnc2pars_destruye(&tabla);
    }
    bool bien = ctxt_cierra(&contexto) == CIERTO;
    // The close stands before the && so that it runs even when closing the source failed. Either
    // failure gives status 1, which lets the build stop.
    bien = vemosave_cierra(&fichero) == CIERTO && bien;
    return bien ? 0 : 1;
}
