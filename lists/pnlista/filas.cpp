// Rows: appending and removing them, the path tree, the row's own settings and its item.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/matematicas.h>

namespace pnlista {

namespace {

// Takes the lines of a row about to die out of what shows them: through the toolkit list while
// the panel lives, else out of the visible rows (and the selection) themselves.
void quita_lineas(pnlista_t *pnlista, const pnlista_fila_t *fila)
{
    // A row without a visible line, for example one under a collapsed parent, has nothing to take
    // out, and the rows below it have none either.
    ULONG posicion = i_ind_fila_visible(pnlista, fila);
    if (posicion == VO_ULONG_NINGUNO)
        return;
    // The row's own line and those shown beneath it go together. Each deletion moves the following
    // lines up, so the same position is deleted again: a row at 3 with two lines under it means
    // three deletions at 3.
    ULONG num = 1 + i_num_lineas_bajo(fila);
    for (ULONG i = 0; i < num; ++i) {
        if (pnlista->lista != nullptr) {
            lista_filaBorrar(pnlista->lista, posicion);
            continue;
        }
        // Without a toolkit list the selected index is corrected by hand. With the selection at 7,
        // deleting position 3 makes it 6; if the selection is the deleted line itself it becomes
        // VO_ULONG_NINGUNO, and later turns of the loop leave it so.
        arr_BorrarPunteroConTipo(pnlista->filas_visibles, posicion, struct pnlista_fila_t);
        ULONG &seleccion = pnlista->ind_fila_seleccionada;
        if (seleccion != VO_ULONG_NINGUNO && seleccion == posicion)
            seleccion = VO_ULONG_NINGUNO;
        else if (seleccion != VO_ULONG_NINGUNO && seleccion > posicion)
            --seleccion;
    }
}

// ---- The path tree ----

int compara_nodos(const i_pnfila_arbus_t *a, const i_pnfila_arbus_t *b)
{
    // Upper and lower case count as different, so "Casa" and "casa" are two nodes and give two
    // rows.
    return widestr_compara_distinguiendo_may_y_min(a->texto, b->texto);
}

// Lookup by bare text must order exactly as compara_nodos does, because the set is kept in that
// order; if one changes, the other has to change with it.
int compara_nodo_texto(const i_pnfila_arbus_t *nodo, const WCHAR *texto)
{
    return widestr_compara_distinguiendo_may_y_min(nodo->texto, texto);
}

// Frees the node's text and, through the child set's own destructor, the whole branch below. The
// row in pnfila is left alone: it belongs to the panel, and the tree merely points at it.
void destruye_nodo(i_pnfila_arbus_t **nodo)
{
    if (*nodo == nullptr)
        return;
    widestr_destruye(&(*nodo)->texto);
    apunorde_destruye(&(*nodo)->hijas);
    vemospy_libera(nodo);
}

apunorde_t *crea_arbus()
{
    return apunorde_nousar_crea(compara_nodos, destruye_nodo);
}

// Gives the node still owned by the set, or null when this level has no such text.
i_pnfila_arbus_t *busca_nodo(apunorde_t *arbus, const WCHAR *texto)
{
    ULONG ind = VO_ULONG_NINGUNO;
    if (apunorde_nousar_existe(arbus, texto, compara_nodo_texto, &ind) == FALSO)
        return nullptr;
    return apunorde_get(arbus, ind, i_pnfila_arbus_t);
}

}  // namespace

}  // namespace pnlista

using namespace pnlista;

extern "C" {

// Links a new row into the row tree, at the end of its siblings, and hands it back through
// pnfila_anadida. No line is added to filas_visibles or to the toolkit list here.
void pnlista_append_fila_vacia(pnlista_t *pnlista, pnlista_fila_t *padre, pnlista_fila_t **pnfila_anadida)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila_anadida))
        return;
    pnlista_fila_t *fila = vemospy_nuevo<pnlista_fila_t>(VO_ORIGEN, __LINE__);
    // The level is fixed now from the parent's: a top row gets 0, a child of a level 2 row gets 3.
    fila->nivel = padre != nullptr ? padre->nivel + 1 : 0;
    fila->celdas = arr_CreaPunteroST(i_num_cabeceras(pnlista), pnlista_celda_t);
    fila->padre = padre;
    fila->mostrar_icono_expansion = pnlista->mostrar_icono_expansion_por_defecto;
    if (padre == nullptr) {
        arr_AppendPunteroST(pnlista->filas, fila, pnlista_fila_t);
    } else {
        // The child array is made with the first child. Until then hijas is null, and
        // i_es_expandible takes such a row as having nothing to open.
        if (padre->hijas == nullptr)
            padre->hijas = arr_CreaPunteroST(0, pnlista_fila_t);
        arr_AppendPunteroST(padre->hijas, fila, pnlista_fila_t);
    }
    *pnfila_anadida = fila;
}

