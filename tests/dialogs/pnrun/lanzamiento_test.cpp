// Starting sibling programs (argument vectors, never a shell), their recent-jobs file, their
// basic data, and external files opened through the shell; the recorder starts nothing.
#include "pnrun_prueba.h"

#include <orvanes2_testing/textos.h>
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/imagen.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv2_pruebas;
using orv2_testing::Lanzamiento;

namespace {

// The wide and 8-bit variants of the basic data are both generated, because they differ in the
// type of the strings they hand back.
pnrun_lanza_programa_u(lanza_programa, struct programa_t, crea_programa, nombre_base, nombre, nombre_sin_abreviaturas,
                       tipo_cliente, destruye_programa)
pnrun_nombre_fichero_ultimas_obras_programa_u(ultimas_obras, struct programa_t, crea_programa, nombre_base, nombre,
                                              nombre_sin_abreviaturas, tipo_cliente, destruye_programa)
pnrun_datos_basicos_programa_u(datos_basicos_u, struct programa_t, crea_programa, nombre_sin_abreviaturas,
                               descripcion, icono, imagen, destruye_programa)
pnrun_datos_basicos_programa(datos_basicos, struct programa_t, crea_programa, nombre_sin_abreviaturas, descripcion,
                             icono, imagen, destruye_programa)
// A host whose program has no name function.
pnrun_path_ejecutable_programa(path_sin_nombre, struct programa_t, crea_programa, nombre_base, nullptr,
                               nombre_sin_abreviaturas, tipo_cliente, destruye_programa)

using LanzaPrograma = PnrunPrueba;

// Builds the argument array that the launcher takes. The caller owns it and must release it with
// arr_DestruyeCADENA_u; an empty vector gives an array of no elements, which is not the same input
// as a null array.
ArrCadenaU *textos(std::vector<std::u16string> t)
{
    ArrCadenaU *a = arr_CreaCADENA_u(0);
    for (const std::u16string &s : t)
        arr_AppendCADENA_u(a, s.c_str());
    return a;
}

TEST_F(LanzaPrograma, TheJoinedArgumentsReachTheProgramAsAVector)
{
    // Kind 1 with number "12" leads to the folder app_12, and the default base name "calc" to
    // calc.exe, so the program is found here and not at the fallback path.
    instala("C:\\Familia\\app_12\\calc.exe");
    programa().tipo_cliente = 1;
    programa().numero = "12";
    const std::string path = en_disco("C:\\Familia\\app_12\\calc.exe");
    const std::string carpeta = en_disco("C:\\Familia\\app_12\\");
    struct Caso {
        const char *nombre;
        std::vector<std::u16string> argumentos;
        bool sin_array;
        VOBOOL como_aplicacion;
        Lanzamiento esperado;
    };
    // The arguments are joined with blanks and split again at blanks, so {"a", "x y"} becomes the
    // line "a x y" and the vector a, x, y. Shell characters pass through as plain text: "$(rm -rf
    // x)" arrives as "$(rm", "-rf" and "x)". Starting as an application puts quotes round the path
    // in the line and passes on the 7; otherwise the line has no quotes and the record holds 0.
    const Caso casos[] = {
        {"as an application", {u"a", u"b"}, false, CIERTO,
         {path, {path, "a", "b"}, carpeta, "\"C:\\Familia\\app_12\\calc.exe\" a b", 7, false}},
        {"as an application without arguments", {}, true, CIERTO,
         {path, {path}, carpeta, "\"C:\\Familia\\app_12\\calc.exe\"", 7, false}},
        {"not as an application", {u"a", u"b"}, false, FALSO,
         {path, {path, "a", "b"}, carpeta, "C:\\Familia\\app_12\\calc.exe a b", 0, false}},
        {"an argument with a blank arrives as two", {u"a", u"x y"}, false, CIERTO,
         {path, {path, "a", "x", "y"}, carpeta, "\"C:\\Familia\\app_12\\calc.exe\" a x y", 7, false}},
        {"an argument is no command", {u"$(rm -rf x)", u"; reboot"}, false, FALSO,
         {path, {path, "$(rm", "-rf", "x)", ";", "reboot"}, carpeta,
          "C:\\Familia\\app_12\\calc.exe $(rm -rf x) ; reboot", 0, false}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        orv2_testing::instala_grabadora_lanzamientos();
        // The second row passes null to show that a missing array means no arguments and is not
        // reported as an error.
        ArrCadenaU *argumentos = c.sin_array ? nullptr : textos(c.argumentos);
        lanza_programa(argumentos, c.como_aplicacion, 7);
        // Released before the record is compared, so the recorded arguments cannot lean on the
        // array.
        arr_DestruyeCADENA_u(&argumentos);
        ASSERT_EQ(orv2_testing::lanzamientos().size(), 1u);
        EXPECT_EQ(orv2_testing::lanzamientos()[0], c.esperado);
    }
}

TEST_F(LanzaPrograma, AProgramNotFoundIsStartedAtTheFallbackPath)
{
    // Nothing was installed, so the search finds no file and the default path is used. Its file is
    // "Calc.exe", with the capital of nombre, not the "calc" of the base name.
    lanza_programa(nullptr, FALSO, 0);
    ASSERT_EQ(orv2_testing::lanzamientos().size(), 1u);
    EXPECT_EQ(orv2_testing::lanzamientos()[0].linea, "C:\\Familia\\Calc\\Calc.exe");
    EXPECT_EQ(orv2_testing::lanzamientos()[0].programa, en_disco("C:\\Familia\\Calc\\Calc.exe"));
    // A launch that fails is not answered.
    orv2_testing::falla_siguiente_lanzamiento();
    lanza_programa(nullptr, CIERTO, 0);
    // The recorder was not installed again, so the count is the first start plus the failed one: a
    // start that fails is still recorded, and the caller gets no report of it.
    EXPECT_EQ(orv2_testing::lanzamientos().size(), 2u);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(LanzaPrograma, MissingFunctionsStartNothing)
{
    EXPECT_EQ(path_sin_nombre(), nullptr);
    // All six host functions are null here, as is the argument array in front of the last two
    // values.
    pnrun_nousar_lanza_programa_u(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CIERTO, 0);
    // One report for the missing name function above and one for each of the six null functions;
    // the null argument array adds none.
    EXPECT_EQ(toma_informes().size(), 1u + 6u);
    EXPECT_TRUE(orv2_testing::lanzamientos().empty());
    // The functions are checked before the program object is made, so an incomplete host leaves
    // nothing to destroy.
    EXPECT_EQ(cuenta().creados, 0);
}

TEST_F(LanzaPrograma, TheRecentJobsFileIsTheBaseNameInTheTemporaryFolder)
{
    std::string temporal = (carpeta_temporal() / "configuracion" / "tmp").string();
    // This form works from the path alone: the folder and ".exe" are dropped and ".ult" is added,
    // so C:\P\App\calc.exe gives calc.ult. The file does not have to exist.
    EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(pnrun_nombre_fichero_ultimas_obras_dado_path_ejecutable(
                  u"C:\\P\\App\\calc.exe"))),
              temporal + "/calc.ult");
    // Only the name without abbreviations is installed, so the search settles on Calculadora.exe
    // and the recent-jobs file follows the file found, not the base name "calc".
    instala("C:\\Familia\\Calc\\Calculadora.exe");
    EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(ultimas_obras())), temporal + "/Calculadora.ult");
    EXPECT_EQ(pnrun_nombre_fichero_ultimas_obras_dado_path_ejecutable(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(path_ejecutable) != NULL"});
}

TEST_F(LanzaPrograma, TheBasicDataWideAnd8Bit)
{
    // Both images belong to the test and are made before the live images are counted, so the count
    // taken below already includes them.
    Imagen_t *icono_host = imagen_creaPredefinida(1, 16, 16);
    Imagen_t *imagen_host = imagen_creaPredefinida(2, 64, 48);
    programa().icono = icono_host;
    programa().imagen = imagen_host;
    // Letters outside ASCII, so that the wide and the 8-bit results are told apart by their
    // encoding and not only by their type.
    programa().sin_abreviaturas = u"Ñandú";
    size_t imagenes = imagen_num_vivas();

    WCHAR *nombre_u = nullptr;
    WCHAR *descripcion_u = nullptr;
    Imagen_t *icono_copia = nullptr;
    Imagen_t *imagen_copia = nullptr;
    datos_basicos_u(&nombre_u, &descripcion_u, &icono_copia, &imagen_copia);
    EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(nombre_u)), "Ñandú");
    EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(descripcion_u)), "Cálculo de estructuras");
    EXPECT_EQ(imagen_sonIguales(icono_copia, icono_host), CIERTO);
    // Equal content at another address: the caller receives copies that it must destroy, while the
    // host keeps its own images. The two copies account for the rise of 2 in the live count.
    EXPECT_NE(icono_copia, icono_host);
    EXPECT_EQ(imagen_getAncho(imagen_copia), 64u);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 2);
    imagen_destruye(&icono_copia);
    imagen_destruye(&imagen_copia);

    char *nombre = nullptr;
    char *descr = nullptr;
    // The addresses of the images are null, so no copies are made and the live count stays at its
    // starting value.
    datos_basicos(&nombre, &descr, nullptr, nullptr);
    EXPECT_EQ(orv2_testing::toma(nombre), orv2_testing::cp1252("Ñandú"));
    EXPECT_EQ(orv2_testing::toma(descr), orv2_testing::cp1252("Cálculo de estructuras"));
    // Null addresses are skipped; a host without images gives none.
    programa().icono = nullptr;
    datos_basicos(nullptr, nullptr, &icono_copia, nullptr);
    EXPECT_EQ(icono_copia, nullptr);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    // Three calls to the generated functions, each with one program object, however many of the
    // addresses were null.
    EXPECT_EQ(cuenta().creados, 3);

    // Missing functions leave the addresses alone.
    nombre = reinterpret_cast<char *>(&nombre);
    // The pointer holds its own address as a mark, so that a write of any kind, even of null,
    // would show in the comparison below.
    pnrun_nousar_datos_basicos_programa(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &nombre, nullptr,
                                        nullptr, nullptr);
    EXPECT_EQ(nombre, reinterpret_cast<char *>(&nombre));
    // One report for each missing host function; the three null output addresses are not reported.
    EXPECT_EQ(toma_informes().size(), 6u);
    imagen_destruye(&icono_host);
    imagen_destruye(&imagen_host);
}

