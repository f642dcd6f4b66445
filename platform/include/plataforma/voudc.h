/* Unit-configuration library: texts of values in configurable units of use. A unit of use is
   opaque; it is the host's, and the callers only pass it on. */
#ifndef PLATAFORMA_VOUDC_H
#define PLATAFORMA_VOUDC_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

struct voudcuso_t;

/* The stand-in's constructor, for host tests: values shown with `num_decimales` decimals in the
   unit `simbolo` (copied; null: none). Destroyed with voudcuso_destruye. */
struct voudcuso_t *voudcuso_crea_u(const WCHAR *simbolo, ULONG num_decimales);
/* Frees `*udc` (null tolerated) and clears it. */
void voudcuso_destruye(struct voudcuso_t **udc);

/* Returns a new wide text of `valor` in the unit of use, freed with widestr_destruye: its
   decimals, a decimal point in any locale, a space and the unit. The two format values are
   the library's; the stand-in keeps those of its last call for tests
   (voudcuso_ultimo_formato). A null unit is reported and gives an empty text. */
WCHAR *voudcuso_texto_ex(const struct voudcuso_t *udc, double valor, uint16_t formato1, uint16_t formato2);
/* The format values of the last voudcuso_texto_ex (either address may be null). For tests. */
void voudcuso_ultimo_formato(uint16_t *formato1, uint16_t *formato2);
/* The text of `valor` in the unit of use as voudcuso_texto_ex gives it with the format values
   1 and 1. */
WCHAR *voudcuso_texto_valor(const struct voudcuso_t *udc, double valor);

/* An edit of a value in a unit of use, as vemoud_edit_unidades_u (plataforma/vemoud.h) with
   its own handle. */
struct EditUd2_t;
struct Componente_t;
struct Componente_t *voudcpn_edit_unidades(const struct voudcuso_t *udc, const char *nombre, const WCHAR *titulo,
                                          ULONG reservado, ULONG longitud_maxima, double *dato,
                                          struct EditUd2_t **edit);
struct Componente_t *editud2_getComp(struct EditUd2_t *edit);
double editud2_get_numero(const struct EditUd2_t *edit);
void editud2_set_valor(struct EditUd2_t *edit, double valor);

VO_EXTERN_C_END

#endif
