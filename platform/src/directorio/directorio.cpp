// Paths as texts: splitting them into drive, folder, name and extension and joining them
// again ('\' and '/' both separators).
#define VO_ORIGEN "directorio"

#include "sistema.h"

#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

// Cuts and joins paths as text. Only cdir_es_path_valido_UNICODE tests for a folder, and
// cdir_disco_de_programa_UNICODE fetches the program's path. divide() and inicio_nombre() find the
// cuts as views or positions in the given text, and the exported functions copy the pieces out
// through nuevo(), so a view need not outlive the call.
bool es_separador(char16_t c)
{
    return c == u'\\' || c == u'/';
}

// Where the file's name starts: after the last separator, or at 0.
size_t inicio_nombre(std::u16string_view ruta)
{
    // i stays one past the character tested, so the unsigned index stops at 0 without wrapping.
    // "C:\a\b.txt" gives 5, the place of 'b'.
    for (size_t i = ruta.size(); i > 0; --i)
        if (es_separador(ruta[i - 1]))
            return i;
    return 0;
}

// A view cut from the middle of a path has no ending zero, so it goes through a string before
// c_str() is taken.
WCHAR *nuevo(std::u16string_view texto)
{
    return widestr_copia(std::u16string(texto).c_str());
}

// A root names another folder without its separator: "\", "/", "C:\".
bool es_raiz(std::u16string_view directorio)
{
    // The caller has already checked that the text ends in a separator, so a single character can
    // only be that separator.
    if (directorio.size() == 1)
        return true;
    return directorio.size() == 3 && directorio[1] == u':';
}

// The Windows split: drive "C:", folder up to its last separator, base name, extension from the
// last point of the name.
struct Partes {
    // Views into the text given to divide(), valid only while that text lives.
    std::u16string_view disco, directorio, nombre, extension;
};

// The four pieces in order make up the whole text: "C:\a\b.tar.gz" gives "C:", "\a\", "b.tar" and
// ".gz".
Partes divide(std::u16string_view ruta)
{
    Partes p;
    if (directorio_detalle::con_disco(ruta)) {
        p.disco = ruta.substr(0, 2);
        ruta.remove_prefix(2);
    }
    size_t nombre = inicio_nombre(ruta);
    p.directorio = ruta.substr(0, nombre);
    std::u16string_view resto = ruta.substr(nombre);
    size_t punto = resto.rfind(u'.');
    // With no point, punto is npos and substr takes the whole rest. A name that starts with its
    // only point, such as ".ini", is all extension.
    p.nombre = resto.substr(0, punto);
    p.extension = punto == std::u16string_view::npos ? std::u16string_view() : resto.substr(punto);
    return p;
}

std::u16string_view vista(const WCHAR *texto)
{
    return texto != nullptr ? std::u16string_view(texto) : std::u16string_view();
}

}  // namespace

extern "C" {

WCHAR *cdir_ruta_acceso_directorio_fichero_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    Partes p = divide(ruta);
    // The folder keeps its last separator: "C:\a\b.txt" gives "C:\a\", and a bare "b.txt" gives an
    // empty text.
    return nuevo(std::u16string(p.disco) + std::u16string(p.directorio));
}

WCHAR *cdir_concatena_directorios_UNICODE(const WCHAR *directorio, const WCHAR *subdirectorio)
{
    VO_ASSERT_NO_NULL(directorio);
    VO_ASSERT_NO_NULL(subdirectorio);
    if (directorio == nullptr || subdirectorio == nullptr)
        return nullptr;
    std::u16string r(directorio);
    std::u16string_view sub(subdirectorio);
    bool barra_al_final = !r.empty() && es_separador(r.back());
    bool barra_al_principio = !sub.empty() && es_separador(sub.front());
    // When both sides bring a separator one is dropped, and when neither does one is added: "a\"
    // with "\b" and "a" with "b" both give "a\b". An empty side adds none.
    if (barra_al_final && barra_al_principio)
        sub.remove_prefix(1);
    else if (!r.empty() && !sub.empty() && !barra_al_final && !barra_al_principio)
        r += u'\\';
    return nuevo(r + std::u16string(sub));
}

