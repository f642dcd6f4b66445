// The full assistant: the layers of a layered panel walked with Previous and Next.
#define VO_ORIGEN "toolkit"

#include "acciones.h"
#include "dialogo_interno.h"
#include "eventos.h"
#include "modal.h"

#include <plataforma/asercion.h>
#include <plataforma/callback.h>

#include <cstdint>

namespace tk {

namespace {

Componente_t *boton(Dialogo_t *dialogo, Rol rol)
{
    for (Componente_t *b : dialogo->botones)
        if (static_cast<Boton *>(b)->rol == rol)
            return b;
    return nullptr;
}

}  // namespace

// Previous and Next are enabled where there is a layer to go to.
void actualiza_botones(Dialogo_t *dialogo)
{
    Panel_t *capas = dialogo->capas;
    if (capas == nullptr || capas->muerto)
        return;
    ULONG actual = capas->disposicion->capa_visible;
    auto n = static_cast<ULONG>(capas->hijos.size());
    if (Componente_t *b = boton(dialogo, Rol::Anterior))
        b->activo = actual != VO_ULONG_NINGUNO && actual > 0;
    if (Componente_t *b = boton(dialogo, Rol::Siguiente))
        b->activo = actual != VO_ULONG_NINGUNO && actual + 1 < n;
}

bool mueve_asistente(Dialogo_t *dialogo, int paso)
{
    if (dialogo == nullptr || dialogo->clase != Clase::Asistente || dialogo->capas == nullptr)
        return false;
    Despacho despacho(dialogo);
    Panel_t *capas = dialogo->capas;
    ULONG actual = capas->disposicion->capa_visible;
    auto n = static_cast<int64_t>(capas->hijos.size());
    int64_t destino = static_cast<int64_t>(actual) + paso;
    if (actual == VO_ULONG_NINGUNO || destino < 0 || destino >= n)
        return false;
    // The host's callback activates the layer and may answer another one.
    auto indice = static_cast<int32_t>(destino);
    if (dialogo->callback_activa != nullptr)
        callback_nousar_lanza_void_dato(dialogo->callback_activa, &indice);
    if (capas->muerto || dialogo->muerto)
        return true;
    if (indice >= 0 && indice < static_cast<int64_t>(capas->hijos.size()))
        dispcapa_muestraCapa(capas, static_cast<ULONG>(indice));
    actualiza_botones(dialogo);
    return true;
}

}  // namespace tk

namespace {

// The logo at the side of the rest of the assistant.
Panel_t *con_logo(Panel_t *logo, Panel_t *cuerpo)
{
    Panel_t *panel = panel_creaConDisposicion("asistente_logo", dispporc_creaCajaHorizontal());
    panel_setEnProp(panel, logo, 0.25);
    panel_setEnProp(panel, cuerpo, 0.75);
    return panel;
}

// The common panel below the stages when the caller gives no way of its own.
Panel_t *comun_por_defecto(Panel_t *capas, Panel_t *comun)
{
    Panel_t *panel = panel_crea("contenido");
    panel_anadePanel(panel, capas);
    panel_anadePanel(panel, comun);
    return panel;
}

}  // namespace

namespace tk {

Dialogo_t *crea_asistente(const char *id, Dialogo_t *padre, const WCHAR *titulo, Panel_t *panel_capas,
                          Panel_t *panel_logo, Panel_t *panel_comun, dlgokcan_FPtr_panel_lateral panel_lateral,
                          VOBOOL opcion1, VOBOOL opcion2, VOBOOL opcion3, struct Callback_t *callback_activa,
                          VOBOOL redimensionable, VOBOOL escape_cancela)
{
    bool con_capas = panel_capas != nullptr && panel_capas->disposicion->tipo == tk::TipoDisposicion::Capas;
    VO_ASSERT(con_capas);
    if (!con_capas) {
        panel_destruye(&panel_capas);
        panel_destruye(&panel_logo);
        panel_destruye(&panel_comun);
        return nullptr;
    }
    Panel_t *cuerpo = panel_capas;
    if (panel_comun != nullptr) {
        // The caller's way puts the common panel beside the stages, which it is given first.
        cuerpo = panel_lateral != nullptr ? panel_lateral("asistente", panel_capas, panel_comun)
                                          : comun_por_defecto(panel_capas, panel_comun);
        VO_ASSERT_NO_NULL(cuerpo);
        if (cuerpo == nullptr)
            cuerpo = comun_por_defecto(panel_capas, panel_comun);
    }
    if (panel_logo != nullptr)
        cuerpo = con_logo(panel_logo, cuerpo);
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::Asistente, id, padre, titulo, cuerpo, redimensionable);
    d->capas = panel_capas;
    d->callback_activa = callback_activa;
    d->escape_cancela = escape_cancela != FALSO;
    d->opciones[0] = opcion1 != FALSO;
    d->opciones[1] = opcion2 != FALSO;
    d->opciones[2] = opcion3 != FALSO;
    tk::anade_boton(d, "anterior", u"< Anterior", tk::Rol::Anterior);
    tk::anade_boton(d, "siguiente", u"Siguiente >", tk::Rol::Siguiente);
    tk::anade_boton(d, "finalizar", u"Finalizar", tk::Rol::Finalizar);
    tk::anade_boton(d, "cancelar", u"Cancelar", tk::Rol::Cancelar);
    tk::actualiza_botones(d);
    return d;
}

}  // namespace tk

extern "C" {

VOBOOL dlgokcan_lanzaAsistenteCompleto_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                         struct Panel_t *panel_capas, struct Panel_t *panel_logo,
                                         struct Panel_t *panel_comun, dlgokcan_FPtr_panel_lateral panel_lateral,
                                         VOBOOL opcion1, VOBOOL opcion2, VOBOOL opcion3,
                                         struct Callback_t *callback_activa, VOBOOL redimensionable,
                                         VOBOOL escape_cancela)
{
    Dialogo_t *d = tk::crea_asistente(id, padre, titulo, panel_capas, panel_logo, panel_comun, panel_lateral, opcion1,
                                      opcion2, opcion3, callback_activa, redimensionable, escape_cancela);
    if (d == nullptr)
        return FALSO;
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

}  // extern "C"
