// Programs' background pictures: an image made by code, named after its program.
#include "../imagen/imagen_interna.h"

#include <plataforma/fndprec.h>

#include <string>

extern "C" struct Imagen_t *fndprec_imagen_fondo_programa(ULONG tipo, ULONG programa, ULONG reservado)
{
    (void)tipo;
    (void)reservado;
    struct Imagen_t *imagen = imagen_creaPredefinida(1, 600, 400);
    imagen->nombre = "fondo_" + std::to_string(programa);
    return imagen;
}
