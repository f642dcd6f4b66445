// The line editor of a tabulated list (shared by the standard and wizard forms): the selection
// receptors that keep the bar in step, the builder of the selected line's edit panel, the two
// handed-out callbacks, and the split of the list and the editor.
//
// a selection of the list (by the user or by code)
//  | receptors, in the order added:   interior area, go-to-parent button, menu buttons
//  | then the toolkit's line editor:  i_panel_edicion_linea_seleccionada()
//  |                                   | the list's edit panel, or the line's text "textoVer"
#define VO_ORIGEN ORV2_ORIGEN("listabul")

#include "listabul_interno.h"

#include <orv2_mensajes/listabul.h>

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>

#include <unordered_map>

namespace listabul {

namespace {

// The live line editors by serial, so that a handed-out callback launched after its panel died
// touches nothing.
std::unordered_map<uint64_t, struct Panel_t *> &i_editores_vivos()
{
    // Built on the first call, so it does not depend on the order in which static objects of the
    // program are initialised. Serials are the keys because a freed panel's address may be given
    // to a later one.
    static std::unordered_map<uint64_t, struct Panel_t *> editores;
    return editores;
}

// A missing serial is reported as an error and answered with null, so each caller has to test the
// result before using the panel.
struct Panel_t *i_editor_vivo(uint64_t serie)
{
    auto it = i_editores_vivos().find(serie);
    if (it == i_editores_vivos().end()) {
        error_interno("i_editor_vivo(serie) != NULL", VO_ORIGEN, __LINE__, 0);
        return nullptr;
    }
    return it->second;
}

// Run through comp_destruyeDato when the editor's component lets go of its data. From then on,
// lookups of this serial fail, which is what stops a late callback.
void i_destruye_datos_panel(i_datos_panel_t **datos)
{
    if (datos == nullptr || *datos == nullptr)
        return;
    // Must come before the release, since the serial is read from the structure being freed.
    i_editores_vivos().erase((*datos)->serie);
    vemospy_libera(datos);
}

// Valid only for blocks whose first value is the list. Those of i_rcp_interior and i_rcp_ir_arriba
// start with a widget and take the list from the event.
struct ListaTabulada_t *i_lista_de_bloque(const vemospy_bloque_t *bloque)
{
    return static_cast<struct ListaTabulada_t *>(vemospy_lee_puntero(bloque, 0));
}

// Goes from the component that raised the event to its list, so the receptor's block needs to hold
// only the widget to refresh.
struct ListaTabulada_t *i_lista_de_seleccion(struct EventoSeleccion_t *evento)
{
    return listab_getListaTabulada(evtitsel_getComponente(evento));
}

// ---- Selection receptors ----

void i_rcp_interior(struct EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *interior = static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0));
    struct ListaTabulada_t *listab = i_lista_de_seleccion(evento);
    // Hidden first and shown again only for an editable line with its own panel. No selection, a
    // line that cannot be edited and a line edited as plain text all leave it hidden.
    panel_setVisible(interior, FALSO);
    const ULONG linea = listab_dameLineaSeleccionada(listab);
    VOBOOL con_panel = FALSO;
    // The selection is tested first, so the list is not asked about a line that does not exist;
    // con_panel counts only when the line is editable.
    if (linea != VO_ULONG_NINGUNO && listab_esLineaEditable(listab, linea, &con_panel) == 1 && con_panel == CIERTO)
        panel_setVisible(interior, CIERTO);
}

void i_refresca_ir_arriba(struct ListaTabulada_t *listab, struct Componente_t *boton)
{
    if (listab_hayLineaPadre(listab) == 1) {
        // Both strings belong to this function and are released once the tooltip has been set.
        WCHAR *padre = listab_dameTextoDeLineaPadre(listab);
        WCHAR *tooltip = copiaforu_formatea(i_texto(msglistabul_ir_a), padre);
        comp_setActivo(boton, CIERTO);
        comp_setToolTip_u(boton, tooltip);
        widestr_destruye(&tooltip);
        widestr_destruye(&padre);
    } else {
        // The tooltip is cleared as well, or the button would go on naming the parent of an
        // earlier line.
        comp_setActivo(boton, FALSO);
        comp_setToolTip(boton, nullptr);
    }
}

