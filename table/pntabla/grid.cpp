// Building the grid of a table: the header groups, the headers, every cell of the page with its
// row number, the totals row and the filler rows, each with its colours and lines, in a grid
// or table layout; then the title, the bottom expansion, the scroll area and the border.
#include "interno.h"

#include <plataforma/cadenas.h>

#include <algorithm>

using namespace pntabla;

namespace {

// The attributes a build reads, each out of range reported once and taken as its default.
struct Atributos {
    // At 1 or 3 construye gives the second selection colour one theme colour, at 2 another, and at
    // 0 it leaves the colour already stored.
    ULONG tipo_muestra_seleccion;
    // 0 means no scroll area at all, 1 and 2 a scrolling panel with a border layout, 3 and 4 a
    // scroll view.
    ULONG tipo_scroll;
    ULONG tipo_borde;
    // Passed on to the cell and header capsules; here it also picks the line height of the scroll
    // area.
    ULONG pegado;
    // At 0 no cell expands in the table layout; at 2 a filler goes under the table, which also
    // changes its last bottom line and the scroll threshold.
    ULONG tipo_expansion;
    // 0 draws no lines, 1 right and bottom ones, 2 bottom ones and 3 right ones.
    ULONG tipo_lineas;
};

// The maximum is itself accepted: with a maximum of 4 and a default of 0, a value of 4 stays 4 and
// a value of 5 is reported and becomes 0.
ULONG acotado(ULONG valor, ULONG maximo, ULONG por_defecto)
{
    if (valor <= maximo)
        return valor;
    VO_DEFAULT_ERROR();
    return por_defecto;
}

Atributos atributos(const struct pntabla_t *pntabla)
{
    // The values are listed in the order of the fields of Atributos, so a field added or moved
    // there must be added or moved here too. The border falls back to 4 and the lines to 1; the
    // others fall back to 0.
    return {acotado(pntabla->seleccion->tipo_muestra_seleccion, 3, 0), acotado(pntabla->atributo_tipo_scroll, 4, 0),
            acotado(pntabla->atributo_tipo_borde_tabla, 4, 4),      acotado(pntabla->atributo_pegado, 3, 0),
            acotado(pntabla->atributo_tipo_expansion, 2, 0),        acotado(pntabla->atributo_tipo_lineas_tabla, 3, 1)};
}

ULONG num_cabeceras(const struct pntabla_t *pntabla)
{
    return arr_NumElemsPunteroConTipo(pntabla->cabeceras, i_cabecera_t);
}

i_cabecera_t *cabecera(const struct pntabla_t *pntabla, ULONG i)
{
    return arr_GetPunteroConTipo(pntabla->cabeceras, i, i_cabecera_t);
}

ULONG num_grupos(const struct pntabla_t *pntabla)
{
    return arr_NumElemsPunteroConTipo(pntabla->grupos_cabeceras, i_grupo_cabeceras_t);
}

i_grupo_cabeceras_t *grupo(const struct pntabla_t *pntabla, ULONG i)
{
    return arr_GetPunteroConTipo(pntabla->grupos_cabeceras, i, i_grupo_cabeceras_t);
}

// A group's upper row, never below its own row: one below it would reach under the header row.
ULONG nivel_superior(const i_grupo_cabeceras_t *g)
{
    return g->nivel_superior >= g->nivel ? g->nivel_superior : g->nivel;
}

// The number of group rows: the largest of the groups' rows and upper rows, plus one.
ULONG num_filas_grupos(const struct pntabla_t *pntabla)
{
    // Without headers there are no group rows, which makes the header row number 0 and leaves the
    // groups undrawn.
    if (pntabla->atributo_con_cabecera != CIERTO)
        return 0;
    ULONG num = 0;
    for (ULONG i = 0; i < num_grupos(pntabla); ++i) {
        const i_grupo_cabeceras_t *g = grupo(pntabla, i);
        VO_ASSERT_NO_NULL(g);
        if (g == nullptr)
            continue;
        VO_ASSERT(g->nivel_superior >= g->nivel);
        // Levels count upwards from the header row, starting at 0. A group with row 0 and upper
        // row 1 needs two rows, so it gives 2 here.
        num = std::max(num, nivel_superior(g) + 1);
    }
    return num;
}

// The lowest group over column `columna`, or none.
const i_grupo_cabeceras_t *grupo_de_columna(const struct pntabla_t *pntabla, ULONG columna)
{
    // Lowest means the smallest level, the group nearest the headers. Between two groups of the
    // same level over the column the first in the array stays, as the comparison is strict.
    const i_grupo_cabeceras_t *r = nullptr;
    for (ULONG i = 0; i < num_grupos(pntabla); ++i) {
        const i_grupo_cabeceras_t *g = grupo(pntabla, i);
        if (g != nullptr && columna >= g->colu_ini && columna <= g->colu_fin && (r == nullptr || g->nivel < r->nivel))
            r = g;
    }
    return r;
}

// What the headers over the columns `colu_ini` to `colu_fin` say.
struct DatosCabeceras {
    // Stays true when the columns have no headers at all; a header with a host panel counts as
    // titled.
    bool todas_sin_titulo = true;
    VOBOOL alguna_estira = FALSO;
    // The undefined mark means that no column so far has set a limit, which is not the same as a
    // sum of 0.
    ULONG ancho_minimo = ORV2_LIMITE_SIN_DEFINIR;
    ULONG longitud_maxima = ORV2_LIMITE_SIN_DEFINIR;
};

// Adds one column's limit to a running sum, skipping columns without one: undefined, 10, undefined
// and 20 give 30.
ULONG suma_limite(ULONG suma, uint16_t valor)
{
    if (valor == ORV2_LIMITE_SIN_DEFINIR)
        return suma;
    ULONG r = (suma == ORV2_LIMITE_SIN_DEFINIR ? 0 : suma) + valor;
    // The cap sits one below the undefined mark, so that a large sum can't be read as having no
    // limit.
    return std::min<ULONG>(r, ORV2_LIMITE_SIN_DEFINIR - 1);
}

DatosCabeceras datos_cabeceras_columnas(const struct pntabla_t *pntabla, ULONG colu_ini, ULONG colu_fin)
{
    DatosCabeceras d;
    ULONG num = num_cabeceras(pntabla);
    // The range includes both ends and is cut at the last header, so a group or cell reaching past
    // the headers is measured by the columns that have one.
    for (ULONG c = colu_ini; c <= colu_fin && c < num; ++c) {
        const i_cabecera_t *cab = cabecera(pntabla, c);
        if (cab == nullptr)
            continue;
        if (cab->titulo != nullptr || cab->panel != nullptr)
            d.todas_sin_titulo = false;
        if (cab->flag == 1)
            d.alguna_estira = CIERTO;
        d.ancho_minimo = suma_limite(d.ancho_minimo, cab->ancho_minimo);
        d.longitud_maxima = suma_limite(d.longitud_maxima, cab->longitud_maxima);
    }
    return d;
}

i_datos_columna_t datos_columna(const struct pntabla_t *pntabla, const i_posicion_t *p)
{
    i_datos_columna_t r;
    // A cell starting past the headers gets the record as it is built by default.
    if (p->ind_colu_ini >= num_cabeceras(pntabla))
        return r;
    const i_cabecera_t *cab = cabecera(pntabla, p->ind_colu_ini);
    if (cab != nullptr) {
        // The title and the edit permission come from the first column of the cell, while the
        // stretch and the limits below are gathered over all its columns.
        r.titulo = cab->titulo;
        r.permite_editar_al_pulsar_etiqueta = cab->permite_editar_al_pulsar_etiqueta;
    }
    DatosCabeceras d = datos_cabeceras_columnas(pntabla, p->ind_colu_ini, p->ind_colu_fin);
    r.puede_estirar = d.alguna_estira;
    r.ancho_minimo = d.ancho_minimo;
    r.longitud_maxima = d.longitud_maxima;
    return r;
}

// Whether any header over the columns lets them stretch (columns beyond the headers do).
VOBOOL puede_estirar_celda(const struct pntabla_t *pntabla, const i_posicion_t *p)
{
    // The last column decides: a cell that starts under a header but ends past the last one can
    // stretch whatever its headers say.
    if (p->ind_colu_fin >= num_cabeceras(pntabla))
        return CIERTO;
    return datos_cabeceras_columnas(pntabla, p->ind_colu_ini, p->ind_colu_fin).alguna_estira;
}

ULONG tipo_linea_inferior(const i_fila_t *fila)
{
    return acotado(fila->tipo_linea_inferior, 2, 1);
}

// The right and bottom frame kinds of a panel over grid rows `fila_fin` and columns `colu_fin`.
struct Marcos {
    ULONG derecho;
    ULONG inferior;
};

// Turns the line kinds of a panel's last row and column into frame kinds, leaving at 0 a side that
// the table's line type excludes. The positions are those of the grid, with the group rows, the
// header row and the number column counted in, because they are compared with the grid's size to
// find the outer edge.
Marcos marcos_celda(const struct pntabla_t *pntabla, const i_contexto_grid_t &k, const Atributos &a, ULONG fila_fin,
                    ULONG colu_fin, ULONG linea_derecha, ULONG linea_inferior)
{
    Marcos m{0, 0};
    if (a.tipo_lineas == 1 || a.tipo_lineas == 3)
        m.derecho = i_tipo_marco_lado(pntabla, colu_fin, k.num_columnas_grid, linea_derecha, FALSO, k.sin_borde);
    if (a.tipo_lineas == 1 || a.tipo_lineas == 2)
        m.inferior = i_tipo_marco_lado(pntabla, fila_fin, k.num_filas_grid, linea_inferior, CIERTO, k.sin_borde);
    return m;
}

// The header: its host panel, or its title over a layer that keeps its least width.
struct Panel_t *crea_comp_cabecera(const WCHAR *titulo, const WCHAR *tooltip, const WCHAR *ayuda, ULONG alineacion,
                                   ULONG ancho_minimo, ULONG longitud_maxima, VOBOOL negrita, ULONG pegado,
                                   i_cabecera_t *con_panel)
{
    // A header with its own panel returns here, so the tooltip, the help text, the alignment and
    // the limits aren't used for it.
    if (con_panel != nullptr && con_panel->panel != nullptr) {
        VO_ASSERT(titulo == NULL);
        // Records that the panel now belongs to a grid. If a later build finds the mark set and
        // the panel pointer null, it knows that the panel went with the earlier grid.
        con_panel->panel_en_grid = CIERTO;
        struct Panel_t *panel = con_panel->panel;
        return pnpanel_encapsula_pegado(panel_getComp(panel));
    }
    struct Componente_t *texto = i_crea_comp_texto(titulo, tooltip, alineacion, negrita, longitud_maxima, CIERTO);
    if (ayuda != nullptr)
        comp_setAyuda_u(texto, ayuda);
    struct Panel_t *capsula = i_encapsula_alineado(texto, alineacion, pegado, CIERTO, CIERTO);
    // The layers share one place: layer 0 is the visible title and a second one, when added, holds
    // padded text that is there for its size. The title must be added first, since layer 0 is the
    // one shown at the end.
    struct Panel_t *panel = panel_creaConDisposicion("cabecera", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(panel, capsula);
    ULONG longitud = titulo != nullptr ? widestr_longitud(titulo) : 0;
    // The padding is added just when the title is shorter than the least width or blank. With a
    // least width of 10, a title of 5 characters gets a layer of 10 characters and a blank one a
    // layer of 20 spaces.
    if (ancho_minimo >= 1 && ancho_minimo <= 65534 &&
        (longitud < ancho_minimo || widestr_es_cadena_en_blanco(titulo) == CIERTO)) {
        WCHAR *relleno = widestr_hay_texto(titulo) == CIERTO ? widestr_pad_cadena(titulo, ancho_minimo)
                                                            : widestr_pad_cadena(u"", 2 * ancho_minimo);
        panel_anade(panel, sttext_creaSimple_u(relleno));
        // The padded string is owned here and is freed once the text component has been made from
        // it.
        widestr_destruye(&relleno);
    }
    dispcapa_muestraCapa(panel, 0);
    return panel;
}

// Stands in for a header when the table has none, so that the column still keeps its least width:
// 8 times the number of characters, or 16 for the 2 of the number column. Below 2, or with no
// limit, the panel has no least size.
struct Panel_t *crea_cabecera_vacia(ULONG ancho_minimo)
{
    struct Panel_t *panel = panel_crea_vacio();
    if (ancho_minimo != ORV2_LIMITE_SIN_DEFINIR && ancho_minimo >= 2)
        comp_setDimMinimaExigida(panel_getComp(panel), 8 * ancho_minimo, 0);
    return panel;
}

// Holds one build: the table, its state, the attributes already checked and the geometry.
// construye fills the geometry and colours in k_ first, because the methods that add headers,
// cells and fillers all read them and place their panels through coloca.
class Constructor {
public:
    Constructor(struct pntabla_t *pntabla, i_estado_t *estado) : t_(pntabla), e_(estado), a_(atributos(pntabla)) {}
    struct Panel_t *construye();

private:
    void anade_cabeceras();
    void anade_celdas();
    void anade_celda(i_celda_t *celda, bool numerada, ULONG numero);
    void anade_numero_fila(i_celda_t *celda, ULONG numero, ULONG fila_ini_grid, ULONG fila_fin_grid,
                           const i_fila_t *fila_fin);
    void anade_filas_minimas();
    // Takes grid positions, not table ones: callers have already added the header rows and the
    // number column and taken away the first row of the page.
    void coloca(ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin, struct Panel_t *panel,
                VOBOOL colocacion, VOBOOL puede_estirar)
    {
        i_coloca_comp_en_grid(k_, fila_ini, colu_ini, fila_fin, colu_fin, panel, colocacion, puede_estirar);
    }
    void apunta(i_celda_t *celda);
    void apunta_botones_editar();
    struct Panel_t *envuelve(struct Panel_t *panel);

    struct pntabla_t *t_;
    i_estado_t *e_;
    Atributos a_;
    // Colours and geometry shared by all the steps; its fields have no meaning until construye has
    // set them.
    i_contexto_grid_t k_;
    // The line thickness for headers, kept apart from that of the cells because it stays 0 when
    // the table has no header.
    ULONG grosor_cabecera_ = 0;
};

void Constructor::anade_cabeceras()
{
    const i_paleta_tabla_t &p = k_.paleta;
    bool con_cabecera = t_->atributo_con_cabecera == CIERTO;
    // G is both the number of group rows and the grid row of the headers: groups take rows 0 to G
    // - 1 and the headers row G.
    ULONG G = k_.fila_cabecera;
    ULONG num = num_cabeceras(t_);
    auto dibuja = [&](struct Panel_t *panel, ULONG colu_fin, ULONG linea_derecha) {
        // Row 0 is passed whatever row the panel is in, so the bottom line is worked out as that
        // of an inner row unless the grid has a single row.
        Marcos m = marcos_celda(t_, k_, a_, 0, colu_fin, linea_derecha, 1);
        // With no header the row holds empty panels that just keep the widths, and a line under
        // them would show as a stray one over the data.
        if (!con_cabecera)
            m.inferior = 0;
        i_aplica_aspecto_celda(panel, p.color_fondo_cabeceras, p.relieve_cabeceras, grosor_cabecera_, m.derecho,
                               m.inferior, p.color_lineas);
    };
    for (ULONG i = 0; G > 0 && i < num_grupos(t_); ++i) {
        const i_grupo_cabeceras_t *g = grupo(t_, i);
        VO_ASSERT_NO_NULL(g);
        if (g == nullptr)
            continue;
        DatosCabeceras d = datos_cabeceras_columnas(t_, g->colu_ini, g->colu_fin);
        struct Panel_t *panel =
            crea_comp_cabecera(g->titulo, g->tooltip, nullptr, 2, g->ancho_minimo, g->longitud_maxima,
                               t_->atributo_con_cabeceras_en_negrita, a_.pegado, nullptr);
        ULONG colu_ini = k_.desplazamiento_columnas + g->colu_ini;
        ULONG colu_fin = k_.desplazamiento_columnas + g->colu_fin;
        dibuja(panel, colu_fin, i_tipo_linea_columna(t_, g->colu_fin));
        // Level 0 is the row just over the headers, G - 1. A level 0 group over columns with no
        // titles goes down to row G and takes the place of their headers. With G = 2, a group from
        // level 0 to upper level 1 fills rows 0 to 1, or 0 to 2 when the columns have no titles.
        ULONG fila_fin = g->nivel == 0 && d.todas_sin_titulo ? G : G - 1 - g->nivel;
        coloca(G - 1 - nivel_superior(g), colu_ini, fila_fin, colu_fin, panel, CIERTO, d.alguna_estira);
    }
    if (t_->atributo_con_columna_posicion == CIERTO) {
        struct Panel_t *panel = con_cabecera ? crea_comp_cabecera(u"", nullptr, nullptr, 2, 2, ORV2_LIMITE_SIN_DEFINIR,
                                                                  t_->atributo_con_cabeceras_en_negrita, a_.pegado,
                                                                  nullptr)
                                             : crea_cabecera_vacia(2);
        dibuja(panel, 0, 1);
        // The corner over the row numbers fills the group rows and the header row as one block and
        // doesn't stretch.
        coloca(0, 0, G, 0, panel, CIERTO, FALSO);
    }
    for (ULONG i = 0; i < num; ++i) {
        i_cabecera_t *cab = cabecera(t_, i);
        VO_ASSERT_NO_NULL(cab);
        if (cab == nullptr)
            continue;
        const i_grupo_cabeceras_t *g = G > 0 ? grupo_de_columna(t_, i) : nullptr;
        // The same test that made the group reach down to the header row: both must agree, or the
        // header and the group would share a cell or leave it empty.
        if (g != nullptr && g->nivel == 0 && datos_cabeceras_columnas(t_, g->colu_ini, g->colu_fin).todas_sin_titulo)
            continue;
        // A header panel placed by an earlier grid died with it: the header shows no title then.
        bool panel_muerto = cab->panel == nullptr && cab->panel_en_grid == CIERTO;
        struct Panel_t *panel =
            con_cabecera ? crea_comp_cabecera(panel_muerto ? nullptr : cab->titulo, cab->tooltip, cab->ayuda,
                                              cab->alineacion, cab->ancho_minimo, cab->longitud_maxima,
                                              t_->atributo_con_cabeceras_en_negrita, a_.pegado, cab)
                         : crea_cabecera_vacia(cab->ancho_minimo);
        ULONG columna = k_.desplazamiento_columnas + i;
        dibuja(panel, columna, acotado(cab->tipo_linea, 2, 1));
        // Below its group's own row: a group over several rows would otherwise overlap it.
        ULONG fila_ini = g != nullptr ? G - g->nivel : 0;
        coloca(fila_ini, columna, G, columna, panel, CIERTO, cab->flag == 1 ? CIERTO : FALSO);
    }
}

// The edit-button cells over each row, for the labels that launch their row's.
void Constructor::apunta_botones_editar()
{
    // Emptied first, so that no cell pointer from an earlier build remains. A button cell spanning
    // rows 3 to 5 is listed under each of the three.
    auto &por_fila = e_->botones_editar_por_fila;
    por_fila.clear();
    ULONG num = i_num_celdas(t_->celdas);
    for (ULONG i = 0; i < num; ++i) {
        i_celda_t *celda = i_celda(t_->celdas, i);
        if (celda->dato == nullptr || celda->dato->tipo_dato != i_BOTON_EDITAR)
            continue;
        for (ULONG f = celda->posicion->ind_fila_ini; f <= celda->posicion->ind_fila_fin; ++f)
            por_fila[f].push_back(celda);
    }
}

// Records a placed cell in the indexes of the grid, once for each row and column it covers, so
// that a cell spanning several is found from any of them.
void Constructor::apunta(i_celda_t *celda)
{
    i_grid_t &g = e_->grid;
    g.celdas.push_back(celda);
    const i_posicion_t *p = celda->posicion;
    for (ULONG f = p->ind_fila_ini; f <= p->ind_fila_fin; ++f) {
        // Rows are kept relative to the page: with a page starting at row 20, row 23 has index 3.
        // The row must not be before the page's first one, as the unsigned subtraction would wrap.
        // Columns below keep their table number.
        ULONG indice = f - g.fila_inicio;
        if (indice >= g.por_fila.size())
            g.por_fila.resize(indice + 1);
        g.por_fila[indice].push_back(celda);
    }
    for (ULONG c = p->ind_colu_ini; c <= p->ind_colu_fin; ++c) {
        if (c >= g.por_columna.size())
            g.por_columna.resize(c + 1);
        g.por_columna[c].push_back(celda);
    }
    const i_dato_t *dato = celda->dato;
    // A cell counts as dependent when it has a visibility callback or a main cell that it is tied
    // to; a text callback also puts it in the list, but doesn't mark its columns.
    bool con_visibilidad = dato->callback_visibilidad_dato != nullptr || celda->celda_principal_asociada != nullptr;
    if (con_visibilidad || dato->callback_texto_dato_dcapa != nullptr)
        g.dependientes.push_back(celda);
    if (con_visibilidad)
        for (ULONG c = p->ind_colu_ini; c <= p->ind_colu_fin; ++c)
            if (std::find(g.columnas_con_visibilidad.begin(), g.columnas_con_visibilidad.end(), c) ==
                g.columnas_con_visibilidad.end())
                g.columnas_con_visibilidad.push_back(c);
}

// Builds the number panel in grid column 0 over the same rows as the cell that opens the row, so a
// cell two rows high has one number two rows high. Its bottom line follows the last of those rows.
void Constructor::anade_numero_fila(i_celda_t *celda, ULONG numero, ULONG fila_ini_grid, ULONG fila_fin_grid,
                                    const i_fila_t *fila_fin)
{
    // The number is padded to two places, so that 7 gives a space before "7." and lines up with
    // "12.".
    WCHAR *texto = copiaforu_formatea(u"%2lu.", numero);
    struct Componente_t *comp =
        i_crea_comp_texto(texto, nullptr, 1, t_->atributo_con_cabeceras_en_negrita, ORV2_LIMITE_SIN_DEFINIR, FALSO);
    widestr_destruye(&texto);
    struct Panel_t *panel = i_encapsula_alineado(comp, 2, a_.pegado, FALSO, CIERTO);
    Marcos m = marcos_celda(t_, k_, a_, fila_fin_grid, 0, 1, tipo_linea_inferior(fila_fin));
    i_aplica_aspecto_celda(panel, k_.paleta.color_fondo_cabeceras, k_.paleta.relieve_cabeceras, k_.grosor, m.derecho,
                           m.inferior, k_.paleta.color_lineas);
    coloca(fila_ini_grid, 0, fila_fin_grid, 0, panel, FALSO, FALSO);
    // The number is registered with the cell that opened the row, not with a cell of its own.
    i_anade_receptores_raton(panel, nullptr, t_, celda);
}

void Constructor::anade_celda(i_celda_t *celda, bool numerada, ULONG numero)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr)
        return;
    const i_posicion_t *p = celda->posicion;
    VO_ASSERT_NO_NULL(celda->posicion);
    if (p == nullptr || celda->dato == nullptr)
        return;
    const i_fila_t *fila_ini = i_fila_existente(t_->filas, p->ind_fila_ini);
    const i_fila_t *fila_fin = i_fila_existente(t_->filas, p->ind_fila_fin);
    VO_ASSERT_NO_NULL(fila_ini);
    VO_ASSERT_NO_NULL(fila_fin);
    // Cells without a position, data or existing rows are left out of the grid and its indexes.
    // The row count has already moved on in anade_celdas, so the number of such a cell is not
    // reused.
    if (fila_ini == nullptr || fila_fin == nullptr)
        return;
    const i_paleta_tabla_t &pal = k_.paleta;
    VOBOOL alternas = t_->con_colores_alternos_en_filas;
    // Colours are settled in two steps: the row's code first, with no colour to fall back on, and
    // then the cell's code with the row's result as its fallback. The relief follows the same
    // path.
    ULONG color_fila = i_color_celda_por_paleta(pal, fila_ini->color, p->ind_fila_ini, alternas, ORV2_INDICE_NINGUNO);
    VOBOOL relieve_fila = i_relieve_por_codigo(pal, fila_ini->color, FALSO);
    // Moves the table row into the grid: with data starting at grid row 2 and the page at row 20,
    // row 23 goes to 2 + 23 - 20 = 5. Adding first keeps the unsigned sum from passing below zero.
    ULONG fila_ini_grid = k_.primera_fila_datos + p->ind_fila_ini - k_.fila_inicio_pagina;
    ULONG fila_fin_grid = k_.primera_fila_datos + p->ind_fila_fin - k_.fila_inicio_pagina;
    if (numerada && t_->atributo_con_columna_posicion == CIERTO)
        anade_numero_fila(celda, numero, fila_ini_grid, fila_fin_grid, fila_fin);
    celda->color_fondo_rgb = i_color_celda_por_paleta(pal, celda->color, p->ind_fila_ini, alternas, color_fila);
    VOBOOL relieve = i_relieve_por_codigo(pal, celda->color, relieve_fila);
    struct Panel_t *panel = i_crea_comp_celda(celda, celda->color_fondo_rgb, t_, datos_columna(t_, p), fila_ini->con_entrada);
    ULONG colu_ini_grid = k_.desplazamiento_columnas + p->ind_colu_ini;
    ULONG colu_fin_grid = k_.desplazamiento_columnas + p->ind_colu_fin;
    Marcos m = marcos_celda(t_, k_, a_, fila_fin_grid, colu_fin_grid, i_tipo_linea_columna(t_, p->ind_colu_fin),
                            tipo_linea_inferior(fila_fin));
    i_aplica_aspecto_celda(panel, celda->color_fondo_rgb, relieve, k_.grosor, m.derecho, m.inferior, pal.color_lineas);
    // In the grid layout the headers have already fixed the widths of the columns, so cells pass
    // FALSO and leave them alone. In the table layout each cell states whether it expands.
    coloca(fila_ini_grid, colu_ini_grid, fila_fin_grid, colu_fin_grid, panel, k_.en_tabla ? CIERTO : FALSO,
           puede_estirar_celda(t_, p));
    // Stored before the calls that update the text state and the selection colour, since those are
    // given the cell and not the panel.
    celda->comp = panel;
    i_actualiza_activo_texto_dcapa(celda);
    i_anade_receptores_raton(panel, i_comp_dato(celda->dato, FALSO), t_, celda);
    const i_seleccion_t *s = t_->seleccion;
    i_aplica_color_seleccion(celda, s->color_seleccion_1, s->color_seleccion_2, s->color_seleccion_3);
    apunta(celda);
}

