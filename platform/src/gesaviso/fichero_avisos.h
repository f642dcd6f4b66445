// The file in which the warning preferences are kept: one line per identifier. Several host
// processes may share it, so every rewrite happens under an advisory lock on the file and
// starts from what the file holds at that moment.
#pragma once

#include <plataforma/vobase.h>

#include <map>
#include <string>
#include <vector>

namespace gesaviso_detalle {

using Respuestas = std::map<std::string, VOBOOL>;

struct Contenido {
    Respuestas respuestas;
    std::vector<std::string> lineas_ilegibles;  // written back as they are: nothing is lost
};

enum class Lectura {
    Leido,
    NoExiste,
    Ilegible,  // there, but not a regular file that can be read
};

// What the file at `ruta` holds.
Lectura lee_fichero(const std::string &ruta, Contenido &contenido);

enum class Escritura {
    Escrito,
    Ilegible,  // left as it is: what it holds cannot be kept
    Fallido,
};

// Under the file's lock: reads the file (none yet: empty), sets `cambios` over its answers and
// writes the whole through a temporary file of this process, renamed over it. `contenido`
// receives what the file holds once written.
Escritura actualiza_fichero(const std::string &ruta, const Respuestas &cambios, Contenido &contenido);

}  // namespace gesaviso_detalle
