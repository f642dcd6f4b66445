// Backgrounds, flat looks and changeable icons of panels.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

// The looks are recorded on the toolkit's panel.
#include "../toolkit/modelo.h"

// The handle of a changeable icon: the panel that shows the image, which owns the handle.
struct pnfondo_datos_imagen_t {
    Componente_t *comp;  // borrowed: the icon's panel
    ULONG color_fondo;
};

namespace {

constexpr ULONG COLOR_FONDO_DEL_PADRE = 0xFFFFFFFEu;

void destruye_datos_imagen(struct pnfondo_datos_imagen_t **datos)
{
    delete *datos;
    *datos = nullptr;
}

}  // namespace

extern "C" {

struct Panel_t *pnfondo_panel_linea_horizontal(ULONG margen_arriba, ULONG margen_abajo)
{
    Panel_t *linea = pnpanel_linea_horizontal();
    panel_setMargenVertical(linea, margen_arriba, margen_abajo);
    return linea;
}

void pnfondo_set_apariencia_panel_plano(struct Panel_t *panel, ULONG tipo, ULONG grosor, ULONG color_fondo,
                                        ULONG color_borde)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel != nullptr)
        panel->apariencia_plana.reset(new Panel_t::AparienciaPlana{tipo, grosor, color_fondo, color_borde});
}

void pnfondo_set_imagen_de_fondo(struct Panel_t *panel, const struct Imagen_t *imagen)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    imagen_destruye(&panel->imagen_fondo);
    if (imagen != nullptr)
        panel->imagen_fondo = imagen_copia(imagen);
}

struct Panel_t *pnfondo_panel_icono_cambiable_simple(const char *nombre, struct Imagen_t *imagen, ULONG color_fondo,
                                                     struct pnfondo_datos_imagen_t **datos_imagen)
{
    Panel_t *panel = panel_crea(nombre);
    comp_setIcono(panel_getComp(panel), imagen);
    if (color_fondo != VO_ULONG_NINGUNO && color_fondo != COLOR_FONDO_DEL_PADRE)
        comp_setColorFondo(panel_getComp(panel), color_fondo);
    auto *datos = new pnfondo_datos_imagen_t{panel_getComp(panel), color_fondo};
    comp_destruyeDato(panel_getComp(panel), "struct pnfondo_datos_imagen_t *", datos, destruye_datos_imagen);
    if (datos_imagen != nullptr)
        *datos_imagen = datos;
    return panel;
}

void pnfondo_cambia_datos_imagen_sin_redibujar(struct pnfondo_datos_imagen_t *datos_imagen, struct Imagen_t *imagen)
{
    VO_ASSERT_NO_NULL(datos_imagen);
    if (datos_imagen == nullptr) {
        imagen_destruye(&imagen);
        return;
    }
    comp_setIcono(datos_imagen->comp, imagen);
}

}  // extern "C"
