// The layered wizard panel: its colours by kind, its control and the data attached to it, the
// receptors it registers and the common panel beside it.
//
//  i_crea_panel_en_capas()                 "etapas_asistente", the arrays, the control
//  | "pn_dinamico_comun_asistente"         filled once, when the sequence has a common panel
//  | i_regenera_y_activa_capa()            the initial stage, every layer rebuilt
//  | receptors                             layer change (20), may-finish; the attached data
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"

#include <plataforma/asercion.h>
#include <plataforma/matematicas.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// The five colours a kind gives the control.
void i_pon_colores(pnsecpan_control_t *control, ULONG tipo_presentacion)
{
    // Only i_ASISTENTE_CON_COLOR takes its colours from theme entries 48 to 52, the plain
    // background and border included. Every other value, an unknown kind too, falls through to the
    // panel colours below and leaves both plain colours at VO_ULONG_NINGUNO, which means no
    // colour.
    if (tipo_presentacion == i_ASISTENTE_CON_COLOR) {
        control->color_fondo_guion = pnpaleta_color_rgbe_tema_fondo(48);
        control->color_fondo_boton_activo = pnpaleta_color_rgbe_tema_fondo(49);
        control->color_fondo_etapa = pnpaleta_color_rgbe_tema_fondo(50);
        control->color_fondo_plano = pnpaleta_color_rgbe_tema_fondo(51);
        control->color_borde_plano = pnpaleta_color_rgbe_tema_borde(52);
        return;
    }
    control->color_fondo_guion = pnpaleta_color_rgbe_tema_fondo_grupanel(FALSO, FALSO, FALSO);
    control->color_fondo_boton_activo = pnpaleta_color_rgbe_tema_fondo_panel();
    control->color_fondo_etapa = pnpaleta_color_rgbe_tema_fondo_panel();
    control->color_fondo_plano = VO_ULONG_NINGUNO;
    control->color_borde_plano = VO_ULONG_NINGUNO;
}

// Destructor given to the layered panel's component for the control. It frees the callback and the
// struct but none of the arrays: those are attached to the component as data with destructors of
// their own, so freeing them here too would destroy them twice.
void i_destruye_control(pnsecpan_control_t **control)
{
    VO_ASSERT_NO_NULL(control);
    if (control == nullptr)
        return;
    VO_ASSERT_NO_NULL(*control);
    if (*control == nullptr)
        return;
    // Must come before the delete, because the pointer to the callback lives inside the control.
    callback_nousar_destruye(&(*control)->callback_activa_capa);
    delete *control;
    *control = nullptr;
}

// Reads the control from offset 0, where the receptor and the may-finish function have it bound as
// their only parameter. The activation callback cannot use this: its offset 0 holds the launch
// argument and its control sits at offset 8.
pnsecpan_control_t *i_control(const vemospy_bloque_t *bloque)
{
    auto *control = static_cast<pnsecpan_control_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(control);
    return control;
}

// The activation callback, launched with the address of a signed stage index.
void i_callback_activa_capa(const vemospy_bloque_t *bloque)
{
    // Matches the block built in i_crea_panel_en_capas: the first slot is filled in at the launch
    // with the address of the index, the second was bound to the control when the callback was
    // created.
    auto *parametro_ind_capa_a_activar = static_cast<int32_t *>(vemospy_lee_puntero(bloque, 0));
    pnsecpan_control_t *control = static_cast<pnsecpan_control_t *>(vemospy_lee_puntero(bloque, 8));
    VO_ASSERT_NO_NULL(control);
    VO_ASSERT_NO_NULL(parametro_ind_capa_a_activar);
    if (control == nullptr || parametro_ind_capa_a_activar == nullptr)
        return;
    // A negative index is reported by the conversion and becomes 0.
    ULONG ind_panel_activar = cambtipo_long_a_unsigned_long(*parametro_ind_capa_a_activar);
    // Passes false, so a full rebuild of the layers is not asked for. The index goes in and out:
    // if stage 3 is asked for and stage 2 ends up shown, the caller's integer becomes 2, and it
    // becomes -1 when no stage is shown.
    i_regenera_y_activa_capa(control, false, &ind_panel_activar, control->ind_capa_activa);
    *parametro_ind_capa_a_activar =
        ind_panel_activar == VO_ULONG_NINGUNO ? -1 : cambtipo_unsigned_long_a_long(ind_panel_activar);
}

// With no control the answer is CIERTO, so a missing control does not hold back the finishing;
// otherwise the sequence's own check decides.
VOBOOL i_se_puede_finalizar(const vemospy_bloque_t *bloque)
{
    pnsecpan_control_t *control = i_control(bloque);
    if (control == nullptr)
        return CIERTO;
    return i_se_puede_finalizar_secuencia(control->panel_capas, control->secuencia_paneles);
}

