// A sequence shown as one dialog per stage, with Cancel going back; a stage in a dialog of its
// own; and the mappings between dialog types and stage alignments.
//
//  pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante()
//  | i_lanza_como_secuencia_de_dialogos()     the item copy, a regeneration before every pass
//  |  | i_lanza_etapa_como_dialogo()         "(i/n) title", the type of the stage's alignment
//  |  |  | pndlgtip_lanza_dialogo_aceptado_con_ayuda_u()
//  |  | i_se_pueden_finalizar_receptores()   after the last stage
#define VO_ORIGEN ORV2_ORIGEN("pnsecpan")

#include "asistente.h"
#include "lanzadores.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit.h>

namespace pnsecpan {

namespace {

// The dialog type that suits a stage of each alignment.
ULONG i_tipo_dialogo_alineacion(ULONG alineacion)
{
    // Several alignments share a type, so the way back through pnsecpan_tipo_alineacion_dialogo
    // gives the first of the group: 2 becomes TIPO_DLG_ACEPTAR_CANCELAR and returns as 0, and 5
    // becomes TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL and returns as 4.
    switch (alineacion) {
    case 0:
    case 1:
    case 2:
        return TIPO_DLG_ACEPTAR_CANCELAR;
    case 3:
        return TIPO_DLG_ACEPTAR_CANCELAR_REDIM;
    case 4:
    case 5:
    case 6:
        return TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL;
    default:
        // An unknown alignment is reported and still gets a dialog, the plain one that cannot be
        // resized.
        VO_DEFAULT_ERROR();
        return TIPO_DLG_ACEPTAR_CANCELAR;
    }
}

// Runs at the first display of the stage's panel. The parameter block holds one pointer at offset
// 0, the address of the flag to raise.
void i_anota_mostrado(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    *static_cast<bool *>(vemospy_lee_puntero(bloque, 0)) = true;
}

// Walks the stages by index, one dialog at a time. An accepted stage moves on, a cancelled one
// moves back when con_atras is set, and the last one ends the run if the receptors agree.
VOBOOL i_lanza_como_secuencia_de_dialogos(pnsecpan_t **secuencia_paneles, struct Dialogo_t *dialogo_padre,
                                          bool con_atras)
{
    // Nothing has been prepared yet when this gives null, so the plain return leaves nothing to
    // undo.
    pnsecpan_t *s = i_toma_secuencia(secuencia_paneles, nullptr);
    if (s == nullptr)
        return FALSO;
    s->tipo_presentacion = i_DIALOGO_POR_ETAPA;
    s->dlg_padre = dialogo_padre;
    // The stages are given the address of this local, not its value, so it must stay in place
    // until the launch has been wound up.
    void *copia_del_item_para_edicion = nullptr;
    i_crea_copia_item_para_edicion(s, &copia_del_item_para_edicion);
    VOBOOL resultado = CIERTO;
    // Regenerated after the copy exists, so that stages added by the callback point at it too, and
    // before counting, as the count may change.
    i_regenera_secuencia_paneles(s, nullptr);
    ULONG n = i_num_etapas(s);
    // Decided once from the first count: a sequence that starts with one stage keeps plain titles
    // even if it grows later, while the total shown in numbered titles follows each new count.
    bool numerada = n > 1;
    ULONG ind = 0;
    bool hacia_atras = false;
    while (true) {
        // A regeneration may have removed the stages. That counts as not accepted, even if earlier
        // stages were accepted.
        if (i_sin_etapas(s)) {
            resultado = FALSO;
            break;
        }
        // The list may have shrunk below the index. The result of the stage just run stands:
        // cancelling at index 3 moves to 2, and if only 2 stages are left the run ends with FALSO.
        if (ind >= n)
            break;
        i_resultado_etapa_t etapa = i_lanza_etapa_como_dialogo(s, ind, numerada, n, &copia_del_item_para_edicion,
                                                               dialogo_padre);
        resultado = etapa.aceptado;
        // With three stages where the middle one shows nothing, Cancel at index 2 goes to 1, which
        // comes back accepted but not shown, and this branch goes on to 0. Treated as a normal
        // acceptance it would lead forward to 2 again, and the user could never get back.
        if (etapa.aceptado != FALSO && hacia_atras && !etapa.mostrado) {
            // Reached by going back, a stage that shows nothing cannot be cancelled in: on back.
            if (ind == 0) {
                // No earlier stage is left to show, so going back past the start cancels the whole
                // run.
                resultado = FALSO;
                break;
            }
            --ind;
        } else if (etapa.aceptado != FALSO) {
            // A stage really accepted ends the backward walk; later hidden stages are then skipped
            // forwards.
            hacia_atras = false;
            if (ind + 1 < n) {
                ++ind;
            } else if (i_se_pueden_finalizar_receptores(s) != FALSO) {
                // Last stage accepted and no receptor refuses: resultado is already not FALSO. If
                // one refuses and the stage was shown, the index stays and the same stage is
                // offered again.
                break;
            } else if (!etapa.mostrado) {
                // Nobody could answer it otherwise: it would be offered again for ever.
                resultado = FALSO;
                break;
            }
        } else if (con_atras && ind > 0) {
            // Cancel in a later stage means back. The resultado of FALSO is overwritten by the
            // next stage launched.
            --ind;
            hacia_atras = true;
        } else {
            // Cancel in the first stage, or in any stage without con_atras, ends the run with
            // FALSO.
            break;
        }
        // What was answered may change which stages exist, so the list is rebuilt and counted
        // again before the next pass.
        i_regenera_secuencia_paneles(s, nullptr);
        n = i_num_etapas(s);
    }
    return i_termina_lanzamiento(secuencia_paneles, &copia_del_item_para_edicion, resultado);
}

}  // namespace

// Runs one stage in its own dialog and tells two things apart: whether it was accepted and whether
// its panel was ever displayed. The sequence launcher needs both to know in which direction to
// leave a stage.
i_resultado_etapa_t i_lanza_etapa_como_dialogo(pnsecpan_t *secuencia_paneles, ULONG ind_etapa, bool numerada,
                                               ULONG num_etapas, void **copia_del_item_para_edicion_pp,
                                               struct Dialogo_t *dialogo_padre)
{
    i_resultado_etapa_t r;
    const i_definicion_panel_t *definicion_panel =
        ind_etapa < i_num_etapas(secuencia_paneles) ? secuencia_paneles->definicion_paneles[ind_etapa].get() : nullptr;
    VO_ASSERT_NO_NULL(definicion_panel);
    // A hidden stage is no error: the result goes back as initialised, without a dialog. The same
    // happens below when the constructor gives no panel.
    if (definicion_panel == nullptr || i_es_visible_panel(definicion_panel) == FALSO)
        return r;
    struct Panel_t *panel =
        i_crea_panel_de_definicion(definicion_panel, copia_del_item_para_edicion_pp, i_DIALOGO_POR_ETAPA);
    if (panel == nullptr)
        return r;
    // The index counts from 0 and the title from 1: index 1 of 3 gives "(2/3) " before the stage
    // title. Both branches allocate, so one release below serves either.
    WCHAR *titulo = numerada ? copiaforu_formatea(u"(%lu/%lu) %s", ind_etapa + 1, num_etapas,
                                                  static_cast<const WCHAR *>(definicion_panel->titulo))
                             : widestr_copia(definicion_panel->titulo);
    struct Documento_t *ayuda = nullptr;
    // Asked for at each launch, so the help can depend on the current data. Without a callback it
    // stays null.
    if (definicion_panel->callback_documento_ayuda_panel != nullptr)
        ayuda = static_cast<struct Documento_t *>(
            callback_nousar_lanza_puntero(definicion_panel->callback_documento_ayuda_panel.get()));
    // A dialog suppressed by the environment never shows the panel.
    comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, i_anota_mostrado,
                                                                     vemospy_parametro(1, 8, &r.mostrado)));
    // The receptor writes into r while this call runs, so r has to stay at the same address until
    // it returns.
    r.aceptado = pndlgtip_lanza_dialogo_aceptado_con_ayuda_u(definicion_panel->nombre, dialogo_padre, titulo, panel,
                                                             &ayuda, i_tipo_dialogo_alineacion(definicion_panel->alineacion));
    // Title and help are released here whatever the answer was.
    i_destruye_ayuda(&ayuda);
    widestr_destruye(&titulo);
    return r;
}

}  // namespace pnsecpan

