// A command line split into an argument vector by the Windows rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sincro_detalle {

// With `primero_es_programa` the first argument is read as a program's name: in double quotes
// up to the next quote, else up to the first blank, with no escapes.
std::vector<std::u16string> divide_linea_comandos(std::u16string_view linea, bool primero_es_programa);

}  // namespace sincro_detalle
