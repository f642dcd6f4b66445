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
    // Kept as it was passed, even when it is one of the values that set no colour.
    ULONG color_fondo;
    uint16_t valores[4] = {0, 0, 0, 0};  // the margins the panel was made with
};

namespace {

// A background equal to this value is not set on the component, so the icon's panel keeps the one
// it has.
constexpr ULONG COLOR_FONDO_DEL_PADRE = 0xFFFFFFFEu;

// Deletes the handle alone: the component is borrowed and is the one that owns it.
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

// Records the look on the panel, replacing any earlier one; nothing is drawn here.
void pnfondo_set_apariencia_panel_plano(struct Panel_t *panel, ULONG tipo, ULONG grosor, ULONG color_fondo,
                                        ULONG color_borde)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel != nullptr)
        panel->apariencia_plana.reset(new Panel_t::AparienciaPlana{tipo, grosor, color_fondo, color_borde});
}

// The panel keeps its own copy, so the caller's image stays with the caller. A null image removes
// the background there was.
void pnfondo_set_imagen_de_fondo(struct Panel_t *panel, const struct Imagen_t *imagen)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    imagen_destruye(&panel->imagen_fondo);
    if (imagen != nullptr)
        panel->imagen_fondo = imagen_copia(imagen);
}

// Makes the panel that shows the image and the handle to change it later. The image is handed over
// to the component. The handle given back is borrowed: it stops being valid when the panel is
// destroyed, and the caller must not free it.
struct Panel_t *pnfondo_panel_icono_cambiable_simple(const char *nombre, struct Imagen_t *imagen, ULONG color_fondo,
                                                     struct pnfondo_datos_imagen_t **datos_imagen)
{
    Panel_t *panel = panel_crea(nombre);
    comp_setIcono(panel_getComp(panel), imagen);
    // Two values mean that no colour is to be set: VO_ULONG_NINGUNO and the parent's background.
    if (color_fondo != VO_ULONG_NINGUNO && color_fondo != COLOR_FONDO_DEL_PADRE)
        comp_setColorFondo(panel_getComp(panel), color_fondo);
    auto *datos = new pnfondo_datos_imagen_t{panel_getComp(panel), color_fondo};
    comp_destruyeDato(panel_getComp(panel), "struct pnfondo_datos_imagen_t *", datos, destruye_datos_imagen);
    if (datos_imagen != nullptr)
        *datos_imagen = datos;
    return panel;
}

// Takes the image over in every case: with no handle to receive it, it is destroyed here so that
// it is not lost. The caller must not use it afterwards as its own.
void pnfondo_cambia_datos_imagen_sin_redibujar(struct pnfondo_datos_imagen_t *datos_imagen, struct Imagen_t *imagen)
{
    VO_ASSERT_NO_NULL(datos_imagen);
    if (datos_imagen == nullptr) {
        imagen_destruye(&imagen);
        return;
    }
    comp_setIcono(datos_imagen->comp, imagen);
}

// Adds to the simple form the choice between an owned and a lent image, and the four margins. The
// border colour is ignored.
struct Panel_t *pnfondo_panel_icono_cambiable_ex(const char *nombre, struct Imagen_t *imagen, VOBOOL imagen_propia,
                                                 ULONG color_fondo, uint16_t valor1, uint16_t valor2, uint16_t valor3,
                                                 uint16_t valor4, ULONG color_borde,
                                                 struct pnfondo_datos_imagen_t **datos_imagen)
{
    (void)color_borde;
    struct pnfondo_datos_imagen_t *datos = nullptr;
    // An image is owned just when the flag is CIERTO. Otherwise the simple form gets null, because
    // it would take over whatever it is given. It always fills datos, which is used below without
    // a check.
    Panel_t *panel = pnfondo_panel_icono_cambiable_simple(nombre, imagen_propia == CIERTO ? imagen : nullptr,
                                                          color_fondo, &datos);
    if (imagen_propia != CIERTO && imagen != nullptr) {
        // Lent: shown, never destroyed here.
        panel->imagen = imagen;
        // The mark must go with the pointer: without it, a later change of icon would free an
        // image that belongs to the caller.
        panel->imagen_prestada = true;
    }
    uint16_t valores[4] = {valor1, valor2, valor3, valor4};
    // The margins are stored for pnfondo_get_valores_datos_imagen to return; they are not applied
    // to the panel here.
    for (int i = 0; i < 4; ++i)
        datos->valores[i] = valores[i];
    if (datos_imagen != nullptr)
        *datos_imagen = datos;
    return panel;
}