void i_rcp_ir_arriba(struct EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_refresca_ir_arriba(i_lista_de_seleccion(evento), static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 0)));
}

// The block holds the address of the button array, not its contents, so the array must outlive the
// receptor.
void i_rcp_botones_menu(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    i_refresca_botones_menu(i_lista_de_bloque(bloque), static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8)));
}

// ---- The selected line's edit panel ----

void i_rcp_actualiza_lista(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    listab_actualizar(i_lista_de_bloque(bloque));
}

// Same update as i_rcp_actualiza_lista, but with the signature of an action. It is handed to the
// toolkit's line editor as its refresh receptor.
void i_rcpaccion_actualiza_lista(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    listab_actualizar(i_lista_de_bloque(bloque));
}

// The text typed goes into the line selected when it is typed.
void i_rcp_texto_linea(struct EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    const ULONG linea = listab_dameLineaSeleccionada(listab);
    // Text typed with no line selected is dropped.
    if (linea != VO_ULONG_NINGUNO)
        listab_poneTextoDeLinea(listab, edittext_getTextoActualEdicion_u(evtcomp_getComponente(evento)), linea);
}

// Covers two cases: read-only when nothing is selected or the line cannot be edited, and writable
// when the line is editable but has no panel of its own.
struct Panel_t *i_crea_panel_texto_linea(struct ListaTabulada_t *listab, VOBOOL solo_lectura)
{
    struct Panel_t *panel = panel_creaConDisposicion("edit", dispborde_creaDisposicionEnBordes());
    WCHAR *texto = listab_dameTextoDeLinea(listab, listab_dameLineaSeleccionada(listab));
    struct Componente_t *area = edittext_creaAreaTextoSoloLectura_u("textoVer", texto, 4, 40, 2);
    struct EditText_t *edit = edittext_getEditText(area);
    // The area is built by the read-only constructor, so FALSO here is what makes it writable.
    edittext_setSoloLectura(edit, solo_lectura);
    // Added after the area already has its text, so filling it in does not write the line back to
    // the list.
    edittext_anadeReceptorCambio(edit, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, i_rcp_texto_linea,
                                                           vemospy_parametro(1, 8, listab)));
    panel_anadeEnBorde(panel, area, DISPBORDE_CENTRO);
    widestr_destruye(&texto);
    return panel;
}

// Builds a new panel for the current selection on each call, and sets the visibility of the
// interior area as a side effect. Null data gives a null panel.
struct Panel_t *i_panel_edicion_linea_seleccionada(struct Componente_t *componente, i_datos_panel_t *datos_panel)
{
    if (!I_PRESENTE(datos_panel))
        return nullptr;
    struct ListaTabulada_t *listab = datos_panel->listab;
    VO_ASSERT(listab_getComponente(datos_panel->listab) == componente);
    const ULONG linea = listab_dameLineaSeleccionada(listab);
    VOBOOL edita_con_panel = FALSO;
    if (linea == VO_ULONG_NINGUNO || listab_esLineaEditable(listab, linea, &edita_con_panel) != 1)
        return i_crea_panel_texto_linea(listab, CIERTO);
    VO_ASSERT(edita_con_panel == CIERTO || edita_con_panel == FALSO);
    struct Panel_t *panel = nullptr;
    if (edita_con_panel == CIERTO) {
        VOBOOL muestra_botones = FALSO;
        panel = listab_panelDeEdicion(listab, linea, &muestra_botones);
        // The interior receptor was added before the line editor, so it has already shown the area
        // for this line. The list's answer in muestra_botones then has the last word: a line with
        // its own panel can still hide the buttons.
        if (datos_panel->interior != nullptr)
            panel_setVisible(datos_panel->interior, muestra_botones == CIERTO ? CIERTO : FALSO);
        // Needed on every new panel, since the receptor sits on the panel and not on the editor.
        // It is left out when the accept callback was handed out, because i_acepta_y_regenera
        // updates the list itself.
        if (panel != nullptr && datos_panel->actualiza_al_aceptar == CIERTO)
            comp_anadeReceptorComp(panel_getComp(panel), rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_rcp_actualiza_lista,
                                                                              vemospy_parametro(1, 8, listab)));
    } else {
        panel = i_crea_panel_texto_linea(listab, FALSO);
    }
    VO_ASSERT((panel) != NULL);
    return panel;
}

