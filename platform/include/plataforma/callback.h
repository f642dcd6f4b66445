/* Callback library: a handler and the packed data block it is given, launched later without
   or with a datum and answering nothing, a VOBOOL, a 32-bit value or a pointer. */
#ifndef PLATAFORMA_CALLBACK_H
#define PLATAFORMA_CALLBACK_H

#include <plataforma/memoria.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

typedef struct Callback_t Callback;

/* Handlers receive only the callback's block (borrowed for the call). A launch with a datum
   first writes the datum, as an 8-byte pointer, at offset 0 of the block: a callback launched
   with a datum is made with a leading 8-byte slot (0) that receives it. */
typedef void (*callback_FPtr_void)(const vemospy_bloque_t *bloque);
typedef VOBOOL (*callback_FPtr_vobool)(const vemospy_bloque_t *bloque);
typedef ULONG (*callback_FPtr_ulong)(const vemospy_bloque_t *bloque);
typedef void *(*callback_FPtr_puntero)(const vemospy_bloque_t *bloque);

/* What a handler answers; recorded when the callback is made. */
typedef enum callback_tipo_t {
    CALLBACK_TIPO_VOID = 0,
    CALLBACK_TIPO_VOBOOL = 1,
    CALLBACK_TIPO_ULONG = 2,
    CALLBACK_TIPO_PUNTERO = 3
} callback_tipo_t;

/* Any handler, converted for storage; it is called back only through its own type. */
typedef void (*callback_FPtr_generico)(void);

/* Returns a new callback, freed with callback_nousar_destruye; takes over `bloque` (null is
   an empty block). Call it through callback_nousar_crea, which finds `tipo` from the
   handler's type. */
Callback *callback_nousar_crea_de_tipo(callback_tipo_t tipo, callback_FPtr_generico manejador,
                                       vemospy_bloque_t *bloque);

/* Launches without a datum. Any handler may be launched for nothing, its answer dropped; the
   other launchers need a handler of their own kind (a mismatch is reported and answers
   FALSO, 0 or null). The callback is borrowed and not touched after the handler returns, so
   a handler may destroy it. */
void callback_nousar_lanza_void(const Callback *callback);
VOBOOL callback_nousar_lanza_vobool(const Callback *callback);
void *callback_nousar_lanza_puntero(const Callback *callback);

/* Launches with a datum, written first into the leading 8-byte slot of the block (a block
   without one is reported and the handler is not called). `dato` is borrowed. */
void callback_nousar_lanza_void_dato(Callback *callback, const void *dato);
VOBOOL callback_nousar_lanza_vobool_dato(Callback *callback, const void *dato);
ULONG callback_nousar_lanza_ulong_dato(Callback *callback, const void *dato);
void *callback_nousar_lanza_puntero_dato(Callback *callback, const void *dato);
/* Launches with two data, written first into the two leading 8-byte slots of the block (a
   block shorter than 16 bytes is reported and the handler is not called); the answer is
   dropped. Both are borrowed. */
void callback_nousar_lanza_void_dato_2(Callback *callback, const void *dato1, const void *dato2);
/* The datum is the address of the caller's pointer (not null), so that the handler may
   replace what it points to. */
void *callback_nousar_lanza_puntero_dato_PP(Callback *callback, void **dato_pp);

/* Frees `*callback` and its block (null tolerated) and clears it. */
void callback_nousar_destruye(Callback **callback);

/* Number of callbacks alive (made and not yet destroyed), for tests. */
size_t callback_num_vivos(void);

VO_EXTERN_C_END

#ifdef __cplusplus
/* C++ callers: one overload per handler kind, so a handler of any other type does not build. */
inline Callback *callback_nousar_crea(callback_FPtr_void manejador, vemospy_bloque_t *bloque)
{
    return callback_nousar_crea_de_tipo(CALLBACK_TIPO_VOID,
                                        reinterpret_cast<callback_FPtr_generico>(manejador), bloque);
}
inline Callback *callback_nousar_crea(callback_FPtr_vobool manejador, vemospy_bloque_t *bloque)
{
    return callback_nousar_crea_de_tipo(CALLBACK_TIPO_VOBOOL,
                                        reinterpret_cast<callback_FPtr_generico>(manejador), bloque);
}
inline Callback *callback_nousar_crea(callback_FPtr_ulong manejador, vemospy_bloque_t *bloque)
{
    return callback_nousar_crea_de_tipo(CALLBACK_TIPO_ULONG,
                                        reinterpret_cast<callback_FPtr_generico>(manejador), bloque);
}
inline Callback *callback_nousar_crea(callback_FPtr_puntero manejador, vemospy_bloque_t *bloque)
{
    return callback_nousar_crea_de_tipo(CALLBACK_TIPO_PUNTERO,
                                        reinterpret_cast<callback_FPtr_generico>(manejador), bloque);
}
#else
/* C callers: the handler's type picks the kind; a handler of any other type does not build. */
#define callback_nousar_crea(manejador, bloque)                                               \
    callback_nousar_crea_de_tipo(_Generic((manejador),                                        \
                                     callback_FPtr_void: CALLBACK_TIPO_VOID,                  \
                                     callback_FPtr_vobool: CALLBACK_TIPO_VOBOOL,              \
                                     callback_FPtr_ulong: CALLBACK_TIPO_ULONG,                \
                                     callback_FPtr_puntero: CALLBACK_TIPO_PUNTERO),           \
                                 (callback_FPtr_generico)(manejador), (bloque))
#endif

#endif
