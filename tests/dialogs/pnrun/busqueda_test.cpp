// The search for a sibling program's executable: the candidate folders in order, the three
// names each over every candidate, the two drives, the fallback, and the host's functions.
#include "pnrun_prueba.h"

#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>
#include <plataforma/arrays.h>
#include <plataforma/dirsprog.h>
#include <plataforma/entorno.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv2_pruebas;

namespace {

// Runs the search for a program's executable and checks the exact paths it probes, not just its
// result. These two macros define path_programa and existe_programa from the host's functions for
// the program's names and client kind. A test sets the fields of programa() and perhaps installs a
// file, calls one of the two, and reads the recorded probes in order. The record grows until it is
// cleared, so tests with several searches clear it before each one and read it before the next.
pnrun_path_ejecutable_programa(path_programa, struct programa_t, crea_programa, nombre_base, nombre,
                               nombre_sin_abreviaturas, tipo_cliente, destruye_programa)
pnrun_existe_ejecutable_programa(existe_programa, struct programa_t, crea_programa, nombre_base, nombre,
                                 nombre_sin_abreviaturas, tipo_cliente, destruye_programa)

class BusquedaEjecutable : public PnrunPrueba {
protected:
    // The paths probed, in order.
    static std::vector<std::string> sondeados()
    {
        std::vector<std::string> r;
        for (const orv2_testing::Sondeo &s : orv2_testing::sondeos())
            r.push_back(s.ruta);
        return r;
    }
};

// Every candidate on its own drive and then on the running program's, for one name.
std::vector<std::string> sondeos_de(const std::vector<std::string> &candidatas, const std::string &nombre)
{
    // Each folder gives two paths, one as it stands and one with its drive changed to C. D:\Otros
    // with calc gives D:\Otros\calc.exe and then C:\Otros\calc.exe. A folder already on C gives
    // the same path twice, and both are expected.
    std::vector<std::string> r;
    for (const std::string &c : candidatas) {
        std::string resto = c.size() > 1 && c[1] == ':' ? c.substr(2) : c;
        r.push_back(c + "\\" + nombre + ".exe");
        r.push_back("C:" + resto + "\\" + nombre + ".exe");
    }
    return r;
}

TEST_F(BusquedaEjecutable, WithNothingFoundEveryCandidateIsProbedWithEachNameInTurn)
{
    programa().tipo_cliente = 1;
    programa().numero = "12";
    // A path comes back even though no file exists, built from the second name; existe_programa
    // below is what tells that nothing was found. The caller owns the returned text.
    EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(path_programa())), "C:\\Familia\\Calc\\Calc.exe");
    // Repeated folders are not merged: C:\Familia\Calc stands here three times and is probed each
    // time. Eight folders, two drives and three names make 48 probes.
    const std::vector<std::string> candidatas = {
        "C:\\Familia\\app_12",   "C:\\Familia\\Calc",        "C:\\Familia\\VEMO Menu\\app_12",
        "C:\\Familia\\Calc",     "C:\\Familia\\Calc",        "C:\\Familia\\programas",
        "C:\\Familia\\Quelor Tessande", "\\usr\\vemo\\win32",
    };
    std::vector<std::string> esperados;
    // The name is the outer loop, so a name is tried in all the folders before the next name is
    // tried in the first.
    for (const char *n : {"calc", "Calc", "Calculadora"})
        for (const std::string &s : sondeos_de(candidatas, n))
            esperados.push_back(s);
    EXPECT_EQ(sondeados(), esperados);
    EXPECT_EQ(existe_programa(), FALSO);
    EXPECT_EQ(cuenta().creados, 2) << "one program for each call";
}