// The cells of the page shown, in set order, each opening a numbered row when it starts a row
// at column 0; numbers go on across pages.
void Constructor::anade_celdas()
{
    const i_paginado_t *pag = t_->paginado;
    const i_cache_celdas_t &cache = e_->cache;
    ULONG num = i_num_celdas(t_->celdas);
    ULONG inicio = 0;
    ULONG contador = 0;
    ULONG ultima_numerada = ORV2_INDICE_NINGUNO;
    // A page starts from what was kept for it: its first cell, the numbers used before it and the
    // last row numbered. Without this the numbers would start again at 1 on each page.
    if (pag->con_paginado == CIERTO && pag->pagina_actual < cache.primera_celda_pagina.size()) {
        inicio = cache.primera_celda_pagina[pag->pagina_actual];
        contador = cache.numeros_antes_pagina[pag->pagina_actual];
        ultima_numerada = cache.ultima_numerada_antes_pagina[pag->pagina_actual];
    }
    for (ULONG i = inicio; i < num; ++i) {
        i_celda_t *celda = i_celda(t_->celdas, i);
        if (celda == nullptr || celda->posicion == nullptr)
            continue;
        // The loop starts at the page's first cell, so the first cell of another page marks the
        // end of this one.
        if (pag->con_paginado == CIERTO && celda->pagina != pag->pagina_actual)
            break;
        const i_posicion_t *p = celda->posicion;
        // Requiring a later row keeps a second cell at column 0 of the same row from taking a
        // number. Cells at column 0 of rows 0, 0 and 2 give number 1, none and number 2: the count
        // is of rows opened, not of table rows.
        bool numerada = p->ind_colu_ini == 0 && (ultima_numerada == ORV2_INDICE_NINGUNO || p->ind_fila_ini > ultima_numerada);
        if (numerada) {
            ++contador;
            ultima_numerada = p->ind_fila_ini;
        }
        anade_celda(celda, numerada, contador);
    }
}

