// Sibling programs' executables: the search through the family's installation folders, the
// start, and the recent-jobs file.
//
// pnrun_nousar_path_ejecutable_programa() / _existe_ / _lanza_programa_u / _ultimas_obras_
//  | i_path_ejecutable_programa()          the program made and destroyed once, on every path
//  |  | i_busca_path_ejecutable()          H, P, the candidates; names tried one after another
//  |  |  | i_numero_tipo_cliente()        kind 1 with a number adds the app_N folders
//  |  |  | i_busca_ejecutable_en_rutas()  each candidate on its own drive, then the program's
//  | i_une_argumentos() > sincro_*()       an argument vector, never a shell
#define VO_ORIGEN ORV2_ORIGEN("pnrun")

#include "pnrun_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/dirsprog.h>
#include <plataforma/entorno.h>
#include <plataforma/fichconf.h>
#include <plataforma/sincro.h>

#include <optional>
#include <string>
#include <vector>

namespace pnrun {

namespace {

// The installation folder added while ENPRUEBA_HE_2013 is present.
constexpr const char16_t *i_CARPETA_ENPRUEBA_HE_2013 = u"C:\\ENPRUEBA_HE_2013";

// A new text of the string library, taken over by the vector's element.
std::u16string i_toma(WCHAR *texto)
{
    // The copy is made before the original is freed. Null becomes an empty text, so a caller
    // cannot tell the two apart. Only this function's own pointer is passed to the destroyer, so
    // whoever calls with a variable must not use it afterwards.
    std::u16string r = texto != nullptr ? std::u16string(texto) : std::u16string();
    widestr_destruye(&texto);
    return r;
}

// The library's joined text is handed straight to i_toma(), so callers get a value and have
// nothing to free.
std::u16string i_une(const std::u16string &directorio, const std::u16string &subdirectorio)
{
    return i_toma(cdir_concatena_directorios_UNICODE(directorio.c_str(), subdirectorio.c_str()));
}

// The family's 32-bit strtoul: leading blanks, a sign, decimal digits; past 4294967295 it
// gives 4294967295, no digits give 0.
ULONG i_strtoul(const char *texto)
{
    const char *c = texto;
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    // A single sign is taken: "+-5" stops at the second sign, finds no digit and gives 0.
    bool negativo = *c == '-';
    if (*c == '+' || *c == '-')
        ++c;
    unsigned long long valor = 0;
    bool desborda = false;
    for (; *c >= '0' && *c <= '9'; ++c) {
        // valor is at most 4294967295 before this step, so ten times it plus a digit fits easily
        // in 64 bits. The clamp below keeps that true however many digits follow.
        valor = valor * 10 + static_cast<unsigned long long>(*c - '0');
        if (valor > 0xFFFFFFFFull) {
            desborda = true;
            valor = 0xFFFFFFFFull;
        }
    }
    // Overflow is decided before the sign, so "-99999999999" gives the same result as
    // "99999999999".
    if (desborda)
        return VO_ULONG_NINGUNO;
    ULONG v = static_cast<ULONG>(valor);
    // A negative number wraps round in 32 bits: "-1" gives 4294967295 and "-4294967295" gives 1.
    return negativo ? static_cast<ULONG>(0u - v) : v;
}

// The application number of a numbered application (kind 1 with a number), or none.
std::optional<ULONG> i_numero_tipo_cliente(void *programa, pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente)
{
    // The host's function fills texto, which belongs to this function from then on; it is freed
    // after the switch, whatever the kind.
    char *texto = nullptr;
    ULONG tipo = func_programa_tipo_cliente(programa, &texto);
    std::optional<ULONG> numero;
    switch (tipo) {
    case 0:
        break;
    case 1:
        // Kind 1 with a null or empty text counts as no number. A text without digits still counts
        // as a number, 0, and adds the app_0 folders.
        if (texto != nullptr && *texto != '\0')
            numero = i_strtoul(texto);
        break;
    default:
        // After the report, an unknown kind goes on as kind 0 does, with no number and so no app_N
        // candidates.
        VO_DEFAULT_ERROR();
        break;
    }
    vemostr_destruye(&texto);
    return numero;
}

// P with a final ".beta\" (in any case) made "\".
std::u16string i_sin_beta(std::u16string p)
{
    const std::u16string beta = u".beta\\";
    // A shorter P would make the subtraction wrap and substr() throw. The ending is six characters
    // long, its backslash included.
    if (p.size() >= beta.size()) {
        std::u16string final = p.substr(p.size() - beta.size());
        // Lower case is made on a copy of the ending, so the rest of P keeps its case:
        // "C:\Vemo.BETA\" becomes "C:\Vemo\". Without the final backslash nothing is changed.
        WCHAR *minusculas = widestr_copia(final.c_str());
        widestr_convertir_a_minusculas(minusculas);
        if (beta == minusculas)
            p.replace(p.size() - beta.size(), beta.size(), u"\\");
        widestr_destruye(&minusculas);
    }
    return p;
}

// The order of the list is the order of preference, since the search stops at the first file it
// finds. Six candidates are added whatever the input, so the list is never empty, as
// i_busca_ejecutable_en_rutas() requires.
std::vector<std::u16string> i_rutas_posibles(const std::u16string &h, const std::u16string &p,
                                             const std::u16string &nombre, std::optional<ULONG> numero)
{
    std::vector<std::u16string> rutas;
    // It reads *numero without a check, so it may be called only where numero holds a value. With
    // 7 the two calls add "app_7" and "VEMO Menu\app_7", both under P.
    auto app = [&](const char16_t *formato) {
        WCHAR *carpeta = copiaforu_formatea(formato, *numero);
        rutas.push_back(i_une(p, i_toma(carpeta)));
    };
    if (numero)
        app(u"app_%lu");
    rutas.push_back(i_une(p, nombre));
    if (numero)
        app(u"VEMO Menu\\app_%lu");
    // When P has no beta ending this is the same candidate as P with the name above; the
    // repetition costs another look at the disk and changes no result.
    rutas.push_back(i_une(i_sin_beta(p), nombre));
    ArrCadenaU *instalados = dirsprog_posibles_directorios_programas_vemo_instalados();
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(instalados); ++i) {
        // The text belongs to the array, so it is copied into the list before the array is
        // destroyed. A null entry becomes an empty candidate, because a string cannot be built
        // from null.
        const WCHAR *carpeta = arr_GetCADENA_u(instalados, i);
        rutas.emplace_back(carpeta != nullptr ? carpeta : u"");
    }
    arr_DestruyeCADENA_u(&instalados);
    rutas.push_back(h);
    WCHAR *directorio_h = nullptr;
    vemodir_directorio_y_nombre_base_fichero_UNICODE(h.c_str(), CIERTO, &directorio_h, nullptr);
    // This one is a plain concatenation, not i_une(): no separator is put between the two texts
    // here.
    rutas.push_back(i_toma(directorio_h) + dirsprog_directorio_programas());
    rutas.push_back(i_une(p, u"Quelor Tessande"));
    // It names no drive, so the second test of i_busca_ejecutable_en_rutas(), made with the
    // program's drive, is the one that gives it one.
    rutas.emplace_back(u"\\usr\\vemo\\win32");
    if (entorno_hay_variable(ENTORNO_ENPRUEBA_HE_2013) == CIERTO)
        rutas.emplace_back(i_CARPETA_ENPRUEBA_HE_2013);
    return rutas;
}

// A candidate without its drive: its folder, base name and extension joined again.
std::u16string i_ruta_sin_disco(const std::u16string &ruta, std::u16string &disco)
{
    // A folder is split as if it were a file's path: its last component comes out as the base
    // name, and whatever follows a dot in it as the extension. All three parts have to be joined
    // again, or a folder such as "Vemo 2.1" would lose part of its name.
    WCHAR *d = nullptr, *directorio = nullptr, *base = nullptr, *extension = nullptr;
    cdir_splitpath_con_comprobacion_UNICODE(ruta.c_str(), &d, &directorio, &base, &extension);
    // i_toma() frees the drive here, which is why it is missing from the destructions below.
    disco = i_toma(d);
    std::u16string resto = i_toma(cdir_makepath_UNICODE(nullptr, directorio, base, extension));
    widestr_destruye(&directorio);
    widestr_destruye(&base);
    widestr_destruye(&extension);
    return resto;
}

// ruta is overwritten at every call, found or not, so after a false answer it only holds the last
// path tried.
bool i_existe(const std::u16string &disco, const std::u16string &resto, const WCHAR *nombre, std::u16string &ruta)
{
    ruta = i_toma(cdir_makepath_UNICODE(disco.c_str(), resto.c_str(), nombre, u"exe"));
    return cdir_existe_fichero_UNICODE(ruta.c_str()) == CIERTO;
}

// Each candidate gets two tests before the next one. With "D:\Vemo\app_7" and the program on C:,
// the file is looked for in D:\Vemo\app_7 and then in C:\Vemo\app_7. path_ejecutable means
// something only when the answer is true.
bool i_busca_ejecutable_en_rutas(const WCHAR *nombre, const std::u16string &disco_programa,
                                 const std::vector<std::u16string> &rutas, std::u16string &path_ejecutable)
{
    size_t num_rutas_posibles = rutas.size();
    VO_ASSERT(num_rutas_posibles > 0);
    for (const std::u16string &candidata : rutas) {
        std::u16string disco;
        std::u16string resto = i_ruta_sin_disco(candidata, disco);
        // The short circuit matters: a second call after a hit would overwrite the path just
        // found.
        if (i_existe(disco, resto, nombre, path_ejecutable) || i_existe(disco_programa, resto, nombre, path_ejecutable))
            return true;
    }
    return false;
}

// H is the folder of the running executable and P the folder above it. The caller owns the path
// returned and must look at *existe to know whether it is a file found or the fallback, since both
// come back the same way.
WCHAR *i_busca_path_ejecutable(void *programa, const i_funciones_busqueda_t &f, VOBOOL *existe)
{
    WCHAR *completo = vemodir_dame_path_completo_del_programa_UNICODE();
    WCHAR *carpeta_h = cdir_ruta_acceso_directorio_fichero_UNICODE(completo);
    widestr_destruye(&completo);
    // H is kept without its final bar: the fallback path adds its own, and the next call can then
    // take H's last component off to reach P.
    vemodir_suprime_barra_final_si_hay(carpeta_h);
    std::u16string h = i_toma(carpeta_h);
    std::u16string p = i_toma(cdir_ruta_acceso_directorio_fichero_UNICODE(h.c_str()));

    std::optional<ULONG> numero = i_numero_tipo_cliente(programa, f.tipo_cliente);
    // This name is only borrowed from the program and is used until the end of the search, so the
    // program must stay alive until this function returns. The other two names are new texts,
    // freed below.
    const WCHAR *nombre = f.nombre(programa);
    std::u16string nombre_programa = nombre != nullptr ? nombre : u"";
    std::vector<std::u16string> rutas = i_rutas_posibles(h, p, nombre_programa, numero);

    WCHAR *nombre_base = f.nombre_base(programa);
    WCHAR *sin_abreviaturas = f.nombre_sin_abreviaturas(programa);
    std::u16string disco_programa = i_toma(cdir_disco_de_programa_UNICODE());
    std::u16string encontrado;
    bool hay = false;
    // A name goes through every folder before the next name is tried, so the base name in the last
    // folder wins over the plain name in the first.
    const WCHAR *nombres[] = {nombre_base, nombre, sin_abreviaturas};
    for (const WCHAR *n : nombres) {
        // A name the host does not give names no file.
        if (n != nullptr && *n != u'\0' && i_busca_ejecutable_en_rutas(n, disco_programa, rutas, encontrado)) {
            hay = true;
            break;
        }
    }
    widestr_destruye(&nombre_base);
    widestr_destruye(&sin_abreviaturas);
    *existe = hay ? CIERTO : FALSO;
    if (hay)
        return widestr_copia(encontrado.c_str());
    // The fallback takes the plain name, not the base name: H "C:\Vemo\bin" and name "Vigas" give
    // "C:\Vemo\bin\Vigas.exe". It is built without looking at the disk.
    return copiaforu_formatea(u"%s\\%s.exe", h.c_str(), nombre_programa.c_str());
}

// The arguments are joined with one space between them. A null array gives an empty text; a null
// element adds nothing but keeps its space, so "a", null, "b" gives "a", two spaces and "b".
std::u16string i_une_argumentos(const ArrCadenaU *argumentos)
{
    std::u16string unidos;
    for (ULONG i = 0; argumentos != nullptr && i < arr_NumElemsCADENA_u(argumentos); ++i) {
        const WCHAR *argumento = arr_GetCADENA_u(argumentos, i);
        unidos += (i > 0 ? u" " : u"") + std::u16string(argumento != nullptr ? argumento : u"");
    }
    return unidos;
}

}  // namespace

