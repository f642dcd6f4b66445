// Editing a table: what a change of a cell sets off, the visibility of cells, the range ends of
// double values, and the setters of the table's and columns' change callbacks.
//
// i_cambio_dato_componente()             event 20 of a cell's component (heard on a panel above it too)
//  | i_lanza_evento_cambiado_dato()      the chain: initial kind 0, from the component, the event's dialog
//  |  | 1 multiple-of rule               a u32 that breaks it gets its previous number back: stop
//  |  | 2 changed cells                  the cell
//  |  | 3 multiple-selection copy        the value into the marked cells of its kind and columns,
//  |  |                                  which join the changed cells
//  |  | 4 visibility                     cells following a callback or a principal, and the changed ones
//  |  | 5 acceptance                     the changed cells' components write the host's variables;
//  |  |                                  then the cell's accept callback (only from the component)
//  |  | 6 text layer                     of the cell
//  |  | 7 totals                         the columns the change touched and those with visibility rules
//  |  | 8 requests                       the initial kind at the cell's position (owned copies)
//  |  | 9-11 host callbacks              each changed cell's, then each column's, then the table's;
//  |  |                                  each may rebuild the table: only copies are used after one
//  |  | 12 i_aplica_regeneraciones()     the strongest of kinds 3-6 once, else every request in order
//  |  |  | i_regenera_panel_tabla()      refresh cells, or rebuild from the fill function; the grid
//  |  |                                  takes the keyboard focus
//  |  | 13 the changed list goes         (not the cells)
// i_acepta_texto_callback()              event 0 of a text-callback edit: the set callback gets the text
#include "interno.h"

#include <plataforma/cadenas.h>

#include <cmath>
#include <vector>

using namespace pntabla;

namespace {

struct pntabla_t *tabla_del_bloque(const vemospy_bloque_t *bloque)
{
    return static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
}

void cambio_dato_componente(struct EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    struct pntabla_t *pntabla = tabla_del_bloque(bloque);
    auto *celda = static_cast<i_celda_t *>(vemospy_lee_puntero(bloque, 8));
    i_lanza_evento_cambiado_dato(pntabla, celda, i_TREGEN_NINGUNA, CIERTO, dialogo_getDialogoComponente(evento));
}

void acepta_texto_callback(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *dato = static_cast<i_dato_t *>(vemospy_lee_puntero(bloque, 0));
    if (dato == nullptr)
        return;
    // The edit has just written the text into the data's own copy, which stays the data's.
    if (dato->tipo_dato == i_TEXTO_CALLBACK && dato->callback_set_texto != nullptr)
        callback_nousar_lanza_void_dato(dato->callback_set_texto, dato->entidad.dato_texto_callback);
    else if (dato->tipo_dato == i_TEXTO_U_CALLBACK && dato->callback_set_texto_u != nullptr)
        callback_nousar_lanza_void_dato(dato->callback_set_texto_u, dato->entidad.dato_texto_u_callback);
}

// The value of the principal cell a cell follows, as its component holds it (its bound value
// when it has none: another page).
bool valor_principal(const i_celda_t *principal)
{
    const i_dato_t *dato = principal->dato;
    double numero = 0.0;
    switch (dato->tipo_dato) {
    case i_ETIQUETA:
        numero = dato->sttext_etiqueta != nullptr ? widestr_atof(comp_getTexto_u(dato->sttext_etiqueta))
                 : dato->texto_etiqueta != nullptr ? widestr_atof(dato->texto_etiqueta)
                                                   : 0.0;
        break;
    case i_ULONG:
        if (dato->editulon != nullptr)
            numero = editulon_getNumero(dato->editulon);
        else if (dato->entidad.dato_ulong != nullptr)
            numero = *dato->entidad.dato_ulong;
        else
            return true;
        break;
    case i_DOUBLE:
        if (dato->unidades != nullptr && dato->editud != nullptr)
            numero = editud_get_numero(dato->editud);
        else if (dato->unidades == nullptr && dato->udc != nullptr && dato->editud2 != nullptr)
            numero = editud2_get_numero(dato->editud2);
        else if (dato->unidades == nullptr && dato->udc == nullptr && dato->editdoub != nullptr)
            numero = editdoub_getNumero(dato->editdoub);
        else if (dato->entidad.dato_double != nullptr)
            numero = *dato->entidad.dato_double;
        else
            return true;
        break;
    case i_VOBOOL:
        return (dato->entidad_vobool.comp != nullptr ? dato->entidad_vobool.valor_actual
                                                     : i_valor_actual_vobool(&dato->entidad_vobool)) != FALSO;
    case i_CUMPLE:
        return dato->estado == 1;
    default:
        VO_DEFAULT_ERROR();
        return true;
    }
    // A NaN is no zero.
    return !(numero == 0.0);
}

// Launches a change callback of the host: its regeneration kind.
ULONG lanza_callback_cambio(Callback *callback, struct Dialogo_t *dialogo)
{
    return callback_nousar_lanza_ulong_dato(callback, dialogo);
}

// Stores a table or selection callback: set twice outside a data regeneration it is reported,
// and the new one replaces the old.
void pon_callback(Callback *&hueco, Callback *nuevo, bool regenerando, const char *condicion)
{
    if (hueco != nullptr && !regenerando)
        error_interno(condicion, VO_ORIGEN, __LINE__, 0);
    callback_nousar_destruye(&hueco);
    hueco = nuevo;
}

ULONG responde_fila(const vemospy_bloque_t *)
{
    return i_TREGEN_FILA;
}

ULONG responde_tabla(const vemospy_bloque_t *)
{
    return i_TREGEN_TABLA_CONSERVANDO_SELECCION;
}

// A ready-made table callback: launched with the dialog, so its block holds the datum's slot.
Callback *callback_fijo(ULONG (*manejador)(const vemospy_bloque_t *))
{
    return callback_nousar_crea(manejador, vemospy_parametro(1, 8, nullptr));
}

void pon_callback_tabla(struct pntabla_t *pntabla, Callback *nuevo)
{
    if (!i_hay_tabla(pntabla)) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    pon_callback(pntabla->callback_cambiado_datos_tabla, nuevo, pntabla->se_esta_regenerando == CIERTO,
                 "pntabla->callback_cambiado_datos_tabla == NULL");
}

// The columns whose totals follow a change of `posicion`: its own and those with visibility rules.
std::vector<ULONG> columnas_de_totales(struct pntabla_t *pntabla, const i_posicion_t &posicion)
{
    std::vector<ULONG> columnas = i_estado(pntabla)->grid.columnas_con_visibilidad;
    for (ULONG c = posicion.ind_colu_ini; c <= posicion.ind_colu_fin; ++c)
        columnas.push_back(c);
    return columnas;
}

}  // namespace

