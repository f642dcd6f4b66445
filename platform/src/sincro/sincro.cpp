// Starting programs: the command line split into a vector, the paths mapped to this system, and
// the vector handed to the current launcher; the default launcher starts it detached.
#define VO_ORIGEN "sincro"

#include "sincro_interno.h"

#include "linea_comandos.h"

#include "../directorio/sistema.h"
#include "../toolkit/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/sincro.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Starts the program from a child that exits at once, so the program is the init process's
// to reap: no finished child is left behind and no SIGCHLD handling of the host's is needed.
VOBOOL lanzador_por_defecto(const sincro_lanzamiento_t *l, void *)
{
    // Everything the child needs is made before it exists.
    std::vector<char *> argv;
    for (ULONG i = 0; i < l->num_argumentos; ++i)
        argv.push_back(const_cast<char *>(l->argumentos[i]));
    argv.push_back(nullptr);
    pid_t intermedio = fork();
    if (intermedio < 0)
        return FALSO;
    if (intermedio == 0) {
        if (l->carpeta[0] != '\0' && chdir(l->carpeta) != 0)
            _exit(2);
        pid_t programa = 0;
        int error = l->buscar_en_path == CIERTO
                        ? posix_spawnp(&programa, l->programa, nullptr, nullptr, argv.data(), environ)
                        : posix_spawn(&programa, l->programa, nullptr, nullptr, argv.data(), environ);
        _exit(error == 0 ? 0 : 1);
    }
    int estado = 0;
    pid_t esperado;
    do
        esperado = waitpid(intermedio, &estado, 0);
    while (esperado < 0 && errno == EINTR);
    // A host that ignores SIGCHLD has the child reaped for it: its answer is then unknown.
    if (esperado < 0)
        return CIERTO;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? CIERTO : FALSO;
}

sincro_FPtr_lanzador g_lanzador = lanzador_por_defecto;
void *g_dato = nullptr;

std::string carpeta_sistema(const WCHAR *directorio)
{
    if (directorio == nullptr || *directorio == u'\0')
        return {};
    return directorio_detalle::ruta_sistema(directorio).value_or(std::string());
}

}  // namespace

namespace sincro_detalle {

VOBOOL lanza(const WCHAR *directorio, std::vector<std::u16string> argumentos, const std::u16string &linea,
             uint16_t flag, bool buscar_en_path)
{
    if (argumentos.empty() || argumentos[0].empty())
        return FALSO;
    std::string programa;
    if (buscar_en_path) {
        programa = tk::a_utf8(argumentos[0]);
    } else {
        std::optional<std::string> sistema = directorio_detalle::ruta_sistema(argumentos[0]);
        if (!sistema)
            return FALSO;
        programa = *sistema;
    }
    std::vector<std::string> textos{programa};
    for (size_t i = 1; i < argumentos.size(); ++i)
        textos.push_back(tk::a_utf8(argumentos[i]));
    std::vector<const char *> vector;
    for (const std::string &t : textos)
        vector.push_back(t.c_str());
    vector.push_back(nullptr);
    std::string carpeta = carpeta_sistema(directorio);
    sincro_lanzamiento_t lanzamiento{programa.c_str(), vector.data(), static_cast<ULONG>(textos.size()),
                                     carpeta.c_str(), linea.c_str(), flag, buscar_en_path ? CIERTO : FALSO};
    return g_lanzador(&lanzamiento, g_dato);
}

}  // namespace sincro_detalle

extern "C" {

VOBOOL sincro_ejecuta_aplicacion_ex(const WCHAR *directorio, const WCHAR *linea_comandos, ULONG reservado1,
                                    uint16_t flag, ULONG reservado2, ULONG reservado3, ULONG reservado4)
{
    (void)reservado1, (void)reservado2, (void)reservado3, (void)reservado4;
    std::u16string linea = tk::de_wide(linea_comandos);
    std::vector<std::u16string> argumentos = sincro_detalle::divide_linea_comandos(linea, true);
    bool con_programa = !argumentos.empty() && !argumentos[0].empty();
    VO_ASSERT(con_programa);
    if (!con_programa)
        return FALSO;
    return sincro_detalle::lanza(directorio, std::move(argumentos), linea, flag, false);
}

VOBOOL sincro_ejecuta_programa_sin_esperar_finalizacion_u(const WCHAR *directorio, const WCHAR *programa,
                                                          const WCHAR *argumentos, ULONG reservado)
{
    (void)reservado;
    bool con_programa = programa != nullptr && *programa != u'\0';
    VO_ASSERT(con_programa);
    if (!con_programa)
        return FALSO;
    std::u16string resto = tk::de_wide(argumentos);
    std::vector<std::u16string> vector{programa};
    for (std::u16string &a : sincro_detalle::divide_linea_comandos(resto, false))
        vector.push_back(std::move(a));
    std::u16string linea = std::u16string(programa) + (resto.empty() ? u"" : u" " + resto);
    return sincro_detalle::lanza(directorio, std::move(vector), linea, 0, false);
}

void sincro_set_lanzador(sincro_FPtr_lanzador lanzador, void *dato)
{
    g_lanzador = lanzador != nullptr ? lanzador : lanzador_por_defecto;
    g_dato = lanzador != nullptr ? dato : nullptr;
}

}  // extern "C"