TEST_F(LanzaPrograma, ExternalFilesThroughTheShell)
{
    // The permission to run decides the route: the viewer is started directly, while the plan,
    // which cannot be run, is handed to xdg-open.
    instala("C:\\Herramientas\\visor.exe", true);
    instala("C:\\Documentos\\plano.pdf", false);
    pnrun_lanza_programa_externo_u(u"C:\\Herramientas\\visor.exe", u"-a \"b c\"", u"C:\\Documentos");
    pnrun_lanza_programa_externo(orv2_testing::cp1252("C:\\Documentos\\plano.pdf").c_str(), nullptr, nullptr);
    std::vector<Lanzamiento> l = orv2_testing::lanzamientos();
    ASSERT_EQ(l.size(), 2u);
    // Unlike the joined arguments of a sibling program, this parameter string honours quotes: -a
    // "b c" gives two arguments, "-a" and "b c". The program, its first argument and the folder
    // are scratch paths, but the line stays as it was given.
    EXPECT_EQ(l[0], (Lanzamiento{en_disco("C:\\Herramientas\\visor.exe"),
                                 {en_disco("C:\\Herramientas\\visor.exe"), "-a", "b c"},
                                 en_disco("C:\\Documentos"),
                                 "C:\\Herramientas\\visor.exe -a \"b c\"",
                                 0,
                                 false}));
    // The document is an argument of xdg-open and the last field is true; no folder was given, so
    // that field is empty.
    EXPECT_EQ(l[1], (Lanzamiento{"xdg-open", {"xdg-open", en_disco("C:\\Documentos\\plano.pdf")}, "",
                                 "xdg-open C:\\Documentos\\plano.pdf", 0, true}));
    EXPECT_TRUE(toma_informes().empty());

    // What the shell answers as a failure is reported.
    pnrun_lanza_programa_externo_u(u"C:\\Documentos\\no_existe.pdf", nullptr, nullptr);
    // The file exists but the working folder does not, which fails in the same way as the missing
    // file above.
    pnrun_lanza_programa_externo_u(u"C:\\Documentos\\plano.pdf", nullptr, u"C:\\No\\Existe");
    orv2_testing::falla_siguiente_lanzamiento();
    pnrun_lanza_programa_externo_u(u"C:\\Documentos\\plano.pdf", nullptr, nullptr);
    pnrun_lanza_programa_externo_u(nullptr, nullptr, nullptr);
    pnrun_lanza_programa_externo(nullptr, nullptr, nullptr);
    // ShellExecute answers with a value over 32 on success, which is the condition the three
    // failures break. The null file is caught earlier by its own check, once in the wide form and
    // once in the 8-bit form.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"hInstance > 32", "hInstance > 32", "hInstance > 32",
                                                         "(fichero) != NULL", "(fichero) != NULL"}));
    EXPECT_EQ(orv2_testing::lanzamientos().size(), 3u) << "only the failed start reached the launcher";
}

}  // namespace
