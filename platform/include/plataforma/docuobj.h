/* Document library: documents as trees of objects (paragraphs, texts, tables, images,
   styles), kept in memory. */
#ifndef PLATAFORMA_DOCUOBJ_H
#define PLATAFORMA_DOCUOBJ_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A document, or an object of one. */
struct Documento_t;

/* Returns a new empty document named `nombre` (copied; null is empty), destroyed with
   docuobj_destruye. */
struct Documento_t *docuobj_creaDocumento(const char *nombre);
/* Destroys `*documento` with all it holds (null tolerated) and clears the pointer. */
void docuobj_destruye(struct Documento_t **documento);

/* Number of documents alive, for tests. */
ULONG docuobj_num_vivos(void);

VO_EXTERN_C_END

#endif
