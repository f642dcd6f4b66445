/* The dynamic container: a panel whose whole content the host replaces at any time, accepting
   or discarding the data of the content it replaces. */
#ifndef ORVANES2_PNLDINAM_H
#define ORVANES2_PNLDINAM_H

#include <orvanes2/orvanes2.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Returns a new panel named `nombre` (copied) whose one content is an empty panel "vacio";
   owned by whoever it is placed in. */
ORV2_EXPORT struct Panel_t *pnldinam_crea_panel_contenedor_dinamico(const char *nombre);
/* Replaces the container's content with `panel_nuevo` (taken over). With `aceptar` 1 the old
   content's data are accepted first (its bound variables written and its event-0 receptors
   run, without asking its checks); then it is destroyed. A null container or new panel is
   reported and nothing is replaced (a new panel given without a container is destroyed). */
ORV2_EXPORT void pnldinam_sustituye_contenido_panel_dinamico(struct Panel_t *panel_dinamico,
                                                             struct Panel_t *panel_nuevo, VOBOOL aceptar);
/* The same, discarding the old content's data. */
ORV2_EXPORT void pnldinam_sustituye_contenido_panel_dinamico_sin_aceptar(struct Panel_t *panel_dinamico,
                                                                         struct Panel_t *panel_nuevo);

VO_EXTERN_C_END

#endif
