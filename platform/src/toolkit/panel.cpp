// Panels: creation, children and their placement, placement data.
#define VO_ORIGEN "toolkit"

#include "comprobaciones.h"
#include "eventos.h"
#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <algorithm>

// Builds panels around a layout, puts children into them and stores their placement and look. Each
// call that adds a child ends in coloca, which checks it, hooks it into the tree, claims its cells
// in a grid or table layout and shows it if the dialog is already open. The caller then writes its
// own detail, such as border, proportion or expansion, into the child's colocacion. The panel_set*
// placement calls go through coloca_o_recoloca, so a child already in the panel is adjusted
// instead of refused. Calls tied to one kind of layout first pass con_capas, dinamico or
// con_tabla, which report a panel of another kind.
Panel_t::Panel_t(const char *n, Disposicion_t *d) : Componente_t(tk::Tipo::Panel, n), disposicion(d)
{
}

// The background image is a raw pointer, so it has to be released by hand here.
Panel_t::~Panel_t()
{
    imagen_destruye(&imagen_fondo);
}

namespace {

// A macro and not a function, so that __LINE__ is the line of the public call and the report
// points there. It yields the panel itself or null, which lets callers test it or return it
// directly.
#define PANEL(panel) tk::presente((panel), "(panel) != NULL", __LINE__)

// Reads through both pointers without a check, so the panel must already have passed PANEL or an
// equal test.
tk::TipoDisposicion tipo_de(const Panel_t *panel)
{
    return panel->disposicion->tipo;
}

// These are the layouts that track their cells in ocupadas. For the others the cell functions
// below do nothing, even when a row and column are given.
bool es_cuadricula(tk::TipoDisposicion tipo)
{
    return tipo == tk::TipoDisposicion::Grid || tipo == tk::TipoDisposicion::GridColumnasIguales ||
           tipo == tk::TipoDisposicion::Tabla;
}

// A block of cells where a child goes.
struct Celdas {
    // Rows and columns count from 0, and both ends are inclusive: {1, 0, 2, 1} covers rows 1 and 2
    // in columns 0 and 1, four cells in all. A single cell has equal start and end.
    ULONG fila;
    ULONG columna;
    ULONG fila_fin;
    ULONG columna_fin;
};

// Adds a child where the layout puts it by default (in a grid or table layout, at `celdas`
// when given, else in the next free cell), then lets the caller adjust its placement.
Componente_t *coloca(Panel_t *panel, Componente_t *hijo, const Celdas *celdas = nullptr)
{
    if (PANEL(panel) == nullptr || hijo == nullptr) {
        VO_ASSERT_NO_NULL(hijo);
        // The caller hands the child over, so with no panel to hold it the child is destroyed
        // here.
        if (panel == nullptr)
            tk::destruye(hijo);
        return nullptr;
    }
    // All refusals come before the first change, so a refused child leaves the panel as it was,
    // and a dynamic panel keeps its present content. A refused child is not destroyed on these
    // paths. The null result tells callers to leave the placement data alone.
    if (hijo->padre != nullptr || hijo == panel || hijo->tipo == tk::Tipo::Dialogo) {
        VO_ASSERT(hijo->padre == NULL);
        return nullptr;
    }
    // Placed inside its own descendant, it would become its own ancestor.
    if (tk::en_arbol(panel, hijo)) {
        VO_ASSERT(!tk::en_arbol(panel, hijo));
        return nullptr;
    }
    Disposicion_t *d = panel->disposicion.get();
    if (d->tipo == tk::TipoDisposicion::Dinamica && !panel->hijos.empty()) {
        // A dynamic panel holds one content: the new one replaces it.
        tk::destruye(panel->hijos.front());
    }
    tk::engancha(panel, hijo);
    if (es_cuadricula(d->tipo)) {
        // Given cells are used as they are and do not advance siguiente_celda; just the automatic
        // branch does.
        Celdas en{};
        if (celdas != nullptr) {
            en = *celdas;
        } else {
            // Cells fill row by row: with 3 columns and siguiente_celda at 4, the child goes to
            // row 4 / 3 = 1, column 4 % 3 = 1. A layout with 0 columns counts as one column, which
            // avoids a division by zero and stacks the children downwards.
            ULONG columnas = d->columnas > 0 ? d->columnas : 1;
            en.fila = en.fila_fin = d->siguiente_celda / columnas;
            en.columna = en.columna_fin = d->siguiente_celda % columnas;
            ++d->siguiente_celda;
        }
        tk::ocupa_celdas(panel, hijo, en.fila, en.columna, en.fila_fin, en.columna_fin);
    }
    // The first child of a layered panel becomes the visible layer. Later ones leave the choice as
    // it is until dispcapa_muestraCapa changes it.
    if (d->tipo == tk::TipoDisposicion::Capas && d->capa_visible == VO_ULONG_NINGUNO)
        d->capa_visible = 0;
    // Comes after the child has its parent and its cells, so what is shown is already in the tree.
    // While the dialog is not open, nothing is shown here.
    if (tk::en_dialogo_abierto(panel))
        tk::muestra_nuevos(hijo);
    return hijo;
}

// A child placed again by a panel_set* call keeps its place in the order.
Componente_t *coloca_o_recoloca(Panel_t *panel, Componente_t *hijo, const Celdas *celdas = nullptr)
{
    // The test for a null panel matters because a child without a parent also has padre equal to
    // null. Without it, a null panel would look like the child's own parent and skip the report
    // and the clean-up in coloca.
    if (hijo != nullptr && hijo->padre == panel && panel != nullptr) {
        // Without cells there is nothing to move: the caller just overwrites its own field, such
        // as the border or the proportion.
        if (celdas != nullptr)
            tk::ocupa_celdas(panel, hijo, celdas->fila, celdas->columna, celdas->fila_fin, celdas->columna_fin);
        return hijo;
    }
    return coloca(panel, hijo, celdas);
}

}  // namespace

