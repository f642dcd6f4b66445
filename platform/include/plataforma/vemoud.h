/* Units library: texts of values with units. A units object is opaque; it is the host's, and
   the callers only pass it on. */
#ifndef PLATAFORMA_VEMOUD_H
#define PLATAFORMA_VEMOUD_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

struct vemoud_unidades_t;

/* The stand-in's constructor, for host tests: values shown with `num_decimales` decimals in the
   unit `simbolo` (copied; null: none). Destroyed with vemoud_destruye_unidades. */
struct vemoud_unidades_t *vemoud_crea_unidades_u(const WCHAR *simbolo, ULONG num_decimales);
/* Frees `*unidades` (null tolerated) and clears it. */
void vemoud_destruye_unidades(struct vemoud_unidades_t **unidades);

/* Returns a new wide text of `valor` with the object's decimals and a decimal point in any
   locale, freed with widestr_destruye; the second adds a space and the unit. A null object is
   reported and gives an empty text. */
WCHAR *vemoud_texto(const struct vemoud_unidades_t *unidades, double valor);
WCHAR *vemoud_texto_con_unidades_u(const struct vemoud_unidades_t *unidades, double valor);
/* The same with the unit when `con_unidad` is 1; `reservado` is the library's (recorded). */
WCHAR *vemoud_texto_valor_ex(double valor, const struct vemoud_unidades_t *unidades, VOBOOL con_unidad,
                             VOBOOL reservado);

/* An edit of a value in the units: a double edit named `nombre` bound to `*dato` (borrowed;
   written when its data are accepted), titled `titulo` (copied; may be null); `reservado` is 0
   and `longitud_maxima` limits what may be typed. Returns its component, owned by whoever
   places it, and in `*edit` (when `edit` is not null) its handle, which dies with it. A null
   units object is reported (the edit is made all the same). */
struct EditUd_t;
struct Componente_t;
struct Componente_t *vemoud_edit_unidades_u(const struct vemoud_unidades_t *unidades, const char *nombre,
                                           const WCHAR *titulo, ULONG reservado, ULONG longitud_maxima, double *dato,
                                           struct EditUd_t **edit);
/* Borrowed: the edit's component; the number it holds (0 when its text is none); setting it
   by code. */
struct Componente_t *editud_getComp(struct EditUd_t *edit);
double editud_get_numero(const struct EditUd_t *edit);
void editud_set_valor(struct EditUd_t *edit, double valor);

VO_EXTERN_C_END

#endif
