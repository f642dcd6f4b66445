// The drive map, the conversion of a path to this system's form, the existence tests and
// their record, and the running program's path.
#define VO_ORIGEN "directorio"

#include "sistema.h"

#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Keeps the drive map, an optional replacement for the program's path and a record of existence
// tests, all shared by the whole process. The exported tests refuse null and go through existe(),
// which converts the path with ruta_sistema(), asks the file system and adds the answer to the
// record read by the cdir_pruebas functions. A drive has to be mapped before a path that uses it
// can resolve.
std::map<char, std::string> g_unidades;  // upper-case letter: folder (UTF-8)
// While unset, the real path is looked up on each request; an empty text still counts as set.
std::optional<std::u16string> g_path_programa;
// The path as it was given and the answer, in order of the tests.
std::vector<std::pair<std::u16string, bool>> g_sondeos;

std::u16string path_real_del_programa()
{
    std::error_code error;
    // On Linux this link names the running executable. With the error_code form a failure gives an
    // empty text instead of an exception.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::u16string() : tk::de_utf8(exe.string());
}

}  // namespace

namespace directorio_detalle {

bool con_disco(std::u16string_view ruta)
{
    // The range test must come before isalpha, which is undefined for values that do not fit an
    // unsigned char.
    return ruta.size() >= 2 && ruta[1] == u':' && ruta[0] < 0x80 && std::isalpha(static_cast<int>(ruta[0]));
}

std::optional<std::string> ruta_sistema(std::u16string_view ruta)
{
    std::string prefijo;
    if (con_disco(ruta)) {
        // The map's keys are upper case, so "c:" and "C:" find the same folder.
        auto unidad = g_unidades.find(static_cast<char>(std::toupper(static_cast<int>(ruta[0]))));
        if (unidad == g_unidades.end())
            return std::nullopt;
        prefijo = unidad->second;
        ruta.remove_prefix(2);
        // "X:" and "X:\" name the mapped folder itself; "X:a" lies inside it too.
        if (!ruta.empty() && ruta[0] != u'\\' && ruta[0] != u'/')
            prefijo += "/";
    }
    // With C mapped to "/datos", "C:\a\b" gives "/datos/a/b" and "C:a" gives "/datos/a". A path
    // without a drive only has its separators changed.
    std::u16string resto(ruta);
    for (char16_t &c : resto)
        if (c == u'\\')
            c = u'/';
    return prefijo + tk::a_utf8(resto);
}

bool existe(std::u16string_view ruta, Clase clase)
{
    bool respuesta = false;
    // An empty path or an unmapped drive answers false without asking the file system, yet is
    // recorded like the others.
    if (!ruta.empty()) {
        if (std::optional<std::string> sistema = ruta_sistema(ruta)) {
            std::error_code error;
            std::filesystem::path p(*sistema);
            respuesta = clase == Clase::fichero ? std::filesystem::is_regular_file(p, error)
                                                : std::filesystem::is_directory(p, error);
            respuesta = respuesta && !error;
        }
    }
    g_sondeos.emplace_back(std::u16string(ruta), respuesta);
    return respuesta;
}

}  // namespace directorio_detalle

extern "C" {

VOBOOL cdir_existe_directorio_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    // Null is answered before existe(), so it leaves no record.
    if (ruta == nullptr)
        return FALSO;
    return directorio_detalle::existe(ruta, directorio_detalle::Clase::directorio) ? CIERTO : FALSO;
}

VOBOOL cdir_existe_fichero_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return FALSO;
    return directorio_detalle::existe(ruta, directorio_detalle::Clase::fichero) ? CIERTO : FALSO;
}

VOBOOL cdir_existe_fichero(const char *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return FALSO;
    return directorio_detalle::existe(tk::de_8bit(ruta), directorio_detalle::Clase::fichero) ? CIERTO : FALSO;
}

WCHAR *vemodir_dame_path_completo_del_programa_UNICODE(void)
{
    return tk::nuevo_texto_host_u(g_path_programa ? *g_path_programa : path_real_del_programa());
}

void vemodir_set_path_completo_del_programa_UNICODE(const WCHAR *ruta)
{
    if (ruta != nullptr)
        g_path_programa = std::u16string(ruta);
    else
        g_path_programa.reset();
}

void cdir_set_unidad_UNICODE(char letra, const WCHAR *carpeta)
{
    // The cast keeps a negative char out of isalpha.
    bool es_letra = std::isalpha(static_cast<unsigned char>(letra)) != 0;
    VO_ASSERT(es_letra);
    if (!es_letra)
        return;
    char unidad = static_cast<char>(std::toupper(static_cast<unsigned char>(letra)));
    // A folder replaces the letter's earlier mapping; null removes it.
    if (carpeta != nullptr)
        g_unidades[unidad] = tk::a_utf8(carpeta);
    else
        g_unidades.erase(unidad);
}

void cdir_quita_unidades(void)
{
    g_unidades.clear();
}

ULONG cdir_pruebas_num_sondeos(void)
{
    return static_cast<ULONG>(g_sondeos.size());
}

const WCHAR *cdir_pruebas_ruta_sondeo(ULONG indice)
{
    // Points into the record: a later test or a clearing can invalidate it.
    return indice < g_sondeos.size() ? g_sondeos[indice].first.c_str() : nullptr;
}

VOBOOL cdir_pruebas_existe_sondeo(ULONG indice)
{
    // An index out of range answers FALSO just like a failed test; the count tells them apart.
    return indice < g_sondeos.size() && g_sondeos[indice].second ? CIERTO : FALSO;
}

void cdir_pruebas_limpia_sondeos(void)
{
    g_sondeos.clear();
}

}  // extern "C"
