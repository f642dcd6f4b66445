// Paging: what a cell set gives once (its extent, the empty cells it lacks, the chain of cells,
// the pages and the cells of each total column), the page shown, the page texts of the changer
// and the change of page.
#include "interno.h"

#include <orv2_mensajes/msgcomp.h>

#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>

#include <algorithm>

using namespace pntabla;

namespace {

ULONG num_cabeceras(const struct pntabla_t *pntabla)
{
    return arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t);
}

void calcula_dimensiones(const apunorde_t *celdas, i_cache_celdas_t &cache)
{
    cache.num_filas = 0;
    cache.num_columnas = 0;
    cache.hay_bloques = false;
    ULONG num = i_num_celdas(celdas);
    for (ULONG i = 0; i < num; ++i) {
        const i_celda_t *celda = i_celda(celdas, i);
        VO_ASSERT_NO_NULL(celda);
        if (celda == nullptr || celda->posicion == nullptr)
            continue;
        const i_posicion_t *p = celda->posicion;
        cache.num_filas = std::max(cache.num_filas, p->ind_fila_fin + 1);
        cache.num_columnas = std::max(cache.num_columnas, p->ind_colu_fin + 1);
        if (p->ind_fila_ini != p->ind_fila_fin || p->ind_colu_ini != p->ind_colu_fin)
            cache.hay_bloques = true;
    }
}

// An empty cell at every (row, column) of the rows and headers where no cell starts: one walk of
// the set and one merge into it. Answers whether it added any.
bool rellena_celdas_vacias(struct pntabla_t *pntabla)
{
    ULONG num_filas = i_num_filas(pntabla->filas);
    ULONG num_columnas = num_cabeceras(pntabla);
    ULONG num = i_num_celdas(pntabla->celdas);
    std::vector<void *> nuevas;
    ULONG i = 0;
    for (ULONG fila = 0; fila < num_filas; ++fila)
        for (ULONG columna = 0; columna < num_columnas; ++columna) {
            // Skip the cells before this position; the one there, if any, is next.
            while (i < num) {
                const i_posicion_t *p = i_celda(pntabla->celdas, i)->posicion;
                if (p->ind_fila_ini > fila || (p->ind_fila_ini == fila && p->ind_colu_ini >= columna))
                    break;
                ++i;
            }
            if (i < num) {
                const i_posicion_t *p = i_celda(pntabla->celdas, i)->posicion;
                if (p->ind_fila_ini == fila && p->ind_colu_ini == columna)
                    continue;
            }
            i_dato_t *dato = i_crea_dato_por_defecto(i_VACIO);
            i_alineaciones_por_defecto(dato);
            i_posicion_t *posicion = i_crea_posicion(fila, columna, fila, columna);
            nuevas.push_back(i_crea_celda(&posicion, &dato));
        }
    apunorde_nousar_inserta_varios_original(pntabla->celdas, nuevas.data(), static_cast<ULONG>(nuevas.size()));
    return !nuevas.empty();
}

// A kind that another page can build again: a combo box only with a builder, never a host's
// component (each is placed by the first grid that shows it).
void comprueba_reconstruible(const i_dato_t *dato)
{
    if (dato->tipo_dato == i_CAJASEL && dato->callback_crea_cajasel == nullptr &&
        dato->entidad.callback_crea_cajasel_sin_dato == nullptr)
        error_interno("", VO_ORIGEN, __LINE__, 0);
    else if (dato->tipo_dato == i_PANEL)
        VO_DEFAULT_ERROR();
}

ULONG lineas_por_pagina(i_paginado_t *paginado)
{
    ULONG lineas = paginado->atributo_num_lineas_por_pagina;
    VO_ASSERT(paginado->atributo_num_lineas_por_pagina > 0 && paginado->atributo_num_lineas_por_pagina <= 100);
    return std::clamp<ULONG>(lineas, 1, 100);
}