WCHAR *i_path_ejecutable_programa(const i_funciones_busqueda_t &f, VOBOOL *existe)
{
    *existe = FALSO;
    // Named as the host's arguments, which the reports quote.
    pnrun_FPtr_crea_programa func_crea_programa = f.crea;
    pnrun_FPtr_programa_destruye func_programa_destruye = f.destruye;
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u = f.nombre_base;
    pnrun_FPtr_programa_texto func_programa_nombre_u = f.nombre;
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u = f.nombre_sin_abreviaturas;
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente = f.tipo_cliente;
    // The assertions report which function is missing; the test after them is what stops the
    // search if execution goes on.
    VO_ASSERT_NO_NULL(func_crea_programa);
    VO_ASSERT_NO_NULL(func_programa_destruye);
    VO_ASSERT_NO_NULL(func_programa_nombre_base_u);
    VO_ASSERT_NO_NULL(func_programa_nombre_u);
    VO_ASSERT_NO_NULL(func_programa_nombre_sin_abreviaturas_u);
    VO_ASSERT_NO_NULL(func_programa_tipo_cliente);
    if (f.crea == nullptr || f.destruye == nullptr || f.nombre_base == nullptr || f.nombre == nullptr ||
        f.nombre_sin_abreviaturas == nullptr || f.tipo_cliente == nullptr)
        return nullptr;
    // Created only once all six functions are known to be there, so the early return has no
    // program to destroy.
    void *programa = f.crea();
    WCHAR *path = i_busca_path_ejecutable(programa, f, existe);
    // The path is a text of its own by now, and the name borrowed from the program is no longer
    // needed.
    f.destruye(&programa);
    return path;
}

}  // namespace pnrun