void i_receptor_cambio_capa(struct EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    // A null control has already been reported by i_control, and the event is then dropped.
    if (pnsecpan_control_t *control = i_control(bloque))
        i_cambio_capa(evento, control);
}

}  // namespace

ULONG i_num_etapas(const pnsecpan_t *secuencia_paneles)
{
    // Counts the definitions of the sequence, not the layers built. The two can differ: the layer
    // array is still empty until the first activation, whatever this returns.
    return static_cast<ULONG>(secuencia_paneles->definicion_paneles.size());
}

bool i_con_guion(ULONG tipo_presentacion, VOBOOL mostrar_guion_asistente_aunque_solo_haya_uno, ULONG num_etapas)
{
    // For the first four kinds the number of stages decides: two stages give a script, a single
    // one gives it only with the flag set. The two kinds after them have none, even with many
    // stages and the flag set.
    switch (tipo_presentacion) {
    case i_ASISTENTE_CON_COLOR:
    case i_ASISTENTE_SIN_COLOR:
    case i_ASISTENTE_SIN_CLICK_ETAPAS:
    case i_SIMPLE:
        return num_etapas > 1 || mostrar_guion_asistente_aunque_solo_haya_uno != FALSO;
    case i_PANEL_PARA_ASISTENTE:
    case i_DIALOGO_POR_ETAPA:
        return false;
    // An unknown kind is reported and then treated like the wizard kinds, so the panel can still
    // be built.
    default:
        VO_DEFAULT_ERROR();
        return num_etapas > 1 || mostrar_guion_asistente_aunque_solo_haya_uno != FALSO;
    }
}

bool i_con_guion(const pnsecpan_t *secuencia_paneles)
{
    return i_con_guion(secuencia_paneles->tipo_presentacion,
                       secuencia_paneles->mostrar_guion_asistente_aunque_solo_haya_uno,
                       i_num_etapas(secuencia_paneles));
}

bool i_hay_etapa_visible_despues(const pnsecpan_t *secuencia_paneles, ULONG ind_etapa)
{
    // Visibility is asked again on each call, running the stage's function or callback, and the
    // search stops at the first visible stage. From the last stage, index 2 of 3, the loop starts
    // at 3 and the answer is false.
    for (ULONG i = ind_etapa + 1; i < i_num_etapas(secuencia_paneles); ++i)
        if (i_es_visible_panel(secuencia_paneles->definicion_paneles[i].get()) != FALSO)
            return true;
    return false;
}

struct Panel_t *i_capa(const pnsecpan_control_t *control, ULONG ind_etapa)
{
    // The limit is the array of layers, not the number of stages, so a stage whose layer has not
    // been built yet gives null instead of reading past the end.
    if (ind_etapa >= arr_NumElemsPunteroST(control->paneles_dinamicos_etapas_asistente, Panel_t))
        return nullptr;
    return arr_GetPunteroConTipo(control->paneles_dinamicos_etapas_asistente, ind_etapa, struct Panel_t);
}

void i_actualiza_panel_comun(pnsecpan_control_t *control)
{
    // There is no holder when the sequence has no common panel or when the caller did not ask for
    // one; both cases end here quietly.
    if (control->panel_dinamico_comun == nullptr)
        return;
    if (struct Panel_t *comun = i_crea_panel_comun(control->secuencia_paneles))
        panel_cambia_panel_dinamico(control->panel_dinamico_comun, comun);
}

void i_destruye_arrays_de_capas(ArrPuntero **array)
{
    if (array == nullptr || *array == nullptr)
        return;
    for (ULONG i = 0; i < arr_NumElemsPuntero(*array); ++i) {
        // `interior` is a local copy, so the outer array keeps the stale pointer after the
        // destruction. Nothing may read the entries between this loop and the destruction of the
        // outer array.
        auto *interior = static_cast<ArrPuntero *>(nousar_arr_get_puntero(*array, nullptr, i));
        nousar_arr_destruye_puntero(&interior, nullptr, VO_DESTRUCTOR(NULL));
    }
    nousar_arr_destruye_puntero(array, nullptr, VO_DESTRUCTOR(NULL));
}

