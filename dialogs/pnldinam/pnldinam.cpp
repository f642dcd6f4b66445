// The dynamic container: a layered panel that holds one content layer between calls. The new
// content goes in as a second layer and is shown before the old one is closed, so the old
// content's event-0 receptors run while the new one is already in place.
#define VO_ORIGEN ORV2_ORIGEN("pnldinam")

#include <orvanes2/pnldinam.h>
#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

namespace pnldinam {

// Adds the new content as layer 1 and shows it; false when there is nothing to replace.
bool i_anade_y_muestra(struct Panel_t *panel_dinamico, struct Panel_t *panel_nuevo)
{
    VO_ASSERT_NO_NULL(panel_dinamico);
    VO_ASSERT_NO_NULL(panel_nuevo);
    if (panel_dinamico == nullptr || panel_nuevo == nullptr) {
        panel_destruye(&panel_nuevo);
        return false;
    }
    panel_anadePanel(panel_dinamico, panel_nuevo);
    dispcapa_muestraCapa(panel_dinamico, 1);
    return true;
}

}  // namespace pnldinam

extern "C" {

struct Panel_t *pnldinam_crea_panel_contenedor_dinamico(const char *nombre)
{
    struct Panel_t *panel = panel_creaConDisposicion(nombre, dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(panel, panel_crea_vacio());
    return panel;
}

void pnldinam_sustituye_contenido_panel_dinamico(struct Panel_t *panel_dinamico, struct Panel_t *panel_nuevo,
                                                 VOBOOL aceptar)
{
    if (pnldinam::i_anade_y_muestra(panel_dinamico, panel_nuevo))
        dispcapa_cerrar(panel_dinamico, 0, aceptar);
}

void pnldinam_sustituye_contenido_panel_dinamico_sin_aceptar(struct Panel_t *panel_dinamico,
                                                             struct Panel_t *panel_nuevo)
{
    if (pnldinam::i_anade_y_muestra(panel_dinamico, panel_nuevo))
        dispcapa_cerrarSinAceptar(panel_dinamico, 0);
}

}  // extern "C"
