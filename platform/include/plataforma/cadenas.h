/* String library: 8-bit texts (Windows-1252; cad_*, vemostr_*), wide texts (UTF-16;
   widestr_*) and the formatters into new texts.

   Callers tracking: every operation named nousar_ takes the calling module's source tag and
   source line after its own arguments (the formatters before the format, which comes last
   with its values). A program error is reported under that tag and line, so the report names
   the caller. Call them through the macro of the same name without "nousar_", which passes
   VO_ORIGEN and __LINE__; the including file defines VO_ORIGEN.

   New wide texts are freed with widestr_destruye (or widestr_fun_destruye), new 8-bit texts
   with vemostr_destruye. A null argument where a text is required is reported and the
   operation takes a neutral exit: no new text (null), a length of 0, FALSO, "none". */
#ifndef PLATAFORMA_CADENAS_H
#define PLATAFORMA_CADENAS_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* ---- Wide texts: copies and destruction ---- */

/* Returns a new copy of `cadena` (required). */
WCHAR *widestr_nousar_copia(const WCHAR *cadena, const char *origen, int linea);
/* Returns a new copy of `cadena`, or null when it is null. */
WCHAR *widestr_nousar_copia_opcional(const WCHAR *cadena, const char *origen, int linea);
/* Frees `*cadena` (null tolerated) and clears it; the address is required. */
void widestr_nousar_destruye(WCHAR **cadena, const char *origen, int linea);
/* As widestr_nousar_destruye, and a null address is tolerated too. */
void widestr_nousar_destruye_opcional(WCHAR **cadena, const char *origen, int linea);
/* Destroy function for data attached by type name ("WCHAR *"): frees the wide text held at
   `cadena` and clears it. */
void widestr_fun_destruye(void **cadena);
/* Returns a new text of `num` copies of `caracter`. */
WCHAR *widestr_nousar_creacadena_con_caracter(ULONG num, WCHAR caracter, const char *origen, int linea);

/* ---- Wide texts: queries ---- */

/* Number of UTF-16 units before the terminating null. */
ULONG widestr_nousar_longitud(const WCHAR *cadena, const char *origen, int linea);
/* Exact equality, unit by unit. Null is a value: two nulls are equal, null and a text not. */
VOBOOL widestr_nousar_cadenas_iguales(const WCHAR *cadena1, const WCHAR *cadena2, const char *origen, int linea);
/* The library's ordering: negative, 0 or positive, without regard to case. */
int widestr_nousar_compara(const WCHAR *cadena1, const WCHAR *cadena2, const char *origen, int linea);
/* Ordering by UTF-16 unit: upper and lower case differ. */
int widestr_nousar_compara_distinguiendo_may_y_min(const WCHAR *cadena1, const WCHAR *cadena2,
                                                    const char *origen, int linea);
/* CIERTO when `cadena` is the empty text (a null one is reported and answers CIERTO). */
VOBOOL widestr_nousar_es_cadena_vacia(const WCHAR *cadena, const char *origen, int linea);
/* CIERTO when `cadena` holds nothing but blanks (space, tab, line breaks); the empty text
   is blank (a null one is reported and answers CIERTO). */
VOBOOL widestr_nousar_es_cadena_en_blanco(const WCHAR *cadena, const char *origen, int linea);
/* CIERTO when `cadena` is given and holds something other than blanks; null answers FALSO. */
VOBOOL widestr_nousar_hay_texto(const WCHAR *cadena, const char *origen, int linea);

/* ---- Wide texts: search ---- */

/* CIERTO when `subcadena` occurs in `cadena` (the empty text occurs in every text). */
VOBOOL widestr_nousar_es_subcadena(const WCHAR *cadena, const WCHAR *subcadena, const char *origen, int linea);
/* The first occurrence of `subcadena` in `cadena` (borrowed, inside `cadena`), or null. */
const WCHAR *widestr_nousar_busca_subcadena(const WCHAR *cadena, const WCHAR *subcadena,
                                            const char *origen, int linea);
/* The first occurrence of `palabra` as a whole word: not preceded nor followed by a letter, a
   digit or '_' (borrowed, inside `cadena`), or null. */
const WCHAR *widestr_nousar_busca_palabra(const WCHAR *cadena, const WCHAR *palabra, const char *origen, int linea);
/* Match function for the array library: CIERTO when `subcadena` occurs in `cadena` without
   regard to case. */
