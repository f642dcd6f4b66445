// Menu trees, toolbars and their buttons.
#define VO_ORIGEN "toolkit"

#include "comprobaciones.h"
#include "modelo.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <algorithm>

// Builds menu trees whose nodes are components, and the bars that show them. Options, submenus and
// separators are attached as children, and later calls change a node's state or recompute
// visibility over the whole tree, options first and separators after them, since a separator's
// visibility depends on its neighbours'. A bar made from a tree only borrows it: the two point at
// each other, and whichever dies first clears the link. Functions that take an object over destroy
// it when its destination is missing or wrong.
ArbMenu_t::ArbMenu_t(const char *n, std::u16string t, bool menu) : Componente_t(tk::Tipo::Menu, n), es_menu(menu)
{
    texto = std::move(t);
}

// Bars can outlive the tree they show; clearing their pointer makes them bars without a menu and
// keeps their destructor off this one.
ArbMenu_t::~ArbMenu_t()
{
    for (tk::Toolbar *b : barras)
        b->menu = nullptr;
}

namespace tk {

Toolbar::Toolbar(const char *n) : Componente_t(Tipo::Toolbar, n)
{
}

Toolbar::~Toolbar()
{
    // The search must succeed, because the result is erased unchecked: whoever sets `menu` must
    // also add the bar to `barras`, as barra_de_menu() does.
    if (menu != nullptr)
        menu->barras.erase(std::find(menu->barras.begin(), menu->barras.end(), this));
}

// Answers null for a null component, for one that is not a toolbar, and for a bar that has no
// tree, so callers can pass any component.
ArbMenu_t *menu_prestado(const Componente_t *comp)
{
    if (comp == nullptr || comp->tipo != Tipo::Toolbar)
        return nullptr;
    ArbMenu_t *menu = static_cast<const Toolbar *>(comp)->menu;
    // A tree destroyed while busy is freed later; the bar drops it at once.
    return menu != nullptr && !menu->muerto ? menu : nullptr;
}

}  // namespace tk

namespace {

#define PRESENTE(menu) tk::presente((menu), "(menu) != NULL", __LINE__)

// Shared by the three option makers, which differ in text encoding and in the extra datum. The
// node keeps the image and replaces or frees it later through arbmenu_setIcono(). The visibility
// function is only stored here; it first runs in arbmenu_actualizaOpcionesActivas().
ArbMenu_t *opcion(const char *nombre, std::u16string texto, ReceptorAccion_t *receptor, ULONG tecla,
                  ULONG modificadores, Imagen_t *imagen, std::u16string tooltip, VOBOOL conmutable,
                  arbmenu_FPtr_visibilidad visibilidad, const void *dato_extra)
{
    auto *o = new ArbMenu_t(nombre, std::move(texto), false);
    o->tecla = tecla;
    o->modificadores = modificadores;
    o->imagen = imagen;
    o->tooltip = std::move(tooltip);
    o->conmutable = conmutable != FALSO;
    o->visibilidad = visibilidad;
    o->dato_extra = dato_extra;
    // An option without a receptor is allowed; it simply has nothing attached to run.
    if (receptor != nullptr)
        comp_anadeReceptorAccion(o, receptor);
    return o;
}

bool es_separador(const Componente_t *c)
{
    return c->tipo == tk::Tipo::Separador;
}

Panel_t *panel_barra(Componente_t *toolbar, bool vertical)
{
    Panel_t *panel = panel_creaConDisposicion("barra", vertical ? dispcaja_creaCajaVertical() : dispcaja_creaCajaHorizontal());
    panel_anade(panel, toolbar);
    return panel;
}

// The bar borrows the tree: its caller keeps it or attaches it to the bar's panel.
Panel_t *barra_de_menu(ArbMenu_t *menu, bool vertical)
{
    auto *toolbar = new tk::Toolbar("toolbar");
    // A null tree is reported, yet the caller still gets a panel, holding a bar without a menu.
    if (PRESENTE(menu) != nullptr) {
        // Both directions are set together, since each destructor uses its own side to clear the
        // other.
        toolbar->menu = menu;
        menu->barras.push_back(toolbar);
    }
    return panel_barra(toolbar, vertical);
}

}  // namespace

