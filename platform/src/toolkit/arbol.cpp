// Components as a tree: creation, linking, walks and destruction (deferred while busy).
#define VO_ORIGEN "toolkit"

#include "eventos.h"
#include "modal.h"
#include "modelo.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <algorithm>

// Keeps the links of the component tree: components are built loose, engancha hangs one under a
// parent, and destruye unhooks a branch, marks it muerto and frees it, or postpones the freeing
// while the branch is dispatching. Siblings form a doubly linked list threaded through the
// components themselves, with Hijos holding its ends and its count. The walks go down that list
// and into borrowed menus, while the questions about dialog, enabled state and visibility climb
// through padre. A dialog's botones hang outside hijos, so unhooking and freeing handle them
// separately.
Componente_t::Componente_t(tk::Tipo t, const char *n) : tipo(t), nombre(n != nullptr ? n : "")
{
    tk::cuenta_creado();
}

Componente_t::~Componente_t()
{
    // The focus must let go first, or it could keep a pointer to freed memory.
    tk::olvida_foco(this);
    if (!imagen_prestada)
        imagen_destruye(&imagen);
    tk::cuenta_destruido();
}

std::string Componente_t::valor_descrito() const
{
    return {};
}

std::string Componente_t::describe_contenido(int) const
{
    return {};
}

namespace tk {

Componente_t *Hijos::en(size_t posicion) const
{
    Componente_t *c = primero_;
    for (; posicion > 0; --posicion)
        c = c->hermano_siguiente;
    return c;
}

// Counts steps from the first child, so `hijo` must be in this list: for a stranger the loop would
// run off the end.
size_t Hijos::posicion_de(const Componente_t *hijo) const
{
    size_t posicion = 0;
    for (const Componente_t *c = primero_; c != hijo; c = c->hermano_siguiente)
        ++posicion;
    return posicion;
}

// Looks at the links alone, without a walk: a component with a previous sibling counts as
// contained, whichever list that is. Ask it of the component's own parent.
bool Hijos::contiene(const Componente_t *hijo) const
{
    return hijo->hermano_anterior != nullptr || primero_ == hijo;
}

// The conditional picks which pointer receives `hijo`: the old last child's next link, or primero_
// when the list was empty. It needs ultimo_ still unchanged.
void Hijos::push_back(Componente_t *hijo)
{
    hijo->hermano_anterior = ultimo_;
    hijo->hermano_siguiente = nullptr;
    (ultimo_ != nullptr ? ultimo_->hermano_siguiente : primero_) = hijo;
    ultimo_ = hijo;
    ++cuenta_;
}

void Hijos::quita(Componente_t *hijo)
{
    (hijo->hermano_anterior != nullptr ? hijo->hermano_anterior->hermano_siguiente : primero_) =
        hijo->hermano_siguiente;
    (hijo->hermano_siguiente != nullptr ? hijo->hermano_siguiente->hermano_anterior : ultimo_) =
        hijo->hermano_anterior;
    // contiene relies on these being null once a component is out of the list.
    hijo->hermano_anterior = nullptr;
    hijo->hermano_siguiente = nullptr;
    --cuenta_;
}

// Unlinks the children without freeing them or touching their padre.
void Hijos::clear()
{
    while (!empty())
        quita(back());
}

const char *nombre_tipo(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Panel: return "panel";
    case Tipo::Dialogo: return "dialogo";
    case Tipo::EditTexto: return "edit";
    case Tipo::EditULong: return "edit_ulong";
    case Tipo::EditDouble: return "edit_double";
    case Tipo::Check: return "check";
    case Tipo::CajaSel: return "combo";
    case Tipo::Boton: return "boton";
    case Tipo::Texto: return "texto";
    case Tipo::Imagen: return "imagen";
    case Tipo::Menu: return "menu";
    case Tipo::Toolbar: return "toolbar";
    case Tipo::Separador: return "separador";
    case Tipo::Lista: return "lista";
    case Tipo::RichText: return "rtf";
    case Tipo::TextoRico: return "texto_rico";
    case Tipo::EditorSintaxis: return "editor_sintaxis";
    case Tipo::Documento: return "documento";
    case Tipo::Enlace: return "enlace";
    case Tipo::ListaTabulada: return "lista_tabulada";
    case Tipo::ListaDoubles: return "lista_doubles";
    }
    return "?";
}

