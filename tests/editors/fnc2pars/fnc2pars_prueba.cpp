/*
 * Turns a table described by value into a real one and back into bytes, for the tests of this
 * suite. The constructors that fnc2pars_crea_generado calls take no arguments, so crea leaves the
 * definition in a global that they read, and clears it afterwards. Streams go the same way round:
 * graba writes a table to memory and copies the bytes, lee opens bytes and reads a table. The
 * fixture compares the count of live blocks around each test.
 */
#include "fnc2pars_prueba.h"

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>

#include <sstream>

namespace orv2_pruebas {

namespace {

// The definition that the constructors below hand to fnc2pars_crea_generado.
const Definicion *g_pendiente = nullptr;

ArrDouble *arr_de(const std::vector<double> &valores)
{
    ArrDouble *array = arr_CreaDouble(0);
    for (double valor : valores)
        arr_AppendDouble(array, valor);
    return array;
}

ArrDouble *crea_abscisas()
{
    return arr_de(g_pendiente->abscisas);
}

ArrDouble *crea_ordenadas()
{
    return arr_de(g_pendiente->ordenadas);
}

ArrCadena *crea_nombres()
{
    ArrCadena *nombres = arr_CreaCADENA(0);
    for (const Funcion &funcion : g_pendiente->funciones)
        arr_AppendCADENA(nombres, funcion.nombre.c_str());
    return nombres;
}

// One array per function, each as long as its definition says. Nothing is checked here, so a
// definition with a wrong count reaches the table and sets off its own reports.
ArrPuntero *crea_valores()
{
    ArrPuntero *valores = arr_CreaPunteroTD(0, ArrDouble);
    for (const Funcion &funcion : g_pendiente->funciones)
        arr_AppendPunteroTD(valores, arr_de(funcion.valores), ArrDouble);
    return valores;
}

}  // namespace

Definicion ejemplo()
{
    return {"x", {0, 10}, "y", {0, 1}, {{"f", {1, 2, 3, 4}}, {"g", {5, 6, 7, 8}}}};
}

struct fnc2pars_t *crea(const Definicion &definicion)
{
    // Must be set before the call, because the four constructors dereference it while
    // fnc2pars_crea_generado runs.
    g_pendiente = &definicion;
    struct fnc2pars_t *tabla = fnc2pars_crea_generado(definicion.abscisa.c_str(), crea_abscisas,
                                                      definicion.ordenada.c_str(), crea_ordenadas, crea_nombres,
                                                      crea_valores);
    g_pendiente = nullptr;
    return tabla;
}

Tabla::~Tabla()
{
    // A default Tabla holds null, and destroying null would leave a report that the test did not
    // expect.
    if (tabla != nullptr)
        fnc2pars_destruye(&tabla);
}

Bytes bytes_de(const struct vemosave_t *fichero)
{
    size_t num = 0;
    const unsigned char *datos = vemosave_bytes(fichero, &num);
    return Bytes(datos, datos + num);
}

Bytes graba(const struct fnc2pars_t *tabla)
{
    struct vemosave_t *fichero = vemosave_crea_memoria();
    fnc2pars_graba(tabla, fichero);
    // The bytes are copied out before the stream that holds them is closed.
    Bytes bytes = bytes_de(fichero);
    vemosave_cierra(&fichero);
    return bytes;
}

struct fnc2pars_t *lee(const Bytes &bytes)
{
    struct vemosave_t *fichero = vemosave_abre_memoria(bytes.data(), bytes.size());
    struct fnc2pars_t *tabla = fnc2pars_lee(fichero);
    vemosave_cierra(&fichero);
    return tabla;
}

Bytes cabecera()
{
    return hex("56 4F 53 56 01 00 00 00");
}

Bytes hex(const std::string &texto)
{
    Bytes bytes;
    std::istringstream entrada(texto);
    std::string par;
    // Bytes must be separated by blanks: "4F 53" gives two bytes, while "4F53" would be cut down
    // to 0x53. A token that does not start as a number makes stoul throw.
    while (entrada >> par)
        bytes.push_back(static_cast<unsigned char>(std::stoul(par, nullptr, 16)));
    return bytes;
}

Bytes cadena(const std::string &texto)
{
    auto longitud = static_cast<uint32_t>(texto.size());
    // The length goes lowest byte first: 300 is 0x12C and becomes 2C 01 00 00.
    Bytes bytes{static_cast<unsigned char>(longitud), static_cast<unsigned char>(longitud >> 8),
                static_cast<unsigned char>(longitud >> 16), static_cast<unsigned char>(longitud >> 24)};
    bytes.insert(bytes.end(), texto.begin(), texto.end());
    return bytes;
}

Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> valores(const ArrDouble *array)
{
    std::vector<double> resultado;
    for (ULONG i = 0; i < arr_NumElemsDouble(array); ++i)
        resultado.push_back(arr_GetDouble(array, i));
    return resultado;
}

SinImprimirInformes::SinImprimirInformes()
{
    error_interno_set_imprime(FALSO);
}

SinImprimirInformes::~SinImprimirInformes()
{
    // Printing is switched on whatever it was before, so an inner object would end the silence of
    // an outer one.
    error_interno_set_imprime(CIERTO);
}

void Fnc2parsPrueba::SetUp()
{
    EntornoLimpio::SetUp();
    // Counted after the base SetUp and compared before the base TearDown, so what the environment
    // itself holds does not count as a leak.
    bloques_al_empezar_ = vemospy_num_bloques_vivos();
}

void Fnc2parsPrueba::TearDown()
{
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques_al_empezar_) << "a table was left alive";
    EntornoLimpio::TearDown();
}

}  // namespace orv2_pruebas
