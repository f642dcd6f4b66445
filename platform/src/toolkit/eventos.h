// Dispatch of events to receptors. Dispatch is synchronous; while a component's event is being
// dispatched the component counts as busy, so that destroying it (or what contains it) only
// unlinks it, and it is freed when the dispatch unwinds.
#pragma once

#include "modelo.h"

// The dialog of an event is the one that held the component when the event began, so that a
// handler that rebuilds the panel it belongs to still finds it.
struct EventoComp_t {
    ULONG codigo;
    Componente_t *comp;
    Dialogo_t *dialogo;
};
struct EventoAccion_t {
    Componente_t *comp;
    struct ArbMenu_t *opcion;
    Dialogo_t *dialogo;
};
struct EventoVentana_t {
    ULONG codigo;
    Dialogo_t *dialogo;
};
struct EventoSeleccion_t {
    Componente_t *comp;
    bool continuar = true;
};
struct EventoTecla_t {
    Componente_t *comp;
    Dialogo_t *dialogo;
    ULONG tecla;
    ULONG modificadores;
    bool consumida = false;
};

// `comp` is the component whose receptor runs: the one the event happened on, or the nearest
// ancestor with a receptor of the slot; the point is in its pixels.
struct EventoRaton_t {
    Componente_t *comp;
    Dialogo_t *dialogo;
    ULONG ranura;
    ULONG x;
    ULONG y;
    ULONG boton;
    ULONG modificadores;
    bool consumido = false;
};

namespace tk {

// Marks a component busy for the guard's life.
class Despacho {
public:
    explicit Despacho(Componente_t *comp);
    ~Despacho();
    Despacho(const Despacho &) = delete;
    Despacho &operator=(const Despacho &) = delete;

private:
    Componente_t *comp_;
};

// Keeps every component of a walk busy, so that a handler that destroys some of them only
// unlinks them; the walk skips what died.
class DespachoLista {
public:
    explicit DespachoLista(const std::vector<Componente_t *> &lista);
    ~DespachoLista();
    DespachoLista(const DespachoLista &) = delete;
    DespachoLista &operator=(const DespachoLista &) = delete;

private:
    std::vector<Componente_t *> lista_;
};

// Each runs the component's receptors of that kind, in the order they were added. Event 20
// and keys go on to the receptors of the panels that hold the component.
void lanza_comp(Componente_t *comp, ULONG codigo);
// `dialogo`: the dialog of the event when the component's own parents do not lead to it (an
// option of a borrowed menu tree); null: the component's.
void lanza_accion(Componente_t *comp, struct ArbMenu_t *opcion, Dialogo_t *dialogo = nullptr);
void lanza_seleccion(Componente_t *comp);
// Answers whether a receptor consumed the key.
bool lanza_tecla(Componente_t *comp, ULONG tecla, ULONG modificadores);
// The receptors of the slot on `comp` or, when it has none, on its nearest ancestor that has;
// the point (in `comp`'s pixels) is given in that one's. Answers whether a receptor consumed
// the mouse event.
bool lanza_raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores);
// Answers whether the dialog has receptors of that window event.
bool lanza_ventana(Dialogo_t *dialogo, ULONG codigo);

// The change receptors of a text edit (edittext_anadeReceptorCambio), before its event 20.
void lanza_cambio_texto(EditText_t *edit);

// Raises event 4 (first showing) on each component of the tree that is now visible and has
// not had it, parents first.
void muestra_nuevos(Componente_t *raiz);

// The dialog recorded in an event, or null when it has died since.
Dialogo_t *dialogo_del_evento(Dialogo_t *dialogo);

// Whether some component of the tree is busy.
bool arbol_en_despacho(const Componente_t *raiz);
// Frees the destroyed trees that are no longer busy.
void libera_pendientes();
// Keeps a destroyed, busy tree until it can be freed.
void pospone_liberacion(Componente_t *raiz);

}  // namespace tk
