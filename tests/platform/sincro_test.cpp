// Starting programs: the Windows reading of a command line into an argument vector, the paths
// mapped to this system, and the shell's open of an executable or a document; the recorder
// that every test has as its launcher starts nothing.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/sistema.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/shell.h>
#include <plataforma/sincro.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

using orv2_testing::Lanzamiento;

namespace {

using Sincro = orv2_testing::EntornoLimpio;

// Each case starts one command line and compares the arguments the recorder kept with those
// expected, so the parser is tested through the same call a host makes.
TEST_F(Sincro, ACommandLineIsReadByTheWindowsRules)
{
    struct Caso {
        const char16_t *linea;
        std::vector<std::string> argumentos;  // after the program
    };
    // Backslashes count only before a quote: each pair becomes one backslash and an odd one left
    // over makes the quote literal. So a\\"b c" gives a\b c, with the quote opening a quoted
    // stretch, while a\\\"b gives a\"b. In c:\d\e no quote follows, so the backslashes stay as
    // they are. A doubled quote inside quotes stands for one quote, and a quote left open runs to
    // the end of the line.
    const Caso casos[] = {
        {u"/p/a.exe", {}},
        {u"/p/a.exe a b", {"a", "b"}},
        {u"  /p/a.exe \t a   b  ", {"a", "b"}},
        {u"/p/a.exe \"x y\" z", {"x y", "z"}},
        {u"/p/a.exe a\"b c\"d", {"ab cd"}},
        {u"/p/a.exe \\\"q", {"\"q"}},
        {u"/p/a.exe a\\\\\"b c\"", {"a\\b c"}},
        {u"/p/a.exe a\\\\\\\"b", {"a\\\"b"}},
        {u"/p/a.exe c:\\d\\e", {"c:\\d\\e"}},
        {u"/p/a.exe \"\"", {""}},
        {u"/p/a.exe \"a \"\"b\"\" c\"", {"a \"b\" c"}},
        {u"/p/a.exe \"abierto", {"abierto"}},
        {u"/p/a.exe ; rm -rf / | x", {";", "rm", "-rf", "/", "|", "x"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.linea));
        // A new recorder for each case empties the list, which the size check of exactly one
        // launch relies on.
        orv2_testing::instala_grabadora_lanzamientos();
        EXPECT_EQ(sincro_ejecuta_aplicacion_ex(nullptr, c.linea, 0, 3, 0, 0, 0), CIERTO);
        ASSERT_EQ(orv2_testing::lanzamientos().size(), 1u);
        Lanzamiento l = orv2_testing::lanzamientos()[0];
        // The program counts as the first argument, so it is put before those the case lists.
        std::vector<std::string> esperados{"/p/a.exe"};
        esperados.insert(esperados.end(), c.argumentos.begin(), c.argumentos.end());
        EXPECT_EQ(l.argumentos, esperados);
        EXPECT_EQ(l.programa, "/p/a.exe");
        // The line is kept as it was given, with its outer spaces and quotes, even though the
        // arguments were split from it.
        EXPECT_EQ(l.linea, orv2_testing::utf8(c.linea));
        EXPECT_EQ(l.flag, 3u);
        EXPECT_EQ(l.carpeta, "");
    }
}

TEST_F(Sincro, PathsReachTheSystemThroughTheDriveMap)
{
    // With C: mapped to the temporary folder, C:\P\App\calc.exe must come out as that folder
    // followed by /P/App/calc.exe.
    orv2_testing::mapea_unidad('C', carpeta_temporal());
    std::string raiz = carpeta_temporal().string();
    EXPECT_EQ(sincro_ejecuta_aplicacion_ex(u"C:\\P\\App\\", u"\"C:\\P\\App\\calc.exe\" -x", 0, 0, 0, 0, 0), CIERTO);
    EXPECT_EQ(sincro_ejecuta_programa_sin_esperar_finalizacion_u(u"C:\\P", u"C:\\P\\calc.exe", u"a \"b c\"", 0),
              CIERTO);
    std::vector<Lanzamiento> l = orv2_testing::lanzamientos();
    ASSERT_EQ(l.size(), 2u);
    // The program, the first argument and the folder are mapped, and the folder keeps its final
    // separator. The recorded line stays in its Windows form.
    EXPECT_EQ(l[0], (Lanzamiento{raiz + "/P/App/calc.exe", {raiz + "/P/App/calc.exe", "-x"}, raiz + "/P/App/",
                                 "\"C:\\P\\App\\calc.exe\" -x", 0, false}));
    // This call takes program and parameters apart, and the line recorded is the two joined by a
    // space.
    EXPECT_EQ(l[1], (Lanzamiento{raiz + "/P/calc.exe", {raiz + "/P/calc.exe", "a", "b c"}, raiz + "/P",
                                 "C:\\P\\calc.exe a \"b c\"", 0, false}));

    // A program on a drive that is not mapped names nothing here: nothing starts.
    EXPECT_EQ(sincro_ejecuta_aplicacion_ex(nullptr, u"D:\\calc.exe", 0, 0, 0, 0, 0), FALSO);
    // A launcher's failure is the answer.
    orv2_testing::falla_siguiente_lanzamiento();
    // The forced failure serves for one launch: the same call succeeds right after it.
    EXPECT_EQ(sincro_ejecuta_programa_sin_esperar_finalizacion_u(nullptr, u"/p/a", nullptr, 0), FALSO);
    EXPECT_EQ(sincro_ejecuta_programa_sin_esperar_finalizacion_u(nullptr, u"/p/a", nullptr, 0), CIERTO);
    // Two launches above, the failed one and its repetition make four. The failed one is recorded
    // too, while the unmapped drive never reached the launcher.
    EXPECT_EQ(orv2_testing::lanzamientos().size(), 4u);

    EXPECT_EQ(sincro_ejecuta_aplicacion_ex(nullptr, u"  ", 0, 0, 0, 0, 0), FALSO);
    EXPECT_EQ(sincro_ejecuta_programa_sin_esperar_finalizacion_u(nullptr, nullptr, u"a", 0), FALSO);
    // Only the blank line and the null program are reported. The unmapped drive and the failed
    // launch answer FALSO without a report.
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"con_programa", "con_programa"}));
}

