// A list's lines: its data edited in place, the selection, the locks, redraws and layout, the
// state of the event being dispatched, and where a point lies.
#define VO_ORIGEN "toolkit"

#include "lista_interna.h"

#include "comprobaciones.h"
#include "eventos.h"

#include <plataforma/asercion.h>

#include <algorithm>

namespace {

// A macro rather than a function, so that __LINE__ is the line of the check that failed and not
// one shared by all callers.
#define LISTA_PRESENTE(lista) tk::presente((lista), "(lista) != NULL", __LINE__)

// Passes the condition's own source text along with its result, so each check is named by what it
// tests.
#define EN_RANGO(condicion) tk::comprueba((condicion), #condicion, __LINE__)

// Recounts the whole stack instead of adjusting two counters, so the record cannot drift from
// `bloqueos`; it has to follow every push and every erase.
void cuenta_bloqueos(Lista_t *lista)
{
    ULONG redibujo = 0;
    ULONG organiza = 0;
    for (Lista_t::Bloqueo b : lista->bloqueos)
        ++(b == Lista_t::Bloqueo::Redibujo ? redibujo : organiza);
    lista->registro.bloqueos_redibujo = redibujo;
    lista->registro.bloqueos_organiza = organiza;
    // The depth counts both kinds together and the maximum only rises: two redraw locks and one
    // layout lock held at once leave it at 3 or more.
    lista->registro.max_bloqueos =
        std::max(lista->registro.max_bloqueos, static_cast<ULONG>(lista->bloqueos.size()));
}

// While a layout lock is held the request is only remembered, and bloquea runs it when the lock
// goes; several requests made meanwhile end up as one.
void reorganiza(Lista_t *lista)
{
    if (lista->organiza_bloqueada()) {
        lista->organiza_pendiente = true;
        return;
    }
    lista->organiza_pendiente = false;
    ++lista->registro.reorganizaciones;
}

// Takes a lock, or releases the latest of its kind: a release out of order is reported.
void bloquea(Lista_t *lista, Lista_t::Bloqueo tipo, VOBOOL bloquear)
{
    if (bloquear != FALSO) {
        lista->bloqueos.push_back(tipo);
        cuenta_bloqueos(lista);
        return;
    }
    // Searching from the top finds the latest lock of this kind. With the stack [Redibujo,
    // Organiza], releasing Redibujo finds the bottom one: the assertion below reports the order,
    // and the lock is removed all the same.
    auto ultimo = std::find(lista->bloqueos.rbegin(), lista->bloqueos.rend(), tipo);
    if (!EN_RANGO(ultimo != lista->bloqueos.rend()))
        return;
    bool en_la_cima = ultimo == lista->bloqueos.rbegin();
    VO_ASSERT(en_la_cima);
    // erase takes a forward iterator, and base() of a reverse iterator points one past its
    // element, hence the step first: for the top of a stack of two, base() is the end and next's
    // base() is index 1.
    lista->bloqueos.erase(std::next(ultimo).base());
    cuenta_bloqueos(lista);
    // Asked after the erase, so that work put off is done only when no lock of the same kind still
    // holds it back.
    if (tipo == Lista_t::Bloqueo::Redibujo && lista->redibujo_pendiente && !lista->redibujo_bloqueado())
        lista->dibuja();
    if (tipo == Lista_t::Bloqueo::Organiza && lista->organiza_pendiente && !lista->organiza_bloqueada())
        reorganiza(lista);
}

}  // namespace

