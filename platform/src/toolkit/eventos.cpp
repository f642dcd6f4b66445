// Receptors: creation, and dispatch of each kind of event.
#define VO_ORIGEN "toolkit"

#include "eventos.h"

#include "modal.h"

#include <plataforma/asercion.h>

#include <algorithm>

namespace tk {

namespace {

// Destroyed roots whose memory cannot go yet because a handler is still running somewhere in their
// tree.
std::vector<Componente_t *> &pendientes()
{
    static std::vector<Componente_t *> lista;
    return lista;
}

}  // namespace

// A count and not a flag, because dispatches nest: a handler may raise another event on the same
// component.
Despacho::Despacho(Componente_t *comp) : comp_(comp)
{
    ++comp_->en_despacho;
}

Despacho::~Despacho()
{
    // The count drops first, since libera_pendientes skips trees that are still busy. With two
    // nested dispatches it goes 2, 1, 0, and only the last step frees. The component may be gone
    // after that call.
    --comp_->en_despacho;
    if (comp_->en_despacho == 0 && comp_->muerto)
        libera_pendientes();
}

// An earlier handler may have destroyed the dialog while the event still carries its pointer, so
// it is looked up among the living before it is handed out.
Dialogo_t *dialogo_del_evento(Dialogo_t *dialogo)
{
    return dialogo != nullptr && esta_vivo(dialogo) ? dialogo : nullptr;
}

DespachoLista::DespachoLista(const std::vector<Componente_t *> &lista) : lista_(lista)
{
    for (Componente_t *c : lista_)
        ++c->en_despacho;
}

DespachoLista::~DespachoLista()
{
    // All the counts drop before the single attempt to free; a tree holding another component of
    // the list would otherwise still look busy and be skipped.
    for (Componente_t *c : lista_)
        --c->en_despacho;
    libera_pendientes();
}

// Gathers the newly visible components before raising any event, because the handlers may change
// the tree being walked.
void muestra_nuevos(Componente_t *raiz)
{
    std::vector<Componente_t *> nuevos;
    for (Componente_t *c : arbol(raiz, false))
        if (!c->visto && visible_efectivo(c))
            nuevos.push_back(c);
    DespachoLista despacho(nuevos);
    for (Componente_t *c : nuevos) {
        // An earlier handler may have destroyed this component, or a nested call may have shown it
        // already.
        if (c->muerto || c->visto)
            continue;
        // Set before the event, so that a nested muestra_nuevos does not raise it a second time.
        c->visto = true;
        lanza_comp(c, COMP_EVENTO_PRIMERA_VISUALIZACION);
        if (!c->muerto)
            c->al_mostrar_primera_vez();
    }
}

// One busy component anywhere below is enough to hold back the whole tree, because it is freed
// from the root down. A dialog's buttons are in a list of their own and need a separate pass.
bool arbol_en_despacho(const Componente_t *raiz)
{
    if (raiz->en_despacho > 0)
        return true;
    for (const Componente_t *h : raiz->hijos)
        if (arbol_en_despacho(h))
            return true;
    if (raiz->tipo == Tipo::Dialogo)
        for (const Componente_t *b : static_cast<const Dialogo_t *>(raiz)->botones)
            if (arbol_en_despacho(b))
                return true;
    return false;
}

// A root must be added only once: libera_pendientes removes a single entry before destroying it,
// and a second one would point to freed memory.
void pospone_liberacion(Componente_t *raiz)
{
    pendientes().push_back(raiz);
}

void libera_pendientes()
{
    // Destroying a component may end another dispatch and come back here. The inner call returns
    // at once and the outer loop picks up whatever was added.
    static bool liberando = false;
    if (liberando)
        return;
    liberando = true;
    auto &lista = pendientes();
    for (size_t i = 0; i < lista.size();) {
        Componente_t *c = lista[i];
        if (arbol_en_despacho(c)) {
            ++i;
            continue;
        }
        // Taken out before destruye runs, because the list may change during that call.
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
        // Its destroyed flag is set: destruye would ignore it, so free it through a fresh
        // root flag.
        c->muerto = false;
        destruye(c);
        // Starts over, since the list may have changed and a root skipped before may be free now.
        // With A busy and B and C idle, B goes, then C, and A stays for a later dispatch to free.
        i = 0;
    }
    liberando = false;
}

namespace {

// The component, then the panels that hold it, innermost first.
std::vector<Componente_t *> con_paneles_ancestros(Componente_t *comp)
{
    std::vector<Componente_t *> r{comp};
    // Containers of other kinds are passed over, but the walk goes on through them to the panels
    // further out.
    for (Componente_t *c = comp->padre; c != nullptr; c = c->padre)
        if (c->tipo == Tipo::Panel)
            r.push_back(c);
    return r;
}

// Receptor lists may grow while they run (a handler adds one); the new ones wait for the
// next event.
void lanza_comp_en(Componente_t *oyente, EventoComp_t evento)
{
    size_t n = oyente->rcp_comp.size();
    // There is no test of muerto here: once begun, the remaining receptors still run after a
    // handler destroys the component.
    for (size_t i = 0; i < n && i < oyente->rcp_comp.size(); ++i) {
        ReceptorComp_t *r = oyente->rcp_comp[i].get();
        if (r->evento != evento.codigo || r->manejador == nullptr)
            continue;
        // Each handler gets its own copy, so what one does to the event does not reach the next.
        EventoComp_t copia = evento;
        r->manejador(&copia, r->bloque.bloque);
    }
}

}  // namespace

// Every component of the event is busy meanwhile, so it outlives the handlers. A change of
// data is heard by the panels that hold the component too (a receptor on a panel follows the
// edits inside it); the event keeps the component where it began.
void lanza_comp(Componente_t *comp, ULONG codigo)
{
    EventoComp_t evento{codigo, comp, dialogo_de(comp)};
    if (codigo != COMP_EVENTO_CAMBIO_DATOS) {
        Despacho despacho(comp);
        lanza_comp_en(comp, evento);
        return;
    }
    // The panels are fixed before the first handler runs, so moving the component during the event
    // does not change who hears it.
    std::vector<Componente_t *> oyentes = con_paneles_ancestros(comp);
    DespachoLista despacho(oyentes);
    // The component's own receptors run in every case; a panel destroyed by an earlier handler is
    // skipped.
    for (Componente_t *c : oyentes)
        if (c == comp || !c->muerto)
            lanza_comp_en(c, evento);
}

// Without a dialog from the caller, the one that holds the component is used.
void lanza_accion(Componente_t *comp, struct ArbMenu_t *opcion, Dialogo_t *dialogo)
{
    Despacho despacho(comp);
    if (dialogo == nullptr)
        dialogo = dialogo_de(comp);
    size_t n = comp->rcp_accion.size();
    for (size_t i = 0; i < n && i < comp->rcp_accion.size(); ++i) {
        ReceptorAccion_t *r = comp->rcp_accion[i].get();
        if (r->manejador == nullptr)
            continue;
        EventoAccion_t evento{comp, opcion, dialogo};
        r->manejador(&evento, r->bloque.bloque);
    }
}

void lanza_seleccion(Componente_t *comp)
{
    Despacho despacho(comp);
    // One event shared by all the handlers, so that evtitsel_noContinuarEncadenamiento in one of
    // them stops the rest. The receptor's tipo is not compared here.
    EventoSeleccion_t evento{comp};
    size_t n = comp->rcp_seleccion.size();
    for (size_t i = 0; i < n && i < comp->rcp_seleccion.size() && evento.continuar; ++i) {
        ReceptorSeleccion_t *r = comp->rcp_seleccion[i].get();
        if (r->manejador != nullptr)
            r->manejador(&evento, r->bloque.bloque);
    }
}

// The component's key receptors, then those of the panels that hold it, until one consumes it.
bool lanza_tecla(Componente_t *comp, ULONG tecla, ULONG modificadores)
{
    std::vector<Componente_t *> oyentes = con_paneles_ancestros(comp);
    DespachoLista despacho(oyentes);
    // One event for the whole climb: a handler that consumes it stops the later receptors of its
    // component and the outer panels. Its component stays the one that got the key.
    EventoTecla_t evento{comp, dialogo_de(comp), tecla, modificadores};
    for (Componente_t *c : oyentes) {
        if (c != comp && c->muerto)
            continue;
        size_t n = c->rcp_tecla.size();
        for (size_t i = 0; i < n && i < c->rcp_tecla.size() && !evento.consumida; ++i) {
            ReceptorTecla_t *r = c->rcp_tecla[i].get();
            // A 0 in the receptor means any key or any modifiers. Otherwise the modifiers must
            // match exactly: a receptor for Shift does not hear Shift with Control, and one with 0
            // cannot ask for no modifiers.
            if (r->manejador == nullptr || (r->tecla != 0 && r->tecla != tecla) ||
                (r->modificadores != 0 && r->modificadores != modificadores))
                continue;
            r->manejador(&evento, r->bloque.bloque);
        }
        if (evento.consumida)
            break;
    }
    return evento.consumida;
}

namespace {

bool tiene_ranura(const Componente_t *comp, ULONG ranura)
{
    // The index is one less than the slot, so the slot must already be within range, as
    // lanza_raton makes sure.
    for (const auto &r : comp->rcp_raton)
        if (r->manejadores[ranura - 1] != nullptr)
            return true;
    return false;
}

}  // namespace

bool lanza_raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (ranura < RATON_CLIC || ranura > RATON_CLIC_DERECHO)
        return false;
    // The nearest component with a handler for this slot, whatever its kind, hears the event. It
    // goes no further out, even if nobody consumes it.
    Componente_t *oyente = comp;
    while (oyente != nullptr && !tiene_ranura(oyente, ranura))
        oyente = oyente->padre;
    if (oyente == nullptr)
        return false;
    int32_t xp = 0;
    int32_t yp = 0;
    int32_t x0 = 0;
    int32_t y0 = 0;
    // The point goes through screen coordinates to become relative to the listener. With the
    // component at 130,80 and the listener at 100,50, the point 5,5 is 135,85 on screen and
    // reaches the handlers as 35,35.
    comp_coordenadasComponenteAPantalla(comp, static_cast<int32_t>(x), static_cast<int32_t>(y), &xp, &yp);
    comp_coordenadasComponenteAPantalla(oyente, 0, 0, &x0, &y0);
    // Both are held, because a handler on the listener may destroy either; if they are the same
    // component it is simply counted twice.
    Despacho despacho_comp(comp);
    Despacho despacho(oyente);
    // Unlike key and data events, this one names the listener as its component. A point left of or
    // above it wraps around in ULONG: -3 arrives as 4294967293.
    EventoRaton_t evento{oyente, dialogo_de(comp), ranura, static_cast<ULONG>(xp - x0), static_cast<ULONG>(yp - y0),
                         boton, modificadores};
    size_t n = oyente->rcp_raton.size();
    for (size_t i = 0; i < n && i < oyente->rcp_raton.size() && !evento.consumido; ++i) {
        ReceptorRaton_t *r = oyente->rcp_raton[i].get();
        // tiene_ranura only promises that some receptor fills the slot; the others may have it
        // empty.
        if (rcpraton_FPtr manejador = r->manejadores[ranura - 1])
            manejador(&evento, r->bloque.bloque);
    }
    return evento.consumido;
}

