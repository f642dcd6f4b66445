// A click on a cell (checks toggled, enumerations stepped, texts' and buttons' callbacks), a
// changed value propagated down a column and recomputed up it, the header check, and locks.
//
// i_pulsado_celda()                         by cell kind
//  | check / enumeration > i_set_valor_* > callback_pulsado_celda_opc
//  |  | i_propaga_valor_celda()             redraw locked, kinds 1 and 2 of the column
//  |  |  | i_propaga_valor_descendientes()  every descendant, shown or not, locked or not
//  |  |  | i_propaga_valor_ascendientes()   each ancestor from what its children show
//  |  | i_notifica_cambio_en_lista()
//  | button > dialog, click and plain callbacks > data change, selection, notification
//
// Host callbacks may rebuild the rows: after each, a handler that sees the rows' generation
// moved touches neither the cell nor the row again, and still notifies the list.
#include "pnlista_interno.h"

#include <algorithm>

namespace pnlista {

namespace {

// Which values a propagation carries: a column with propagation holds one sort, and a mixed
// one only passes each sort to cells of that sort.
bool es_check(ULONG tipo_celda)
{
    return tipo_celda == i_CELDA_CHECK || tipo_celda == i_CELDA_CHECK_ICONO_TEXTO;
}

bool tipo_valido(const pnlista_celda_t *celda)
{
    if (celda->tipo_celda <= i_CELDA_ENUM_ULONG)
        return true;
    VO_DEFAULT_ERROR();
    return false;
}

// Writes the value of the sort into the row's cell of that sort in the column.
void i_pon_valor_celda(pnlista_fila_t *pnfila, ULONG columna, VOBOOL valor_check, ULONG valor_enum, bool check)
{
    if (!i_PRESENTE(pnfila))
        return;
    pnlista_celda_t *celda = i_celda(pnfila, columna);
    if (celda == nullptr || !tipo_valido(celda))
        return;
    if (check && es_check(celda->tipo_celda))
        i_set_valor_check(&celda->entidad_check, valor_check);
    else if (!check && celda->tipo_celda == i_CELDA_ENUM_ULONG)
        i_set_valor_enum(&celda->entidad_enum_ulong, valor_enum);
}

struct Propagacion {
    pnlista_t *pnlista;
    ULONG columna;
    VOBOOL valor_check;
    ULONG valor_enum;
    bool check;
    uint64_t generacion;  // the rows' when it began: a host callback that rebuilt them ends it
    bool vigente() const { return pnlista->generacion_filas == generacion; }
};

void i_propaga_valor_descendientes(ULONG profundidad, pnlista_fila_t *pnfila, const Propagacion &p)
{
    ULONG recursividad = profundidad;
    if (!i_CUMPLE(recursividad < 100, "recursividad < 100") || !i_PRESENTE(pnfila))
        return;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas) && p.vigente(); ++i) {
        pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        i_pon_valor_celda(hija, p.columna, p.valor_check, p.valor_enum, p.check);
        if (p.vigente() && hija != nullptr)
            i_propaga_valor_descendientes(profundidad + 1, hija, p);
    }
}

// What the children show in the column, locks honoured: a check is set when any child's is, an
// enumeration is the least. False when no child has a cell of the sort.
bool i_valor_hijas(const pnlista_fila_t *pnfila, const Propagacion &p, VOBOOL *valor_hijos_ckeck,
                   ULONG *valor_hijos_enum_ulong)
{
    *valor_hijos_ckeck = FALSO;
    *valor_hijos_enum_ulong = VO_ULONG_NINGUNO;
    bool alguna = false;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        const pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        if (!i_PRESENTE(hija))
            continue;
        const pnlista_celda_t *celda = i_celda(hija, p.columna);
        if (celda == nullptr || !tipo_valido(celda))
            continue;
        if (p.check && es_check(celda->tipo_celda)) {
            alguna = true;
            if (i_get_valor_check_celda(celda) == CIERTO)
                *valor_hijos_ckeck = CIERTO;
        } else if (!p.check && celda->tipo_celda == i_CELDA_ENUM_ULONG) {
            alguna = true;
            *valor_hijos_enum_ulong = std::min(*valor_hijos_enum_ulong, i_get_valor_enum_celda(celda));
        }
    }
    return alguna;
}

