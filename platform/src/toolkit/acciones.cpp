// What a user does: accept, cancel, Escape, the close box, clicks, typing, keys.
#define VO_ORIGEN "toolkit"

#include "acciones.h"

#include "datos.h"
#include "eventos.h"
#include "listab_interna.h"
#include "modal.h"

#include <plataforma/asercion.h>

#include <algorithm>

namespace tk {

namespace {

// Reads the dialog's fields, so the pointer must still be readable; `abierto_vivo` is for one that
// may be stale.
bool abierto(const Dialogo_t *dialogo)
{
    return dialogo != nullptr && dialogo->estado == Estado::Abierto && !dialogo->muerto;
}

// Only a dialog the registry holds alive is read.
bool abierto_vivo(const Dialogo_t *dialogo)
{
    // The registry is asked before `abierto` touches any field; swapping the two would read a
    // destroyed dialog.
    return dialogo != nullptr && esta_vivo(dialogo) && abierto(dialogo);
}

// `boton_defecto` holds 0 for the accept or finalize button, VO_ULONG_NINGUNO for cancel, or the
// number of an answer button: 2 picks the answer whose `numero` is 2. The first match wins, and
// null means no button fits.
Componente_t *boton_defecto(Dialogo_t *dialogo)
{
    for (Componente_t *c : dialogo->botones) {
        auto *b = static_cast<Boton *>(c);
        switch (b->rol) {
        case Rol::Aceptar:
        case Rol::Finalizar:
            if (dialogo->boton_defecto == 0)
                return b;
            break;
        case Rol::Respuesta:
            if (b->numero == dialogo->boton_defecto)
                return b;
            break;
        case Rol::Cancelar:
            if (dialogo->boton_defecto == VO_ULONG_NINGUNO)
                return b;
            break;
        default:
            break;
        }
    }
    return nullptr;
}

ULONG hecho_si(bool hecho, ULONG motivo)
{
    return hecho ? TKUSUARIO_HECHO : motivo;
}

// Acts according to the button's role. Callers check reach and hold a `Despacho` first, since the
// action may destroy the button or its dialog.
ULONG pulsa_boton(Boton *b)
{
    Dialogo_t *d = dialogo_de(b);
    switch (b->rol) {
    case Rol::Ninguno:
        // When the group takes the press, the button's own toggle below is skipped, so the mark is
        // not flipped on top of it.
        if (pulsa_en_grupo(b)) {
            lanza_accion(b, nullptr);
            return TKUSUARIO_HECHO;
        }
        if (b->conmutable)
            b->marcado = !b->marcado;
        // Runs after the mark has changed, so the action sees the new state.
        lanza_accion(b, nullptr);
        return TKUSUARIO_HECHO;
    case Rol::Aceptar:
    case Rol::Finalizar:
        // The answer of `acepta` is dropped: the press counts as done even when a check keeps the
        // dialog open.
        acepta(d, 1);
        return TKUSUARIO_HECHO;
    case Rol::Respuesta:
        acepta(d, b->numero);
        return TKUSUARIO_HECHO;
    case Rol::Cancelar:
        return hecho_si(cancela(d), TKUSUARIO_CERRADO);
    case Rol::Ayuda:
        lanza_accion(b, nullptr);
        return TKUSUARIO_HECHO;
    case Rol::Anterior:
        return hecho_si(mueve_asistente(d, -1), TKUSUARIO_FUERA_DE_RANGO);
    case Rol::Siguiente:
        return hecho_si(mueve_asistente(d, 1), TKUSUARIO_FUERA_DE_RANGO);
    }
    return TKUSUARIO_OTRA_CLASE;
}

}  // namespace

namespace {

// A modal dialog opened after it and still open lies over it.
bool tapado(const Dialogo_t *dialogo)
{
    // Relies on the list being in opening order. With A modal, B modeless and C modal, A and B are
    // covered and C is not; without C, the modeless B covers nothing. A dialog absent from the
    // list is not covered.
    const std::vector<Dialogo_t *> &abiertos = dialogos_abiertos();
    auto it = std::find(abiertos.begin(), abiertos.end(), dialogo);
    return it != abiertos.end() && std::any_of(it + 1, abiertos.end(), [](const Dialogo_t *d) { return !d->modeless; });
}

}  // namespace

ULONG alcance_dialogo(const Dialogo_t *dialogo)
{
    // Comes first because the tests after it read the dialog's fields.
    if (!abierto_vivo(dialogo))
        return TKUSUARIO_CERRADO;
    if (!dialogo->activo)
        return TKUSUARIO_DESACTIVADO;
    if (tapado(dialogo))
        return TKUSUARIO_TAPADO;
    return TKUSUARIO_HECHO;
}

// What the user can reach: alive, in a dialog they can reach, shown and enabled.
ULONG alcance(const Componente_t *comp)
{
    if (comp == nullptr || comp->muerto)
        return TKUSUARIO_CERRADO;
    // TKUSUARIO_HECHO doubles as "nothing in the way"; another value is the reason to hand back to
    // the user action.
    if (ULONG motivo = alcance_dialogo(dialogo_de(comp)); motivo != TKUSUARIO_HECHO)
        return motivo;
    // A component both hidden and disabled is reported as hidden.
    if (!visible_efectivo(comp))
        return TKUSUARIO_OCULTO;
    if (!activo_efectivo(comp))
        return TKUSUARIO_DESACTIVADO;
    return TKUSUARIO_HECHO;
}

// Checks, then data, then closing. It does not test reach, so a covered or disabled dialog can
// still be accepted from code; the user's paths go through `alcance_dialogo` or `alcance` first.
bool acepta(Dialogo_t *dialogo, ULONG resultado)
{
    if (!abierto(dialogo))
        return false;
    // Held before any check runs, because the dialog is read again afterwards.
    Despacho despacho(dialogo);
    // A check may have closed or destroyed the dialog itself.
    if (!se_puede_finalizar(dialogo) || !abierto(dialogo))
        return false;
    // Data is accepted only once the checks have passed, and while the dialog is still open.
    acepta_datos(dialogo);
    cierra(dialogo, resultado);
    return true;
}

// Closes with result 0, running no checks and accepting no data; that 0 is what tells a cancel
// from an accept, which the buttons give 1 or an answer number.
bool cancela(Dialogo_t *dialogo)
{
    if (!abierto(dialogo))
        return false;
    cierra(dialogo, 0);
    return true;
}

ULONG pulsa_escape(Dialogo_t *dialogo)
{
    if (ULONG motivo = alcance_dialogo(dialogo); motivo != TKUSUARIO_HECHO)
        return motivo;
    // A dialog that ignores Escape still answers TKUSUARIO_HECHO, since the key did reach it.
    if (dialogo->escape_cancela)
        cancela(dialogo);
    return TKUSUARIO_HECHO;
}

ULONG pulsa_aspa(Dialogo_t *dialogo)
{
    if (ULONG motivo = alcance_dialogo(dialogo); motivo != TKUSUARIO_HECHO)
        return motivo;
    Despacho despacho(dialogo);
    // A dialog with window receptors of the close leaves the closing to them.
    if (lanza_ventana(dialogo, VENT_EVENTO_CIERRE))
        return TKUSUARIO_HECHO;
    // Accepting this way goes through the same checks as the accept button, so the close box may
    // leave the dialog open.
    if (dialogo->aspa_acepta)
        acepta(dialogo, 1);
    else
        cancela(dialogo);
    return TKUSUARIO_HECHO;
}

ULONG pulsa_intro(Dialogo_t *dialogo)
{
    if (ULONG motivo = alcance_dialogo(dialogo); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Pressed as a click would be, so a hidden or disabled default button returns its reason and
    // the dialog is not accepted by another way.
    if (Componente_t *b = boton_defecto(dialogo))
        return pulsa(b);
    // With no matching button, a three-button dialog answers its default number and the other
    // kinds answer 1.
    acepta(dialogo, dialogo->clase == Clase::TresBotones ? dialogo->boton_defecto : 1);
    return TKUSUARIO_HECHO;
}

ULONG pulsa(Componente_t *comp)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Keeps the component readable while its receptors run, even if they destroy it.
    Despacho despacho(comp);
    switch (comp->tipo) {
    case Tipo::Boton:
        return pulsa_boton(static_cast<Boton *>(comp));
    case Tipo::Check:
        // No event 20 of its own: the action that wants the change chain raises it
        // (componen_procesa_cambio_datos), so one tick runs it once.
        comp->marcado = !comp->marcado;
        lanza_accion(comp, nullptr);
        return TKUSUARIO_HECHO;
    case Tipo::Menu: {
        auto *opcion = static_cast<ArbMenu_t *>(comp);
        // A node that opens a submenu is not an option and has no action to run.
        if (opcion->es_menu)
            return TKUSUARIO_OTRA_CLASE;
        if (opcion->conmutable)
            opcion->marcado = !opcion->marcado;
        lanza_accion(opcion, opcion);
        return TKUSUARIO_HECHO;
    }
    case Tipo::Separador:
        return TKUSUARIO_OTRA_CLASE;
    default:
        lanza_accion(comp, nullptr);
        return TKUSUARIO_HECHO;
    }
}

// The menu is borrowed by the bar, so reach is judged on the bar, and the option's own state on
// the path inside the menu.
ULONG pulsa_opcion(Componente_t *barra, Componente_t *comp)
{
    if (ULONG motivo = alcance(barra); motivo != TKUSUARIO_HECHO)
        return motivo;
    ArbMenu_t *menu = menu_prestado(barra);
    if (comp == nullptr || comp->muerto || menu == nullptr || !en_arbol(comp, menu))
        return TKUSUARIO_CERRADO;
    if (comp->tipo != Tipo::Menu || static_cast<ArbMenu_t *>(comp)->es_menu)
        return TKUSUARIO_OTRA_CLASE;
    auto *opcion = static_cast<ArbMenu_t *>(comp);
    // Goes from the option up to and including the menu's root: for root, Archivo, Guardar, all
    // three must be visible and enabled. `en_arbol` has already shown that the root is on this
    // path, so the loop ends there.
    for (const Componente_t *c = opcion; c != menu->padre; c = c->padre) {
        if (!c->visible)
            return TKUSUARIO_OCULTO;
        if (!c->activo)
            return TKUSUARIO_DESACTIVADO;
    }
    Despacho despacho(opcion);
    if (opcion->conmutable)
        opcion->marcado = !opcion->marcado;
    // The bar's dialog is passed explicitly, because the option belongs to the menu's tree and not
    // to the bar's.
    lanza_accion(opcion, opcion, dialogo_de(barra));
    return TKUSUARIO_HECHO;
}

ULONG escribe(Componente_t *comp, const std::u16string &texto)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    // 65535 stands for no limit. With a limit of 10, a text of 11 UTF-16 units is refused whole,
    // before focus or events.
    ULONG longitud_maxima = 65535;
    switch (comp->tipo) {
    case Tipo::EditTexto: {
        auto *e = static_cast<EditText_t *>(comp);
        if (e->solo_lectura)
            return TKUSUARIO_SOLO_LECTURA;
        longitud_maxima = e->longitud_maxima;
        break;
    }
    case Tipo::EditULong:
        longitud_maxima = static_cast<EditULong_t *>(comp)->longitud_maxima;
        break;
    case Tipo::EditDouble:
        if (static_cast<EditDouble_t *>(comp)->solo_lectura)
            return TKUSUARIO_SOLO_LECTURA;
        longitud_maxima = static_cast<EditDouble_t *>(comp)->longitud_maxima;
        break;
    case Tipo::CajaSel:
        // Only the editable variety of the box takes typing; a plain one is changed through
        // `selecciona`.
        if (dynamic_cast<CajaSelEditable *>(comp) == nullptr)
            return TKUSUARIO_OTRA_CLASE;
        longitud_maxima = static_cast<CajaSelEditable *>(comp)->longitud_maxima;
        break;
    default:
        return TKUSUARIO_OTRA_CLASE;
    }
    // The edit would stop taking characters, so the host would get another text than the one
    // typed.
    if (longitud_maxima != 65535 && texto.size() > longitud_maxima)
        return TKUSUARIO_NO_CABE;
    Despacho despacho(comp);
    pon_foco(comp);
    // Raised on each call, even if the edit already has the focus. A receptor may destroy the
    // component, hence the `muerto` tests before the text is touched.
    lanza_comp(comp, COMP_EVENTO_FOCO);
    if (auto *editable = dynamic_cast<CajaSelEditable *>(comp)) {
        if (comp->muerto || texto == editable->escrito)
            return TKUSUARIO_HECHO;
        // The item showing the typed text, if any, counts as chosen.
        editable->escrito = texto;
        // An exact comparison where the first of equal items wins: with "uno" and "dos", typing
        // "dos" selects 1 and typing "tres" selects VO_ULONG_NINGUNO.
        auto it = std::find(editable->opciones.begin(), editable->opciones.end(), texto);
        editable->seleccion =
            it != editable->opciones.end() ? static_cast<ULONG>(it - editable->opciones.begin()) : VO_ULONG_NINGUNO;
        lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
        return TKUSUARIO_HECHO;
    }
    // Typing the text already there moves the focus but raises no change.
    if (comp->muerto || texto == comp->texto)
        return TKUSUARIO_HECHO;
    // Taken while the old text is still in place, so it keeps the number from before this typing.
    if (comp->tipo == Tipo::EditULong)
        static_cast<EditULong_t *>(comp)->numero_previo = editulon_getNumero(static_cast<EditULong_t *>(comp));
    comp->texto = texto;
    if (comp->tipo == Tipo::EditTexto)
        lanza_cambio_texto(static_cast<EditText_t *>(comp));
    // The text receptors run first and may have destroyed the edit.
    if (!comp->muerto)
        lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
    return TKUSUARIO_HECHO;
}

