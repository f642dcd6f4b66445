/* Serialisation service of the basic services library: data streams (in memory or in a file)
   and the writers and readers of the values a host keeps in them.

   The stream format, version 1, little-endian everywhere, no padding:
     header (written at open)  "VOSV" (56 4F 53 56), u32 format version 1
     uchar                     1 byte
     cadena                    u32 byte count, or FF FF FF FF for a null text; the bytes
                               (Windows-1252), no NUL, no terminator
     arr_double                u32 count (FF FF FF FF: null array); count x IEEE-754 binary64,
                               bit pattern kept
     arr_cadenas               u32 count (or the null mark); count x cadena
     arr_punteros              u32 count (or the null mark); each element by the element
                               writer or reader

   Writers take the value and then the stream; readers take the stream and answer a new value
   that the caller owns. Reading is bounded: a count or a length is taken only when it fits in
   what remains (8 bytes a double, 4 a text, 1 an element). A stream that runs short, a NUL
   inside a text, a wrong header or another format version is a fault: the first fault is kept
   with its kind and offset, and from then on every read answers 0 or null and reads nothing.
   Bytes after the last value read are no fault: a host's other data may follow.
   A null stream or a read of a stream being written (or a write of one being read) is a
   program error: reported, the call changes nothing (the misuse faults the stream). */
#ifndef PLATAFORMA_VEMOSAVE_H
#define PLATAFORMA_VEMOSAVE_H

#include <plataforma/arrays.h>
#include <plataforma/funciones.h>
#include <plataforma/vobase.h>

#ifdef __cplusplus
#include <cstddef>
#endif

/* A data stream. */
struct vemosave_t;

/* Element functions of pointer arrays, held with an adapter that calls them through their
   own type (as plataforma/funciones.h does): a writer `void f(const T *, struct vemosave_t *)`
   writes the element given, a reader `T *f(struct vemosave_t *)` answers a new element read
   from the stream. C++ callers pass the function itself; C callers VEMOSAVE_GRABADOR(f) and
   VEMOSAVE_LECTOR(f), which call it as `void f(const void *, ...)` and `void *f(...)`. */
