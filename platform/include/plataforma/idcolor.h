/* Colour helper library: colours in the toolkit's encoding. */
#ifndef PLATAFORMA_IDCOLOR_H
#define PLATAFORMA_IDCOLOR_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* The colour of channels `r`, `g`, `b` (0 to 255; higher bits are dropped) as the toolkit's
   0xRRGGBB, with the transparency `a` in the top byte (0: opaque). */
ULONG idcolor_rgba(ULONG r, ULONG g, ULONG b, ULONG a);
/* `superpuesto` laid over `base` with the weight `peso` out of 255 (0: the base, 255: the
   overlay), channel by channel, rounded; a base of VO_ULONG_NINGUNO (none) is the panels'
   background. The transparency byte of the result is 0. */
ULONG idcolor_color_rgb_superpuesto(ULONG base, ULONG superpuesto, ULONG peso);

VO_EXTERN_C_END

#endif
