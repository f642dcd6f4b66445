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

// A program the library asked to start, as the process-launch library handed it on (paths in
// this system's form, UTF-8).
struct Lanzamiento {
    std::string programa;                 // its path, or the name looked for in PATH
    std::vector<std::string> argumentos;  // the vector, the program first
    std::string carpeta;                  // the working folder ("": the current one)
    std::string linea;                    // the command line as the caller gave it
    uint16_t flag = 0;
    bool buscar_en_path = false;
    bool operator==(const Lanzamiento &) const = default;
};
// The recorder that EntornoLimpio installs as the launcher for every test: it starts nothing
// and keeps each launch. Installing it again forgets what it kept.
void instala_grabadora_lanzamientos();
// The launches since the test began, oldest first (each answered as started unless told).
std::vector<Lanzamiento> lanzamientos();
// The next launch is kept and answered as not started.
void falla_siguiente_lanzamiento();

}  // namespace orv2_testing
