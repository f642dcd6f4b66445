// A list with a bar of buttons: the edit buttons, the move buttons, then the host's buttons or
// its menu tree.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// The move handler asks the list which button it was.
#include "../toolkit/eventos.h"
#include "../toolkit/lista_interna.h"

namespace {

// What a bar button calls, kept in its action receptor's block.
struct Accion {
    // Selects which of the function pointers below pulsado() calls; Subir and Bajar share
    // `subir_bajar`. The records are filled by brace lists in field order, so a Valor action must
    // pass a null `simple` first, and a move action two nulls.
    enum class Tipo { Simple, Valor, Subir, Bajar } tipo;
    Lista_t *lista;
    // The host's own data, handed back to its handler untouched.
    void *dato;
    pnlstbt_FPtr_accion simple = nullptr;
    pnlstbt_FPtr_accion_valor valor = nullptr;
    pnlstbt_FPtr_subir_bajar subir_bajar = nullptr;
};

// Runs through comp_destruyeDato when the panel goes, once for each button that anade_boton made.
void destruye_accion(Accion **accion)
{
    delete *accion;
    *accion = nullptr;
}

// The action receptor of every button made by anade_boton. Its block holds one pointer, at offset
// 0, to the button's Accion.
void pulsado(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *a = static_cast<Accion *>(vemospy_lee_puntero(bloque, 0));
    switch (a->tipo) {
    case Accion::Tipo::Simple:
        a->simple(a->lista, a->dato);
        break;
    case Accion::Tipo::Valor:
        // This kind of handler also receives the component that raised the event.
        a->valor(a->lista, evtaccion_getComponente(evento), a->dato);
        break;
    case Accion::Tipo::Subir:
    case Accion::Tipo::Bajar: {
        // Only while its handler runs.
        tk::Despacho despacho(a->lista);
        // The handler is the same for both moves and gets no direction as an argument, so the list
        // carries it. These fields must be set before the call: for "bajar", `en_subir_bajar` is
        // true and `subir` is false.
        a->lista->en_subir_bajar = true;
        a->lista->subir = a->tipo == Accion::Tipo::Subir;
        a->subir_bajar(a->lista, a->dato, 0);
        // `subir` keeps its last value, so it means something only while this flag is true.
        a->lista->en_subir_bajar = false;
        break;
    }
    }
}

// A toolbar button that calls `accion`, which dies with the panel.
void anade_boton(struct Componente_t *toolbar, struct Panel_t *panel, const char *nombre, Accion accion)
{
    // The receptor needs an address that lasts beyond this call, so the by-value parameter is
    // copied to the heap.
    auto *a = new Accion(accion);
    // The panel owns the copy; the receptor's block below only borrows the pointer.
    comp_destruyeDato(panel_getComp(panel), "pnlstbt accion", a, destruye_accion);
    toolbar_anadeBoton(toolbar, tbboton_creaEx(nombre, nullptr, nombre, nullptr,
                                               rcpaccion_creaConDato(pulsado, vemospy_parametro(1, 8, a)), FALSO));
}

}  // namespace

