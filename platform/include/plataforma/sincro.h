/* Process-launch library: starting a program without waiting for it to finish. Nothing goes
   through a shell: a command line is split into an argument vector by the Windows rules (blanks
   separate arguments, double quotes group them, backslashes escape a quote), the program's path
   and the working folder reach the file system as the directory library's do (plataforma/
   directorio.h: '\' read as '/', a drive through the drive map), and the vector is handed to
   the current launcher. The default launcher starts the program detached: it never waits for
   it, leaves no finished child behind and does not touch the host's SIGCHLD handling. A test
   installs a launcher of its own that records and starts nothing. */
#ifndef PLATAFORMA_SINCRO_H
#define PLATAFORMA_SINCRO_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* What a launcher is handed; everything is borrowed for the call. */
typedef struct sincro_lanzamiento_t {
    const char *programa;            /* this system's path of the program (UTF-8), or a name to
                                        look for in PATH when `buscar_en_path` is 1 */
    const char *const *argumentos;   /* the vector, `argumentos[0]` the program; null after the last */
    ULONG num_argumentos;
    const char *carpeta;             /* this system's working folder (UTF-8); "": the current one */
    const WCHAR *linea_comandos;     /* the command line as the caller gave it */
    uint16_t flag;                   /* the caller's flag, passed through */
    VOBOOL buscar_en_path;
} sincro_lanzamiento_t;
/* A launcher: starts what it is handed (or records it) and answers whether it started. */
typedef VOBOOL (*sincro_FPtr_lanzador)(const sincro_lanzamiento_t *lanzamiento, void *dato);

/* Starts the program of `linea_comandos` (required; its first argument is the program, in
   double quotes when it holds blanks) in `directorio` (null or empty: the current folder), with
   `flag` passed through; the reserved words are 0. Answers whether it started: a program whose
   path names no file of this system (a drive that is not mapped) is not started. An empty command
   line is reported and starts nothing. */
VOBOOL sincro_ejecuta_aplicacion_ex(const WCHAR *directorio, const WCHAR *linea_comandos, ULONG reservado1,
                                    uint16_t flag, ULONG reservado2, ULONG reservado3, ULONG reservado4);
/* Starts `programa` (required) with `argumentos` (null: none) split by the same rules, in
   `directorio`; the command line handed on is the program, a blank and the arguments.
   `reservado` is 0. Answers as above. */
VOBOOL sincro_ejecuta_programa_sin_esperar_finalizacion_u(const WCHAR *directorio, const WCHAR *programa,
                                                          const WCHAR *argumentos, ULONG reservado);

/* The launcher (null: the default one) and its datum (borrowed). */
void sincro_set_lanzador(sincro_FPtr_lanzador lanzador, void *dato);

VO_EXTERN_C_END

#endif