// The chain of cells in set order, and with paging on the pages: a block is never cut by a page
// end, and each cell that starts past the page's last row closes exactly one page.
void calcula_cadena_y_paginas(struct pntabla_t *pntabla, i_cache_celdas_t &cache)
{
    i_paginado_t *pag = pntabla->paginado;
    bool con_paginado = pag->con_paginado == CIERTO;
    ULONG lineas = con_paginado ? lineas_por_pagina(pag) : 0;
    arr_ReduceTamanyoULong(pag->filas_inicio_paginas, 0);
    arr_ReduceTamanyoULong(pag->num_filas_paginas, 0);
    cache.pagina_de_fila.assign(con_paginado ? cache.num_filas : 0, ORV2_INDICE_NINGUNO);
    cache.primera_celda_pagina.clear();
    cache.numeros_antes_pagina.clear();
    cache.ultima_numerada_antes_pagina.clear();
    ULONG pagina = 0;
    ULONG primera_fila = 0;
    ULONG ultima_vista = 0;
    ULONG limite = lineas - 1;
    ULONG contador = 0;
    ULONG ultima_numerada = ORV2_INDICE_NINGUNO;
    auto abre_pagina = [&](ULONG indice) {
        cache.primera_celda_pagina.push_back(indice);
        cache.numeros_antes_pagina.push_back(contador);
        cache.ultima_numerada_antes_pagina.push_back(ultima_numerada);
    };
    auto cierra_pagina = [&]() {
        arr_AppendULong(pag->filas_inicio_paginas, primera_fila);
        arr_AppendULong(pag->num_filas_paginas, ultima_vista - primera_fila + 1);
    };
    i_celda_t *anterior = nullptr;
    ULONG num = i_num_celdas(pntabla->celdas);
    if (con_paginado)
        abre_pagina(0);
    for (ULONG i = 0; i < num; ++i) {
        i_celda_t *celda = i_celda(pntabla->celdas, i);
        celda->celda_anterior = anterior;
        celda->celda_siguiente = nullptr;
        if (anterior != nullptr)
            anterior->celda_siguiente = celda;
        anterior = celda;
        if (!con_paginado)
            continue;
        const i_posicion_t *p = celda->posicion;
        comprueba_reconstruible(celda->dato);
        if (p->ind_fila_ini <= limite && p->ind_fila_fin > limite)
            limite = p->ind_fila_fin;
        if (p->ind_fila_ini > limite) {
            cierra_pagina();
            ++pagina;
            primera_fila = limite + 1;
            limite += lineas;
            abre_pagina(i);
        }
        celda->pagina = pagina;
        for (ULONG f = p->ind_fila_ini; f <= p->ind_fila_fin && f < cache.pagina_de_fila.size(); ++f)
            if (cache.pagina_de_fila[f] == ORV2_INDICE_NINGUNO)
                cache.pagina_de_fila[f] = pagina;
        // A later cell that ends above a block keeps the block's last row as the page's.
        ultima_vista = std::max(ultima_vista, p->ind_fila_fin);
        if (p->ind_colu_ini == 0 && (ultima_numerada == ORV2_INDICE_NINGUNO || p->ind_fila_ini > ultima_numerada)) {
            ++contador;
            ultima_numerada = p->ind_fila_ini;
        }
    }
    if (con_paginado)
        cierra_pagina();
}

void calcula_columnas_total(struct pntabla_t *pntabla, i_cache_celdas_t &cache)
{
    cache.celdas_columna_total.clear();
    ULONG num_cab = num_cabeceras(pntabla);
    for (ULONG c = 0; c < num_cab; ++c) {
        const i_cabecera_t *cab = arr_GetPunteroConTipo(pntabla->cabeceras, c, i_cabecera_t);
        if (cab != nullptr && cab->con_total_final == CIERTO)
            cache.celdas_columna_total[c];
    }
    if (cache.celdas_columna_total.empty())
        return;
    ULONG num = i_num_celdas(pntabla->celdas);
    for (ULONG i = 0; i < num; ++i) {
        i_celda_t *celda = i_celda(pntabla->celdas, i);
        const i_posicion_t *p = celda->posicion;
        if (p->ind_colu_ini != p->ind_colu_fin)
            continue;
        if (auto it = cache.celdas_columna_total.find(p->ind_colu_ini); it != cache.celdas_columna_total.end())
            it->second.push_back(celda);
    }
}

// What the cell set gives, worked out again only when the set, the headers or the paging
// changed since the last time.
bool actualiza_cache(struct pntabla_t *pntabla)
{
    i_cache_celdas_t &cache = i_estado(pntabla)->cache;
    const i_paginado_t *pag = pntabla->paginado;
    bool vigente = cache.celdas == pntabla->celdas && cache.num_celdas == i_num_celdas(pntabla->celdas) &&
                   cache.num_cabeceras == num_cabeceras(pntabla) && cache.con_paginado == pag->con_paginado &&
                   cache.lineas_por_pagina == pag->atributo_num_lineas_por_pagina;
    if (vigente)
        return false;
    calcula_dimensiones(pntabla->celdas, cache);
    if (!cache.hay_bloques && rellena_celdas_vacias(pntabla)) {
        // Every row and header now has its cells, so the extent follows without a second walk.
        cache.num_filas = std::max(cache.num_filas, i_num_filas(pntabla->filas));
        cache.num_columnas = std::max(cache.num_columnas, num_cabeceras(pntabla));
    }
    cache.celdas = pntabla->celdas;
    cache.num_celdas = i_num_celdas(pntabla->celdas);
    cache.num_cabeceras = num_cabeceras(pntabla);
    cache.con_paginado = pag->con_paginado;
    cache.lineas_por_pagina = pag->atributo_num_lineas_por_pagina;
    calcula_cadena_y_paginas(pntabla, cache);
    calcula_columnas_total(pntabla, cache);
    cache.pagina_en_cambiador = ORV2_INDICE_NINGUNO;
    return true;
}

