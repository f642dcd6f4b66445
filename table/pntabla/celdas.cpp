// The cell set (ordered by each block's corner), rows made on demand, and the append core that
// places every cell.
#include "modelo.h"

#include <plataforma/arrext.h>
#include <plataforma/asercion.h>

namespace pntabla {

namespace {

// Keeps the table's cells in a set sorted by top-left corner and the rows in an array indexed by
// row number. A new cell is checked against the table limits, given the default alignments of its
// kind, inserted in the set and remembered as the last one placed, so that later modifiers act on
// it. Its rows are created on the way and marked when the datum takes input. Lookups build a key
// from a row and a column and compare corners only. The append calls take over the datum: a
// refused one is destroyed.
bool bloque_valido(ULONG ind_fila_ini, ULONG ind_colu_ini, ULONG ind_fila_fin, ULONG ind_colu_fin)
{
    // The texts of these reports are the limits as hosts know them.
    VO_ASSERT(ind_fila_ini < 100000);
    VO_ASSERT(ind_colu_ini < 10000);
    VO_ASSERT(ind_fila_fin < 100000);
    VO_ASSERT(ind_colu_fin < 10000);
    VO_ASSERT(ind_fila_ini <= ind_fila_fin);
    VO_ASSERT(ind_colu_ini <= ind_colu_fin);
    // The limits are tested again as a value, so that the caller can refuse a block the assertions
    // have merely reported. Both ends are included, hence a single cell has equal start and end
    // and passes.
    return ind_fila_ini < i_NUM_MAX_FILAS && ind_colu_ini < i_NUM_MAX_COLUMNAS && ind_fila_fin < i_NUM_MAX_FILAS &&
           ind_colu_fin < i_NUM_MAX_COLUMNAS && ind_fila_ini <= ind_fila_fin && ind_colu_ini <= ind_colu_fin;
}

}  // namespace

// ---- Order and lookup ----

int i_compara_posiciones(const i_posicion_t *posicion1, const i_posicion_t *posicion2)
{
    VO_ASSERT_NO_NULL(posicion1);
    VO_ASSERT_NO_NULL(posicion2);
    // Without two positions there is nothing to order, and they count as equal.
    if (posicion1 == nullptr || posicion2 == nullptr)
        return 0;
    // The far corner takes no part, so two blocks that start at the same row and column compare
    // equal whatever their sizes.
    return ebamath_compara_dos_parejas_ulong(posicion1->ind_fila_ini, posicion1->ind_colu_ini,
                                             posicion2->ind_fila_ini, posicion2->ind_colu_ini);
}

int i_compara_celdas(const i_celda_t *celda1, const i_celda_t *celda2)
{
    VO_ASSERT_NO_NULL(celda1);
    VO_ASSERT_NO_NULL(celda2);
    if (celda1 == nullptr || celda2 == nullptr)
        return 0;
    return i_compara_posiciones(celda1->posicion, celda2->posicion);
}

// Lookup counterpart of i_compara_celdas. Both must order by the same fields, because the set is
// sorted with one and searched with the other.
int i_compara_celda_con_posicion(const i_celda_t *celda, const i_posicion_t *clave)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr)
        return 0;
    return i_compara_posiciones(celda->posicion, clave);
}

apunorde_t *i_crea_conjunto_celdas()
{
    // The set receives the ordering and the cell destructor together, so its elements must be
    // cells made by i_crea_celda.
    return apunorde_nousar_crea(i_compara_celdas, i_destruye_celda);
}

VOBOOL i_existe_celda(const apunorde_t *celdas, ULONG fila, ULONG columna, ULONG *ind)
{
    // The key is a one-cell block whose end values are filler. With a block from (3,2) to (5,2),
    // asking for (3,2) finds it, but asking for (4,2) does not, although the block covers that
    // place.
    i_posicion_t clave{fila, columna, fila, columna};
    return apunorde_nousar_existe(celdas, &clave, i_compara_celda_con_posicion, ind);
}

i_celda_t *i_busca_celda(const apunorde_t *celdas, ULONG fila, ULONG columna)
{
    ULONG ind = ORV2_INDICE_NINGUNO;
    if (i_existe_celda(celdas, fila, columna, &ind) != CIERTO)
        return nullptr;
    return i_celda(celdas, ind);
}

ULONG i_num_celdas(const apunorde_t *celdas)
{
    return apunorde_num_elems(celdas);
}

i_celda_t *i_celda(const apunorde_t *celdas, ULONG ind)
{
    return static_cast<i_celda_t *>(apunorde_nousar_get(celdas, ind));
}

// ---- Rows ----

ULONG i_num_filas(const ArrEstructura(i_fila_t) *filas)
{
    return arr_NumElemsPunteroConTipo(filas, i_fila_t);
}

i_fila_t *i_fila_existente(const ArrEstructura(i_fila_t) *filas, ULONG fila)
{
    // Unlike i_get_fila, this never creates a row: one past the end of the array gives null, so it
    // suits read-only callers.
    if (filas == nullptr || fila >= i_num_filas(filas))
        return nullptr;
    return arr_GetPunteroConTipo(filas, fila, i_fila_t);
}

