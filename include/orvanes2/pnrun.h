/* The programs of an application family that know each other: a program's presentation
   dialog, the executable of a sibling program found in the family's installation folders, its
   start, its recent-jobs file and its basic data, and external files or programs opened by the
   shell. A sibling program is known only through functions of the host's (the program
   functions below), called on a program object that the host's creator makes and its destroyer
   ends within each operation.

   Nothing is started through a shell: a sibling program gets an argument vector read from its
   command line by the Windows rules, so the arguments joined with one blank between them reach
   it as the blanks split them (an argument that holds a blank arrives as two, as it would on
   the family's platform): a host that needs one must quote it itself. */
#ifndef ORVANES2_PNRUN_H
#define ORVANES2_PNRUN_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* ---- Presentation ----
   A dialog `id` (8-bit, borrowed; used as it is, without the typed dialogs' prefix) over
   `dialogo_padre` (may be null), titled `titulo`, with OK only and resizable: an optional header
   (the picture `imagen`, the bold title and the description), the program's document, and an
   optional check "No mostrar este mensaje otra vez" remembered under `id` by the warning
   preferences. Its window icon is a copy of `icono` (borrowed; null: none). The document is made
   by `func_append_documento_presentacion`, which must set its flag: 1 for an ordinary document,
   shown over program `programa`'s background picture, any other value for a document spread
   over several files; the library takes the document over (null: an empty one). With VEMOTEST
   present nothing is shown and nothing stored; a null `id` is reported and nothing happens. */
typedef struct Documento_t *(*pnrun_FPtr_documento_presentacion)(VOBOOL *documento_ordinario);

/* With header and check; nothing is shown when the user asked not to see it again. After the
   dialog the check's state is stored. */
ORV2_EXPORT void pnrun_lanza_presentacion_programa(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *descripcion,
    const struct Imagen_t *imagen, const struct Imagen_t *icono, ULONG programa,
    pnrun_FPtr_documento_presentacion func_append_documento_presentacion);
/* The same without the header. */
ORV2_EXPORT void pnrun_lanza_presentacion_programa_sin_cabecera(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const struct Imagen_t *icono,
    ULONG programa, pnrun_FPtr_documento_presentacion func_append_documento_presentacion);
/* Shown always, without header or check; the OK button is captioned `titulo_boton_aceptar`
   (borrowed; null: the standard caption). 0 is stored for `id` afterwards, so a stored wish not
   to see the dialog again is erased. */
ORV2_EXPORT void pnrun_lanza_presentacion_programa_siempre(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *titulo_boton_aceptar,
    const struct Imagen_t *icono, ULONG programa, pnrun_FPtr_documento_presentacion func_append_documento_presentacion);
/* The same, an ordinary document shown without its toolbar. */
ORV2_EXPORT void pnrun_lanza_presentacion_programa_siempre_sin_toolbar(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *titulo_boton_aceptar,
    const struct Imagen_t *icono, ULONG programa, pnrun_FPtr_documento_presentacion func_append_documento_presentacion);

/* ---- Program functions, in the generic form the nousar_ operations take ----
   Hosts call the typed macros at the end of this header instead. */
typedef void *(*pnrun_FPtr_crea_programa)(void);
typedef void (*pnrun_FPtr_programa_destruye)(void **programa);
/* A new text, freed by the library (or handed over where said). */
typedef WCHAR *(*pnrun_FPtr_programa_texto_nuevo)(void *programa);
/* A borrowed text, copied where kept. */
typedef const WCHAR *(*pnrun_FPtr_programa_texto)(void *programa);
/* A borrowed image, copied where kept. */
typedef const struct Imagen_t *(*pnrun_FPtr_programa_imagen)(void *programa);
/* 0 a plain client, 1 a numbered application, whose number (in decimal) it returns in a new
   8-bit text `*numero`, destroyed by the library. */
typedef ULONG (*pnrun_FPtr_programa_tipo_cliente)(void *programa, char **numero);

/* ---- Executables ----
   The six functions, in order: creator, base name of the executable (new), name (borrowed; the
   folder's name), name without abbreviations (new), client kind, destroyer. A missing function
   is reported and nothing of the host's is called. The executable is looked for, under each of
   the three names in turn, in every installation folder of the family (next to the running
   program's folder, in its numbered application folders, the installed programs' folders...),
   on the folder's own drive and then on the running program's. */

/* Returns a new path (freed with widestr_destruye) of the executable found, or of the running
   program's folder, a '\' and the name with ".exe" when none is; null when a function is missing. */
ORV2_EXPORT WCHAR *pnrun_nousar_path_ejecutable_programa(
    pnrun_FPtr_crea_programa func_crea_programa, pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
    pnrun_FPtr_programa_texto func_programa_nombre_u,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente, pnrun_FPtr_programa_destruye func_programa_destruye);
/* CIERTO when an executable was found. */
ORV2_EXPORT VOBOOL pnrun_nousar_existe_ejecutable_programa(
    pnrun_FPtr_crea_programa func_crea_programa, pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
    pnrun_FPtr_programa_texto func_programa_nombre_u,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente, pnrun_FPtr_programa_destruye func_programa_destruye);
/* Starts the executable's path (found or not) without waiting, in its folder, with the texts of
   `argumentos` (borrowed; may be null) joined with one blank between them. With
   `como_aplicacion` 1 its command line is the path in double quotes, a blank and the joined
   arguments, and `flag_aplicacion` is passed to the process-launch library; otherwise the path
   and the joined arguments are given apart. Whether it started is not answered. */
ORV2_EXPORT void pnrun_nousar_lanza_programa_u(
    pnrun_FPtr_crea_programa func_crea_programa, pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
    pnrun_FPtr_programa_texto func_programa_nombre_u,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente, pnrun_FPtr_programa_destruye func_programa_destruye,
    const ArrCadenaU *argumentos, VOBOOL como_aplicacion, uint16_t flag_aplicacion);
/* Returns a new path of the program's recent-jobs file (see below); null when a function is
   missing. */
ORV2_EXPORT WCHAR *pnrun_nousar_nombre_fichero_ultimas_obras_programa_u(
    pnrun_FPtr_crea_programa func_crea_programa, pnrun_FPtr_programa_texto_nuevo func_programa_nombre_base_u,
    pnrun_FPtr_programa_texto func_programa_nombre_u,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_tipo_cliente func_programa_tipo_cliente, pnrun_FPtr_programa_destruye func_programa_destruye);
/* Returns a new path (freed with widestr_destruye) of the file "<base name>.ult" of the
   executable at `path_ejecutable` (borrowed) in the configuration's temporary folder; null
   without a configuration root. A null path is reported and gives null. */
ORV2_EXPORT WCHAR *pnrun_nombre_fichero_ultimas_obras_dado_path_ejecutable(const WCHAR *path_ejecutable);

/* ---- Basic data ----
   The six functions, in order: creator, name without abbreviations (new), description
   (borrowed), icon (borrowed), picture (borrowed), destroyer. Each out-address may be null; a
   missing function is reported and the addresses are left as they are. */

/* `*nombre` gets the name without abbreviations as the host made it (freed with
   widestr_destruye), `*descripcion` a copy of the description (freed the same way), `*icono`
   and `*imagen` copies of the images (freed with imagen_destruye; null when the host has none). */
ORV2_EXPORT void pnrun_nousar_datos_basicos_programa_u(
    pnrun_FPtr_crea_programa func_crea_programa,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_texto func_programa_descripcion_u, pnrun_FPtr_programa_imagen func_programa_icono,
    pnrun_FPtr_programa_imagen func_programa_imagen, pnrun_FPtr_programa_destruye func_programa_destruye,
    WCHAR **nombre, WCHAR **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen);
/* The same with new Windows-1252 texts (freed with vemostr_destruye). */
ORV2_EXPORT void pnrun_nousar_datos_basicos_programa(
    pnrun_FPtr_crea_programa func_crea_programa,
    pnrun_FPtr_programa_texto_nuevo func_programa_nombre_sin_abreviaturas_u,
    pnrun_FPtr_programa_texto func_programa_descripcion_u, pnrun_FPtr_programa_imagen func_programa_icono,
    pnrun_FPtr_programa_imagen func_programa_imagen, pnrun_FPtr_programa_destruye func_programa_destruye,
    char **nombre, char **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen);

/* ---- External files ----
   Opens `fichero` (borrowed; required) with the shell: an executable starts with `parametros`
   (may be null) as its arguments, any other file opens with its associated program, in
   `directorio` (may be null). A shell answer of 32 or below (no such file or folder, no
   program for it) is reported; a null file is reported and nothing is opened. */
ORV2_EXPORT void pnrun_lanza_programa_externo_u(const WCHAR *fichero, const WCHAR *parametros,
                                                const WCHAR *directorio);
/* The same with Windows-1252 texts. */
ORV2_EXPORT void pnrun_lanza_programa_externo(const char *fichero, const char *parametros, const char *directorio);

VO_EXTERN_C_END

/* ---- The typed macros ----
   Each defines, at file scope, a static function `funcion` that calls its nousar_ operation
   for the program type T, written once: the creator is T *f(void), the destroyer void f(T **),
   the texts WCHAR *f(T *) when new (base name, name without abbreviations) and
   const WCHAR *f(T *) when borrowed (name, description), the images const struct Imagen_t *
   f(T *), and the client kind ULONG f(T *, char **). A function of another type does not
   build. The macro also defines static adapters of the generic types that call the host's
   functions through their own types, and passes those to the operation, so no function is
   ever called through a pointer of another type. For instance, at file scope:

       pnrun_path_ejecutable_programa(path_calc, struct calc_t, calc_crea, calc_nombre_base,
                                      calc_nombre, calc_nombre_completo, calc_tipo_cliente,
                                      calc_destruye)

   and then `WCHAR *path = path_calc();`. */

#if defined(__GNUC__)
#define PNRUN_SIN_USO_ __attribute__((unused))
#else
#define PNRUN_SIN_USO_
#endif
#define PNRUN_FUNCION_(f, tipo) (1 ? (f) : (tipo)0)

/* The host's function `f` (or null) kept as `funcion##sufijo##host_` of its checked type, and
   an adapter `funcion##sufijo` of the generic type that calls it through that type. */
#define PNRUN_ADAPTA_CREA_(funcion, T, f)                                                                          \
    PNRUN_SIN_USO_ static T *(*const funcion##_crea_host_)(void) = PNRUN_FUNCION_(f, T *(*)(void));              \
    PNRUN_SIN_USO_ static void *funcion##_crea_(void) { return (void *)funcion##_crea_host_(); }
#define PNRUN_ADAPTA_DESTRUYE_(funcion, T, f)                                                                      \
    PNRUN_SIN_USO_ static void (*const funcion##_destruye_host_)(T **) = PNRUN_FUNCION_(f, void (*)(T **));      \
    PNRUN_SIN_USO_ static void funcion##_destruye_(void **programa)                                               \
    {                                                                                                              \
        T *propio = (T *)*programa;                                                                                \
        funcion##_destruye_host_(&propio);                                                                         \
        *programa = (void *)propio;                                                                                \
    }
#define PNRUN_ADAPTA_(funcion, sufijo, T, f, resultado)                                                            \
    PNRUN_SIN_USO_ static resultado (*const funcion##sufijo##host_)(T *) = PNRUN_FUNCION_(f, resultado (*)(T *)); \
    PNRUN_SIN_USO_ static resultado funcion##sufijo(void *programa) { return funcion##sufijo##host_((T *)programa); }
#define PNRUN_ADAPTA_TIPO_CLIENTE_(funcion, T, f)                                                                  \
    PNRUN_SIN_USO_ static ULONG (*const funcion##_tipo_cliente_host_)(T *, char **) =                             \
        PNRUN_FUNCION_(f, ULONG (*)(T *, char **));                                                                \
    PNRUN_SIN_USO_ static ULONG funcion##_tipo_cliente_(void *programa, char **numero)                             \
    {                                                                                                              \
        return funcion##_tipo_cliente_host_((T *)programa, numero);                                                \
    }
/* The adapter, or null for a missing host function, which the operation reports. */
#define PNRUN_SI_HAY_(funcion, sufijo) (funcion##sufijo##host_ != 0 ? funcion##sufijo : 0)

/* The six functions of an executable's search, adapted. */
#define PNRUN_ADAPTA_BUSQUEDA_(funcion, T, crea, nombre_base, nombre, sin_abreviaturas, tipo_cliente, destruye)    \
    PNRUN_ADAPTA_CREA_(funcion, T, crea)                                                                           \
    PNRUN_ADAPTA_(funcion, _nombre_base_, T, nombre_base, WCHAR *)                                                 \
    PNRUN_ADAPTA_(funcion, _nombre_, T, nombre, const WCHAR *)                                                     \
    PNRUN_ADAPTA_(funcion, _sin_abreviaturas_, T, sin_abreviaturas, WCHAR *)                                       \
    PNRUN_ADAPTA_TIPO_CLIENTE_(funcion, T, tipo_cliente)                                                           \
    PNRUN_ADAPTA_DESTRUYE_(funcion, T, destruye)
#define PNRUN_BUSQUEDA_(funcion)                                                                                   \
    PNRUN_SI_HAY_(funcion, _crea_), PNRUN_SI_HAY_(funcion, _nombre_base_), PNRUN_SI_HAY_(funcion, _nombre_),       \
        PNRUN_SI_HAY_(funcion, _sin_abreviaturas_), PNRUN_SI_HAY_(funcion, _tipo_cliente_),                       \
        PNRUN_SI_HAY_(funcion, _destruye_)

/* static WCHAR *funcion(void) */
#define pnrun_path_ejecutable_programa(funcion, T, func_crea_programa, func_programa_nombre_base_u,               \
                                       func_programa_nombre_u, func_programa_nombre_sin_abreviaturas_u,            \
                                       func_programa_tipo_cliente, func_programa_destruye)                         \
    PNRUN_ADAPTA_BUSQUEDA_(funcion, T, func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u,   \
                           func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,                    \
                           func_programa_destruye)                                                                 \
    PNRUN_SIN_USO_ static WCHAR *funcion(void)                                                                     \
    {                                                                                                              \
        return pnrun_nousar_path_ejecutable_programa(PNRUN_BUSQUEDA_(funcion));                                    \
    }
/* static VOBOOL funcion(void) */
#define pnrun_existe_ejecutable_programa(funcion, T, func_crea_programa, func_programa_nombre_base_u,             \
                                         func_programa_nombre_u, func_programa_nombre_sin_abreviaturas_u,          \
                                         func_programa_tipo_cliente, func_programa_destruye)                       \
    PNRUN_ADAPTA_BUSQUEDA_(funcion, T, func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u,   \
                           func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,                    \
                           func_programa_destruye)                                                                 \
    PNRUN_SIN_USO_ static VOBOOL funcion(void)                                                                     \
    {                                                                                                              \
        return pnrun_nousar_existe_ejecutable_programa(PNRUN_BUSQUEDA_(funcion));                                  \
    }
/* static void funcion(const ArrCadenaU *argumentos, VOBOOL como_aplicacion, uint16_t flag_aplicacion) */
#define pnrun_lanza_programa_u(funcion, T, func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u, \
                               func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,                \
                               func_programa_destruye)                                                             \
    PNRUN_ADAPTA_BUSQUEDA_(funcion, T, func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u,   \
                           func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,                    \
                           func_programa_destruye)                                                                 \
    PNRUN_SIN_USO_ static void funcion(const ArrCadenaU *argumentos, VOBOOL como_aplicacion,                       \
                                       uint16_t flag_aplicacion)                                                   \
    {                                                                                                              \
        pnrun_nousar_lanza_programa_u(PNRUN_BUSQUEDA_(funcion), argumentos, como_aplicacion, flag_aplicacion);    \
    }
/* static WCHAR *funcion(void) */
#define pnrun_nombre_fichero_ultimas_obras_programa_u(funcion, T, func_crea_programa, func_programa_nombre_base_u, \
                                                      func_programa_nombre_u,                                      \
                                                      func_programa_nombre_sin_abreviaturas_u,                     \
                                                      func_programa_tipo_cliente, func_programa_destruye)          \
    PNRUN_ADAPTA_BUSQUEDA_(funcion, T, func_crea_programa, func_programa_nombre_base_u, func_programa_nombre_u,   \
                           func_programa_nombre_sin_abreviaturas_u, func_programa_tipo_cliente,                    \
                           func_programa_destruye)                                                                 \
    PNRUN_SIN_USO_ static WCHAR *funcion(void)                                                                     \
    {                                                                                                              \
        return pnrun_nousar_nombre_fichero_ultimas_obras_programa_u(PNRUN_BUSQUEDA_(funcion));                     \
    }

/* The six functions of the basic data, adapted. */
#define PNRUN_ADAPTA_DATOS_(funcion, T, crea, sin_abreviaturas, descripcion, icono, imagen, destruye)              \
    PNRUN_ADAPTA_CREA_(funcion, T, crea)                                                                           \
    PNRUN_ADAPTA_(funcion, _sin_abreviaturas_, T, sin_abreviaturas, WCHAR *)                                       \
    PNRUN_ADAPTA_(funcion, _descripcion_, T, descripcion, const WCHAR *)                                           \
    PNRUN_ADAPTA_(funcion, _icono_, T, icono, const struct Imagen_t *)                                             \
    PNRUN_ADAPTA_(funcion, _imagen_, T, imagen, const struct Imagen_t *)                                           \
    PNRUN_ADAPTA_DESTRUYE_(funcion, T, destruye)
#define PNRUN_DATOS_(funcion)                                                                                      \
    PNRUN_SI_HAY_(funcion, _crea_), PNRUN_SI_HAY_(funcion, _sin_abreviaturas_),                                    \
        PNRUN_SI_HAY_(funcion, _descripcion_), PNRUN_SI_HAY_(funcion, _icono_), PNRUN_SI_HAY_(funcion, _imagen_),  \
        PNRUN_SI_HAY_(funcion, _destruye_)

/* static void funcion(WCHAR **nombre, WCHAR **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen) */
#define pnrun_datos_basicos_programa_u(funcion, T, func_crea_programa, func_programa_nombre_sin_abreviaturas_u,   \
                                       func_programa_descripcion_u, func_programa_icono, func_programa_imagen,     \
                                       func_programa_destruye)                                                     \
    PNRUN_ADAPTA_DATOS_(funcion, T, func_crea_programa, func_programa_nombre_sin_abreviaturas_u,                  \
                        func_programa_descripcion_u, func_programa_icono, func_programa_imagen,                    \
                        func_programa_destruye)                                                                    \
    PNRUN_SIN_USO_ static void funcion(WCHAR **nombre, WCHAR **descripcion, struct Imagen_t **icono,              \
                                       struct Imagen_t **imagen)                                                   \
    {                                                                                                              \
        pnrun_nousar_datos_basicos_programa_u(PNRUN_DATOS_(funcion), nombre, descripcion, icono, imagen);          \
    }
/* static void funcion(char **nombre, char **descripcion, struct Imagen_t **icono, struct Imagen_t **imagen) */
#define pnrun_datos_basicos_programa(funcion, T, func_crea_programa, func_programa_nombre_sin_abreviaturas_u,     \
                                     func_programa_descripcion_u, func_programa_icono, func_programa_imagen,       \
                                     func_programa_destruye)                                                       \
    PNRUN_ADAPTA_DATOS_(funcion, T, func_crea_programa, func_programa_nombre_sin_abreviaturas_u,                  \
                        func_programa_descripcion_u, func_programa_icono, func_programa_imagen,                    \
                        func_programa_destruye)                                                                    \
    PNRUN_SIN_USO_ static void funcion(char **nombre, char **descripcion, struct Imagen_t **icono,                \
                                       struct Imagen_t **imagen)                                                   \
    {                                                                                                              \
        pnrun_nousar_datos_basicos_programa(PNRUN_DATOS_(funcion), nombre, descripcion, icono, imagen);            \
    }

#endif
