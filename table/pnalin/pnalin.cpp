// The cell-alignment picker: nine image buttons of one group in a 3 x 3 grid.
#define VO_ORIGEN ORV2_ORIGEN("pnalin")

#include <orv2_imagenes/pnalin.h>

#include <orvanes2/pnalin.h>
#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

namespace pnalin {

namespace {

struct i_boton_alineacion_t {
    const char *nombre;
    const char *imagen;  // named after the numeric keypad
    imagen_FPtr_recurso tipo;
};

// In the order of adding, row by row from the top left: the order gives each button its value.
constexpr i_boton_alineacion_t i_botones[9] = {
    {"alinSupIzq", "7", imgalin_7}, {"alinSupCen", "8", imgalin_8}, {"alinSupDer", "9", imgalin_9},
    {"alinCenIzq", "4", imgalin_4}, {"alinCenCen", "5", imgalin_5}, {"alinCenDer", "6", imgalin_6},
    {"alinInfIzq", "1", imgalin_1}, {"alinInfCen", "2", imgalin_2}, {"alinInfDer", "3", imgalin_3},
};

}  // namespace

}  // namespace pnalin

extern "C" {

struct Panel_t *pnalin_panel_edicion_alineacion_celda(ULONG *valor)
{
    VO_ASSERT_NO_NULL(valor);
    struct Panel_t *panel = panel_creaConDisposicion("pnalin", dispcaja_creaGrid(3, 3));
    struct BotonGrp_t *grupo = nousar_botongrp_crea("alin", valor);
    for (ULONG i = 0; i < 9; ++i) {
        const pnalin::i_boton_alineacion_t &b = pnalin::i_botones[i];
        struct Imagen_t *imagen = imagen_nousar_carga_recurso(b.tipo, 0, VO_ORIGEN, b.imagen);
        botongrp_anadeBotonEnGrid(panel, grupo, i / 3, i % 3, b.nombre, imagen, 0);
    }
    return panel;
}

}  // extern "C"