// ---- The handed-out callbacks ----

void i_acepta_y_regenera(const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    // Offset 8 holds the editor's address, which may be stale by now, so the panel is looked up by
    // the serial at 16 instead.
    struct Panel_t *editor = i_editor_vivo(vemospy_lee_u64(bloque, 16));
    if (editor == nullptr)
        return;
    // If the data are not accepted, the list is neither updated nor regenerated, and the edit
    // stays as it is.
    if (comp_seAceptaDatosComponente(panel_getComp(editor)) == 1) {
        listab_actualizar(listab);
        listab_regenerar_comprobando_linea(listab);
    }
}

// Block layout: list at 0, editor at 8, the toolkit's callback at 16, serial at 24. It first
// launches the toolkit's callback, then accepts the editor's data and regenerates the list.
void i_acepta_linea_y_regenera(const vemospy_bloque_t *bloque)
{
    struct ListaTabulada_t *listab = i_lista_de_bloque(bloque);
    const uint64_t serie = vemospy_lee_u64(bloque, 24);
    // Must precede the launch: the toolkit's callback is tied to the editor's component, so with a
    // dead editor the pointer at 16 cannot be used.
    if (i_editor_vivo(serie) == nullptr)
        return;
    callback_nousar_lanza_void(static_cast<const Callback *>(vemospy_lee_puntero(bloque, 16)));
    // The launch may have rebuilt what the editor shows; the editor itself must still be there.
    struct Panel_t *editor = i_editor_vivo(serie);
    if (editor == nullptr)
        return;
    // The answer is not consulted, unlike in i_acepta_y_regenera: the list is updated and
    // regenerated either way.
    comp_seAceptaDatosComponente(panel_getComp(editor));
    listab_actualizar(listab);
    listab_regenerar_comprobando_linea(listab);
}

}  // namespace

// Buttons and menu entries are matched by position: the button at index 2 takes the state the list
// gives for entry 2. The array must keep the list's order.
void i_refresca_botones_menu(struct ListaTabulada_t *listab, const ArrPuntero *botones_menu)
{
    const ULONG num = arr_NumElemsPunteroConTipo(botones_menu, Componente_t);
    for (ULONG i = 0; i < num; ++i)
        comp_setActivo(arr_GetPunteroConTipo(botones_menu, i, Componente_t), listab_boton_menu_esta_activo(listab, i));
}

// Each widget is optional, and a null one gets no receptor. The interior area starts hidden
// because nothing has been selected yet.
void i_anade_receptores_seleccion(struct ListaTabulada_t *listab, struct Componente_t *boton_ir_arriba,
                                  ArrPuntero *botones_menu, struct Panel_t *interior)
{
    struct Componente_t *comp = listab_getComponente(listab);
    if (interior != nullptr) {
        panel_setVisible(interior, FALSO);
        comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, i_rcp_interior, vemospy_parametro(1, 8, interior)));
    }
    if (boton_ir_arriba != nullptr) {
        // Until the first selection there is no line, so no parent.
        i_refresca_ir_arriba(listab, boton_ir_arriba);
        comp_anadeReceptorSeleccion(comp,
                                    rcpitsel_creaConDato(0, i_rcp_ir_arriba, vemospy_parametro(1, 8, boton_ir_arriba)));
    }
    if (botones_menu != nullptr)
        comp_anadeReceptorSeleccion(
            comp, rcpitsel_creaConDato(0, i_rcp_botones_menu, vemospy_parametro(2, 8, listab, 8, botones_menu)));
}

