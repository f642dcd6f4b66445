// One layer of the wizard: the stage's panel in its frame ("usuario"), with its title group,
// flat look and background, beside or below the layer's script ("asistente"); or a
// placeholder of the dialog's size.
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"

#include <plataforma/asercion.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// Both margins go to the titled group in i_con_grupo_titulo: 20 for a panel of fixed size, 25 for
// a resizable one.
constexpr ULONG i_MARGEN_GRUPO_TITULO = 20;
constexpr ULONG i_MARGEN_GRUPO_TITULO_REDIMENSIONABLE = 25;

// The stage's own setting wins over the sequence's. With i_TITULO_ETAPA_NUNCA the answer is false
// even when mostrar_titulos_etapa_en_paneles is CIERTO; the flag counts just for
// i_TITULO_ETAPA_COMO_SECUENCIA and for an unexpected value, which is reported first.
bool i_con_titulo(const pnsecpan_t *secuencia_paneles, const i_definicion_panel_t *definicion_panel)
{
    switch (definicion_panel->muestra_titulo_etapa_en_panel) {
    case i_TITULO_ETAPA_NUNCA:
        return false;
    case i_TITULO_ETAPA_SIEMPRE:
        return true;
    case i_TITULO_ETAPA_COMO_SECUENCIA:
        return secuencia_paneles->mostrar_titulos_etapa_en_paneles != FALSO;
    default:
        VO_DEFAULT_ERROR();
        return secuencia_paneles->mostrar_titulos_etapa_en_paneles != FALSO;
    }
}

// The stage's title as a titled group around its panel, when the stage asks for one.
struct Panel_t *i_con_grupo_titulo(const pnsecpan_t *secuencia_paneles, const i_definicion_panel_t *definicion_panel,
                                   struct Panel_t *panel)
{
    VO_ASSERT_NO_NULL(panel);
    VO_ASSERT_NO_NULL(definicion_panel);
    // A null panel comes back as null, and a stage without title gets its own panel back
    // unwrapped, so the caller can always replace its pointer with the result.
    if (panel == nullptr || definicion_panel == nullptr || !i_con_titulo(secuencia_paneles, definicion_panel))
        return panel;
    // Asked of the stage's own panel before it is wrapped, because the answer picks both the
    // wrapper and the margin of the group.
    bool redimensionable = panel_esRedimensionable(panel) != FALSO;
    struct Panel_t *envoltorio = redimensionable ? pnpanel_encapsula_panel_en_bordes(panel)
                                                 : pnpanel_encapsula_pegado(panel_getComp(panel));
    panel_setMargenVertical(envoltorio, pnpaleta_tamano(0), 0);
    // The group is now the outermost panel, so from here on the caller must place this result and
    // not the panel it passed in.
    return grupanel_panel_con_titulo_u(definicion_panel->titulo, envoltorio,
                                       redimensionable ? i_MARGEN_GRUPO_TITULO_REDIMENSIONABLE : i_MARGEN_GRUPO_TITULO);
}

// The frame is redrawn with the panel it holds in a capsule.
void i_redibuja_marco(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    // The block holds one pointer at offset 0, the component of "usuario" packed by
    // i_coloca_en_marco. The two must agree on that layout.
    comp_dibuja(static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 0)));
}

// Where a stage panel sits in its frame, by `alineacion`.
struct i_colocacion_t {
    // When false, the panel goes straight into `borde` of the frame and the codes are not read.
    bool en_capsula;
    // Handed to panel_alinear one after the other, the second one also when it is 0.
    ULONG codigo1, codigo2;
    ULONG borde;
};
constexpr i_colocacion_t i_CAPSULA_ARRIBA = {true, 2, 0, DISPBORDE_NORTE};
constexpr i_colocacion_t i_CAPSULA_ARRIBA_IZQUIERDA = {true, 2, 7, DISPBORDE_NORTE};
constexpr i_colocacion_t i_CAPSULA_CENTRO = {true, 4, 5, DISPBORDE_CENTRO};
constexpr i_colocacion_t i_SIN_CAPSULA = {false, 0, 0, DISPBORDE_CENTRO};

