// The rich-text editor panel: its central constructor, the full toolbar, the side bar with its
// full-screen editing, the focus on first showing, and the five exports.
//
// peditrtf_panel_editor*()                 the table of each export's arguments
//  | i_crea_panel_editor_rtf()             the component bound to the host's value, "rtf"
//  |  | i_crea_barra_botones_completa()    groups, separators, the extra menu; the refresh
//  |  | i_crea_barra_lateral_pantalla_completa()
//  |  |  | i_edita_en_pantalla_completa()  a second editor on a copy, in the dialog "editor"
//  |  |  |  | i_crea_panel_editor_rtf()    the full toolbar; accepted: the copy taken over
#define VO_ORIGEN ORV2_ORIGEN("peditrtf")

#include "peditrtf_interno.h"

#include <orvanes2/peditrtf.h>

#include <orv2_imagenes/comp.h>
#include <orv2_mensajes/peditrtf.h>

#include <plataforma/asercion.h>

#include <initializer_list>

namespace peditrtf {

namespace {

// The focus's adapter expects no block.
void i_pon_foco_editor_rtf(struct EventoComp_t *evento, const vemospy_bloque_t *datosQQ)
{
    // The receiver is registered with a null datum in i_crea_panel_editor_rtf, so a block arriving
    // here means it was wired differently; that is reported as an internal error.
    if (datosQQ != nullptr)
        error_interno("datosQQ==NULL", VO_ORIGEN, __LINE__, 0);
    // The event's component is the rich text itself, since the receiver is added to it and not to
    // the surrounding panel.
    comp_setFoco(evtcomp_getComponente(evento));
}

// Appends the enabled groups in a fixed order, collects the refresh callback of each group that
// has one, and joins them in a single selection-change callback registered on the text.
struct Panel_t *i_crea_barra_botones_completa(struct RTFText_t *rtftext, VOBOOL es_txtformat,
                                              Callback *funcion_imprimir, const i_grupos_t &grupos,
                                              struct ArbMenu_t *menu_extra)
{
    struct Panel_t *botones = panel_creaConDisposicion("botones", dispcaja_creaCajaHorizontal());
    // A group that is switched off leaves its callback null. The notification and the destroyer
    // both accept that, so no later step needs to know which groups exist.
    Callback *edicion = nullptr;
    Callback *fuentes = nullptr;
    Callback *formato = nullptr;
    Callback *parrafo = nullptr;
    // Open and save count as one group: with either or both present, a single separator follows;
    // with neither, none.
    if (grupos.abrir == CIERTO || grupos.guardar == CIERTO) {
        if (grupos.abrir == CIERTO)
            i_crea_grupo_abrir(rtftext, botones);
        if (grupos.guardar == CIERTO)
            i_crea_grupo_guardar(rtftext, botones);
        i_anade_separador_grupos(botones);
    }
    // Each group brings its own trailing separator, so the bar never starts with one but can end
    // with one. With open and save off and the rest on, there are five groups and five separators,
    // the last after print.
    if (grupos.edicion == CIERTO) {
        i_crea_grupo_edicion(rtftext, botones, &edicion);
        i_anade_separador_grupos(botones);
    }
    if (grupos.fuentes == CIERTO) {
        i_crea_panel_fuentes(rtftext, botones, &fuentes);
        i_anade_separador_grupos(botones);
    }
    if (grupos.formato == CIERTO) {
        i_crea_grupo_formato(rtftext, botones, &formato);
        i_anade_separador_grupos(botones);
    }
    if (grupos.parrafo == CIERTO) {
        i_crea_grupo_parrafo(rtftext, botones, es_txtformat, &parrafo);
        i_anade_separador_grupos(botones);
    }
    // Print shows no state of the text, so it hands back no refresh.
    if (grupos.imprimir == CIERTO) {
        i_crea_grupo_imprimir(rtftext, botones, funcion_imprimir);
        i_anade_separador_grupos(botones);
    }
    if (menu_extra != nullptr)
        i_anade_menu_extra(botones, menu_extra);
    panel_alinearPegado(botones, 0);
    panel_alinearPegado(botones, 4);
    // Must come after the groups, because the callback's block copies these four pointers as they
    // are now; a group created later would not be refreshed.
    Callback *cambio = i_crea_callback_cambio_seleccion(edicion, fuentes, formato, parrafo);
    rtftext_poneCallbackNotificaCambioSeleccion(rtftext, cambio);
    // The button panel owns them all, null ones included; the rich text borrows the first.
    struct Componente_t *comp = panel_getComp(botones);
    // `cambio` only borrows the four callbacks it launches, so destroying it frees none of them
    // and each needs its own entry. Null ones are registered as well, and i_destruye_callback_dato
    // passes over them.
    for (Callback *callback : {cambio, edicion, fuentes, formato, parrafo})
        comp_destruyeDato(comp, "struct CallbackDatoST(void, RTFText_t) *", callback, i_destruye_callback_dato);
    return botones;
}

// Lets the user edit a copy in a dialog, so that cancelling leaves the original text as it was.
// The print function, the extra menu and the group flags are those of the first editor.
void i_edita_en_pantalla_completa(struct EventoAccion_t *evento, struct RTFText_t *rtftext, VOBOOL es_txtformat,
                                  Callback *funcion_imprimir, const i_grupos_t &g, struct ArbMenu_t *menu_extra)
{
    // The second editor is bound to this copy, whose address lives while "editor" runs.
    struct RTF_t *copia = rtftext_get_rtf(rtftext);
    // The full toolbar is requested, so this second editor has no side bar and cannot open a
    // further full-screen editor. The final null means that its RTFText_t is not handed out.
    struct Panel_t *panel = i_crea_panel_editor_rtf(&copia, CIERTO, ALTURA_PANTALLA_COMPLETA, es_txtformat,
                                                    funcion_imprimir, CIERTO, g.abrir, g.guardar, g.edicion,
                                                    g.fuentes, g.formato, g.parrafo, g.imprimir, menu_extra, nullptr);
    // The dialog must run before `copia` is tested, because the second editor holds the variable's
    // address and can change the pointer while it is open. The copy ends in exactly one branch:
    // taken over by the text, or destroyed.
    if (dlgokcan_lanzaDialogoAceptado("editor", dialogo_getDialogoAccion(evento), "", panel, CIERTO) == CIERTO &&
        copia != nullptr)
        rtftext_setTexto(rtftext, &copia);
    else
        rtf_destruye(&copia);
}

// Unpacks the block built by i_crea_barra_lateral_pantalla_completa. Its fields are packed without
// padding, so the print function sits at 10, not a multiple of 8; a struct laid over the block
// would misread it.
void i_rcp_edita_en_pantalla_completa(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_grupos_t g;
    // The order here must be that of the flags in the block. Flag i lies at 18 + 2 * i, so the
    // first is at 18 and the seventh at 30, ending just where the extra menu starts, at 32.
    VOBOOL *flags[] = {&g.abrir, &g.guardar, &g.edicion, &g.fuentes, &g.formato, &g.parrafo, &g.imprimir};
    for (size_t i = 0; i < 7; ++i)
        *flags[i] = vemospy_lee_vobool(bloque, 18 + 2 * i);
    i_edita_en_pantalla_completa(evento, static_cast<struct RTFText_t *>(vemospy_lee_puntero(bloque, 0)),
                                 vemospy_lee_vobool(bloque, 8), static_cast<Callback *>(vemospy_lee_puntero(bloque, 10)),
                                 g, static_cast<struct ArbMenu_t *>(vemospy_lee_puntero(bloque, 32)));
}

// No refresh: the side bar has no group to show the text's state.
struct Panel_t *i_crea_barra_lateral_pantalla_completa(struct RTFText_t *rtftext, VOBOOL es_txtformat,
                                                       Callback *funcion_imprimir, const i_grupos_t &g,
                                                       struct ArbMenu_t *menu_extra)
{
    // The byte F3 is ó in Latin-1, written as an escape so that it does not depend on the source's
    // encoding. The escape ends at the n, which is not a hexadecimal digit.
    struct ArbMenu_t *menu = arbmenu_creaMenu("edicion", "Edici\xF3n");
    // Eleven fields, 40 bytes: 8 + 2 + 8, seven flags of 2, and 8. The side bar uses none of the
    // flags itself; they wait here for the full-screen editor. The pointers are read again at each
    // click, so what they point to must still exist then.
    vemospy_bloque_t *bloque = vemospy_parametro(11, 8, rtftext, 2, es_txtformat, 8, funcion_imprimir, 2, g.abrir, 2,
                                                 g.guardar, 2, g.edicion, 2, g.fuentes, 2, g.formato, 2, g.parrafo, 2,
                                                 g.imprimir, 8, menu_extra);
    arbmenu_anade(menu, i_crea_opcion("print", i_texto(msgeditrtf_editor_pantalla_completa), imgcomp_editar, "editar",
                                      FALSO, i_rcp_edita_en_pantalla_completa, bloque));
    if (menu_extra != nullptr)
        arbmenu_anade(menu, menu_extra);
    struct Panel_t *barra = toolbar_creaBarraBotonesVerticalConArbolMenu(menu, 0, 0, 1, 1, 0);
    panel_alinearPegado(barra, 2);
    panel_alinearPegado(barra, 0);
    comp_destruyeDato(panel_getComp(barra), "struct ArbolMenu_t *", menu, arbmenu_destruye);
    return barra;
}

}  // namespace

// Creates the text component, settles its defaults, and only then builds one of the two bars
// around it. The order counts: the bars need the RTFText_t, and the font flag must be final before
// the groups are gathered.
struct Panel_t *i_crea_panel_editor_rtf(struct RTF_t **rtf, VOBOOL con_foco, ULONG altura, VOBOOL es_txtformat,
                                        Callback *funcion_imprimir, VOBOOL barra_completa, VOBOOL abrir,
                                        VOBOOL guardar, VOBOOL edicion, VOBOOL fuentes, VOBOOL formato,
                                        VOBOOL parrafo, VOBOOL imprimir, struct ArbMenu_t *menu_extra,
                                        struct RTFText_t **rtftext_out)
{
    // The component keeps working with the host's `rtf`, so the pointer variable behind that
    // address must outlive the panel, as `copia` does in i_edita_en_pantalla_completa.
    struct Componente_t *comp = rtftext_crea_editable("rtf", altura, 60, 2, rtf);
    struct RTFText_t *rtftext = rtftext_getRTFText(comp);
    if (rtftext_out != nullptr)
        *rtftext_out = rtftext;
    // Formatted texts keep no font of their own, also in the full-screen editor the side bar makes.
    if (es_txtformat == CIERTO) {
        // Overrides whatever the caller asked for, and must stay ahead of `grupos`, which copies
        // the flag.
        fuentes = FALSO;
        rtftext_permite_pegar_con_formato(rtftext, FALSO);
    }
    // Set before the full toolbar registers its selection-change callback, so these calls cannot
    // launch its refresh.
    rtftext_setFuenteLetra(rtftext, u"Arial");
    rtftext_setTamanyoLetra(rtftext, 9);
    rtftext_mantenerSeleccion(rtftext);
    struct Panel_t *panel = panel_creaConDisposicion("rtf", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, comp, DISPBORDE_CENTRO);
    // Filled by position with seven values of one type: two swapped flags would compile and show
    // the wrong groups.
    const i_grupos_t grupos{abrir, guardar, edicion, fuentes, formato, parrafo, imprimir};
    struct Panel_t *barra = nullptr;
    // The full toolbar goes along the top and the side bar on the right; one editor never has
    // both.
    if (barra_completa == CIERTO) {
        barra = i_crea_barra_botones_completa(rtftext, es_txtformat, funcion_imprimir, grupos, menu_extra);
        panel_setEnBorde(panel, barra, DISPBORDE_NORTE);
    } else {
        barra = i_crea_barra_lateral_pantalla_completa(rtftext, es_txtformat, funcion_imprimir, grupos, menu_extra);
        panel_setEnBorde(panel, barra, DISPBORDE_ESTE);
    }
    // Applied to whichever bar was built, and not to the text's own component.
    if (es_txtformat == CIERTO)
        componen_no_provoca_cambio_de_datos(panel_getComp(barra));
    // Added to the text component, because the handler focuses the component that raised the
    // event; the null datum is what that handler requires.
    if (con_foco == CIERTO)
        comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_PRIMERA_VISUALIZACION, i_pon_foco_editor_rtf, nullptr));
    return panel;
}

}  // namespace peditrtf