extern "C" {

struct ArbMenu_t *arbmenu_creaMenu(const char *nombre, const char *titulo)
{
    return new ArbMenu_t(nombre, tk::de_8bit(titulo), true);
}

struct ArbMenu_t *arbmenu_creaMenu_u(const char *nombre, const WCHAR *titulo)
{
    return new ArbMenu_t(nombre, tk::de_wide(titulo), true);
}

// `titulo` is not used: the node's text comes from `texto`.
struct ArbMenu_t *arbmenu_creaMenuEx_u(const char *nombre, const WCHAR *titulo, ULONG reservado,
                                       const WCHAR *texto)
{
    (void)titulo;
    (void)reservado;
    // Headless, the drop-down's button is the menu node itself: its caption and image.
    return new ArbMenu_t(nombre, tk::de_wide(texto), true);
}

// `modificadores` is the last parameter here, but follows `tecla` in the wide version; both are
// integers, so the compiler would not notice a swap.
struct ArbMenu_t *arbmenu_creaOpcionConVisibilidad(const char *nombre, const char *texto,
                                                   struct ReceptorAccion_t *receptor, ULONG tecla,
                                                   struct Imagen_t *imagen, const char *tooltip, VOBOOL conmutable,
                                                   arbmenu_FPtr_visibilidad visibilidad, ULONG modificadores)
{
    return opcion(nombre, tk::de_8bit(texto), receptor, tecla, modificadores, imagen, tk::de_8bit(tooltip),
                  conmutable, visibilidad, nullptr);
}

struct ArbMenu_t *arbmenu_creaOpcionConVisibilidad_u(const char *nombre, const WCHAR *texto,
                                                     struct ReceptorAccion_t *receptor, ULONG tecla,
                                                     ULONG modificadores, struct Imagen_t *imagen,
                                                     const WCHAR *tooltip, VOBOOL conmutable,
                                                     arbmenu_FPtr_visibilidad visibilidad, ULONG reservado)
{
    (void)reservado;
    return opcion(nombre, tk::de_wide(texto), receptor, tecla, modificadores, imagen, tk::de_wide(tooltip),
                  conmutable, visibilidad, nullptr);
}

// `dato_extra` is kept as a bare pointer and handed to the visibility function at each update, so
// it must stay valid as long as the option is updated.
struct ArbMenu_t *arbmenu_nousar_creaOpcionConDatoExtra_u(const char *nombre, const WCHAR *texto,
                                                          struct ReceptorAccion_t *receptor, ULONG tecla,
                                                          ULONG modificadores, struct Imagen_t *imagen,
                                                          const WCHAR *tooltip, VOBOOL conmutable,
                                                          arbmenu_FPtr_visibilidad visibilidad, ULONG reservado,
                                                          const void *dato_extra)
{
    (void)reservado;
    return opcion(nombre, tk::de_wide(texto), receptor, tecla, modificadores, imagen, tk::de_wide(tooltip),
                  conmutable, visibilidad, dato_extra);
}

void arbmenu_anade(struct ArbMenu_t *menu, struct ArbMenu_t *opcion_)
{
    VO_ASSERT_NO_NULL(opcion_);
    // The option was handed over, so without a menu to hold it, it is destroyed here and the
    // caller must not use it afterwards.
    if (PRESENTE(menu) == nullptr) {
        arbmenu_destruye(&opcion_);
        return;
    }
    tk::engancha(menu, opcion_);
}

void arbmenu_anadeSeparador(struct ArbMenu_t *menu)
{
    // The separator is made only once the menu is known to be there, so none is left without an
    // owner.
    if (PRESENTE(menu) != nullptr)
        tk::engancha(menu, tbboton_creaSeparador());
}

void arbmenu_actualizaOpcionesActivas(struct ArbMenu_t *menu, const void *dato)
{
    if (PRESENTE(menu) == nullptr)
        return;
    // Nodes without a visibility function keep the state they had. Separators are not touched, so
    // arbmenu_actualiza_visibilidad_separadores() belongs after this call.
    for (Componente_t *c : tk::arbol(menu, false))
        if (c->tipo == tk::Tipo::Menu) {
            auto *o = static_cast<ArbMenu_t *>(c);
            if (o->visibilidad != nullptr)
                o->visible = o->visibilidad(dato, o->dato_extra) != FALSO;
        }
}

void arbmenu_actualiza_visibilidad_separadores(struct ArbMenu_t *menu)
{
    if (PRESENTE(menu) == nullptr)
        return;
    // Each node's children are judged on their own; an option in one submenu does not bring out a
    // separator in another.
    for (Componente_t *c : tk::arbol(menu, false)) {
        bool antes_visible = false;  // a visible option before, since the last shown separator
        Componente_t *pendiente = nullptr;
        // Separators start hidden, and one is shown only when a visible option follows it and
        // another came before. For separator, A, separator, separator, B, separator, with A and B
        // visible, only the second separator is shown: the first has nothing before it, the third
        // finds one already pending, and the last is never followed by an option. If B is hidden,
        // none is shown.
        for (Componente_t *h : c->hijos) {
            if (es_separador(h)) {
                h->visible = false;
                if (antes_visible && pendiente == nullptr)
                    pendiente = h;
            } else if (h->visible) {
                if (pendiente != nullptr)
                    pendiente->visible = true;
                pendiente = nullptr;
                antes_visible = true;
            }
        }
    }
}

// Looks at the direct children only: a visible submenu counts as content even if all its own
// options are hidden. Separators do not count, and a null menu is reported and taken as empty.
VOBOOL arbmenu_estaVacio(const struct ArbMenu_t *menu)
{
    if (PRESENTE(const_cast<ArbMenu_t *>(menu)) == nullptr)
        return CIERTO;
    for (const Componente_t *h : menu->hijos)
        if (!es_separador(h) && h->visible)
            return FALSO;
    return CIERTO;
}

// Changes this node alone; its children keep their own flag.
void arbmenu_setActivo(struct ArbMenu_t *opcion_, VOBOOL activo)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->activo = activo != FALSO;
}

