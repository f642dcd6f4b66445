/* Array code-generation library: composed lower-case C names, C string literals, valid C
   identifiers, and the C definitions of constant arrays written into an output context of the
   text-output library.

   A definition is a function without arguments that returns a new array, written one line
   per element (i from 0):
       CONSTRUCTOR(static ArrDouble *, <name>, (void))
       {
           ArrDouble *valores;

           valores = arr_CreaDouble(<n>);
           arr_SetDouble(valores, <i>, <value>);
           return valores;
       }
   and for texts "ArrCadena *cadenas;", "cadenas = arr_CreaCADENA(0);",
   "arr_AppendCADENA(cadenas, "<literal>");" (NULL for a null text) and "return cadenas;".
   The statements are indented by four blanks; the fourth line is empty. A value is written
   in the shortest form that reads back exactly, with ".0" added when it has neither a point
   nor an exponent; NaN and the infinities as NAN, INFINITY and -INFINITY. */
#ifndef PLATAFORMA_UTILAGCO_H
#define PLATAFORMA_UTILAGCO_H

#include <plataforma/arrays.h>
#include <plataforma/ctxt.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A writer of the text-output library: ctxt_escr_string or ctxt_escr_string_sin_salto_de_linea. */
typedef void (*utilagco_FPtr_escribe)(const char *texto, struct ctxt_t *contexto);
/* Called with the context and each value after its line is written. */
typedef void (*adoubgen_FPtr_comprueba_valor)(struct ctxt_t *contexto, double valor);

/* Returns a new C name made of `a` and `b` (both required) joined by "_" (no "_" when either
   is empty): A-Z lowered, every byte outside A-Z, a-z, 0-9 and "_" written as "_". Freed with
   vemostr_destruye. */
char *utilagco_nombre_compuesto_en_minusculas(const char *a, const char *b);
/* Returns a new text that, between double quotes, is a C string literal of `texto`
   (required): \\ \" \n \t \r, other bytes below 0x20, 0x7F and above as three-digit octal
   escapes, and a "?" that follows a "?" and precedes one of =(/)'<!>- as \?. Freed with
   vemostr_destruye. */
char *utilagco_escapa_literal_c(const char *texto);

/* CIERTO when `texto` (required) is a valid C identifier: an ASCII letter or "_", then letters,
   digits or "_", and not a keyword of C (C11 and C23). */
VOBOOL utilagco_es_identificador_valido_c(const char *texto);
/* Returns a new wide text saying that `texto` (required; 8-bit) is not a valid C identifier,
   freed with widestr_destruye. */
WCHAR *utilagco_mensaje_identificador_no_valido_u(const char *texto);

/* Writes the definition of the doubles of `valores` under the C name `nombre`: whole lines
   with `escribe_linea`, the first in pieces with `escribe_texto`; `comprueba_valor` (may be
   null) is called after each value's line. `opcion` is 1 at every call of this library's
   callers; the stand-in accepts it and writes the same text for any value. */
void adoubgen_escribe_definicion_c(struct ctxt_t *contexto, const char *nombre, int16_t opcion,
                                   const ArrDouble *valores, adoubgen_FPtr_comprueba_valor comprueba_valor,
                                   utilagco_FPtr_escribe escribe_linea, utilagco_FPtr_escribe escribe_texto);
/* The same for the texts of `cadenas`, each written as a C literal. */
void acadegen_escribe_definicion_basica_c(struct ctxt_t *contexto, const char *nombre, int16_t opcion,
                                          const ArrCadena *cadenas, utilagco_FPtr_escribe escribe_linea,
                                          utilagco_FPtr_escribe escribe_texto);

VO_EXTERN_C_END

#endif
