// The dialog-type tables, and the OK-only form of a type.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "tipos_dialogo.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/toolkit/panel.h>

using namespace pndlgtip;

// Translates a dialog type into its features: buttons, effect of the close box, resizing, OK-only
// form and Escape. The functions share no state and can be called in any order.
// TIPO_DLG_OPCIONES_REDIM is taken as the highest type, and since the type is unsigned, one
// comparison with it is the whole range check. Unknown types are reported and then treated as
// FALSO, or returned unchanged by the conversion. A new type therefore needs a place in both full
// switches, and in the range checks if it becomes the highest.
VOBOOL pndlgtip::i_botones_y_aspa_de_tipo(ULONG tipo, VOBOOL con_botones, VOBOOL *aspa_acepta)
{
    VO_ASSERT_NO_NULL(aspa_acepta);
    VOBOOL aspa = FALSO;
    VOBOOL botones = FALSO;
    switch (tipo) {
    case TIPO_DLG_ACEPTAR_CANCELAR:
    case TIPO_DLG_SOLO_ACEPTAR:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE:
        // With con_botones FALSO these types lose their buttons while aspa stays FALSO:
        // TIPO_DLG_ACEPTAR_CANCELAR then yields no buttons and a close box that cancels.
        botones = con_botones;
        break;
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA_2:
        aspa = CIERTO;
        break;
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA:
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA_REDIM:
        // Both results keep their initial FALSO, which here means no buttons and a close box that
        // cancels. The case is listed so that these types do not fall into the error branch.
        break;
    case TIPO_DLG_OPCIONES:
    case TIPO_DLG_OPCIONES_REDIM:
        // The options types have buttons regardless: a con_botones of FALSO is reported, but the
        // result is still CIERTO.
        VO_ASSERT(con_botones == CIERTO);
        botones = CIERTO;
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    // A null address is reported above but does not stop the answer about the buttons.
    if (aspa_acepta != nullptr)
        *aspa_acepta = aspa;
    return botones;
}

VOBOOL pndlgtip::i_es_redimensionable_tipo(ULONG tipo, struct Panel_t *panel)
{
    switch (tipo) {
    case TIPO_DLG_ACEPTAR_CANCELAR:
    case TIPO_DLG_SOLO_ACEPTAR:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA:
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA:
    case TIPO_DLG_OPCIONES:
        return FALSO;
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM:
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA_REDIM:
    case TIPO_DLG_OPCIONES_REDIM:
        return CIERTO;
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA_2:
        // Only these types look at the panel, so it must be a valid one for them; the types with a
        // fixed answer never touch it.
        return panel_esRedimensionable(panel);
    default:
        VO_DEFAULT_ERROR();
        return FALSO;
    }
}

VOBOOL pndlgtip::i_es_solo_aceptar_tipo(ULONG tipo)
{
    // Without this check an unknown type would quietly pass as one that is not OK-only.
    if (tipo > TIPO_DLG_OPCIONES_REDIM) {
        VO_DEFAULT_ERROR();
        return FALSO;
    }
    return tipo == TIPO_DLG_SOLO_ACEPTAR || tipo == TIPO_DLG_SOLO_ACEPTAR_REDIM ||
                   tipo == TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL
               ? CIERTO
               : FALSO;
}

VOBOOL pndlgtip::i_escape_no_cancela_tipo(ULONG tipo)
{
    if (tipo > TIPO_DLG_OPCIONES_REDIM) {
        VO_DEFAULT_ERROR();
        return FALSO;
    }
    return tipo == TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE ? CIERTO : FALSO;
}

extern "C" {

ULONG pndlgtip_convierte_tipo_dialogo_a_solo_aceptar(ULONG tipo)
{
    switch (tipo) {
    case TIPO_DLG_ACEPTAR_CANCELAR:
        return TIPO_DLG_SOLO_ACEPTAR;
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM:
        return TIPO_DLG_SOLO_ACEPTAR_REDIM;
    // Both types end in the same OK-only one, so the difference about Escape is lost and the
    // conversion cannot be undone.
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE:
        return TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL;
    default:
        // Types that are already OK-only, have no buttons or show options come back as they are,
        // so converting twice gives the same as converting once.
        if (tipo > TIPO_DLG_OPCIONES_REDIM)
            VO_DEFAULT_ERROR();
        return tipo;
    }
}

}  // extern "C"
