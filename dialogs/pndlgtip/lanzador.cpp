// The typed launch: builds the toolkit dialog that a type asks for, runs it and destroys it.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "lanzador.h"

#include "prefijo.h"
#include "supresion.h"
#include "tipos_dialogo.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/dgokayu.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

using namespace pndlgtip;

namespace {

// What nothing will show dies at once.
void destruye_sin_mostrar(struct Panel_t **panel, struct Documento_t **ayuda)
{
    if (i_hay_ayuda(ayuda))
        docuobj_destruye(ayuda);
    if (*panel != nullptr)
        pnpanel_destruye_panel(panel);
}

// The user must not act on a modeless window while a modal dialog over it runs: its root is
// disabled, unless it already was. Returns the root dialog to enable again, or null.
struct Dialogo_t *desactiva_raiz_modeless(struct Dialogo_t *padre)
{
    if (padre == nullptr || !dialogo_esModeless(padre))
        return nullptr;
    struct Dialogo_t *raiz = dialogo_getDialogoRaiz(padre);
    struct Componente_t *comp = dialogo_getComponente(raiz);
    if (comp == nullptr || !comp_estaActivo(comp))
        return nullptr;
    comp_setActivo(comp, FALSO);
    return raiz;
}

// A handler of the modal dialog may have closed the modeless window meanwhile.
void reactiva_raiz_modeless(struct Dialogo_t *raiz)
{
    if (raiz != nullptr && dialogo_estaVivo(raiz))
        comp_setActivo(dialogo_getComponente(raiz), CIERTO);
}

// Types 0 to 11: a dialog made here, run and destroyed.
VOBOOL muestra_dialogo_ok(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                          struct Documento_t **ayuda, ULONG tipo, VOBOOL con_botones, VOBOOL solo_aceptar)
{
    VOBOOL aspa_acepta = FALSO;
    VOBOOL con_botones_tipo = i_botones_y_aspa_de_tipo(tipo, con_botones, &aspa_acepta);
    VOBOOL redimensionable = i_es_redimensionable_tipo(tipo, panel);
    struct Dialogo_t *dialogo;
    if (con_botones_tipo) {
        VOBOOL con_cancelar = solo_aceptar || i_es_solo_aceptar_tipo(tipo) ? FALSO : CIERTO;
        dialogo = dlgokcan_crea_u(id, padre, titulo, panel, con_cancelar, redimensionable);
    } else if (aspa_acepta) {
        dialogo = dlgokcan_creaSinBotonesAspaAcepta_u(id, padre, titulo, panel, redimensionable);
    } else {
        dialogo = dlgokcan_creaSinBotonesAspaCancela_u(id, padre, titulo, panel, redimensionable);
    }
    if (i_hay_ayuda(ayuda))
        dgokayu_set_documento_ayuda_dialogo(dialogo, ayuda);
    if (i_escape_no_cancela_tipo(tipo))
        dialogo_setEscapeCancela(dialogo, FALSO);
    VOBOOL aceptado = dlgokcan_mostrarAceptado(dialogo);
    dialogo_destruye(&dialogo);
    return aceptado;
}

// A type known to be 0 to 16.
VOBOOL muestra(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
               struct Documento_t **ayuda, ULONG tipo, VOBOOL con_botones, VOBOOL solo_aceptar)
{
    switch (tipo) {
    case TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE: {
        VOBOOL redimensionable = i_es_redimensionable_tipo(tipo, panel);
        return dlgokcan_lanzaDialogoAceptado_ConLinMsg_u(id, padre, titulo, panel, redimensionable);
    }
    case TIPO_DLG_PROGRAMA_SOLO_ASPA:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA_2:
        dlgokcan_lanza_panel_como_programa_con_solo_aspa_cerrar_u(
            id, padre, nullptr, titulo, panel, tipo == TIPO_DLG_PROGRAMA_SOLO_ASPA_2 ? CIERTO : FALSO);
        return CIERTO;
    case TIPO_DLG_OPCIONES:
    case TIPO_DLG_OPCIONES_REDIM: {
        VO_ASSERT(con_botones == CIERTO);
        VOBOOL redimensionable = i_es_redimensionable_tipo(tipo, panel);
        if (i_hay_ayuda(ayuda))
            return dgokayu_lanzaDialogoOpcionesAceptadoConDocumentoAyuda_u(id, padre, titulo, panel, ayuda,
                                                                          redimensionable);
        return dlgokcan_lanzaDialogoOpcionesAceptado_u(id, padre, titulo, panel, redimensionable);
    }
    default:
        return muestra_dialogo_ok(id, padre, titulo, panel, ayuda, tipo, con_botones, solo_aceptar);
    }
}

}  // namespace

bool pndlgtip::i_hay_ayuda(struct Documento_t **ayuda)
{
    return ayuda != nullptr && *ayuda != nullptr;
}

void pndlgtip::i_lanza_dialogo_tipo(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                                    struct Documento_t **ayuda, ULONG tipo, VOBOOL con_botones, VOBOOL solo_aceptar,
                                    VOBOOL *aceptado)
{
    char *id_dialogo = i_crea_id_con_prefijo(id);
    VOBOOL respuesta = CIERTO;
    if (!i_se_muestran_dialogos() || panel == nullptr || !pnpanel_hay_panel(&panel)) {
        destruye_sin_mostrar(&panel, ayuda);
    } else if (tipo > TIPO_DLG_OPCIONES_REDIM) {
        // Nothing can be shown: what was handed over must not outlive the call.
        VO_DEFAULT_ERROR();
        destruye_sin_mostrar(&panel, ayuda);
        respuesta = FALSO;
    } else {
        struct Dialogo_t *raiz = desactiva_raiz_modeless(padre);
        respuesta = muestra(id_dialogo, padre, titulo, panel, ayuda, tipo, con_botones, solo_aceptar);
        reactiva_raiz_modeless(raiz);
    }
    vemostr_destruye(&id_dialogo);
    if (aceptado != nullptr)
        *aceptado = respuesta;
}
