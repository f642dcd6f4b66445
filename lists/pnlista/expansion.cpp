// Opening and closing rows while the panel is shown: one primitive over the toolkit list's
// line edits, reached by the expansion icon, the arrow and +/- keys, a double click and
// pnlista_expande_fila.
//
// i_expande_contrae_fila()                 redraw and layout locked
//  | i_inserta_lineas_hijas()              one insertion per line, at an advancing position
//  | i_quita_lineas_hijas()                one removal per line, at one position
//  | i_actualiza_seleccion_sin_aviso()     the toolkit re-selects, the host is not told
// i_doble_click_fila()                     the host's callback, or under the hourglass:
//  | i_expandir_siguiente_nivel() ? each expandable child with all its levels
//  |                              : the row with all its levels
#include "pnlista_interno.h"

#include <vector>

namespace pnlista {

namespace {

// Windows virtual-key codes.
constexpr ULONG TECLA_DERECHA = 39;
constexpr ULONG TECLA_MAS = 107;
constexpr ULONG TECLA_IZQUIERDA = 37;
constexpr ULONG TECLA_MENOS = 109;

// Opens or closes the row shown at line `ind` (none: a row not shown, whose flags alone change)
// and answers the lines inserted or removed.
ULONG expande_contrae_en(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG ind, VOBOOL alternar, VOBOOL expandir,
                         VOBOOL recursivo, VOBOOL reorganizar_columnas)
{
    struct Lista_t *lista = pnlista->lista;
    if (lista != nullptr) {
        lista_bloquea_redibujo(lista, CIERTO);
        lista_bloquea_organiza_columnas(lista, CIERTO);
    }
    // A row that is not shown has no lines to edit.
    struct Lista_t *lineas = ind != VO_ULONG_NINGUNO ? lista : nullptr;
    VOBOOL objetivo = alternar == CIERTO ? (pnfila->expandido != CIERTO ? CIERTO : FALSO) : expandir;
    ULONG num_lineas = 0;
    if (objetivo != pnfila->expandido) {
        ULONG antes = i_num_filas(pnlista->filas_visibles);
        if (objetivo == CIERTO) {
            i_pon_expandido_fila(pnfila, CIERTO);
            ULONG posicion = ind + 1;
            i_inserta_lineas_hijas(0, pnfila, lineas, &posicion, recursivo);
        } else {
            i_quita_lineas_hijas(0, pnfila->expandido, pnfila, lineas, ind + 1, recursivo);
            i_pon_expandido_fila(pnfila, FALSO);
        }
        ULONG despues = i_num_filas(pnlista->filas_visibles);
        num_lineas = despues > antes ? despues - antes : antes - despues;
        i_actualiza_seleccion_sin_aviso(pnlista);
    }
    if (lista != nullptr) {
        lista_bloquea_organiza_columnas(lista, FALSO);
        // Columns are laid out again after an expansion only.
        if (objetivo == CIERTO && reorganizar_columnas == CIERTO)
            pnlista_reorganiza_columnas_lista(pnlista);
        lista_bloquea_redibujo(lista, FALSO);
    }
    return num_lineas;
}

// The selected row when the selection is on the tree column and the row can be opened, with its
// line; else null.
pnlista_fila_t *i_fila_expandible_seleccionada(pnlista_t *pnlista, ULONG *ind)
{
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return nullptr;
    ULONG fila = VO_ULONG_NINGUNO;
    ULONG columna = VO_ULONG_NINGUNO;
    lista_getSeleccion(pnlista->lista, &fila, &columna);
    if (fila == VO_ULONG_NINGUNO || columna == VO_ULONG_NINGUNO || columna != pnlista->ind_columna_indentacion ||
        fila >= i_num_filas(pnlista->filas_visibles))
        return nullptr;
    pnlista_fila_t *pnfila = i_fila(pnlista->filas_visibles, fila);
    if (!i_PRESENTE(pnfila) || !i_es_expandible(pnfila))
        return nullptr;
    if (ind != nullptr)
        *ind = fila;
    return pnfila;
}

// An expanded row whose expandable children are all collapsed (and there is one).
bool i_expandir_siguiente_nivel(const pnlista_fila_t *pnfila)
{
    if (!i_PRESENTE(pnfila) || pnfila->expandido != CIERTO || pnfila->hijas == nullptr)
        return false;
    bool alguna = false;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        const pnlista_fila_t *pnfila_hija = i_fila(pnfila->hijas, i);
        if (!i_PRESENTE(pnfila_hija) || !i_es_expandible(pnfila_hija))
            continue;
        if (pnfila_hija->expandido == CIERTO)
            return false;
        alguna = true;
    }
    return alguna;
}

// Opens every expandable child of the row shown at `ind` with all its levels. Each child's line
// follows from the row's and the lines shown before it, so no child is looked for.
void expande_siguiente_nivel(pnlista_t *pnlista, pnlista_fila_t *pnfila, ULONG ind)
{
    ULONG linea = ind + 1;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        pnlista_fila_t *pnfila_hija = i_fila(pnfila->hijas, i);
        if (!i_PRESENTE(pnfila_hija))
            continue;
        ULONG debajo = i_es_expandible(pnfila_hija)
                           ? expande_contrae_en(pnlista, pnfila_hija, linea, FALSO, CIERTO, CIERTO, FALSO)
                           : i_num_lineas_bajo(pnfila_hija);
        linea += 1 + debajo;
    }
}

}  // namespace

