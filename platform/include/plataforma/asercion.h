/* Assertion service: reports of program errors. Every report is recorded and printed to
   standard error, and execution goes on; the caller takes its own neutral exit. */
#ifndef PLATAFORMA_ASERCION_H
#define PLATAFORMA_ASERCION_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* A failed condition: its text, the source tag of the calling module, the source line and an
   extra word that callers pass as 0. */
void error_interno(const char *condicion, const char *origen, int linea, int extra);

/* An impossible value of an enumeration (the default branch of a switch). */
void error_interno_default_error(const char *origen, int linea);

/* Standard button descriptions of the family's dialogs; borrowed, never freed. */
struct dlginfobu_t;
const struct dlginfobu_t *dlginfobu_Si(void);
const struct dlginfobu_t *dlginfobu_No(void);
/* Borrowed wide text of a button description. */
const WCHAR *dlginfobu_texto(const struct dlginfobu_t *boton);

/* The record of reports, for tests. The texts are borrowed until the record is cleared. */
ULONG error_interno_num_informes(void);
const char *error_interno_condicion(ULONG indice);
const char *error_interno_origen(ULONG indice);
int error_interno_linea(ULONG indice);
void error_interno_limpia_registro(void);
/* Whether reports are also printed to standard error (on by default). */
void error_interno_set_imprime(VOBOOL imprime);

VO_EXTERN_C_END

#ifdef __cplusplus
/* Reports `condicion` under the caller's source tag and line when `cumple` is false, and
   answers `cumple`: the caller reports and takes its neutral exit in one test. */
inline bool error_interno_comprueba(bool cumple, const char *condicion, const char *origen, int linea)
{
    if (!cumple)
        error_interno(condicion, origen, linea, 0);
    return cumple;
}
#endif

/* Report macros. The including file defines VO_ORIGEN, its source tag, first. */
#define VO_ASSERT(condicion) \
    ((condicion) ? (void)0 : error_interno(#condicion, VO_ORIGEN, __LINE__, 0))
#define VO_ASSERT_NO_NULL(puntero) VO_ASSERT((puntero) != NULL)
#define VO_DEFAULT_ERROR() error_interno_default_error(VO_ORIGEN, __LINE__)

#endif
