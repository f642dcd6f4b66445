// Check cells: the user's toggle of a check box or of a pair of icons, which runs the change
// chain, and the value written to the host when the dialog accepts.
#include "interno.h"

using namespace pntabla;

namespace {

struct DatosCheck {
    struct pntabla_t *pntabla;
    const i_posicion_t *posicion;
    i_entidad_vobool_t *entidad;
};

DatosCheck datos_del_bloque(const vemospy_bloque_t *bloque)
{
    return {static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0)),
            static_cast<const i_posicion_t *>(vemospy_lee_puntero(bloque, 8)),
            static_cast<i_entidad_vobool_t *>(vemospy_lee_puntero(bloque, 16))};
}

// The toggle: the check box's own state (the toolkit toggled it first) or, from a click, the
// inverse; then the toolkit hears a change of data, as from an edit, which runs the chain; then
// the action on mark, when the check is now on.
void cambia_valor_vobool(const DatosCheck &d, VOBOOL con_receptor_raton, struct Dialogo_t *dialogo)
{
    i_entidad_vobool_t *e = d.entidad;
    if (e->comp == nullptr)
        return;
    if (e->aspecto == 0) {
        if (con_receptor_raton == CIERTO) {
            e->valor_actual = comp_estaMarcado(e->comp) == CIERTO ? FALSO : CIERTO;
            comp_setMarcado(e->comp, e->valor_actual);
        } else {
            e->valor_actual = comp_estaMarcado(e->comp);
        }
    } else {
        VO_ASSERT(con_receptor_raton == CIERTO);
        e->valor_actual = e->valor_actual == CIERTO ? FALSO : CIERTO;
        comp_setIcono(e->comp, i_imagen_vobool(e->valor_actual, e->aspecto, d.pntabla->imagenes));
    }
    componen_procesa_cambio_datos(e->comp);
    // The cell's own value: without acceptance on change the host's variable still holds the
    // value before the tick.
    if (e->valor_actual == CIERTO && e->accion_al_marcar != nullptr) {
        const i_posicion_t posicion = *d.posicion;
        i_lanza_boton(nullptr, e->accion_al_marcar, d.pntabla, &posicion, FALSO, dialogo);
    }
}

bool puede_cambiar(const DatosCheck &d)
{
    return d.pntabla != nullptr && d.entidad != nullptr && d.pntabla->se_esta_cambiando_foco != CIERTO &&
           d.pntabla->con_edicion_habilitada == CIERTO;
}

void accion_check(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    DatosCheck d = datos_del_bloque(bloque);
    if (puede_cambiar(d))
        cambia_valor_vobool(d, FALSO, dialogo_getDialogoAccion(evento));
}

void click_check_icono(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    DatosCheck d = datos_del_bloque(bloque);
    if (evtraton_getBoton(evento) == 1 && puede_cambiar(d))
        cambia_valor_vobool(d, CIERTO, dialogo_getDialogoRaton(evento));
}

// The dialog accepts: the cell's value goes to the host.
void asigna_valor_vobool(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *e = static_cast<i_entidad_vobool_t *>(vemospy_lee_puntero(bloque, 0));
    if (e == nullptr)
        return;
    if (e->valor != nullptr)
        *e->valor = e->valor_actual;
    else if (e->callback_set_valor != nullptr)
        callback_nousar_lanza_void_dato(e->callback_set_valor, &e->valor_actual);
}

}  // namespace

namespace pntabla {

void i_anade_receptores_check(struct pntabla_t *pntabla, i_celda_t *celda, struct Panel_t *panel)
{
    i_entidad_vobool_t *e = &celda->dato->entidad_vobool;
    vemospy_bloque_t *bloque = vemospy_parametro(3, 8, pntabla, 8, celda->posicion, 8, e);
    if (e->aspecto == 0)
        comp_anadeReceptorAccion(e->comp, rcpaccion_creaConDato(accion_check, bloque));
    else
        comp_anadeReceptorRaton(e->comp, rcpraton_creaConDato(click_check_icono, nullptr, nullptr, nullptr, nullptr,
                                                              nullptr, nullptr, nullptr, nullptr, nullptr, bloque));
    comp_anadeReceptorComp(panel_getComp(panel),
                           rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, asigna_valor_vobool, vemospy_parametro(1, 8, e)));
}

}  // namespace pntabla

extern "C" {

VOBOOL pntabla_get_dato_vobool(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    if (!i_hay_tabla(pntabla))
        return FALSO;
    const i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna);
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr || celda->dato == nullptr)
        return FALSO;
    if (celda->dato->tipo_dato != i_VOBOOL) {
        VO_DEFAULT_ERROR();
        return FALSO;
    }
    return celda->dato->entidad_vobool.valor_actual;
}

}  // extern "C"