i_fila_t *i_get_fila(ArrEstructura(i_fila_t) *filas, ULONG fila)
{
    VO_ASSERT_NO_NULL(filas);
    // A row number from the host could otherwise wrap at fila + 1 or ask for a billion rows.
    VO_ASSERT(fila < 100000);
    if (filas == nullptr || fila >= i_NUM_MAX_FILAS)
        return nullptr;
    // Missing rows in between are created too, which keeps the array index equal to the row
    // number. With 2 rows present, a request for row 4 appends rows 2, 3 and 4 and returns the
    // last.
    while (i_num_filas(filas) <= fila)
        arr_AppendPunteroConTipo(filas, i_crea_fila_por_defecto(), i_fila_t);
    return arr_GetPunteroConTipo(filas, fila, i_fila_t);
}

// ---- The append core ----

void i_alineaciones_por_defecto(i_dato_t *dato)
{
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return;
    // Both alignments are overwritten, whatever they held, so a caller that wants others must set
    // them after the append. The label's own alineacion_etiqueta is left alone.
    switch (dato->tipo_dato) {
    case i_VACIO:
    case i_IMAGEN:
    case i_ETIQUETA:
    case i_ULONG:
    case i_DOUBLE:
    case i_CUMPLE:
    case i_BOTON:
    case i_BOTON_EDITAR:
    case i_BOTON_BORRAR:
    case i_BOTON_COPIAR:
    case i_BOTON_EXPORTAR:
        dato->alineacion = 2;
        dato->alineacion_dcapa = 2;
        break;
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
        dato->alineacion = 3;
        dato->alineacion_dcapa = 0;
        break;
    case i_VOBOOL:
        // A check box with a label reads best from the left.
        if (dato->entidad_vobool.aspecto == 0 && dato->entidad_vobool.etiqueta != nullptr &&
            dato->entidad_vobool.etiqueta[0] != u'\0')
            dato->alineacion = 0;
        else
            dato->alineacion = 2;
        dato->alineacion_dcapa = 2;
        break;
    case i_CAJASEL:
    case i_PANEL:
        dato->alineacion = 3;
        dato->alineacion_dcapa = 2;
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
}

VOBOOL i_es_dato_editable(const i_dato_t *dato)
{
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return FALSO;
    // Text and numbers follow their editable flag; combo boxes and panels count as input whatever
    // that flag says. Check boxes and buttons fall to the default and do not mark their row.
    switch (dato->tipo_dato) {
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
    case i_ULONG:
    case i_DOUBLE:
        return dato->editable == CIERTO ? CIERTO : FALSO;
    case i_CAJASEL:
    case i_PANEL:
        return CIERTO;
    default:
        return FALSO;
    }
}

// Takes over `*dato` on success and on refusal alike, so callers must not use the datum through an
// earlier copy of the pointer once a null has come back.
i_celda_t *i_append_celda(apunorde_t *celdas, ArrEstructura(i_fila_t) *filas, i_celda_t **celda_ultima_metida,
                          i_bloque_t bloque, i_dato_t **dato)
{
    VO_ASSERT(dato != NULL && *dato != NULL);
    if (dato == nullptr || *dato == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(celdas);
    VO_ASSERT_NO_NULL(filas);
    VO_ASSERT_NO_NULL(celda_ultima_metida);
    bool valido = bloque_valido(bloque.fila_ini, bloque.colu_ini, bloque.fila_fin, bloque.colu_fin);
    if (!valido || celdas == nullptr || filas == nullptr || celda_ultima_metida == nullptr) {
        // A refused cell must not leave the modifiers that follow acting on an earlier one.
        if (celda_ultima_metida != nullptr)
            *celda_ultima_metida = nullptr;
        i_destruye_dato(dato);
        return nullptr;
    }
    i_alineaciones_por_defecto(*dato);
    // Read before i_crea_celda, which is given the address of the datum pointer and takes the
    // datum over.
    VOBOOL con_entrada = i_es_dato_editable(*dato);
    i_posicion_t *posicion = i_crea_posicion(bloque.fila_ini, bloque.colu_ini, bloque.fila_fin, bloque.colu_fin);
    i_celda_t *celda = i_crea_celda(&posicion, dato);
    apunorde_nousar_inserta_original(celdas, celda);
    *celda_ultima_metida = celda;
    // The end test sits at the bottom so that fila_fin itself is handled. A block over rows 2 to 4
    // creates or finds all three; the input mark is only ever set here, so a later read-only cell
    // does not remove it.
    for (ULONG fila = bloque.fila_ini;; ++fila) {
        i_fila_t *registro = i_get_fila(filas, fila);
        if (con_entrada == CIERTO && registro != nullptr)
            registro->con_entrada = CIERTO;
        if (fila == bloque.fila_fin)
            break;
    }
    return celda;
}

// For callers that turn a datum down before reaching i_append_celda: it leaves the same state as a
// refusal there, with no last cell and the datum destroyed. Either argument may be null.
void i_rechaza_celda(struct pntabla_t *pntabla, i_dato_t **dato)
{
    if (pntabla != nullptr)
        pntabla->celda_ultima_metida = nullptr;
    if (dato != nullptr && *dato != nullptr)
        i_destruye_dato(dato);
}

i_celda_t *i_append_celda_tabla(struct pntabla_t *pntabla, i_bloque_t bloque, i_dato_t **dato)
{
    if (!i_hay_tabla(pntabla)) {
        // With no table there is nowhere to put the datum, but the caller has still given it up,
        // so it is destroyed here.
        if (dato != nullptr && *dato != nullptr)
            i_destruye_dato(dato);
        return nullptr;
    }
    return i_append_celda(pntabla->celdas, pntabla->filas, &pntabla->celda_ultima_metida, bloque, dato);
}

}  // namespace pntabla