// Returns whether any handler ran for this code, not whether one consumed the event.
bool lanza_ventana(Dialogo_t *dialogo, ULONG codigo)
{
    Despacho despacho(dialogo);
    bool alguno = false;
    size_t n = dialogo->rcp_ventana.size();
    for (size_t i = 0; i < n && i < dialogo->rcp_ventana.size(); ++i) {
        ReceptorVentana_t *r = dialogo->rcp_ventana[i].get();
        if (r->evento != codigo || r->manejador == nullptr)
            continue;
        alguno = true;
        EventoVentana_t evento{codigo, dialogo};
        r->manejador(&evento, r->bloque.bloque);
    }
    return alguno;
}

}  // namespace tk

extern "C" {

struct ReceptorComp_t *rcpcomp_creaConDato(ULONG evento, rcpcomp_FPtr manejador, vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(manejador);
    return new ReceptorComp_t{evento, manejador, tk::Bloque(bloque)};
}

struct ReceptorAccion_t *rcpaccion_creaConDato(rcpaccion_FPtr manejador, vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(manejador);
    return new ReceptorAccion_t{manejador, tk::Bloque(bloque)};
}

// For receptors still in the caller's hands; one already added to a component belongs to it and
// must not be destroyed here.
void rcpaccion_destruye(struct ReceptorAccion_t **receptor)
{
    if (receptor == nullptr)
        return;
    delete *receptor;
    *receptor = nullptr;
}

struct ReceptorVentana_t *rcpvent_creaConDato(ULONG evento, rcpvent_FPtr manejador, vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(manejador);
    return new ReceptorVentana_t{evento, manejador, tk::Bloque(bloque)};
}

struct ReceptorSeleccion_t *rcpitsel_creaConDato(ULONG tipo, rcpitsel_FPtr manejador, vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(manejador);
    return new ReceptorSeleccion_t{tipo, manejador, tk::Bloque(bloque)};
}

// A tecla or modificadores of 0 matches anything in lanza_tecla. Here the handler comes before the
// modifiers, the reverse of the order of the fields.
struct ReceptorTecla_t *rcptecla_creaConDato(ULONG tecla, rcptecla_FPtr manejador, ULONG modificadores,
                                            vemospy_bloque_t *bloque)
{
    VO_ASSERT_NO_NULL(manejador);
    return new ReceptorTecla_t{tecla, modificadores, manejador, tk::Bloque(bloque)};
}

struct ReceptorRaton_t *rcpraton_creaConDato(rcpraton_FPtr clic, rcpraton_FPtr doble_clic, rcpraton_FPtr pulsado,
                                             rcpraton_FPtr soltado, rcpraton_FPtr movido,
                                             rcpraton_FPtr arrastrado, rcpraton_FPtr entra, rcpraton_FPtr sale,
                                             rcpraton_FPtr rueda, rcpraton_FPtr clic_derecho,
                                             vemospy_bloque_t *bloque)
{
    // The order of the handlers is the order of the slots, since dispatch indexes this array by
    // slot less one; it must keep in step with the RATON_ constants. Null handlers are allowed and
    // mean the slot is not heard.
    return new ReceptorRaton_t{{clic, doble_clic, pulsado, soltado, movido, arrastrado, entra, sale, rueda, clic_derecho},
                               tk::Bloque(bloque)};
}

ULONG evtraton_getRanura(const struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->ranura : 0;
}

// The point is relative to the listening component. Either output may be null, and a null event
// gives 0,0.
void evtraton_getPunto(const struct EventoRaton_t *evento, ULONG *x, ULONG *y)
{
    VO_ASSERT_NO_NULL(evento);
    if (x != nullptr)
        *x = evento != nullptr ? evento->x : 0;
    if (y != nullptr)
        *y = evento != nullptr ? evento->y : 0;
}

ULONG evtraton_getBoton(const struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->boton : 0;
}

ULONG evtraton_getModificadores(const struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->modificadores : 0;
}

// Stops the listener's remaining receptors and becomes the result of lanza_raton.
void evtraton_consume(struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    if (evento != nullptr)
        evento->consumido = true;
}

// The component whose receptors are running, which may be an ancestor of the one under the mouse.
struct Componente_t *evtraton_getComponente(const struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->comp : nullptr;
}

struct Dialogo_t *dialogo_getDialogoRaton(const struct EventoRaton_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? tk::dialogo_del_evento(evento->dialogo) : nullptr;
}

ULONG evtcomp_getCodigo(const struct EventoComp_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->codigo : VO_ULONG_NINGUNO;
}

// The component where the event began, even when the receptor is on a panel around it.
struct Componente_t *evtcomp_getComponente(const struct EventoComp_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->comp : nullptr;
}

struct Dialogo_t *dialogo_getDialogoComponente(const struct EventoComp_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? tk::dialogo_del_evento(evento->dialogo) : nullptr;
}

struct Componente_t *evtaccion_getComponente(const struct EventoAccion_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->comp : nullptr;
}

struct ArbMenu_t *evtaccion_getArbMenu(const struct EventoAccion_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->opcion : nullptr;
}

struct Dialogo_t *dialogo_getDialogoAccion(const struct EventoAccion_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? tk::dialogo_del_evento(evento->dialogo) : nullptr;
}

ULONG evtvent_getCodigo(const struct EventoVentana_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->codigo : VO_ULONG_NINGUNO;
}

struct Dialogo_t *evtvent_getDialogo(const struct EventoVentana_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    // Needs no check that the dialog is alive: lanza_ventana keeps it in memory while the handlers
    // run.
    return evento != nullptr ? evento->dialogo : nullptr;
}

struct Componente_t *evtitsel_getComponente(const struct EventoSeleccion_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->comp : nullptr;
}

void evtitsel_noContinuarEncadenamiento(struct EventoSeleccion_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    if (evento != nullptr)
        evento->continuar = false;
}

ULONG evttecla_getCode(const struct EventoTecla_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->tecla : 0;
}

ULONG evttecla_getModificadores(const struct EventoTecla_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->modificadores : 0;
}

VOBOOL inputevt_estaPulsadoShift(const struct EventoTecla_t *evento)
{
    // Tests one bit, so other modifiers held at the same time do not matter. A null event counts
    // as no modifiers.
    return (evttecla_getModificadores(evento) & TECLA_MOD_SHIFT) != 0 ? CIERTO : FALSO;
}

VOBOOL inputevt_estaPulsadoControl(const struct EventoTecla_t *evento)
{
    return (evttecla_getModificadores(evento) & TECLA_MOD_CONTROL) != 0 ? CIERTO : FALSO;
}

// Also keeps the key from the panels around the component, and makes lanza_tecla return true.
void evttecla_consume(struct EventoTecla_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    if (evento != nullptr)
        evento->consumida = true;
}

void evttecla_consumePorControl(struct EventoTecla_t *evento)
{
    evttecla_consume(evento);
}

struct Componente_t *evttecla_getComponente(const struct EventoTecla_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? evento->comp : nullptr;
}

struct Dialogo_t *dialogo_getDialogoTecla(const struct EventoTecla_t *evento)
{
    VO_ASSERT_NO_NULL(evento);
    return evento != nullptr ? tk::dialogo_del_evento(evento->dialogo) : nullptr;
}

}  // extern "C"
