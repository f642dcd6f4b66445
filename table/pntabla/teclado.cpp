// Keyboard navigation between a table's cells: Tab order along the chain of cells, moves by
// direction along the line of the focus cell's rows or columns on the page shown, pages, Enter
// and Esc, and the handover between the tables of a multi-table.
#include "interno.h"

using namespace pntabla;

namespace {

// Key codes as evttecla_getCode delivers them; i_procesa_tecla switches on these values and
// answers FALSO for any other code, which leaves the event unconsumed.
constexpr ULONG TECLA_TAB = 9;
constexpr ULONG TECLA_INTRO = 13;
constexpr ULONG TECLA_ESCAPE = 27;
constexpr ULONG TECLA_RE_PAG = 33;
constexpr ULONG TECLA_AV_PAG = 34;
constexpr ULONG TECLA_IZQUIERDA = 37;
constexpr ULONG TECLA_ARRIBA = 38;
constexpr ULONG TECLA_DERECHA = 39;
constexpr ULONG TECLA_ABAJO = 40;

enum Direccion : ULONG { IZQUIERDA, DERECHA, PRIMERA, ULTIMA, ARRIBA, ABAJO, PAGINA_ARRIBA, PAGINA_ABAJO };

bool filas_solapan(const i_posicion_t &a, const i_posicion_t &b)
{
    return i_filas_solapan(a, b.ind_fila_ini, b.ind_fila_fin);
}

bool columnas_solapan(const i_posicion_t &a, const i_posicion_t &b)
{
    return i_columnas_solapan(a, b.ind_colu_ini, b.ind_colu_fin);
}

bool con_paginado(const struct pntabla_t *pntabla)
{
    return pntabla->paginado != nullptr && pntabla->paginado->con_paginado == CIERTO;
}

// Without paging every cell counts as on the page, so the Tab walk in busca_en_cadena is then
// bounded only by the chain itself and its step limit.
bool en_pagina(const struct pntabla_t *pntabla, const i_celda_t *celda)
{
    return !con_paginado(pntabla) || celda->pagina == pntabla->paginado->pagina_actual;
}

// The table's first cell on the page shown.
i_celda_t *primera_celda(struct pntabla_t *pntabla)
{
    if (con_paginado(pntabla)) {
        const i_cache_celdas_t &cache = i_estado(pntabla)->cache;
        ULONG pagina = pntabla->paginado->pagina_actual;
        // A page the cache has no entry for falls through to cell 0 of the whole table instead of
        // reading past the end of the vector. An empty table gives null, which callers have to
        // check.
        if (pagina < cache.primera_celda_pagina.size())
            return i_celda(pntabla->celdas, cache.primera_celda_pagina[pagina]);
    }
    return i_num_celdas(pntabla->celdas) > 0 ? i_celda(pntabla->celdas, 0) : nullptr;
}

// Moves by direction start here: the focus cell or, while the table has no focus, the first cell
// of the page. That lets pasa_a_tabla enter a table that has never been focused. It can be null.
i_celda_t *celda_referencia(struct pntabla_t *pntabla)
{
    if (pntabla->seleccion->hay_foco == CIERTO)
        return i_celda_foco(pntabla->celdas, pntabla->seleccion);
    return primera_celda(pntabla);
}

// The cells of the page shown whose rows (by_row) or columns overlap the reference's, in order.
std::vector<i_celda_t *> linea(struct pntabla_t *pntabla, const i_celda_t *referencia, bool por_fila)
{
    std::vector<i_celda_t *> r;
    const i_posicion_t &ref = *referencia->posicion;
    // The grid's own list is walked rather than all the table's cells, which keeps the moves by
    // direction within the page shown. The order of the result is the order of that list, and the
    // indices in siguiente_celda_direccion depend on it.
    const std::vector<i_celda_t *> &celdas = i_estado(pntabla)->grid.celdas;
    for (i_celda_t *c : celdas)
        if (por_fila ? filas_solapan(*c->posicion, ref) : columnas_solapan(*c->posicion, ref))
            r.push_back(c);
    return r;
}

// The first cell of the group of cells that overlap the rows of the one at `i`.
ULONG primera_del_grupo(const std::vector<i_celda_t *> &l, ULONG i)
{
    // Each cell is compared with its neighbour and not with the starting one, so a group can be
    // linked through a tall cell. Testing i > 0 first keeps the unsigned i - 1 from wrapping.
    while (i > 0 && filas_solapan(*l[i - 1]->posicion, *l[i]->posicion))
        --i;
    return i;
}

// How many positions of the line Page Up and Page Down jump: the lines per page with paging,
// otherwise the table's minimum number of rows. A minimum of 1 is taken as 10, and no minimum
// gives 0, which turns the page moves off in siguiente_celda_direccion.
ULONG tamanyo_pagina(const struct pntabla_t *pntabla)
{
    if (con_paginado(pntabla))
        return pntabla->paginado->atributo_num_lineas_por_pagina;
    ULONG minimo = pntabla->atributo_num_minimo_filas_tabla;
    if (minimo == ORV2_INDICE_NINGUNO)
        return 0;
    return minimo == 1 ? 10 : minimo;
}

// The cell a move goes to, or none; `fuera` says the move would leave the line.
struct Destino {
    i_celda_t *celda = nullptr;
    bool fuera = false;
};

// Finds the reference's index i in its line and derives the target index j from it. Left and Right
// use the line of cells sharing its rows, the other directions the one sharing its columns. The
// result has a null cell when there is nowhere to go, while `fuera` can still be set for mueve to
// act on.
Destino siguiente_celda_direccion(struct pntabla_t *pntabla, Direccion direccion)
{
    Destino d;
    i_celda_t *ref = celda_referencia(pntabla);
    if (ref == nullptr)
        return d;
    std::vector<i_celda_t *> l = linea(pntabla, ref, direccion == IZQUIERDA || direccion == DERECHA);
    const ULONG n = static_cast<ULONG>(l.size());
    ULONG i = ORV2_INDICE_NINGUNO;
    for (ULONG k = 0; k < n; ++k)
        if (l[k] == ref)
            i = k;
    // The match is by pointer, so the reference has to be in the grid's list. Past this check n is
    // at least 1 and i is below n, which is what keeps n - 1 and n - i in the switch from
    // wrapping.
    i_ASSERT_TEXTO(i != ORV2_INDICE_NINGUNO, "pos != ULONG_MAX");
    if (i == ORV2_INDICE_NINGUNO)
        return d;
    const ULONG pagina = tamanyo_pagina(pntabla);
    ULONG j = i;
    switch (direccion) {
    case IZQUIERDA:
        d.fuera = i == 0;
        j = d.fuera ? i : i - 1;
        break;
    case DERECHA:
    case ABAJO:
        d.fuera = i + 1 >= n;
        j = d.fuera ? i : i + 1;
        break;
    case PRIMERA:
        j = 0;
        break;
    case ULTIMA:
        j = n - 1;
        break;
    case ARRIBA:
        d.fuera = i == 0;
        // Stepping back one place can land on the last of several cells that share rows; going on
        // to the first of that group makes Up enter the row above at its start.
        j = d.fuera ? i : primera_del_grupo(l, i - 1);
        break;
    case PAGINA_ARRIBA:
        if (pagina == 0)
            return d;
        // With a jump of 4, index 2 goes to 0, and index 6 goes to 2 or to the first cell of the
        // group that 2 belongs to.
        j = i < pagina ? 0 : primera_del_grupo(l, i - pagina);
        break;
    case PAGINA_ABAJO:
        if (pagina == 0)
            return d;
        // No wraparound: the page may be up to the largest index.
        j = pagina >= n - i ? n - 1 : i + pagina;
        break;
    }
    // A target equal to the focus cell is no move, so the cell stays null. Without focus the
    // reference itself is a valid target: in a line of one cell, Down gives that cell and it
    // receives the focus.
    if (l[j] == ref && pntabla->seleccion->hay_foco == CIERTO)
        return d;
    d.celda = l[j];
    return d;
}

// Decides which cells Tab and Enter stop at; the arrows and page keys don't consult it. A cell
// needs data, a built component and visibility, and then its kind decides: the edit kinds and
// panels follow `editable`, a boolean also needs aspect 0, and labels, images and buttons are
// passed over.
VOBOOL es_celda_enfocable(const i_celda_t *celda)
{
    const i_dato_t *dato = celda->dato;
    if (dato == nullptr || celda->comp == nullptr || i_valor_visibilidad_dato(celda) != CIERTO)
        return FALSO;
    switch (dato->tipo_dato) {
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
    case i_ULONG:
    case i_DOUBLE:
    case i_CAJASEL:
    case i_PANEL:
        return dato->editable;
    case i_VOBOOL:
        return dato->editable == CIERTO && dato->entidad_vobool.aspecto == 0 ? CIERTO : FALSO;
    default:
        return FALSO;
    }
}

i_celda_t *paso(const i_celda_t *celda, bool atras)
{
    return atras ? celda->celda_anterior : celda->celda_siguiente;
}

// The first cell that takes the focus after `desde` along the chain, on the page shown; after as
// many steps as there are cells, the cell reached.
i_celda_t *busca_en_cadena(struct pntabla_t *pntabla, i_celda_t *desde, bool atras)
{
    const ULONG num = i_num_celdas(pntabla->celdas);
    ULONG pasos = 0;
    for (i_celda_t *c = paso(desde, atras); c != nullptr; c = paso(c, atras)) {
        // Leaving the page ends the search with null instead of skipping ahead, so
        // siguiente_celda_tab starts again from the first cell of the same page and Tab doesn't
        // turn pages.
        if (!en_pagina(pntabla, c))
            return nullptr;
        // The step count ends the walk even if the chain closes on itself and no cell takes the
        // focus: with 5 cells it stops at the fifth step at the latest.
        if (es_celda_enfocable(c) == CIERTO || ++pasos >= num)
            return c;
    }
    return nullptr;
}

// Tries the chain from the focus cell first, then from the page's first cell, which makes Tab wrap
// round from the last cell that takes the focus. Null means the focus doesn't move, and
// mueve_foco_por_tecla accepts it.
i_celda_t *siguiente_celda_tab(struct pntabla_t *pntabla, bool atras)
{
    i_celda_t *foco = i_celda_foco(pntabla->celdas, pntabla->seleccion);
    if (foco == nullptr)
        return nullptr;
    if (i_celda_t *c = busca_en_cadena(pntabla, foco, atras))
        return c;
    i_celda_t *primera = primera_celda(pntabla);
    i_ASSERT_TEXTO(primera != nullptr, "(celda_primera) != NULL");
    if (primera == nullptr)
        return nullptr;
    i_celda_t *c = es_celda_enfocable(primera) == CIERTO ? primera : busca_en_cadena(pntabla, primera, atras);
    // Nothing else takes it: the focus stays.
    return c != foco ? c : nullptr;
}

// The table before or after `pntabla` in its multi-table, or none.
struct pntabla_t *vecina(const i_multitabla_t *multitabla, const struct pntabla_t *pntabla, bool anterior)
{
    if (multitabla == nullptr)
        return nullptr;
    ULONG num = arr_NumElemsPunteroConTipo(multitabla->pntablas, struct pntabla_t);
    i_ASSERT_TEXTO(num > 0, "num_tablas > 0");
    for (ULONG i = 0; i < num; ++i) {
        if (arr_GetPunteroConTipo(multitabla->pntablas, i, struct pntabla_t) != pntabla)
            continue;
        // The table is found by pointer, and its neighbour is taken only inside the array: the
        // first table has none before it and the last none after it, so moves don't wrap round the
        // multi-table.
        if (anterior)
            return i > 0 ? arr_GetPunteroConTipo(multitabla->pntablas, i - 1, struct pntabla_t) : nullptr;
        return i + 1 < num ? arr_GetPunteroConTipo(multitabla->pntablas, i + 1, struct pntabla_t) : nullptr;
    }
    return nullptr;
}

void mueve_foco_por_tecla(i_multitabla_t *multitabla, struct pntabla_t *pntabla, VOBOOL acepta, const i_celda_t *destino,
                          VOBOOL shift, VOBOOL control)
{
    if (destino == nullptr)
        return;
    // When the focus cell doesn't accept the table's keys, its drop-down may be open; it is folded
    // before the focus goes elsewhere.
    if (acepta != CIERTO) {
        const i_celda_t *foco = i_celda_foco(pntabla->celdas, pntabla->seleccion);
        if (foco != nullptr && foco->dato->cajasel != nullptr)
            cajasel_despliega(foco->dato->cajasel, FALSO);
    }
    // Copied by value, so the position stays valid during the call whatever the change of
    // selection does to the cell it came from.
    const i_posicion_t posicion = *destino->posicion;
    i_cambia_celda_seleccionada(multitabla, pntabla, &posicion, shift, control, CIERTO, CIERTO);
}

// Into the neighbouring table: the last (up) or first (down) cell of the column of its
// reference cell, on its page.
void pasa_a_tabla(i_multitabla_t *multitabla, struct pntabla_t *origen, struct pntabla_t *destino, bool hacia_arriba,
                  VOBOOL acepta, VOBOOL shift, VOBOOL control)
{
    i_celda_t *ref = celda_referencia(destino);
    if (ref == nullptr)
        return;
    std::vector<i_celda_t *> l = linea(destino, ref, false);
    if (l.empty())
        return;
    // Going up enters the neighbour at the bottom of the column and going down at its top, so the
    // move continues across the border between both tables.
    i_celda_t *celda = hacia_arriba ? l.back() : l.front();
    if (destino->seleccion->hay_foco == CIERTO && celda == i_celda_foco(destino->celdas, destino->seleccion))
        return;
    if (acepta != CIERTO) {
        // The drop-down to fold belongs to the table being left, hence `origen` here and `destino`
        // in the change of selection.
        const i_celda_t *foco = i_celda_foco(origen->celdas, origen->seleccion);
        if (foco != nullptr && foco->dato->cajasel != nullptr)
            cajasel_despliega(foco->dato->cajasel, FALSO);
    }
    const i_posicion_t posicion = *celda->posicion;
    i_cambia_celda_seleccionada(multitabla, destino, &posicion, shift, control, CIERTO, CIERTO);
}

// A move by direction in the table, or at its end into the neighbour for Up and Down.
void mueve(i_multitabla_t *multitabla, struct pntabla_t *pntabla, VOBOOL acepta, Direccion direccion, VOBOOL shift,
           VOBOOL control)
{
    Destino d = siguiente_celda_direccion(pntabla, direccion);
    // Left and Right stop at the end of the line; only Up and Down cross to another table. Without
    // a neighbour the move falls through to the cell found, which is null if the focus is already
    // there.
    if (d.fuera && (direccion == ARRIBA || direccion == ABAJO)) {
        if (struct pntabla_t *otra = vecina(multitabla, pntabla, direccion == ARRIBA)) {
            pasa_a_tabla(multitabla, pntabla, otra, direccion == ARRIBA, acepta, shift, control);
            return;
        }
    }
    mueve_foco_por_tecla(multitabla, pntabla, acepta, d.celda, shift, control);
}

// In a multi-table the focus may be in a sister table of the one given, so all of them are
// searched and the first with focus is returned. A table on its own answers for itself.
struct pntabla_t *tabla_con_foco(struct pntabla_t *pntabla)
{
    i_multitabla_t *m = pntabla->multitabla;
    if (m == nullptr)
        return pntabla->seleccion->hay_foco == CIERTO ? pntabla : nullptr;
    ULONG num = arr_NumElemsPunteroConTipo(m->pntablas, struct pntabla_t);
    for (ULONG i = 0; i < num; ++i) {
        struct pntabla_t *t = arr_GetPunteroConTipo(m->pntablas, i, struct pntabla_t);
        if (t != nullptr && t->seleccion->hay_foco == CIERTO)
            return t;
    }
    return nullptr;
}

}  // namespace