ULONG selecciona(Componente_t *comp, ULONG indice)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Tabulated lists have their own selection routine, so they leave before the box's range check
    // and events.
    if (ListaTabulada_t *lista = como_listab(comp))
        return selecciona_linea_usuario(lista, indice);
    if (comp->tipo != Tipo::CajaSel)
        return TKUSUARIO_OTRA_CLASE;
    auto *caja = static_cast<CajaSel_t *>(comp);
    // Indices start at 0: three options allow 0 to 2, and an empty box allows none.
    if (indice >= caja->opciones.size())
        return TKUSUARIO_FUERA_DE_RANGO;
    Despacho despacho(comp);
    caja->desplegado = false;
    // The item already shown: only what a choice does, nothing changed.
    if (caja->seleccion == indice) {
        lanza_accion(comp, nullptr);
        return TKUSUARIO_HECHO;
    }
    caja->seleccion = indice;
    // Keeps the written text in step with the selection; otherwise `escribe` would compare the
    // next typing with a stale text.
    if (auto *editable = dynamic_cast<CajaSelEditable *>(caja))
        editable->escrito = editable->opciones[indice];
    // Selection, action and data change go out in that order, after the state is complete. Each
    // later one is skipped if an earlier receptor destroyed the box.
    lanza_seleccion(comp);
    if (!comp->muerto)
        lanza_accion(comp, nullptr);
    if (!comp->muerto)
        lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
    return TKUSUARIO_HECHO;
}