namespace pntabla {

void i_anade_receptor_cambio_edit(struct pntabla_t *pntabla, struct Componente_t *comp, i_celda_t *celda)
{
    if (comp == nullptr)
        return;
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, cambio_dato_componente,
                                                     vemospy_parametro(2, 8, pntabla, 8, celda)));
}

void i_anade_receptor_acepta_texto_callback(struct Componente_t *comp, i_dato_t *dato)
{
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, acepta_texto_callback,
                                                     vemospy_parametro(1, 8, dato)));
}

VOBOOL i_valor_visibilidad_dato(const i_celda_t *celda)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr || celda->dato == nullptr)
        return CIERTO;
    if (celda->dato->callback_visibilidad_dato != nullptr) {
        VO_ASSERT(celda->celda_principal_asociada == NULL);
        return callback_nousar_lanza_vobool(celda->dato->callback_visibilidad_dato) != FALSO ? CIERTO : FALSO;
    }
    if (celda->celda_principal_asociada != nullptr && celda->celda_principal_asociada->dato != nullptr)
        return valor_principal(celda->celda_principal_asociada) ? CIERTO : FALSO;
    return CIERTO;
}

void i_actualiza_visibilidad_celda(struct pntabla_t *pntabla, i_celda_t *celda)
{
    if (celda == nullptr || celda->comp == nullptr || celda->dato == nullptr)
        return;
    const i_paginado_t *pag = pntabla->paginado;
    if (pag->con_paginado == CIERTO && celda->pagina != pag->pagina_actual)
        return;
    if (celda->comp_texto_dcapa != nullptr) {
        i_actualiza_texto_dcapa(celda);
        return;
    }
    if (celda->tipo_visibilidad == i_SIN_TIPO_VISIBILIDAD)
        return;
    struct Componente_t *comp = i_comp_dato(celda->dato, FALSO);
    if (comp == nullptr)
        return;
    VOBOOL visible = i_valor_visibilidad_dato(celda);
    switch (celda->tipo_visibilidad) {
    case 4:
    case 5:
        if (celda->dato->editable != CIERTO)
            visible = FALSO;
        break;
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
        break;
    default:
        VO_DEFAULT_ERROR();
        return;
    }
    pnpanel_aplica_tipo_visibilidad_a_comp(comp, celda->tipo_visibilidad, visible);
}

