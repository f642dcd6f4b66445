// Images made by code, and a panel that shows an image.
#define VO_ORIGEN "pnpanel"

#include "../imagen/imagen_interna.h"

#include <plataforma/pnpanel.h>

extern "C" {

struct Imagen_t *pnpanel_crea_icono_color_rgb(ULONG ancho, ULONG alto, ULONG rgb, ULONG ancho_muestra,
                                              ULONG alto_muestra, VOBOOL con_marco)
{
    (void)ancho_muestra;
    (void)alto_muestra;
    (void)con_marco;
    return imagen_interna::de_color(ancho, alto, rgb);
}

struct Panel_t *pnpanel_panel_imagen(struct Imagen_t *imagen)
{
    Panel_t *panel = panel_crea("imagen");
    if (imagen != nullptr)
        panel_anade(panel, sttext_creaIcono(imagen));
    return panel;
}

}  // extern "C"