extern "C" {

// The functions are passed by position, in the field order of i_funciones_busqueda_t. The base
// name and the name without abbreviations have the same type, so swapping them would compile and
// silently change the order of the search. The caller owns the path.
WCHAR *pnrun_nousar_path_ejecutable_programa(pnrun_FPtr_crea_programa func_crea_programa,
                                             pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
                                             pnrun_FPtr_programa_texto func_programa_nombre_u,
                                             pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
                                             pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente,
                                             pnrun_FPtr_programa_destruye func_programa_destruye)
{
    VOBOOL existe = FALSO;
    return pnrun::i_path_ejecutable_programa({func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u,
                                              func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,
                                              func_programa_destruye},
                                             &existe);
}

// The answer comes from the flag, not from the path: a program that was not found also has a path,
// the fallback, which is freed here like any other.
VOBOOL pnrun_nousar_existe_ejecutable_programa(pnrun_FPtr_crea_programa func_crea_programa,
                                               pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
                                               pnrun_FPtr_programa_texto func_programa_nombre_u,
                                               pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
                                               pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente,
                                               pnrun_FPtr_programa_destruye func_programa_destruye)
{
    VOBOOL existe = FALSO;
    WCHAR *path = pnrun::i_path_ejecutable_programa({func_crea_programa, func_programa_nombre_base_u,
                                                     func_programa_nombre_u, func_programa_nombre_sin_abreviaturas_u,
                                                     func_programa_tipo_cliente, func_programa_destruye},
                                                    &existe);
    widestr_destruye(&path);
    return existe;
}

void pnrun_nousar_lanza_programa_u(pnrun_FPtr_crea_programa func_crea_programa,
                                   pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
                                   pnrun_FPtr_programa_texto func_programa_nombre_u,
                                   pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
                                   pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente,
                                   pnrun_FPtr_programa_destruye func_programa_destruye, const ArrCadenaU *argumentos,
                                   VOBOOL como_aplicacion, uint16_t flag_aplicacion)
{
    VOBOOL existe = FALSO;
    WCHAR *path = pnrun::i_path_ejecutable_programa({func_crea_programa, func_programa_nombre_base_u,
                                                     func_programa_nombre_u, func_programa_nombre_sin_abreviaturas_u,
                                                     func_programa_tipo_cliente, func_programa_destruye},
                                                    &existe);
    // Null means that one of the host's functions was missing, which has already been reported.
    if (path == nullptr)
        return;
    // A program not found is started all the same, at the fallback path.
    WCHAR *directorio = cdir_ruta_acceso_directorio_fichero_UNICODE(path);
    std::u16string unidos = pnrun::i_une_argumentos(argumentos);
    if (como_aplicacion == CIERTO) {
        // This call takes a single command line, so the path goes in quotes to survive spaces in
        // its folders: "C:\VEMO Menu\x.exe" stays one word. The separating space is added only
        // when there are arguments. The other branch passes path and arguments apart and needs no
        // quotes.
        std::u16string linea = u"\"" + std::u16string(path) + u"\"" + (unidos.empty() ? u"" : u" " + unidos);
        sincro_ejecuta_aplicacion_ex(directorio, linea.c_str(), 0, flag_aplicacion, 0, 0, 0);
    } else {
        sincro_ejecuta_programa_sin_esperar_finalizacion_u(directorio, path, unidos.c_str(), 0);
    }
    widestr_destruye(&directorio);
    widestr_destruye(&path);
}

// Only the base name of the path counts here, so a program that was not found still gets a file
// name, taken from the fallback.
WCHAR *pnrun_nousar_nombre_fichero_ultimas_obras_programa_u(
    pnrun_FPtr_crea_programa func_crea_programa, pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
    pnrun_FPtr_programa_texto func_programa_nombre_u,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente, pnrun_FPtr_programa_destruye func_programa_destruye)
{
    VOBOOL existe = FALSO;
    WCHAR *path = pnrun::i_path_ejecutable_programa({func_crea_programa, func_programa_nombre_base_u,
                                                     func_programa_nombre_u, func_programa_nombre_sin_abreviaturas_u,
                                                     func_programa_tipo_cliente, func_programa_destruye},
                                                    &existe);
    if (path == nullptr)
        return nullptr;
    WCHAR *fichero = pnrun_nombre_fichero_ultimas_obras_dado_path_ejecutable(path);
    widestr_destruye(&path);
    return fichero;
}

// "C:\Vemo\Vigas.exe" gives the base name "Vigas" and the extension "ult". The executable's folder
// plays no part, so two copies of a program in different folders share one file. path_ejecutable
// stays the caller's.
WCHAR *pnrun_nombre_fichero_ultimas_obras_dado_path_ejecutable(const WCHAR *path_ejecutable)
{
    VO_ASSERT_NO_NULL(path_ejecutable);
    if (path_ejecutable == nullptr)
        return nullptr;
    WCHAR *nombre_base = nullptr;
    cdir_splitpath_con_comprobacion_UNICODE(path_ejecutable, nullptr, nullptr, &nombre_base, nullptr);
    WCHAR *fichero = fichconf_ruta_fichero_y_ext_dir_temporal(nombre_base, u"ult");
    widestr_destruye(&nombre_base);
    return fichero;
}

}  // extern "C"
