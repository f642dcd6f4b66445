// Colours: the palettes, the colour codes of rows and cells, frames, and the exports that set
// or change codes.
#include "interno.h"

#include <plataforma/idcolor.h>

using namespace pntabla;

namespace {

// Turns the colour codes held by rows and cells into background colours. A palette is built from
// the table's palette type and line type on each use; the row's code is resolved first and its
// colour becomes the base that a cell with code 0 inherits. Setting the palette, the alternation
// or a row's code only stores the value, while changing a cell's code also repaints it when its
// component exists. The repaint recomputes the stored background before applying it, plain or with
// the selection colours.
ULONG tema(ULONG entrada)
{
    return pnpaleta_color_rgbe_tema_fondo(entrada);
}

// The theme's background for a nominal colour.
ULONG nominal(ULONG r, ULONG g, ULONG b)
{
    // The colour passes through the theme, so what is painted need not be the exact RGB given.
    return pnpaleta_color_rgbc_tema_fondo(idcolor_rgba(r, g, b, 0));
}

VOBOOL sin_aspecto_plano()
{
    return pnpaleta_con_aspecto_plano() != CIERTO ? CIERTO : FALSO;
}

bool impar(ULONG fila)
{
    // Rows count from zero, so the first row is plain and row 1 is the first alternate one.
    return fila % 2 == 1;
}

// The cell's code; a cell in the grid is recoloured at once, with its selection colouring or,
// `sin_mezcla`, its plain background.
void cambia_color(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color, bool sin_mezcla)
{
    if (!i_hay_tabla(pntabla))
        return;
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    // Only the corner finds a cell: a place covered by a larger block but not its start is
    // reported and left unchanged.
    i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna);
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr || pntabla->seleccion == nullptr)
        return;
    // Without a grid the code waits for the next build.
    celda->color = color;
    if (celda->comp == nullptr)
        return;
    i_configuracion_colores_t configuracion = i_configuracion_colores(pntabla);
    // Must come before the painting below, which needs color_fondo_rgb to match the new code.
    i_actualiza_color_fondo_celda(celda, pntabla->filas, &configuracion);
    const i_seleccion_t *s = pntabla->seleccion;
    if (sin_mezcla)
        comp_setColorFondo(panel_getComp(celda->comp), celda->color_fondo_rgb);
    else
        i_aplica_color_seleccion(celda, s->color_seleccion_1, s->color_seleccion_2, s->color_seleccion_3);
}

}  // namespace