namespace tk {

// Moves a child to a block of cells, or puts it there for the first time. Both ends are inclusive.
void ocupa_celdas(Panel_t *panel, Componente_t *hijo, ULONG fila, ULONG columna, ULONG fila_fin, ULONG columna_fin)
{
    Disposicion_t *d = panel->disposicion.get();
    if (!es_cuadricula(d->tipo))
        return;
    // Must run before the new coordinates are stored, since libera_celdas finds the old cells
    // through colocacion. Otherwise a moved child would go on holding the cells it left.
    libera_celdas(panel, hijo);
    Colocacion &k = hijo->colocacion;
    k.fila = fila;
    k.columna = columna;
    k.fila_fin = fila_fin;
    k.columna_fin = columna_fin;
    bool libre = true;
    // The extra test ends the loop at VO_ULONG_NINGUNO, which marks the absence of a row or column
    // and so is not a cell to claim. It also stops a loop whose end is that value.
    for (ULONG f = fila; f <= fila_fin && f != VO_ULONG_NINGUNO; ++f)
        for (ULONG c = columna; c <= columna_fin && c != VO_ULONG_NINGUNO; ++c) {
            // The call stands to the left of && on purpose: after one clash the remaining cells
            // are still claimed. With the operands swapped, the first taken cell would end the
            // claiming for the rest of the block.
            libre = d->ocupadas.ocupa(f, c, hijo) && libre;
        }
    // Two children in one cell would be drawn over each other.
    VO_ASSERT(libre);
}

// Gives back the block recorded in the child's colocacion. The coordinates themselves stay, so a
// caller that needs them changed must do that afterwards.
void libera_celdas(Componente_t *padre, Componente_t *hijo)
{
    // Guards the cast below: a parent of another type has no layout and so no cells.
    if (padre->tipo != Tipo::Panel)
        return;
    Disposicion_t *d = static_cast<Panel_t *>(padre)->disposicion.get();
    const Colocacion &k = hijo->colocacion;
    // A child that has no row or no column yet holds nothing to give back.
    if (!es_cuadricula(d->tipo) || k.fila == VO_ULONG_NINGUNO || k.columna == VO_ULONG_NINGUNO)
        return;
    for (ULONG f = k.fila; f <= k.fila_fin && f != VO_ULONG_NINGUNO; ++f)
        for (ULONG c = k.columna; c <= k.columna_fin && c != VO_ULONG_NINGUNO; ++c)
            d->ocupadas.libera(f, c, hijo);
}

}  // namespace tk

