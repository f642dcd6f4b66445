// The modeless dialog: opened and left open; closing its window accepts and destroys it.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "prefijo.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

using namespace pndlgtip;

namespace {

// A panel that refuses to finish keeps the dialog open, and the caller's pointer with it.
void i_cierra_dialogo_modeless(struct Dialogo_t *dialogo, struct Dialogo_t **dialogo_llamador)
{
    VO_ASSERT_NO_NULL(dialogo);
    // Finishing comes before destruction because its result can veto the close. After a refusal
    // nothing has been freed or cleared, so the user can close the window again and take the same
    // route.
    if (dialogo == nullptr || !dialogo_finalizar(dialogo, CIERTO, FALSO))
        return;
    dialogo_destruye(&dialogo);
    if (dialogo_llamador != nullptr)
        *dialogo_llamador = nullptr;
}

void i_rcp_cierra_dialogo_modeless(struct EventoVentana_t *evento, const vemospy_bloque_t *bloque)
{
    // Slot 0 holds the address of the caller's variable, stored when the dialog was opened. It is
    // written to when the window closes, after the launching call has returned, so that variable
    // must live at least as long as the dialog.
    auto **dialogo_llamador = static_cast<struct Dialogo_t **>(vemospy_lee_puntero(bloque, 0));
    i_cierra_dialogo_modeless(evtvent_getDialogo(evento), dialogo_llamador);
}

}  // namespace

extern "C" {

void pndlgtip_lanza_dialogo_modeless_ex_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                          struct Panel_t *panel, VOBOOL con_posicion, ULONG x, ULONG y,
                                          VOBOOL barra_titulo_fina, struct Dialogo_t **dialogo)
{
    char *id_dialogo = i_crea_id_con_prefijo(id);
    // x and y count only with con_posicion. The title starts empty here because the wide one is
    // set separately below.
    struct Dialogo_t *nuevo = con_posicion ? dialogo_creaModelessEx(id_dialogo, padre, "", x, y, CIERTO)
                                           : dialogo_creaModeless(id_dialogo, padre, "");
    vemostr_destruye(&id_dialogo);
    if (barra_titulo_fina)
        dialogo_setBarraTituloFina(nuevo);
    dialogo_setTitulo_u(nuevo, titulo);
    if (panel != nullptr) {
        // Asked while the panel is still the caller's, then applied to the dialog once the panel
        // is inside. Without a panel the dialog keeps the toolkit's own setting.
        VOBOOL redimensionable = panel_esRedimensionable(panel);
        dialogo_setPanel(nuevo, panel);
        dialogo_setRedimensionable(nuevo, redimensionable);
    }
    dialogo_anadeReceptorVentana(nuevo, rcpvent_creaConDato(VENT_EVENTO_CIERRE, i_rcp_cierra_dialogo_modeless,
                                                           vemospy_parametro(1, 8, dialogo)));
    dialogo_abrir(nuevo);
    if (dialogo != nullptr)
        *dialogo = nuevo;
}

}  // extern "C"
