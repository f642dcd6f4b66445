// Colour kinds: the theme's colour of each background and text colour kind.
#include "pnlista_interno.h"

namespace pnlista {

namespace {

// A background kind is a palette entry or the theme's form of a colour.
struct ColorFondo {
    bool es_entrada;
    ULONG valor;
};
const ColorFondo colores_fondo[] = {
    {true, 144},  {true, 61},       {true, 145},      {false, 0xF6F6F6}, {false, 0xEEEEEE}, {false, 0xD8D8D8},
    {true, 58},   {true, 57},       {true, 152},      {false, 0xFAF1EA}, {false, 0xF5E6DA}, {false, 0xF4F4E8},
};
constexpr ULONG NUM_TIPOS_FONDO = sizeof(colores_fondo) / sizeof(colores_fondo[0]);

constexpr ULONG NUM_TIPOS_TEXTO = 8;

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

ULONG pnlista_color_rgb_tipo_color_fondo(ULONG tipo)
{
    if (tipo >= NUM_TIPOS_FONDO) {
        VO_DEFAULT_ERROR();
        tipo = 0;
    }
    const ColorFondo &color = colores_fondo[tipo];
    return color.es_entrada ? pnpaleta_color_rgbe_tema_fondo(color.valor) : pnpaleta_color_rgbc_tema_fondo(color.valor);
}

ULONG pnlista_color_rgb_tipo_color_texto(ULONG tipo, ULONG tipo_texto)
{
    if (tipo >= NUM_TIPOS_TEXTO) {
        VO_DEFAULT_ERROR();
        tipo = 0;
    }
    switch (tipo) {
    case 0:
    case 1: return pnpaleta_color_rgbe_tema_texto(tipo_texto == 1 ? 139 : 13);
    case 2: return pnpaleta_color_rgbc_tema_texto(0x707070);
    case 3: return pnpaleta_color_rgbe_tema_texto(140);
    case 4: return pnpaleta_color_rgbe_tema_texto(141);
    case 5: return pnpaleta_color_rgbe_tema_texto(142);
    case 6: return pnpaleta_color_rgbc_tema_texto(0xFF121C);
    default: return pnpaleta_color_rgbc_tema_texto(0x007EA8);
    }
}

}  // extern "C"