// Rows drawn empty up to the table's least number of rows, under the rows shown (and under the
// totals row when there is one).
void Constructor::anade_filas_minimas()
{
    // With 3 rows shown and a minimum of 5, rows 3 and 4 are drawn empty, or none when no minimum
    // is set. They cover the columns that have headers, and the number column is left without
    // panels.
    ULONG minimo = t_->atributo_num_minimo_filas_tabla;
    ULONG filas = k_.num_filas_datos;
    if (minimo == ORV2_INDICE_NINGUNO || filas >= minimo)
        return;
    const i_paleta_tabla_t &pal = k_.paleta;
    ULONG desplazamiento_totales = i_hay_total_final(t_) == CIERTO ? 1 : 0;
    ULONG num = num_cabeceras(t_);
    for (ULONG i = filas; i < minimo; ++i) {
        bool alternas = t_->atributo_filas_vacias_alternas == CIERTO;
        // The parity goes on from the rows shown: after rows 0 to 2, row 3 takes the alternate
        // colour and row 4 the plain one.
        ULONG fondo = alternas && i % 2 == 1 ? pal.color_fondo_filas_alternas : pal.color_fondo_filas;
        // Without alternate colours the lines take the background colour, so they keep their
        // thickness but can't be seen.
        ULONG color_marco = alternas ? pal.color_lineas : fondo;
        // construye puts the totals row right after the rows shown, so the fillers move down by
        // one when it exists.
        ULONG fila_grid = k_.primera_fila_datos + i + desplazamiento_totales;
        for (ULONG c = 0; c < num; ++c) {
            struct Panel_t *panel = i_crea_comp_celda_vacia(a_.pegado);
            ULONG columna = k_.desplazamiento_columnas + c;
            Marcos m = marcos_celda(t_, k_, a_, fila_grid, columna, i_tipo_linea_columna(t_, c), 1);
            i_aplica_aspecto_celda(panel, fondo, FALSO, k_.grosor, m.derecho, m.inferior, color_marco);
            coloca(fila_grid, columna, fila_grid, columna, panel, FALSO, FALSO);
            i_anade_receptores_raton(panel, nullptr, t_, nullptr);
        }
    }
}

