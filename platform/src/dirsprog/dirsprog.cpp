// The folders of the family's programs and of exported files, as settings.
#define VO_ORIGEN "dirsprog"

#include "../toolkit/textos.h"

#include <plataforma/dirsprog.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Holds three settings for the whole process. The setters copy what they are given, and null
// clears the setting. While unset, the export folder falls back to the working folder, the
// programs folder to "programas", and the list of installed folders is empty.
std::optional<std::u16string> g_exportacion;
std::vector<std::u16string> g_instalados;
std::optional<std::u16string> g_programas;

}  // namespace

extern "C" {

WCHAR *dirsprog_directorio_para_ficheros_de_exportacion(void)
{
    if (g_exportacion)
        return tk::nuevo_texto_host_u(*g_exportacion);
    // Looked up on each call, so a change of working folder is followed; a failure gives an empty
    // text.
    std::error_code error;
    std::filesystem::path trabajo = std::filesystem::current_path(error);
    return tk::nuevo_texto_host_u(error ? std::u16string() : tk::de_utf8(trabajo.string()));
}

ArrCadenaU *dirsprog_posibles_directorios_programas_vemo_instalados(void)
{
    ArrCadenaU *directorios = arr_CreaCADENA_u(0);
    for (const std::u16string &d : g_instalados)
        arr_AppendCADENA_u(directorios, d.c_str());
    return directorios;
}

const WCHAR *dirsprog_directorio_programas(void)
{
    // Lends the stored text, which is valid only until the setting changes.
    return g_programas ? g_programas->c_str() : u"programas";
}

void dirsprog_set_directorio_para_ficheros_de_exportacion(const WCHAR *directorio)
{
    g_exportacion = directorio != nullptr ? std::optional<std::u16string>(directorio) : std::nullopt;
}

void dirsprog_set_posibles_directorios_programas_vemo_instalados(const ArrCadenaU *directorios)
{
    g_instalados.clear();
    // The null test comes first in the condition, so a null array is not asked for its count.
    for (ULONG i = 0; directorios != nullptr && i < arr_NumElemsCADENA_u(directorios); ++i)
        g_instalados.push_back(tk::de_wide(arr_GetCADENA_u(directorios, i)));
}

void dirsprog_set_directorio_programas(const WCHAR *directorio)
{
    g_programas = directorio != nullptr ? std::optional<std::u16string>(directorio) : std::nullopt;
}

}  // extern "C"
