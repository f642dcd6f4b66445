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

VO_EXTERN_C_END

#endif
