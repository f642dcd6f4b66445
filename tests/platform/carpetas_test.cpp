// The folders of the family's programs and exported files, and files in the configuration
// root's temporary folder.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/arrays.h>
#include <plataforma/dirsprog.h>
#include <plataforma/fichconf.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using orv2_testing::toma;

namespace {

using Carpetas = orv2_testing::EntornoLimpio;

// Both settings and defaults are read through the same getters, so each check after a setter also
// shows that the default no longer applies.
TEST_F(Carpetas, EachFolderIsASettingWithItsDefault)
{
    // The export folder defaults to the working directory of the process, so the expected value is
    // worked out at run time rather than written down.
    std::u16string trabajo = orv2_testing::u16(std::filesystem::current_path().string());
    EXPECT_EQ(toma(dirsprog_directorio_para_ficheros_de_exportacion()), trabajo);
    EXPECT_EQ(std::u16string(dirsprog_directorio_programas()), u"programas");
    // With no folders set, the getter gives an empty array, not null, and the caller destroys it
    // after use.
    ArrCadenaU *instalados = dirsprog_posibles_directorios_programas_vemo_instalados();
    EXPECT_EQ(arr_NumElemsCADENA_u(instalados), 0u);
    arr_DestruyeCADENA_u(&instalados);

    ArrCadenaU *carpetas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(carpetas, u"D:\\Familia");
    arr_AppendCADENA_u(carpetas, u"E:\\Otra");
    dirsprog_set_posibles_directorios_programas_vemo_instalados(carpetas);
    // Destroying the array right after handing it over shows that the setting doesn't depend on
    // it: the getter below must still answer two folders.
    arr_DestruyeCADENA_u(&carpetas);
    dirsprog_set_directorio_para_ficheros_de_exportacion(u"C:\\exportaciones");
    dirsprog_set_directorio_programas(u"bin");
    EXPECT_EQ(toma(dirsprog_directorio_para_ficheros_de_exportacion()), u"C:\\exportaciones");
    EXPECT_EQ(std::u16string(dirsprog_directorio_programas()), u"bin");
    instalados = dirsprog_posibles_directorios_programas_vemo_instalados();
    ASSERT_EQ(arr_NumElemsCADENA_u(instalados), 2u);
    EXPECT_EQ(std::u16string(arr_GetCADENA_u(instalados, 1)), u"E:\\Otra");
    arr_DestruyeCADENA_u(&instalados);

    // Null clears the setting, and the default from the start of the test comes back.
    dirsprog_set_directorio_para_ficheros_de_exportacion(nullptr);
    EXPECT_EQ(toma(dirsprog_directorio_para_ficheros_de_exportacion()), trabajo);
}

TEST_F(Carpetas, TheTemporaryFolderIsMadeUnderTheRootWhenFirstAskedFor)
{
    std::filesystem::path raiz = carpeta_temporal() / "raiz";
    fichconf_set_raiz_u(orv2_testing::u16(raiz.string()).c_str());
    // Setting the root makes nothing on disk; the request below makes both raiz and its tmp
    // folder, and joins name and extension with a dot.
    EXPECT_FALSE(std::filesystem::exists(raiz));
    EXPECT_EQ(orv2_testing::utf8(toma(fichconf_ruta_fichero_y_ext_dir_temporal(u"calc", u"ult"))),
              (raiz / "tmp").string() + "/calc.ult");
    EXPECT_TRUE(std::filesystem::is_directory(raiz / "tmp"));

    // A name that would leave the folder is no file's name.
    EXPECT_EQ(fichconf_ruta_fichero_y_ext_dir_temporal(u"../calc", u"ult"), nullptr);
    // Either separator is refused, in the extension as well as in the name; the two refusals
    // answer null and leave two reports.
    EXPECT_EQ(fichconf_ruta_fichero_y_ext_dir_temporal(u"calc", u"u\\lt"), nullptr);
    EXPECT_EQ(toma_informes().size(), 2u);

    fichconf_set_raiz_u(nullptr);
    EXPECT_EQ(fichconf_ruta_fichero_y_ext_dir_temporal(u"calc", u"ult"), nullptr) << "no root";
    // A root where no folder can be made.
    std::filesystem::path fichero = carpeta_temporal() / "fichero";
    // The stream is a temporary, closed at the end of the statement, so a regular file stands at
    // the root's path and no tmp can be made inside it.
    std::ofstream(fichero) << "x";
    fichconf_set_raiz_u(orv2_testing::u16(fichero.string()).c_str());
    EXPECT_EQ(fichconf_ruta_fichero_y_ext_dir_temporal(u"calc", u"ult"), nullptr);
}

}  // namespace