namespace pntabla {

// Returns CIERTO when the key is used up, which makes i_tecla_pulsada consume the event, and FALSO
// when it should go on to others. A used key need not move the focus: Down on the last row with no
// neighbour still returns CIERTO.
VOBOOL i_procesa_tecla(i_multitabla_t *multitabla, struct pntabla_t *pntabla, VOBOOL acepta, const i_dato_t *dato,
                       ULONG codigo, VOBOOL shift, VOBOOL control, VOBOOL desde_usuario, struct Dialogo_t *dialogo)
{
    (void)dato;
    if (desde_usuario == CIERTO && pntabla->seleccion->hay_foco != CIERTO)
        return FALSO;
    switch (codigo) {
    case TECLA_TAB:
        // Shift is spent on choosing the direction, so the selection change gets FALSO for both
        // modifiers; the arrows and page keys do pass them on.
        mueve_foco_por_tecla(multitabla, pntabla, acepta, siguiente_celda_tab(pntabla, shift == CIERTO), FALSO, FALSO);
        return CIERTO;
    case TECLA_INTRO:
        if (acepta == CIERTO && pntabla->con_edicion_habilitada == CIERTO) {
            const i_posicion_t posicion = *pntabla->seleccion->posicion_foco;
            // Enter on an editable table first acts as a double click on the focus cell. If that
            // was handled, the function leaves without touching the table again; otherwise Enter
            // moves on like Tab.
            if (i_lanza_doble_click(pntabla, &posicion, dialogo, nullptr) == CIERTO)
                return FALSO;
        }
        mueve_foco_por_tecla(multitabla, pntabla, acepta, siguiente_celda_tab(pntabla, false), FALSO, FALSO);
        return CIERTO;
    case TECLA_ESCAPE:
        i_quita_foco(pntabla);
        // The key stays unconsumed after the focus is removed, so whatever else handles Esc can
        // still receive it.
        return FALSO;
    case TECLA_RE_PAG:
    case TECLA_AV_PAG: {
        if (acepta != CIERTO)
            return FALSO;
        bool arriba = codigo == TECLA_RE_PAG;
        // A neighbouring table takes precedence over paging: in a multi-table Page Down goes to
        // the next table, and only the last one pages within itself.
        if (struct pntabla_t *otra = vecina(multitabla, pntabla, arriba))
            pasa_a_tabla(multitabla, pntabla, otra, arriba, acepta, shift, control);
        else
            mueve(multitabla, pntabla, acepta, arriba ? PAGINA_ARRIBA : PAGINA_ABAJO, shift, control);
        return CIERTO;
    }
    case TECLA_IZQUIERDA:
    case TECLA_DERECHA:
        if (acepta != CIERTO || pntabla->seleccion->atributo_teclas_izquierda_derecha != CIERTO)
            return FALSO;
        mueve(multitabla, pntabla, acepta, codigo == TECLA_IZQUIERDA ? IZQUIERDA : DERECHA, shift, control);
        return CIERTO;
    case TECLA_ARRIBA:
    case TECLA_ABAJO:
        if (acepta != CIERTO)
            return FALSO;
        mueve(multitabla, pntabla, acepta, codigo == TECLA_ARRIBA ? ARRIBA : ABAJO, shift, control);
        return CIERTO;
    default:
        return FALSO;
    }
}

// Entry point from the key event. The block holds the table the listener was set on, which is
// swapped for the one of its group that has the focus; without any focus the event is left alone.
void i_tecla_pulsada(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    auto *pntabla = static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
    if (pntabla == nullptr)
        return;
    struct pntabla_t *t = tabla_con_foco(pntabla);
    if (t == nullptr)
        return;
    const i_celda_t *foco = i_celda_foco(t->celdas, t->seleccion);
    if (i_procesa_tecla(t->multitabla, t, i_foco_admite_eventos(t), foco != nullptr ? foco->dato : nullptr,
                        evttecla_getCode(evento), inputevt_estaPulsadoShift(evento), inputevt_estaPulsadoControl(evento),
                        CIERTO, dialogo_getDialogoTecla(evento)) == CIERTO)
        evttecla_consumePorControl(evento);
}

}  // namespace pntabla