TEST_F(Sincro, TheShellStartsAnExecutableAndOpensAnyOtherFile)
{
    orv2_testing::mapea_unidad('C', carpeta_temporal());
    std::filesystem::path raiz = carpeta_temporal();
    std::ofstream(raiz / "visor") << "x";
    // The execute permission sets visor apart from plano.pdf, which is written without it and so
    // must be opened as a document.
    std::filesystem::permissions(raiz / "visor", std::filesystem::perms::owner_all);
    std::ofstream(raiz / "plano.pdf") << "x";
    // ShellExecute answers with a number dressed as a handle: above 32 is success, and lower
    // values are error codes.
    auto valor = [](HINSTANCE h) { return reinterpret_cast<uintptr_t>(h); };

    EXPECT_GT(valor(ShellExecuteW(nullptr, nullptr, u"C:\\visor", u"-p \"a b\"", u"C:\\", 5)), 32u);
    EXPECT_GT(valor(ShellExecuteA(nullptr, "open", "C:\\plano.pdf", nullptr, nullptr, 5)), 32u);
    EXPECT_EQ(valor(ShellExecuteW(nullptr, nullptr, u"C:\\no.pdf", nullptr, nullptr, 5)), 2u);
    EXPECT_EQ(valor(ShellExecuteW(nullptr, nullptr, u"C:\\plano.pdf", nullptr, u"C:\\no", 5)), 3u);
    orv2_testing::falla_siguiente_lanzamiento();
    // The same launcher failure gives 31 for a document and 5 for an executable, so the code tells
    // which way was taken.
    EXPECT_EQ(valor(ShellExecuteW(nullptr, nullptr, u"C:\\plano.pdf", nullptr, nullptr, 5)), 31u);
    orv2_testing::falla_siguiente_lanzamiento();
    EXPECT_EQ(valor(ShellExecuteW(nullptr, nullptr, u"C:\\visor", nullptr, nullptr, 5)), 5u);

    std::vector<Lanzamiento> l = orv2_testing::lanzamientos();
    // Two successes and two forced failures. The missing file and the missing folder are refused
    // before anything is launched.
    ASSERT_EQ(l.size(), 4u);
    std::string r = raiz.string();
    EXPECT_EQ(l[0], (Lanzamiento{r + "/visor", {r + "/visor", "-p", "a b"}, r + "/", "C:\\visor -p \"a b\"", 0,
                                 false}));
    // A document becomes the argument of xdg-open, with its path mapped, and it is the launch
    // whose last field is true.
    EXPECT_EQ(l[1], (Lanzamiento{"xdg-open", {"xdg-open", r + "/plano.pdf"}, "", "xdg-open C:\\plano.pdf", 0, true}));

    // A null file gives the same 2 as a missing one but is also reported, which the missing file
    // was not.
    EXPECT_EQ(valor(ShellExecuteW(nullptr, nullptr, nullptr, nullptr, nullptr, 5)), 2u);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(fichero) != NULL"});
}

}  // namespace