ULONG raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    // The range test depends on the slot constants being consecutive from RATON_CLIC to
    // RATON_CLIC_DERECHO.
    if (ranura < RATON_CLIC || ranura > RATON_CLIC_DERECHO)
        return TKUSUARIO_FUERA_DE_RANGO;
    Despacho despacho(comp);
    lanza_raton(comp, ranura, x, y, boton, modificadores);
    return TKUSUARIO_HECHO;
}

namespace {

// The kinds a click gives the keyboard focus to.
bool toma_foco(const Componente_t *comp)
{
    // A component can opt out whatever its kind; the kinds below are only candidates.
    if (!comp->puede_foco)
        return false;
    switch (comp->tipo) {
    case Tipo::EditTexto:
    case Tipo::EditULong:
    case Tipo::EditDouble:
    case Tipo::Check:
    case Tipo::CajaSel:
    case Tipo::Boton:
    case Tipo::Lista:
    case Tipo::TextoRico:
    case Tipo::EditorSintaxis:
        return true;
    default:
        return false;
    }
}

void recibe_foco(Componente_t *comp)
{
    // A component that already has the focus gets no second focus event.
    if (foco_de(dialogo_de(comp)) == comp)
        return;
    pon_foco(comp);
    lanza_comp(comp, COMP_EVENTO_FOCO);
}

}  // namespace

