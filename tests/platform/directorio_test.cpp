// The directory library: splitting paths (either separator) and folders that exist.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/directorio.h>

#include <gtest/gtest.h>

#include <fstream>

using orv2_testing::toma;

namespace {

using Directorio = orv2_testing::EntornoLimpio;

TEST_F(Directorio, SplitsAtTheLastSeparatorAndDropsTheFinalOneButARoots)
{
    struct Caso {
        const char16_t *ruta;
        const char16_t *directorio;  // with its separator, as split with 1
        const char16_t *sin_barra;   // after vemodir_suprime_barra_final_si_hay
        const char16_t *nombre;
    };
    // The last separator of either kind splits the path, so "C:\a/b\c.txt" splits before c.txt. A
    // root keeps its separator, since "C:" without it would no longer name the root and "/" would
    // become empty. A path that ends in a separator has an empty name.
    const Caso casos[] = {
        {u"C:\\a\\b.pdf", u"C:\\a\\", u"C:\\a", u"b.pdf"},
        {u"C:\\b.pdf", u"C:\\", u"C:\\", u"b.pdf"},
        {u"/home/u/b.pdf", u"/home/u/", u"/home/u", u"b.pdf"},
        {u"/b.pdf", u"/", u"/", u"b.pdf"},
        {u"C:\\a/b\\c.txt", u"C:\\a/b\\", u"C:\\a/b", u"c.txt"},
        {u"b.pdf", u"", u"", u"b.pdf"},
        {u"C:\\a\\", u"C:\\a\\", u"C:\\a", u""},
        {u"", u"", u"", u""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.ruta));
        WCHAR *directorio = nullptr;
        WCHAR *nombre = nullptr;
        vemodir_directorio_y_nombre_base_fichero_UNICODE(c.ruta, CIERTO, &directorio, &nombre);
        // Copied rather than taken, because the next call still edits this same buffer in place.
        EXPECT_EQ(std::u16string(directorio), c.directorio);
        vemodir_suprime_barra_final_si_hay(directorio);
        EXPECT_EQ(toma(directorio), c.sin_barra);
        EXPECT_EQ(toma(nombre), c.nombre);
        EXPECT_EQ(toma(cdir_nombre_base_fichero_UNICODE(c.ruta)), c.nombre);
    }
    WCHAR *directorio = nullptr;
    // With FALSO the separator is dropped during the split, and null stands for an output the
    // caller doesn't want.
    vemodir_directorio_y_nombre_base_fichero_UNICODE(u"C:\\a\\b.pdf", FALSO, &directorio, nullptr);
    EXPECT_EQ(toma(directorio), u"C:\\a");
}

TEST_F(Directorio, OnlyAnExistingFolderExists)
{
    std::filesystem::path fichero = carpeta_temporal() / "f.pdf";
    // The temporary stream closes at once, leaving a regular file that the folder test must refuse
    // even though the path exists.
    std::ofstream(fichero) << "x";
    std::filesystem::create_directory(carpeta_temporal() / "sub");
    EXPECT_EQ(cdir_existe_directorio_UNICODE(orv2_testing::u16(carpeta_temporal().string()).c_str()), CIERTO);
    EXPECT_EQ(cdir_existe_directorio_UNICODE(orv2_testing::u16((carpeta_temporal() / "sub").string()).c_str()), CIERTO);
    EXPECT_EQ(cdir_existe_directorio_UNICODE(orv2_testing::u16(fichero.string()).c_str()), FALSO);
    EXPECT_EQ(cdir_existe_directorio_UNICODE(orv2_testing::u16((carpeta_temporal() / "no").string()).c_str()), FALSO);
    // An empty path is no folder; it isn't read as the current one.
    EXPECT_EQ(cdir_existe_directorio_UNICODE(u""), FALSO);
}

TEST_F(Directorio, NullPathsAreReported)
{
    WCHAR *directorio = nullptr;
    WCHAR *nombre = nullptr;
    // Even on a null path both outputs are set, to empty texts, so callers can handle them as
    // usual. The function that returns the base name answers null instead.
    vemodir_directorio_y_nombre_base_fichero_UNICODE(nullptr, CIERTO, &directorio, &nombre);
    EXPECT_EQ(toma(directorio), u"");
    EXPECT_EQ(toma(nombre), u"");
    vemodir_suprime_barra_final_si_hay(nullptr);
    EXPECT_EQ(cdir_existe_directorio_UNICODE(nullptr), FALSO);
    EXPECT_EQ(cdir_nombre_base_fichero_UNICODE(nullptr), nullptr);
    // Four calls with a null path, four reports.
    EXPECT_EQ(toma_informes().size(), 4u);
}

}  // namespace