// The selection receptors go in before the toolkit's editor is created. The other way round,
// i_rcp_interior would run last and undo the visibility chosen by
// i_panel_edicion_linea_seleccionada.
struct Panel_t *i_crea_panel_edicion_linea(struct ListaTabulada_t *listab, struct Componente_t *boton_ir_arriba,
                                           ArrPuntero *botones_menu, struct Panel_t *interior,
                                           VOBOOL barra_fuera, Callback **acepta_panel_y_regenera_listab,
                                           Callback **acepta_linea_y_regenera_listab)
{
    // Shared by all editors and raised before use, so they get 1, 2, 3 and so on, and a dead
    // editor's number is not handed to a new one.
    static uint64_t ultima_serie = 0;
    i_anade_receptores_seleccion(listab, boton_ir_arriba, botones_menu, interior);
    struct ReceptorAccion_t *refresco = rcpaccion_creaConDato(i_rcpaccion_actualiza_lista, vemospy_parametro(1, 8, listab));

    auto *datos = vemospy_nuevo<i_datos_panel_t>(VO_ORIGEN, __LINE__);
    datos->listab = listab;
    // Exactly one side updates the list on acceptance: the receptor on the line's panel, or the
    // callback given to the caller.
    datos->actualiza_al_aceptar = acepta_panel_y_regenera_listab == nullptr ? CIERTO : FALSO;
    datos->interior = interior;
    datos->serie = ++ultima_serie;

    Callback *callback_editor = nullptr;
    struct Panel_t *editor = nullptr;
    // The accept and restore texts and barra_fuera matter only with an interior area to hold the
    // buttons. Without one, barra_fuera is ignored and 0 is passed.
    if (interior != nullptr)
        editor = listapan_nousar_crea_para_componente_con_1_extra(
            listab_getComponente(listab), i_panel_edicion_linea_seleccionada, 0, datos, refresco, 1, barra_fuera,
            interior, i_texto(msglistabul_acepta_linea), i_texto(msglistabul_restaura_linea), &callback_editor);
    else
        editor = listapan_nousar_crea_para_componente_con_1_extra(listab_getComponente(listab),
                                                                  i_panel_edicion_linea_seleccionada, 0, datos,
                                                                  refresco, 0, 0, nullptr, nullptr, nullptr,
                                                                  &callback_editor);
    // Has to be done before a callback can be launched, or i_editor_vivo would report the new
    // editor as missing.
    i_editores_vivos()[datos->serie] = editor;

    // Either output pointer may be null when the caller does not want that callback. Both
    // callbacks carry the serial, so launching them after the editor is gone has no effect on it.
    if (acepta_panel_y_regenera_listab != nullptr)
        *acepta_panel_y_regenera_listab =
            callback_nousar_crea(i_acepta_y_regenera, vemospy_parametro(3, 8, listab, 8, editor, 8, datos->serie));
    if (acepta_linea_y_regenera_listab != nullptr)
        *acepta_linea_y_regenera_listab = callback_nousar_crea(
            i_acepta_linea_y_regenera, vemospy_parametro(4, 8, listab, 8, editor, 8, callback_editor, 8, datos->serie));

    struct Componente_t *comp = panel_getComp(editor);
    // Ties the data and the toolkit's callback to the life of the editor's component. The caller
    // must not free either.
    comp_destruyeDato(comp, "struct i_datos_panel_t *", datos, i_destruye_datos_panel);
    rcpcomun_nousar_destruyeDatoAsociadoCallback(comp, callback_editor);
    return editor;
}

struct Panel_t *i_crea_panel_dividido(VOBOOL horizontal, double proporcion_panel_lista, struct Panel_t *panel_lista,
                                      struct Panel_t *panel_edicion, VOBOOL asistente, VOBOOL con_borde)
{
    // Both limits are exclusive, so 0.05 itself is reported. They keep the list and the editor
    // from shrinking to almost nothing.
    VO_ASSERT(proporcion_panel_lista > 0.05);
    VO_ASSERT(proporcion_panel_lista < 0.95);
    struct Panel_t *panel = panel_creaConDisposicion(
        "pnlstab", horizontal == CIERTO ? dispporc_creaCajaHorizontal() : dispporc_creaCajaVertical());
    panel_setEnProp(panel, panel_lista, proporcion_panel_lista);
    // The conditional applies to the whole "or": either flag alone gives mode 0, and only a
    // standard form without border gets 3.
    const ULONG modo = asistente == CIERTO || con_borde == CIERTO ? 0 : 3;
    // The divider is added between the two setEnProp calls, which puts it between the list and the
    // editor.
    panel_anadePanelMovilEx(panel, modo, 0xFFFFFFFF, 0xFFFFFFFF, 0);
    // The two shares add up to 1: a list at 0.25 leaves 0.75 for the editor.
    panel_setEnProp(panel, panel_edicion, 1.0 - proporcion_panel_lista);
    return panel;
}

}  // namespace listabul
