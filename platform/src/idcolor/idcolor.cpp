// Colours in the toolkit's encoding.
#define VO_ORIGEN "idcolor"

#include <plataforma/idcolor.h>

#include <plataforma/asercion.h>
#include <plataforma/toolkit/paleta.h>

#include <initializer_list>

extern "C" {

ULONG idcolor_rgba(ULONG r, ULONG g, ULONG b, ULONG a)
{
    // Each channel is cut to 8 bits: r=1, g=2, b=3, a=255 gives 0xFF010203.
    return ((a & 0xFFu) << 24) | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
}

ULONG idcolor_color_rgb_superpuesto(ULONG base, ULONG superpuesto, ULONG peso)
{
    VO_ASSERT(peso <= 255);
    if (peso > 255)
        peso = 255;
    if (base == VO_ULONG_NINGUNO)
        base = pnpaleta_color_rgbe_tema_fondo_panel();
    ULONG r = 0;
    for (unsigned desplazamiento : {16u, 8u, 0u}) {
        ULONG b = (base >> desplazamiento) & 0xFFu;
        ULONG s = (superpuesto >> desplazamiento) & 0xFFu;
        // Adding 127 rounds to nearest: 10 under 20 at weight 128 gives (1270 + 2560 + 127) / 255
        // = 15. The top byte of the result stays 0.
        r |= ((b * (255 - peso) + s * peso + 127) / 255) << desplazamiento;
    }
    return r;
}

}  // extern "C"