VOBOOL widestr_fun_es_subcadena_may_o_min(const WCHAR *cadena, const WCHAR *subcadena);
/* Prefix and suffix tests, exact or without regard to case. */
VOBOOL widestr_nousar_es_subcadena_inicial(const WCHAR *cadena, const WCHAR *inicio, const char *origen, int linea);
VOBOOL widestr_nousar_es_subcadena_inicial_may_o_min(const WCHAR *cadena, const WCHAR *inicio,
                                                     const char *origen, int linea);
VOBOOL widestr_nousar_es_subcadena_final(const WCHAR *cadena, const WCHAR *final, const char *origen, int linea);
VOBOOL widestr_nousar_es_subcadena_final_may_o_min(const WCHAR *cadena, const WCHAR *final,
                                                   const char *origen, int linea);

/* ---- Wide texts: changes ---- */

/* Case and accent folding in place, one unit for one unit: case of every letter of
   Windows-1252, Latin-1, Latin Extended-A and the basic Greek and Cyrillic alphabets, accents
   of the Latin letters; "Ñandú" becomes "ñandú", "ÑANDÚ", "Nandu". */
void widestr_nousar_convertir_a_minusculas(WCHAR *cadena, const char *origen, int linea);
void widestr_nousar_convertir_a_mayusculas(WCHAR *cadena, const char *origen, int linea);
void widestr_nousar_convertir_cadena_sin_acentos(WCHAR *cadena, const char *origen, int linea);
/* Returns a new copy of `cadena` without its trailing spaces and tabs; line breaks stay. */
WCHAR *widestr_nousar_RTrim_cadena(const WCHAR *cadena, const char *origen, int linea);
/* Returns a new copy of `cadena` lengthened with trailing spaces to `longitud` units; a text
   already that long is copied whole. */
WCHAR *widestr_nousar_pad_cadena(const WCHAR *cadena, ULONG longitud, const char *origen, int linea);
/* Replaces `*cadena` by a new text in which every occurrence of `buscar` (not empty) is
   replaced by `reemplazo`, in one pass from the left; the old text is freed. */
void widestr_nousar_reemplaza_todas_cadenas(WCHAR **cadena, const WCHAR *buscar, const WCHAR *reemplazo,
                                            const char *origen, int linea);
/* The number at the start of `cadena` after blanks, always with a decimal point; 0.0 when
   there is none. */
double widestr_nousar_atof(const WCHAR *cadena, const char *origen, int linea);

/* ---- 8-bit texts ---- */

/* Returns a new copy of `cadena` (required). */
char *cad_copia_cadena(const char *cadena);
/* Frees `*cadena` (null tolerated) and clears it; the address is required. */
void vemostr_destruye(char **cadena);
/* Number of bytes before the terminating null. */
ULONG cad_longitud_cadena(const char *cadena);
/* Exact equality. Null is a value: two nulls are equal, null and a text not. */
VOBOOL cad_cadenas_iguales(const char *cadena1, const char *cadena2);
/* CIERTO when `cadena` is the empty text (a null one is reported and answers CIERTO). */
VOBOOL cad_es_cadena_vacia(const char *cadena);
/* CIERTO when `cadena` holds nothing but blanks (a null one is reported and answers CIERTO). */
VOBOOL cad_es_cadena_en_blanco(const char *cadena);
/* CIERTO when `cadena` begins with `inicio`. */
VOBOOL cad_es_subcadena_inicial(const char *cadena, const char *inicio);
/* When `*cadena` begins with `inicio`, replaces it by a new text without that beginning. */
void cad_suprime_subcadena_inicial(char **cadena, const char *inicio);
/* Replaces `*cadena` by a new text with `final` appended; a null `*cadena` counts as empty. */
void cad_concatena(char **cadena, const char *final);

/* ---- Formatting into new texts ----
   The family's format strings keep their Windows meaning: `l` is 32 bits (%lu a ULONG, %ld an
   int), `ll` and `I64` 64 bits, `h` 16 bits; in a wide format %s and %c take wide texts and
   characters, %S, %hs and %hc 8-bit ones; in an 8-bit format %s and %c take 8-bit ones, %S,
   %ls and %lc wide ones. Directives: %d %i %u %x %X %o %c %s %S %e %E %f %F %g %G %%, flags
   "-+ 0#", width and precision (digits or *). Numbers always take a decimal point, whatever
   the locale. A malformed directive is reported and the rest of the format is copied as it
   stands, without reading further values. */

/* Returns a new wide text. */
WCHAR *copiaforu_nousar_formatea(const char *origen, int linea, const WCHAR *formato, ...);
/* Returns a new 8-bit text. */
char *nousar_formatea(const char *origen, int linea, const char *formato, ...);

