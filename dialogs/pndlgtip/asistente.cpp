// The full assistant: the layers of a layered panel walked as a wizard, with or without help.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "lanzador.h"
#include "prefijo.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/dgokayu.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

using namespace pndlgtip;

namespace {

// The common panel beside the stages, the stages taking the larger share.
struct Panel_t *i_panel_asistente_en_proporcion(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2)
{
    return pnpanel_crea_en_proporcion_horizontal(nombre, panel1, panel2, 0.6, 2);
}

// Adapter with the void ** shape that comp_destruyeDato is given below. The cast holds only
// because the value registered there is a struct Panel_t *, so this must not be attached to data
// of another type.
void i_destruye_panel_comun(void **panel)
{
    pnpanel_destruye_panel(reinterpret_cast<struct Panel_t **>(panel));
}

// The assistant with help has no place for the common panel; it lives and dies with the
// stages, so that whatever refers to it stays valid while the dialog runs.
void i_une_panel_comun_a_capas(struct Panel_t *panel_capas, struct Panel_t *panel_comun)
{
    if (panel_comun == nullptr)
        return;
    // With no stages there is no component to tie the common panel to, so it is destroyed here.
    // The parameter is a copy of the caller's pointer, which is not reset: after this call the
    // caller must not use the panel in either case.
    if (panel_capas == nullptr) {
        pnpanel_destruye_panel(&panel_comun);
        return;
    }
    // The stages' component takes charge of the common panel and calls i_destruye_panel_comun on
    // it; nothing else here may destroy it after this.
    comp_destruyeDato(panel_getComp(panel_capas), "struct Panel_t *", panel_comun, i_destruye_panel_comun);
}

}  // namespace

extern "C" {

// Launches the assistant through one of two toolkit calls, depending on whether there is a help
// document, and returns the launcher's answer. The common panel is handed over in both branches:
// tied to the stages when there is help, laid out beside them when there is not.
VOBOOL pndlgtip_lanza_asistente_completo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                           struct Panel_t *panel_capas, struct Panel_t *panel_logo,
                                           struct Panel_t *panel_comun, VOBOOL opcion1, VOBOOL opcion2,
                                           VOBOOL opcion3, Callback *callback_activa, struct Documento_t **ayuda,
                                           VOBOOL redimensionable, VOBOOL escape_cancela)
{
    char *id_dialogo = i_crea_id_con_prefijo(id);
    VOBOOL aceptado;
    // Both the pointer and the document it points to must be non-null. A pointer to a null
    // document therefore takes the branch without help, where the common panel is visible.
    if (i_hay_ayuda(ayuda)) {
        // Comes before the launch because panel_capas is given to the dialog there, and its
        // component must still be there to receive the common panel.
        i_une_panel_comun_a_capas(panel_capas, panel_comun);
        aceptado = dgokayu_lanzaAsistenteCompleto(id_dialogo, padre, titulo, panel_capas, panel_logo, opcion1,
                                                  opcion2, opcion3, callback_activa, redimensionable,
                                                  escape_cancela, ayuda);
    } else {
        // The layout function is passed as a callback, so its signature has to keep matching what
        // this launcher expects.
        aceptado = dlgokcan_lanzaAsistenteCompleto_u(id_dialogo, padre, titulo, panel_capas, panel_logo,
                                                     panel_comun, i_panel_asistente_en_proporcion, opcion1,
                                                     opcion2, opcion3, callback_activa, redimensionable,
                                                     escape_cancela);
    }
    vemostr_destruye(&id_dialogo);
    return aceptado;
}

// The 8-bit form has no parameters for the common panel or for Escape: it fixes them to null and
// CIERTO, so a caller needing either one must use the wide form.
VOBOOL pndlgtip_lanza_asistente_completo(const char *id, struct Dialogo_t *padre, const char *titulo,
                                         struct Panel_t *panel_capas, struct Panel_t *panel_logo, VOBOOL opcion1,
                                         VOBOOL opcion2, VOBOOL opcion3, Callback *callback_activa,
                                         struct Documento_t **ayuda, VOBOOL redimensionable)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    VOBOOL aceptado = pndlgtip_lanza_asistente_completo_u(id, padre, titulo_u, panel_capas, panel_logo, nullptr,
                                                          opcion1, opcion2, opcion3, callback_activa, ayuda,
                                                          redimensionable, CIERTO);
    // The wide title is released after the launch has returned, so it stays valid while the
    // assistant runs.
    utunicode_destruye_UNICODE(&titulo_u);
    return aceptado;
}

}  // extern "C"