VOBOOL cambia_pagina_del_cambiador(void *dato, ULONG grupo)
{
    return i_cambia_pagina(static_cast<struct pntabla_t *>(dato), grupo);
}

}  // namespace

namespace pntabla {

void i_calcula_paginas(struct pntabla_t *pntabla, ULONG fila_foco)
{
    VO_ASSERT_NO_NULL(pntabla->paginado);
    i_paginado_t *pag = pntabla->paginado;
    if (pag == nullptr)
        return;
    actualiza_cache(pntabla);
    if (pag->con_paginado != CIERTO)
        return;
    const i_cache_celdas_t &cache = i_estado(pntabla)->cache;
    ULONG num_paginas = arr_NumElemsULong(pag->filas_inicio_paginas);
    if (fila_foco < cache.pagina_de_fila.size() && cache.pagina_de_fila[fila_foco] != ORV2_INDICE_NINGUNO)
        pag->pagina_actual = cache.pagina_de_fila[fila_foco];
    if (pag->pagina_actual >= num_paginas)
        pag->pagina_actual = num_paginas - 1;
    pag->fila_inicio_pagina_actual = arr_GetULong(pag->filas_inicio_paginas, pag->pagina_actual);
    pag->num_filas_pagina_actual = arr_GetULong(pag->num_filas_paginas, pag->pagina_actual);
    if (cache.pagina_en_cambiador != pag->pagina_actual)
        i_actualiza_textos_paginas(pntabla);
}

void i_actualiza_textos_paginas(struct pntabla_t *pntabla)
{
    i_paginado_t *pag = pntabla->paginado;
    ULONG num = arr_NumElemsULong(pag->filas_inicio_paginas);
    if (pag->mncamgru_paginas != nullptr) {
        ArrCadenaU *textos = arr_CreaCADENA_u(0);
        const WCHAR *pagina = nousar_original_u(msgcomp_pagina);
        for (ULONG i = 0; i < num; ++i)
            arr_AppendCADENAOriginal_u(textos, copiaforu_formatea(u"%s %u", pagina, i + 1));
        mncamgru_define_grupos_con_textos(pag->mncamgru_paginas, textos, pag->pagina_actual);
        arr_DestruyeCADENA_u(&textos);
    }
    i_estado(pntabla)->cache.pagina_en_cambiador = pag->pagina_actual;
    if (pag->panel_paginas != nullptr)
        panel_set_visible_and_resize(pag->panel_paginas, num >= 2 ? CIERTO : FALSO);
}

VOBOOL i_cambia_pagina(struct pntabla_t *pntabla, ULONG pagina)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return CIERTO;
    VO_ASSERT_NO_NULL(pntabla->paginado);
    VO_ASSERT_NO_NULL(pntabla->func_panel_tabla);
    i_paginado_t *pag = pntabla->paginado;
    if (pag == nullptr || pntabla->func_panel_tabla == nullptr)
        return CIERTO;
    VO_ASSERT(pagina < arr_NumElemsULong(pag->filas_inicio_paginas));
    if (pagina >= arr_NumElemsULong(pag->filas_inicio_paginas))
        return CIERTO;
    ULONG primera_fila = arr_GetULong(pag->filas_inicio_paginas, pagina);
    i_olvida_grid(pntabla);
    pntabla->ha_tenido_foco = FALSO;
    // The focus moves to the page's first row.
    i_posicion_t posicion{primera_fila, 0, primera_fila, 0};
    i_set_posicion_foco(pntabla->seleccion, CIERTO, &posicion);
    pag->pagina_actual = pagina;
    i_estado(pntabla)->cache.pagina_en_cambiador = pagina;
    struct Panel_t *nuevo = pntabla->func_panel_tabla(pntabla);
    i_cambia_panel_dinamico_tabla(pntabla, nuevo, CIERTO);
    return CIERTO;
}

mncamgru_t *i_crea_cambiador_paginas(struct pntabla_t *pntabla)
{
    return mncamgru_nousar_crea_izquierda_derecha(0, 0, 0, 0, 0, 0, 0, cambia_pagina_del_cambiador, 0, pntabla, 0, 0, 0);
}

}  // namespace pntabla