typedef struct vemosave_grabador_t {
    void (*llama)(vo_FPtr_generica funcion, const void *elemento, struct vemosave_t *fichero);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vemosave_grabador_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename T>
    vemosave_grabador_t(void (*f)(const T *, struct vemosave_t *))
        : llama(&adapta<T>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    template <typename T>
    static void adapta(vo_FPtr_generica f, const void *elemento, struct vemosave_t *fichero)
    {
        reinterpret_cast<void (*)(const T *, struct vemosave_t *)>(f)(static_cast<const T *>(elemento), fichero);
    }
#endif
} vemosave_grabador_t;

typedef struct vemosave_lector_t {
    void *(*llama)(vo_FPtr_generica funcion, struct vemosave_t *fichero);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vemosave_lector_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename T>
    vemosave_lector_t(T *(*f)(struct vemosave_t *)) : llama(&adapta<T>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    template <typename T>
    static void *adapta(vo_FPtr_generica f, struct vemosave_t *fichero)
    {
        return reinterpret_cast<T *(*)(struct vemosave_t *)>(f)(fichero);
    }
#endif
} vemosave_lector_t;

#ifdef __cplusplus
#define VEMOSAVE_GRABADOR(f) (vemosave_grabador_t(f))
#define VEMOSAVE_LECTOR(f) (vemosave_lector_t(f))
#else
#define VEMOSAVE_GRABADOR(f) ((vemosave_grabador_t){vemosave_llama_grabador_c, (vo_FPtr_generica)(f)})
#define VEMOSAVE_LECTOR(f) ((vemosave_lector_t){vemosave_llama_lector_c, (vo_FPtr_generica)(f)})
#endif

VO_EXTERN_C_BEGIN

/* The first fault of a stream. */
typedef enum vemosave_error_t {
    VEMOSAVE_SIN_ERROR = 0,
    VEMOSAVE_ERROR_FIN_DE_DATOS = 1, /* a value or a count ran past the end */
    VEMOSAVE_ERROR_NUL_EN_TEXTO = 2, /* a text holds a NUL byte */
    VEMOSAVE_ERROR_CABECERA = 3,     /* the stream does not begin with "VOSV" */
    VEMOSAVE_ERROR_VERSION = 4,      /* a format version other than 1 */
    VEMOSAVE_ERROR_FICHERO = 5,      /* the file could not be opened, read or written */
    VEMOSAVE_ERROR_USO = 6           /* read while writing, written while reading, too large */
} vemosave_error_t;

/* The stream format version written and read. */
#define VEMOSAVE_VERSION_FORMATO 1u

/* ---- Streams ---- */

/* Returns a new stream in memory, open for writing (its header written); rewind it to read
   back what was written. Closed with vemosave_cierra. */
struct vemosave_t *vemosave_crea_memoria(void);
/* Turns a stream in memory to reading from its first byte (the header is checked again). */
void vemosave_rebobina(struct vemosave_t *fichero);
/* Returns a new stream for reading over a copy of `num_bytes` bytes at `bytes` (null only
   with 0 bytes); the header is checked at once. */
struct vemosave_t *vemosave_abre_memoria(const void *bytes, size_t num_bytes);
/* Returns a new stream for reading the whole file `ruta` (required). A file that cannot be
   read gives a stream whose fault is VEMOSAVE_ERROR_FICHERO. */
struct vemosave_t *vemosave_abre_fichero_lectura(const char *ruta);
/* Returns a new stream writing the file `ruta` (required) through a temporary file beside it,
   renamed over `ruta` when the stream is closed without fault: a failed write leaves the old
   file as it was. A temporary that cannot be made faults the stream (VEMOSAVE_ERROR_FICHERO). */
struct vemosave_t *vemosave_abre_fichero_escritura(const char *ruta);
/* Closes and frees `*fichero` (null tolerated) and clears the pointer. A file being written
   is completed. Answers CIERTO when everything went without fault, FALSO otherwise (and for
   a null stream). */
VOBOOL vemosave_cierra(struct vemosave_t **fichero);

/* CIERTO when the stream has a fault (a null stream is reported and answers CIERTO). */
VOBOOL vemosave_hay_error(const struct vemosave_t *fichero);
/* The first fault, and the offset of the byte where it was found (0 without fault). */
vemosave_error_t vemosave_tipo_error(const struct vemosave_t *fichero);
size_t vemosave_desplazamiento_error(const struct vemosave_t *fichero);
/* The offset of the next byte to read. */
size_t vemosave_posicion(const struct vemosave_t *fichero);
/* The bytes of a stream in memory (written so far, or being read), header included; borrowed
   until the stream changes. `num_bytes` (required) receives their number. */
const unsigned char *vemosave_bytes(const struct vemosave_t *fichero, size_t *num_bytes);

/* ---- Values ---- */

void vemosave_graba_uchar(unsigned char valor, struct vemosave_t *fichero);
/* The byte read, or 0. */
unsigned char vemosave_lee_uchar(struct vemosave_t *fichero);
/* `cadena` may be null. */
void vemosave_graba_cadena(const char *cadena, struct vemosave_t *fichero);
/* Returns a new text (freed with vemostr_destruye), or null for a null text or a fault. */
char *vemosave_lee_cadena(struct vemosave_t *fichero);
/* `array` may be null. */
void vemosave_graba_arr_double(const ArrDouble *array, struct vemosave_t *fichero);
/* Returns a new array (arr_DestruyeDouble), or null for a null array or a fault. */
ArrDouble *vemosave_lee_arr_double(struct vemosave_t *fichero);
/* `array` may be null; so may its texts. */
void vemosave_graba_arr_cadenas(const ArrCadena *array, struct vemosave_t *fichero);
/* Returns a new array (arr_DestruyeCADENA), or null for a null array or a fault. */
ArrCadena *vemosave_lee_arr_cadenas(struct vemosave_t *fichero);

/* The adapters of the C forms. */
void vemosave_llama_grabador_c(vo_FPtr_generica f, const void *elemento, struct vemosave_t *fichero);
void *vemosave_llama_lector_c(vo_FPtr_generica f, struct vemosave_t *fichero);

/* `array` may be null; each element (empty slots included) goes through `graba` (required). */
void vemosave_graba_arr_punteros(const ArrPuntero *array, struct vemosave_t *fichero, vemosave_grabador_t graba);
/* Returns a new untyped pointer array (the array library's generic form) of the elements
   that `lee` (required) answers, or null for a null array or a fault before the count. A
   fault among the elements ends the reading and answers the elements read so far, so the
   caller, who knows how, destroys them. */
ArrPuntero *vemosave_lee_arr_punteros(struct vemosave_t *fichero, vemosave_lector_t lee);

VO_EXTERN_C_END

#endif
