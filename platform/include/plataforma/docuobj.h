/* Document library: documents as trees of objects (texts, line breaks, tables of cells),
   kept in memory. Texts are kept as UTF-16; 8-bit ones are Windows-1252. */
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

/* Number of documents and cells alive, for tests. */
ULONG docuobj_num_vivos(void);

/* Appends a copy of the 8-bit text `texto` (required) to `documento`; `objeto` (may be null)
   receives the new text object, borrowed from the document. */
void docuobj_anadeObjetoTexto(struct Documento_t *documento, const char *texto, struct Documento_t **objeto);
/* Appends a line break. */
void docuobj_saltoDeLinea(struct Documento_t *documento);
/* Returns a new table cell holding a copy of the 8-bit text `texto` (required), destroyed with
   docuobj_destruye unless a table takes it over. */
struct Documento_t *docuobj_creaCelda(const char *texto);

/* Returns a new UTF-8 text of the document, one indented line per object, freed with
   vemostr_destruye: "documento", "texto" with its text between quotes, "salto_de_linea",
   "tabla" (with "todas_las_lineas" and "cerrada" when so) and each of its cells as
   "celda <row>,<column> estilo <style>" above its content. For tests. */
char *docuobj_describe(const struct Documento_t *documento);

/* ---- Document tables ---- */

/* A table of cells placed by row and column, each cell a document object. */
struct TablaDocumento_t;
/* Destroys a cell of a table: docuobj_destruye. */
typedef void (*docuobj_FPtr_destruye_celda)(struct Documento_t **celda);

/* Returns a new empty table whose cells are destroyed with `destruye_celda` (required). It is
   freed by the document it is handed to. */
struct TablaDocumento_t *nousar_tabla_crea(docuobj_FPtr_destruye_celda destruye_celda);
/* Places `celda` at (`fila`, `columna`) with the style `estilo` and takes it over; `opcion` is
   0 at every call (the form without a zone). A cell given to a closed table is reported and
   destroyed. */
void nousar_tabla_anade_celda(struct TablaDocumento_t *tabla, struct Documento_t *celda, ULONG fila, ULONG columna,
                              ULONG estilo, ULONG opcion);
/* Draws every grid line of the table; `opcion` is 0 at every call. */
void nousar_tabla_todas_las_lineas(struct TablaDocumento_t *tabla, ULONG opcion);
/* Finishes the table: no cell is placed after it. */
void nousar_tabla_cerrar(struct TablaDocumento_t *tabla);
/* Appends the finished table `*tabla` to `documento`, taking it over and clearing the pointer;
   `objeto` (may be null) receives the table's object, borrowed from the document. */
void docuobj_anadeObjetoTabla(struct Documento_t *documento, struct TablaDocumento_t **tabla,
                              struct Documento_t **objeto);

VO_EXTERN_C_END

#endif
