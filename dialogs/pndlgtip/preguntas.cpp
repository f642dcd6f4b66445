// Questions: "¿Desea continuar?" under texts, a list of warnings, the host's panel, or a text
// of its own in the toolkit's question box.
//
// pndlgtip_lanza_dialogo_{documento_textos,lista_avisos}_con_pregunta_continuar_u()
//  | i_se_muestran_avisos()                 logged instead under VEMOTEST: answers 1
//  | i_panel_con_pregunta_continuar()       the content above the question
//  | i_lanza_dialogo_si_no()                "avisos": Yes and No, resizable
// pndlgtip_pregunta_continuar{,_no_por_defecto}_u() > i_pregunta_continuar() > dlgavis_preguntar*_u()
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "avisos.h"

#include "prefijo.h"
#include "supresion.h"

#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pndlgtip.h>

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <string>

using namespace pndlgtip;

namespace {

// Asks the user whether to go on and returns the answer, either in a Yes/No dialog built round a
// panel or, for a plain text, in the toolkit's question box. The texts and list forms work on a
// copy of the caller's lines and start from CIERTO, so a question that is not shown counts as a
// yes. For those that are shown, the content is placed above the question first, and the finished
// panel then goes to the Yes/No launcher, which destroys it with the dialog. Both routes take the
// wording of the question from this one function.
const WCHAR *desea_continuar()
{
    return nousar_original_u(msgcomp_desea_continuar);
}

void destruye_avisos(void **avisos)
{
    // The toolkit hands the data over as an untyped pointer, while the array's destroyer wants the
    // address of a typed one, hence the local. The toolkit's own pointer is then cleared
    // separately.
    auto *a = static_cast<ArrCadenaU *>(*avisos);
    arr_DestruyeCADENA_u(&a);
    *avisos = nullptr;
}

// The text, right-trimmed, ends a sentence and a line, then an empty line and the question.
VOBOOL i_pregunta_continuar(struct Dialogo_t *dialogo_padre, const WCHAR *texto, VOBOOL si_por_defecto)
{
    VO_ASSERT_NO_NULL(texto);
    // A null text is reported and answered with FALSO, a no, without showing anything. This
    // differs from suppressed dialogs, which answer yes.
    if (texto == nullptr)
        return FALSO;
    WCHAR *recortado = widestr_RTrim_cadena(texto);
    std::u16string pregunta = recortado;
    widestr_destruye(&recortado);
    // "Faltan datos" becomes "Faltan datos.", a line end, an empty line and the question. "Faltan
    // datos." gets no second full stop, and a text that still ends in a line break after trimming
    // gets only the empty line.
    if (pregunta.empty() || pregunta.back() != u'\n') {
        if (pregunta.empty() || pregunta.back() != u'.')
            pregunta += u'.';
        pregunta += u'\n';
    }
    pregunta += u'\n';
    pregunta += desea_continuar();
    // Only a value equal to CIERTO selects the plain question box; any other value goes to the one
    // that defaults to no.
    return si_por_defecto == CIERTO ? dlgavis_preguntar_u(dialogo_padre, pregunta.c_str())
                                    : dlgavis_preguntar_no_por_defecto_u(dialogo_padre, pregunta.c_str());
}

}  // namespace

struct Panel_t *pndlgtip::i_panel_con_pregunta_continuar(struct Panel_t *contenido)
{
    struct Panel_t *pregunta = pnpanel_encapsula(sttext_creaSimple_u(desea_continuar()), 5);
    return pnpanel_crea_en_bordes_2_centro_sur("avisos", contenido, pregunta, CIERTO);
}

VOBOOL pndlgtip::i_lanza_dialogo_si_no(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                       struct Panel_t *panel, VOBOOL redimensionable)
{
    // The panel was handed over by the caller, so it must be destroyed here too, or it would leak
    // whenever dialogs are suppressed. The answer is then yes, which lets unattended runs go on.
    if (i_se_muestran_dialogos() == FALSO) {
        if (panel != nullptr)
            pnpanel_destruye_panel(&panel);
        return CIERTO;
    }
    char *id_dialogo = i_crea_id_con_prefijo(id);
    // The three-button dialog is used with the Yes and No texts only; the places between them stay
    // null.
    struct Dialogo_t *dialogo = dlgokcan_crea3BotonesConAyuda_u(id_dialogo, padre, titulo, panel, dlginfobu_Si(), nullptr,
                                                                nullptr, nullptr, dlginfobu_No(), 0);
    vemostr_destruye(&id_dialogo);
    dialogo_setRedimensionable(dialogo, redimensionable);
    // The answer is taken while the dialog still exists and is returned as the toolkit gives it,
    // without translation.
    ULONG respuesta = dlgokcan_mostrar3Botones(dialogo, 0);
    dialogo_destruye(&dialogo);
    return static_cast<VOBOOL>(respuesta);
}

