// Toolbar panels over a borrowed menu tree, separator lines around panels, and the image
// chooser's panel, which records what it was made with.
#define VO_ORIGEN "pnpanel"

#include <plataforma/asercion.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <map>

namespace {

// Builds a toolbar from a menu tree, puts lines around panels, and makes image chooser panels
// whose arguments can be read back. Those arguments sit in a map keyed by panel address. A marker
// attached to the panel as component data carries the same address, and its destroy function
// erases the map entry.
struct ArgumentosSelectorImagen {
    const void *dato;
    ULONG ancho, alto, reservado;
};

// The chooser panels alive, each with its arguments; an entry leaves with its panel.
std::map<const Panel_t *, ArgumentosSelectorImagen> &selectores()
{
    static std::map<const Panel_t *, ArgumentosSelectorImagen> vivos;
    return vivos;
}

struct MarcaSelector {
    const Panel_t *panel;
};

// The entry goes first, because its key is read from the marker that is deleted next.
void olvida_selector(MarcaSelector **marca)
{
    selectores().erase((*marca)->panel);
    delete *marca;
    *marca = nullptr;
}

}  // namespace

extern "C" {

struct Panel_t *pnpanel_panel_toolbar_menu(struct ArbMenu_t *menu)
{
    return toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, FALSO, CIERTO, 0);
}

struct Panel_t *pnpanel_panel_con_linea_horizontal_abajo(struct Panel_t *panel, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(panel);
    // With a null panel the box is still made and holds just the line.
    Panel_t *con_linea = panel_creaConDisposicion("con_linea_abajo", dispcaja_creaCajaVertical());
    if (panel != nullptr)
        panel_anadePanel(con_linea, panel);
    // Added after the panel, so the vertical box places it below.
    panel_anadePanel(con_linea, pnpanel_linea_horizontal());
    return con_linea;
}

struct Panel_t *pnpanel_linea_horizontal_pegado(void)
{
    Panel_t *linea = pnpanel_linea_horizontal();
    panel_alinearPegado(linea, 0);
    return linea;
}

struct Panel_t *pnselimg_panel_imagen_de_disco(void *dato, ULONG ancho, ULONG alto, ULONG reservado)
{
    Panel_t *panel = panel_crea("pnselimg");
    // The map stores the pointer dato itself and does not free it.
    selectores()[panel] = {dato, ancho, alto, reservado};
    comp_destruyeDato(panel_getComp(panel), "pnselimg", new MarcaSelector{panel}, olvida_selector);
    return panel;
}

VOBOOL pnselimg_argumentos(const struct Panel_t *panel, const void **dato, ULONG *ancho, ULONG *alto,
                           ULONG *reservado)
{
    // The search compares addresses without reading the panel; on a miss the outputs keep their
    // values.
    auto it = selectores().find(panel);
    if (it == selectores().end())
        return FALSO;
    if (dato != nullptr)
        *dato = it->second.dato;
    if (ancho != nullptr)
        *ancho = it->second.ancho;
    if (alto != nullptr)
        *alto = it->second.alto;
    if (reservado != nullptr)
        *reservado = it->second.reservado;
    return CIERTO;
}

}  // extern "C"
