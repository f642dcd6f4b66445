// Regeneration: refreshing cells from the bound values, merging the requests of one change, and
// rebuilding the table from the host's fill function while the old grid lives on until its
// postponed close.
//
// i_regenera_panel_tabla(tipo)            the dispatcher; the grid takes the focus afterwards
//  | 1-4 actualiza_celdas()               the cells of the region among those placed in the grid
//  | 5, 6 regenera_pntabla()              a data regeneration:
//  |  | marks saved by position           (kind 5, with a selection shown)
//  |  | i_olvida_grid()                   the placed cells let go of the grid
//  |  | old model to the old grid         headers, groups, rows, cells and host data die with it
//  |  | fill function                     the host appends the table again
//  |  | new grid                          built, put in place with the old one's close postponed,
//  |  |                                   scrolled as the old one was
//  |  | marks restored by lookup
#include "interno.h"

#include <algorithm>
#include <unordered_set>

using namespace pntabla;

namespace {

// The placed cells that a refresh of this kind and position reaches, each once.
std::vector<i_celda_t *> celdas_de_region(struct pntabla_t *pntabla, ULONG tipo, const i_posicion_t *posicion)
{
    const i_grid_t &g = i_estado(pntabla)->grid;
    if (posicion == nullptr || tipo == i_TREGEN_CELDAS)
        return g.celdas;
    std::vector<i_celda_t *> r;
    if (tipo == i_TREGEN_CELDA) {
        i_celda_t *celda = i_busca_celda(pntabla->celdas, posicion->ind_fila_ini, posicion->ind_colu_ini);
        if (celda != nullptr && celda->comp != nullptr)
            r.push_back(celda);
        return r;
    }
    std::unordered_set<const i_celda_t *> vistas;
    auto anade = [&](const std::vector<i_celda_t *> &lista) {
        for (i_celda_t *celda : lista)
            if (vistas.insert(celda).second)
                r.push_back(celda);
    };
    if (tipo == i_TREGEN_FILA) {
        ULONG desde = std::max(posicion->ind_fila_ini, g.fila_inicio);
        for (ULONG f = desde; f <= posicion->ind_fila_fin && f - g.fila_inicio < g.por_fila.size(); ++f)
            anade(g.por_fila[f - g.fila_inicio]);
    } else {
        for (ULONG c = posicion->ind_colu_ini; c <= posicion->ind_colu_fin && c < g.por_columna.size(); ++c)
            anade(g.por_columna[c]);
    }
    // Both lists hold placed cells in set order; a block reached twice comes once.
    std::sort(r.begin(), r.end(), [](const i_celda_t *a, const i_celda_t *b) { return i_compara_celdas(a, b) < 0; });
    return r;
}

void actualiza_celdas(struct pntabla_t *pntabla, ULONG tipo, const i_posicion_t *posicion)
{
    VO_ASSERT_NO_NULL(pntabla->paginado);
    std::vector<i_celda_t *> region = celdas_de_region(pntabla, tipo, posicion);
    std::vector<ULONG> columnas = i_estado(pntabla)->grid.columnas_con_visibilidad;
    for (i_celda_t *celda : region) {
        if (celda->dato == nullptr || i_refresca_comp_desde_dato(celda->dato, pntabla->imagenes) != CIERTO)
            continue;
        i_actualiza_texto_dcapa(celda);
        for (ULONG c = celda->posicion->ind_colu_ini; c <= celda->posicion->ind_colu_fin; ++c)
            columnas.push_back(c);
    }
    const std::vector<i_celda_t *> dependientes = i_estado(pntabla)->grid.dependientes;
    i_actualiza_visibilidad_celdas(pntabla, dependientes);
    i_actualiza_visibilidad_celdas(pntabla, region);
    i_actualiza_totales(pntabla, &columnas);
}

// The positions of the cells marked now, owned copies.
std::vector<i_posicion_t> guarda_seleccion(const i_seleccion_t *seleccion)
{
    std::vector<i_posicion_t> r;
    ULONG num = apunorde_num_elems(seleccion->celdas_marcadas);
    for (ULONG i = 0; i < num; ++i) {
        const auto *celda = static_cast<const i_celda_t *>(apunorde_nousar_get(seleccion->celdas_marcadas, i));
        if (celda != nullptr && celda->marcada == CIERTO)
            r.push_back(*celda->posicion);
    }
    return r;
}

void repon_seleccion(struct pntabla_t *pntabla, const std::vector<i_posicion_t> &guardadas)
{
    i_seleccion_t *s = pntabla->seleccion;
    std::vector<i_celda_t *> repuestas;
    for (const i_posicion_t &p : guardadas) {
        i_celda_t *celda = i_busca_celda(pntabla->celdas, p.ind_fila_ini, p.ind_colu_ini);
        if (celda == nullptr)
            continue;
        celda->marcada = CIERTO;
        if (apunorde_nousar_existe(s->celdas_marcadas, &p, i_compara_celda_con_posicion, nullptr) != CIERTO)
            apunorde_nousar_inserta_original(s->celdas_marcadas, celda);
        repuestas.push_back(celda);
    }
    for (i_celda_t *celda : repuestas) {
        i_aplica_color_seleccion(celda, s->color_seleccion_1, s->color_seleccion_2, s->color_seleccion_3);
        if (celda->es_foco != CIERTO)
            i_muestra_capa_celda(celda, FALSO);
    }
}

// The old headers, groups, rows and cells, with the host data attached so far, go to the grid
// they were shown in and die with it; without one they die now.
void entrega_modelo_viejo(struct pntabla_t *pntabla)
{
    ebadtaso_t *lista = pntabla->datos_asociados;
    ebadtaso_nousar_append_array_asociado(lista, pntabla->cabeceras, i_destruye_cabecera);
    ebadtaso_nousar_append_array_asociado(lista, pntabla->grupos_cabeceras, i_destruye_grupo_cabeceras);
    ebadtaso_nousar_append_array_asociado(lista, pntabla->filas, i_destruye_fila);
    ebadtaso_nousar_append_dato_asociado(lista, pntabla->celdas, apunorde_destruye);
    if (pntabla->panel_tabla != nullptr)
        rcpcomun_nousar_destruyeDatoAsociadoBasico(panel_getComp(pntabla->panel_tabla), lista, ebadtaso_destruye);
    else
        ebadtaso_destruye(&lista);
    pntabla->cabeceras = arr_CreaPunteroConTipo(0, i_cabecera_t);
    pntabla->grupos_cabeceras = arr_CreaPunteroConTipo(0, i_grupo_cabeceras_t);
    pntabla->filas = arr_CreaPunteroConTipo(0, i_fila_t);
    pntabla->celdas = i_crea_conjunto_celdas();
    pntabla->celda_ultima_metida = nullptr;
    pntabla->datos_asociados = ebadtaso_crea();
    // What was worked out for the old cells goes with them.
    i_estado(pntabla)->cache = i_cache_celdas_t{};
}

void regenera_pntabla(struct pntabla_t *pntabla, VOBOOL conservar_seleccion)
{
    i_ASSERT_TEXTO(pntabla->func_regenera_pntabla != nullptr, "(pntabla->func_regenera_pntabla) != NULL");
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    VO_ASSERT(pntabla->se_esta_regenerando == FALSO);
    // Never a missing function, nor a half-filled table regenerated again from inside its fill.
    if (pntabla->func_regenera_pntabla == nullptr || pntabla->seleccion == nullptr ||
        pntabla->se_esta_regenerando != FALSO)
        return;
    pntabla->se_esta_regenerando = CIERTO;
    ++pntabla->contador_regeneraciones;
    toolkit_setReloj(CIERTO);
    i_seleccion_t *s = pntabla->seleccion;
    std::vector<i_posicion_t> guardadas;
    if (s->tipo_muestra_seleccion != 0 && conservar_seleccion == CIERTO)
        guardadas = guarda_seleccion(s);
    i_olvida_grid(pntabla);
    pntabla->ha_tenido_foco = FALSO;
    entrega_modelo_viejo(pntabla);
    pntabla->func_regenera_pntabla(pntabla->item_regeneracion, pntabla);
    if (i_num_filas(pntabla->filas) == 0)
        s->hay_foco = FALSO;
    bool con_builder = pntabla->func_panel_tabla != nullptr;
    bool con_dinamico = pntabla->panel_dinamico_tabla != nullptr;
    if (con_builder != con_dinamico) {
        VO_ASSERT(pntabla->func_panel_tabla == NULL);
        VO_ASSERT(pntabla->panel_dinamico_tabla == NULL);
    }
    // A grid whose first build waits for its first showing gets it then.
    if (con_builder && con_dinamico && pntabla->tabla_creada == CIERTO) {
        bool con_scroll = pntabla->panel_scroll != nullptr && panel_esta_creado(pntabla->panel_scroll) == CIERTO;
        ULONG x = 0;
        ULONG y = 0;
        if (con_scroll)
            panel_guardaScroll(pntabla->panel_scroll, &x, &y);
        struct Panel_t *nuevo = pntabla->func_panel_tabla(pntabla);
        i_cambia_panel_dinamico_tabla(pntabla, nuevo, CIERTO);
        if (con_scroll && pntabla->panel_scroll != nullptr)
            panel_reponScroll(pntabla->panel_scroll, x, y);
        componen_procesa_cambio_datos(panel_getComp(pntabla->panel_dinamico_tabla));
    }
    if (!guardadas.empty())
        repon_seleccion(pntabla, guardadas);
    toolkit_setReloj(FALSO);
    pntabla->se_esta_regenerando = FALSO;
}

void regenera(struct pntabla_t *pntabla, ULONG tipo, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin)
{
    if (!i_hay_tabla(pntabla) || pntabla->se_va_ha_regenerar_todo_el_panel == CIERTO)
        return;
    i_posicion_t posicion{fila_ini, colu_ini, fila_fin, colu_fin};
    i_regenera_panel_tabla(pntabla, tipo, &posicion);
}

}  // namespace