const char *nombre_disposicion(TipoDisposicion tipo)
{
    switch (tipo) {
    case TipoDisposicion::CajaHorizontal: return "caja_horizontal";
    case TipoDisposicion::CajaVertical: return "caja_vertical";
    case TipoDisposicion::Grid: return "grid";
    case TipoDisposicion::GridColumnasIguales: return "grid_columnas_iguales";
    case TipoDisposicion::Bordes: return "bordes";
    case TipoDisposicion::Capas: return "capas";
    case TipoDisposicion::ProporcionHorizontal: return "proporcion_horizontal";
    case TipoDisposicion::ProporcionVertical: return "proporcion_vertical";
    case TipoDisposicion::Dinamica: return "dinamico";
    case TipoDisposicion::Tabla: return "tabla";
    }
    return "?";
}

// Null passes through quietly; another type asserts and, where execution goes on, yields null
// instead of a bad cast.
Panel_t *como_panel(Componente_t *comp)
{
    if (comp == nullptr)
        return nullptr;
    bool es_panel = comp->tipo == Tipo::Panel;
    VO_ASSERT(es_panel);
    return es_panel ? static_cast<Panel_t *>(comp) : nullptr;
}

Dialogo_t *como_dialogo(Componente_t *comp)
{
    if (comp == nullptr)
        return nullptr;
    bool es_dialogo = comp->tipo == Tipo::Dialogo;
    VO_ASSERT(es_dialogo);
    return es_dialogo ? static_cast<Dialogo_t *>(comp) : nullptr;
}

namespace {

// Layers hide their siblings here only when solo_capa_visible is set; visible_efectivo applies the
// visible layer without asking for that flag.
bool capa_oculta(const Componente_t *padre, size_t indice)
{
    if (padre->tipo != Tipo::Panel)
        return false;
    const Disposicion_t *d = static_cast<const Panel_t *>(padre)->disposicion.get();
    return d != nullptr && d->tipo == TipoDisposicion::Capas && d->solo_capa_visible &&
           indice != d->capa_visible;
}

// A walk visits a borrowed menu tree once, however many toolbars show it.
struct Recorrido {
    bool solo_visibles;
    std::vector<Componente_t *> r;
    std::vector<const ArbMenu_t *> menus;