// Opens the collapsed ancestors of a hidden row, outermost first.
void i_expande_ascendientes(ULONG profundidad, pnlista_t *pnlista, pnlista_fila_t *pnfila_seleccionar)
{
    ULONG recursividad = profundidad;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad) || !i_PRESENTE(pnfila_seleccionar))
        return;
    pnlista_fila_t *padre = pnfila_seleccionar->padre;
    if (padre == nullptr)
        return;
    if (i_ind_fila_visible(pnlista, padre) == VO_ULONG_NINGUNO)
        i_expande_ascendientes(profundidad + 1, pnlista, padre);
    if (padre->expandido == FALSO)
        i_expande_contrae_fila(pnlista, padre, FALSO, CIERTO, FALSO, FALSO);
}

ULONG i_ind_fila_visible(const pnlista_t *pnlista, const pnlista_fila_t *fila)
{
    ULONG n = i_num_filas(pnlista->filas_visibles);
    // Most rows asked for are the selected one.
    ULONG seleccion = pnlista->ind_fila_seleccionada;
    if (seleccion < n && i_fila(pnlista->filas_visibles, seleccion) == fila)
        return seleccion;
    for (ULONG i = 0; i < n; ++i)
        if (i_fila(pnlista->filas_visibles, i) == fila)
            return i;
    return VO_ULONG_NINGUNO;
}

ULONG i_num_lineas_bajo(const pnlista_fila_t *fila)
{
    struct Nivel {
        const pnlista_fila_t *fila;
        ULONG hija;
    };
    // Iterative, so a deep tree costs no stack.
    ULONG n = 0;
    std::vector<Nivel> pila{{fila, 0}};
    while (!pila.empty()) {
        Nivel &nivel = pila.back();
        const pnlista_fila_t *f = nivel.fila;
        if (f->expandido != CIERTO || nivel.hija >= i_num_filas(f->hijas) || pila.size() >= i_MAX_RECURSIVIDAD) {
            pila.pop_back();
            continue;
        }
        const pnlista_fila_t *hija = i_fila(f->hijas, nivel.hija++);
        if (hija == nullptr)
            continue;
        ++n;
        pila.push_back({hija, 0});
    }
    return n;
}

bool i_es_expandible(const pnlista_fila_t *fila)
{
    return fila->mostrar_icono_expansion == CIERTO && fila->hijas != nullptr;
}

void i_pon_expandido_fila(pnlista_fila_t *fila, VOBOOL expandido)
{
    if (!i_PRESENTE(fila))
        return;
    fila->expandido = expandido;
    if (fila->expandido_pp != nullptr)
        *fila->expandido_pp = expandido;
}

void i_inserta_lineas_hijas(ULONG profundidad, pnlista_fila_t *pnfila, struct Lista_t *lista, ULONG *pos_insercion,
                            VOBOOL recursivo)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad) || !i_PRESENTE(pnfila) ||
        !i_PRESENTE(pos_insercion))
        return;
    if (pnfila->hijas == nullptr || (pnfila->expandido != CIERTO && recursivo != CIERTO))
        return;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        if (lista != nullptr)
            lista_nousar_filaInsertarDato(lista, hija, "pnlista_fila_t", *pos_insercion);
        ++*pos_insercion;
        i_inserta_lineas_hijas(recursividad, hija, lista, pos_insercion, recursivo);
        if (recursivo == CIERTO)
            i_pon_expandido_fila(hija, CIERTO);
    }
}

