/* The select-image button: a push button that opens an OK/Cancel dialog holding the base panel
   library's chooser of an image file from disk, for the host's image datum. */
#ifndef ORVANES2_BTSELIMG_H
#define ORVANES2_BTSELIMG_H

#include <orvanes2/orvanes2.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Returns a new push button named `nombre` captioned `texto` (copied), owned by whoever it is
   placed in. `nombre` (also the identifier of the chooser's dialog), `titulo` (the dialog's
   title) and `dato_imagen` (what the chooser works on) are kept by reference, NOT copied: they
   must live as long as the button. */
ORV2_EXPORT struct Componente_t *btselimg_boton_selecciona_imagen(const char *nombre, const char *texto,
                                                                  const char *titulo, void *dato_imagen);

VO_EXTERN_C_END

#endif
