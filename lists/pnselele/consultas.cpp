// Queries and settings on the object of a built panel, through its list: the selected line's
// element, the checked elements, selecting and checking by identifier; and the text of the
// empty-choice warning.
#include "pnselele_interno.h"

#include <unordered_set>

namespace pnselele {

namespace {

// The object with a built list; a single- or multiple-selection operation also asks the kind.
enum class Clase { Cualquiera, Simple, Multiple };

// The order of the checks matters: the pointer is tested before its fields are read. The first
// check that fails is reported with the caller's line and ends the test, so a true result means
// the list can be used.
bool i_con_lista(const pnselele_t *pnselele, Clase clase, int linea)
{
    if (!error_interno_comprueba(pnselele != nullptr, "(pnselele) != NULL", VO_ORIGEN, linea))
        return false;
    if (clase == Clase::Simple &&
        !error_interno_comprueba(pnselele->es_seleccion_multiple == FALSO, "pnselele->es_seleccion_multiple == FALSO",
                                 VO_ORIGEN, linea))
        return false;
    if (clase == Clase::Multiple &&
        !error_interno_comprueba(pnselele->es_seleccion_multiple == CIERTO, "pnselele->es_seleccion_multiple == CIERTO",
                                 VO_ORIGEN, linea))
        return false;
    return error_interno_comprueba(pnselele->lista != nullptr, "(lista) != NULL", VO_ORIGEN, linea);
}
// A macro, so that __LINE__ is the line of the public function that asked and not one inside the
// helper.
#define i_CON_LISTA(pnselele, clase) i_con_lista((pnselele), (clase), __LINE__)

// Goes from the selected line's index to its row, and from there to the element's identifier. No
// selected line and a line without a row both give VO_ULONG_NINGUNO, so callers can't tell them
// apart.
ULONG i_id_fila_foco(const pnselele_t *pnselele)
{
    ULONG indice = lista_getIndiceSeleccionado(pnselele->lista);
    if (indice == VO_ULONG_NINGUNO)
        return VO_ULONG_NINGUNO;
    const i_datos_fila_t *fila = i_fila_lista(pnselele->lista, indice);
    return fila != nullptr ? fila->id_elemento : VO_ULONG_NINGUNO;
}

// The identifiers come in line order, not in the order of checking. With nothing checked the
// result is an empty array, not null.
ArrULong *i_ids_marcados(const pnselele_t *pnselele)
{
    ArrULong *ids = arr_CreaULong(0);
    ULONG num = i_num_filas_lista(pnselele->lista);
    for (ULONG i = 0; i < num; ++i)
        if (const i_datos_fila_t *fila = i_fila_lista(pnselele->lista, i); fila != nullptr && fila->seleccionado == CIERTO)
            arr_AppendULong(ids, fila->id_elemento);
    return ids;
}

// Takes the first line holding the identifier; a later line with the same one is not reached. If
// no line has it, the current selection stays as it was.
void i_selecciona_id(pnselele_t *pnselele, ULONG id)
{
    ULONG num = i_num_filas_lista(pnselele->lista);
    for (ULONG i = 0; i < num; ++i)
        if (const i_datos_fila_t *fila = i_fila_lista(pnselele->lista, i); fila != nullptr && fila->id_elemento == id) {
            i_selecciona_linea(pnselele->lista, i);
            return;
        }
}

// Each line's check becomes whether its element is among `ids`; only the lines whose check
// changes are written and redrawn.
void i_marca_ids(pnselele_t *pnselele, const ArrULong *ids)
{
    std::unordered_set<ULONG> marcar;
    for (ULONG i = 0; i < arr_NumElemsULong(ids); ++i)
        marcar.insert(arr_GetULong(ids, i));
    ULONG num = i_num_filas_lista(pnselele->lista);
    for (ULONG i = 0; i < num; ++i) {
        i_datos_fila_t *fila = i_fila_lista(pnselele->lista, i);
        if (fila == nullptr)
            continue;
        VOBOOL seleccionado = marcar.count(fila->id_elemento) != 0 ? CIERTO : FALSO;
        if (fila->seleccionado != seleccionado) {
            // The field is written before the line is refreshed, so that the redraw finds the new
            // value.
            fila->seleccionado = seleccionado;
            lista_filaActualizar(pnselele->lista, i);
        }
    }
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

extern "C" {

// Accepts both kinds of list. In a multiple-selection one the answer is the selected line, whether
// or not its check is set.
ULONG pnselele_get_id_fila_foco(const pnselele_t *pnselele)
{
    return i_CON_LISTA(pnselele, Clase::Cualquiera) ? i_id_fila_foco(pnselele) : VO_ULONG_NINGUNO;
}

ULONG pnselele_get_id_seleccionado_en_lista_seleccion_simple(const pnselele_t *pnselele)
{
    return i_CON_LISTA(pnselele, Clase::Simple) ? i_id_fila_foco(pnselele) : VO_ULONG_NINGUNO;
}

// A failed check gives an empty array and not null, so the caller handles it as it would a list
// with nothing checked.
ArrULong *pnselele_get_ids_seleccionados_en_lista_seleccion_multiple(const pnselele_t *pnselele)
{
    return i_CON_LISTA(pnselele, Clase::Multiple) ? i_ids_marcados(pnselele) : arr_CreaULong(0);
}

// Gives one form of result for both kinds: the checked elements in a multiple-selection list, or
// an array of at most one identifier in a single-selection one.
ArrULong *pnselele_get_ids_seleccionados_en_lista(const pnselele_t *pnselele)
{
    if (!i_CON_LISTA(pnselele, Clase::Cualquiera))
        return arr_CreaULong(0);
    if (pnselele->es_seleccion_multiple == CIERTO)
        return i_ids_marcados(pnselele);
    ArrULong *ids = arr_CreaULong(0);
    if (ULONG id = i_id_fila_foco(pnselele); id != VO_ULONG_NINGUNO)
        arr_AppendULong(ids, id);
    return ids;
}

void pnselele_set_id_seleccionado_en_lista_seleccion_simple(pnselele_t *pnselele, ULONG id)
{
    if (i_CON_LISTA(pnselele, Clase::Simple))
        i_selecciona_id(pnselele, id);
}

// Replaces the whole set of checks instead of adding to it: elements left out of the array end up
// unchecked. A missing array, unlike an empty one, changes nothing.
void pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(pnselele_t *pnselele, const ArrULong *ids_seleccionado)
{
    if (i_CON_LISTA(pnselele, Clase::Multiple) && i_PRESENTE(ids_seleccionado))
        i_marca_ids(pnselele, ids_seleccionado);
}

void pnselele_set_ids_seleccionados_en_lista(pnselele_t *pnselele, const ArrULong *ids_seleccionado)
{
    if (!i_CON_LISTA(pnselele, Clase::Cualquiera) || !i_PRESENTE(ids_seleccionado))
        return;
    if (pnselele->es_seleccion_multiple == CIERTO) {
        i_marca_ids(pnselele, ids_seleccionado);
        return;
    }
    // With no identifiers both halves of the condition are false, so position 0 is never read from
    // an empty array. With 5 and 8 the mismatch is reported and 5 is selected.
    ULONG num = arr_NumElemsULong(ids_seleccionado);
    // None changes nothing; more than one: the first, as the report says.
    if (i_CUMPLE(num == 1, "arr_NumElemsULong(ids_seleccionado) == 1") || num > 1)
        i_selecciona_id(pnselele, arr_GetULong(ids_seleccionado, 0));
}

// Both paths return a newly made string, never the message text itself. A title such as "Clientes"
// is added after the message in brackets; a null or empty one leaves the message alone, and null
// is tested first.
WCHAR *pnselele_texto_debe_seleccionar_algun_elemento(const WCHAR *titulo)
{
    const WCHAR *texto = nousar_msglocal_original_u(msgselele_debe_seleccionar);
    if (titulo != nullptr && widestr_es_cadena_vacia(titulo) == FALSO)
        return copiaforu_formatea(u"%s (%s)", texto, titulo);
    return widestr_copia(texto);
}

}  // extern "C"