extern "C" {

// The layout creators return a new object on the heap, which the caller passes to one panel; from
// then on the panel holds it.
struct Disposicion_t *dispcaja_creaCajaHorizontal(void)
{
    return new Disposicion_t{tk::TipoDisposicion::CajaHorizontal};
}

struct Disposicion_t *dispcaja_creaCajaVertical(void)
{
    return new Disposicion_t{tk::TipoDisposicion::CajaVertical};
}

// The column count decides where children added without a cell wrap to the next row.
struct Disposicion_t *dispcaja_creaGrid(ULONG filas, ULONG columnas)
{
    return new Disposicion_t{tk::TipoDisposicion::Grid, filas, columnas};
}

struct Disposicion_t *dispcaja_creaGridColumnasIguales(ULONG filas, ULONG columnas)
{
    return new Disposicion_t{tk::TipoDisposicion::GridColumnasIguales, filas, columnas};
}

struct Disposicion_t *dispborde_creaDisposicionEnBordes(void)
{
    return new Disposicion_t{tk::TipoDisposicion::Bordes};
}

struct Disposicion_t *dispcapa_creaDisposicionEnCapas(void)
{
    return new Disposicion_t{tk::TipoDisposicion::Capas};
}

// Differs from the plain layered layout just in this flag; placement and the choice of the visible
// layer work alike.
struct Disposicion_t *dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible(void)
{
    auto *d = new Disposicion_t{tk::TipoDisposicion::Capas};
    d->solo_capa_visible = true;
    return d;
}

struct Disposicion_t *dispporc_creaCajaHorizontal(void)
{
    return new Disposicion_t{tk::TipoDisposicion::ProporcionHorizontal};
}

struct Disposicion_t *dispporc_creaCajaVertical(void)
{
    return new Disposicion_t{tk::TipoDisposicion::ProporcionVertical};
}

// A null layout is reported and replaced by a vertical box, so that the panel still has the layout
// that tipo_de and coloca read without a check.
struct Panel_t *panel_creaConDisposicion(const char *nombre, struct Disposicion_t *disposicion)
{
    VO_ASSERT_NO_NULL(disposicion);
    if (disposicion == nullptr)
        disposicion = dispcaja_creaCajaVertical();
    return new Panel_t(nombre, disposicion);
}

struct Panel_t *panel_crea(const char *nombre)
{
    return new Panel_t(nombre, dispcaja_creaCajaVertical());
}

struct Panel_t *panel_crea_vacio(void)
{
    return new Panel_t("vacio", dispcaja_creaCajaVertical());
}

// Scrolling also marks the panel as resizable, which panel_esRedimensionable looks for.
struct Panel_t *panel_creaConDisposicionConScrollVertical(const char *nombre, struct Disposicion_t *disposicion,
                                                          VOBOOL con_scroll_horizontal)
{
    (void)con_scroll_horizontal;
    Panel_t *panel = panel_creaConDisposicion(nombre, disposicion);
    panel->scroll = true;
    panel->redimensionable = true;
    return panel;
}

// For panels outside any parent; a null pointer is accepted without a report. The caller's pointer
// is cleared, so a second call with it does nothing.
void panel_destruye(struct Panel_t **panel)
{
    if (panel == nullptr || *panel == nullptr)
        return;
    VO_ASSERT((*panel)->padre == NULL);
    tk::destruye(*panel);
    *panel = nullptr;
}

struct Componente_t *panel_getComp(struct Panel_t *panel)
{
    return PANEL(panel);
}

struct Panel_t *panel_getPanel(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    return tk::como_panel(comp);
}

struct Dialogo_t *panel_getDialogoPadre(struct Panel_t *panel)
{
    return PANEL(panel) != nullptr ? tk::dialogo_de(panel) : nullptr;
}

// Answers from the visto flag, so a panel object that exists but has not been marked as seen gives
// FALSO.
VOBOOL panel_esta_creado(struct Panel_t *panel)
{
    return PANEL(panel) != nullptr && panel->visto ? CIERTO : FALSO;
}

// Looks at the components the tree walk yields and not just at the panel's own flag: one resizable
// component is enough.
VOBOOL panel_esRedimensionable(struct Panel_t *panel)
{
    if (PANEL(panel) == nullptr)
        return FALSO;
    for (Componente_t *c : tk::arbol(panel, false))
        if (c->redimensionable)
            return CIERTO;
    return FALSO;
}

void panel_anade(struct Panel_t *panel, struct Componente_t *comp)
{
    coloca(panel, comp);
}

void panel_anadePanel(struct Panel_t *panel, struct Panel_t *hijo)
{
    coloca(panel, hijo);
}

// The border is written after coloca and just on success, because a refused child may belong to
// another panel, whose placement must not change.
void panel_anadeEnBorde(struct Panel_t *panel, struct Componente_t *comp, ULONG borde)
{
    VO_ASSERT(borde <= DISPBORDE_OESTE);
    if (Componente_t *c = coloca(panel, comp))
        c->colocacion.borde = borde;
}

void panel_setEnBorde(struct Panel_t *panel, struct Panel_t *hijo, ULONG borde)
{
    VO_ASSERT(borde <= DISPBORDE_OESTE);
    if (Componente_t *c = coloca_o_recoloca(panel, hijo))
        c->colocacion.borde = borde;
}

// In a grid or table layout coloca has already stored these values. Writing them again matters for
// other layouts, where ocupa_celdas returns early and the row and column would be lost.
void panel_anadeEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Componente_t *comp)
{
    Celdas en{fila, columna, fila, columna};
    if (Componente_t *c = coloca(panel, comp, &en)) {
        c->colocacion.fila = fila;
        c->colocacion.columna = columna;
    }
}