// The title over the grid.
struct Panel_t *titulo_y_tabla(struct pntabla_t *pntabla, const i_contexto_grid_t &k, const Atributos &a,
                               struct Panel_t *grid)
{
    struct Panel_t *titulo =
        crea_comp_cabecera(pntabla->titulo_tabla, nullptr, nullptr, acotado(pntabla->alineacion_titulo_tabla, 10, 2), 10,
                           ORV2_LIMITE_SIN_DEFINIR, CIERTO, a.pegado, nullptr);
    // The title is treated as row 0 of a grid of two rows and one column. It is then not the last
    // row, so it can have a line below, but it is the last column, so an ordinary right line is
    // dropped. The copy leaves the table's own geometry as it was.
    i_contexto_grid_t dos_filas = k;
    dos_filas.num_filas_grid = 2;
    dos_filas.num_columnas_grid = 1;
    Marcos m = marcos_celda(pntabla, dos_filas, a, 0, 0, 1, 1);
    i_aplica_aspecto_celda(titulo, k.paleta.color_fondo_titulo, k.paleta.relieve_titulo, k.grosor, m.derecho,
                           m.inferior, k.paleta.color_lineas);
    struct Panel_t *caja = panel_creaConDisposicion("tit_y_tabla", dispcaja_creaCajaVertical());
    panel_anadePanel(caja, titulo);
    panel_anadePanel(caja, grid);
    panel_alinearPegado(caja, 2);
    panel_alinearPegado(caja, 7);
    return caja;
}

