// A family of programs installed in the scratch folder, as a host reaches each sibling: its
// path, whether it is there, its recent-jobs file and its start, with nothing started.
#include "pnrun_prueba.h"

#include <orvanes2_testing/textos.h>

#include <gtest/gtest.h>

#include <string>

using namespace orv2_pruebas;

namespace {

// Each macro defines a function named by its first argument and hands it the host functions listed
// after it, so all four answer for whatever sibling programa() holds at the time of the call.
pnrun_path_ejecutable_programa(path_programa, struct programa_t, crea_programa, nombre_base, nombre,
                               nombre_sin_abreviaturas, tipo_cliente, destruye_programa)
pnrun_existe_ejecutable_programa(existe_programa, struct programa_t, crea_programa, nombre_base, nombre,
                                 nombre_sin_abreviaturas, tipo_cliente, destruye_programa)
pnrun_nombre_fichero_ultimas_obras_programa_u(ultimas_obras, struct programa_t, crea_programa, nombre_base, nombre,
                                              nombre_sin_abreviaturas, tipo_cliente, destruye_programa)
pnrun_lanza_programa_u(lanza_programa, struct programa_t, crea_programa, nombre_base, nombre, nombre_sin_abreviaturas,
                       tipo_cliente, destruye_programa)

using FamiliaInstalada = PnrunPrueba;

TEST_F(FamiliaInstalada, EachSiblingAsAHostReachesIt)
{
    instala("C:\\Familia\\Muros\\muros.exe");
    instala("C:\\Familia\\Naves\\Naves industriales.exe");
    instala("C:\\Familia\\app_12\\forjados.exe");
    struct Hermano {
        ProgramaHost programa;
        std::string path;
        std::string ultimas;
    };
    // The rows differ in where the file is found. Muros and Naves are of kind 0 and lie in a
    // folder named by nombre; Forjados is of kind 1 with number "12" and lies in app_12. The file
    // is the base name (muros.exe), except for Naves, where only the name without abbreviations
    // was installed.
    const Hermano hermanos[] = {
        {{u"muros", u"Muros", u"Muros de contención", 0, nullptr}, "C:\\Familia\\Muros\\muros.exe", "muros.ult"},
        {{u"naves", u"Naves", u"Naves industriales", 0, nullptr}, "C:\\Familia\\Naves\\Naves industriales.exe",
         "Naves industriales.ult"},
        {{u"forjados", u"Forjados", u"Forjados reticulares", 1, "12"}, "C:\\Familia\\app_12\\forjados.exe",
         "forjados.ult"},
    };
    std::string temporal = (carpeta_temporal() / "configuracion" / "tmp").string() + "/";
    for (const Hermano &h : hermanos) {
        SCOPED_TRACE(h.path);
        // The host functions read this shared object, so one assignment switches all four
        // generated functions to the next sibling.
        programa() = h.programa;
        EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(path_programa())), h.path);
        EXPECT_EQ(existe_programa(), CIERTO);
        EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(ultimas_obras())), temporal + h.ultimas);
        // Installed again in each turn so that the list starts empty and the index 0 below is this
        // sibling's start.
        orv2_testing::instala_grabadora_lanzamientos();
        lanza_programa(nullptr, CIERTO, 0);
        ASSERT_EQ(orv2_testing::lanzamientos().size(), 1u);
        EXPECT_EQ(orv2_testing::lanzamientos()[0].programa, en_disco(h.path));
        // The line keeps the drive C form and its quotes, while programa holds the scratch path;
        // the quotes keep "Naves industriales.exe" in one piece.
        EXPECT_EQ(orv2_testing::lanzamientos()[0].linea, "\"" + h.path + "\"");
    }
    // Three siblings times four generated functions: each call makes its own program object, and
    // TearDown checks that each was destroyed.
    EXPECT_EQ(cuenta().creados, 12);
    EXPECT_TRUE(toma_informes().empty());
}

}  // namespace
