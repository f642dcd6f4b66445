// Cells that show images: image and compliance-state panels, checks (a box, or a pair of icons)
// and button cells.
#include "interno.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace {

// The four margins the image panel passes to the toolkit.
struct Margenes {
    // Passed to the toolkit in index order. The comments below number them from 0.
    uint16_t valor[4];
};

// The margins start from a base set by pegado, modo_imagen 0 fills the last two, and the image
// height may then override some. With no image, modo_imagen 0 and pegado 0 the result is {4, 2, 1,
// 2}; pegado 2 with con_entrada CIERTO gives {4, 1, 1, 4}.
Margenes margenes_panel_imagen(const struct Imagen_t *imagen, ULONG modo_imagen, ULONG pegado, VOBOOL con_entrada)
{
    if (pegado > 3 || modo_imagen > 1)
        VO_DEFAULT_ERROR();
    bool pegado_1_a_3 = pegado >= 1 && pegado <= 3;
    Margenes m{{4, static_cast<uint16_t>(pegado == 0 ? 2 : 1), 0, 0}};
    if (modo_imagen == 0) {
        m.valor[2] = 1;
        // The conditional covers the whole && test: 4 needs both a pegado of 1 to 3 and
        // con_entrada, anything else gives 2.
        m.valor[3] = pegado_1_a_3 && con_entrada == CIERTO ? 4 : 2;
    }
    // An image nearly as tall as a row needs no room of its own.
    ULONG alto = imagen != nullptr ? imagen_getAlto(imagen) : 0;
    // Both ends count. Margin 2 keeps its value, so a 20-high image with modo_imagen 0 and pegado
    // 0 ends as {2, 0, 1, 0}. A null image has height 0 and never gets here.
    if (alto >= 17 && alto <= 22) {
        m.valor[0] = 2;
        m.valor[1] = 0;
        m.valor[3] = 0;
    }
    return m;
}

// Icon and caption side by side: a button cell with a caption.
struct Panel_t *panel_icono_texto(struct pntabla_t *pntabla, const i_boton_celda_t &boton, struct Imagen_t *imagen,
                                  struct Componente_t **sttext_texto)
{
    struct Panel_t *panel = panel_creaConDisposicion(boton.nombre, dispcaja_creaCajaHorizontal());
    // The icon gets the image itself, so the caller passes one it can give away. Without an image
    // the caption stands alone.
    if (imagen != nullptr)
        panel_anade(panel, sttext_creaIcono(imagen));
    // The callback wins over the fixed text. The fixed text is copied so that both branches leave
    // a text to destroy once the component is built.
    WCHAR *texto = boton.callback_texto != nullptr
                       ? static_cast<WCHAR *>(callback_nousar_lanza_puntero(boton.callback_texto))
                       : widestr_copia_opcional(boton.texto);
    struct Componente_t *comp = i_crea_comp_texto(texto, boton.tooltip, 2, FALSO, ORV2_LIMITE_SIN_DEFINIR, FALSO);
    widestr_destruye_opcional(&texto);
    panel_anade(panel, comp);
    panel_alinearPegado(panel, 4);
    panel_alinearPegado(panel, 5);
    if (pntabla->con_edicion_habilitada == CIERTO) {
        comp_setCursor(comp, 10);
        comp_setCursor(panel_getComp(panel), 10);
    }
    if (sttext_texto != nullptr)
        *sttext_texto = comp;
    return panel;
}

}  // namespace