VO_EXTERN_C_END

/* ---- The callers' forms: they pass VO_ORIGEN and __LINE__ ---- */
#define widestr_copia(cadena) widestr_nousar_copia((cadena), VO_ORIGEN, __LINE__)
#define widestr_copia_opcional(cadena) widestr_nousar_copia_opcional((cadena), VO_ORIGEN, __LINE__)
#define widestr_destruye(cadena) widestr_nousar_destruye((cadena), VO_ORIGEN, __LINE__)
#define widestr_destruye_opcional(cadena) widestr_nousar_destruye_opcional((cadena), VO_ORIGEN, __LINE__)
#define widestr_creacadena_con_caracter(num, caracter) \
    widestr_nousar_creacadena_con_caracter((num), (caracter), VO_ORIGEN, __LINE__)
#define widestr_longitud(cadena) widestr_nousar_longitud((cadena), VO_ORIGEN, __LINE__)
#define widestr_cadenas_iguales(cadena1, cadena2) \
    widestr_nousar_cadenas_iguales((cadena1), (cadena2), VO_ORIGEN, __LINE__)
#define widestr_compara(cadena1, cadena2) widestr_nousar_compara((cadena1), (cadena2), VO_ORIGEN, __LINE__)
#define widestr_compara_distinguiendo_may_y_min(cadena1, cadena2) \
    widestr_nousar_compara_distinguiendo_may_y_min((cadena1), (cadena2), VO_ORIGEN, __LINE__)
#define widestr_es_cadena_vacia(cadena) widestr_nousar_es_cadena_vacia((cadena), VO_ORIGEN, __LINE__)
#define widestr_es_cadena_en_blanco(cadena) widestr_nousar_es_cadena_en_blanco((cadena), VO_ORIGEN, __LINE__)
#define widestr_hay_texto(cadena) widestr_nousar_hay_texto((cadena), VO_ORIGEN, __LINE__)
#define widestr_es_subcadena(cadena, subcadena) \
    widestr_nousar_es_subcadena((cadena), (subcadena), VO_ORIGEN, __LINE__)
#define widestr_busca_subcadena(cadena, subcadena) \
    widestr_nousar_busca_subcadena((cadena), (subcadena), VO_ORIGEN, __LINE__)
#define widestr_busca_palabra(cadena, palabra) \
    widestr_nousar_busca_palabra((cadena), (palabra), VO_ORIGEN, __LINE__)
#define widestr_es_subcadena_inicial(cadena, inicio) \
    widestr_nousar_es_subcadena_inicial((cadena), (inicio), VO_ORIGEN, __LINE__)
#define widestr_es_subcadena_inicial_may_o_min(cadena, inicio) \
    widestr_nousar_es_subcadena_inicial_may_o_min((cadena), (inicio), VO_ORIGEN, __LINE__)
#define widestr_es_subcadena_final(cadena, final) \
    widestr_nousar_es_subcadena_final((cadena), (final), VO_ORIGEN, __LINE__)
#define widestr_es_subcadena_final_may_o_min(cadena, final) \
    widestr_nousar_es_subcadena_final_may_o_min((cadena), (final), VO_ORIGEN, __LINE__)
#define widestr_convertir_a_minusculas(cadena) \
    widestr_nousar_convertir_a_minusculas((cadena), VO_ORIGEN, __LINE__)
#define widestr_convertir_a_mayusculas(cadena) \
    widestr_nousar_convertir_a_mayusculas((cadena), VO_ORIGEN, __LINE__)
#define widestr_convertir_cadena_sin_acentos(cadena) \
    widestr_nousar_convertir_cadena_sin_acentos((cadena), VO_ORIGEN, __LINE__)
#define widestr_RTrim_cadena(cadena) widestr_nousar_RTrim_cadena((cadena), VO_ORIGEN, __LINE__)
#define widestr_pad_cadena(cadena, longitud) widestr_nousar_pad_cadena((cadena), (longitud), VO_ORIGEN, __LINE__)
#define widestr_reemplaza_todas_cadenas(cadena, buscar, reemplazo) \
    widestr_nousar_reemplaza_todas_cadenas((cadena), (buscar), (reemplazo), VO_ORIGEN, __LINE__)
#define widestr_atof(cadena) widestr_nousar_atof((cadena), VO_ORIGEN, __LINE__)
#define copiaforu_formatea(...) copiaforu_nousar_formatea(VO_ORIGEN, __LINE__, __VA_ARGS__)
#define formatea(...) nousar_formatea(VO_ORIGEN, __LINE__, __VA_ARGS__)

#endif
