// What a user does: accept, cancel, Escape, the close box, clicks, typing, keys.
#define VO_ORIGEN "toolkit"

#include "acciones.h"

#include "datos.h"
#include "eventos.h"
#include "modal.h"

#include <plataforma/asercion.h>

namespace tk {

namespace {

bool abierto(const Dialogo_t *dialogo)
{
    return dialogo != nullptr && dialogo->estado == Estado::Abierto && !dialogo->muerto;
}

// What the user can reach: alive, shown, enabled, in an open dialog (a modeless one, or the
// dialog on top of the modal stack... any open one: the scripted user answers for itself).
bool alcanzable(const Componente_t *comp)
{
    return comp != nullptr && !comp->muerto && abierto(dialogo_de(comp)) && visible_efectivo(comp) &&
           activo_efectivo(comp);
}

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

bool pulsa_boton(Boton *b)
{
    Dialogo_t *d = dialogo_de(b);
    switch (b->rol) {
    case Rol::Ninguno:
        if (b->conmutable)
            b->marcado = !b->marcado;
        lanza_accion(b, nullptr);
        return true;
    case Rol::Aceptar:
    case Rol::Finalizar:
        acepta(d, 1);
        return true;
    case Rol::Respuesta:
        acepta(d, b->numero);
        return true;
    case Rol::Cancelar:
        return cancela(d);
    case Rol::Ayuda:
        lanza_accion(b, nullptr);
        return true;
    case Rol::Anterior:
        return mueve_asistente(d, -1);
    case Rol::Siguiente:
        return mueve_asistente(d, 1);
    }
    return false;
}

}  // namespace

bool acepta(Dialogo_t *dialogo, ULONG resultado)
{
    if (!abierto(dialogo))
        return false;
    Despacho despacho(dialogo);
    if (!se_puede_finalizar(dialogo))
        return false;
    acepta_datos(dialogo);
    cierra(dialogo, resultado);
    return true;
}

bool cancela(Dialogo_t *dialogo)
{
    if (!abierto(dialogo))
        return false;
    cierra(dialogo, 0);
    return true;
}

bool pulsa_escape(Dialogo_t *dialogo)
{
    if (!abierto(dialogo))
        return false;
    if (dialogo->escape_cancela)
        cancela(dialogo);
    return true;
}

bool pulsa_aspa(Dialogo_t *dialogo)
{
    if (!abierto(dialogo))
        return false;
    Despacho despacho(dialogo);
    // A dialog with window receptors of the close leaves the closing to them.
    if (lanza_ventana(dialogo, VENT_EVENTO_CIERRE))
        return true;
    if (dialogo->aspa_acepta)
        acepta(dialogo, 1);
    else
        cancela(dialogo);
    return true;
}

bool pulsa_intro(Dialogo_t *dialogo)
{
    if (!abierto(dialogo))
        return false;
    if (Componente_t *b = boton_defecto(dialogo))
        return pulsa(b);
    return acepta(dialogo, dialogo->clase == Clase::TresBotones ? dialogo->boton_defecto : 1);
}

bool pulsa(Componente_t *comp)
{
    if (!alcanzable(comp))
        return false;
    Despacho despacho(comp);
    switch (comp->tipo) {
    case Tipo::Boton:
        return pulsa_boton(static_cast<Boton *>(comp));
    case Tipo::Check:
        comp->marcado = !comp->marcado;
        lanza_accion(comp, nullptr);
        if (!comp->muerto)
            lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
        return true;
    case Tipo::Menu: {
        auto *opcion = static_cast<ArbMenu_t *>(comp);
        if (opcion->es_menu)
            return false;
        if (opcion->conmutable)
            opcion->marcado = !opcion->marcado;
        lanza_accion(opcion, opcion);
        return true;
    }
    case Tipo::Separador:
        return false;
    default:
        lanza_accion(comp, nullptr);
        return true;
    }
}

bool pulsa_opcion(Componente_t *barra, ArbMenu_t *opcion)
{
    ArbMenu_t *menu = menu_prestado(barra);
    if (!alcanzable(barra) || opcion == nullptr || opcion->muerto || opcion->es_menu || menu == nullptr ||
        !en_arbol(opcion, menu))
        return false;
    for (const Componente_t *c = opcion; c != menu->padre; c = c->padre)
        if (!c->visible || !c->activo)
            return false;
    Despacho despacho(opcion);
    if (opcion->conmutable)
        opcion->marcado = !opcion->marcado;
    lanza_accion(opcion, opcion, dialogo_de(barra));
    return true;
}

bool escribe(Componente_t *comp, const std::u16string &texto)
{
    if (!alcanzable(comp))
        return false;
    ULONG longitud_maxima = 65535;
    switch (comp->tipo) {
    case Tipo::EditTexto: {
        auto *e = static_cast<EditText_t *>(comp);
        if (e->solo_lectura)
            return false;
        longitud_maxima = e->longitud_maxima;
        break;
    }
    case Tipo::EditULong:
        longitud_maxima = static_cast<EditULong_t *>(comp)->longitud_maxima;
        break;
    case Tipo::EditDouble:
        longitud_maxima = static_cast<EditDouble_t *>(comp)->longitud_maxima;
        break;
    default:
        return false;
    }
    Despacho despacho(comp);
    lanza_comp(comp, COMP_EVENTO_FOCO);
    if (comp->muerto)
        return true;
    std::u16string nuevo = texto;
    if (longitud_maxima != 65535 && nuevo.size() > longitud_maxima)
        nuevo.resize(longitud_maxima);
    if (nuevo == comp->texto)
        return true;
    comp->texto = nuevo;
    lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
    return true;
}

bool selecciona(Componente_t *comp, ULONG indice)
{
    if (!alcanzable(comp) || comp->tipo != Tipo::CajaSel)
        return false;
    auto *caja = static_cast<CajaSel_t *>(comp);
    if (indice >= caja->opciones.size())
        return false;
    if (caja->seleccion == indice)
        return true;
    Despacho despacho(comp);
    caja->seleccion = indice;
    lanza_seleccion(comp);
    if (!comp->muerto)
        lanza_comp(comp, COMP_EVENTO_CAMBIO_DATOS);
    return true;
}

bool raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores)
{
    if (!alcanzable(comp) || ranura < RATON_CLIC || ranura > RATON_CLIC_DERECHO)
        return false;
    Despacho despacho(comp);
    if (ranura == RATON_DOBLE_CLIC)
        lanza_raton(comp, RATON_CLIC, x, y, boton, modificadores);
    if (!comp->muerto)
        lanza_raton(comp, ranura, x, y, boton, modificadores);
    return true;
}

bool tecla(Componente_t *comp, ULONG codigo, ULONG modificadores)
{
    if (!alcanzable(comp))
        return false;
    Dialogo_t *dialogo = dialogo_de(comp);
    Despacho despacho_dialogo(dialogo);
    {
        Despacho despacho(comp);
        if (lanza_tecla(comp, codigo, modificadores))
            return true;
    }
    if (modificadores == 0 && codigo == TECLA_ESCAPE)
        pulsa_escape(dialogo);
    else if (modificadores == 0 && codigo == TECLA_INTRO)
        pulsa_intro(dialogo);
    return true;
}

}  // namespace tk
