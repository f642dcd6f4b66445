// Totals: the extra last row that shows, under each column whose header asks for it, the sum of
// the column's values as its components hold them.
#include "interno.h"

#include <orv2_mensajes/pntabla.h>

#include <plataforma/cadenas.h>
#include <plataforma/ebatexto.h>
#include <plataforma/mensajes.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

#include <algorithm>

using namespace pntabla;

namespace {

ULONG num_cabeceras(const struct pntabla_t *pntabla)
{
    return arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t);
}

// The value a cell adds: what its component holds, or, without one (another page, not built),
// its bound value or its label's text; hidden cells add nothing.
double valor_double_celda(const i_celda_t *celda)
{
    const i_dato_t *dato = celda->dato;
    if (dato == nullptr || i_valor_visibilidad_dato(celda) != CIERTO)
        return 0.0;
    switch (dato->tipo_dato) {
    case i_ETIQUETA:
        if (dato->sttext_etiqueta != nullptr)
            return widestr_atof(comp_getTexto_u(dato->sttext_etiqueta));
        return dato->texto_etiqueta != nullptr ? widestr_atof(dato->texto_etiqueta) : 0.0;
    case i_ULONG:
        if (dato->editulon != nullptr)
            return editulon_getNumero(dato->editulon);
        return dato->entidad.dato_ulong != nullptr ? *dato->entidad.dato_ulong : 0.0;
    case i_DOUBLE:
        // Each edit is read only if it matches the cell's way of measuring. A cell with units
        // whose edit isn't built goes straight to the bound value, without trying the edits of the
        // other ways. That differs from i_numero_edit_double, which gives 0.0 there.
        if (dato->unidades != nullptr && dato->editud != nullptr)
            return editud_get_numero(dato->editud);
        if (dato->unidades == nullptr && dato->udc != nullptr && dato->editud2 != nullptr)
            return editud2_get_numero(dato->editud2);
        if (dato->unidades == nullptr && dato->udc == nullptr && dato->editdoub != nullptr)
            return editdoub_getNumero(dato->editdoub);
        return dato->entidad.dato_double != nullptr ? *dato->entidad.dato_double : 0.0;
    default:
        if (dato->tipo_dato > i_BOTON_EXPORTAR)
            VO_DEFAULT_ERROR();
        return 0.0;
    }
}

// Creates the text empty and leaves it in the header, where i_actualiza_totales finds it to write
// the sum. The header must not hold a total already, as its pointer would be overwritten. Only the
// justification follows the header's alignment; the capsule uses code 2.
struct Panel_t *crea_total_cabecera(i_cabecera_t *cabecera, ULONG pegado)
{
    VO_ASSERT(cabecera->con_total_final == CIERTO);
    VO_ASSERT(cabecera->sttext_total == NULL);
    ULONG justificacion = i_justificacion_alineacion(cabecera->alineacion);
    struct Componente_t *texto = cabecera->total_en_negrita == CIERTO
                                     ? sttext_creaNegritaConJustificacion("", justificacion)
                                     : sttext_crea("", justificacion);
    cabecera->sttext_total = texto;
    return i_encapsula_alineado(texto, 2, pegado, FALSO, CIERTO);
}

}  // namespace

namespace pntabla {

VOBOOL i_hay_total_final(const struct pntabla_t *pntabla)
{
    // With no rows or just one there is nothing to add up, so the table gets no totals row
    // whatever its headers ask for.
    if (i_num_filas(pntabla->filas) < 2)
        return FALSO;
    for (ULONG i = 0; i < num_cabeceras(pntabla); ++i) {
        const i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, i, i_cabecera_t);
        if (cab != nullptr && cab->con_total_final == CIERTO)
            return CIERTO;
    }
    return FALSO;
}

// The first format that applies wins: units, then udc, then plain with conversion and precision.
// The result is a new string that the caller destroys. Cell layers and totals both format through
// here, so a sum looks like the values above it.
WCHAR *i_texto_valor_double_con_unidades(double valor, const struct vemoud_unidades_t *unidades,
                                         const struct voudcuso_t *udc, ULONG conversion, double precision)
{
    if (unidades != nullptr)
        return vemoud_texto_valor_ex(valor, unidades, CIERTO, CIERTO);
    if (udc != nullptr)
        return voudcuso_texto_valor(udc, valor);
    return ebatexto_valor_double(valor, conversion, precision, CIERTO, CIERTO);
}

