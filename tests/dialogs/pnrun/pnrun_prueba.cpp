/*
 * Answers for one pretend host program out of shared state that a test can change. A test sets the
 * answers through programa(), the generated functions make a program object, ask the host
 * functions and destroy it, and the counters record what happened. SetUp restores the defaults and
 * clears the counters, and TearDown checks that creations and destructions balance.
 */
#include "pnrun_prueba.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/cadenas.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace orv2_pruebas {

namespace {

ProgramaHost g_programa;
CuentaHost g_cuenta;
// Not reset by SetUp, so serial numbers go on rising from test to test.
int g_serie = 0;

// For the functions that return a non-const string, whose caller must release it; the const ones
// return the stored pointer itself. Null stays null, so a test can leave a text out.
WCHAR *copia(const char16_t *texto)
{
    return texto != nullptr ? widestr_nousar_copia(texto, "prueba", __LINE__) : nullptr;
}

void llamada(programa_t *programa)
{
    EXPECT_NE(programa, nullptr) << "a function called without the program";
    ++g_cuenta.llamadas;
}

}  // namespace

ProgramaHost &PnrunPrueba::programa()
{
    return g_programa;
}

CuentaHost &PnrunPrueba::cuenta()
{
    return g_cuenta;
}

void PnrunPrueba::SetUp()
{
    PndlgtipPrueba::SetUp();
    g_programa = ProgramaHost{};
    g_cuenta = CuentaHost{};
    orv2_testing::mapea_unidad('C', carpeta_temporal());
    orv2_testing::pon_path_programa("C:\\Familia\\Calc\\calc.exe");
}

void PnrunPrueba::TearDown()
{
    EXPECT_EQ(g_cuenta.creados, g_cuenta.destruidos) << "every program made was destroyed";
    EXPECT_LE(g_cuenta.vivos_como_maximo, 1);
    PndlgtipPrueba::TearDown();
}

std::string PnrunPrueba::en_disco(const std::string &ruta) const
{
    // Drops the drive letter and colon without looking at them, so C:\a\b becomes /a/b under the
    // scratch folder. A path shorter than two characters makes substr throw.
    std::string resto = ruta.substr(2);
    std::replace(resto.begin(), resto.end(), '\\', '/');
    return carpeta_temporal().string() + resto;
}

void PnrunPrueba::instala(const std::string &ruta, bool ejecutable) const
{
    std::filesystem::path fichero(en_disco(ruta));
    std::filesystem::create_directories(fichero.parent_path());
    // The temporary stream closes at the end of this statement, so the file is written before its
    // permissions change.
    std::ofstream(fichero) << "#!/bin/false\n";
    using std::filesystem::perms;
    std::filesystem::permissions(fichero, ejecutable ? perms::owner_all : perms::owner_read | perms::owner_write);
}

programa_t *crea_programa()
{
    ++g_cuenta.creados;
    // Taken after the creation is counted: a second program made while the first is alive gives 2
    // - 0 = 2, which TearDown rejects.
    g_cuenta.vivos_como_maximo = std::max(g_cuenta.vivos_como_maximo, g_cuenta.creados - g_cuenta.destruidos);
    return new programa_t{++g_serie};
}

void destruye_programa(programa_t **programa)
{
    // A null program ends the function here, before it is counted as destroyed.
    ASSERT_NE(*programa, nullptr);
    ++g_cuenta.destruidos;
    delete *programa;
    *programa = nullptr;
}

WCHAR *nombre_base(programa_t *programa)
{
    llamada(programa);
    return copia(g_programa.nombre_base);
}

const WCHAR *nombre(programa_t *programa)
{
    llamada(programa);
    return g_programa.nombre;
}

WCHAR *nombre_sin_abreviaturas(programa_t *programa)
{
    llamada(programa);
    return copia(g_programa.sin_abreviaturas);
}

ULONG tipo_cliente(programa_t *programa, char **numero)
{
    llamada(programa);
    // Without a number the caller's pointer is left untouched; with one, the caller receives a
    // copy to release.
    if (g_programa.numero != nullptr)
        *numero = cad_copia_cadena(g_programa.numero);
    return g_programa.tipo_cliente;
}

const WCHAR *descripcion(programa_t *programa)
{
    llamada(programa);
    return g_programa.descripcion;
}

const struct Imagen_t *icono(programa_t *programa)
{
    llamada(programa);
    return g_programa.icono;
}

const struct Imagen_t *imagen(programa_t *programa)
{
    llamada(programa);
    return g_programa.imagen;
}

}  // namespace orv2_pruebas