// Plays a whole click: press, focus, release, click. It raises mouse events only and does not
// itself run the component's action, which is the work of `pulsa`. Receptors of any step may
// destroy the component, which ends the sequence but still counts as done.
ULONG clic(Componente_t *comp, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    Despacho despacho(comp);
    lanza_raton(comp, RATON_PULSADO, x, y, boton, modificadores);
    if (!comp->muerto && toma_foco(comp))
        recibe_foco(comp);
    if (!comp->muerto)
        lanza_raton(comp, RATON_SOLTADO, x, y, boton, modificadores);
    if (!comp->muerto)
        lanza_raton(comp, RATON_CLIC, x, y, boton, modificadores);
    return TKUSUARIO_HECHO;
}

ULONG arrastra(Componente_t *desde, ULONG x1, ULONG y1, Componente_t *hasta, ULONG x2, ULONG y2, ULONG modificadores)
{
    if (ULONG motivo = alcance(desde); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Both ends are checked before the first event, so a drag to an unreachable target does not
    // leave a press without its release.
    if (ULONG motivo = alcance(hasta); motivo != TKUSUARIO_HECHO)
        return motivo;
    Despacho despacho_desde(desde);
    // The target is held as well, since the receptors of the press on the source may destroy it
    // before it is read.
    Despacho despacho_hasta(hasta);
    lanza_raton(desde, RATON_PULSADO, x1, y1, 1, modificadores);
    if (!hasta->muerto)
        lanza_raton(hasta, RATON_ARRASTRADO, x2, y2, 1, modificadores);
    if (!hasta->muerto)
        lanza_raton(hasta, RATON_SOLTADO, x2, y2, 1, modificadores);
    return TKUSUARIO_HECHO;
}

ULONG despliega(Componente_t *comp)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (comp->tipo != Tipo::CajaSel)
        return TKUSUARIO_OTRA_CLASE;
    Despacho despacho(comp);
    // Focus comes first, as its receptors may destroy the box; `selecciona` folds the list again.
    recibe_foco(comp);
    if (!comp->muerto)
        static_cast<CajaSel_t *>(comp)->desplegado = true;
    return TKUSUARIO_HECHO;
}

