// Picture components: a component that shows an image, and pictures behind panels.
#define VO_ORIGEN "toolkit"

#include "modelo.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

// Makes picture components, either around a given image or with just a minimum size, and sets the
// picture behind a panel.
extern "C" struct Componente_t *areaimg_crea(const char *nombre, struct Imagen_t *imagen)
{
    auto *area = new Componente_t(tk::Tipo::Imagen, nombre);
    area->imagen = imagen;
    return area;
}

extern "C" struct Componente_t *areadib_crea(const char *nombre, ULONG ancho, ULONG alto)
{
    auto *area = new Componente_t(tk::Tipo::Imagen, nombre);
    comp_setDimMinimaExigida(area, ancho, alto);
    return area;
}

// Takes over `imagen` even on failure: without a panel it is destroyed here, so the caller must
// not free it again.
extern "C" void areaimg_pon_imagen_de_fondo_a_panel(struct Panel_t *panel, struct Imagen_t *imagen)
{
    if (panel == nullptr) {
        VO_ASSERT_NO_NULL(panel);
        imagen_destruye(&imagen);
        return;
    }
    imagen_destruye(&panel->imagen_fondo);
    panel->imagen_fondo = imagen;
}