// The placement and the resizable answer of `alineacion` for `panel`; an impossible one is
// reported and taken as 0.
i_colocacion_t i_colocacion(ULONG alineacion, struct Panel_t *panel, VOBOOL *redimensionable)
{
    // The answer matters for alignments 4 to 6; 0 to 3 fix their result whatever the panel says.
    bool panel_redimensionable = panel_esRedimensionable(panel) != FALSO;
    *redimensionable = FALSO;
    switch (alineacion) {
    case 0:
        return i_CAPSULA_ARRIBA;
    case 1:
        return i_CAPSULA_ARRIBA_IZQUIERDA;
    case 2:
        return i_CAPSULA_CENTRO;
    case 3:
        *redimensionable = CIERTO;
        return i_SIN_CAPSULA;
    // Alignments 4 to 6 adapt to the panel. A resizable one is placed as in 3, filling the centre
    // without capsule. One of fixed size falls back to a plain alignment: 4 acts as 0, 5 as 2 and
    // 6 as 1. So 5 with a fixed panel gives the capsule with codes 4 and 5 in the centre, and
    // *redimensionable stays FALSO.
    case 4:
    case 5:
    case 6:
        if (panel_redimensionable) {
            *redimensionable = CIERTO;
            return i_SIN_CAPSULA;
        }
        return alineacion == 4 ? i_CAPSULA_ARRIBA : alineacion == 5 ? i_CAPSULA_CENTRO : i_CAPSULA_ARRIBA_IZQUIERDA;
    default:
        VO_DEFAULT_ERROR();
        return i_CAPSULA_ARRIBA;
    }
}

// The stage panel in "usuario" by its alignment (kind 2: the panel bare).
struct Panel_t *i_coloca_en_marco(const pnsecpan_t *secuencia_paneles, const i_definicion_panel_t *definicion_panel,
                                  struct Panel_t *panel, VOBOOL *redimensionable)
{
    // Done before the early return so that *redimensionable is also written for a bare panel.
    // `panel` may already be the title group, and then it is the group that is asked whether it
    // can be resized.
    i_colocacion_t colocacion = i_colocacion(definicion_panel->alineacion, panel, redimensionable);
    if (secuencia_paneles->tipo_presentacion == i_PANEL_PARA_ASISTENTE)
        return panel;
    struct Panel_t *usuario = panel_creaConDisposicion("usuario", dispborde_creaDisposicionEnBordes());
    if (!colocacion.en_capsula) {
        panel_setEnBorde(usuario, panel, colocacion.borde);
        return usuario;
    }
    // The capsule stands between frame and panel and carries the alignment: the border gives the
    // capsule its place, and the codes apply to the capsule and not to "usuario".
    struct Panel_t *capsula = panel_crea("capsula");
    panel_anadePanel(capsula, panel);
    panel_alinear(capsula, colocacion.codigo1);
    panel_alinear(capsula, colocacion.codigo2);
    // The receptor hangs on the stage's panel but carries the frame's component as its single
    // 8-byte parameter, so a redraw event of the inner panel makes i_redibuja_marco draw the whole
    // frame.
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_REDIBUJO, i_redibuja_marco,
                                                                     vemospy_parametro(1, 8, panel_getComp(usuario))));
    panel_setEnBorde(usuario, capsula, colocacion.borde);
    return usuario;
}

