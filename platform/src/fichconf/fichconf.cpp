// Files and folders under the configuration root: its temporary folder and the folders of a
// kind of file, made when first asked for.
#define VO_ORIGEN "fichconf"

#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/fichconf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

std::optional<std::u16string> g_raiz;
std::optional<std::string> g_tipos_usuario;

bool nombre_fuera(std::u16string_view nombre)
{
    return nombre.find_first_of(u"\\/") != std::u16string_view::npos || nombre == u".." || nombre.empty();
}

}  // namespace

extern "C" {

WCHAR *fichconf_ruta_fichero_y_ext_dir_temporal(const WCHAR *nombre, const WCHAR *extension)
{
    VO_ASSERT_NO_NULL(nombre);
    VO_ASSERT_NO_NULL(extension);
    if (nombre == nullptr || extension == nullptr || !g_raiz)
        return nullptr;
    // A name is a file's name: it may not lead out of the folder.
    bool es_nombre = !nombre_fuera(nombre) && !nombre_fuera(extension);
    VO_ASSERT(es_nombre);
    if (!es_nombre)
        return nullptr;
    std::filesystem::path temporal = std::filesystem::path(tk::a_utf8(*g_raiz)) / "tmp";
    std::error_code error;
    std::filesystem::create_directories(temporal, error);
    if (error || !std::filesystem::is_directory(temporal, error))
        return nullptr;
    std::u16string fichero = std::u16string(nombre) + u"." + extension;
    return tk::nuevo_texto_host_u(tk::de_utf8(temporal.string()) + u"/" + fichero);
}

WCHAR *fichconf_dame_ruta_completa_con_unidad_escribible(const WCHAR *tipo)
{
    VO_ASSERT_NO_NULL(tipo);
    // A kind names one folder below the root, never a path that leaves it.
    if (tipo == nullptr || !g_raiz || nombre_fuera(tipo) || std::u16string_view(tipo) == u"." ||
        std::u16string_view(tipo).find(u':') != std::u16string_view::npos)
        return nullptr;
    std::u16string ruta = *g_raiz;
    if (!ruta.empty() && ruta.back() != u'/' && ruta.back() != u'\\')
        ruta += u'/';
    ruta += tipo;
    std::filesystem::path carpeta(tk::a_utf8(ruta));
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    if (!std::filesystem::is_directory(carpeta, error))
        return nullptr;
    return tk::nuevo_texto_host_u(ruta);
}

void fichconf_set_raiz_u(const WCHAR *raiz)
{
    g_raiz = raiz != nullptr ? std::optional<std::u16string>(raiz) : std::nullopt;
}

const char *fichconf_ruta_fichero_tipos_usuario(void)
{
    return g_tipos_usuario ? g_tipos_usuario->c_str() : ORV2_FICHERO_TIPOS_USUARIO;
}

void fichconf_set_ruta_fichero_tipos_usuario(const char *ruta)
{
    if (ruta != nullptr)
        g_tipos_usuario = ruta;
    else
        g_tipos_usuario.reset();
}

}  // extern "C"