extern "C" {

VOBOOL pndlgtip_lanza_dialogo_documento_textos_con_pregunta_continuar_u(const WCHAR *titulo, const ArrCadenaU *textos,
                                                                        struct Dialogo_t *dialogo_padre)
{
    // The argument's text and the line number go along for the report about a null array.
    // Everything below uses the copy, which is freed at the end on both branches; the caller's
    // array is left alone.
    ArrCadenaU *copia = i_copia_lineas(textos, "(textos) != NULL", __LINE__);
    VOBOOL respuesta = CIERTO;
    if (i_se_muestran_avisos(copia) == CIERTO) {
        struct Documento_t *documento = docuobj_creaDocumento("");
        i_anade_bloque_incidencias(nousar_original_u(msgcomp_avisos_producidos), nullptr, copia, FALSO, documento);
        // The document goes to the viewer panel by address and is not destroyed here; the panel
        // then passes to the question panel and on to the dialog.
        struct Panel_t *panel = i_panel_con_pregunta_continuar(pnvisdoc_panel_documento_sin_menu_exportar(&documento));
        respuesta = i_lanza_dialogo_si_no("avisos", dialogo_padre, titulo, panel, CIERTO);
    }
    arr_DestruyeCADENA_u(&copia);
    return respuesta;
}

VOBOOL pndlgtip_lanza_dialogo_lista_avisos_con_pregunta_continuar_u(const WCHAR *titulo, const ArrCadenaU *avisos,
                                                                    struct Dialogo_t *dialogo_padre)
{
    ArrCadenaU *lista_avisos = i_copia_lineas(avisos, "(avisos) != NULL", __LINE__);
    VOBOOL respuesta = CIERTO;
    if (i_se_muestran_avisos(lista_avisos) == CIERTO) {
        VO_ASSERT(arr_NumElemsCADENA_u(lista_avisos) > 0);
        // The counted lines are an array of their own, apart from the copy, and need their own
        // release.
        ArrCadenaU *contadas = i_cuenta_repetidas(lista_avisos);
        struct Lista_t *lista = lista_nousar_creaArrCadenau("avisos", nousar_original_u(msgcomp_avisos_producidos),
                                                            contadas, 0, 0, 400, 200, 0, 0, 0, 0);
        struct Panel_t *bordes = panel_creaConDisposicion("avisos", dispborde_creaDisposicionEnBordes());
        panel_anadeEnBorde(bordes, lista_getComp(lista), DISPBORDE_CENTRO);
        // Ties the counted array to the list component, so it is freed when the component goes.
        // Freeing it in this function as well would destroy it twice.
        comp_destruyeDato(lista_getComp(lista), "ArrCadenaU *", contadas, destruye_avisos);
        respuesta = i_lanza_dialogo_si_no("avisos", dialogo_padre, titulo, i_panel_con_pregunta_continuar(bordes), CIERTO);
    }
    arr_DestruyeCADENA_u(&lista_avisos);
    return respuesta;
}

// Unlike the two forms above, this one does not consult i_se_muestran_avisos: only the general
// suppression in i_lanza_dialogo_si_no can keep the dialog from showing.
VOBOOL pndlgtip_lanza_panel_incidencias_con_pregunta_continuar_u(struct Panel_t *panel, struct Dialogo_t *dialogo_padre)
{
    VO_ASSERT_NO_NULL(panel);
    // Read from the host's panel before it is wrapped, because the dialog receives the outer panel
    // with the question and needs the setting of the inner one.
    VOBOOL redimensionable = panel != nullptr ? panel_esRedimensionable(panel) : FALSO;
    return i_lanza_dialogo_si_no("avisos", dialogo_padre, nousar_msglocal_original_u(msgdlgtip_incidencias),
                                 i_panel_con_pregunta_continuar(panel), redimensionable);
}

VOBOOL pndlgtip_pregunta_continuar_u(struct Dialogo_t *dialogo_padre, const WCHAR *texto)
{
    return i_pregunta_continuar(dialogo_padre, texto, CIERTO);
}

VOBOOL pndlgtip_pregunta_continuar_no_por_defecto_u(struct Dialogo_t *dialogo_padre, const WCHAR *texto)
{
    return i_pregunta_continuar(dialogo_padre, texto, FALSO);
}

}  // extern "C"