// For a child already in the panel this gives up the old cell and claims the new one, while its
// place among the children stays the same.
void panel_setEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Panel_t *hijo)
{
    Celdas en{fila, columna, fila, columna};
    if (Componente_t *c = coloca_o_recoloca(panel, hijo, &en)) {
        c->colocacion.fila = fila;
        c->colocacion.columna = columna;
    }
}

// The proportion is a share from 0.0 to 1.0, both included. Calling it again for the same child
// replaces the share.
void panel_setEnProp(struct Panel_t *panel, struct Panel_t *hijo, double proporcion)
{
    VO_ASSERT(proporcion >= 0.0 && proporcion <= 1.0);
    if (Componente_t *c = coloca_o_recoloca(panel, hijo))
        c->colocacion.proporcion = proporcion;
}

// The divider is made here, so no caller can free it. Being new and without a parent, it can be
// refused just for a null panel, and then coloca destroys it.
void panel_anadePanelMovil(struct Panel_t *panel)
{
    // Recorded as a divider that takes no share of its own.
    if (Componente_t *c = coloca(panel, new Componente_t(tk::Tipo::Separador, "panel_movil")))
        c->colocacion.proporcion = 0.0;
}

void panel_setVisible(struct Panel_t *panel, VOBOOL visible)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->visible = visible != FALSO;
    if (panel->visible && tk::en_dialogo_abierto(panel)) {
        // Showing may run callbacks that destroy the panel; the Despacho keeps the object alive
        // until this block ends. Hiding needs no such step, as it just clears the flag.
        tk::Despacho despacho(panel);
        tk::muestra_nuevos(panel);
    }
}

// Alignments pile up in call order; a later call adds to the earlier ones and does not replace
// them.
void panel_alinear(struct Panel_t *panel, ULONG alineacion)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->alineaciones.push_back({alineacion, false});
}

void panel_alinearPegado(struct Panel_t *panel, ULONG alineacion)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->alineaciones.push_back({alineacion, true});
    panel->pegado = true;
}

// The four slots of margen are left, right, top and bottom. This call writes slots 0 and 1 and
// leaves the vertical pair to panel_setMargenVertical.
void panel_setMargen(struct Panel_t *panel, ULONG izquierda, ULONG derecha)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->margen[0] = izquierda;
    panel->margen[1] = derecha;
}

void panel_setMargenVertical(struct Panel_t *panel, ULONG arriba, ULONG abajo)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->margen[2] = arriba;
    panel->margen[3] = abajo;
}

void panel_setSinMargenExteriorDialogo(struct Panel_t *panel)
{
    if (PANEL(panel) != nullptr)
        panel->sin_margen_exterior = true;
}

void panel_setBorde(struct Panel_t *panel)
{
    if (PANEL(panel) != nullptr) {
        panel->con_borde = true;
        panel->borde_panel = true;
    }
}