using namespace pnsecpan;

extern "C" {

VOBOOL pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(struct pnsecpan_t **secuencia_paneles,
                                                                struct Dialogo_t *dialogo_padre)
{
    return i_lanza_como_secuencia_de_dialogos(secuencia_paneles, dialogo_padre, true);
}

// Groups the dialog types into three alignments: 0 for fixed size, 3 for resizable and 4 for a
// panel that resizes with the dialog.
ULONG pnsecpan_tipo_alineacion_dialogo(ULONG tipo_dialogo)
{
    switch (tipo_dialogo) {
    case TIPO_DLG_ACEPTAR_CANCELAR:
    case TIPO_DLG_SOLO_ACEPTAR:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA:
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA:
        return 0;
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM:
    case TIPO_DLG_SIN_BOTONES_ASPA_CANCELA_REDIM:
    // This type and the two program types below count as resizable although their names do not say
    // so.
    case TIPO_DLG_ACEPTAR_CON_LINEA_MENSAJE:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA:
    case TIPO_DLG_PROGRAMA_SOLO_ASPA_2:
        return 3;
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL:
    case TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE:
    case TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL:
    case TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM_PANEL:
    // Both options types give 4, with or without the resizable suffix.
    case TIPO_DLG_OPCIONES:
    case TIPO_DLG_OPCIONES_REDIM:
        return 4;
    default:
        // An unknown type is reported and treated as fixed size.
        VO_DEFAULT_ERROR();
        return 0;
    }
}

}  // extern "C"