extern "C" {

void lista_nousar_cambiaDatos(struct Lista_t *lista, ArrPuntero *datos, const char *tipo_fila, ULONG reservado,
                              ULONG ind_seleccionado)
{
    (void)tipo_fila;
    (void)reservado;
    if (!LISTA_PRESENTE(lista) || !tk::presente(datos, "(datos) != NULL", __LINE__))
        return;
    // The sorted view holds indices into the former array, so it goes before the array changes. It
    // is cleared without quita_orden because the new selection comes as an argument.
    lista->orden.clear();
    lista->datos = datos;
    ++lista->registro.reemplazos;
    if (lista->redibujo_bloqueado() && lista->organiza_bloqueada())
        ++lista->registro.reemplazos_con_bloqueos;
    // Checked against the new array. An index past its end becomes no selection; the replacement
    // itself still goes ahead.
    if (ind_seleccionado != VO_ULONG_NINGUNO && !EN_RANGO(ind_seleccionado < lista->num_lineas()))
        ind_seleccionado = VO_ULONG_NINGUNO;
    lista->pon_seleccion(ind_seleccionado);
    // Drawn before the receptors are launched, so that unless drawing is locked they meet the new
    // lines.
    lista->dibuja();
    tk::lanza_seleccion(lista);
}

void lista_nousar_filaInsertarDato(struct Lista_t *lista, const void *dato, const char *tipo_fila, ULONG posicion)
{
    (void)tipo_fila;
    if (!LISTA_PRESENTE(lista) || !EN_RANGO(posicion <= lista->num_lineas()))
        return;
    // `posicion` indexes the array, not a sorted view, so the lines return to the array's order
    // before the insertion.
    lista->quita_orden();
    nousar_arr_insertar_puntero(lista->datos, nullptr, posicion, dato);
    ++lista->registro.lineas_insertadas;
    if (*lista->indice != VO_ULONG_NINGUNO && *lista->indice >= posicion)
        lista->pon_seleccion(*lista->indice + 1);
    lista->dibuja();
}

void lista_filaBorrar(struct Lista_t *lista, ULONG posicion)
{
    if (!LISTA_PRESENTE(lista) || !EN_RANGO(posicion < lista->num_lineas()))
        return;
    lista->quita_orden();
    nousar_arr_borrar_puntero(lista->datos, nullptr, posicion, nullptr);
    ++lista->registro.lineas_borradas;
    ULONG seleccion = *lista->indice;
    if (seleccion != VO_ULONG_NINGUNO && seleccion == posicion)
        lista->pon_seleccion(VO_ULONG_NINGUNO);
    else if (seleccion != VO_ULONG_NINGUNO && seleccion > posicion)
        lista->pon_seleccion(seleccion - 1);
    lista->dibuja();
}

ULONG lista_getNumFilas(struct Lista_t *lista)
{
    return LISTA_PRESENTE(lista) ? lista->num_lineas() : 0;
}

// `indice` is a line as shown, so in a sorted view it may differ from the array's index. The
// element is borrowed.
void *lista_filaObtener2(struct Lista_t *lista, ULONG indice, const char *tipo_fila)
{
    (void)tipo_fila;
    if (!LISTA_PRESENTE(lista) || !EN_RANGO(indice < lista->num_lineas()))
        return nullptr;
    return lista->linea(indice);
}

void lista_getSeleccion(struct Lista_t *lista, ULONG *fila, ULONG *columna)
{
    // Row and column are none together: `columna_seleccionada` keeps its last value when nothing
    // is selected, so it is not given on its own.
    ULONG f = VO_ULONG_NINGUNO;
    ULONG c = VO_ULONG_NINGUNO;
    if (LISTA_PRESENTE(lista) && *lista->indice != VO_ULONG_NINGUNO) {
        f = *lista->indice;
        c = lista->columna_seleccionada;
    }
    if (fila != nullptr)
        *fila = f;
    if (columna != nullptr)
        *columna = c;
}

ULONG lista_getIndiceSeleccionado(struct Lista_t *lista)
{
    return LISTA_PRESENTE(lista) ? *lista->indice : VO_ULONG_NINGUNO;
}

void lista_setIndiceSeleccionado(struct Lista_t *lista, ULONG indice)
{
    if (!LISTA_PRESENTE(lista))
        return;
    // None is accepted and clears the selection; an index out of range leaves the present one as
    // it was.
    if (indice != VO_ULONG_NINGUNO && !EN_RANGO(indice < lista->num_lineas()))
        return;
    lista->pon_seleccion(indice);
}

void lista_actualizaSeleccion(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return;
    // For a caller that changed the array or its index variable directly: a selection past the end
    // is cleared, and the receptors are launched whether or not it changed.
    if (*lista->indice != VO_ULONG_NINGUNO && *lista->indice >= lista->num_lineas())
        lista->pon_seleccion(VO_ULONG_NINGUNO);
    tk::lanza_seleccion(lista);
}

void lista_redibuja_fila(struct Lista_t *lista, ULONG indice)
{
    if (!LISTA_PRESENTE(lista) || !EN_RANGO(indice < lista->num_lineas()))
        return;
    ++lista->registro.redibujos_fila;
    lista->registro.ultima_fila_redibujada = indice;
    lista->dibuja_linea(indice);
}

void lista_filaActualizar(struct Lista_t *lista, ULONG indice)
{
    lista_redibuja_fila(lista, indice);
}

void lista_actualizarLista(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return;
    ++lista->registro.redibujos_lista;
    lista->dibuja();
}

void lista_reorganizaColumnas(struct Lista_t *lista)
{
    if (LISTA_PRESENTE(lista))
        reorganiza(lista);
}

// CIERTO takes a lock and FALSO releases one. Calls must nest with those of
// lista_bloquea_organiza_columnas, since both kinds share one stack.
void lista_bloquea_redibujo(struct Lista_t *lista, VOBOOL bloquear)
{
    if (LISTA_PRESENTE(lista))
        bloquea(lista, Lista_t::Bloqueo::Redibujo, bloquear);
}

void lista_bloquea_organiza_columnas(struct Lista_t *lista, VOBOOL bloquear)
{
    if (LISTA_PRESENTE(lista))
        bloquea(lista, Lista_t::Bloqueo::Organiza, bloquear);
}

// Has an answer only inside a column's `pulsado` callback, while tkusuario_lista_pulsa_celda keeps
// the flags set; elsewhere it asserts and gives FALSO.
VOBOOL lista_es_evento_pulsado_sobre_icono_expansion_celda_ribbon(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return FALSO;
    VO_ASSERT(lista->en_pulsado);
    return lista->en_pulsado && lista->sobre_expansion ? CIERTO : FALSO;
}

VOBOOL lista_es_evento_pulsado_sobre_icono_texto_celda_ribbon(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return FALSO;
    VO_ASSERT(lista->en_pulsado);
    return lista->en_pulsado && lista->sobre_icono_texto ? CIERTO : FALSO;
}

void lista_get_en_evento_marcado_chekcs_columna_lista(struct Lista_t *lista, VOBOOL *invertir, VOBOOL *valor)
{
    bool en_evento = LISTA_PRESENTE(lista) && lista->en_marcado_checks;
    // A null list passes here because LISTA_PRESENTE has already dealt with it.
    VO_ASSERT(lista == nullptr || lista->en_marcado_checks);
    if (invertir != nullptr)
        *invertir = en_evento ? lista->invertir : FALSO;
    if (valor != nullptr)
        *valor = en_evento ? lista->valor_marcado : FALSO;
}

VOBOOL lista_get_ordenaAscendente(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return FALSO;
    VO_ASSERT(lista->en_ordena);
    return lista->en_ordena && lista->ascendente ? CIERTO : FALSO;
}

VOBOOL lista_es_evento_subir(struct Lista_t *lista)
{
    if (!LISTA_PRESENTE(lista))
        return FALSO;
    VO_ASSERT(lista->en_subir_bajar);
    return lista->en_subir_bajar && lista->subir ? CIERTO : FALSO;
}

void lista_dame_fila_columna_y_posicion_raton_relativa(struct Lista_t *lista, int32_t x, int32_t y, ULONG *fila,
                                                       ULONG *columna, ULONG *x_celda, ULONG *y_celda)
{
    ULONG f = VO_ULONG_NINGUNO;
    ULONG c = VO_ULONG_NINGUNO;
    ULONG xc = 0;
    ULONG yc = 0;
    // Both signs are checked before the casts to ULONG, where a negative coordinate would turn
    // into a huge one. A point on the header gives no cell.
    if (LISTA_PRESENTE(lista) && x >= 0 && y >= static_cast<int64_t>(lista->alto_cabecera())) {
        auto dy = static_cast<ULONG>(y) - lista->alto_cabecera();
        ULONG linea = lista->primera + dy / lista->alto_fila();
        if (dy / lista->alto_fila() < lista->capacidad() && linea < lista->num_lineas()) {
            ULONG izquierda = 0;
            // Hidden columns take no width but keep their index: with widths 50, hidden and 40,
            // x=70 gives column 2 and 20 inside it.
            for (ULONG i = 0; i < lista->columnas.size(); ++i) {
                const ColumnaLista_t &col = *lista->columnas[i];
                if (!col.visible)
                    continue;
                ULONG ancho = lista->ancho_columna(col);
                if (static_cast<ULONG>(x) < izquierda + ancho) {
                    f = linea;
                    c = i;
                    xc = static_cast<ULONG>(x) - izquierda;
                    yc = dy % lista->alto_fila();
                    break;
                }
                izquierda += ancho;
            }
        }
    }
    if (fila != nullptr)
        *fila = f;
    if (columna != nullptr)
        *columna = c;
    if (x_celda != nullptr)
        *x_celda = xc;
    if (y_celda != nullptr)
        *y_celda = yc;
}

}  // extern "C"
