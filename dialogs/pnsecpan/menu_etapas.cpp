// A sequence shown as a context menu of its stages: each option opens its stage in a dialog of
// its own, and accepting it ends the menu accepted.
//
//  pnsecpan_lanza_como_menu_contextual{,_con_boton_salir}()
//  | i_lanza_como_menu_contextual()        the item copy; no regeneration
//  |  | i_crea_menu_etapas()                an option per stage (visibility), "salir"
//  |  | ribbon_lanza_dialogo_arbmenu_como_menu_contextual()
//  |  |  | i_accion_etapa()                 i_lanza_etapa_como_dialogo(), then dlgokcan_finalizar(1)
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"
#include "lanzadores.h"

#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/msgcomp.h>
#include <plataforma/asercion.h>
#include <plataforma/mensajes.h>
#include <plataforma/ribbon.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// An option of a stage: (sequence, address of the item copy, stage index).
void i_accion_etapa(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // Offsets 0, 8 and 16 follow the sizes 8, 8 and 4 packed in i_crea_menu_etapas. A change in
    // the order or size of one side must be made on the other.
    auto *secuencia_paneles = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    // This is the address of a local variable in i_lanza_como_menu_contextual, valid while that
    // call is running the menu. All options share it, so the stage dialogs work on one item copy.
    auto **copia_del_item_para_edicion_pp = static_cast<void **>(vemospy_lee_puntero(bloque, 8));
    ULONG ind_etapa = vemospy_lee_u32(bloque, 16);
    struct Dialogo_t *menu = dialogo_getDialogoAccion(evento);
    i_resultado_etapa_t etapa = i_lanza_etapa_como_dialogo(secuencia_paneles, ind_etapa, false,
                                                           i_num_etapas(secuencia_paneles),
                                                           copia_del_item_para_edicion_pp, menu);
    // A stage that is not accepted leaves the menu unfinished, so another option can still be
    // chosen. Accepting one finishes the menu with 1, while "salir" finishes it with 0.
    if (etapa.aceptado != FALSO && menu != nullptr)
        dlgokcan_finalizar(menu, 1);
}

void i_accion_salir(struct EventoAccion_t *evento, const vemospy_bloque_t *)
{
    if (struct Dialogo_t *menu = dialogo_getDialogoAccion(evento))
        dlgokcan_finalizar(menu, 0);
}

// dato_extra is the stage definition given as last argument when the option is created. It is
// borrowed from the sequence, so the stage list must not be rebuilt while the menu exists.
VOBOOL i_es_visible_opcion(const void *datos_obra_nulo, const void *dato_extra)
{
    // Null is what i_crea_menu_etapas passes to arbmenu_actualizaOpcionesActivas, since visibility
    // depends on the stage alone.
    VO_ASSERT(datos_obra_nulo == NULL);
    return i_es_visible_panel(static_cast<const i_definicion_panel_t *>(dato_extra));
}

struct ArbMenu_t *i_crea_menu_etapas(pnsecpan_t *secuencia_paneles, void **copia_del_item_para_edicion_pp,
                                     bool con_salir)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu("menu", "");
    for (ULONG i = 0; i < i_num_etapas(secuencia_paneles); ++i) {
        const i_definicion_panel_t *d = secuencia_paneles->definicion_paneles[i].get();
        // The stage keeps its own icon, which the sequence destroys later, so the option gets a
        // copy.
        struct Imagen_t *icono = d->icono != nullptr ? imagen_copia(d->icono.get()) : nullptr;
        // The index travels by value in 4 bytes: the third option carries 2 and opens
        // definicion_paneles[2], whether or not the earlier options are visible.
        struct ReceptorAccion_t *receptor = rcpaccion_creaConDato(
            i_accion_etapa, vemospy_parametro(3, 8, secuencia_paneles, 8, copia_del_item_para_edicion_pp, 4, i));
        arbmenu_anade(menu, arbmenu_nousar_creaOpcionConDatoExtra_u(d->nombre, d->titulo, receptor, 0, 0, icono,
                                                                    d->titulo, FALSO, i_es_visible_opcion, 0, d));
    }
    if (con_salir) {
        arbmenu_anadeSeparador(menu);
        arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u(
                                "salir", nousar_original_u(msgcomp_salir), rcpaccion_creaConDato(i_accion_salir, nullptr),
                                0, 0, imagen_nousar_carga_recurso(imgcomp_salir, 0, VO_ORIGEN, "salir"), nullptr,
                                FALSO, nullptr, 0));
    }
    // Done once every option is in the menu, so that the visibility of all of them is taken into
    // account.
    arbmenu_actualizaOpcionesActivas(menu, NULL);
    return menu;
}

VOBOOL i_lanza_como_menu_contextual(pnsecpan_t **secuencia_paneles, const char *nombre_menu, bool con_salir,
                                    struct Dialogo_t *dialogo_padre)
{
    // Null means there is nothing to launch. No copy exists yet, so this exit skips
    // i_termina_lanzamiento.
    pnsecpan_t *s = i_toma_secuencia(secuencia_paneles, nullptr);
    if (s == nullptr)
        return FALSO;
    s->tipo_presentacion = i_DIALOGO_POR_ETAPA;
    void *copia_del_item_para_edicion = nullptr;
    // From here on each exit goes through i_termina_lanzamiento, which receives the copy and the
    // result. A sequence without stages ends as not accepted without showing a menu.
    i_crea_copia_item_para_edicion(s, &copia_del_item_para_edicion);
    if (i_sin_etapas(s))
        return i_termina_lanzamiento(secuencia_paneles, &copia_del_item_para_edicion, FALSO);
    // Starts as not accepted and is handed by address to the menu launcher to receive the outcome.
    VOBOOL resultado = FALSO;
    ribbon_lanza_dialogo_arbmenu_como_menu_contextual(
        nombre_menu, i_crea_menu_etapas(s, &copia_del_item_para_edicion, con_salir), 1, dialogo_padre, &resultado);
    return i_termina_lanzamiento(secuencia_paneles, &copia_del_item_para_edicion, resultado);
}

}  // namespace

}  // namespace pnsecpan

using namespace pnsecpan;

extern "C" {

VOBOOL pnsecpan_lanza_como_menu_contextual(struct pnsecpan_t **secuencia_paneles, const char *nombre,
                                          struct Dialogo_t *dialogo_padre)
{
    // A null name is reported and then replaced by an empty one, so the launch still goes ahead.
    VO_ASSERT_NO_NULL(nombre);
    return i_lanza_como_menu_contextual(secuencia_paneles, nombre != nullptr ? nombre : "", false, dialogo_padre);
}

VOBOOL pnsecpan_lanza_como_menu_contextual_con_boton_salir(struct pnsecpan_t **secuencia_paneles,
                                                          struct Dialogo_t *dialogo_padre)
{
    // This variant takes no name from the host and passes an empty one.
    return i_lanza_como_menu_contextual(secuencia_paneles, "", true, dialogo_padre);
}

}  // extern "C"