void panel_set_margen_entre_celdas(struct Panel_t *panel, ULONG margen)
{
    if (PANEL(panel) != nullptr)
        panel->margen_entre_celdas = margen;
}

void panel_setMarco(struct Panel_t *panel, ULONG ancho)
{
    if (PANEL(panel) != nullptr)
        panel->marco = ancho;
}

void panel_setTituloMarco_u(struct Panel_t *panel, const WCHAR *titulo, ULONG estilo)
{
    if (PANEL(panel) != nullptr) {
        panel->titulo_marco = tk::de_wide(titulo);
        panel->estilo_marco = estilo;
    }
}

// The gaps are kept per column, so a second call for the same column replaces both values and
// other columns stay as they are.
void panel_setSeparacionColumna(struct Panel_t *panel, ULONG columna, ULONG antes, ULONG despues)
{
    if (PANEL(panel) != nullptr)
        panel->separacion_columnas[columna] = {antes, despues};
}

void panel_setSeparacionFila(struct Panel_t *panel, ULONG fila, ULONG antes, ULONG despues)
{
    if (PANEL(panel) != nullptr)
        panel->separacion_filas[fila] = {antes, despues};
}

}  // extern "C"

// Layers and dynamic panels
namespace {

// Gives the panel back when its layout has layers, else reports and gives null. The line comes in
// as an argument so that the report names the public call and not this helper.
Panel_t *con_capas(Panel_t *panel, int linea)
{
    if (tk::presente(panel, "(panel) != NULL", linea) == nullptr)
        return nullptr;
    bool capas = tipo_de(panel) == tk::TipoDisposicion::Capas;
    if (!capas)
        error_interno("disposicion en capas", VO_ORIGEN, linea, 0);
    return capas ? panel : nullptr;
}

Panel_t *dinamico(Panel_t *panel, int linea)
{
    if (tk::presente(panel, "(panel) != NULL", linea) == nullptr)
        return nullptr;
    bool es = tipo_de(panel) == tk::TipoDisposicion::Dinamica;
    if (!es)
        error_interno("panel dinamico", VO_ORIGEN, linea, 0);
    return es ? panel : nullptr;
}

}  // namespace

extern "C" {

// Layers are numbered by the order of the children: with three children, 0 to 2 are valid and 3 is
// reported and ignored.
void dispcapa_muestraCapa(struct Panel_t *panel, ULONG capa)
{
    if (con_capas(panel, __LINE__) == nullptr)
        return;
    bool existe = capa < panel->hijos.size();
    VO_ASSERT(existe);
    // Choosing the layer already visible ends here, so it raises no change event.
    if (!existe || panel->disposicion->capa_visible == capa)
        return;
    panel->disposicion->capa_visible = capa;
    // Showing the layer may run callbacks that destroy the panel. The Despacho keeps its memory
    // valid, so muerto can still be read below, and a dead panel gets no event.
    tk::Despacho despacho(panel);
    if (tk::en_dialogo_abierto(panel))
        tk::muestra_nuevos(panel->hijos.en(capa));
    if (!panel->muerto)
        tk::lanza_comp(panel, COMP_EVENTO_CAMBIO_DATOS);
}

// VO_ULONG_NINGUNO stands both for a panel that is null or has no layers and for a layered panel
// with no layer chosen yet.
ULONG dispcapa_getCapa(struct Panel_t *panel)
{
    return con_capas(panel, __LINE__) != nullptr ? panel->disposicion->capa_visible : VO_ULONG_NINGUNO;
}

void dispcapa_cerrar(struct Panel_t *panel, ULONG capa, VOBOOL aceptar)
{
    if (con_capas(panel, __LINE__) == nullptr)
        return;
    bool existe = capa < panel->hijos.size();
    VO_ASSERT(existe);
    if (!existe)
        return;
    Componente_t *hijo = panel->hijos.en(capa);
    // Its event-0 receptors may destroy it, or the layered panel: it lives until this returns.
    tk::Despacho despacho(hijo);
    // Accepting has to come before the destruction, while the child still holds its data.
    if (aceptar != FALSO)
        comp_aceptaDatosComponenteSinValidar(hijo);
    tk::destruye(hijo);
}

void dispcapa_cerrarSinAceptar(struct Panel_t *panel, ULONG capa)
{
    dispcapa_cerrar(panel, capa, FALSO);
}

struct Panel_t *panel_crea_dinamico(const char *nombre)
{
    return new Panel_t(nombre, new Disposicion_t{tk::TipoDisposicion::Dinamica});
}

// The old content needs no handling here, as coloca destroys it before hooking in the new one. On
// a panel of another kind, nuevo is destroyed, since the caller has handed it over.
void panel_cambia_panel_dinamico(struct Panel_t *dinamico_, struct Panel_t *nuevo)
{
    if (dinamico(dinamico_, __LINE__) == nullptr) {
        panel_destruye(&nuevo);
        return;
    }
    coloca(dinamico_, nuevo);
}

// Like the plain change, but the old content stays alive until the closing call. With A shown,
// changing to B parks A; changing to C then destroys A and parks B.
void panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(struct Panel_t *dinamico_, struct Panel_t *nuevo)
{
    if (dinamico(dinamico_, __LINE__) == nullptr) {
        panel_destruye(&nuevo);
        return;
    }
    // There is one slot for a postponed panel, so the earlier occupant is destroyed before the
    // slot is used again; otherwise its pointer would be lost.
    panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(dinamico_);
    if (!dinamico_->hijos.empty()) {
        Componente_t *viejo = dinamico_->hijos.front();
        // Detached from both sides by hand: with the list empty, coloca finds no content to
        // destroy, and the old panel survives outside the tree.
        dinamico_->hijos.clear();
        viejo->padre = nullptr;
        dinamico_->pospuesto = viejo;
    }
    coloca(dinamico_, nuevo);
}

void panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(struct Panel_t *dinamico_)
{
    if (dinamico(dinamico_, __LINE__) == nullptr || dinamico_->pospuesto == nullptr)
        return;
    Componente_t *viejo = dinamico_->pospuesto;
    // Cleared before the destruction, so that a call arriving here again meanwhile finds nothing
    // left to close.
    dinamico_->pospuesto = nullptr;
    tk::destruye(viejo);
}

}  // extern "C"

