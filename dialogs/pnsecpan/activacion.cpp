// Activation of a layer: the host's regeneration, the target adjusted to the new stage list,
// the layers rebuilt (all of them, or the target's only), the reviewed flags carried over, the
// script refreshed and the target shown; and the handlers of a change of layer and of a
// stage's first showing.
//
//  i_regenera_y_activa_capa()                  guard, hourglass, palette look: restored on every path
//  | i_regenera_secuencia_paneles()            the host's callback rebuilds the stage list
//  | i_destino_tras_regenerar()                past the end: after the stage left; far: by name
//  | i_arrastra_revisados()                    flags carried over by index; up to the stage left
//  | i_actualiza_panel_comun()                 when it is rebuilt at every activation
//  | i_reconstruye_capas()                     every layer: old ones closed, new dynamic ones
//  |  | i_crea_panel_etapa_asistente()        a real stage or a placeholder, per layer
//  | i_reconstruye_destino()                   or the target's content only
//  | i_actualiza_guion()                       the target's script and every layer's enabling
//  | dispcapa_muestraCapa()                    after the guard is down: event 20, i_cambio_capa()
//  | i_aplica_cambio_capa()                    when showing the target raised no layer change
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace pnsecpan {

namespace {

// What an activation sets while it runs and puts back on every path: the re-entrance guard,
// the hourglass and the palette look of the kind.
class i_activacion_en_curso_t {
public:
    explicit i_activacion_en_curso_t(pnsecpan_t *secuencia_paneles) : secuencia_paneles_(secuencia_paneles)
    {
        secuencia_paneles_->se_esta_regenerando_secuencia_paneles = CIERTO;
        toolkit_setReloj(CIERTO);
        aspecto_.emplace(secuencia_paneles_->tipo_presentacion);
    }
    ~i_activacion_en_curso_t()
    {
        aspecto_.reset();
        toolkit_setReloj(FALSO);
        secuencia_paneles_->se_esta_regenerando_secuencia_paneles = FALSO;
    }
    i_activacion_en_curso_t(const i_activacion_en_curso_t &) = delete;
    i_activacion_en_curso_t &operator=(const i_activacion_en_curso_t &) = delete;

private:
    pnsecpan_t *secuencia_paneles_;
    std::optional<i_aspecto_paleta_t> aspecto_;
};

// The target in the regenerated list: past the end, the stage after the one left; more than
// one step beyond it, the first stage named as the one now at the target; always within it.
ULONG i_destino_tras_regenerar(const pnsecpan_t *secuencia_paneles, ULONG destino, ULONG ind_etapa_dejada)
{
    ULONG n = i_num_etapas(secuencia_paneles);
    if (n == 0)
        return VO_ULONG_NINGUNO;
    // Without a stage left (none), the stage after it is the first.
    ULONG siguiente = ind_etapa_dejada == VO_ULONG_NINGUNO ? 0 : ind_etapa_dejada + 1;
    if (destino >= n) {
        destino = siguiente;
    } else if (destino > siguiente) {
        const char *nombre = secuencia_paneles->definicion_paneles[destino]->nombre;
        for (ULONG i = 0; i < destino; ++i)
            if (cad_cadenas_iguales(secuencia_paneles->definicion_paneles[i]->nombre, nombre) == CIERTO) {
                destino = i;
                break;
            }
    }
    return destino < n ? destino : n - 1;
}

// The flags of the layers there were, by index, for a list of `n` stages.
void i_arrastra_revisados(pnsecpan_control_t *control, ULONG n)
{
    ULONG num_paneles_introducidos_anterior_regeneracion =
        arr_NumElemsPunteroST(control->paneles_dinamicos_etapas_asistente, Panel_t);
    ArrBool *paneles_revisados_anterior_regeneracion = control->paneles_revisados;
    VO_ASSERT(num_paneles_introducidos_anterior_regeneracion == arr_NumElemsBOOL(paneles_revisados_anterior_regeneracion));
    std::vector<VOBOOL> anteriores;
    ULONG m = std::min(num_paneles_introducidos_anterior_regeneracion, arr_NumElemsBOOL(paneles_revisados_anterior_regeneracion));
    for (ULONG i = 0; i < m; ++i)
        anteriores.push_back(arr_GetBOOL(paneles_revisados_anterior_regeneracion, i));
    arr_ReduceTamanyoBOOL(control->paneles_revisados, 0);
    for (ULONG i = 0; i < n; ++i)
        arr_AppendBOOL(control->paneles_revisados, i < m ? anteriores[i] : FALSO);
}

// Stages up to the one left (within the list) are reviewed.
void i_marca_revisados_hasta(pnsecpan_control_t *control, ULONG ind_etapa_dejada)
{
    ULONG n = arr_NumElemsBOOL(control->paneles_revisados);
    if (ind_etapa_dejada == VO_ULONG_NINGUNO || n == 0)
        return;
    for (ULONG i = 0; i <= std::min(ind_etapa_dejada, n - 1); ++i)
        arr_SetBOOL(control->paneles_revisados, i, CIERTO);
}

void i_primera_visualizacion(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *control = static_cast<pnsecpan_control_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(control);
    if (control == nullptr)
        return;
    pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    VO_ASSERT_NO_NULL(secuencia_paneles);
    if (secuencia_paneles == nullptr || secuencia_paneles->se_esta_regenerando_secuencia_paneles != FALSO)
        return;
    ULONG ind_etapa = vemospy_lee_u32(bloque, 8);
    if (ind_etapa >= i_num_etapas(secuencia_paneles))
        return;
    i_actualiza_guion(control, ind_etapa);
    comp_provocaClickSimulado(panel_getComp(control->panel_capas));
}

// The layer built for stage `i`, with the first-showing receptor when it is the target and asks
// for one.
i_capa_construida_t i_construye_capa(pnsecpan_control_t *control, ULONG i, ULONG destino, bool todas_reales)
{
    i_capa_construida_t capa = i_crea_panel_etapa_asistente(control, i, todas_reales || i == destino, true);
    if (i == destino && control->secuencia_paneles->definicion_paneles[i]->con_actualizar_boton_siguiente_al_mostrar)
        comp_anadeReceptorComp(panel_getComp(capa.panel),
                               rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, i_primera_visualizacion,
                                                   vemospy_parametro(2, 8, control, 4, i)));
    return capa;
}

void i_destruye_array(ArrPuntero **array)
{
    nousar_arr_destruye_puntero(array, nullptr, VO_DESTRUCTOR(NULL));
}

// Empties the per-layer arrays; the inner ones die, not the buttons and handles they held.
void i_vacia_arrays_de_capas(ArrPuntero *array)
{
    for (ULONG i = 0; i < arr_NumElemsPuntero(array); ++i) {
        auto *interior = static_cast<ArrPuntero *>(nousar_arr_get_puntero(array, nullptr, i));
        i_destruye_array(&interior);
    }
    nousar_arr_reduce_tamanyo_puntero(array, nullptr, 0, VO_DESTRUCTOR(NULL));
}

// Every layer again: the `m` old ones closed, a new dynamic panel per stage (the first
// holding, meanwhile, the target's frame without its stage), then each built and placed.
VOBOOL i_reconstruye_capas(pnsecpan_control_t *control, ULONG destino, ULONG m, bool todas_reales, bool regenerado)
{
    pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    struct Panel_t *panel_capas = control->panel_capas;
    ULONG n = i_num_etapas(secuencia_paneles);
    bool con_guion = i_con_guion(secuencia_paneles);
    VOBOOL redimensionable = FALSO;

    nousar_arr_reduce_tamanyo_puntero(control->paneles_dinamicos_etapas_asistente, "struct Panel_t", 0,
                                      VO_DESTRUCTOR(NULL));
    i_vacia_arrays_de_capas(control->array_paneles_botones_guion);
    i_vacia_arrays_de_capas(control->array_datos_imagen_botones_guion_icono);
    for (ULONG i = 0; i < m; ++i)
        dispcapa_cerrarSinAceptar(panel_capas, 0);

    for (ULONG i = 0; i < n; ++i) {
        struct Panel_t *dinamico = panel_crea_dinamico(secuencia_paneles->definicion_paneles[i]->nombre);
        if (i == 0) {
            i_capa_construida_t provisional = i_crea_panel_etapa_asistente(control, destino, true, false);
            redimensionable = redimensionable || provisional.redimensionable ? CIERTO : FALSO;
            i_destruye_array(&provisional.botones);
            i_destruye_array(&provisional.iconos);
            panel_cambia_panel_dinamico(dinamico, provisional.panel);
        }
        panel_anadePanel(panel_capas, dinamico);
        arr_AppendPunteroST(control->paneles_dinamicos_etapas_asistente, dinamico, Panel_t);
    }

    std::vector<i_capa_construida_t> capas(n);
    for (ULONG i = 0; i < n; ++i) {
        panel_cambia_panel_dinamico(i_capa(control, i), panel_crea_vacio());
        capas[i] = i_construye_capa(control, i, destino, todas_reales);
        redimensionable = redimensionable || capas[i].redimensionable ? CIERTO : FALSO;
    }
    for (ULONG i = 0; i < n; ++i) {
        struct Panel_t *dinamico = i_capa(control, i);
        if (regenerado)
            panel_setVisible(dinamico, i == destino ? CIERTO : FALSO);
        if (con_guion) {
            arr_AppendPunteroConTipo(control->array_paneles_botones_guion, capas[i].botones, ArrEstructura(struct Panel_t));
            arr_AppendPunteroConTipo(control->array_datos_imagen_botones_guion_icono, capas[i].iconos,
                                     ArrEstructura(struct pnfondo_datos_imagen_t));
        } else {
            i_destruye_array(&capas[i].botones);
            i_destruye_array(&capas[i].iconos);
        }
        panel_cambia_panel_dinamico(dinamico, capas[i].panel);
    }
    return redimensionable;
}

// The target's content only; its entry of the per-layer arrays replaced.
VOBOOL i_reconstruye_destino(pnsecpan_control_t *control, ULONG destino, bool todas_reales)
{
    struct Panel_t *dinamico = i_capa(control, destino);
    VO_ASSERT_NO_NULL(dinamico);
    if (dinamico == nullptr)
        return FALSO;
    panel_cambia_panel_dinamico(dinamico, panel_crea_vacio());
    i_capa_construida_t capa = i_construye_capa(control, destino, destino, todas_reales);
    if (i_con_guion(control->secuencia_paneles)) {
        ArrPuntero *botones = control->array_paneles_botones_guion;
        ArrPuntero *iconos = control->array_datos_imagen_botones_guion_icono;
        bool con_entrada = destino < arr_NumElemsPuntero(botones) && destino < arr_NumElemsPuntero(iconos);
        VO_ASSERT(con_entrada);
        if (con_entrada) {
            auto *viejo = static_cast<ArrPuntero *>(nousar_arr_get_puntero(botones, nullptr, destino));
            i_destruye_array(&viejo);
            viejo = static_cast<ArrPuntero *>(nousar_arr_get_puntero(iconos, nullptr, destino));
            i_destruye_array(&viejo);
            arr_SetPunteroConTipo(botones, destino, capa.botones, ArrEstructura(struct Panel_t));
            arr_SetPunteroConTipo(iconos, destino, capa.iconos, ArrEstructura(struct pnfondo_datos_imagen_t));
            capa.botones = nullptr;
            capa.iconos = nullptr;
        }
    }
    i_destruye_array(&capa.botones);
    i_destruye_array(&capa.iconos);
    panel_cambia_panel_dinamico(dinamico, capa.panel);
    return capa.redimensionable;
}

// The stages before the one shown are reviewed, the others not, and the script says so.
void i_aplica_cambio_capa(pnsecpan_control_t *control)
{
    ++control->cambios_capa_aplicados;
    pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    ULONG ind_capa_activa = control->ind_capa_activa;
    if (ind_capa_activa == VO_ULONG_NINGUNO)
        return;
    // The visibility functions see what the shown layer holds.
    if (i_tiene_funciones_visibilidad(secuencia_paneles))
        if (struct Panel_t *capa = i_capa(control, dispcapa_getCapa(control->panel_capas)))
            comp_aceptaDatosComponenteSinValidar(panel_getComp(capa));
    ULONG num_paneles = i_num_etapas(secuencia_paneles);
    ArrBool *paneles_revisados = control->paneles_revisados;
    VO_ASSERT(num_paneles == arr_NumElemsBOOL(paneles_revisados));
    for (ULONG i = 0; i < num_paneles && i < arr_NumElemsBOOL(paneles_revisados); ++i)
        arr_SetBOOL(paneles_revisados, i, i < ind_capa_activa ? CIERTO : FALSO);
    i_actualiza_guion(control, ind_capa_activa);
}

}  // namespace