void cdir_splitpath_con_comprobacion_UNICODE(const WCHAR *ruta, WCHAR **disco, WCHAR **directorio, WCHAR **nombre,
                                             WCHAR **extension)
{
    VO_ASSERT_NO_NULL(ruta);
    // A null path is split as an empty one, so the outputs asked for still receive new, empty
    // texts.
    Partes p = divide(vista(ruta));
    if (disco != nullptr)
        *disco = nuevo(p.disco);
    if (directorio != nullptr)
        *directorio = nuevo(p.directorio);
    if (nombre != nullptr)
        *nombre = nuevo(p.nombre);
    if (extension != nullptr)
        *extension = nuevo(p.extension);
}

WCHAR *cdir_makepath_UNICODE(const WCHAR *disco, const WCHAR *directorio, const WCHAR *nombre,
                             const WCHAR *extension)
{
    std::u16string r;
    if (std::u16string_view d = vista(disco); !d.empty()) {
        // Only the first character is used, so "C" and "C:" both give "C:".
        r += d[0];
        r += u':';
    }
    if (std::u16string_view d = vista(directorio); !d.empty()) {
        r += d;
        // The separator here and the point below are added only when lacking, so the pieces of a
        // split path join back into the same text.
        if (!es_separador(d.back()))
            r += u'\\';
    }
    r += vista(nombre);
    if (std::u16string_view e = vista(extension); !e.empty()) {
        if (e.front() != u'.')
            r += u'.';
        r += e;
    }
    return nuevo(r);
}

WCHAR *cdir_disco_de_programa_UNICODE(void)
{
    WCHAR *programa = vemodir_dame_path_completo_del_programa_UNICODE();
    // The drive is a view into `programa`, so it must be copied before that text is destroyed.
    WCHAR *disco = nuevo(divide(vista(programa)).disco);
    widestr_destruye(&programa);
    return disco;
}

VOBOOL cdir_es_path_valido_UNICODE(const WCHAR *ruta, ULONG reservado)
{
    (void)reservado;
    if (ruta == nullptr)
        return FALSO;
    Partes p = divide(ruta);
    // The folder has to start at a root, so "a\b.txt" and "C:b.txt" are refused, and so is
    // "C:\a\", which has no name.
    bool absoluta = !p.directorio.empty() && es_separador(p.directorio.front());
    if (!absoluta || (p.nombre.empty() && p.extension.empty()))
        return FALSO;
    // Only the folder has to exist; the file itself is not looked for.
    std::u16string carpeta = std::u16string(p.disco) + std::u16string(p.directorio);
    return directorio_detalle::existe(carpeta, directorio_detalle::Clase::directorio) ? CIERTO : FALSO;
}

void vemodir_directorio_y_nombre_base_fichero_UNICODE(const WCHAR *ruta, VOBOOL con_barra_final, WCHAR **directorio,
                                                      WCHAR **nombre_base)
{
    VO_ASSERT_NO_NULL(ruta);
    std::u16string_view r = ruta != nullptr ? std::u16string_view(ruta) : std::u16string_view();
    size_t nombre = inicio_nombre(r);
    // Drops the separator unless con_barra_final is exactly CIERTO: for "C:\a\b" the name starts
    // at 5, and the folder is "C:\a" instead of "C:\a\".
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
    // Shortens the caller's buffer in place, by a single separator at most.
    if (!d.empty() && es_separador(d.back()) && !es_raiz(d))
        directorio[d.size() - 1] = u'\0';
}

WCHAR *cdir_nombre_base_fichero_UNICODE(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    std::u16string_view r(ruta);
    // The extension stays in the name, and a path that ends in a separator gives an empty text.
    return nuevo(r.substr(inicio_nombre(r)));
}

}  // extern "C"