namespace pntabla {

i_paleta_tabla_t i_colores_paleta_tabla(ULONG tipo_paleta, ULONG tipo_lineas)
{
    // Starts at zero because palettes 2, 3 and 4 do not set the relief fields and so have none.
    i_paleta_tabla_t p{};
    switch (tipo_paleta) {
    // An unknown palette type is reported and then built as palette 0, so the caller gets usable
    // colours.
    default:
        VO_DEFAULT_ERROR();
        [[fallthrough]];
    case 0:
        p.color_fondo_titulo = tema(71);
        p.relieve_titulo = sin_aspecto_plano();
        p.color_fondo_cabeceras = tema(61);
        // Here alone the header relief depends on the lines: it needs line type 1 or 2 and a theme
        // without the flat look. Palette 1 sets its relief regardless.
        p.relieve_cabeceras = (tipo_lineas == 1 || tipo_lineas == 2) && sin_aspecto_plano() == CIERTO ? CIERTO : FALSO;
        p.color_lineas = pnpaleta_color_rgbe_tema_borde(82);
        p.color_fondo_filas = tema(16);
        p.color_fondo_filas_alternas = tema(64);
        break;
    case 1:
        p.color_fondo_titulo = tema(71);
        p.relieve_titulo = CIERTO;
        p.color_fondo_cabeceras = tema(61);
        p.relieve_cabeceras = CIERTO;
        p.color_lineas = pnpaleta_color_rgbe_tema_borde(82);
        p.color_fondo_filas = tema(72);
        p.color_fondo_filas_alternas = tema(73);
        break;
    case 2:
        p.color_fondo_titulo = tema(74);
        p.color_fondo_cabeceras = tema(75);
        p.color_lineas = tema(74);
        p.color_fondo_filas = tema(76);
        p.color_fondo_filas_alternas = tema(77);
        break;
    case 3:
        // One colour for everything, so neither lines nor alternate rows stand out in this
        // palette.
        p.color_fondo_titulo = pnpaleta_color_rgbe_tema_fondo_panel();
        p.color_fondo_cabeceras = p.color_fondo_titulo;
        p.color_lineas = p.color_fondo_titulo;
        p.color_fondo_filas = p.color_fondo_titulo;
        p.color_fondo_filas_alternas = p.color_fondo_titulo;
        break;
    case 4:
        p.color_fondo_titulo = pnpaleta_color_rgbe_tema_fondo_grupanel(FALSO, FALSO, FALSO);
        p.color_fondo_cabeceras = p.color_fondo_titulo;
        p.color_lineas = p.color_fondo_titulo;
        p.color_fondo_filas = pnpaleta_color_rgbe_tema_fondo_panel();
        // Both row colours are equal, so turning alternation on changes nothing for codes that
        // choose between them.
        p.color_fondo_filas_alternas = p.color_fondo_filas;
        break;
    }
    // These copy from the palette chosen above, so they have to follow the switch; codes 7 and 8
    // and the grid background are the same in each palette.
    p.color_codigo_6 = p.color_fondo_cabeceras;
    p.relieve_codigo_6 = FALSO;
    p.color_codigo_7 = tema(81);
    p.color_codigo_8 = tema(58);
    p.color_fondo_expansion = p.color_fondo_filas;
    p.color_codigo_9 = p.color_fondo_filas;
    p.color_codigo_10 = p.color_fondo_filas_alternas;
    p.color_fondo_grid = tema(81);
    return p;
}

ULONG i_color_celda_por_paleta(const i_paleta_tabla_t &paleta, ULONG codigo, ULONG fila, VOBOOL alternas,
                               ULONG base)
{
    // Only codes 1 and 17 look at this; the others give the same colour on odd and even rows.
    bool alterna = alternas == CIERTO && impar(fila);
    switch (codigo) {
    // Inherit: the caller's base comes back unchanged, which for a cell is its row's colour.
    case 0:
        return base;
    // With alternation on, row 3 takes the alternate colour and row 4 the plain one; with it off,
    // both are plain.
    case 1:
        return alterna ? paleta.color_fondo_filas_alternas : paleta.color_fondo_filas;
    // Same background for both; they differ in i_relieve_por_codigo, where 3 takes the header
    // relief and 2 has none.
    case 2:
    case 3:
        return paleta.color_fondo_cabeceras;
    // Codes 4 and 5 pick the plain or the alternate colour outright, whatever the row number.
    case 4:
        return paleta.color_fondo_filas;
    case 5:
        return paleta.color_fondo_filas_alternas;
    case 6:
        return paleta.color_codigo_6;
    case 7:
        return paleta.color_codigo_7;
    case 8:
        return paleta.color_codigo_8;
    case 9:
        return paleta.color_codigo_9;
    case 10:
        return paleta.color_codigo_10;
    case 11:
        return tema(150);
    case 12:
        return tema(151);
    case 13:
        // The entries do not follow the code order here: 13 takes 153 and 14 takes 152.
        return tema(153);
    case 14:
        return tema(152);
    case 15:
        return nominal(212, 208, 200);
    case 16:
        return nominal(240, 240, 240);
    case 17:
        return alterna ? nominal(244, 244, 169) : nominal(255, 255, 180);
    case 18:
        return tema(132);
    default:
        VO_DEFAULT_ERROR();
        // The same value that marks a row without a colour of its own, after the report.
        return ORV2_INDICE_NINGUNO;
    }
}

VOBOOL i_relieve_por_codigo(const i_paleta_tabla_t &paleta, ULONG codigo, VOBOOL relieve_base)
{
    // Parallel to the background codes: 0 inherits the base, and a new code has no relief until it
    // is listed here.
    switch (codigo) {
    case 0:
        return relieve_base;
    case 3:
        return paleta.relieve_cabeceras;
    case 6:
        return paleta.relieve_codigo_6;
    default:
        return FALSO;
    }
}

i_marco_t i_grosor_y_color_marco(ULONG tipo_marco, ULONG color)
{
    switch (tipo_marco) {
    // No thickness, yet the colour is still passed on.
    case 0:
        return {0, color};
    case 1:
        return {1, color};
    case 2:
        // Derived from the caller's colour instead of a fixed entry, so the frame follows whatever
        // it surrounds.
        return {1, pnpaleta_color_rgbc_tema_modificado(color, -0.3)};
    default:
        VO_DEFAULT_ERROR();
        return {0, color};
    }
}

i_configuracion_colores_t i_configuracion_colores(const struct pntabla_t *pntabla)
{
    // The values fill the structure by position, so their order must follow its fields. The table
    // must not be null.
    return {pntabla->tipo_paleta_colores, pntabla->con_colores_alternos_en_filas, pntabla->atributo_tipo_lineas_tabla};
}

void i_actualiza_color_fondo_celda(i_celda_t *celda, const ArrEstructura(i_fila_t) *filas,
                                   const i_configuracion_colores_t *configuracion)
{
    VO_ASSERT_NO_NULL(celda);
    VO_ASSERT_NO_NULL(configuracion);
    if (celda == nullptr || configuracion == nullptr)
        return;
    // A block over several rows is coloured by its first: one covering rows 1 to 3 counts as odd
    // throughout.
    ULONG ind_fila = celda->posicion->ind_fila_ini;
    const i_fila_t *fila = i_fila_existente(filas, ind_fila);
    VO_ASSERT_NO_NULL(fila);
    if (fila == nullptr)
        return;
    i_paleta_tabla_t paleta =
        i_colores_paleta_tabla(configuracion->tipo_paleta_colores, configuracion->atributo_tipo_lineas_tabla);
    VOBOOL alternas = configuracion->con_colores_alternos_en_filas;
    // A row with code 0 has nothing to inherit, so it resolves to ORV2_INDICE_NINGUNO, and a cell
    // with code 0 in it does too.
    ULONG color_fila = i_color_celda_por_paleta(paleta, fila->color, ind_fila, alternas, ORV2_INDICE_NINGUNO);
    // For example, cell code 0 in row 3 with row code 1 and alternation on gives the alternate row
    // colour; cell code 2 would give the header colour whatever the row says.
    celda->color_fondo_rgb = i_color_celda_por_paleta(paleta, celda->color, ind_fila, alternas, color_fila);
}

}  // namespace pntabla