VOBOOL i_regenera_y_activa_capa(pnsecpan_control_t *control, bool reconstruir, ULONG *ind_panel_activar,
                                ULONG ind_etapa_dejada)
{
    pnsecpan_t *secuencia_paneles = control->secuencia_paneles;
    VO_ASSERT_NO_NULL(ind_panel_activar);
    if (ind_panel_activar == nullptr)
        return FALSO;
    VO_ASSERT(secuencia_paneles->se_esta_regenerando_secuencia_paneles == FALSO);
    if (secuencia_paneles->se_esta_regenerando_secuencia_paneles != FALSO) {
        *ind_panel_activar = control->ind_capa_activa;
        return FALSO;
    }
    VOBOOL redimensionable = FALSO;
    ULONG destino = *ind_panel_activar;
    {
        i_activacion_en_curso_t en_curso(secuencia_paneles);
        VOBOOL regenerado = FALSO;
        i_regenera_secuencia_paneles(secuencia_paneles, &regenerado);
        ULONG n = i_num_etapas(secuencia_paneles);
        if (regenerado != FALSO) {
            reconstruir = true;
            destino = i_destino_tras_regenerar(secuencia_paneles, destino, ind_etapa_dejada);
        } else if (n == 0) {
            destino = VO_ULONG_NINGUNO;
        } else if (destino >= n) {
            // An index past the stages would index past the layers.
            ULONG num_etapas = n;
            VO_ASSERT(destino < num_etapas);
            destino = n - 1;
        }
        bool todas_reales = true;
        switch (secuencia_paneles->tamanyo_dialogo) {
        case 0:
            break;
        case 1:
        case 2:
            todas_reales = false;
            break;
        default:
            VO_DEFAULT_ERROR();
            break;
        }
        ULONG m = 0;
        if (reconstruir) {
            m = arr_NumElemsPunteroST(control->paneles_dinamicos_etapas_asistente, Panel_t);
            i_arrastra_revisados(control, n);
        }
        i_marca_revisados_hasta(control, ind_etapa_dejada);
        if (i_tiene_panel_comun(secuencia_paneles) && secuencia_paneles->es_necesario_regenerar_panel_comun != FALSO)
            i_actualiza_panel_comun(control);
        if (reconstruir)
            redimensionable = i_reconstruye_capas(control, destino, m, todas_reales, regenerado != FALSO);
        else if (destino != VO_ULONG_NINGUNO)
            redimensionable = i_reconstruye_destino(control, destino, todas_reales);
        if (destino != VO_ULONG_NINGUNO)
            i_actualiza_guion(control, destino);
    }
    *ind_panel_activar = destino;
    control->ind_capa_activa = destino;
    if (destino != VO_ULONG_NINGUNO) {
        ULONG cambios = control->cambios_capa_aplicados;
        dispcapa_muestraCapa(control->panel_capas, destino);
        if (destino != ind_etapa_dejada && control->cambios_capa_aplicados == cambios)
            i_aplica_cambio_capa(control);
    }
    return redimensionable;
}

void i_cambio_capa(struct EventoComp_t *evento, pnsecpan_control_t *control)
{
    // An edit inside a stage is heard here too: it is no change of layer.
    if (evtcomp_getComponente(evento) != panel_getComp(control->panel_capas))
        return;
    VOBOOL *es_cambio_simulado = &control->es_cambio_simulado;
    if (*es_cambio_simulado != FALSO)
        return;
    i_aplica_cambio_capa(control);
}

}  // namespace pnsecpan