void i_propaga_valor_ascendientes(pnlista_fila_t *pnfila, const Propagacion &p)
{
    ULONG recursividad = 0;
    for (pnlista_fila_t *padre = pnfila->padre; padre != nullptr && p.vigente(); padre = padre->padre) {
        if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
            return;
        ++recursividad;
        VOBOOL check = FALSO;
        ULONG enumerado = VO_ULONG_NINGUNO;
        // A parent none of whose children holds a cell of the sort keeps its value.
        if (i_valor_hijas(padre, p, &check, &enumerado))
            i_pon_valor_celda(padre, p.columna, check, enumerado, p.check);
    }
}

// The next value of an enumeration's list, wrapping round; a value outside the list gives the
// first. False (reported) when the host's list is missing or empty.
bool i_siguiente_valor_enum(i_entidad_enum_ulong_t *entidad_enum_ulong, VOBOOL bloqueada, ULONG *siguiente)
{
    if (!i_PRESENTE(entidad_enum_ulong) || !i_PRESENTE(entidad_enum_ulong->func_get_valores_enum_ulong))
        return false;
    ULONG valor = i_get_valor_enum(entidad_enum_ulong, bloqueada);
    ArrULong *valores = entidad_enum_ulong->func_get_valores_enum_ulong();
    ULONG num = valores != nullptr ? arr_NumElemsULong(valores) : 0;
    bool hay = i_CUMPLE(num > 0, "arr_NumElemsULong(valores) > 0");
    if (hay) {
        ULONG posicion = 0;
        if (arr_ExisteULong(valores, valor, 0, &posicion) == CIERTO)
            posicion = posicion + 1 < num ? posicion + 1 : 0;
        else
            posicion = 0;
        *siguiente = arr_GetULong(valores, posicion);
    }
    arr_DestruyeULong(&valores);
    return hay;
}

// The button: its dialog, click and plain callbacks, and the change they make.
void pulsa_boton(pnlista_t *pnlista, pnlista_celda_t *celda)
{
    if (celda->callback_dialogo == nullptr && celda->callback == nullptr)
        return;
    // What is read of the cell after a host callback is read before it.
    const uint64_t generacion = pnlista->generacion_filas;
    const bool provoca_cambios = celda->provoca_cambios == CIERTO;
    Callback *pulsado = celda->callback_pulsado_celda_opc;
    Callback *simple = celda->callback;
    VOBOOL cambiado = FALSO;
    if (celda->callback_dialogo != nullptr)
        cambiado = callback_nousar_lanza_vobool_dato(celda->callback_dialogo, lista_getDialogo(pnlista->lista));
    if (pulsado != nullptr && pnlista->generacion_filas == generacion) {
        callback_nousar_lanza_void(pulsado);
        cambiado = CIERTO;
    }
    if (simple != nullptr && pnlista->generacion_filas == generacion) {
        callback_nousar_lanza_void(simple);
        cambiado = CIERTO;
    }
    if (cambiado != CIERTO || !provoca_cambios)
        return;
    componen_procesa_cambio_datos(lista_getComp(pnlista->lista));
    lista_actualizaSeleccion(pnlista->lista);
    i_notifica_cambio_en_lista(pnlista);
}

// A check or an enumeration given its new value (by the user): the click callback, the
// propagation, the notification.
void tras_cambio_valor(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna, pnlista_celda_t *celda,
                       ULONG tipo_celda, uint64_t generacion, VOBOOL valor_check, ULONG valor_enum)
{
    if (pnlista->generacion_filas == generacion && celda->callback_pulsado_celda_opc != nullptr)
        callback_nousar_lanza_void(celda->callback_pulsado_celda_opc);
    if (pnlista->generacion_filas == generacion)
        i_propaga_valor_celda(pnlista, pnfila, columna, valor_check, valor_enum, tipo_celda);
    i_notifica_cambio_en_lista(pnlista);
}