struct Componente_t *pnfondo_get_comp_datos_imagen(struct pnfondo_datos_imagen_t *datos_imagen)
{
    VO_ASSERT_NO_NULL(datos_imagen);
    return datos_imagen != nullptr ? datos_imagen->comp : nullptr;
}

// Read from the component each time, so it follows the changes of icon. The image is borrowed and
// can be freed by the next change.
const struct Imagen_t *pnfondo_get_imagen_datos_imagen(const struct pnfondo_datos_imagen_t *datos_imagen)
{
    VO_ASSERT_NO_NULL(datos_imagen);
    return datos_imagen != nullptr ? datos_imagen->comp->imagen : nullptr;
}

void pnfondo_cambia_datos_imagen(struct pnfondo_datos_imagen_t *datos_imagen, struct Imagen_t *imagen)
{
    // comp_setIcono frees the old image only when it was not lent, and takes the new one over.
    pnfondo_cambia_datos_imagen_sin_redibujar(datos_imagen, imagen);
    // With a null handle the call above has already reported it and destroyed the image, and there
    // is nothing to redraw.
    if (datos_imagen != nullptr)
        comp_dibuja(datos_imagen->comp);
}

// The array must have room for four values. Without a handle they are all set to 0, so the caller
// never reads them uninitialised.
void pnfondo_get_valores_datos_imagen(const struct pnfondo_datos_imagen_t *datos_imagen, uint16_t valores[4])
{
    VO_ASSERT_NO_NULL(datos_imagen);
    for (int i = 0; i < 4; ++i)
        valores[i] = datos_imagen != nullptr ? datos_imagen->valores[i] : 0;
}

// Just the background and the shape are used; the ten numbered values are ignored. Any component
// gets the colour, but the cylinder is recorded on panels alone.
void pnfondo_set_apariencia_cilindro(struct Componente_t *comp, ULONG color_fondo, double valor1, double valor2,
                                     ULONG valor3, ULONG valor4, ULONG valor5, double valor6, double valor7,
                                     ULONG valor8, ULONG valor9, ULONG valor10, ULONG forma)
{
    (void)valor1, (void)valor2, (void)valor3, (void)valor4, (void)valor5;
    (void)valor6, (void)valor7, (void)valor8, (void)valor9, (void)valor10;
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return;
    comp_setColorFondo(comp, color_fondo);
    // The type is checked first because the cast to Panel_t is not valid for other components.
    if (comp->tipo == tk::Tipo::Panel)
        static_cast<Panel_t *>(comp)->cilindro = Panel_t::Cilindro{color_fondo, forma};
}

// Each side has its margin, thickness and colour, stored in the order left, right, top, bottom.
// Whoever reads them by index depends on that order.
void pnfondo_set_apariencia_panel_plano_ex(struct Panel_t *panel, ULONG color_fondo, ULONG margen_izquierda,
                                           ULONG grosor_izquierda, ULONG color_izquierda, ULONG margen_derecha,
                                           ULONG grosor_derecha, ULONG color_derecha, ULONG margen_arriba,
                                           ULONG grosor_arriba, ULONG color_arriba, ULONG margen_abajo,
                                           ULONG grosor_abajo, ULONG color_abajo)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    // Without a colour the component's background is left alone, but the value is still recorded
    // with the sides.
    if (color_fondo != VO_ULONG_NINGUNO)
        comp_setColorFondo(panel_getComp(panel), color_fondo);
    panel->plano_lados = Panel_t::PlanoLados{color_fondo, {{margen_izquierda, grosor_izquierda, color_izquierda},
                                                           {margen_derecha, grosor_derecha, color_derecha},
                                                           {margen_arriba, grosor_arriba, color_arriba},
                                                           {margen_abajo, grosor_abajo, color_abajo}}};
}

// Just records the kind of frame on the panel, without checking its value.
void pnfondo_set_tipo_marco(struct Panel_t *panel, ULONG tipo_marco)
{
    VO_ASSERT_NO_NULL(panel);
    if (panel != nullptr)
        panel->tipo_marco = tipo_marco;
}

}  // extern "C"
