// The file system and processes as the stand-in shows them to tests: the drive map, the running
// program's path, the record of existence tests and the launches the recorder kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orv2_testing {

// Drive `letra` ("C:") lies under `carpeta`, a folder of this system (a test's scratch folder).
void mapea_unidad(char letra, const std::filesystem::path &carpeta);
// The path of the running program (UTF-8, in the family's form: "C:\Familia\Calc\calc.exe").
void pon_path_programa(const std::string &ruta);

// One test of whether a file or folder exists: the path as it was asked (UTF-8) and the answer.
struct Sondeo {
    std::string ruta;
    bool existe;
    bool operator==(const Sondeo &) const = default;
};
// The existence tests since the test began, oldest first.
std::vector<Sondeo> sondeos();
void limpia_sondeos();

}  // namespace orv2_testing
