// The rows of the element lists: one per element, drawn from a panel's counter, and the rows
// read back in list order.
#include "pnselele_interno.h"

#include <unordered_set>

namespace pnselele {

// Turns each element into a row whose texto, tipo and icono still point at the element's data, so
// the elements must outlive the rows. Without a counter the result is an empty array, not null.
ArrPuntero *i_crea_datos_filas(ULONG ind_grupo, const ArrPuntero *elementos, const ArrPuntero *datos_columnas,
                               const ArrULong *ids, ULONG *id_nuevo_elemento_datos_fila)
{
    ArrPuntero *filas = arr_CreaPunteroST(0, i_datos_fila_t);
    if (!i_PRESENTE(id_nuevo_elemento_datos_fila))
        return filas;
    ULONG num = arr_NumElemsPunteroST(elementos, pnselele_elemento_t);
    // Looked up once per element: a set, not a walk of the identifiers each time.
    std::unordered_set<ULONG> marcados;
    // Null ids leaves the set empty, so every row starts unchecked.
    for (ULONG i = 0; ids != nullptr && i < arr_NumElemsULong(ids); ++i)
        marcados.insert(arr_GetULong(ids, i));
    ULONG num_datos = datos_columnas != nullptr ? arr_NumElemsPuntero(datos_columnas) : 0;
    // A missing column datum is null.
    if (datos_columnas != nullptr)
        i_CUMPLE(num_datos >= num, "arr_NumElemsPuntero(datos_columnas) >= num_elementos");
    for (ULONG i = 0; i < num; ++i) {
        const pnselele_elemento_t *elemento = arr_GetPunteroConTipo(elementos, i, struct pnselele_elemento_t);
        if (!i_PRESENTE(elemento))
            continue;
        auto *fila = vemospy_nuevo<i_datos_fila_t>(VO_ORIGEN, __LINE__);
        // Drawn only after the null check, so a skipped element uses up no identifier;
        // i_posicion_fila subtracts the first row's identifier to find a row directly.
        fila->id = vemoid_nuevo_id(id_nuevo_elemento_datos_fila, 0);
        fila->ind_grupo = ind_grupo;
        fila->id_elemento = elemento->id;
        fila->icono = elemento->icono;
        // i_imagenes_filas expects this "none" value before it assigns an image index.
        fila->indice_icono = VO_USHORT_SIN_LIMITE;
        fila->tipo = elemento->tipo;
        fila->texto = elemento->texto;
        // Indexed by element, not by row: skipped elements still count here.
        fila->dato_columnas = i < num_datos ? nousar_arr_get_puntero(datos_columnas, nullptr, i) : nullptr;
        // Matches the element's identifier, not the row's, so elements sharing one all start
        // checked.
        fila->seleccionado = marcados.count(elemento->id) != 0 ? CIERTO : FALSO;
        arr_AppendPunteroST(filas, fila, i_datos_fila_t);
    }
    return filas;
}

// Frees the row alone, since its texts and icon are borrowed.
void i_destruye_datos_fila(i_datos_fila_t **datos_fila)
{
    if (i_PRESENTE(datos_fila) && i_PRESENTE(*datos_fila))
        vemospy_libera(datos_fila);
}

void i_destruye_datos_fila_bool(i_datos_fila_bool_t **datos_fila)
{
    if (!i_PRESENTE(datos_fila) || !i_PRESENTE(*datos_fila))
        return;
    // Unlike i_datos_fila_t, this row owns its text, which must go before the row does.
    widestr_destruye(&(*datos_fila)->texto);
    vemospy_libera(datos_fila);
}

ULONG i_num_filas(const ArrPuntero *filas)
{
    return arr_NumElemsPunteroST(filas, i_datos_fila_t);
}

i_datos_fila_t *i_fila(const ArrPuntero *filas, ULONG indice)
{
    return arr_GetPunteroConTipo(filas, indice, struct i_datos_fila_t);
}

ULONG i_num_filas_lista(struct Lista_t *lista)
{
    return lista_getNumFilas(lista);
}

// A null row is still returned, so callers test for it.
i_datos_fila_t *i_fila_lista(struct Lista_t *lista, ULONG indice)
{
    auto *fila = static_cast<i_datos_fila_t *>(lista_filaObtener2(lista, indice, i_TIPO_FILA));
    i_PRESENTE(fila);
    return fila;
}

// With rows of groups 0, 0, 1 checked yes, no, yes, group 1 gets only the third row's id_elemento.
void i_escribe_ids_seleccionados(const ArrPuntero *filas, ULONG ind_grupo, ArrULong *ids)
{
    if (ids == nullptr)
        return;
    // Emptied first, so accepting again replaces the earlier choice, including the identifiers
    // that set the initial checks.
    arr_ReduceTamanyoULong(ids, 0);
    for (ULONG i = 0; i < i_num_filas(filas); ++i) {
        const i_datos_fila_t *fila = i_fila(filas, i);
        if (fila != nullptr && fila->ind_grupo == ind_grupo && fila->seleccionado == CIERTO)
            arr_AppendULong(ids, fila->id_elemento);
    }
}

}  // namespace pnselele