void i_actualiza_visibilidad_celdas(struct pntabla_t *pntabla, const std::vector<i_celda_t *> &celdas)
{
    for (i_celda_t *celda : celdas)
        i_actualiza_visibilidad_celda(pntabla, celda);
}

VOBOOL i_es_valor_extremo_rango(const i_dato_t *dato, double valor)
{
    VO_ASSERT(dato->unidades == NULL);
    VO_ASSERT(dato->udc == NULL);
    double minimo = dato->valor_minimo_double;
    double maximo = dato->valor_maximo_double;
    double precision = dato->precision_double;
    i_ASSERT_TEXTO(valor + precision > minimo && valor - precision < maximo,
                   "valor_double + precision_double > valor_minimo_double && valor_double - precision_double < "
                   "valor_maximo_double");
    i_ASSERT_TEXTO(minimo < maximo, "valor_minimo_double < valor_maximo_double");
    return std::fabs(valor - minimo) < precision || std::fabs(valor - maximo) < precision ? CIERTO : FALSO;
}

void i_lanza_evento_cambiado_dato(struct pntabla_t *pntabla, i_celda_t *celda, ULONG tregen_inicial,
                                  VOBOOL desde_componente, struct Dialogo_t *dialogo)
{
    VO_ASSERT_NO_NULL(pntabla);
    VO_ASSERT_NO_NULL(celda);
    if (pntabla == nullptr || celda == nullptr || celda->dato == nullptr || celda->posicion == nullptr)
        return;
    i_dato_t *dato = celda->dato;
    // 1. A u32 that is not a multiple of its rule gets its previous number back.
    if (dato->tipo_dato == i_ULONG && dato->editulon != nullptr) {
        ULONG multiplo = dato->multiplo > 0 ? dato->multiplo : 1;
        if (editulon_getNumero(dato->editulon) % multiplo != 0) {
            editulon_setNumero(dato->editulon, editulon_getNumeroPrevio(dato->editulon));
            return;
        }
    }
    // 2. The changed cells.
    std::vector<i_celda_t *> cambiadas{celda};
    // 3. The copy into the marked cells.
    if (pntabla->seleccion->atributo_seleccion_multiple == CIERTO)
        i_copia_seleccion_multiple(pntabla, celda, cambiadas);
    // 4. Visibility.
    // A copy: the visibility callbacks are the host's.
    const std::vector<i_celda_t *> dependientes = i_estado(pntabla)->grid.dependientes;
    i_actualiza_visibilidad_celdas(pntabla, dependientes);
    i_actualiza_visibilidad_celdas(pntabla, cambiadas);
    // 5. Acceptance: every other edit wrote its value at its own change.
    if (desde_componente == CIERTO) {
        if (pntabla->atributo_aceptar_datos_al_producirse_cambios == CIERTO)
            for (i_celda_t *c : cambiadas)
                if (c->comp != nullptr)
                    comp_aceptaDatosComponenteSinValidar(panel_getComp(c->comp));
        if (dato->callback_aceptado_dato != nullptr)
            callback_nousar_lanza_void_dato(dato->callback_aceptado_dato, dialogo);
    }
    // 6, 7. The text layer and the totals.
    i_actualiza_texto_dcapa(celda);
    const i_posicion_t posicion = *celda->posicion;
    std::vector<ULONG> columnas = columnas_de_totales(pntabla, posicion);
    i_actualiza_totales(pntabla, &columnas);
    // 8. The requests; from here on a callback may rebuild the table.
    ArrULong *tipos = arr_CreaULong(0);
    ArrPuntero *posiciones = arr_CreaPunteroConTipo(0, i_posicion_t);
    i_append_regeneracion(tipos, posiciones, &pntabla->se_va_ha_regenerar_todo_el_panel, tregen_inicial, &posicion);
    ULONG contador = pntabla->contador_regeneraciones;
    // 9. The changed cells' callbacks, while the cells are the table's.
    for (i_celda_t *c : cambiadas) {
        if (pntabla->contador_regeneraciones != contador)
            break;
        if (Callback *callback = c->dato->callback_cambiado_dato) {
            const i_posicion_t en = *c->posicion;
            ULONG tipo = lanza_callback_cambio(callback, dialogo);
            i_append_regeneracion(tipos, posiciones, &pntabla->se_va_ha_regenerar_todo_el_panel, tipo, &en);
        }
    }
    // 10. The columns of the cell that changed, through the headers the table holds now.
    for (ULONG columna = posicion.ind_colu_ini; columna <= posicion.ind_colu_fin; ++columna) {
        if (columna >= arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t))
            break;
        const i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, columna, i_cabecera_t);
        if (cab != nullptr && cab->callback_cambiado_datos_columna != nullptr) {
            ULONG tipo = lanza_callback_cambio(cab->callback_cambiado_datos_columna, dialogo);
            i_append_regeneracion(tipos, posiciones, &pntabla->se_va_ha_regenerar_todo_el_panel, tipo, &posicion);
        }
    }
    // 11. The table's.
    if (pntabla->callback_cambiado_datos_tabla != nullptr) {
        ULONG tipo = lanza_callback_cambio(pntabla->callback_cambiado_datos_tabla, dialogo);
        i_append_regeneracion(tipos, posiciones, &pntabla->se_va_ha_regenerar_todo_el_panel, tipo, &posicion);
    }
    // 12. Merged and run; 13. the list goes with this scope.
    i_aplica_regeneraciones(pntabla, &tipos, &posiciones);
}

}  // namespace pntabla