// The row must hang directly from padre, or from the panel's top rows when padre is null; it is
// sought by address among those siblings, and if it is not there nothing is changed.
void pnlista_borra_fila_vacia(pnlista_t *pnlista, pnlista_fila_t *padre, pnlista_fila_t **pnfila_anadida)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(pnfila_anadida) || !i_PRESENTE(*pnfila_anadida))
        return;
    ArrPuntero *hermanas = padre != nullptr ? padre->hijas : pnlista->filas;
    ULONG ind_fila = VO_ULONG_NINGUNO;
    for (ULONG i = 0; i < i_num_filas(hermanas) && ind_fila == VO_ULONG_NINGUNO; ++i)
        if (i_fila(hermanas, i) == *pnfila_anadida)
            ind_fila = i;
    if (!i_CUMPLE(ind_fila != VO_ULONG_NINGUNO, "ind_fila != ULONG_MAX"))
        return;
    // Nothing may show or point at it once it is freed.
    quita_lineas(pnlista, *pnfila_anadida);
    // The sibling array lets go of the pointer before the row is destroyed, so the tree holds no
    // pointer to freed memory.
    arr_BorrarPunteroConTipo(hermanas, ind_fila, struct pnlista_fila_t);
    i_destruye_fila(pnlista, pnfila_anadida);
}

apunorde_t *pnlista_crea_arbus_vacio(void)
{
    return crea_arbus();
}

// Walks the path one text per level, reusing the row of a known node and creating the missing
// ones. With "A" and "B" already in arbus, the path A, B, C creates just C, under B's row. The
// same arbus must be passed on each call for rows to be shared, and its rows must still exist,
// since nodes keep plain pointers to them.
void pnlista_append_get_fila_vacia(pnlista_t *pnlista, apunorde_t *arbus, const ArrCadenaU *ruta, ULONG ind_columna,
                                   ULONG tipo_texto, ULONG atributo_texto, ULONG tipo_color_fondo,
                                   pnlista_fila_t *padre, pnlista_fila_t **pnfila)
{
    // The answer is set before the checks, so an empty path or an early return gives padre back.
    if (pnfila != nullptr)
        *pnfila = padre;
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(arbus) || !i_PRESENTE(ruta))
        return;
    ULONG num_textos = arr_NumElemsCADENA_u(ruta);
    // The whole path is checked before the first row is made; a null text in the middle would
    // otherwise leave part of the branch built.
    for (ULONG i = 0; i < num_textos; ++i) {
        const WCHAR *texto = arr_GetCADENA_u(ruta, i);
        if (!i_PRESENTE(texto))
            return;
    }
    apunorde_t *conjunto = arbus;
    pnlista_fila_t *actual = padre;
    for (ULONG i = 0; i < num_textos; ++i) {
        const WCHAR *texto = arr_GetCADENA_u(ruta, i);
        i_pnfila_arbus_t *pnfila_arbus = busca_nodo(conjunto, texto);
        if (pnfila_arbus == nullptr) {
            pnlista_fila_t *fila = nullptr;
            pnlista_append_fila_vacia(pnlista, actual, &fila);
            // Text type, attribute and background are applied on creation. A row found in the tree
            // keeps those it had.
            pnlista_append_celda_texto(fila, ind_columna, texto, tipo_texto, atributo_texto);
            pnlista_set_tipo_color_fondo_fila(fila, tipo_color_fondo);
            pnfila_arbus = vemospy_nuevo<i_pnfila_arbus_t>(VO_ORIGEN, __LINE__);
            // The node keeps its own copy of the text, which destruye_nodo frees later.
            pnfila_arbus->texto = widestr_copia(texto);
            pnfila_arbus->pnfila = fila;
            apunorde_nousar_inserta_original(conjunto, pnfila_arbus);
        }
        if (!i_PRESENTE(pnfila_arbus))
            return;
        // The last text needs no child set. Its conjunto may then be null, but the loop ends
        // before it is searched.
        if (i + 1 < num_textos && pnfila_arbus->hijas == nullptr)
            pnfila_arbus->hijas = crea_arbus();
        conjunto = pnfila_arbus->hijas;
        actual = pnfila_arbus->pnfila;
    }
    if (pnfila != nullptr)
        *pnfila = actual;
}

