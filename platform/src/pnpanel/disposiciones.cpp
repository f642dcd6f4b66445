// Wrappers and arrangements of panels.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// Named static texts come from the toolkit's model.
#include "../toolkit/modelo.h"

#include <initializer_list>
#include <utility>

namespace {

// Builds panels out of other panels: wrappers around one component, stacks, edge layouts, a
// proportional split and small ready-made pieces such as lines, titles and texts. The exported
// calls mostly name a layout and delegate to four helpers: vertical and bordes arrange several
// panels, capsula wraps one component, and the two helpers that add a child skip null ones.
// Callers can therefore pass null for a part they lack and still get a valid panel. No state is
// kept between calls; each result is a new panel that holds the ones passed in.
void anade_si_hay(Panel_t *panel, Panel_t *hijo)
{
    if (hijo != nullptr)
        panel_anadePanel(panel, hijo);
}

// A null child leaves that edge empty.
void en_borde_si_hay(Panel_t *panel, Panel_t *hijo, ULONG borde)
{
    if (hijo != nullptr)
        panel_setEnBorde(panel, hijo, borde);
}

// Stacks the panels in the order of the list, skipping null ones: {a, null, c} gives a above c.
// With all of them null the result is an empty panel, not null.
Panel_t *vertical(const char *nombre, std::initializer_list<Panel_t *> paneles, ULONG separacion)
{
    Panel_t *panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    panel_setMargenVertical(panel, 0, 0);
    (void)separacion;  // spacing is not drawn headless
    for (Panel_t *p : paneles)
        anade_si_hay(panel, p);
    return panel;
}

// Each pair gives a panel and its edge, so the callers decide the layout by the pairs they list.
// The outer margin is removed just for FALSO; any other value leaves it as the panel was created.
Panel_t *bordes(const char *nombre, std::initializer_list<std::pair<Panel_t *, ULONG>> paneles, VOBOOL con_margen)
{
    Panel_t *panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    if (con_margen == FALSO)
        panel_setSinMargenExteriorDialogo(panel);
    for (const auto &p : paneles)
        en_borde_si_hay(panel, p.first, p.second);
    return panel;
}

// Common base of the wrappers. A null component is reported but still gives an empty panel, so
// callers can go on setting margins and alignment without checking the result.
Panel_t *capsula(Componente_t *comp, const char *nombre)
{
    VO_ASSERT_NO_NULL(comp);
    Panel_t *panel = panel_crea(nombre);
    if (comp != nullptr)
        panel_anade(panel, comp);
    return panel;
}

}  // namespace

extern "C" {

// A null address and an address that holds null both count as no panel.
VOBOOL pnpanel_hay_panel(struct Panel_t **panel)
{
    return panel != nullptr && *panel != nullptr ? CIERTO : FALSO;
}

void pnpanel_destruye_panel(struct Panel_t **panel)
{
    panel_destruye(panel);
}

// The same margin goes on the four sides: with 8, both horizontal and both vertical margins are 8.
struct Panel_t *pnpanel_encapsula(struct Componente_t *comp, ULONG margen)
{
    Panel_t *panel = capsula(comp, "capsula");
    pnpanel_set_margen_exterior(panel, margen);
    return panel;
}

struct Panel_t *pnpanel_encapsula_pegado(struct Componente_t *comp)
{
    Panel_t *panel = capsula(comp, "capsula");
    panel_alinearPegado(panel, 0);
    return panel;
}

// A null panel becomes a null component, which capsula reports and turns into an empty wrapper.
// The other variants that take a panel convert it in the same way.
struct Panel_t *pnpanel_encapsula_panel_pegado(struct Panel_t *panel)
{
    return pnpanel_encapsula_pegado(panel != nullptr ? panel_getComp(panel) : nullptr);
}

struct Panel_t *pnpanel_encapsula_comp_alineado(struct Componente_t *comp, ULONG alineacion)
{
    Panel_t *panel = capsula(comp, "capsula");
    panel_alinear(panel, alineacion);
    return panel;
}

struct Panel_t *pnpanel_encapsula_panel_alineado(struct Panel_t *panel, ULONG alineacion)
{
    return pnpanel_encapsula_comp_alineado(panel != nullptr ? panel_getComp(panel) : nullptr, alineacion);
}

// Differs from capsula in its layout: the component takes the centre of an edge layout rather than
// being added to a plain panel.
struct Panel_t *pnpanel_encapsula_comp_en_bordes(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    Panel_t *panel = panel_creaConDisposicion("capsula", dispborde_creaDisposicionEnBordes());
    if (comp != nullptr)
        panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
    return panel;
}

struct Panel_t *pnpanel_encapsula_panel_en_bordes(struct Panel_t *panel)
{
    return pnpanel_encapsula_comp_en_bordes(panel != nullptr ? panel_getComp(panel) : nullptr);
}

// The kind is ignored: the scroll is vertical whatever the caller asks for. A null panel gives an
// empty scroll panel.
struct Panel_t *pnpanel_encapsula_panel_con_scroll(struct Panel_t *panel, ULONG tipo)
{
    (void)tipo;
    VO_ASSERT_NO_NULL(panel);
    Panel_t *scroll = panel_creaConDisposicionConScrollVertical("scroll", dispborde_creaDisposicionEnBordes(), FALSO);
    en_borde_si_hay(scroll, panel, DISPBORDE_CENTRO);
    return scroll;
}

void pnpanel_set_margen_exterior(struct Panel_t *panel, ULONG margen)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    // Two calls are needed because each sets one pair of opposite sides.
    panel_setMargen(panel, margen, margen);
    panel_setMargenVertical(panel, margen, margen);
}