// Puts the table at the north and an empty panel in the centre, under it. The empty panel has
// mouse receivers too, with no cell attached.
struct Panel_t *expansion_inferior(struct pntabla_t *pntabla, const i_contexto_grid_t &k, struct Panel_t *panel)
{
    struct Panel_t *relleno = panel_crea_vacio();
    if (k.paleta.color_fondo_expansion != ORV2_INDICE_NINGUNO)
        comp_setColorFondo(panel_getComp(relleno), k.paleta.color_fondo_expansion);
    i_anade_receptores_raton(relleno, nullptr, pntabla, nullptr);
    struct Panel_t *caja = panel_creaConDisposicion("con_expansion_inferior", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(caja, panel, DISPBORDE_NORTE);
    panel_setEnBorde(caja, relleno, DISPBORDE_CENTRO);
    return caja;
}

// The visible height of a scroll area: 20 or 18 pixels a line for the least number of rows, or 5.
ULONG alto_scroll_por_lineas(ULONG minimo, ULONG pegado)
{
    // A minimum of 3 counts as 5 lines, giving a height of 100 when pegado is 0; a minimum of 10
    // with another pegado gives 180.
    ULONG lineas = minimo == ORV2_INDICE_NINGUNO || minimo <= 5 ? 5 : minimo;
    return lineas * (pegado == 0 ? 20 : 18);
}

struct Panel_t *crea_panel_scroll(struct pntabla_t *pntabla, const Atributos &a, ULONG num_filas, ULONG color_fondo,
                                  struct Panel_t *panel)
{
    return i_crea_panel_scroll(panel, a.tipo_scroll, num_filas, pntabla->atributo_num_minimo_filas_tabla,
                               a.tipo_expansion, a.pegado, color_fondo, &pntabla->panel_scroll);
}

// Kinds 1 and 2 wrap the panel in a new one, while 3 and 4 set the border on the panel itself.
// Callers must go on with the panel returned, which may not be the one they gave.
struct Panel_t *aplica_tipo_borde(struct Panel_t *panel, ULONG tipo_borde)
{
    switch (tipo_borde) {
    case 1:
    case 2: {
        struct Panel_t *bordes = pnpanel_encapsula_panel_en_bordes(panel);
        pnfondo_set_tipo_marco(bordes, 4);
        return bordes;
    }
    case 3:
        panel_setBorde(panel);
        return panel;
    case 4:
        comp_setTipoBorde(panel_getComp(panel), 3);
        return panel;
    default:
        return panel;
    }
}

// The order sets what contains what: the title and the filler go in before the scroll area, so
// they are part of its content, and the border goes round the result.
struct Panel_t *Constructor::envuelve(struct Panel_t *panel)
{
    if (t_->titulo_tabla != nullptr)
        panel = titulo_y_tabla(t_, k_, a_, panel);
    if (a_.tipo_expansion == 2)
        panel = expansion_inferior(t_, k_, panel);
    panel = crea_panel_scroll(t_, a_, k_.num_filas_datos, k_.paleta.color_fondo_grid, panel);
    return aplica_tipo_borde(panel, a_.tipo_borde);
}

struct Panel_t *Constructor::construye()
{
    // Colours and lines.
    k_.paleta = i_colores_paleta_tabla(t_->tipo_paleta_colores, a_.tipo_lineas);
    // The thickness, the border and the expansion type must be known before any panel is made,
    // because frames and placing depend on them.
    k_.grosor = t_->atributo_linea_gruesa == CIERTO ? pnpaleta_tamano(1) : 0;
    grosor_cabecera_ = t_->atributo_con_cabecera == CIERTO ? k_.grosor : 0;
    k_.sin_borde = a_.tipo_borde == 0 ? CIERTO : FALSO;
    k_.tipo_expansion = a_.tipo_expansion;
    // The earlier grid is let go before the pages are worked out again and before its lists are
    // replaced below.
    if (!e_->grid.celdas.empty())
        i_olvida_grid(t_);
    // The pages, the cell chain and the empty cells.
    i_calcula_paginas(t_, t_->seleccion->posicion_foco->ind_fila_ini);
    const i_cache_celdas_t &cache = e_->cache;
    // Set before the cells are added, as each one is given the selection colours when it is
    // placed.
    if (a_.tipo_muestra_seleccion == 1 || a_.tipo_muestra_seleccion == 3)
        t_->seleccion->color_seleccion_2 = pnpaleta_color_rgbe_tema_fondo(78);
    else if (a_.tipo_muestra_seleccion == 2)
        t_->seleccion->color_seleccion_2 = pnpaleta_color_rgbe_tema_fondo(79);
    // Geometry.
    const i_paginado_t *pag = t_->paginado;
    ULONG G = num_filas_grupos(t_);
    // The mark for no minimum becomes 0, so that the maximum taken below doesn't use it as a
    // number of rows.
    ULONG minimo = t_->atributo_num_minimo_filas_tabla == ORV2_INDICE_NINGUNO ? 0 : t_->atributo_num_minimo_filas_tabla;
    k_.fila_cabecera = G;
    k_.primera_fila_datos = G + 1;
    k_.desplazamiento_columnas = t_->atributo_con_columna_posicion == CIERTO ? 1 : 0;
    k_.fila_inicio_pagina = pag->con_paginado == CIERTO ? pag->fila_inicio_pagina_actual : 0;
    k_.num_filas_datos = pag->con_paginado == CIERTO ? pag->num_filas_pagina_actual : cache.num_filas;
    ULONG filas_datos = std::max(k_.num_filas_datos, minimo);
    k_.num_columnas_grid = k_.desplazamiento_columnas + std::max(num_cabeceras(t_), cache.num_columnas);
    // Group rows, header row, data or minimum rows, and totals. With 2 group rows, 10 data rows, a
    // minimum of 12 and a totals row, that is 2 + 1 + 12 + 1 = 16.
    k_.num_filas_grid = G + 1 + filas_datos + (i_hay_total_final(t_) == CIERTO ? 1 : 0);
    // The grid layout takes one panel per cell, so blocks of cells and header groups need the
    // table layout. A table with no headers uses it too.
    k_.en_tabla = cache.hay_bloques || G > 0 || num_cabeceras(t_) == 0;
    struct Disposicion_t *disposicion =
        k_.en_tabla ? disptabla_crea() : dispcaja_creaGrid(k_.num_filas_grid, k_.num_columnas_grid);
    k_.grid = panel_creaConDisposicion("tabla", disposicion);
    // The indexes start empty, with the page's first row set before any cell is recorded, since
    // row indexes are measured from it.
    e_->grid = i_grid_t{};
    e_->grid.fila_inicio = k_.fila_inicio_pagina;
    // The sizes reserved, such as four cells a row on a page, are a guess that saves
    // reallocations; the lists still grow past them.
    e_->grid.celdas.reserve(pag->con_paginado == CIERTO ? 4 * k_.num_filas_datos : cache.num_celdas);
    e_->grid.por_fila.reserve(k_.num_filas_datos);
    e_->grid.por_columna.reserve(cache.num_columnas);
    // Contents.
    if (t_->atributo_editar_al_pulsar_sobre_un_campo_etiqueta == CIERTO)
        apunta_botones_editar();
    anade_cabeceras();
    anade_celdas();
    if (i_hay_total_final(t_) == CIERTO)
        i_anade_fila_totales(t_, k_, k_.primera_fila_datos + k_.num_filas_datos);
    anade_filas_minimas();
    // The table layout is closed after headers, cells, totals and fillers are all in place.
    if (k_.en_tabla)
        disptabla_cierra_disposicion_sin_comprobar_vacio(k_.grid);
    else if (num_cabeceras(t_) > 0) {
        panel_alinearPegado(k_.grid, 2);
        panel_alinearPegado(k_.grid, 7);
    }
    if (k_.paleta.color_fondo_grid != ORV2_INDICE_NINGUNO)
        comp_setColorFondo(panel_getComp(k_.grid), k_.paleta.color_fondo_grid);
    struct Panel_t *panel = envuelve(k_.grid);
    // The outermost panel is kept, with title, scroll area and border, while k_.grid stays the
    // inner grid of cells.
    t_->panel_grid = panel;
    i_actualiza_visibilidad_celdas(t_, e_->grid.celdas);
    comp_puedeTenerFoco(panel_getComp(panel), CIERTO);
    i_anade_receptores_grid(t_, panel);
    // The button lists serve just the making of the cells, so they are emptied rather than left
    // holding cell pointers between builds.
    e_->botones_editar_por_fila.clear();
    return panel;
}

}  // namespace