TEST_F(BusquedaEjecutable, TheClientKindAddsTheNumberedFoldersOnlyWithANumber)
{
    struct Caso {
        const char *nombre;
        ULONG tipo;
        const char *numero;
        const char *primera;  // the first candidate probed
        bool con_informe;
    };
    // The number is read from the leading digits: 12abc gives 12, a text without digits gives 0,
    // and a value past 32 bits stops at 4294967295. An empty or null text adds no numbered folder,
    // so the search starts at the Calc folder. Kind 0 ignores the text, and kind 7 does the same
    // but leaves a report.
    const Caso casos[] = {
        {"kind 1 with 12", 1, "12", "C:\\Familia\\app_12\\calc.exe", false},
        {"kind 1 with 12abc reads 12", 1, "12abc", "C:\\Familia\\app_12\\calc.exe", false},
        {"kind 1 past 32 bits", 1, "99999999999", "C:\\Familia\\app_4294967295\\calc.exe", false},
        {"kind 1 without digits reads 0", 1, "x", "C:\\Familia\\app_0\\calc.exe", false},
        {"kind 1 with an empty text", 1, "", "C:\\Familia\\Calc\\calc.exe", false},
        {"kind 1 without a text", 1, nullptr, "C:\\Familia\\Calc\\calc.exe", false},
        {"kind 0 with a text", 0, "12", "C:\\Familia\\Calc\\calc.exe", false},
        {"kind 7 is impossible", 7, "12", "C:\\Familia\\Calc\\calc.exe", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        programa().tipo_cliente = c.tipo;
        programa().numero = c.numero;
        // Without this the first probe would still be that of the first row.
        orv2_testing::limpia_sondeos();
        orv2_testing::toma(path_programa());
        ASSERT_FALSE(sondeados().empty());
        EXPECT_EQ(sondeados()[0], c.primera);
        EXPECT_EQ(toma_informes().size(), c.con_informe ? 1u : 0u);
    }
}

TEST_F(BusquedaEjecutable, TheFirstExistingFileEndsTheSearch)
{
    struct Caso {
        const char *nombre;
        std::string instalado;  // on drive C
        std::string programa;   // the running program
        std::vector<std::u16string> instalados;  // the family's installation folders
        std::string encontrado;
        size_t num_sondeos;
    };
    // The counts follow from two probes for each folder. In the second row the file is the second
    // probe of the third folder, so 6. In the last, two names fail in six folders on two drives,
    // 24 probes, and the third name is found on the next one, 25.
    const Caso casos[] = {
        {"the base name in the folder of the program's name", "C:\\Familia\\Calc\\calc.exe",
         "C:\\Familia\\Calc\\calc.exe", {}, "C:\\Familia\\Calc\\calc.exe", 1},
        {"a candidate on drive D, the file on the program's drive", "C:\\Otros\\calc.exe",
         "C:\\Familia\\Calc\\calc.exe", {u"D:\\Otros"}, "C:\\Otros\\calc.exe", 6},
        {"a beta installation's sibling outside it", "C:\\Familia\\Calc\\calc.exe",
         "C:\\Familia.BETA\\Calc\\calc.exe", {}, "C:\\Familia\\Calc\\calc.exe", 3},
        {"only under the name without abbreviations, in H", "C:\\Familia\\Calc\\Calculadora.exe",
         "C:\\Familia\\Calc\\calc.exe", {}, "C:\\Familia\\Calc\\Calculadora.exe", 2 * 2 * 6 + 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Files installed by earlier rows would end the search too soon.
        std::filesystem::remove_all(carpeta_temporal() / "Familia");
        std::filesystem::remove_all(carpeta_temporal() / "Otros");
        instala(c.instalado);
        orv2_testing::pon_path_programa(c.programa);
        ArrCadenaU *instalados = arr_CreaCADENA_u(0);
        for (const std::u16string &i : c.instalados)
            arr_AppendCADENA_u(instalados, i.c_str());
        // Set in every row, even with an empty list, so that the folders of an earlier row do not
        // remain. The array is destroyed before the search starts, yet the D:\Otros row still
        // probes that folder.
        dirsprog_set_posibles_directorios_programas_vemo_instalados(instalados);
        arr_DestruyeCADENA_u(&instalados);
        orv2_testing::limpia_sondeos();
        EXPECT_EQ(orv2_testing::utf8(orv2_testing::toma(path_programa())), c.encontrado);
        std::vector<orv2_testing::Sondeo> sondeos = orv2_testing::sondeos();
        // This has to stop the test on failure, because back() below needs at least one probe.
        ASSERT_EQ(sondeos.size(), c.num_sondeos) << testing::PrintToString(sondeados());
        EXPECT_TRUE(sondeos.back().existe);
        EXPECT_EQ(existe_programa(), CIERTO);
    }
}

TEST_F(BusquedaEjecutable, EnpruebaAddsItsFolderLast)
{
    orv2_testing::VariableEntorno enprueba(ENTORNO_ENPRUEBA_HE_2013, "");
    orv2_testing::toma(path_programa());
    std::vector<std::string> s = sondeados();
    ASSERT_GE(s.size(), 2u);
    // The folder is on drive C, the running program's drive too, so its two probes are the same
    // path. They carry the third name because the last name's round ends the search.
    EXPECT_EQ(s[s.size() - 2], "C:\\ENPRUEBA_HE_2013\\Calculadora.exe");
    EXPECT_EQ(s.back(), "C:\\ENPRUEBA_HE_2013\\Calculadora.exe");
    EXPECT_EQ(s.size(), 3u * 2 * 7) << "six candidates and this one, for each name";
}

TEST_F(BusquedaEjecutable, MissingFunctionsAreReportedAndNothingOfTheHostsIsCalled)
{
    // With no functions at all, each missing one is reported separately, in the order below,
    // before a program is created or a path probed. The result is null, not a fallback path.
    EXPECT_EQ(pnrun_nousar_path_ejecutable_programa(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(toma_informes(),
              (std::vector<std::string>{"(func_crea_programa) != NULL", "(func_programa_destruye) != NULL",
                                        "(func_programa_nombre_base_u) != NULL", "(func_programa_nombre_u) != NULL",
                                        "(func_programa_nombre_sin_abreviaturas_u) != NULL",
                                        "(func_programa_tipo_cliente) != NULL"}));
    EXPECT_EQ(cuenta().creados, 0);
    EXPECT_TRUE(orv2_testing::sondeos().empty());
}

}  // namespace