// The header check's walk: every row, parents before children.
void i_marca_checks_filas(ULONG profundidad, const ArrPuntero *filas, ULONG columna, VOBOOL invertir, VOBOOL valor,
                          const pnlista_t *pnlista, uint64_t generacion)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return;
    for (ULONG i = 0; i < i_num_filas(filas) && pnlista->generacion_filas == generacion; ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila))
            continue;
        pnlista_celda_t *celda = i_celda(pnfila, columna);
        if (celda != nullptr && tipo_valido(celda) && es_check(celda->tipo_celda) && celda->bloqueada == FALSO)
            i_set_valor_check(&celda->entidad_check,
                              invertir == CIERTO ? (i_get_valor_check_celda(celda) == CIERTO ? FALSO : CIERTO) : valor);
        if (pnlista->generacion_filas == generacion)
            i_marca_checks_filas(recursividad, pnfila->hijas, columna, invertir, valor, pnlista, generacion);
    }
}

// A lock of a value cell: the change of what it shows, propagated and told.
template <typename Valor, typename Lee>
void bloquea(pnlista_t *pnlista, pnlista_fila_t *pnfila, pnlista_celda_t *celda, ULONG columna, VOBOOL bloqueada,
             Valor valor_bloqueado, Valor &guardado, VOBOOL *cambiado, Lee muestra)
{
    if (bloqueada == celda->bloqueada && (celda->bloqueada == FALSO || guardado == valor_bloqueado)) {
        if (cambiado != nullptr)
            *cambiado = FALSO;
        return;
    }
    Valor antes = muestra(celda);
    celda->bloqueada = bloqueada;
    guardado = valor_bloqueado;
    const uint64_t generacion = pnlista->generacion_filas;
    // The locked value, also when the call unlocks.
    i_propaga_valor_celda(pnlista, pnfila, columna, celda->entidad_check.valor_bloqueado,
                          celda->entidad_enum_ulong.valor_bloqueado, celda->tipo_celda);
    bool vigente = pnlista->generacion_filas == generacion;
    Valor despues = vigente ? muestra(celda) : antes;
    i_notifica_cambio_en_lista(pnlista);
    if (cambiado != nullptr)
        *cambiado = despues != antes ? CIERTO : FALSO;
}

// The cell of a lock, of the kinds the lock takes.
pnlista_celda_t *celda_bloqueable(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna, bool check, int linea)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila))
        return nullptr;
    pnlista_celda_t *celda = i_celda(pnfila, columna);
    if (!error_interno_comprueba(celda != nullptr, "(celda) != NULL", VO_ORIGEN, linea))
        return nullptr;
    bool valida = check ? es_check(celda->tipo_celda) : celda->tipo_celda == i_CELDA_ENUM_ULONG;
    if (!error_interno_comprueba(
            valida,
            check ? "celda->tipo_celda == i_CELDA_CHECK || celda->tipo_celda == i_CELDA_CHECK_ICONO_TEXTO"
                  : "celda->tipo_celda == i_CELDA_ENUM_ULONG",
            VO_ORIGEN, linea))
        return nullptr;
    return celda;
}

}  // namespace

void i_propaga_valor_celda(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna, VOBOOL valor_check,
                           ULONG valor_enum, ULONG tipo_celda)
{
    const pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna);
    if (cabecera == nullptr || !i_PRESENTE(pnfila))
        return;
    switch (cabecera->tipo_propagacion_valor) {
    case 0:
    case 3:
        return;
    case 1:
    case 2:
        break;
    default:
        VO_DEFAULT_ERROR();
        return;
    }
    if (pnfila->hijas == nullptr && pnfila->padre == nullptr)
        return;
    Propagacion p{pnlista, columna, valor_check, valor_enum, es_check(tipo_celda), pnlista->generacion_filas};
    struct Lista_t *lista = pnlista->lista;
    if (lista != nullptr)
        lista_bloquea_redibujo(lista, CIERTO);
    i_propaga_valor_descendientes(0, pnfila, p);
    if (p.vigente())
        i_propaga_valor_ascendientes(pnfila, p);
    if (lista != nullptr)
        lista_bloquea_redibujo(lista, FALSO);
}