namespace pntabla {

void i_regenera_panel_tabla(struct pntabla_t *pntabla, ULONG tipo, const i_posicion_t *posicion)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return;
    VO_ASSERT(pntabla->mascara_debug == i_MASCARA_DEBUG);
    if (pntabla->mascara_debug != i_MASCARA_DEBUG)
        return;
    switch (tipo) {
    case i_TREGEN_NINGUNA:
        break;
    case i_TREGEN_CELDA:
    case i_TREGEN_FILA:
    case i_TREGEN_COLUMNA:
    case i_TREGEN_CELDAS:
        actualiza_celdas(pntabla, tipo, posicion);
        break;
    case i_TREGEN_TABLA_CONSERVANDO_SELECCION:
        regenera_pntabla(pntabla, CIERTO);
        break;
    case i_TREGEN_TABLA:
        regenera_pntabla(pntabla, FALSO);
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    if (pntabla->panel_grid != nullptr)
        comp_setFoco(panel_getComp(pntabla->panel_grid));
}

void i_append_regeneracion(ArrULong *tipos, ArrPuntero *posiciones, VOBOOL *se_va_ha_regenerar_todo_el_panel,
                           ULONG tipo, const i_posicion_t *posicion)
{
    arr_AppendULong(tipos, tipo);
    i_posicion_t *copia = nullptr;
    if (posicion != nullptr) {
        copia = i_nuevo_registro<i_posicion_t>();
        *copia = *posicion;
    }
    arr_AppendPunteroConTipo(posiciones, copia, i_posicion_t);
    bool completa = false;
    for (ULONG i = 0; i < arr_NumElemsULong(tipos); ++i) {
        ULONG t = arr_GetULong(tipos, i);
        completa = completa || t == i_TREGEN_TABLA_CONSERVANDO_SELECCION || t == i_TREGEN_TABLA;
    }
    *se_va_ha_regenerar_todo_el_panel = completa ? CIERTO : FALSO;
}

void i_aplica_regeneraciones(struct pntabla_t *pntabla, ArrULong **tipos, ArrPuntero **posiciones)
{
    VO_ASSERT_NO_NULL(pntabla);
    VO_ASSERT_NO_NULL(pntabla->func_regenera_panel_tabla);
    ULONG num_regeneraciones = arr_NumElemsULong(*tipos);
    VO_ASSERT(num_regeneraciones == arr_NumElemsPunteroConTipo(*posiciones, i_posicion_t));
    if (pntabla != nullptr && pntabla->func_regenera_panel_tabla != nullptr &&
        num_regeneraciones == arr_NumElemsPunteroConTipo(*posiciones, i_posicion_t)) {
        // The strongest request of kinds 3 to 6: a 6 always wins, a 5 unless a 6 came, a 4 unless
        // a 5 or 6 did, a 3 unless a 4, 5 or 6 did, with its position: of several column
        // requests the last one's column wins.
        ULONG mayor = i_TREGEN_NINGUNA;
        const i_posicion_t *posicion_mayor = nullptr;
        for (ULONG i = 0; i < num_regeneraciones; ++i) {
            ULONG tipo = arr_GetULong(*tipos, i);
            if (tipo > i_TREGEN_TABLA) {
                VO_DEFAULT_ERROR();
                continue;
            }
            if (tipo < i_TREGEN_COLUMNA || tipo < mayor)
                continue;
            mayor = tipo;
            if (tipo == i_TREGEN_COLUMNA)
                posicion_mayor = arr_GetPunteroConTipo(*posiciones, i, i_posicion_t);
        }
        if (mayor >= i_TREGEN_COLUMNA) {
            pntabla->func_regenera_panel_tabla(pntabla, mayor, mayor == i_TREGEN_COLUMNA ? posicion_mayor : nullptr);
        } else {
            for (ULONG i = 0; i < num_regeneraciones; ++i) {
                ULONG tipo = arr_GetULong(*tipos, i);
                if (tipo <= i_TREGEN_FILA)
                    pntabla->func_regenera_panel_tabla(pntabla, tipo,
                                                       arr_GetPunteroConTipo(*posiciones, i, i_posicion_t));
            }
        }
    }
    arr_DestruyeULong(tipos);
    arr_DestruyeEstructurasConTipo(posiciones, i_destruye_posicion, i_posicion_t);
}

}  // namespace pntabla