namespace pntabla {

// Each look owns two consecutive entries, CIERTO first. Look 3 with FALSO gives 2 * 2 + 1, the
// fifth entry after i_IMAGEN_CHECK_ACTIVADO. The caller gets a copy, so the shared array keeps its
// own image.
struct Imagen_t *i_imagen_vobool(VOBOOL valor, ULONG aspecto, struct Imagen_t *const *imagenes)
{
    // Look 0 is the toolkit's check box and has no image; letting it through would wrap the
    // unsigned aspecto - 1.
    if (aspecto < 1 || aspecto > 5) {
        VO_DEFAULT_ERROR();
        return nullptr;
    }
    ULONG entrada = i_IMAGEN_CHECK_ACTIVADO + 2 * (aspecto - 1) + (valor == CIERTO ? 0 : 1);
    return imagen_copia(imagenes[entrada]);
}

struct Imagen_t *i_imagen_cumple(ULONG estado, struct Imagen_t *const *imagenes)
{
    if (estado > 6) {
        VO_DEFAULT_ERROR();
        return nullptr;
    }
    // The seven states lie in consecutive entries, state 0 first.
    return imagen_copia(imagenes[i_IMAGEN_CUMPLE_PRIMERO + estado]);
}

VOBOOL i_valor_actual_vobool(const i_entidad_vobool_t *entidad)
{
    VO_ASSERT_NO_NULL(entidad);
    if (entidad == nullptr)
        return FALSO;
    // A bound variable takes precedence; the callback is asked only when there is none.
    if (entidad->valor != nullptr)
        return *entidad->valor;
    return callback_nousar_lanza_vobool(entidad->callback_get_valor_vobool);
}

void i_pon_valor_vobool_comp(i_entidad_vobool_t *entidad, VOBOOL valor, struct Imagen_t *const *imagenes)
{
    VO_ASSERT_NO_NULL(entidad);
    if (entidad == nullptr)
        return;
    // Kept even when no component exists yet. The bound variable behind entidad->valor is not
    // written here.
    entidad->valor_actual = valor;
    if (entidad->comp == nullptr)
        return;
    if (entidad->aspecto == 0)
        comp_setMarcado(entidad->comp, valor);
    else
        comp_setIcono(entidad->comp, i_imagen_vobool(valor, entidad->aspecto, imagenes));
}

struct Panel_t *i_crea_comp_vobool(struct pntabla_t *pntabla, i_celda_t *celda, i_entidad_vobool_t *entidad,
                                   const WCHAR *tooltip, ULONG alineacion, VOBOOL editable)
{
    VO_ASSERT_NO_NULL(entidad);
    VO_ASSERT_NO_NULL(pntabla);
    if (entidad == nullptr || pntabla == nullptr)
        return nullptr;
    // Rejected before any component is created, so nothing has to be released.
    if (entidad->aspecto > 5) {
        VO_DEFAULT_ERROR();
        return nullptr;
    }
    // Must come before the component is built: the check box is bound to this field's address and
    // the icon is chosen from its value.
    entidad->valor_actual = i_valor_actual_vobool(entidad);
    // Both the cell and the table must allow editing. Otherwise the check box is disabled, while
    // an icon merely goes without the cursor and the receptors.
    bool activo = editable == CIERTO && pntabla->con_edicion_habilitada == CIERTO;
    struct Componente_t *comp = nullptr;
    struct Panel_t *panel = nullptr;
    if (entidad->aspecto == 0) {
        // Bound to the cell's own value: the host's is written when the dialog accepts.
        comp = nousar_check_crea_u("chk", entidad->etiqueta != nullptr ? entidad->etiqueta : u"",
                                   &entidad->valor_actual);
        if (activo)
            comp_setCursor(comp, 10);
        else
            comp_setActivo(comp, FALSO);
        panel = i_encapsula_alineado(comp, alineacion, pntabla->atributo_pegado, FALSO, FALSO);
    } else {
        comp = sttext_creaIcono(i_imagen_vobool(entidad->valor_actual, entidad->aspecto, pntabla->imagenes));
        if (activo)
            comp_setCursor(comp, 10);
        panel = pnpanel_encapsula_pegado(comp);
    }
    if (tooltip != nullptr)
        comp_setToolTip_u(comp, tooltip);
    // Later value changes reach the screen through this pointer, in i_pon_valor_vobool_comp.
    entidad->comp = comp;
    if (activo)
        i_anade_receptores_check(pntabla, celda, panel);
    return panel;
}

struct Panel_t *i_crea_panel_imagen(const char *nombre, struct Imagen_t *imagen, VOBOOL imagen_propia,
                                    const WCHAR *tooltip, VOBOOL cursor_mano, ULONG modo_imagen, ULONG pegado,
                                    VOBOOL con_entrada, struct pnfondo_datos_imagen_t **datos_imagen)
{
    // The image height is read here, before the image goes to the panel that may own it.
    Margenes m = margenes_panel_imagen(imagen, modo_imagen, pegado, con_entrada);
    struct pnfondo_datos_imagen_t *datos = nullptr;
    struct Panel_t *panel =
        pnfondo_panel_icono_cambiable_ex(nombre, imagen, imagen_propia, ORV2_INDICE_NINGUNO, m.valor[0], m.valor[1],
                                         m.valor[2], m.valor[3], ORV2_INDICE_NINGUNO - 1, &datos);
    // The component comes from the handle the panel call has just filled, so this cannot move
    // above it.
    struct Componente_t *comp = pnfondo_get_comp_datos_imagen(datos);
    if (tooltip != nullptr)
        comp_setToolTip_u(comp, tooltip);
    if (cursor_mano == CIERTO)
        comp_setCursor(comp, 10);
    if (datos_imagen != nullptr)
        *datos_imagen = datos;
    return panel;
}

struct Panel_t *i_crea_comp_boton_celda(struct pntabla_t *pntabla, const i_boton_celda_t &boton,
                                        struct Componente_t **sttext_texto, struct pnfondo_datos_imagen_t **datos_imagen,
                                        struct Componente_t **comp_boton)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return nullptr;
    // An image the callback gives is handed over; the fixed one is lent.
    struct Imagen_t *imagen = boton.imagen;
    // When a callback exists its answer replaces the fixed image, even if that answer is null.
    bool de_callback = boton.callback_imagen != nullptr;
    if (de_callback)
        imagen = static_cast<struct Imagen_t *>(callback_nousar_lanza_puntero(boton.callback_imagen));
    struct Panel_t *panel = nullptr;
    if (boton.texto != nullptr || boton.callback_texto != nullptr) {
        // The caption variant has no ownership flag to pass, so a lent image is copied, while a
        // callback's image goes in as it is.
        struct Imagen_t *propia = de_callback || imagen == nullptr ? imagen : imagen_copia(imagen);
        panel = panel_icono_texto(pntabla, boton, propia, sttext_texto);
        // Only one of the two out slots belongs to each variant; the other is cleared so that the
        // caller never keeps an old pointer.
        if (datos_imagen != nullptr)
            *datos_imagen = nullptr;
    } else {
        // Here ownership travels as a flag instead of a copy: CIERTO for a callback's image, FALSO
        // for the lent one.
        panel = i_crea_panel_imagen(boton.nombre, imagen, de_callback ? CIERTO : FALSO, boton.tooltip,
                                    pntabla->con_edicion_habilitada, boton.modo_imagen, pntabla->atributo_pegado,
                                    boton.con_entrada, datos_imagen);
        if (sttext_texto != nullptr)
            *sttext_texto = nullptr;
    }
    // Taken before the optional wrapping below, so the slot refers to the button's own panel and
    // not to the wrapper.
    if (comp_boton != nullptr)
        *comp_boton = panel_getComp(panel);
    return boton.encapsula_pegado == CIERTO ? pnpanel_encapsula_panel_pegado(panel) : panel;
}

}  // namespace pntabla
