// The script of stages ("guion"): a column of buttons at the left or a row of tabs on top, with
// separators; each button's state icon, which stages a click may reach, and the script jump.
//
//  click on a button                       i_click_boton_guion()
//  | i_se_puede_ir_a_etapa()               the jump rule
//  | comp_seAceptaDatosComponenteParaCerrar(layered panel)   always asked
//  | the layer left accepted                when the jump goes on
//  | callback_activa_capa(index)           i_regenera_y_activa_capa(): may rebuild this button
//  | dispcapa_muestraCapa(index written back)
//  | comp_provocaClickSimulado(layered panel), es_cambio_simulado set around it
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pnsecpan.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/matematicas.h>
#include <plataforma/parrafos.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <algorithm>
#include <vector>

namespace pnsecpan {

namespace {

// This is the width up to which i_crea_boton_guion_asistente pads short titles, not a limit:
// longer titles keep their whole text.
constexpr ULONG i_LONGITUD_TITULO_GUION = 20;
constexpr ULONG i_ANCHO_LINEAS_PESTANYA = 40;
constexpr ULONG i_FONDO_ICONO = 0xFFFFFFFEu;  // the background of what holds it
constexpr ULONG i_CURSOR_MANO = 10;
constexpr ULONG i_CURSOR_NORMAL = 0;

// Each call loads an image that the callers hand straight to an icon panel or to the image change
// in i_actualiza_guion, keeping no pointer of their own.
struct Imagen_t *i_carga(imagen_FPtr_recurso recurso, const char *nombre)
{
    return imagen_nousar_carga_recurso(recurso, 0, VO_ORIGEN, nombre);
}

// A separator above a stage's button: its title in bold and its line.
struct Panel_t *i_crea_panel_separacion(ULONG ind_etapa, const WCHAR *titulo, VOBOOL con_linea)
{
    bool con_titulo = titulo != nullptr;
    // With neither title nor line there is nothing to draw, and the null tells i_crea_panel_guion
    // to put no separator above this button. An empty but non-null title still counts as a title
    // here.
    if (!con_titulo && con_linea != CIERTO)
        return nullptr;
    struct Panel_t *panel = panel_creaConDisposicion("txt_y_lin", dispborde_creaDisposicionEnBordes());
    if (con_titulo)
        panel_setEnBorde(panel, pnpanel_panel_texto_negrita_u(titulo, 0), DISPBORDE_OESTE);
    if (con_linea == CIERTO) {
        struct Panel_t *linea = pnpanel_linea_horizontal();
        // The margin is only needed to keep the line apart from a title beside it; a line alone
        // takes the whole width.
        if (con_titulo)
            panel_setMargen(linea, 4, 0);
        panel_setEnBorde(panel, linea, DISPBORDE_CENTRO);
    }
    // A line alone gets the same margin above and below. A titled separator gets its vertical
    // margin only from the second stage on, since the one of stage 0 opens the script and has no
    // button before it to stand apart from.
    if (!con_titulo)
        panel_setMargenVertical(panel, 4, 4);
    else if (ind_etapa > 0)
        panel_setMargenVertical(panel, 4, 0);
    panel_setMargen(panel, 8, 8);
    return panel;
}

// What a button leaves behind for later updates: the panel that takes the clicks, and the handle
// through which i_actualiza_guion changes the icon without rebuilding the button. Both end up in
// parallel arrays indexed by stage.
struct i_boton_t {
    struct Panel_t *panel;
    struct pnfondo_datos_imagen_t *icono;
};

// A button of the left script: the state icon "gui" and the title, padded to 20 characters.
i_boton_t i_crea_boton_guion_asistente(const pnsecpan_control_t *control, const i_definicion_panel_t *d,
                                       bool es_etapa_de_la_capa)
{
    const WCHAR *titulo = d->titulo;
    // Both branches give a string owned by this function, so the single destroy below fits either
    // one. A title of 12 characters gains 8 of padding, while one of 25 is copied whole.
    WCHAR *texto = widestr_longitud(titulo) < i_LONGITUD_TITULO_GUION ? widestr_pad_cadena(titulo, i_LONGITUD_TITULO_GUION)
                                                                      : widestr_copia(titulo);
    struct Componente_t *sttexto = sttext_creaSimple_u(texto);
    widestr_destruye(&texto);
    sttext_establaceAnchoMaximo(sttext_getStText(sttexto), control->ancho_maximo_texto_guion);

    i_boton_t boton{nullptr, nullptr};
    // The button starts with image "1" whatever its stage; the icon for current, reviewed or
    // pending stages is set later by i_actualiza_guion through the handle filled in here.
    struct Panel_t *gui =
        pnfondo_panel_icono_cambiable_simple("gui", i_carga(imgsecpan_1, "1"), i_FONDO_ICONO, &boton.icono);
    struct Panel_t *icono = pnpanel_encapsula_pegado(panel_getComp(gui));
    panel_alinear(icono, 2);
    panel_setMargenVertical(icono, 4, 0);
    panel_setMargen(icono, 7, 2);

    boton.panel = panel_creaConDisposicion(d->nombre, dispcaja_creaCajaHorizontal());
    panel_anadePanel(boton.panel, icono);
    panel_anade(boton.panel, sttexto);
    // Each level of the stage tree indents by 20, so level 0 starts at the edge and level 2 at 40.
    // The level is widened to ULONG before the product and narrowed afterwards by the conversion
    // function.
    panel_setMargen(boton.panel, cambtipo_unsigned_long_a_unsigned_short(20 * static_cast<ULONG>(d->nivel_indentacion_arbol)),
                    10);
    panel_setMargenVertical(boton.panel, 2, 2);
    panel_setSeparacionColumna(boton.panel, 0, 1, 1);
    panel_setSeparacionColumna(boton.panel, 1, 1, 2);
    comp_setToolTip_u(panel_getComp(boton.panel), d->tooltip);
    // Each layer carries its own script, so the highlight is fixed at creation: the button of the
    // layer's own stage is coloured once, and showing another layer shows another script with
    // another button lit.
    if (es_etapa_de_la_capa)
        comp_setColorFondo(panel_getComp(boton.panel), control->color_fondo_boton_activo);
    return boton;
}

// A tab of the top script: the stage's icon "ico" and its title in lines of at most 40.
i_boton_t i_crea_boton_guion_ficha(const i_definicion_panel_t *d, bool es_etapa_de_la_capa)
{
    i_boton_t boton{nullptr, nullptr};
    boton.panel = panel_creaConDisposicion(d->nombre, dispcaja_creaCajaHorizontal());
    // The tab takes a copy because the stage's definition keeps its own icon. A stage without one
    // passes null, and the icon panel is created all the same so that every tab has a handle to
    // store.
    struct Imagen_t *icono = d->icono != nullptr ? imagen_copia(d->icono.get()) : nullptr;
    panel_anadePanel(boton.panel, pnfondo_panel_icono_cambiable_simple("ico", icono, i_FONDO_ICONO, &boton.icono));
    // A stage without title text gives a tab made of the icon alone.
    if (widestr_hay_texto(d->titulo)) {
        struct Panel_t *lineas = panel_crea("lineas");
        ArrCadenaU *textos = parrafos_texto_a_array_u(d->titulo, i_ANCHO_LINEAS_PESTANYA);
        // Each element is one line of the title already cut to width, and becomes a text component
        // of its own, stacked in "lineas".
        for (ULONG i = 0; i < arr_NumElemsCADENA_u(textos); ++i)
            panel_anade(lineas, sttext_creaSimple_u(arr_GetCADENA_u(textos, i)));
        arr_DestruyeCADENA_u(&textos);
        panel_alinearPegado(lineas, 0);
        panel_alinearPegado(lineas, 4);
        panel_anadePanel(boton.panel, lineas);
    }
    panel_alinearPegado(boton.panel, 0);
    panel_alinearPegado(boton.panel, 4);
    pnpanel_set_margen_exterior(boton.panel, pnpaleta_tamano(0));
    comp_setToolTip_u(panel_getComp(boton.panel), d->tooltip);
    // Colour 2 is also the background of the whole row in i_crea_panel_guion, so the tabs of other
    // stages blend into it and the layer's own tab stands out with colour 1.
    comp_setColorFondo(panel_getComp(boton.panel), pnpaleta_color_rgbe_tema_fondo(es_etapa_de_la_capa ? 1 : 2));
    return boton;
}

// The state icon of a script button.
struct Imagen_t *i_imagen_boton_guion(ULONG tipo_presentacion, const struct Imagen_t *icono, ULONG ind_etapa,
                                      ULONG ind_actual, VOBOOL revisado)
{
    switch (tipo_presentacion) {
    case i_ASISTENTE_CON_COLOR:
    case i_ASISTENTE_SIN_COLOR:
    case i_PANEL_PARA_ASISTENTE:
    case i_ASISTENTE_SIN_CLICK_ETAPAS:
        // Being current wins over being reviewed: a stage already reviewed shows "2" while the
        // user is on it, and "ok" once the user has moved elsewhere.
        if (ind_etapa == ind_actual)
            return i_carga(imgsecpan_2, "2");
        // The flat look only changes the pair of images; the choice between reviewed and pending
        // is the same in both.
        if (pnpaleta_con_aspecto_plano() != CIERTO)
            return revisado != FALSO ? i_carga(imgcomp_ok, "ok") : i_carga(imgsecpan_1, "1");
        return revisado != FALSO ? i_carga(imgsecpan_ok, "ok") : i_carga(imgsecpan_vacio, "vacio");
    case i_SIMPLE:
    case i_DIALOGO_POR_ETAPA:
        // These kinds ignore `revisado`. A stage's own icon is copied and does not vary with the
        // current stage; only stages without an icon mark the current one.
        if (icono != nullptr)
            return imagen_copia(icono);
        return ind_etapa == ind_actual ? i_carga(imgsecpan_2, "2") : i_carga(imgsecpan_1, "1");
    default:
        VO_DEFAULT_ERROR();
        return nullptr;
    }
}

// The jump rule for every stage at once, each stage's visibility asked once: whether a click
// on stage k of the script may go there from `ind_actual`.
std::vector<bool> i_se_puede_ir_a_etapas(const pnsecpan_control_t *control, const std::vector<bool> &visibles,
                                         ULONG ind_actual)
{
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    ULONG num_paneles = i_num_etapas(secuencia_paneles);
    std::vector<bool> se_puede(num_paneles, false);
    ULONG tipo = secuencia_paneles->tipo_presentacion;
    // Only these three kinds look at the reviewed flags, so only for them must the array have one
    // entry per stage.
    bool por_orden = tipo == i_ASISTENTE_CON_COLOR || tipo == i_ASISTENTE_SIN_COLOR || tipo == i_PANEL_PARA_ASISTENTE;
    const ArrBool *paneles_revisados = control->paneles_revisados;
    if (por_orden)
        VO_ASSERT(num_paneles == arr_NumElemsBOOL(paneles_revisados));
    // Stages before k, other than the current one, visible and not reviewed.
    ULONG pendientes = 0;
    // A single pass serves all stages, because the answer for k depends only on the stages before
    // it, gathered in `pendientes`. With four visible stages, the current one being 1 and only 0
    // reviewed, stage 0 is reachable, 1 is not because it is current, 2 is reachable and then
    // counts as pending, and 3 is refused.
    for (ULONG k = 0; k < num_paneles; ++k) {
        bool alcanzable = visibles[k] && k != ind_actual;
        switch (tipo) {
        case i_ASISTENTE_CON_COLOR:
        case i_ASISTENTE_SIN_COLOR:
        case i_PANEL_PARA_ASISTENTE:
            // The answer is taken before stage k is counted, otherwise a stage not yet reviewed
            // would block itself and the user could not advance to it by a click.
            se_puede[k] = alcanzable && pendientes == 0;
            // The current stage does not count as pending, since the click handler validates it
            // separately. Invisible stages do not block either, as the user has no way to review
            // them. The index check keeps a short array from being read past its end; a stage
            // beyond it is not counted.
            if (k != ind_actual && visibles[k] && k < arr_NumElemsBOOL(paneles_revisados) &&
                arr_GetBOOL(paneles_revisados, k) == FALSO)
                ++pendientes;
            break;
        // Every entry stays false, so the script only shows progress and its clicks do nothing.
        case i_ASISTENTE_SIN_CLICK_ETAPAS:
            break;
        case i_SIMPLE:
        case i_DIALOGO_POR_ETAPA:
            // There is no order to respect here: any visible stage but the current one can be
            // reached, reviewed or not.
            se_puede[k] = alcanzable;
            break;
        default:
            VO_DEFAULT_ERROR();
            // An unknown kind is reported and refuses every jump, as nothing has been set when the
            // first stage gets here.
            return se_puede;
        }
    }
    return se_puede;
}

// One entry per stage in stage order, the indexing that i_se_puede_ir_a_etapas expects.
std::vector<bool> i_visibles(const pnsecpan_t *secuencia_paneles)
{
    std::vector<bool> visibles;
    visibles.reserve(secuencia_paneles->definicion_paneles.size());
    for (const i_etapa_t &d : secuencia_paneles->definicion_paneles)
        visibles.push_back(i_es_visible_panel(d.get()) != FALSO);
    return visibles;
}

// A click on the button of stage `ind_etapa` in the script of the layer of `ind_capa`.
void i_click_boton_guion(pnsecpan_control_t *control, ULONG ind_etapa, ULONG ind_capa)
{
    VOBOOL *es_cambio_simulado = &control->es_cambio_simulado;
    VO_ASSERT_NO_NULL(es_cambio_simulado);
    // The flag is raised only around the simulated click at the end of this method, so finding it
    // set here would mean that a script click arrived inside another one.
    VO_ASSERT(*es_cambio_simulado == FALSO);
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    // The index was fixed when the button was built, so it is checked against the present number
    // of stages before it is used on the definitions.
    if (ind_etapa >= i_num_etapas(secuencia_paneles))
        return;
    // Stages after the clicked one stay false without being asked. That makes their own answers
    // meaningless, but only the entry of `ind_etapa` is read below.
    std::vector<bool> visibles(i_num_etapas(secuencia_paneles), false);
    visibles[ind_etapa] = i_es_visible_panel(secuencia_paneles->definicion_paneles[ind_etapa].get()) != FALSO;
    // The rule only needs the stages before the one clicked.
    for (ULONG k = 0; k < ind_etapa; ++k)
        visibles[k] = i_es_visible_panel(secuencia_paneles->definicion_paneles[k].get()) != FALSO;
    // The layer that holds the button plays the part of the current stage, since its script is the
    // one the user sees and clicks.
    if (!i_se_puede_ir_a_etapas(control, visibles, ind_capa)[ind_etapa])
        return;
    struct Panel_t *panel_capas = control->panel_capas;
    // The layered panel is asked even when the answer will be ignored, so the question must stay
    // outside the condition that follows.
    VOBOOL valido = comp_seAceptaDatosComponenteParaCerrar(panel_getComp(panel_capas));
    bool hacia_atras = ind_etapa < ind_capa;
    // Invalid data stops the jump except when going back without `comprueba_al_volver`. From stage
    // 3 to 1 with that option off, the jump goes on with invalid data; from 1 to 3 it stays on
    // stage 1 whatever the option.
    if (!(hacia_atras && control->comprueba_al_volver == FALSO) && valido == FALSO)
        return;
    // Leaving a stage writes it: the activation rebuilds the layers from the host's data.
    if (struct Panel_t *capa = i_capa(control, ind_capa))
        comp_aceptaDatosComponenteSinValidar(panel_getComp(capa));
    // From here on this button and its stage may be gone: only the layered panel, the control
    // and the index written back are used.
    int32_t indice = cambtipo_unsigned_long_a_long(ind_etapa);
    // The index travels by address because the callback may replace it. What is shown next is the
    // value it leaves, which need not be the stage clicked.
    callback_nousar_lanza_void_dato(control->callback_activa_capa, &indice);
    // A negative index means that there is no layer to show; the simulated click below is still
    // sent.
    if (indice >= 0)
        dispcapa_muestraCapa(panel_capas, static_cast<ULONG>(indice));
    // The flag marks the click as coming from the script for whoever handles it during the call.
    // It must be lowered straight after, or the next click on the script would fail the assertion
    // at the start.
    control->es_cambio_simulado = CIERTO;
    comp_provocaClickSimulado(panel_getComp(panel_capas));
    control->es_cambio_simulado = FALSO;
}

// The offsets follow the block packed in i_crea_panel_guion: 8 bytes of control at 0, 4 of stage
// at 8 and 4 of layer at 12. A change in either place needs the same change in the other.
void i_receptor_click_boton_guion(struct EventoRaton_t *, const vemospy_bloque_t *bloque)
{
    auto *control = static_cast<pnsecpan_control_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(control);
    if (control != nullptr)
        i_click_boton_guion(control, vemospy_lee_u32(bloque, 8), vemospy_lee_u32(bloque, 12));
}

}  // namespace

// Builds the script for one layer and appends exactly one button and one icon handle per stage,
// invisible ones included, so position k in both arrays is stage k. i_actualiza_guion depends on
// that match. Separators go into the panel but not into the arrays.
struct Panel_t *i_crea_panel_guion(pnsecpan_control_t *control, ULONG ind_capa, ArrEstructura(struct Panel_t) *botones,
                                   ArrEstructura(struct pnfondo_datos_imagen_t) *iconos)
{
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    bool arriba = secuencia_paneles->mostrar_guion_asistente_arriba != FALSO;
    struct Panel_t *guion =
        panel_creaConDisposicion("guion", arriba ? dispcaja_creaCajaHorizontal() : dispcaja_creaCajaVertical());
    for (ULONG i = 0; i < i_num_etapas(secuencia_paneles); ++i) {
        const i_definicion_panel_t *d = secuencia_paneles->definicion_paneles[i].get();
        if (struct Panel_t *separacion = i_crea_panel_separacion(i, d->texto_linea_separacion_horizontal_superior,
                                                                 d->con_linea_separacion_horizontal_superior))
            panel_anadePanel(guion, separacion);
        i_boton_t boton = arriba ? i_crea_boton_guion_ficha(d, i == ind_capa)
                                 : i_crea_boton_guion_asistente(control, d, i == ind_capa);
        // The stage and the layer are fixed in the block now. The control is held by address, so
        // it must outlive the button.
        comp_anadeReceptorRaton(panel_getComp(boton.panel),
                                rcpraton_creaConDato(i_receptor_click_boton_guion, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     vemospy_parametro(3, 8, control, 4, i, 4, ind_capa)));
        panel_anadePanel(guion, boton.panel);
        arr_AppendPunteroST(botones, boton.panel, Panel_t);
        arr_AppendPunteroST(iconos, boton.icono, pnfondo_datos_imagen_t);
    }
    if (arriba) {
        panel_alinear(guion, 6);
        panel_alinear(guion, 0);
        comp_setColorFondo(panel_getComp(guion), pnpaleta_color_rgbe_tema_fondo(2));
    } else {
        panel_alinear(guion, 2);
        panel_alinear(guion, 7);
        comp_setColorFondo(panel_getComp(guion), control->color_fondo_guion);
    }
    return guion;
}

void i_actualiza_guion(pnsecpan_control_t *control, ULONG ind_destino)
{
    const pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    ULONG num_paneles = i_num_etapas(secuencia_paneles);
    // The visibilities are gathered once and serve the jump rule, the buttons and the layers, so
    // the three cannot disagree within one update.
    std::vector<bool> visibles = i_visibles(secuencia_paneles);

    ArrPuntero *array_paneles_botones_guion = nullptr;
    ArrPuntero *array_datos_imagen_botones_guion_icono = nullptr;
    // Without a script stored for this layer both pointers stay null: the buttons are skipped, but
    // the layers at the end are still enabled or disabled.
    if (ind_destino < arr_NumElemsPunteroConTipo(control->array_paneles_botones_guion, ArrEstructura(struct Panel_t)) &&
        ind_destino < arr_NumElemsPunteroConTipo(control->array_datos_imagen_botones_guion_icono,
                                                 ArrEstructura(struct pnfondo_datos_imagen_t))) {
        array_paneles_botones_guion = arr_GetPunteroConTipo(control->array_paneles_botones_guion, ind_destino,
                                                            ArrEstructura(struct Panel_t));
        array_datos_imagen_botones_guion_icono = arr_GetPunteroConTipo(
            control->array_datos_imagen_botones_guion_icono, ind_destino, ArrEstructura(struct pnfondo_datos_imagen_t));
    }
    // Only the left script is refreshed; the tabs on top keep the icon and colours they were
    // created with.
    if (secuencia_paneles->mostrar_guion_asistente_arriba == FALSO && i_con_guion(secuencia_paneles) &&
        array_paneles_botones_guion != nullptr && array_datos_imagen_botones_guion_icono != nullptr) {
        ULONG num_botones_guion = num_paneles;
        VO_ASSERT(num_botones_guion == arr_NumElemsPunteroST(array_paneles_botones_guion, Panel_t));
        VO_ASSERT(num_botones_guion ==
                  arr_NumElemsPunteroST(array_datos_imagen_botones_guion_icono, pnfondo_datos_imagen_t));
        std::vector<bool> se_puede = i_se_puede_ir_a_etapas(control, visibles, ind_destino);
        // The shortest length bounds the loop, so a mismatch is reported by the assertions and
        // still never reads outside an array. With 5 stages and 4 reviewed flags, the first 4
        // buttons are updated.
        ULONG num = std::min({num_botones_guion, arr_NumElemsPunteroST(array_paneles_botones_guion, Panel_t),
                              arr_NumElemsPunteroST(array_datos_imagen_botones_guion_icono, pnfondo_datos_imagen_t),
                              arr_NumElemsBOOL(control->paneles_revisados)});
        for (ULONG k = 0; k < num; ++k) {
            const i_definicion_panel_t *d = secuencia_paneles->definicion_paneles[k].get();
            pnfondo_cambia_datos_imagen_sin_redibujar(
                arr_GetPunteroConTipo(array_datos_imagen_botones_guion_icono, k, struct pnfondo_datos_imagen_t),
                i_imagen_boton_guion(secuencia_paneles->tipo_presentacion, d->icono.get(), k, ind_destino,
                                     arr_GetBOOL(control->paneles_revisados, k)));
            struct Componente_t *boton =
                panel_getComp(arr_GetPunteroConTipo(array_paneles_botones_guion, k, struct Panel_t));
            // The button of an invisible stage is disabled rather than removed, which keeps the
            // positions of the arrays equal to the stage indexes.
            comp_setActivo(boton, visibles[k] ? CIERTO : FALSO);
            // The hand appears just where the click handler's rule would let the jump start, so
            // the current stage has the normal cursor. Data validation is left for the click
            // itself.
            if (visibles[k])
                comp_setCursorRecursivamente(boton, se_puede[k] ? i_CURSOR_MANO : i_CURSOR_NORMAL);
        }
    }
    const ArrPuntero *paneles_dinamicos_etapas_asistente = control->paneles_dinamicos_etapas_asistente;
    ULONG num_capas = arr_NumElemsPunteroST(paneles_dinamicos_etapas_asistente, Panel_t);
    VO_ASSERT(num_paneles == arr_NumElemsPunteroST(paneles_dinamicos_etapas_asistente, Panel_t));
    // The condition groups as (destination or visible). The destination stays enabled even if its
    // stage is not visible, so the layer about to be used can take input.
    for (ULONG k = 0; k < num_capas && k < num_paneles; ++k)
        comp_setActivo(panel_getComp(i_capa(control, k)), k == ind_destino || visibles[k] ? CIERTO : FALSO);
}

}  // namespace pnsecpan