extern "C" {

void pntabla_actualiza_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    regenera(pntabla, i_TREGEN_CELDA, fila, columna, fila, columna);
}

void pntabla_actualiza_fila(struct pntabla_t *pntabla, ULONG fila)
{
    regenera(pntabla, i_TREGEN_FILA, fila, ORV2_INDICE_NINGUNO, fila, ORV2_INDICE_NINGUNO);
}

void pntabla_actualiza_columna(struct pntabla_t *pntabla, ULONG columna)
{
    regenera(pntabla, i_TREGEN_COLUMNA, ORV2_INDICE_NINGUNO, columna, ORV2_INDICE_NINGUNO, columna);
}

void pntabla_regenera_panel(struct pntabla_t *pntabla, ULONG tipo)
{
    if (i_hay_tabla(pntabla))
        i_regenera_panel_tabla(pntabla, tipo, nullptr);
}

void pntabla_nousar_set_atributo_con_regeneracion_panel(struct pntabla_t *pntabla,
                                                        vo_procedimiento_t func_regenera_pntabla,
                                                        void *item_regeneracion, VOBOOL regenerar_siempre_tras_boton)
{
    if (!i_hay_tabla(pntabla))
        return;
    i_ASSERT_TEXTO(pntabla->func_regenera_pntabla == nullptr, "pntabla->func_regenera_pntabla == NULL");
    VO_ASSERT(pntabla->item_regeneracion == NULL);
    pntabla->func_regenera_pntabla = func_regenera_pntabla;
    pntabla->item_regeneracion = item_regeneracion;
    pntabla->regenerar_siempre_tras_boton = regenerar_siempre_tras_boton;
    i_regenera_panel_tabla(pntabla, i_TREGEN_TABLA_CONSERVANDO_SELECCION, nullptr);
}

}  // extern "C"
