// Headless geometry (fixed steps in grid and table layouts), the component kind query and
// drawing rectangles on a component, which keeps the ones it shows.
#define VO_ORIGEN "toolkit"

#include "modelo.h"

#include <plataforma/asercion.h>

#include <algorithm>

// Drawing context for one component. It only points to the component, so destroying the context
// leaves the component and its rectangles in place, and the component must outlive it. It starts
// in mode 0.
struct DatGraf_t {
    Componente_t *comp;
    ULONG modo = 0;
};

namespace {

constexpr int32_t paso_columna = 100;
constexpr int32_t paso_fila = 20;

bool en_cuadricula(const Componente_t *padre)
{
    if (padre == nullptr || padre->tipo != tk::Tipo::Panel)
        return false;
    const Disposicion_t *d = static_cast<const Panel_t *>(padre)->disposicion.get();
    return d != nullptr && (d->tipo == tk::TipoDisposicion::Grid || d->tipo == tk::TipoDisposicion::GridColumnasIguales ||
                            d->tipo == tk::TipoDisposicion::Tabla);
}

// Adds up the offsets from the component to the top of its tree. In a dialog at (50,60), a
// component at row 2, column 1 of a grid panel that has no cell of its own lies at x = 50 + 100 =
// 150 and y = 60 + 40 = 100.
void origen(const Componente_t *comp, int32_t &x, int32_t &y)
{
    x = 0;
    y = 0;
    for (const Componente_t *c = comp; c != nullptr; c = c->padre) {
        if (c->tipo == tk::Tipo::Dialogo) {
            const auto *dialogo = static_cast<const Dialogo_t *>(c);
            if (dialogo->con_posicion) {
                x += static_cast<int32_t>(dialogo->x);
                y += static_cast<int32_t>(dialogo->y);
            }
            continue;
        }
        const tk::Colocacion &en = c->colocacion;
        // Only cells of grid and table layouts move the origin. Other layouts add nothing, and
        // neither does a component without a row or column, whose VO_ULONG_NINGUNO must not be
        // multiplied.
        if (en_cuadricula(c->padre) && en.fila != VO_ULONG_NINGUNO && en.columna != VO_ULONG_NINGUNO) {
            x += paso_columna * static_cast<int32_t>(en.columna);
            y += paso_fila * static_cast<int32_t>(en.fila);
        }
    }
}

}  // namespace

extern "C" {

// Either output may be null when the caller does not want it. A null component is reported and
// counts as origin (0,0), so x and y come back unchanged.
void comp_coordenadasComponenteAPantalla(const struct Componente_t *comp, int32_t x, int32_t y, int32_t *x_pantalla,
                                         int32_t *y_pantalla)
{
    VO_ASSERT_NO_NULL(comp);
    int32_t x0 = 0;
    int32_t y0 = 0;
    if (comp != nullptr)
        origen(comp, x0, y0);
    if (x_pantalla != nullptr)
        *x_pantalla = x0 + x;
    if (y_pantalla != nullptr)
        *y_pantalla = y0 + y;
}

ULONG comp_getTipoComponente(const struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr)
        return COMP_TIPO_OTRO;
    switch (comp->tipo) {
    case tk::Tipo::Dialogo:
        return COMP_TIPO_DIALOGO;
    case tk::Tipo::CajaSel:
        return COMP_TIPO_CAJASEL;
    case tk::Tipo::EditTexto:
        // Single-line and multi-line edits share one Tipo, so only the real class tells them
        // apart.
        return dynamic_cast<const tk::AreaTexto *>(comp) != nullptr ? COMP_TIPO_EDIT_MULTILINEA : COMP_TIPO_EDIT;
    case tk::Tipo::EditULong:
        return COMP_TIPO_EDIT_ULONG;
    case tk::Tipo::EditDouble:
        return COMP_TIPO_EDIT_DOUBLE;
    case tk::Tipo::Check:
        return COMP_TIPO_CHECK;
    case tk::Tipo::Lista:
    // The three kinds of list answer the same code; a caller cannot tell them apart with this
    // query.
    case tk::Tipo::ListaTabulada:
    case tk::Tipo::ListaDoubles:
        return COMP_TIPO_LISTA;
    case tk::Tipo::Boton:
        return COMP_TIPO_BOTON;
    case tk::Tipo::Texto:
        return COMP_TIPO_TEXTO;
    case tk::Tipo::Imagen:
        return COMP_TIPO_IMAGEN;
    case tk::Tipo::Menu:
        return COMP_TIPO_MENU;
    case tk::Tipo::Toolbar:
        return COMP_TIPO_TOOLBAR;
    case tk::Tipo::RichText:
        return COMP_TIPO_RTF;
    case tk::Tipo::Separador:
        return COMP_TIPO_SEPARADOR;
    case tk::Tipo::TextoRico:
    case tk::Tipo::EditorSintaxis:  // a rich text of its own kind
        return COMP_TIPO_TEXTO_RICO;
    case tk::Tipo::Documento:
        return COMP_TIPO_DOCUMENTO;
    case tk::Tipo::Enlace:
        return COMP_TIPO_ENLACE;
    case tk::Tipo::Panel:
        return COMP_TIPO_OTRO;
    }
    return COMP_TIPO_OTRO;
}

struct DatGraf_t *datgraf_crea(struct Componente_t *comp)
{
    VO_ASSERT_NO_NULL(comp);
    return comp != nullptr ? new DatGraf_t{comp} : nullptr;
}

void datgraf_setModo(struct DatGraf_t *ctx, ULONG modo)
{
    VO_ASSERT_NO_NULL(ctx);
    VO_ASSERT(modo <= 1);
    if (ctx != nullptr)
        ctx->modo = modo;
}

// Mode 0 adds each rectangle, even one equal to another already shown. Mode 1 toggles: an equal
// rectangle is removed instead of added, so drawing the same one three times on an empty component
// leaves one and drawing it twice leaves none.
void datgraf_dibujaRectanguloRellenoConMarco(struct DatGraf_t *ctx, ULONG color_marco, ULONG color_relleno,
                                              int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    VO_ASSERT_NO_NULL(ctx);
    if (ctx == nullptr)
        return;
    Componente_t *comp = ctx->comp;
    // Counts calls, including those that remove a rectangle, so it can exceed the number shown.
    ++comp->dibujos_rectangulos;
    // Colours are part of the comparison: the same corners in another colour make a different
    // rectangle and do not cancel the first.
    const std::array<int32_t, 6> r{x1, y1, x2, y2, static_cast<int32_t>(color_marco),
                                   static_cast<int32_t>(color_relleno)};
    auto &vistos = comp->rectangulos;
    auto it = std::find(vistos.begin(), vistos.end(), r);
    if (ctx->modo == 1 && it != vistos.end())
        vistos.erase(it);
    else
        vistos.push_back(r);
}

// Deletes the context and clears the caller's pointer; a pointer that is already null is accepted,
// as delete ignores it.
void datgraf_destruye(struct DatGraf_t **ctx)
{
    VO_ASSERT_NO_NULL(ctx);
    if (ctx == nullptr)
        return;
    delete *ctx;
    *ctx = nullptr;
}

}  // extern "C"
