// The directory library's Windows rules (split, join, the folder of a path, valid output paths),
// the drive map through which every existence test reaches the file system, the record of
// those tests, and the running program's path.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/sistema.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/directorio.h>

#include <gtest/gtest.h>

#include <fstream>

using orv2_testing::toma;
using orv2_testing::u16;

namespace {

using DirectorioUnidades = orv2_testing::EntornoLimpio;

TEST_F(DirectorioUnidades, SplitsAndJoinsByTheWindowsRules)
{
    struct Caso {
        const char16_t *ruta;
        const char16_t *disco, *directorio, *nombre, *extension;
        const char16_t *ruta_acceso;
    };
    // The four pieces joined again give the original path: the drive keeps its colon, the
    // directory its separators and the extension its dot. Only the last dot of the name counts, so
    // "a.b.so" gives "a.b" and ".so", and a dot in a folder such as Prog.BETA starts no extension.
    // "C:calc" has a drive but no directory. The access path is drive plus directory.
    const Caso casos[] = {
        {u"C:\\P\\App\\calc.exe", u"C:", u"\\P\\App\\", u"calc", u".exe", u"C:\\P\\App\\"},
        {u"b.pdf", u"", u"", u"b", u".pdf", u""},
        {u"C:calc", u"C:", u"", u"calc", u"", u"C:"},
        {u"/usr/lib/a.b.so", u"", u"/usr/lib/", u"a.b", u".so", u"/usr/lib/"},
        {u"C:\\Prog.BETA\\", u"C:", u"\\Prog.BETA\\", u"", u"", u"C:\\Prog.BETA\\"},
        {u"", u"", u"", u"", u"", u""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.ruta));
        WCHAR *disco = nullptr, *directorio = nullptr, *nombre = nullptr, *extension = nullptr;
        cdir_splitpath_con_comprobacion_UNICODE(c.ruta, &disco, &directorio, &nombre, &extension);
        // Pieces that a path lacks come back as empty texts, not null.
        EXPECT_EQ(toma(disco), c.disco);
        EXPECT_EQ(toma(directorio), c.directorio);
        EXPECT_EQ(toma(nombre), c.nombre);
        EXPECT_EQ(toma(extension), c.extension);
        EXPECT_EQ(toma(cdir_ruta_acceso_directorio_fichero_UNICODE(c.ruta)), c.ruta_acceso);
    }
    WCHAR *solo_nombre = nullptr;
    // Null outputs are skipped, so a caller can ask for one piece alone.
    cdir_splitpath_con_comprobacion_UNICODE(u"C:\\P\\calc.exe", nullptr, nullptr, &solo_nombre, nullptr);
    EXPECT_EQ(toma(solo_nombre), u"calc");

    // Joining adds what is missing and doubles nothing: a colon after "D", a separator after
    // "\P\App", a dot before "exe". An empty or null drive brings no colon, and a null extension
    // no dot.
    EXPECT_EQ(toma(cdir_makepath_UNICODE(u"C:", u"\\P\\App", u"calc", u"exe")), u"C:\\P\\App\\calc.exe");
    EXPECT_EQ(toma(cdir_makepath_UNICODE(u"D", u"\\P\\", u"calc", u".exe")), u"D:\\P\\calc.exe");
    EXPECT_EQ(toma(cdir_makepath_UNICODE(u"", u"/usr/bin/", u"calc", nullptr)), u"/usr/bin/calc");
    EXPECT_EQ(toma(cdir_makepath_UNICODE(nullptr, nullptr, u"calc", u"exe")), u"calc.exe");

    // Exactly one separator ends up at the joint, whether the first part ends with one, the second
    // begins with one, both do or neither does. An empty first part adds none, so the result stays
    // relative.
    EXPECT_EQ(toma(cdir_concatena_directorios_UNICODE(u"C:\\Familia\\", u"app_12")), u"C:\\Familia\\app_12");
    EXPECT_EQ(toma(cdir_concatena_directorios_UNICODE(u"C:\\Familia", u"app_12")), u"C:\\Familia\\app_12");
    EXPECT_EQ(toma(cdir_concatena_directorios_UNICODE(u"C:\\Familia\\", u"\\VEMO Menu\\app_1")),
              u"C:\\Familia\\VEMO Menu\\app_1");
    EXPECT_EQ(toma(cdir_concatena_directorios_UNICODE(u"", u"app")), u"app");
}