using namespace peditrtf;

extern "C" {

// The plain editor: focus, default height and full toolbar, with every group except open and save.
struct Panel_t *peditrtf_panel_editor(struct RTF_t **rtf)
{
    return i_crea_panel_editor_rtf(rtf, CIERTO, ALTURA_POR_DEFECTO, FALSO, nullptr, CIERTO, FALSO, FALSO, CIERTO,
                                   CIERTO, CIERTO, CIERTO, CIERTO, nullptr, nullptr);
}

struct Panel_t *peditrtf_panel_editor_con_altura(struct RTF_t **rtf, ULONG altura)
{
    return i_crea_panel_editor_rtf(rtf, CIERTO, altura, FALSO, nullptr, CIERTO, FALSO, FALSO, CIERTO, CIERTO, CIERTO,
                                   CIERTO, CIERTO, nullptr, nullptr);
}

// The one export where the host chooses the groups. The flags are passed on in the order of
// i_grupos_t.
struct Panel_t *peditrtf_panel_editor_ex(struct RTF_t **rtf, ULONG altura, VOBOOL abrir, VOBOOL guardar,
                                         VOBOOL edicion, VOBOOL fuentes, VOBOOL formato, VOBOOL parrafo,
                                         VOBOOL imprimir)
{
    return i_crea_panel_editor_rtf(rtf, CIERTO, altura, FALSO, nullptr, CIERTO, abrir, guardar, edicion, fuentes,
                                   formato, parrafo, imprimir, nullptr, nullptr);
}

// The only export that can ask for the side bar, by passing `barra_completa` as FALSO; the
// full-screen editor opened from there still has the full toolbar. `rtftext` may be null when the
// host does not need the text object.
struct Panel_t *peditrtf_panel_editor_para_txtformat(struct RTF_t **rtf, ULONG altura, Callback *funcion_imprimir,
                                                     VOBOOL barra_completa, ArbolMenu_t *menu_extra,
                                                     struct RTFText_t **rtftext)
{
    return i_crea_panel_editor_rtf(rtf, CIERTO, altura, CIERTO, funcion_imprimir, barra_completa, FALSO, FALSO,
                                   CIERTO, FALSO, CIERTO, CIERTO, CIERTO, menu_extra, rtftext);
}

// Same as peditrtf_panel_editor except that no first-showing receiver is added, so the editor does
// not take the focus by itself.
struct Panel_t *peditrtf_panel_editor_sin_foco(struct RTF_t **rtf)
{
    return i_crea_panel_editor_rtf(rtf, FALSO, ALTURA_POR_DEFECTO, FALSO, nullptr, CIERTO, FALSO, FALSO, CIERTO,
                                   CIERTO, CIERTO, CIERTO, CIERTO, nullptr, nullptr);
}

}  // extern "C"