// Puts the list in the centre, the button bar to the east and, if there is a menu, a second bar to
// the south. The buttons of the east bar go in a fixed order: actions 1, 4, 3 and 2, then up and
// down, then the host's own. Each numbered action needs both its handler and its flag; otherwise
// it gets no button.
extern "C" struct Panel_t *pnlstbt_nousar_creaListaBotones(
    const char *nombre, struct Lista_t *lista, const WCHAR *titulo, ULONG reservado1, ULONG reservado2,
    ULONG reservado3, pnlstbt_FPtr_accion accion_1, ULONG reservado4, VOBOOL con_accion_1,
    pnlstbt_FPtr_accion accion_4, VOBOOL con_accion_4, ULONG reservado5, ULONG reservado6,
    pnlstbt_FPtr_accion accion_3, VOBOOL con_accion_3, pnlstbt_FPtr_accion_valor accion_2, VOBOOL con_accion_2,
    pnlstbt_FPtr_subir_bajar subir_bajar, ULONG reservado7, VOBOOL flag, void *dato, const void *reservado8,
    const void *reservado9, const void *reservado10, const void *reservado11, const void *reservado12,
    const void *reservado13, const void *reservado14, ArrPuntero *botones, struct ArbMenu_t *menu,
    ULONG reservado15, ULONG reservado16, ULONG reservado17, ULONG reservado18)
{
    (void)titulo;
    (void)reservado1, (void)reservado2, (void)reservado3, (void)reservado4, (void)reservado5, (void)reservado6;
    (void)reservado7, (void)reservado8, (void)reservado9, (void)reservado10, (void)reservado11, (void)reservado12;
    (void)reservado13, (void)reservado14, (void)reservado15, (void)reservado16, (void)reservado17, (void)reservado18;
    (void)flag;
    // Checked before anything is created, so on this path the buttons and the menu passed in are
    // left untouched.
    if (lista == nullptr) {
        VO_ASSERT_NO_NULL(lista);
        return nullptr;
    }
    struct Panel_t *panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, lista_getComp(lista), DISPBORDE_CENTRO);
    // The bar is created even if no button ends up in it.
    struct Componente_t *toolbar = toolbar_creaEx("botonera", 0, CIERTO, 0);
    if (accion_1 != nullptr && con_accion_1 != FALSO)
        anade_boton(toolbar, panel, "botonera_1", {Accion::Tipo::Simple, lista, dato, accion_1});
    if (accion_4 != nullptr && con_accion_4 != FALSO)
        anade_boton(toolbar, panel, "botonera_4", {Accion::Tipo::Simple, lista, dato, accion_4});
    if (accion_3 != nullptr && con_accion_3 != FALSO)
        anade_boton(toolbar, panel, "botonera_3", {Accion::Tipo::Simple, lista, dato, accion_3});
    if (accion_2 != nullptr && con_accion_2 != FALSO)
        anade_boton(toolbar, panel, "botonera_2", {Accion::Tipo::Valor, lista, dato, nullptr, accion_2});
    // The moves have no flag of their own: the handler alone brings both buttons.
    if (subir_bajar != nullptr) {
        anade_boton(toolbar, panel, "subir", {Accion::Tipo::Subir, lista, dato, nullptr, nullptr, subir_bajar});
        // Same function as "subir"; only the Tipo tells the two apart when pressed.
        anade_boton(toolbar, panel, "bajar", {Accion::Tipo::Bajar, lista, dato, nullptr, nullptr, subir_bajar});
    }
    // A null array counts as empty, and null elements are skipped. The array itself stays with the
    // caller.
    for (ULONG i = 0; botones != nullptr && i < arr_NumElemsPuntero(botones); ++i)
        if (auto *boton = static_cast<struct Componente_t *>(nousar_arr_get_puntero(botones, nullptr, i)))
            toolbar_anadeBoton(toolbar, boton);
    panel_anadeEnBorde(panel, toolbar, DISPBORDE_ESTE);
    // The menu adds to the buttons and does not replace them, so a panel can have both bars.
    if (menu != nullptr)
        panel_anadeEnBorde(panel, panel_getComp(toolbar_creaBarraBotonesVerticalConArbolMenu(menu, 0, 0, FALSO, CIERTO, 0)),
                           DISPBORDE_SUR);
    return panel;
}

// Shows a list with at most one button, supplied by the host, by way of the general function
// above.
extern "C" struct Panel_t *pnlstbt_nousar_creaListaBotonesSinDato(const char *nombre, struct Lista_t *lista,
                                                                  const char *titulo, struct Componente_t *boton,
                                                                  ULONG reservado, VOBOOL flag1, VOBOOL flag2)
{
    (void)titulo;
    (void)reservado;
    (void)flag1;
    (void)flag2;
    if (lista == nullptr) {
        VO_ASSERT_NO_NULL(lista);
        // The button was handed over, and without a list there is no bar to take it, so it is
        // destroyed here.
        comp_destruye(&boton);
        return nullptr;
    }
    ArrPuntero *botones = arr_CreaPunteroST(0, Componente_t);
    if (boton != nullptr)
        arr_AppendPunteroST(botones, boton, Componente_t);
    // All the handlers are null and their flags FALSO, so the bar holds just the buttons of the
    // array: one, or none if `boton` was null.
    struct Panel_t *panel = pnlstbt_nousar_creaListaBotones(nombre, lista, nullptr, 0, 0, 0, nullptr, 0, FALSO,
                                                            nullptr, FALSO, 0, 0, nullptr, FALSO, nullptr, FALSO,
                                                            nullptr, 0, FALSO, nullptr, nullptr, nullptr, nullptr,
                                                            nullptr, nullptr, nullptr, nullptr, botones, nullptr,
                                                            0, 0, 0, 0);
    // The bar has already received the button itself, so the array that carried it is no longer
    // needed.
    arr_DestruyePunteroConTipo(&botones, struct Componente_t);
    return panel;
}
