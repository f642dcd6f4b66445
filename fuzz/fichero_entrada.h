// The fuzz input as a scratch file, for the harnesses of readers that take a path.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace orv2_fuzz {

// Writes the input to <nombre>_<process> in the test's scratch folder, else the system's, and
// gives its path; the caller removes it. A file that cannot be written ends the run.
inline std::string escribe_fichero_entrada(const char *nombre, const uint8_t *entrada, size_t num_bytes)
{
    const char *carpeta = std::getenv("ORV2_TEST_TMP");
    std::string ruta = carpeta != nullptr && *carpeta != '\0' ? carpeta : "/tmp";
    ruta += "/" + std::string(nombre) + "_" + std::to_string(static_cast<long>(getpid()));
    std::FILE *f = std::fopen(ruta.c_str(), "wb");
    if (f == nullptr || (num_bytes > 0 && std::fwrite(entrada, 1, num_bytes, f) != num_bytes) || std::fclose(f) != 0) {
        std::fprintf(stderr, "%s: the scratch file %s cannot be written\n", nombre, ruta.c_str());
        std::abort();
    }
    return ruta;
}

}  // namespace orv2_fuzz