    ArbMenu_t *menu_nuevo(const Componente_t *c)
    {
        ArbMenu_t *menu = menu_prestado(c);
        if (menu == nullptr || std::find(menus.begin(), menus.end(), menu) != menus.end())
            return nullptr;
        menus.push_back(menu);
        return menu;
    }
};

// Parent before children, with a borrowed menu after them. The index `i` advances only when hidden
// layers are being skipped, the one case that reads it.
void recorre(Componente_t *c, Recorrido &k)
{
    k.r.push_back(c);
    size_t i = 0;
    for (Componente_t *h : c->hijos)
        if (!k.solo_visibles || !capa_oculta(c, i++))
            recorre(h, k);
    if (ArbMenu_t *menu = k.menu_nuevo(c))
        recorre(menu, k);
}

void recorre_hijos_primero(Componente_t *c, Recorrido &k)
{
    size_t i = 0;
    for (Componente_t *h : c->hijos)
        if (!k.solo_visibles || !capa_oculta(c, i++))
            recorre_hijos_primero(h, k);
    if (ArbMenu_t *menu = k.menu_nuevo(c))
        recorre_hijos_primero(menu, k);
    k.r.push_back(c);
}

void marca_muerto(Componente_t *c)
{
    c->muerto = true;
    for (Componente_t *h : c->hijos)
        marca_muerto(h);
}

// Takes the component out of whatever holds it.
void desengancha(Componente_t *c)
{
    Componente_t *padre = c->padre;
    if (padre == nullptr)
        return;
    Hijos &hijos = padre->hijos;
    if (hijos.contiene(c)) {
        // Done while `c` is still linked, as is reading its position below, which quita would make
        // impossible.
        libera_celdas(padre, c);
        Disposicion_t *d = padre->tipo == Tipo::Panel ? static_cast<Panel_t *>(padre)->disposicion.get() : nullptr;
        if (d != nullptr && d->tipo == TipoDisposicion::Capas && d->capa_visible != VO_ULONG_NINGUNO) {
            // The visible layer keeps its child; when that child goes, the next one shows (the
            // one before when it was the last).
            auto indice = static_cast<ULONG>(hijos.posicion_de(c));
            // With layers 0 to 3 and 2 visible, removing 0 gives 1, the same child under its new
            // index. With 0 to 2 and 2 visible, removing 2 leaves two layers, so 1 shows.
            hijos.quita(c);
            if (hijos.empty())
                d->capa_visible = VO_ULONG_NINGUNO;
            else if (d->capa_visible > indice || d->capa_visible >= hijos.size())
                d->capa_visible = d->capa_visible > 0 ? d->capa_visible - 1 : 0;
        } else {
            hijos.quita(c);
        }
    }
    if (padre->tipo == Tipo::Dialogo) {
        auto &botones = static_cast<Dialogo_t *>(padre)->botones;
        botones.erase(std::remove(botones.begin(), botones.end(), c), botones.end());
    }
    c->padre = nullptr;
}

}  // namespace

std::vector<Componente_t *> arbol(Componente_t *raiz, bool solo_visibles_de_capas)
{
    Recorrido k{solo_visibles_de_capas, {}, {}};
    if (raiz != nullptr)
        recorre(raiz, k);
    // A member of a local is not moved implicitly on return, so without std::move the vector would
    // be copied.
    return std::move(k.r);
}

std::vector<Componente_t *> arbol_hijos_primero(Componente_t *raiz, bool solo_visibles_de_capas)
{
    Recorrido k{solo_visibles_de_capas, {}, {}};
    if (raiz != nullptr)
        recorre_hijos_primero(raiz, k);
    return std::move(k.r);
}

// A component counts as inside its own tree. A null `comp` is in none.
bool en_arbol(const Componente_t *comp, const Componente_t *raiz)
{
    for (const Componente_t *c = comp; c != nullptr; c = c->padre)
        if (c == raiz)
            return true;
    return false;
}

// Finds the toolbar through which `comp` is shown when it belongs to a borrowed menu; null if it
// is in the tree of `raiz` itself. When several toolbars borrow the same menu, the first in walk
// order wins.
Componente_t *barra_de(Componente_t *raiz, const Componente_t *comp)
{
    if (raiz == nullptr || comp == nullptr || en_arbol(comp, raiz))
        return nullptr;
    for (Componente_t *c : arbol(raiz, false))
        if (ArbMenu_t *menu = menu_prestado(c); menu != nullptr && en_arbol(comp, menu))
            return c;
    return nullptr;
}

// A refused child is left unlinked and is not freed here. Once linked, it is freed along with its
// parent.
void engancha(Componente_t *padre, Componente_t *hijo)
{
    if (padre == nullptr || hijo == nullptr) {
        VO_ASSERT_NO_NULL(padre);
        VO_ASSERT_NO_NULL(hijo);
        return;
    }
    bool sin_padre = hijo->padre == nullptr && hijo != padre && hijo->tipo != Tipo::Dialogo;
    VO_ASSERT(sin_padre);
    if (!sin_padre)
        return;
    // A child that holds its new parent would close a loop of parents.
    if (en_arbol(padre, hijo)) {
        VO_ASSERT(!en_arbol(padre, hijo));
        return;
    }
    hijo->padre = padre;
    padre->hijos.push_back(hijo);
}