// Table layouts, fixed columns, scroll panels
namespace {

Panel_t *con_tabla(Panel_t *panel, int linea)
{
    if (tk::presente(panel, "(panel) != NULL", linea) == nullptr)
        return nullptr;
    bool es = tipo_de(panel) == tk::TipoDisposicion::Tabla;
    if (!es)
        error_interno("disposicion en tabla", VO_ORIGEN, linea, 0);
    return es ? panel : nullptr;
}

// The child placed with its corner at (fila, columna), or null (reported).
Componente_t *en_celda(Panel_t *panel, ULONG fila, ULONG columna, int linea)
{
    // Covered cells are not enough. For a block from (1, 1) to (2, 3), asking for (2, 3) finds the
    // child, but its corner is (1, 1), so the answer is null.
    Componente_t *hijo = panel->disposicion->ocupadas.quien(fila, columna);
    if (hijo == nullptr || hijo->colocacion.fila != fila || hijo->colocacion.columna != columna) {
        error_interno("componente en la celda", VO_ORIGEN, linea, 0);
        return nullptr;
    }
    return hijo;
}

void coloca_en_tabla(Panel_t *panel, Componente_t *comp, Celdas en, VOBOOL expande, int linea)
{
    if (con_tabla(panel, linea) == nullptr) {
        VO_ASSERT_NO_NULL(comp);
        // A child with a parent belongs to that parent and is left alone; one without a parent was
        // handed over and is destroyed.
        if (comp != nullptr && comp->padre == nullptr)
            tk::destruye(comp);
        return;
    }
    bool valido = en.fila <= en.fila_fin && en.columna <= en.columna_fin;
    VO_ASSERT(valido);
    // A reversed block shrinks to its first cell in both directions: rows 2 to 1 with columns 0 to
    // 3 become the single cell (2, 0).
    if (!valido) {
        en.fila_fin = en.fila;
        en.columna_fin = en.columna;
    }
    if (Componente_t *c = coloca(panel, comp, &en))
        c->colocacion.expande = expande != FALSO;
}

}  // namespace

