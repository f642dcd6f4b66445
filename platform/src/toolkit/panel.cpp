// Panels: creation, children and their placement, placement data.
#define VO_ORIGEN "toolkit"

#include "eventos.h"
#include "modelo.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

Panel_t::Panel_t(const char *n, Disposicion_t *d) : Componente_t(tk::Tipo::Panel, n), disposicion(d)
{
}

Panel_t::~Panel_t()
{
    imagen_destruye(&imagen_fondo);
}

namespace {

Panel_t *panel_presente(Panel_t *panel, int linea)
{
    if (panel == nullptr)
        error_interno("(panel) != NULL", VO_ORIGEN, linea, 0);
    return panel;
}

#define PANEL(panel) panel_presente((panel), __LINE__)

tk::TipoDisposicion tipo_de(const Panel_t *panel)
{
    return panel->disposicion->tipo;
}

// Adds a child where the layout puts it by default, then lets the caller adjust its placement.
Componente_t *coloca(Panel_t *panel, Componente_t *hijo)
{
    if (PANEL(panel) == nullptr || hijo == nullptr) {
        VO_ASSERT_NO_NULL(hijo);
        if (panel == nullptr)
            tk::destruye(hijo);
        return nullptr;
    }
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
    if (d->tipo == tk::TipoDisposicion::Grid || d->tipo == tk::TipoDisposicion::GridColumnasIguales) {
        ULONG columnas = d->columnas > 0 ? d->columnas : 1;
        hijo->colocacion.fila = d->siguiente_celda / columnas;
        hijo->colocacion.columna = d->siguiente_celda % columnas;
        ++d->siguiente_celda;
    }
    if (d->tipo == tk::TipoDisposicion::Capas && d->capa_visible == VO_ULONG_NINGUNO)
        d->capa_visible = 0;
    if (tk::en_dialogo_abierto(panel))
        tk::muestra_nuevos(hijo);
    return hijo;
}

// A child placed again by a panel_set* call keeps its place in the order.
Componente_t *coloca_o_recoloca(Panel_t *panel, Componente_t *hijo)
{
    if (hijo != nullptr && hijo->padre == panel && panel != nullptr)
        return hijo;
    return coloca(panel, hijo);
}

}  // namespace

extern "C" {

struct Disposicion_t *dispcaja_creaCajaHorizontal(void)
{
    return new Disposicion_t{tk::TipoDisposicion::CajaHorizontal};
}

struct Disposicion_t *dispcaja_creaCajaVertical(void)
{
    return new Disposicion_t{tk::TipoDisposicion::CajaVertical};
}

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

struct Panel_t *panel_creaConDisposicionConScrollVertical(const char *nombre, struct Disposicion_t *disposicion,
                                                          VOBOOL con_scroll_horizontal)
{
    (void)con_scroll_horizontal;
    Panel_t *panel = panel_creaConDisposicion(nombre, disposicion);
    panel->scroll = true;
    panel->redimensionable = true;
    return panel;
}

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

struct Dialogo_t *panel_getDialogoPadre(struct Panel_t *panel)
{
    return PANEL(panel) != nullptr ? tk::dialogo_de(panel) : nullptr;
}

VOBOOL panel_esta_creado(struct Panel_t *panel)
{
    return PANEL(panel) != nullptr && panel->visto ? CIERTO : FALSO;
}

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

void panel_anadeEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Componente_t *comp)
{
    if (Componente_t *c = coloca(panel, comp)) {
        c->colocacion.fila = fila;
        c->colocacion.columna = columna;
    }
}

void panel_setEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Panel_t *hijo)
{
    if (Componente_t *c = coloca_o_recoloca(panel, hijo)) {
        c->colocacion.fila = fila;
        c->colocacion.columna = columna;
    }
}

void panel_setEnProp(struct Panel_t *panel, struct Panel_t *hijo, double proporcion)
{
    VO_ASSERT(proporcion >= 0.0 && proporcion <= 1.0);
    if (Componente_t *c = coloca_o_recoloca(panel, hijo))
        c->colocacion.proporcion = proporcion;
}

void panel_setVisible(struct Panel_t *panel, VOBOOL visible)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->visible = visible != FALSO;
    if (panel->visible && tk::en_dialogo_abierto(panel)) {
        tk::Despacho despacho(panel);
        tk::muestra_nuevos(panel);
    }
}

void panel_alinear(struct Panel_t *panel, ULONG alineacion)
{
    if (PANEL(panel) != nullptr)
        panel->alineaciones.push_back(alineacion);
}

void panel_alinearPegado(struct Panel_t *panel, ULONG alineacion)
{
    if (PANEL(panel) == nullptr)
        return;
    panel->alineaciones.push_back(alineacion);
    panel->pegado = true;
}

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
    if (PANEL(panel) != nullptr)
        panel->con_borde = true;
}

void panel_setMarco(struct Panel_t *panel, ULONG ancho)
{
    if (PANEL(panel) != nullptr)
        panel->marco = ancho;
}

void panel_setSeparacionColumna(struct Panel_t *panel, ULONG columna, ULONG antes, ULONG despues)
{
    if (PANEL(panel) != nullptr)
        panel->separacion_columnas[columna] = {antes, despues};
}

}  // extern "C"

// Layers and dynamic panels
namespace {

Panel_t *con_capas(Panel_t *panel, int linea)
{
    if (panel_presente(panel, linea) == nullptr)
        return nullptr;
    bool capas = tipo_de(panel) == tk::TipoDisposicion::Capas;
    if (!capas)
        error_interno("disposicion en capas", VO_ORIGEN, linea, 0);
    return capas ? panel : nullptr;
}

Panel_t *dinamico(Panel_t *panel, int linea)
{
    if (panel_presente(panel, linea) == nullptr)
        return nullptr;
    bool es = tipo_de(panel) == tk::TipoDisposicion::Dinamica;
    if (!es)
        error_interno("panel dinamico", VO_ORIGEN, linea, 0);
    return es ? panel : nullptr;
}

}  // namespace

extern "C" {

void dispcapa_muestraCapa(struct Panel_t *panel, ULONG capa)
{
    if (con_capas(panel, __LINE__) == nullptr)
        return;
    bool existe = capa < panel->hijos.size();
    VO_ASSERT(existe);
    if (!existe || panel->disposicion->capa_visible == capa)
        return;
    panel->disposicion->capa_visible = capa;
    tk::Despacho despacho(panel);
    if (tk::en_dialogo_abierto(panel))
        tk::muestra_nuevos(panel->hijos.en(capa));
    if (!panel->muerto)
        tk::lanza_comp(panel, COMP_EVENTO_CAMBIO_DATOS);
}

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

void panel_cambia_panel_dinamico(struct Panel_t *dinamico_, struct Panel_t *nuevo)
{
    if (dinamico(dinamico_, __LINE__) == nullptr) {
        panel_destruye(&nuevo);
        return;
    }
    coloca(dinamico_, nuevo);
}

void panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(struct Panel_t *dinamico_, struct Panel_t *nuevo)
{
    if (dinamico(dinamico_, __LINE__) == nullptr) {
        panel_destruye(&nuevo);
        return;
    }
    panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(dinamico_);
    if (!dinamico_->hijos.empty()) {
        Componente_t *viejo = dinamico_->hijos.front();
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
    dinamico_->pospuesto = nullptr;
    tk::destruye(viejo);
}

}  // extern "C"
