// The full assistant: the layers of a layered panel walked with Previous and Next.
#define VO_ORIGEN "toolkit"

#include "acciones.h"
#include "datos.h"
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

namespace {

// The nearest enabled layer from `actual` in the direction `paso` (1 or -1): a layer disabled
// with comp_setActivo is passed over. None when there is none.
ULONG capa_destino(const Panel_t *capas, ULONG actual, int paso)
{
    auto n = static_cast<int64_t>(capas->hijos.size());
    if (actual == VO_ULONG_NINGUNO || static_cast<int64_t>(actual) >= n)
        return VO_ULONG_NINGUNO;
    for (int64_t i = static_cast<int64_t>(actual) + paso; i >= 0 && i < n; i += paso)
        if (capas->hijos.en(static_cast<size_t>(i))->activo)
            return static_cast<ULONG>(i);
    return VO_ULONG_NINGUNO;
}

}  // namespace

// Previous and Next are enabled where there is an enabled layer to go to; Finish always is.
void actualiza_botones(Dialogo_t *dialogo)
{
    Panel_t *capas = dialogo->capas;
    if (capas == nullptr || capas->muerto)
        return;
    ULONG actual = capas->disposicion->capa_visible;
    if (Componente_t *b = boton(dialogo, Rol::Anterior))
        b->activo = capa_destino(capas, actual, -1) != VO_ULONG_NINGUNO;
    if (Componente_t *b = boton(dialogo, Rol::Siguiente))
        b->activo = capa_destino(capas, actual, 1) != VO_ULONG_NINGUNO;
}

// The layer left is accepted before moving: Next asks its own may-finish checks first, Previous
// only with option 2, and a refusal keeps it. Answers false when there is nowhere to go.
bool mueve_asistente(Dialogo_t *dialogo, int paso)
{
    if (dialogo == nullptr || dialogo->clase != Clase::Asistente || dialogo->capas == nullptr)
        return false;
    Despacho despacho(dialogo);
    Panel_t *capas = dialogo->capas;
    ULONG actual = capas->disposicion->capa_visible;
    ULONG destino = capa_destino(capas, actual, paso);
    if (destino == VO_ULONG_NINGUNO)
        return false;
    Componente_t *dejada = capas->hijos.en(actual);
    {
        Despacho despacho_capa(dejada);
        bool comprueba = paso > 0 || dialogo->opciones[1];
        if (comprueba && !se_puede_finalizar(dejada))
            return true;
        if (capas->muerto || dialogo->muerto || dejada->muerto)
            return true;
        acepta_datos(dejada);
    }
    if (capas->muerto || dialogo->muerto)
        return true;
    // The host's callback activates the layer and may answer another one.
    auto indice = static_cast<int32_t>(destino);
    if (dialogo->callback_activa != nullptr)
        callback_nousar_lanza_void_dato(dialogo->callback_activa, &indice);
    if (capas->muerto || dialogo->muerto)
        return true;
    if (indice >= 0 && indice < static_cast<int64_t>(capas->hijos.size()))
        dispcapa_muestraCapa(capas, static_cast<ULONG>(indice));
    if (!capas->muerto && !dialogo->muerto)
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