extern "C" {

struct Disposicion_t *disptabla_crea(void)
{
    return new Disposicion_t{tk::TipoDisposicion::Tabla};
}

void disptabla_setEnCelda(struct Panel_t *panel, struct Componente_t *comp, ULONG fila, ULONG columna,
                          ULONG reservado, VOBOOL expande)
{
    (void)reservado;
    coloca_en_tabla(panel, comp, {fila, columna, fila, columna}, expande, __LINE__);
}

void disptabla_setEnBloque(struct Panel_t *panel, struct Componente_t *comp, ULONG fila_ini, ULONG colu_ini,
                           ULONG fila_fin, ULONG colu_fin, ULONG reservado, VOBOOL expande)
{
    (void)reservado;
    coloca_en_tabla(panel, comp, {fila_ini, colu_ini, fila_fin, colu_fin}, expande, __LINE__);
}

void disptabla_setCeldaSinMargenes(struct Panel_t *panel, ULONG fila, ULONG columna)
{
    if (con_tabla(panel, __LINE__) != nullptr)
        if (Componente_t *hijo = en_celda(panel, fila, columna, __LINE__))
            hijo->colocacion.sin_margenes = true;
}

// The block must match the placed child exactly. For a child on (0, 0) to (1, 2), passing (1, 1)
// as the end is reported and changes nothing.
void disptabla_setBloqueSinMargenes(struct Panel_t *panel, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                    ULONG colu_fin)
{
    if (con_tabla(panel, __LINE__) == nullptr)
        return;
    Componente_t *hijo = en_celda(panel, fila_ini, colu_ini, __LINE__);
    if (hijo == nullptr)
        return;
    bool mismo = hijo->colocacion.fila_fin == fila_fin && hijo->colocacion.columna_fin == colu_fin;
    VO_ASSERT(mismo);
    if (mismo)
        hijo->colocacion.sin_margenes = true;
}

// Kept apart from the expande flag given at placement, so setting one does not alter the other.
// The child must already be in the cell.
void disptabla_setExpansionEnCelda(struct Panel_t *panel, ULONG fila, ULONG columna, VOBOOL expande)
{
    if (con_tabla(panel, __LINE__) != nullptr)
        if (Componente_t *hijo = en_celda(panel, fila, columna, __LINE__))
            hijo->colocacion.expansion_en_celda = expande != FALSO;
}

void disptabla_cierra_disposicion_sin_comprobar_vacio(struct Panel_t *panel)
{
    if (con_tabla(panel, __LINE__) != nullptr)
        panel->disposicion->cerrada = true;
}

// Each column is listed once: calls with 2, 0 and 2 leave 2, 0. The kind of layout is not checked.
void panel_setColumnaDeTamanoFijo(struct Panel_t *panel, ULONG columna)
{
    if (PANEL(panel) == nullptr)
        return;
    std::vector<ULONG> &fijas = panel->disposicion->columnas_fijas;
    if (std::find(fijas.begin(), fijas.end(), columna) == fijas.end())
        fijas.push_back(columna);
}

void panel_set_fondo_con_gradiente_de_toolbar(struct Panel_t *panel)
{
    if (PANEL(panel) != nullptr)
        panel->gradiente_toolbar = true;
}

void panel_set_visible_and_resize(struct Panel_t *panel, VOBOOL visible)
{
    panel_setVisible(panel, visible);
}

struct Panel_t *panel_creaConDisposicionConScroll_ex(const char *nombre, struct Disposicion_t *disposicion,
                                                     ULONG valor1, ULONG valor2, ULONG alto_visible)
{
    Panel_t *panel = panel_creaConDisposicion(nombre, disposicion);
    panel->scroll = true;
    panel->redimensionable = true;
    panel->scroll_valores[0] = valor1;
    panel->scroll_valores[1] = valor2;
    panel->alto_visible = alto_visible;
    return panel;
}

// Either output may be null when the caller does not want it. Without a panel the requested ones
// get 0, so they are not left unset.
void panel_guardaScroll(struct Panel_t *panel, ULONG *x, ULONG *y)
{
    bool con_panel = PANEL(panel) != nullptr;
    if (x != nullptr)
        *x = con_panel ? panel->scroll_x : 0;
    if (y != nullptr)
        *y = con_panel ? panel->scroll_y : 0;
}

void panel_reponScroll(struct Panel_t *panel, ULONG x, ULONG y)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->scroll_x = x;
    panel->scroll_y = y;
}

}  // extern "C"