void i_pulsado_celda(pnlista_fila_t *pnfila, ULONG columna, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnfila) || !i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    struct Lista_t *lista = pnlista->lista;
    if (lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon(lista) == CIERTO) {
        if (columna == pnlista->ind_columna_indentacion && i_es_expandible(pnfila))
            i_expande_contrae_fila(pnlista, pnfila, CIERTO, FALSO, FALSO, CIERTO);
        return;
    }
    pnlista_celda_t *celda = i_celda(pnfila, columna);
    if (celda == nullptr)
        return;
    const uint64_t generacion = pnlista->generacion_filas;
    const ULONG tipo = celda->tipo_celda;
    switch (tipo) {
    case i_CELDA_ICONO:
    case i_CELDA_MULTICONO:
    case i_CELDA_ICONO_TEXTO:
    case i_CELDA_MULTICONO_TEXTO:
        break;
    case i_CELDA_TEXTO:
        if (celda->callback_pulsado_celda_opc != nullptr)
            callback_nousar_lanza_void(celda->callback_pulsado_celda_opc);
        break;
    case i_CELDA_BOTON:
        pulsa_boton(pnlista, celda);
        break;
    case i_CELDA_CHECK_ICONO_TEXTO:
        // Its blank part is no part of the check.
        if (lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(lista) != CIERTO)
            break;
        [[fallthrough]];
    case i_CELDA_CHECK: {
        // A locked value cell keeps its value: nothing changes, nothing is told.
        if (celda->bloqueada == CIERTO)
            break;
        VOBOOL nuevo = i_get_valor_check_celda(celda) == CIERTO ? FALSO : CIERTO;
        i_set_valor_check(&celda->entidad_check, nuevo);
        tras_cambio_valor(pnlista, pnfila, columna, celda, tipo, generacion, nuevo, VO_ULONG_NINGUNO);
        break;
    }
    case i_CELDA_ENUM_ULONG: {
        ULONG nuevo = 0;
        if (celda->bloqueada == CIERTO || !i_siguiente_valor_enum(&celda->entidad_enum_ulong, FALSO, &nuevo))
            break;
        i_set_valor_enum(&celda->entidad_enum_ulong, nuevo);
        tras_cambio_valor(pnlista, pnfila, columna, celda, tipo, generacion, FALSO, nuevo);
        break;
    }
    default:
        VO_DEFAULT_ERROR();
        break;
    }
}

void i_marca_checks_columna(ULONG columna, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    VOBOOL invertir = FALSO;
    VOBOOL valor = FALSO;
    lista_get_en_evento_marcado_chekcs_columna_lista(pnlista->lista, &invertir, &valor);
    lista_bloquea_redibujo(pnlista->lista, CIERTO);
    i_marca_checks_filas(0, pnlista->filas, columna, invertir, valor, pnlista, pnlista->generacion_filas);
    i_cambia_datos_lista(pnlista, nullptr, pnlista->ind_fila_seleccionada);
    lista_bloquea_redibujo(pnlista->lista, FALSO);
    i_notifica_cambio_en_lista(pnlista);
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_bloquea_celda_check(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna, VOBOOL bloqueada,
                                 VOBOOL valor_bloqueado, VOBOOL *cambiado)
{
    if (cambiado != nullptr)
        *cambiado = FALSO;
    pnlista_celda_t *celda = celda_bloqueable(pnlista, pnfila, columna, true, __LINE__);
    if (celda != nullptr)
        bloquea(pnlista, pnfila, celda, columna, bloqueada, valor_bloqueado, celda->entidad_check.valor_bloqueado,
                cambiado, [](const pnlista_celda_t *c) { return i_get_valor_check_celda(c); });
}

void pnlista_nousar_bloquea_celda_enum(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG columna, VOBOOL bloqueada,
                                       ULONG valor_bloqueado, VOBOOL *cambiado)
{
    if (cambiado != nullptr)
        *cambiado = FALSO;
    pnlista_celda_t *celda = celda_bloqueable(pnlista, pnfila, columna, false, __LINE__);
    if (celda != nullptr)
        bloquea(pnlista, pnfila, celda, columna, bloqueada, valor_bloqueado,
                celda->entidad_enum_ulong.valor_bloqueado, cambiado,
                [](const pnlista_celda_t *c) { return i_get_valor_enum_celda(c); });
}

}  // extern "C"