TEST_F(DirectorioUnidades, ADrivesPathExistsOnlyUnderTheFolderItIsMappedTo)
{
    std::filesystem::create_directories(carpeta_temporal() / "Familia" / "Calc");
    std::ofstream(carpeta_temporal() / "Familia" / "Calc" / "calc.exe") << "x";
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"C:\\Familia\\Calc\\calc.exe"), FALSO) << "C: is not mapped";
    // The map ignores the letter's case: mapped as 'c', the drive serves paths that begin with
    // "C:" and with "c:". The same file that was not found a line earlier is now found.
    orv2_testing::mapea_unidad('c', carpeta_temporal());
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"C:\\Familia\\Calc\\calc.exe"), CIERTO);
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"c:/Familia/Calc/calc.exe"), CIERTO);
    EXPECT_EQ(cdir_existe_fichero(orv2_testing::cp1252("C:\\Familia\\Calc\\calc.exe").c_str()), CIERTO);
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"C:\\Familia\\Calc"), FALSO) << "a folder is not a file";
    EXPECT_EQ(cdir_existe_directorio_UNICODE(u"C:\\Familia\\Calc"), CIERTO);
    // The bare drive stands for the folder it is mapped to.
    EXPECT_EQ(cdir_existe_directorio_UNICODE(u"C:"), CIERTO);
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"D:\\Familia\\Calc\\calc.exe"), FALSO);
    // A path without a drive letter doesn't need the map and reaches the file system unchanged.
    std::u16string nativa = u16((carpeta_temporal() / "Familia" / "Calc" / "calc.exe").string());
    EXPECT_EQ(cdir_existe_fichero_UNICODE(nativa.c_str()), CIERTO) << "a path of this system as it is";

    // The record keeps each path as the caller wrote it, not as mapped, with its answer and in
    // call order; file and folder tests share it, and failed ones are included. The nine calls
    // above give the nine entries, so a new existence check up there needs its entry here.
    EXPECT_EQ(orv2_testing::sondeos(),
              (std::vector<orv2_testing::Sondeo>{{"C:\\Familia\\Calc\\calc.exe", false},
                                                 {"C:\\Familia\\Calc\\calc.exe", true},
                                                 {"c:/Familia/Calc/calc.exe", true},
                                                 {"C:\\Familia\\Calc\\calc.exe", true},
                                                 {"C:\\Familia\\Calc", false},
                                                 {"C:\\Familia\\Calc", true},
                                                 {"C:", true},
                                                 {"D:\\Familia\\Calc\\calc.exe", false},
                                                 {orv2_testing::utf8(nativa), true}}));

    // A null folder removes the drive from the map, so the file is out of reach again although it
    // is still on disk.
    cdir_set_unidad_UNICODE('C', nullptr);
    EXPECT_EQ(cdir_existe_fichero_UNICODE(u"C:\\Familia\\Calc\\calc.exe"), FALSO);
    // Only letters can be drives; the digit is refused with a report.
    cdir_set_unidad_UNICODE('1', u"/tmp");
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"es_letra"});
}

TEST_F(DirectorioUnidades, AValidOutputPathIsAbsoluteNamedAndInAnExistingFolder)
{
    orv2_testing::mapea_unidad('C', carpeta_temporal());
    std::filesystem::create_directories(carpeta_temporal() / "exportaciones");
    struct Caso {
        const char16_t *ruta;
        VOBOOL valida;
    };
    // The output file itself need not exist, only its folder: no out.csv is ever created. The
    // others fail for a missing folder, a missing name, a relative path, an unmapped drive D or an
    // empty text.
    const Caso casos[] = {
        {u"C:\\exportaciones\\out.csv", CIERTO}, {u"C:\\out.csv", CIERTO},
        {u"C:\\no_existe\\out.csv", FALSO},      {u"C:\\exportaciones\\", FALSO},
        {u"out.csv", FALSO},                     {u"exportaciones\\out.csv", FALSO},
        {u"D:\\exportaciones\\out.csv", FALSO},  {u"", FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.ruta));
        EXPECT_EQ(cdir_es_path_valido_UNICODE(c.ruta, 0), c.valida);
    }
    EXPECT_EQ(cdir_es_path_valido_UNICODE(nullptr, 0), FALSO);
}

TEST_F(DirectorioUnidades, TheProgramsPathIsASettingOverTheRealOne)
{
    // The real path is kept to compare with at the end. Its folder depends on where the tests were
    // built, so only the program's name is looked for.
    std::u16string real = toma(vemodir_dame_path_completo_del_programa_UNICODE());
    EXPECT_NE(real.find(u"platform_tests"), std::u16string::npos) << orv2_testing::utf8(real);
    // The real path here has no drive letter, so the drive is an empty text.
    EXPECT_EQ(toma(cdir_disco_de_programa_UNICODE()), u"");
    orv2_testing::pon_path_programa("C:\\Familia\\Calc\\calc.exe");
    EXPECT_EQ(toma(vemodir_dame_path_completo_del_programa_UNICODE()), u"C:\\Familia\\Calc\\calc.exe");
    EXPECT_EQ(toma(cdir_disco_de_programa_UNICODE()), u"C:");
    // Null drops the setting, and the real path shows through again.
    vemodir_set_path_completo_del_programa_UNICODE(nullptr);
    EXPECT_EQ(toma(vemodir_dame_path_completo_del_programa_UNICODE()), real);
}

TEST_F(DirectorioUnidades, NullArgumentsAreReported)
{
    EXPECT_EQ(cdir_existe_fichero_UNICODE(nullptr), FALSO);
    EXPECT_EQ(cdir_existe_fichero(nullptr), FALSO);
    EXPECT_EQ(cdir_ruta_acceso_directorio_fichero_UNICODE(nullptr), nullptr);
    EXPECT_EQ(cdir_concatena_directorios_UNICODE(nullptr, u"a"), nullptr);
    WCHAR *nombre = nullptr;
    // The null outputs are allowed; it is the null path that is reported, and the output asked for
    // is still set to an empty text.
    cdir_splitpath_con_comprobacion_UNICODE(nullptr, nullptr, nullptr, &nombre, nullptr);
    EXPECT_EQ(toma(nombre), u"");
    // Five calls with a null path or folder, five reports.
    EXPECT_EQ(toma_informes().size(), 5u);
}

}  // namespace