i_panel_en_capas_t i_crea_panel_en_capas(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp,
                                         const i_opciones_panel_en_capas_t &opciones)
{
    i_panel_en_capas_t r;
    VO_ASSERT_NO_NULL(secuencia_paneles);
    // The result is the default one: null pointers and not resizable, so callers must check
    // `panel_capas`.
    if (secuencia_paneles == nullptr)
        return r;
    // Nothing owns the control until it is attached to the component near the end, so an early
    // return added in between would leak it and its arrays.
    auto *control = new pnsecpan_control_t;
    i_pon_colores(control, secuencia_paneles->tipo_presentacion);

    struct Panel_t *panel_capas =
        panel_creaConDisposicion("etapas_asistente", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // The arrays start empty but must exist before the first activation, which is asked to rebuild
    // every layer and works through the control.
    control->paneles_dinamicos_etapas_asistente = arr_CreaPunteroST(0, Panel_t);
    control->paneles_revisados = arr_CreaBOOL(0);
    control->array_paneles_botones_guion = arr_CreaPunteroConTipo(0, ArrEstructura(struct Panel_t));
    control->array_datos_imagen_botones_guion_icono =
        arr_CreaPunteroConTipo(0, ArrEstructura(struct pnfondo_datos_imagen_t));

    // The sequence and the address of the item are kept as plain pointers, so both must outlive
    // the layered panel.
    control->secuencia_paneles = secuencia_paneles;
    control->copia_del_item_para_edicion_pp = copia_del_item_para_edicion_pp;
    control->panel_capas = panel_capas;
    // Provisional: the activation below writes the stage actually shown.
    control->ind_capa_activa = opciones.ind_etapa_inicial;
    control->ancho_maximo_texto_guion = secuencia_paneles->ancho_maximo_texto_guion;
    control->imagen_fondo = secuencia_paneles->imagen_fondo.get();
    control->aspecto_ficha = opciones.aspecto_ficha;
    control->comprueba_al_volver = opciones.comprueba_al_volver;
    control->callback_activa_capa = callback_nousar_crea(i_callback_activa_capa, vemospy_parametro(2, 8, 0, 8, control));

    // Without a place for it the holder would be lost: none is made and its maker never runs.
    if (i_tiene_panel_comun(secuencia_paneles)) {
        // A sequence with a common panel whose caller left `con_panel_comun` false is reported
        // here; the holder stays null and the refresh below returns at once.
        struct Panel_t *panel_dinamico_comun_opc_si_hay =
            opciones.con_panel_comun ? panel_crea_dinamico("pn_dinamico_comun_asistente") : nullptr;
        VO_ASSERT_NO_NULL(panel_dinamico_comun_opc_si_hay);
        control->panel_dinamico_comun = panel_dinamico_comun_opc_si_hay;
        i_actualiza_panel_comun(control);
    }

    // A copy, because the activation overwrites it with the stage shown and the check below
    // compares it with the one asked for. With initial stage 2, ending on stage 1 after a
    // regeneration is reported.
    ULONG ind_panel_activar = opciones.ind_etapa_inicial;
    bool regenerable = secuencia_paneles->callback_regenera_secuencia_paneles != nullptr;
    VOBOOL redimensionable =
        i_regenera_y_activa_capa(control, true, &ind_panel_activar, opciones.ind_etapa_inicial);
    // The first regeneration must keep the initial stage (an index past the stages without
    // regeneration is reported by the activation itself).
    if (regenerable && i_num_etapas(secuencia_paneles) > 0)
        VO_ASSERT(ind_panel_activar == opciones.ind_etapa_inicial);

    struct Componente_t *comp = panel_getComp(panel_capas);
    // Registered after the initial activation, so that first layer change does not pass through
    // this receptor; later ones do.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, i_receptor_cambio_capa,
                                                     vemospy_parametro(1, 8, control)));
    comp_setFuncionSePuedeFinalizar(comp, i_se_puede_finalizar, vemospy_parametro(1, 8, control));
    // The layers are children of the layered panel, so only the array is destroyed here; a
    // destructor for its elements would destroy each layer a second time.
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, control->paneles_dinamicos_etapas_asistente, VO_DESTRUCTOR(NULL));
    comp_destruyeDato(comp, "ArrBool *", control->paneles_revisados, arr_DestruyeBOOL);
    comp_destruyeDato(comp, "ArrArrEstructura(Panel_t) *", control->array_paneles_botones_guion,
                      i_destruye_arrays_de_capas);
    comp_destruyeDato(comp, "ArrArrEstructura(pnfondo_datos_imagen_t) *",
                      control->array_datos_imagen_botones_guion_icono, i_destruye_arrays_de_capas);
    // The control's destructor does not read the arrays, and theirs do not read the control, so
    // these attached data may be destroyed in whatever order.
    comp_destruyeDato(comp, "struct pnsecpan_control_t *", control, i_destruye_control);

    r.panel_capas = panel_capas;
    r.panel_dinamico_comun = control->panel_dinamico_comun;
    r.callback_activa = control->callback_activa_capa;
    r.redimensionable = redimensionable;
    r.control = control;
    return r;
}

}  // namespace pnsecpan