void i_anade_fila_totales(struct pntabla_t *pntabla, const i_contexto_grid_t &k, ULONG fila_grid)
{
    const i_paleta_tabla_t &pal = k.paleta;
    // Values above 3 become 0 because i_aplica_alineacion rejects them with an error.
    ULONG pegado = pntabla->atributo_pegado <= 3 ? pntabla->atributo_pegado : 0;
    // Shared by the cells of the row: works out the borders, applies the look, places the panel in
    // one grid cell and adds the mouse listeners. Line type 1 draws the right and bottom sides, 2
    // only the bottom, 3 only the right; with others both stay 0.
    auto dibuja_y_coloca = [&](struct Panel_t *panel, ULONG columna_grid, ULONG linea_derecha, VOBOOL relieve) {
        ULONG derecho = 0;
        ULONG inferior = 0;
        ULONG lineas = pntabla->atributo_tipo_lineas_tabla;
        if (lineas == 1 || lineas == 3)
            derecho = i_tipo_marco_lado(pntabla, columna_grid, k.num_columnas_grid, linea_derecha, FALSO, k.sin_borde);
        if (lineas == 1 || lineas == 2)
            inferior = i_tipo_marco_lado(pntabla, fila_grid, k.num_filas_grid, 1, CIERTO, k.sin_borde);
        i_aplica_aspecto_celda(panel, pal.color_codigo_6, relieve, k.grosor, derecho, inferior, pal.color_lineas);
        i_coloca_comp_en_grid(k, fila_grid, columna_grid, fila_grid, columna_grid, panel, FALSO, FALSO);
        i_anade_receptores_raton(panel, nullptr, pntabla, nullptr);
    };
    // The position column takes grid column 0 and gets an empty cell, so the row has no gap there.
    // Header columns are placed with k.desplazamiento_columnas added to their index.
    if (pntabla->atributo_con_columna_posicion == CIERTO)
        dibuja_y_coloca(i_crea_comp_celda_vacia(pegado), 0, 1, pal.relieve_cabeceras);
    for (ULONG i = 0; i < num_cabeceras(pntabla); ++i) {
        i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, i, i_cabecera_t);
        if (cab == nullptr)
            continue;
        struct Panel_t *panel = nullptr;
        bool con_total = cab->con_total_final == CIERTO;
        // The first column holds the row's title, never a total.
        if (con_total && i == 0)
            VO_ASSERT(i > 0);
        if (con_total && i > 0) {
            panel = crea_total_cabecera(cab, pegado);
        } else if (i == 0) {
            struct Componente_t *texto = i_crea_comp_texto(nousar_msglocal_original_u(msgtabla_total), nullptr, 1, CIERTO,
                                                           ORV2_LIMITE_SIN_DEFINIR, FALSO);
            panel = i_encapsula_alineado(texto, 1, pegado, FALSO, CIERTO);
        } else {
            panel = i_crea_comp_celda_vacia(pegado);
        }
        dibuja_y_coloca(panel, k.desplazamiento_columnas + i, i_tipo_linea_columna(pntabla, i), pal.relieve_codigo_6);
    }
    // Has to come after the loop: the total texts exist only from then on and are still empty.
    // Null asks for all columns.
    i_actualiza_totales(pntabla, nullptr);
}

// Recomputes the sums from scratch, for the columns given or for all with null. It can be called
// without a totals row, since columns whose header has no total text are skipped.
void i_actualiza_totales(struct pntabla_t *pntabla, const std::vector<ULONG> *columnas)
{
    const i_cache_celdas_t &cache = i_estado(pntabla)->cache;
    for (const auto &[columna, celdas] : cache.celdas_columna_total) {
        if (columnas != nullptr && std::find(columnas->begin(), columnas->end(), columna) == columnas->end())
            continue;
        // The columns come from the cache, so the index is checked against the headers before it
        // is used on the array.
        if (columna >= num_cabeceras(pntabla))
            continue;
        i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, columna, i_cabecera_t);
        if (cab == nullptr || cab->sttext_total == nullptr)
            continue;
        // The cell in row 0 lends its units, conversion and precision to the whole sum; without it
        // or its data the total keeps its previous text.
        const i_celda_t *primera = i_busca_celda(pntabla->celdas, 0, columna);
        if (primera == nullptr || primera->dato == nullptr)
            continue;
        double suma = 0.0;
        // The cached list holds the cells to add; hidden ones count as zero. Values 2.5, a hidden
        // 10 and 4 give 6.5.
        for (const i_celda_t *celda : celdas)
            suma += valor_double_celda(celda);
        const i_dato_t *dato = primera->dato;
        WCHAR *texto = i_texto_valor_double_con_unidades(suma, dato->unidades, dato->udc, dato->conversion,
                                                         dato->precision_double);
        // An unchanged total isn't written again, which avoids a needless resize; the string is
        // destroyed in either case.
        if (widestr_cadenas_iguales(texto, comp_getTexto_u(cab->sttext_total)) != CIERTO)
            comp_setTextoYRedimensiona_u(cab->sttext_total, texto);
        widestr_destruye(&texto);
    }
}

}  // namespace pntabla