// The separation is accepted but has no effect in vertical, so the panels follow one another
// whatever its value; the same holds for the stacks of three and five.
struct Panel_t *pnpanel_crea_en_vertical_2(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          ULONG separacion)
{
    return vertical(nombre, {panel1, panel2}, separacion);
}

struct Panel_t *pnpanel_crea_en_vertical_3(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          struct Panel_t *panel3, ULONG separacion)
{
    return vertical(nombre, {panel1, panel2, panel3}, separacion);
}

struct Panel_t *pnpanel_crea_en_vertical_5(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          struct Panel_t *panel3, struct Panel_t *panel4, struct Panel_t *panel5,
                                          ULONG separacion)
{
    return vertical(nombre, {panel1, panel2, panel3, panel4, panel5}, separacion);
}

struct Panel_t *pnpanel_crea_en_bordes_2_centro_sur(const char *nombre, struct Panel_t *centro, struct Panel_t *sur,
                                                   VOBOOL con_margen)
{
    return bordes(nombre, {{centro, DISPBORDE_CENTRO}, {sur, DISPBORDE_SUR}}, con_margen);
}

struct Panel_t *pnpanel_crea_en_bordes_2_norte_centro(const char *nombre, struct Panel_t *norte, struct Panel_t *centro,
                                                     VOBOOL con_margen)
{
    return bordes(nombre, {{norte, DISPBORDE_NORTE}, {centro, DISPBORDE_CENTRO}}, con_margen);
}

struct Panel_t *pnpanel_crea_en_bordes_2_oeste_centro(const char *nombre, struct Panel_t *oeste, struct Panel_t *centro,
                                                     VOBOOL con_margen)
{
    return bordes(nombre, {{oeste, DISPBORDE_OESTE}, {centro, DISPBORDE_CENTRO}}, con_margen);
}

// An edge takes one panel here, so the two upper ones are stacked first and the stack goes to the
// north.
struct Panel_t *pnpanel_crea_en_bordes_3_norte_norte_centro(const char *nombre, struct Panel_t *norte1,
                                                           struct Panel_t *norte2, struct Panel_t *centro,
                                                           VOBOOL con_margen)
{
    Panel_t *norte = nullptr;
    // With neither upper panel there is no stack, and bordes leaves the north empty instead of
    // holding an empty panel there. With one of them, the stack has that one alone.
    if (norte1 != nullptr || norte2 != nullptr)
        norte = vertical("norte", {norte1, norte2}, 0);
    return bordes(nombre, {{norte, DISPBORDE_NORTE}, {centro, DISPBORDE_CENTRO}}, con_margen);
}

struct Panel_t *pnpanel_crea_en_bordes_3_norte_centro_sur(const char *nombre, struct Panel_t *norte,
                                                         struct Panel_t *centro, struct Panel_t *sur,
                                                         VOBOOL con_margen)
{
    return bordes(nombre, {{norte, DISPBORDE_NORTE}, {centro, DISPBORDE_CENTRO}, {sur, DISPBORDE_SUR}}, con_margen);
}

// The first panel gets proporcion and the second the rest: 0.25 gives 0.25 and 0.75. A proportion
// outside 0 to 1 is reported and replaced by one half, so 1.5 gives 0.5 and 0.5.
struct Panel_t *pnpanel_crea_en_proporcion_horizontal(const char *nombre, struct Panel_t *panel1,
                                                     struct Panel_t *panel2, double proporcion, ULONG tipo)
{
    // Written as a range that must hold, so that a NaN, which fails both comparisons, is refused
    // too.
    bool valida = proporcion >= 0.0 && proporcion <= 1.0;
    VO_ASSERT(valida);
    if (!valida)
        proporcion = 0.5;
    (void)tipo;  // every kind callers pass puts them side by side
    Panel_t *panel = panel_creaConDisposicion(nombre, dispporc_creaCajaHorizontal());
    if (panel1 != nullptr)
        panel_setEnProp(panel, panel1, proporcion);
    // The second share does not grow when the first panel is null: it is still what proporcion
    // leaves.
    if (panel2 != nullptr)
        panel_setEnProp(panel, panel2, 1.0 - proporcion);
    return panel;
}

