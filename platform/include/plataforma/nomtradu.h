/* Name-translation library: records of a variable name with its translations, kept in data
   streams. A record on a stream is the name as a cadena (never null) followed by its
   translations as an arr_cadenas (see vemosave.h). */
#ifndef PLATAFORMA_NOMTRADU_H
#define PLATAFORMA_NOMTRADU_H

#include <plataforma/arrays.h>
#include <plataforma/vemosave.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A translated-name record. */
struct nomtradu_t;

/* Returns a new record of copies of `nombre_variable` (required) and of `traducciones` (may
   be null), destroyed with nomtradu_destruye. */
struct nomtradu_t *nomtradu_crea(const char *nombre_variable, const ArrCadena *traducciones);
/* Reads one record and returns it new, or null when the stream has a fault or the record
   has no name (both of its parts are read either way). */
struct nomtradu_t *nomtradu_lee(struct vemosave_t *fichero);
/* Writes `registro` (required). */
void nomtradu_graba(const struct nomtradu_t *registro, struct vemosave_t *fichero);
/* The variable name, borrowed from the record. */
const char *nomtradu_nombre_variable(const struct nomtradu_t *registro);
/* Frees `*registro` (null tolerated) and clears the pointer. */
void nomtradu_destruye(struct nomtradu_t **registro);

VO_EXTERN_C_END

#endif