// Sets the mark without running the option's receptors and without asking whether the option was
// made `conmutable`.
void arbmenu_setPulsado(struct ArbMenu_t *opcion_, VOBOOL pulsado)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->marcado = pulsado != FALSO;
}

VOBOOL arbmenu_estaPulsado(const struct ArbMenu_t *opcion_)
{
    return PRESENTE(const_cast<ArbMenu_t *>(opcion_)) != nullptr && opcion_->marcado ? CIERTO : FALSO;
}

// Takes the image over: the former one is destroyed, and with a null option the new one is, so the
// caller never frees it.
void arbmenu_setIcono(struct ArbMenu_t *opcion_, struct Imagen_t *imagen)
{
    if (PRESENTE(opcion_) == nullptr) {
        imagen_destruye(&imagen);
        return;
    }
    imagen_destruye(&opcion_->imagen);
    opcion_->imagen = imagen;
}

// The image stays the option's own; the pointer is good until the icon is replaced.
const struct Imagen_t *arbmenu_get_icono(const struct ArbMenu_t *opcion_)
{
    return PRESENTE(const_cast<ArbMenu_t *>(opcion_)) != nullptr ? opcion_->imagen : nullptr;
}

// The text is converted into a string of the option's own, so the caller's buffer may go after the
// call.
void arbmenu_setToolTip(struct ArbMenu_t *opcion_, const char *texto)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->tooltip = tk::de_8bit(texto);
}

void arbmenu_setToolTip_u(struct ArbMenu_t *opcion_, const WCHAR *texto)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->tooltip = tk::de_wide(texto);
}

void arbmenu_setAyuda(struct ArbMenu_t *opcion_, const char *texto)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->ayuda = tk::de_8bit(texto);
}

void arbmenu_setAyuda_u(struct ArbMenu_t *opcion_, const WCHAR *texto)
{
    if (PRESENTE(opcion_) != nullptr)
        opcion_->ayuda = tk::de_wide(texto);
}

void arbmenu_destruye(struct ArbMenu_t **menu)
{
    if (menu == nullptr || *menu == nullptr)
        return;
    // Only a root may be destroyed this way; an attached option goes with the tree that holds it.
    VO_ASSERT((*menu)->padre == NULL);
    tk::destruye(*menu);
    *menu = nullptr;
}