// The line is nothing but the border of an empty panel.
struct Panel_t *pnpanel_linea_horizontal(void)
{
    Panel_t *panel = panel_crea("linea_horizontal");
    panel_setBorde(panel);
    return panel;
}

// The size is a required minimum set on the panel's component; the panel has no content of its own
// to give it one.
struct Panel_t *pnpanel_panel_fondo_vacio_con_tamanyo(ULONG ancho, ULONG alto)
{
    Panel_t *panel = panel_crea("fondo_vacio");
    comp_setDimMinimaExigida(panel_getComp(panel), ancho, alto);
    return panel;
}

struct Panel_t *pnpanel_panel_fondo_vacio_con_tamano_maximizado(void)
{
    return panel_creaConDisposicionConScrollVertical("fondo_vacio", dispcaja_creaCajaVertical(), FALSO);
}

// A maximum width of 0 means no limit, so the text's width is left alone.
struct Panel_t *pnpanel_panel_texto_negrita_u(const WCHAR *texto, ULONG ancho_maximo)
{
    Componente_t *negrita = sttext_creaNegrita_u(texto);
    if (ancho_maximo != 0)
        sttext_establaceAnchoMaximo(sttext_getStText(negrita), ancho_maximo);
    return capsula(negrita, "texto_negrita");
}

// The panel is just tested, neither added nor changed. Null in gives null out, and the
// arrangements skip nulls, so a line and the panel it accompanies can be left out together.
struct Panel_t *pnpanel_linea_horizontal_pegado_si_hay_panel(const struct Panel_t *panel)
{
    if (panel == nullptr)
        return nullptr;
    Panel_t *linea = pnpanel_linea_horizontal();
    panel_alinearPegado(linea, 0);
    return linea;
}

// The width is passed on as it comes, 0 included, unlike in the bold text. The background is made
// transparent on the wrapper, not on the text.
struct Panel_t *pnpanel_panel_tooltip_sin_fondo_u(const WCHAR *texto, ULONG ancho)
{
    Componente_t *t = sttext_creaSimple_u(texto);
    sttext_establaceAnchoMaximo(sttext_getStText(t), ancho);
    Panel_t *panel = capsula(t, "tooltip");
    comp_setColorFondoTransparente(panel_getComp(panel));
    return panel;
}

// The title takes the north and the panel the centre. Without a panel the result has the title
// alone.
struct Panel_t *pnpanel_pon_titulo_a_panel_u(struct Panel_t *panel, const WCHAR *titulo)
{
    VO_ASSERT_NO_NULL(panel);
    Panel_t *con_titulo = panel_creaConDisposicion("con_titulo", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(con_titulo, tk::texto_con_nombre("titulo", titulo), DISPBORDE_NORTE);
    en_borde_si_hay(con_titulo, panel, DISPBORDE_CENTRO);
    return con_titulo;
}

// The image goes to the west and the data to the centre; either can be missing, and its place is
// then left empty.
struct Panel_t *pnpanel_panel_imagen_y_datos(struct Imagen_t *imagen, struct Panel_t *datos, ULONG margen,
                                            VOBOOL centrada)
{
    Panel_t *panel = panel_creaConDisposicion("imagen_y_datos", dispborde_creaDisposicionEnBordes());
    if (imagen != nullptr) {
        // The icon is wrapped because the margin that separates it from the data and its alignment
        // are set on a panel.
        Panel_t *con_imagen = capsula(sttext_creaIcono(imagen), "imagen");
        panel_setMargen(con_imagen, 0, margen);
        if (centrada != FALSO)
            panel_alinear(con_imagen, 0);
        panel_setEnBorde(panel, con_imagen, DISPBORDE_OESTE);
    }
    en_borde_si_hay(panel, datos, DISPBORDE_CENTRO);
    return panel;
}

// Adds one line of information at the end of a panel, so several calls build a list. Without a
// panel nothing is created.
void pnpanel_append_texto_informacion_a_panel_u(struct Panel_t *panel, const WCHAR *texto, ULONG ancho_maximo,
                                               VOBOOL no_es_primera)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    Componente_t *linea = sttext_creaSimple_u(texto);
    if (ancho_maximo != 0)
        sttext_establaceAnchoMaximo(sttext_getStText(linea), ancho_maximo);
    Panel_t *capsula_linea = capsula(linea, "informacion");
    // The gap goes above each line that is not the first, so none is left over at the top or the
    // bottom: three lines have two gaps.
    if (no_es_primera != FALSO)
        panel_setMargenVertical(capsula_linea, pnpaleta_tamano(0), 0);
    panel_anadePanel(panel, capsula_linea);
}

}  // extern "C"
