// The layered wizard panel built from a sequence: its live control, its layers and script, and
// the activation of a layer, which the launchers and the panel builders share.
#pragma once

#include "secuencia.h"

#include <plataforma/arrays.h>

struct pnfondo_datos_imagen_t;

namespace pnsecpan {

// The live state of a layered wizard panel. The control and its arrays are data attached to
// the layered panel and die with it.
struct pnsecpan_control_t {
    pnsecpan_t *secuencia_paneles = nullptr;          // borrowed
    void **copia_del_item_para_edicion_pp = nullptr;  // borrowed: the launch's item copy, or null
    struct Panel_t *panel_capas = nullptr;            // borrowed: "etapas_asistente", which owns all this
    ULONG ind_capa_activa = 0;                        // the stage shown; none without stages
    // One dynamic panel per stage, the layers (children of panel_capas).
    ArrEstructura(struct Panel_t) *paneles_dinamicos_etapas_asistente = nullptr;
    ArrBool *paneles_revisados = nullptr;  // one flag per stage
    VOBOOL es_cambio_simulado = FALSO;     // while a script jump simulates a click
    // Per layer, that layer's script buttons and their icon handles (null entry: none). The
    // inner arrays are owned; their elements live in the layers.
    ArrArrEstructura(struct Panel_t) *array_paneles_botones_guion = nullptr;
    ArrArrEstructura(struct pnfondo_datos_imagen_t) *array_datos_imagen_botones_guion_icono = nullptr;
    ULONG color_fondo_guion = 0;
    ULONG color_fondo_boton_activo = 0;
    ULONG ancho_maximo_texto_guion = 40;
    ULONG color_fondo_etapa = VO_ULONG_NINGUNO;  // none: no colour
    const struct Imagen_t *imagen_fondo = nullptr;  // borrowed from the sequence
    VOBOOL aspecto_ficha = FALSO;
    ULONG color_fondo_plano = VO_ULONG_NINGUNO;
    ULONG color_borde_plano = VO_ULONG_NINGUNO;
    VOBOOL comprueba_al_volver = FALSO;
    Callback *callback_activa_capa = nullptr;  // owned
    struct Panel_t *panel_dinamico_comun = nullptr;  // borrowed: "pn_dinamico_comun_asistente", or null
    // Layer changes the event-20 receptor applied, so that an activation applies one itself
    // only when showing the target raised none.
    ULONG cambios_capa_aplicados = 0;
};

// What building the layered panel asks for.
struct i_opciones_panel_en_capas_t {
    ULONG ind_etapa_inicial = 0;
    VOBOOL aspecto_ficha = FALSO;
    VOBOOL comprueba_al_volver = FALSO;
    bool con_panel_comun = false;  // the caller takes the common panel's holder
};

// What it hands back. The layered panel and the common holder are new and the caller's; the
// callback and the control are borrowed: they live as long as the layered panel.
struct i_panel_en_capas_t {
    struct Panel_t *panel_capas = nullptr;
    struct Panel_t *panel_dinamico_comun = nullptr;
    Callback *callback_activa = nullptr;
    VOBOOL redimensionable = FALSO;
    pnsecpan_control_t *control = nullptr;
};

// Builds the layered panel of the sequence's kind (`tipo_presentacion`), the stages editing the
// item held at `copia_del_item_para_edicion_pp` (null: none), and activates the initial stage.
// A null sequence is reported and gives nothing.
i_panel_en_capas_t i_crea_panel_en_capas(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp,
                                         const i_opciones_panel_en_capas_t &opciones);

// Whether the layers of a kind carry a script of stages (and a launch uses the full wizard).
bool i_con_guion(ULONG tipo_presentacion, VOBOOL mostrar_guion_asistente_aunque_solo_haya_uno, ULONG num_etapas);
bool i_con_guion(const pnsecpan_t *secuencia_paneles);

ULONG i_num_etapas(const pnsecpan_t *secuencia_paneles);
// Whether some stage after `ind_etapa` is visible.
bool i_hay_etapa_visible_despues(const pnsecpan_t *secuencia_paneles, ULONG ind_etapa);

// Builds the common panel again into its holder (a null result keeps the old one).
void i_actualiza_panel_comun(pnsecpan_control_t *control);

// Activates stage `*ind_panel_activar` (regenerating first), leaving `ind_etapa_dejada`; writes
// the stage actually shown back into `*ind_panel_activar` and into the control, shows it and
// answers whether the layers built are resizable. `reconstruir` rebuilds every layer.
VOBOOL i_regenera_y_activa_capa(pnsecpan_control_t *control, bool reconstruir, ULONG *ind_panel_activar,
                                ULONG ind_etapa_dejada);

// Event 20 on the layered panel: a change of the layer shown (an edit inside a stage is not).
void i_cambio_capa(struct EventoComp_t *evento, pnsecpan_control_t *control);

// The layer of stage `ind_etapa` (in the layer array), or null.
struct Panel_t *i_capa(const pnsecpan_control_t *control, ULONG ind_etapa);

// ---- One layer (marco_etapa.cpp) ----

// What the build of one layer gives: its panel, and its script's buttons and icon handles
// (new arrays, null without a script), and whether it is resizable.
struct i_capa_construida_t {
    struct Panel_t *panel = nullptr;
    ArrEstructura(struct Panel_t) *botones = nullptr;
    ArrEstructura(struct pnfondo_datos_imagen_t) *iconos = nullptr;
    VOBOOL redimensionable = FALSO;
};
// The layer of stage `ind_etapa` with its stage panel (`con_panel_etapa`: the frame without it
// otherwise) when `real`, or a placeholder of the dialog's size.
i_capa_construida_t i_crea_panel_etapa_asistente(pnsecpan_control_t *control, ULONG ind_etapa, bool real,
                                                 bool con_panel_etapa);

// ---- The script (guion.cpp) ----

// The script of the layer of stage `ind_capa`: a button per stage, with separators.
struct Panel_t *i_crea_panel_guion(pnsecpan_control_t *control, ULONG ind_capa, ArrEstructura(struct Panel_t) *botones,
                                   ArrEstructura(struct pnfondo_datos_imagen_t) *iconos);
// The target layer's script (icons, enabled buttons, cursors) and every layer's enabling.
void i_actualiza_guion(pnsecpan_control_t *control, ULONG ind_destino);

// Destroys an array of arrays of a layer's buttons or icon handles: the inner arrays, not their
// elements, which live in the layers.
void i_destruye_arrays_de_capas(ArrPuntero **array);

}  // namespace pnsecpan