void pnlista_set_tipo_color_fondo_fila(pnlista_fila_t *pnfila, ULONG tipo)
{
    if (i_PRESENTE(pnfila))
        pnfila->tipo_color_fondo = tipo;
}

void pnlista_set_tipo_color_texto_fila(pnlista_fila_t *pnfila, ULONG tipo)
{
    if (i_PRESENTE(pnfila))
        pnfila->tipo_color_texto = tipo;
}

void pnlista_set_mostrar_icono_expansion_fila(pnlista_fila_t *pnfila, VOBOOL mostrar)
{
    if (i_PRESENTE(pnfila))
        pnfila->mostrar_icono_expansion = mostrar;
}

// Raises the level and does not lower it: with a minimum of 3, level 1 becomes 3 and level 5
// stays. Children appended afterwards count from the new level; those already there keep theirs.
void pnlista_set_indentacion_minima_fila(pnlista_fila_t *pnfila, ULONG nivel)
{
    if (i_PRESENTE(pnfila) && pnfila->nivel < nivel)
        pnfila->nivel = nivel;
}

// The row takes over the item together with its destructor. If it already holds one, the first
// stays and the new one is destroyed, so the caller must not use the new one after a refusal.
void pnlista_nousar_set_item_fila(pnlista_fila_t *pnfila, void *item, const char *tipo, vo_destructor_t destruye)
{
    // What was handed over dies when it cannot be kept.
    auto descarta = [&] {
        if (item != nullptr && destruye != nullptr)
            destruye(&item);
    };
    if (!i_PRESENTE(pnfila) || !i_CUMPLE(pnfila->item_fila == nullptr, "pnfila->item_fila == NULL")) {
        descarta();
        return;
    }
    pnfila->item_fila = item;
    vemostr_destruye(&pnfila->tipo_item_fila);
    // The type name is copied, so the caller's string need not outlive the call.
    pnfila->tipo_item_fila = tipo != nullptr ? cad_copia_cadena(tipo) : nullptr;
    pnfila->destruye_item_fila = destruye;
}

// The row remains the owner of what is returned. A type name that does not match the stored one
// gives null.
void *pnlista_nousar_get_item_fila(pnlista_fila_t *pnfila, const char *tipo)
{
    if (!i_PRESENTE(pnfila))
        return nullptr;
    return pnlista_nousar_es_item_fila_del_tipo_dado(pnfila, tipo) == CIERTO ? pnfila->item_fila : nullptr;
}

VOBOOL pnlista_nousar_es_item_fila_del_tipo_dado(pnlista_fila_t *pnfila, const char *tipo)
{
    if (!i_PRESENTE(pnfila))
        return FALSO;
    return pnfila->tipo_item_fila != nullptr && tipo != nullptr && cad_cadenas_iguales(pnfila->tipo_item_fila, tipo)
               ? CIERTO
               : FALSO;
}

// Replaces whatever item the row had, unlike pnlista_nousar_set_item_fila, which refuses a second
// one.
void pnlista_set_item_fila_ulong(pnlista_fila_t *pnfila, ULONG valor)
{
    if (!i_PRESENTE(pnfila))
        return;
    // An item the row owned would be lost otherwise.
    if (pnfila->item_fila != nullptr && pnfila->destruye_item_fila != nullptr)
        pnfila->destruye_item_fila(&pnfila->item_fila);
    // The number travels in the pointer itself. Nothing is allocated, hence the null destructor on
    // the next line.
    pnfila->item_fila = cambtipo_nousar_unsigned_long_a_ptr(valor);
    pnfila->destruye_item_fila = nullptr;
}

// The caller must know that the row holds a number, as the stored pointer is converted without
// looking at its type. A null row reads as 0, the same as a stored 0.
ULONG pnlista_get_item_fila_ulong(pnlista_fila_t *pnfila)
{
    return i_PRESENTE(pnfila) ? cambtipo_nousar_ptr_a_unsigned_long(pnfila->item_fila) : 0;
}

}  // extern "C"