extern "C" {

void pntabla_set_tipo_paleta_colores(struct pntabla_t *pntabla, ULONG tipo_paleta)
{
    // Stored without a check or a repaint; an unknown type is reported when the palette is built.
    if (i_hay_tabla(pntabla))
        pntabla->tipo_paleta_colores = tipo_paleta;
}

void pntabla_set_con_colores_alternos_en_filas(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pntabla->con_colores_alternos_en_filas = CIERTO;
}

void pntabla_set_color_fila(struct pntabla_t *pntabla, ULONG fila, ULONG color)
{
    if (!i_hay_tabla(pntabla))
        return;
    // Creates the row when needed, so a row can be coloured before any cell is placed in it. Cells
    // already shown are not repainted.
    if (i_fila_t *registro = i_get_fila(pntabla->filas, fila); registro != nullptr)
        registro->color = color;
}

void pntabla_cambia_color_ind_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color)
{
    cambia_color(pntabla, fila, columna, color, false);
}

void pntabla_cambia_color_ind_celda_sin_mezcla(struct pntabla_t *pntabla, ULONG fila, ULONG columna, ULONG color)
{
    cambia_color(pntabla, fila, columna, color, true);
}

void pntabla_cambia_color_grupo_celdas_desde_hasta(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, ULONG color)
{
    // A reversed range is ignored without a report.
    if (!i_hay_tabla(pntabla) || fila_ini > fila_fin || colu_ini > colu_fin)
        return;
    // Both ends are included: a range that reaches past the limits could otherwise never end.
    VO_ASSERT(fila_fin < 100000 && colu_fin < 10000);
    if (fila_fin >= i_NUM_MAX_FILAS || colu_fin >= i_NUM_MAX_COLUMNAS)
        return;
    // Each place in the range is expected to be the corner of a cell; the others are reported one
    // by one and skipped.
    for (ULONG fila = fila_ini; fila <= fila_fin; ++fila)
        for (ULONG columna = colu_ini; columna <= colu_fin; ++columna)
            cambia_color(pntabla, fila, columna, color, false);
}

}  // extern "C"