ULONG desplaza(Componente_t *comp, ULONG x, ULONG y)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    if (comp->tipo != Tipo::Panel || !static_cast<Panel_t *>(comp)->scroll)
        return TKUSUARIO_OTRA_CLASE;
    // Stores the position as given and raises no event.
    static_cast<Panel_t *>(comp)->scroll_x = x;
    static_cast<Panel_t *>(comp)->scroll_y = y;
    return TKUSUARIO_HECHO;
}

ULONG tecla(Componente_t *comp, ULONG codigo, ULONG modificadores)
{
    if (ULONG motivo = alcance(comp); motivo != TKUSUARIO_HECHO)
        return motivo;
    // Looked up before any receptor runs, because the component may be gone when Escape or Enter
    // is handled.
    Dialogo_t *dialogo = dialogo_de(comp);
    Despacho despacho_dialogo(dialogo);
    {
        // This inner scope lets go of the component before Escape or Enter can close the dialog;
        // the outer hold on the dialog remains.
        Despacho despacho(comp);
        // A receptor that takes the key stops it here, so an edit can use Enter without accepting
        // the dialog.
        if (lanza_tecla(comp, codigo, modificadores))
            return TKUSUARIO_HECHO;
    }
    // Only the bare keys act on the dialog. Both calls check its reach again, which covers a
    // receptor that closed it or opened another over it; their answers are dropped because the key
    // was delivered.
    if (modificadores == 0 && codigo == TECLA_ESCAPE)
        pulsa_escape(dialogo);
    else if (modificadores == 0 && codigo == TECLA_INTRO)
        pulsa_intro(dialogo);
    return TKUSUARIO_HECHO;
}

}  // namespace tk
