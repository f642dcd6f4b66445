// Picture components: a component that shows an image.
#define VO_ORIGEN "toolkit"

#include "modelo.h"

extern "C" struct Componente_t *areaimg_crea(const char *nombre, struct Imagen_t *imagen)
{
    auto *area = new Componente_t(tk::Tipo::Imagen, nombre);
    area->imagen = imagen;
    return area;
}