struct Componente_t *toolbar_creaEx(const char *nombre, ULONG estilo, VOBOOL opcion, ULONG margen)
{
    (void)estilo;
    (void)opcion;
    (void)margen;
    return new tk::Toolbar(nombre);
}

void toolbar_anadeBoton(struct Componente_t *toolbar, struct Componente_t *boton)
{
    // The parameter is a plain component, so its kind is checked before anything is attached; a
    // button meant for something else is destroyed, having been handed over.
    bool es_toolbar = toolbar != nullptr && toolbar->tipo == tk::Tipo::Toolbar;
    VO_ASSERT(es_toolbar);
    if (!es_toolbar) {
        tk::destruye(boton);
        return;
    }
    tk::engancha(toolbar, boton);
}

// The separator is made before the bar is checked; toolbar_anadeBoton() destroys it if the bar is
// wrong.
void toolbar_anadeSeparador(struct Componente_t *toolbar)
{
    toolbar_anadeBoton(toolbar, tbboton_creaSeparador());
}

struct Componente_t *tbboton_creaEx(const char *nombre, struct Imagen_t *imagen, const char *texto,
                                    const char *tooltip, struct ReceptorAccion_t *receptor, VOBOOL conmutable)
{
    std::u16string t = tk::de_8bit(tooltip);
    // Both converted texts live until the call ends, which is enough because the wide version
    // makes its own copies.
    return tbboton_creaEx_u(nombre, imagen, tk::de_8bit(texto).c_str(), t.c_str(), receptor, conmutable);
}

struct Componente_t *tbboton_creaEx_u(const char *nombre, struct Imagen_t *imagen, const WCHAR *texto,
                                      const WCHAR *tooltip, struct ReceptorAccion_t *receptor, VOBOOL conmutable)
{
    auto *b = new tk::Boton(nombre, tk::de_wide(texto), tk::Rol::Ninguno);
    b->imagen = imagen;
    b->tooltip = tk::de_wide(tooltip);
    b->conmutable = conmutable != FALSO;
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

// Serves menus and toolbars alike. Its kind is what es_separador() looks for, and it is kept out
// of the focus order.
struct Componente_t *tbboton_creaSeparador(void)
{
    auto *s = new Componente_t(tk::Tipo::Separador, "separador");
    s->puede_foco = false;
    return s;
}

// The tree is borrowed: it must be kept or attached elsewhere by the caller, and the style
// arguments have no effect.
struct Panel_t *toolbar_creaBarraBotonesConArbolMenu(struct ArbMenu_t *menu, ULONG estilo, ULONG margen,
                                                    VOBOOL con_texto, VOBOOL con_tooltip, ULONG reservado)
{
    (void)estilo;
    (void)margen;
    (void)con_texto;
    (void)con_tooltip;
    (void)reservado;
    return barra_de_menu(menu, false);
}

struct Panel_t *toolbar_creaBarraBotonesVerticalConArbolMenu(struct ArbMenu_t *menu, ULONG estilo, ULONG margen,
                                                            VOBOOL con_texto, VOBOOL con_tooltip, ULONG reservado)
{
    (void)estilo;
    (void)margen;
    (void)con_texto;
    (void)con_tooltip;
    (void)reservado;
    return barra_de_menu(menu, true);
}

struct Panel_t *toolbar_panel_arbmenu_aspecto_ribbon(struct ArbMenu_t *opcion_, ULONG ancho, ULONG alto,
                                                    VOBOOL con_texto, ULONG reservado)
{
    (void)con_texto;
    (void)reservado;
    // This one takes its option over.
    Componente_t *toolbar = toolbar_creaEx("toolbar", 0, FALSO, 0);
    // Attached as a child and not through `menu`, so the option is destroyed along with the bar,
    // and menu_prestado() does not report it. A null option leaves the bar empty, but the panel is
    // returned all the same.
    if (PRESENTE(opcion_) != nullptr)
        tk::engancha(toolbar, opcion_);
    Panel_t *panel = panel_barra(toolbar, false);
    comp_setDimMinimaExigida(panel, ancho, alto);
    return panel;
}

}  // extern "C"
