// The file in which the warning preferences are kept: one line per identifier.
#pragma once

#include <plataforma/vobase.h>

#include <map>
#include <string>

namespace gesaviso_detalle {

using Respuestas = std::map<std::string, VOBOOL>;

// The answers of the file at `ruta`; none when it does not exist. Unreadable lines are skipped.
Respuestas lee_fichero(const std::string &ruta);
// Writes every answer to `ruta` through a temporary file renamed over it, so a failed write
// never leaves a cut file behind. False when it could not be written.
bool escribe_fichero(const std::string &ruta, const Respuestas &respuestas);

}  // namespace gesaviso_detalle