extern "C" {

void pntabla_set_callback_cambiado_datos_tabla(struct pntabla_t *pntabla, Callback **callback)
{
    Callback *nuevo = i_toma_callback(callback);
    if (!i_hay_tabla(pntabla)) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    VO_ASSERT_NO_NULL(callback);
    if (callback == nullptr)
        return;
    pon_callback_tabla(pntabla, nuevo);
}

void pntabla_set_callback_cambiado_datos_actualiza_fila(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pon_callback_tabla(pntabla, callback_fijo(responde_fila));
}

void pntabla_set_callback_cambiado_datos_regenera_tabla(struct pntabla_t *pntabla)
{
    if (i_hay_tabla(pntabla))
        pon_callback_tabla(pntabla, callback_fijo(responde_tabla));
}

void pntabla_set_callback_cambiado_datos_columna(struct pntabla_t *pntabla, ULONG columna, Callback **callback)
{
    Callback *nuevo = i_toma_callback(callback);
    if (!i_hay_tabla(pntabla)) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    VO_ASSERT_NO_NULL(callback);
    i_cabecera_t *cabecera = columna < arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t)
                                 ? arr_GetPunteroConTipo(pntabla->cabeceras, columna, i_cabecera_t)
                                 : nullptr;
    VO_ASSERT_NO_NULL(cabecera);
    if (callback == nullptr || cabecera == nullptr) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    pon_callback(cabecera->callback_cambiado_datos_columna, nuevo, pntabla->se_esta_regenerando == CIERTO,
                 "cabecera->callback_cambiado_datos_columna == NULL");
}

void pntabla_set_callback_seleccion_fila(struct pntabla_t *pntabla, Callback **callback_click_fila_selec,
                                         Callback **callback_doble_click_fila_selec,
                                         ULONG ind_columna_con_boton_lanzar_al_hacer_doble_click_opc)
{
    Callback *click = i_toma_callback(callback_click_fila_selec);
    Callback *doble = i_toma_callback(callback_doble_click_fila_selec);
    if (!i_hay_tabla(pntabla) || pntabla->seleccion == nullptr) {
        callback_nousar_destruye(&click);
        callback_nousar_destruye(&doble);
        return;
    }
    i_seleccion_t *s = pntabla->seleccion;
    i_crea_seleccion_simple_si_no_hay(s);
    bool regenerando = pntabla->se_esta_regenerando == CIERTO;
    // A null address leaves that callback as it was.
    if (callback_click_fila_selec != nullptr)
        pon_callback(s->callback_click_fila_selec, click, regenerando, "pntabla->seleccion->callback_click_fila_selec == NULL");
    if (callback_doble_click_fila_selec != nullptr)
        pon_callback(s->callback_doble_click_fila_selec, doble, regenerando,
                     "pntabla->seleccion->callback_doble_click_fila_selec == NULL");
    s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc = ind_columna_con_boton_lanzar_al_hacer_doble_click_opc;
}

void pntabla_set_con_edicion_habilitada(struct pntabla_t *pntabla, uint16_t habilitada)
{
    if (!i_hay_tabla(pntabla) || pntabla->con_edicion_habilitada == static_cast<VOBOOL>(habilitada))
        return;
    // Editing ends before it is disabled.
    if (habilitada == 0)
        i_quita_foco(pntabla);
    pntabla->con_edicion_habilitada = static_cast<VOBOOL>(habilitada);
}

}  // extern "C"
