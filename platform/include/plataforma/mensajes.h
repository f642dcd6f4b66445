/* Messages service: the texts of message records in the current language of the user
   interface. A record is known by the function that fills it; a module passes the function's
   address to the lookup of its catalogue. */
#ifndef PLATAFORMA_MENSAJES_H
#define PLATAFORMA_MENSAJES_H

#include <plataforma/vobase.h>

#include <assert.h>

VO_EXTERN_C_BEGIN

/* Language slots of a record: 0 is Spanish (the default language), 8 English. */
#define MENSAJES_NUM_IDIOMAS 41
#define MENSAJES_IDIOMA_ESPANOL ((ULONG)0)
#define MENSAJES_IDIOMA_INGLES ((ULONG)8)

/* A message record, read by position: packed, 352 bytes. Every text starts with the
   translation-id prefix "<id>" of long_prefijo_id characters (0: no prefix). All pointers
   refer to constant data that lives as long as the library holding the record. */
#pragma pack(push, 2)
typedef struct mensaje_original_t {
    const char *fichero_catalogo;                     /* "pntabla.msg" */
    uint32_t num_mensaje;                             /* number inside the catalogue */
    uint32_t long_prefijo_id;                         /* 7 for "<74721>", 8 for "<183369>" */
    const WCHAR *textos_idioma[MENSAJES_NUM_IDIOMAS]; /* one text per language slot */
    const void *cierre;                               /* always null */
} mensaje_original_t;
#pragma pack(pop)

static_assert(sizeof(mensaje_original_t) == 352, "mensaje_original_t is 352 bytes");
static_assert(offsetof(mensaje_original_t, fichero_catalogo) == 0, "fichero_catalogo at 0");
static_assert(offsetof(mensaje_original_t, num_mensaje) == 8, "num_mensaje at 8");
static_assert(offsetof(mensaje_original_t, long_prefijo_id) == 12, "long_prefijo_id at 12");
static_assert(offsetof(mensaje_original_t, textos_idioma) == 16, "textos_idioma at 16");
static_assert(offsetof(mensaje_original_t, cierre) == 344, "closing null at 344");

/* A record function: returns the same filled record at every call. */
typedef mensaje_original_t (*mensajes_FPtr_original)(void);

/* The text of a record of one of the library's own catalogues in the current language,
   without its prefix. Borrowed, never null: a null function or a faulty record is reported
   and answers an empty text. */
const WCHAR *nousar_msglocal_original_u(mensajes_FPtr_original funcion_mensaje);
/* The same for a record of a sibling catalogue (the shared records). */
const WCHAR *nousar_original_u(mensajes_FPtr_original funcion_mensaje);

/* The current language slot (0 to 40); Spanish until the host sets another. */
ULONG mensajes_idioma_actual(void);
/* Sets the current language slot; a slot out of range is reported and the old one kept. */
void mensajes_set_idioma_actual(ULONG idioma);

VO_EXTERN_C_END

#endif
