// Handing an argument vector to the current launcher, for the launch operations and the shell.
#pragma once

#include <plataforma/vobase.h>

#include <string>
#include <vector>

namespace sincro_detalle {

// `argumentos[0]` is the program: a path of the family's, mapped to this system (a path that
// maps to nothing starts nothing), or with `buscar_en_path` a name looked for in PATH. Answers
// whether the launcher started it.
VOBOOL lanza(const WCHAR *directorio, std::vector<std::u16string> argumentos, const std::u16string &linea,
             uint16_t flag, bool buscar_en_path);

}  // namespace sincro_detalle