namespace pntabla {

ULONG i_tipo_linea_columna(const struct pntabla_t *pntabla, ULONG columna)
{
    if (columna >= num_cabeceras(pntabla))
        return 1;
    const i_cabecera_t *cab = cabecera(pntabla, columna);
    return cab != nullptr ? acotado(cab->tipo_linea, 2, 1) : 1;
}

// Chooses the frame of one side from its line kind and its place among `num` rows or columns: 0
// none, 1 ordinary, 2 the stronger one.
ULONG i_tipo_marco_lado(const struct pntabla_t *pntabla, ULONG posicion, ULONG num, ULONG tipo_linea,
                        VOBOOL lado_inferior, VOBOOL sin_borde)
{
    switch (tipo_linea) {
    case 0:
        return 0;
    case 1:
        if (num == 0)
            return 0;
        // An ordinary line separates neighbours, so the last position has none. With 5 columns,
        // column 3 gets its line and column 4 doesn't.
        if (posicion + 1 != num)
            return 1;
        // The bottom of the last row does keep its line when a filler follows below or when the
        // table has no border to close it.
        if (lado_inferior == CIERTO && (pntabla->atributo_tipo_expansion == 2 || sin_borde == CIERTO))
            return 1;
        return 0;
    // Kind 2 is drawn at the outer edge as well.
    case 2:
        return num == 0 ? 0 : 2;
    default:
        VO_DEFAULT_ERROR();
        return 0;
    }
}

void i_aplica_aspecto_celda(struct Panel_t *panel, ULONG color_fondo, VOBOOL relieve, ULONG grosor, ULONG marco_derecho,
                            ULONG marco_inferior, ULONG color_lineas)
{
    // With relief the panel is drawn as a cylinder: the right frame is passed as 6, 7 or 8, while
    // the bottom frame, the thickness and the line colour aren't used.
    if (relieve == CIERTO) {
        pnfondo_set_apariencia_cilindro(panel_getComp(panel), color_fondo, 0.2, 0.15, 1, 1, 6, 0.2, 0.05, 1, 0, 6,
                                        6 + std::min<ULONG>(marco_derecho, 2));
        return;
    }
    i_marco_t derecho = i_grosor_y_color_marco(marco_derecho, color_lineas);
    i_marco_t inferior = i_grosor_y_color_marco(marco_inferior, color_lineas);
    pnfondo_set_apariencia_panel_plano_ex(panel, color_fondo, grosor, 0, ORV2_INDICE_NINGUNO, grosor, derecho.grosor,
                                          derecho.color, grosor, 0, ORV2_INDICE_NINGUNO, grosor, inferior.grosor,
                                          inferior.color);
}

void i_coloca_comp_en_grid(const i_contexto_grid_t &k, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin, ULONG colu_fin,
                           struct Panel_t *panel, VOBOOL colocacion, VOBOOL puede_estirar)
{
    struct Componente_t *comp = panel_getComp(panel);
    if (k.en_tabla) {
        // Expansion needs three things together: a call that sets the placing, columns that may
        // stretch and a table whose expansion type isn't 0.
        VOBOOL expande =
            colocacion == CIERTO && puede_estirar == CIERTO && k.tipo_expansion != 0 ? CIERTO : FALSO;
        if (fila_ini == fila_fin && colu_ini == colu_fin) {
            disptabla_setEnCelda(k.grid, comp, fila_ini, colu_ini, 0, expande);
            disptabla_setCeldaSinMargenes(k.grid, fila_ini, colu_ini);
        } else {
            disptabla_setEnBloque(k.grid, comp, fila_ini, colu_ini, fila_fin, colu_fin, 0, expande);
            disptabla_setBloqueSinMargenes(k.grid, fila_ini, colu_ini, fila_fin, colu_fin);
        }
        // For a block the expansion is set on its first cell.
        disptabla_setExpansionEnCelda(k.grid, fila_ini, colu_ini, expande);
        return;
    }
    ULONG ind_fila_ini_grid = fila_ini;
    ULONG ind_fila_fin_grid = fila_fin;
    ULONG ind_colu_ini_grid = colu_ini;
    ULONG ind_colu_fin_grid = colu_fin;
    // This layout has no blocks, so the panel must cover a single cell; it is placed by its first
    // row and column.
    VO_ASSERT(ind_fila_ini_grid == ind_fila_fin_grid);
    VO_ASSERT(ind_colu_ini_grid == ind_colu_fin_grid);
    panel_setEnGrid(k.grid, fila_ini, colu_ini, panel);
    // Calls with `colocacion` fix a column that may not stretch; the rest leave its width as it
    // stands.
    if (colocacion == CIERTO && puede_estirar != CIERTO)
        panel_setColumnaDeTamanoFijo(k.grid, colu_ini);
}

// Gives an empty panel, not null, when the table, its paging, its selection or its focus position
// is missing. construye reads the last three without testing them.
struct Panel_t *i_panel_tabla(struct pntabla_t *pntabla)
{
    VO_ASSERT_NO_NULL(pntabla);
    if (pntabla == nullptr)
        return panel_crea_vacio();
    VO_ASSERT_NO_NULL(pntabla->paginado);
    VO_ASSERT_NO_NULL(pntabla->seleccion);
    if (pntabla->paginado == nullptr || pntabla->seleccion == nullptr)
        return panel_crea_vacio();
    VO_ASSERT_NO_NULL(pntabla->seleccion->posicion_foco);
    if (pntabla->seleccion->posicion_foco == nullptr)
        return panel_crea_vacio();
    return Constructor(pntabla, i_estado(pntabla)).construye();
}

}  // namespace pntabla

