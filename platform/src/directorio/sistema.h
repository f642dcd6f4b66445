// The one way a path of the family reaches this system's file system: '\' read as '/', a drive
// resolved through the drive map. Shared by the directory library, the process launcher and
// the shell.
#pragma once

#include <plataforma/vobase.h>

#include <optional>
#include <string>
#include <string_view>

namespace directorio_detalle {

// The UTF-8 path of this system that `ruta` names, or none when it starts with a drive that
// is not mapped.
std::optional<std::string> ruta_sistema(std::u16string_view ruta);

enum class Clase { fichero, directorio };
// Whether `ruta` names an existing regular file or folder; the test is recorded.
bool existe(std::u16string_view ruta, Clase clase);

// Whether `ruta` starts with a drive letter and ':'.
bool con_disco(std::u16string_view ruta);

}  // namespace directorio_detalle
