// Paths: splitting them into folder and name (a text operation, '\' and '/' both separators),
// and whether a folder exists (the real file system).
#define VO_ORIGEN "directorio"

#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

bool es_separador(char16_t c)
{
    return c == u'\\' || c == u'/';
}

// Where the file's name starts: after the last separator, or at 0.
size_t inicio_nombre(std::u16string_view ruta)
{
    for (size_t i = ruta.size(); i > 0; --i)
        if (es_separador(ruta[i - 1]))
            return i;
    return 0;
}

WCHAR *nuevo(std::u16string_view texto)
{
    return widestr_copia(std::u16string(texto).c_str());
}

// A root names another folder without its separator: "\", "/", "C:\".
bool es_raiz(std::u16string_view directorio)
{
    if (directorio.size() == 1)
        return true;
    return directorio.size() == 3 && directorio[1] == u':';
}

}  // namespace

extern "C" {

void vemodir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR *ruta, VOBOOL con_barra_final, WCHAR **directorio,
                                                      WCHAR **nombre_base)
{
    VO_ASSERT_NO_NULL(ruta);
    std::u16string_view r = ruta != nullptr ? std::u16string_view(ruta) : std::u16string_view();
    size_t nombre = inicio_nombre(r);
    size_t fin_directorio = nombre > 0 && con_barra_final != CIERTO ? nombre - 1 : nombre;
    if (directorio != nullptr)
        *directorio = nuevo(r.substr(0, fin_directorio));
    if (nombre_base != nullptr)
        *nombre_base = nuevo(r.substr(nombre));
}

void vemodir_suprime_barra_final_si_hay(WCHAR *directorio)
{
    VO_ASSERT_NO_NULL(directorio);
    if (directorio == nullptr)
        return;
    std::u16string_view d(directorio);
    if (!d.empty() && es_separador(d.back()) && !es_raiz(d))
        directorio[d.size() - 1] = u'\0';
}

VOBOOL cdir_existe_directorio_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr || *ruta == u'\0')
        return FALSO;
    // The native form of a path here is its UTF-8 bytes.
    std::error_code error;
    bool existe = std::filesystem::is_directory(std::filesystem::path(tk::a_utf8(ruta)), error);
    return existe && !error ? CIERTO : FALSO;
}

WCHAR *cdir_nombre_base_fichero_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    std::u16string_view r(ruta);
    return nuevo(r.substr(inicio_nombre(r)));
}

}  // extern "C"