namespace pntabla {

struct Panel_t *i_crea_panel_scroll(struct Panel_t *panel, ULONG tipo_scroll, ULONG num_filas, ULONG minimo,
                                    ULONG tipo_expansion, ULONG pegado, ULONG color_fondo, struct Panel_t **panel_scroll)
{
    // The filler of expansion type 2 adds one row to what fits. With a minimum of 10 rows,
    // scrolling starts at 11 rows, or at 12 with the filler.
    ULONG umbral = minimo == ORV2_INDICE_NINGUNO ? minimo : minimo + (tipo_expansion == 2 ? 1 : 0);
    // With no minimum set, the number of rows can't call for scrolling; scroll type 2 together
    // with expansion type 2 asks for it whatever the rows.
    bool necesita = (umbral != ORV2_INDICE_NINGUNO && num_filas > umbral) || (tipo_scroll == 2 && tipo_expansion == 2);
    if (tipo_scroll == 0 || !necesita) {
        // With no scroll area the content panel itself is handed back as the scroll panel, so the
        // caller's pointer is set on both paths.
        if (panel_scroll != nullptr)
            *panel_scroll = panel;
        return panel;
    }
    ULONG alto = alto_scroll_por_lineas(minimo, pegado);
    struct Panel_t *scroll = nullptr;
    switch (tipo_scroll) {
    case 1:
    case 2:
        scroll = panel_creaConDisposicionConScroll_ex("scroll_pntabla", dispborde_creaDisposicionEnBordes(),
                                                      tipo_scroll == 1 ? 5 : 8, tipo_scroll == 1 ? 0 : 10, alto);
        panel_setEnBorde(scroll, panel, DISPBORDE_CENTRO);
        break;
    // Takes types 3 and 4, which differ in one argument of the scroll view, and also any other
    // value, as the range isn't checked here.
    default:
        scroll = pnscrollview_crea(panel, pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(), tipo_scroll == 3 ? 0 : 1, 1,
                                   10, alto);
        break;
    }
    if (color_fondo != ORV2_INDICE_NINGUNO)
        comp_setColorFondo(panel_getComp(scroll), color_fondo);
    // The caller's pointer gets the panel that scrolls, while the function returns the bordered
    // panel around it; the two differ on this path.
    if (panel_scroll != nullptr)
        *panel_scroll = scroll;
    struct Panel_t *bordes = panel_creaConDisposicion("bordes", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(bordes, scroll, DISPBORDE_CENTRO);
    return bordes;
}

}  // namespace pntabla
