// The shell's open: an executable is started with its parameters, another file opened with
// xdg-open, both as argument vectors through the launcher.
#define VO_ORIGEN "shell"

#include "../directorio/sistema.h"
#include "../sincro/linea_comandos.h"
#include "../sincro/sincro_interno.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/shell.h>

#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The handle is just a number in a pointer's type, never something to dereference.
HINSTANCE respuesta(uintptr_t valor)
{
    return reinterpret_cast<HINSTANCE>(valor);
}

// By the ShellExecute convention a value above 32 means success, so 42 passes a caller's test and
// the codes below, 2 to 31, read as failures.
constexpr uintptr_t ABIERTO = 42;
constexpr uintptr_t FICHERO_NO_ENCONTRADO = 2;
constexpr uintptr_t CARPETA_NO_ENCONTRADA = 3;
constexpr uintptr_t NO_ARRANCA = 5;
constexpr uintptr_t SIN_PROGRAMA_ASOCIADO = 31;

HINSTANCE abre(const std::u16string &fichero, const std::u16string &parametros, const WCHAR *directorio)
{
    // A null or empty folder skips this test; one that is given but missing is reported before the
    // file is looked at.
    if (directorio != nullptr && *directorio != u'\0' &&
        !directorio_detalle::existe(directorio, directorio_detalle::Clase::directorio))
        return respuesta(CARPETA_NO_ENCONTRADA);
    if (!directorio_detalle::existe(fichero, directorio_detalle::Clase::fichero))
        return respuesta(FICHERO_NO_ENCONTRADO);
    std::optional<std::string> sistema = directorio_detalle::ruta_sistema(fichero);
    // Execute permission, not the extension, decides between running the file and handing it to
    // the opener.
    if (sistema && access(sistema->c_str(), X_OK) == 0) {
        // The file goes in whole as argument 0, so blanks in its path do not split it. Only the
        // parameters are divided: "a b" in quotes followed by c adds two arguments.
        std::vector<std::u16string> argumentos{fichero};
        for (std::u16string &p : sincro_detalle::divide_linea_comandos(parametros, false))
            argumentos.push_back(std::move(p));
        // The joined line only accompanies the vector to the launcher; `lanza` does not split it
        // again.
        std::u16string linea = fichero + (parametros.empty() ? u"" : u" " + parametros);
        // With no PATH search, `lanza` maps argument 0 to this system itself, so the unmapped path
        // is passed.
        return respuesta(sincro_detalle::lanza(directorio, std::move(argumentos), linea, 0, false) == CIERTO
                             ? ABIERTO
                             : NO_ARRANCA);
    }
    // The file itself as the one argument of the desktop's opener, whose path it gets mapped.
    std::vector<std::u16string> argumentos{u"xdg-open", tk::de_utf8(sistema.value_or(std::string()))};
    // Here `lanza` looks for xdg-open in PATH and maps no argument, which is why the path was
    // mapped beforehand. Success means the opener started, not that it found a program for the
    // file. The parameters are not used on this route.
    return respuesta(sincro_detalle::lanza(directorio, std::move(argumentos), u"xdg-open " + fichero, 0, true) ==
                             CIERTO
                         ? ABIERTO
                         : SIN_PROGRAMA_ASOCIADO);
}

}  // namespace

extern "C" {

HINSTANCE ShellExecuteW(HWND ventana, const WCHAR *verbo, const WCHAR *fichero, const WCHAR *parametros,
                        const WCHAR *directorio, int mostrar)
{
    (void)ventana, (void)verbo, (void)mostrar;
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr)
        return respuesta(FICHERO_NO_ENCONTRADO);
    return abre(fichero, tk::de_wide(parametros), directorio);
}

HINSTANCE ShellExecuteA(HWND ventana, const char *verbo, const char *fichero, const char *parametros,
                        const char *directorio, int mostrar)
{
    (void)ventana, (void)verbo, (void)mostrar;
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr)
        return respuesta(FICHERO_NO_ENCONTRADO);
    // Kept in a named variable so that the pointer passed below stays valid during the call.
    std::u16string carpeta = tk::de_8bit(directorio);
    return abre(tk::de_8bit(fichero), tk::de_8bit(parametros), directorio != nullptr ? carpeta.c_str() : nullptr);
}

}  // extern "C"