// The frame of a stage: its panel (unless asked for none or invisible) placed by alignment,
// drawn flat and titled as asked, over the background picture or colour.
struct Panel_t *i_crea_panel_usuario_etapa(pnsecpan_control_t *control, const i_definicion_panel_t *definicion_panel,
                                           bool con_panel_etapa, VOBOOL *redimensionable)
{
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    struct Panel_t *panel = nullptr;
    // When the caller wants no stage panel, the visibility check is not evaluated, so the host's
    // visibility function or callback does not run. The maker may also answer null, which takes
    // the same path as an invisible stage.
    if (con_panel_etapa && i_es_visible_panel(definicion_panel) != FALSO)
        panel = i_crea_panel_de_definicion(definicion_panel, control->copia_del_item_para_edicion_pp,
                                           secuencia_paneles->tipo_presentacion);
    struct Panel_t *marco;
    if (panel != nullptr) {
        // The flat look is applied before the title group is added, so it falls on the stage's
        // panel itself and the group stays outside it.
        if (control->aspecto_ficha != FALSO)
            pnfondo_set_apariencia_panel_plano(panel, 6, 1, control->color_fondo_plano, control->color_borde_plano);
        panel = i_con_grupo_titulo(secuencia_paneles, definicion_panel, panel);
        marco = i_coloca_en_marco(secuencia_paneles, definicion_panel, panel, redimensionable);
    } else {
        marco = panel_crea_vacio();
        // The placement is discarded; the call is made for *redimensionable, which the layer needs
        // even when empty. For alignments 4 to 6 the answer comes from the empty frame itself.
        i_colocacion(definicion_panel->alineacion, marco, redimensionable);
    }
    // The picture is used outside dark mode only. In dark mode the colour takes its place, and if
    // that is VO_ULONG_NINGUNO the frame keeps its default background.
    if (control->imagen_fondo != nullptr && pnpaleta_get_dark_mode() == FALSO)
        pnfondo_set_imagen_de_fondo(marco, control->imagen_fondo);
    else if (control->color_fondo_etapa != VO_ULONG_NINGUNO)
        comp_setColorFondo(panel_getComp(marco), control->color_fondo_etapa);
    return marco;
}

}  // namespace

i_capa_construida_t i_crea_panel_etapa_asistente(pnsecpan_control_t *control, ULONG ind_etapa, bool real,
                                                 bool con_panel_etapa)
{
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    i_capa_construida_t r;
    // The placeholder returns before the stage list is read, so neither ind_etapa nor
    // con_panel_etapa has any effect on it. It always reports itself resizable.
    if (!real) {
        struct Panel_t *vacio;
        // Size 1 measures the almost maximised dialog; every other value gets the maximised
        // placeholder.
        if (secuencia_paneles->tamanyo_dialogo == 1) {
            ULONG ancho = 0, alto = 0;
            pnpaleta_dimensiones_dialogo_casi_maximizado(&ancho, &alto);
            vacio = pnpanel_panel_fondo_vacio_con_tamanyo(ancho, alto);
        } else {
            vacio = pnpanel_panel_fondo_vacio_con_tamano_maximizado();
        }
        r.panel = pnpanel_encapsula_panel_con_scroll(vacio, 3);
        r.redimensionable = CIERTO;
        return r;
    }
    // The index is not checked here: it must be below the number of stages.
    const i_definicion_panel_t *definicion_panel = secuencia_paneles->definicion_paneles[ind_etapa].get();
    struct Panel_t *marco = i_crea_panel_usuario_etapa(control, definicion_panel, con_panel_etapa, &r.redimensionable);
    struct Panel_t *cuerpo = marco;
    struct Panel_t *guion = nullptr;
    // With a script beside it, the frame moves into a scrolling wrapper, which becomes the body of
    // the layer. The wrapper is a panel of its own, so it is given the stage colour too, even when
    // the frame inside shows the picture.
    if (i_con_guion(secuencia_paneles)) {
        pnpanel_set_margen_exterior(marco, 1);
        cuerpo = pnpanel_encapsula_panel_con_scroll(marco, 3);
        if (control->color_fondo_etapa != VO_ULONG_NINGUNO)
            comp_setColorFondo(panel_getComp(cuerpo), control->color_fondo_etapa);
        // Both lists start empty and are handed to i_crea_panel_guion. They are created here just
        // for a layer with script.
        r.botones = arr_CreaPunteroST(0, Panel_t);
        r.iconos = arr_CreaPunteroST(0, pnfondo_datos_imagen_t);
        guion = i_crea_panel_guion(control, ind_etapa, r.botones, r.iconos);
    }
    // The flag alone chooses the layout. Without a script `guion` is still null and is passed on
    // as such, with the frame as body.
    if (secuencia_paneles->mostrar_guion_asistente_arriba != FALSO)
        r.panel = pnpanel_crea_en_bordes_3_norte_norte_centro("asistente", guion, pnfondo_panel_linea_horizontal(0, 0),
                                                              cuerpo, FALSO);
    else
        r.panel = pnpanel_crea_en_bordes_2_oeste_centro("asistente", guion, cuerpo, 1);
    return r;
}

}  // namespace pnsecpan
