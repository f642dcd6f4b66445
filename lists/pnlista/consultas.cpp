// What the host asks of the list: the visible rows, the selected one, the one under the mouse,
// a row's family, the row that carries an item; and the host's data kept with the list.
#include "pnlista_interno.h"

#include <plataforma/winuser.h>

namespace pnlista {

namespace {

// Answers the host's questions from two views of the same rows. Questions by line number,
// selection or mouse read filas_visibles and meet in one bounded lookup, so a bad index ends as a
// null row. The search by item walks the tree in filas instead, and so also finds rows hidden
// under collapsed parents. Rows and child arrays are handed out as the list's own pointers, not as
// copies.
struct Busqueda {
    const void *item;
    vo_iguales_t iguales;
};

// The host's comparison gets the row's item first and the sought one second, and any answer but
// FALSO is a match. Without a comparison only the same pointer matches.
bool iguales(const Busqueda &b, const pnlista_fila_t *fila)
{
    if (b.iguales != nullptr)
        return b.iguales(fila->item_fila, b.item) != FALSO;
    return fila->item_fila == b.item;
}

// Depth first in display order; parents before their children.
pnlista_fila_t *busca(const Busqueda &b, const ArrPuntero *filas, ULONG recursividad)
{
    // A branch that is too deep counts as holding no match, and the search goes on with the next
    // sibling of its parent.
    if (!i_RECURSIVIDAD_ADMITIDA(recursividad))
        return nullptr;
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        pnlista_fila_t *pnfila = i_fila(filas, i);
        if (!i_PRESENTE(pnfila))
            continue;
        if (iguales(b, pnfila))
            return pnfila;
        // With rows A (children A1, A2) and B the order is A, A1, A2, B, and the first match ends
        // the search. The expanded flag is not consulted.
        if (pnfila->hijas != nullptr)
            if (pnlista_fila_t *encontrada = busca(b, pnfila->hijas, recursividad + 1))
                return encontrada;
    }
    return nullptr;
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_nousar_append_dato_asociado_destruir(pnlista_t *pnlista, void *dato, vo_destructor_t destruye)
{
    if (!i_PRESENTE(pnlista)) {
        // With no list to keep it, the datum is destroyed here so that it does not leak. The
        // destructor gets the address of this parameter, so the caller's own pointer keeps its old
        // value.
        if (dato != nullptr && destruye != nullptr)
            destruye(&dato);
        return;
    }
    ebadtaso_nousar_append_dato_asociado(pnlista->datos_asociados, dato, destruye);
}

ULONG pnlista_num_filas_visibles(pnlista_t *pnlista)
{
    return i_PRESENTE(pnlista) ? i_num_filas(pnlista->filas_visibles) : 0;
}

pnlista_fila_t *pnlista_get_fila_con_indice(pnlista_t *pnlista, ULONG ind)
{
    if (!i_PRESENTE(pnlista) || ind >= i_num_filas(pnlista->filas_visibles))
        return nullptr;
    return i_fila(pnlista->filas_visibles, ind);
}

ULONG pnlista_get_ind_fila_seleccionada(pnlista_t *pnlista)
{
    return i_PRESENTE(pnlista) ? pnlista->ind_fila_seleccionada : VO_ULONG_NINGUNO;
}

pnlista_fila_t *pnlista_get_fila_seleccionada(pnlista_t *pnlista)
{
    return i_PRESENTE(pnlista) ? pnlista_get_fila_con_indice(pnlista, pnlista->ind_fila_seleccionada) : nullptr;
}

ULONG pnlista_get_ind_fila_debajo_del_raton(pnlista_t *pnlista)
{
    // It needs the toolkit list: before the panel no row is under the mouse.
    if (!i_PRESENTE(pnlista) || pnlista->lista == nullptr)
        return VO_ULONG_NINGUNO;
    POINT punto{};
    bool leido = GetCursorPos(&punto) != 0;
    int32_t x0 = 0;
    int32_t y0 = 0;
    // The cursor comes in screen coordinates and the list wants its own: cursor x 500 with the
    // list at 320 gives 180.
    comp_getCoordenadasAbsolutas(lista_getComp(pnlista->lista), &x0, &y0);
    // A position that cannot be read lies outside every line.
    int64_t x = leido ? static_cast<int64_t>(punto.x) - x0 : -1;
    int64_t y = leido ? static_cast<int64_t>(punto.y) - y0 : -1;
    // The difference of two 32-bit values may not fit in 32 bits, hence the 64-bit subtraction:
    // 2147483647 minus -1 is 2147483648, brought back here to 2147483647.
    auto limita = [](int64_t v) { return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); };
    ULONG fila = VO_ULONG_NINGUNO;
    ULONG columna = VO_ULONG_NINGUNO;
    ULONG x_celda = 0;
    ULONG y_celda = 0;
    lista_dame_fila_columna_y_posicion_raton_relativa(pnlista->lista, limita(x), limita(y), &fila, &columna, &x_celda,
                                                       &y_celda);
    return fila;
}

pnlista_fila_t *pnlista_get_fila_debajo_del_raton(pnlista_t *pnlista)
{
    return i_PRESENTE(pnlista) ? pnlista_get_fila_con_indice(pnlista, pnlista_get_ind_fila_debajo_del_raton(pnlista))
                               : nullptr;
}

pnlista_fila_t *pnlista_get_pnfila_padre(pnlista_fila_t *pnfila)
{
    return i_PRESENTE(pnfila) ? pnfila->padre : nullptr;
}

ArrPuntero *pnlista_get_pnfilas_hijas(pnlista_fila_t *pnfila)
{
    return i_PRESENTE(pnfila) ? pnfila->hijas : nullptr;
}

ULONG pnlista_num_filas_hijas(pnlista_fila_t *pnfila)
{
    return i_PRESENTE(pnfila) ? i_num_filas(pnfila->hijas) : 0;
}

VOBOOL pnlista_nousar_existe_fila_con_item_fila_dado(pnlista_t *pnlista, const void *item, vo_iguales_t comparacion,
                                                     pnlista_fila_t **fila, pnlista_fila_t **fila_hija)
{
    if (!i_PRESENTE(pnlista))
        return FALSO;
    Busqueda b{item, comparacion};
    pnlista_fila_t *encontrada = busca(b, pnlista->filas, 1);
    if (encontrada == nullptr)
        return FALSO;
    if (fila != nullptr)
        *fila = encontrada;
    // Only the first child is tried, with the same comparison, for a parent whose first child
    // carries the same item. On FALSO neither output is written.
    if (fila_hija != nullptr) {
        *fila_hija = nullptr;
        if (i_num_filas(encontrada->hijas) > 0) {
            pnlista_fila_t *pnfila_hija = i_fila(encontrada->hijas, 0);
            if (i_PRESENTE(pnfila_hija) && iguales(b, pnfila_hija))
                *fila_hija = pnfila_hija;
        }
    }
    return CIERTO;
}

}  // extern "C"