// Frees a tree that nobody uses any more: event 12, the children, then the attached data
// last-in first-out, then the component with its receptors and checks.
static void libera(Componente_t *c)
{
    {
        Despacho despacho(c);
        lanza_comp(c, COMP_EVENTO_DESTRUIDO);
    }
    while (!c->hijos.empty()) {
        Componente_t *h = c->hijos.back();
        c->hijos.quita(h);
        h->padre = nullptr;
        // Calls libera and not destruye, which would return at once because marca_muerto has
        // already marked the children.
        libera(h);
    }
    if (c->tipo == Tipo::Dialogo) {
        auto *d = static_cast<Dialogo_t *>(c);
        while (!d->botones.empty()) {
            Componente_t *b = d->botones.back();
            d->botones.pop_back();
            b->padre = nullptr;
            libera(b);
        }
    }
    if (c->tipo == Tipo::Panel) {
        auto *p = static_cast<Panel_t *>(c);
        if (p->pospuesto != nullptr) {
            Componente_t *viejo = p->pospuesto;
            p->pospuesto = nullptr;
            // The postponed component is not among hijos, so it was not marked with them and goes
            // through destruye, which can defer it if it is busy itself.
            destruye(viejo);
        }
    }
    while (!c->datos.empty()) {
        // Copied and popped before its function runs, so the entry is already off the list during
        // the call. Data attached as A, B, C goes C, B, A.
        DatoAsociado dato = c->datos.back();
        c->datos.pop_back();
        if (dato.destruye != nullptr)
            dato.destruye(&dato.dato);
    }
    for (SePuedeFinalizar &f : c->finalizar)
        vemospy_destruye_bloque(&f.bloque);
    c->finalizar.clear();
    delete c;
}

// Unhooking comes first, so the parent stops reaching the branch even if its memory stays for a
// while. A handler may thus destroy its own component: the tree is in dispatch, so freeing waits.
// Marking the whole branch makes a further destruye on a child a no-op, since the root's release
// will free it.
void destruye(Componente_t *comp)
{
    if (comp == nullptr || comp->muerto)
        return;
    desengancha(comp);
    if (comp->tipo == Tipo::Dialogo)
        olvida(static_cast<Dialogo_t *>(comp));
    marca_muerto(comp);
    if (arbol_en_despacho(comp))
        pospone_liberacion(comp);
    else
        libera(comp);
}

// Starts at `comp` itself, so a dialog answers itself; a component not hung under one gives null.
Dialogo_t *dialogo_de(const Componente_t *comp)
{
    for (const Componente_t *c = comp; c != nullptr; c = c->padre)
        if (c->tipo == Tipo::Dialogo)
            return const_cast<Dialogo_t *>(static_cast<const Dialogo_t *>(c));
    return nullptr;
}

bool en_dialogo_abierto(const Componente_t *comp)
{
    const Dialogo_t *d = dialogo_de(comp);
    return d != nullptr && d->estado == Estado::Abierto;
}

// One disabled ancestor is enough to disable `comp`.
bool activo_efectivo(const Componente_t *comp)
{
    for (const Componente_t *c = comp; c != nullptr; c = c->padre)
        if (!c->activo)
            return false;
    return true;
}

bool visible_efectivo(const Componente_t *comp)
{
    for (const Componente_t *c = comp; c != nullptr; c = c->padre) {
        if (!c->visible)
            return false;
        Componente_t *padre = c->padre;
        if (padre != nullptr && padre->tipo == Tipo::Panel) {
            const Disposicion_t *d = static_cast<const Panel_t *>(padre)->disposicion.get();
            // A layer counts as visible only at the index capa_visible, so under VO_ULONG_NINGUNO
            // no layer does, nor anything inside one.
            if (d != nullptr && d->tipo == TipoDisposicion::Capas &&
                static_cast<ULONG>(padre->hijos.posicion_de(c)) != d->capa_visible)
                return false;
        }
    }
    return true;
}

}  // namespace tk
