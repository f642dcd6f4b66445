/* Images of the component toolkit: the form of an embedded image resource, loading a toolkit
   image from it, and the operations on images that the library calls. */
#ifndef PLATAFORMA_IMAGEN_H
#define PLATAFORMA_IMAGEN_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A toolkit image; opaque. */
struct Imagen_t;

/* File kinds of an embedded image (2 is not used). */
#define RECURSO_IMAGEN_ICO ((uint32_t)0)
#define RECURSO_IMAGEN_BMP ((uint32_t)1)
#define RECURSO_IMAGEN_JPEG ((uint32_t)3)

/* Both records are read by position: packed to 2 bytes, little-endian. A field that is not
   on its natural boundary is read and written with memcpy. */
#pragma pack(push, 2)

/* One static block per embedded image (24 bytes). */
typedef struct datos_recurso_imagen_t {
    const void *bytes_fichero;   /* the whole file, byte for byte as on disk; borrowed */
    uint64_t num_bytes_fichero;  /* its size in bytes */
    uint64_t reservado;          /* always 0 */
} datos_recurso_imagen_t;

/* Descriptor filled by an image kind function (12 bytes). */
typedef struct recurso_imagen_t {
    uint32_t tipo_imagen;                   /* RECURSO_IMAGEN_ICO, _BMP or _JPEG */
    datos_recurso_imagen_t *datos_recurso;  /* offset 4: misaligned; borrowed */
} recurso_imagen_t;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(datos_recurso_imagen_t) == 24, "datos_recurso_imagen_t is 24 bytes");
static_assert(offsetof(datos_recurso_imagen_t, bytes_fichero) == 0, "bytes_fichero at 0");
static_assert(offsetof(datos_recurso_imagen_t, num_bytes_fichero) == 8, "num_bytes_fichero at 8");
static_assert(offsetof(datos_recurso_imagen_t, reservado) == 16, "reservado at 16");
static_assert(sizeof(recurso_imagen_t) == 12, "recurso_imagen_t is 12 bytes");
static_assert(offsetof(recurso_imagen_t, tipo_imagen) == 0, "tipo_imagen at 0");
static_assert(offsetof(recurso_imagen_t, datos_recurso) == 4, "datos_recurso at 4");
#else
_Static_assert(sizeof(datos_recurso_imagen_t) == 24, "datos_recurso_imagen_t is 24 bytes");
_Static_assert(offsetof(datos_recurso_imagen_t, bytes_fichero) == 0, "bytes_fichero at 0");
_Static_assert(offsetof(datos_recurso_imagen_t, num_bytes_fichero) == 8, "num_bytes_fichero at 8");
_Static_assert(offsetof(datos_recurso_imagen_t, reservado) == 16, "reservado at 16");
_Static_assert(sizeof(recurso_imagen_t) == 12, "recurso_imagen_t is 12 bytes");
_Static_assert(offsetof(recurso_imagen_t, tipo_imagen) == 0, "tipo_imagen at 0");
_Static_assert(offsetof(recurso_imagen_t, datos_recurso) == 4, "datos_recurso at 4");
#endif

/* Image kind function: writes the kind and then its data function's block address into the
   descriptor that the caller supplies. */
typedef void (*imagen_FPtr_recurso)(recurso_imagen_t *recurso);
/* Image data function: refills its static block (file address, size, 0) at every call and
   returns the block's address; borrowed, lives as long as the library that holds it. */
typedef datos_recurso_imagen_t *(*imagen_FPtr_datos_recurso)(void);

/* Returns a new image read from the embedded file that `func_recurso` describes, owned by the
   caller (freed with imagen_destruye or handed to a component that takes it over). `reservado`
   is always 0; `origen` is the calling module's source tag and `nombre` the image's load name.
   Every call builds a new image, which reads the file in place: its bytes must outlive the
   image (an embedded file lives as long as its library). A missing, malformed or truncated
   file is reported and gives null. */
struct Imagen_t *imagen_nousar_carga_recurso(imagen_FPtr_recurso func_recurso, ULONG reservado,
                                             const char *origen, const char *nombre);

/* Returns a new copy of `imagen`, owned by the caller; null is reported and gives null. */
struct Imagen_t *imagen_copia(const struct Imagen_t *imagen);
/* As imagen_copia; null gives null without a report. */
struct Imagen_t *imagen_copia_opcional(const struct Imagen_t *imagen);
/* Frees `*imagen` (null tolerated) and clears it. */
void imagen_destruye(struct Imagen_t **imagen);
/* The colour (0xRRGGBB) that surrounds the picture. The stand-in reads no pixels: every image
   answers white, 0xFFFFFF. A null image is reported and answers white too. */
ULONG imagen_dame_color_fondo_rgb(const struct Imagen_t *imagen);

/* Width and height in pixels of the picture an image shows (for an icon of several sizes,
   its smallest). Either address may be null; a null image is reported and gives 0 by 0. */
void imagen_getDimension(const struct Imagen_t *imagen, ULONG *ancho, ULONG *alto);
ULONG imagen_getAncho(const struct Imagen_t *imagen);
ULONG imagen_getAlto(const struct Imagen_t *imagen);

/* Whether both show the same picture: same kind, size and file (two loads of one resource
   are equal). Two nulls are equal; a null and an image are not. */
VOBOOL imagen_sonIguales(const struct Imagen_t *imagen_1, const struct Imagen_t *imagen_2);

/* Palette: the icon of a list button, made of a plain icon and its list-button variant.
   Takes over both images (they are destroyed on failure) and returns a new image, owned by
   the caller; a missing one, or one image given as both, is reported and gives null. */
struct Imagen_t *pnpaleta_icono(struct Imagen_t *imagen, struct Imagen_t *imagen_lista);

/* Returns a new image, owned by the caller, that shows `superpuesta` drawn over `base` at
   x, y of the base, `color_transparente` (0xRRGGBB) showing through where
   `con_transparencia` is 1. It holds copies of both: the caller keeps its two images. A null
   image is reported and gives null. */
struct Imagen_t *imagen_crea_imagen_superpuesta(const struct Imagen_t *base, const struct Imagen_t *superpuesta,
                                                ULONG x, ULONG y, VOBOOL con_transparencia,
                                                ULONG color_transparente);

/* The load name of an image ("simbloq"); a copy keeps it, an overlaid image is named
   "base+overlay". Borrowed while the image lives; "" for null or an image made by code. For
   tests and describe. */
const char *imagen_nombre(const struct Imagen_t *imagen);
/* Returns a new image of the toolkit's own, predefined image `numero`, at `ancho` by `alto`
   pixels; it has no file. Owned by the caller, as a loaded image. */
struct Imagen_t *imagen_creaPredefinida(ULONG numero, ULONG ancho, ULONG alto);

/* Number of images alive (made and not yet destroyed), for tests. */
size_t imagen_num_vivas(void);

VO_EXTERN_C_END

#endif