void i_quita_lineas_hijas(ULONG profundidad, VOBOOL lineas_mostradas, pnlista_fila_t *pnfila, struct Lista_t *lista,
                          ULONG posicion, VOBOOL recursivo)
{
    ULONG recursividad = profundidad + 1;
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad) || !i_PRESENTE(pnfila))
        return;
    if (pnfila->hijas == nullptr || (pnfila->expandido != CIERTO && recursivo != CIERTO))
        return;
    for (ULONG i = 0; i < i_num_filas(pnfila->hijas); ++i) {
        pnlista_fila_t *hija = i_fila(pnfila->hijas, i);
        // The following lines move up: the position stays.
        VOBOOL mostrada = pnfila->expandido == CIERTO && lineas_mostradas == CIERTO ? CIERTO : FALSO;
        if (mostrada == CIERTO && lista != nullptr)
            lista_filaBorrar(lista, posicion);
        i_quita_lineas_hijas(recursividad, mostrada, hija, lista, posicion, recursivo);
        if (recursivo == CIERTO)
            i_pon_expandido_fila(hija, FALSO);
    }
}

void i_expande_contrae_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL alternar, VOBOOL expandir,
                            VOBOOL recursivo, VOBOOL reorganizar_columnas)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila))
        return;
    expande_contrae_en(pnlista, pnfila, i_ind_fila_visible(pnlista, pnfila), alternar, expandir, recursivo,
                       reorganizar_columnas);
}

void i_tecla_lista(struct EventoTecla_t *evento, pnlista_t *pnlista)
{
    ULONG codigo = evttecla_getCode(evento);
    bool expandir = codigo == TECLA_DERECHA || codigo == TECLA_MAS;
    bool contraer = codigo == TECLA_IZQUIERDA || codigo == TECLA_MENOS;
    if (!expandir && !contraer)
        return;
    ULONG ind = VO_ULONG_NINGUNO;
    if (pnlista_fila_t *pnfila = i_fila_expandible_seleccionada(pnlista, &ind))
        expande_contrae_en(pnlista, pnfila, ind, FALSO, expandir ? CIERTO : FALSO, FALSO, CIERTO);
    // These keys are the tree's, whether a row changed or not.
    evttecla_consume(evento);
}

void i_doble_click_fila(struct EventoSeleccion_t *evento, pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista->callback_doble_click_fila != nullptr) {
        callback_nousar_lanza_void(pnlista->callback_doble_click_fila);
        return;
    }
    ULONG ind = VO_ULONG_NINGUNO;
    pnlista_fila_t *pnfila = pnlista->contraer_expandir_con_doble_click == CIERTO
                                 ? i_fila_expandible_seleccionada(pnlista, &ind)
                                 : nullptr;
    if (pnfila == nullptr)
        return;
    toolkit_setReloj(CIERTO);
    if (i_expandir_siguiente_nivel(pnfila)) {
        lista_bloquea_redibujo(pnlista->lista, CIERTO);
        expande_siguiente_nivel(pnlista, pnfila, ind);
        pnlista_reorganiza_columnas_lista(pnlista);
        lista_bloquea_redibujo(pnlista->lista, FALSO);
    } else {
        expande_contrae_en(pnlista, pnfila, ind, CIERTO, FALSO, CIERTO, CIERTO);
    }
    toolkit_setReloj(FALSO);
    evtitsel_noContinuarEncadenamiento(evento);
}

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_expande_fila(pnlista_t *pnlista, pnlista_fila_t *pnfila, VOBOOL expandir)
{
    // The row given is not consulted: the selected one is.
    (void)pnfila;
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return;
    ULONG ind = VO_ULONG_NINGUNO;
    if (pnlista_fila_t *seleccionada = i_fila_expandible_seleccionada(pnlista, &ind))
        expande_contrae_en(pnlista, seleccionada, ind, FALSO, expandir, FALSO, CIERTO);
}

}  // extern "C"
