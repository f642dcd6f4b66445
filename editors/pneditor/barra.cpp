// The syntax editor panels' toolbar: its buttons and their actions, the refresh of Undo, Redo
// and the cursor position, the key receptor's find, and the print preview.
//
// i_crea_barra_botones_editor()    Guardar | Undo Redo | Cortar Copiar Pegar | Buscar Reemplazar
//                                  | Imprimir [| the host's buttons]; the refresh callback
// i_actualiza_barra_editor()       on every change: Undo and Redo as the history allows, the
//                                  position "Ln %d  Col %d" from 1
// i_imprime_texto_editor()         a document of the text as RTF in the viewer, both destroyed
#define VO_ORIGEN ORV2_ORIGEN("pneditor")

#include "pneditor_interno.h"

#include "pnfinded.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/pneditor.h>
#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/pneditor.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>

namespace pneditor {

namespace {

// Turns button presses, key events and change notifications into calls on one editor, whose
// pointer travels in the packed block that each handler receives. Building the toolbar creates
// Undo and Redo first and then packs their pointers into the refresh callback, so that a later
// notification can enable or disable them and rewrite the cursor position. Find, replace and print
// also go through the editor, which is handed the function that opens the dialog or preview.
// Handlers read fields by fixed byte offset, so these offsets must match the order and sizes
// packed at creation.
struct EditSint_t *i_editsint(const vemospy_bloque_t *bloque)
{
    // Offset 0 is the first packed field. The refresh callback's block is created with null there,
    // and the launch fills it, so this read is valid only inside a handler.
    return static_cast<struct EditSint_t *>(vemospy_lee_puntero(bloque, 0));
}

void i_rcp_deshacer(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_deshacer(i_editsint(bloque));
}

void i_rcp_rehacer(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_rehacer(i_editsint(bloque));
}

void i_rcp_cortar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_cortar(i_editsint(bloque));
}

void i_rcp_copiar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_copiar(i_editsint(bloque));
}

void i_rcp_pegar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_pegar(i_editsint(bloque));
}

void i_rcp_buscar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The opener needs a parent dialog and a rich text, neither of which is known here, so the
    // function itself is passed for the editor to call.
    editsint_buscarTexto(i_editsint(bloque), pnfinded_dialogo_buscar);
}

void i_rcp_reemplazar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // Unlike the find opener, which falls back to the last searched text when nothing is selected,
    // the replace opener starts from the selection alone.
    editsint_reemplazarTexto(i_editsint(bloque), pnfinded_dialogo_reemplazar);
}

// The toolkit passes null first; the title is the panel's (borrowed).
void i_imprime_texto_editor(void *, const WCHAR *titulo, struct RTFText_t *rtftext)
{
    struct Documento_t *documento = docuobju_crea(titulo);
    struct RTF_t *rtf = rtftext_get_rtf(rtftext);
    docuobj_anadeObjetoTextoRTF(documento, rtf, 0);
    // The viewer's parent is reached from the rich text's own component, so the preview belongs to
    // whichever dialog currently holds the editor.
    pnlvdocu_muestra_documento_sin_boton_buscar(dialogo_getDialogoPadre(rtftext_getComp(rtftext)), titulo, documento,
                                                0);
    // Both objects are owned here and released once the viewer call returns. The document goes
    // first, so it never outlives the RTF that was added to it.
    docuobj_destruye(&documento);
    rtf_destruye(&rtf);
}

// The block is 16 bytes, the editor at 0 and the title at 8. The title is the pointer stored when
// the toolbar was built, so its characters must stay alive for as long as the button can be
// pressed.
void i_rcp_imprimir(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    editsint_imprimirTexto(i_editsint(bloque), static_cast<const WCHAR *>(vemospy_lee_puntero(bloque, 8)),
                           i_imprime_texto_editor);
}

void i_actualiza_barra_editor(struct EditSint_t *editsint, struct Componente_t *deshacer,
                              struct Componente_t *rehacer, VOBOOL mostrar_posicion, struct Componente_t *posicion)
{
    // Both start as FALSO, so the buttons stay disabled unless the editor reports history.
    VOBOOL puede_deshacer = FALSO;
    VOBOOL puede_rehacer = FALSO;
    editsint_obtieneDeshacerRehacer(editsint, &puede_deshacer, &puede_rehacer);
    // The position field is null when it is not shown, so it may be touched only inside this
    // branch.
    if (mostrar_posicion == CIERTO) {
        ULONG linea = 0;
        ULONG columna = 0;
        editsint_dame_posicion_cursor(editsint, &linea, &columna);
        char *texto = formatea("Ln %lu  Col %lu", static_cast<unsigned long>(linea) + 1,
                               static_cast<unsigned long>(columna) + 1);
        comp_setTexto(posicion, texto);
        vemostr_destruye(&texto);
    }
    // From the first refresh on, the history decides these states and replaces the ones set from
    // the editable flag at creation.
    comp_setActivo(deshacer, puede_deshacer);
    comp_setActivo(rehacer, puede_rehacer);
}

// Unpacks the 34-byte block: editor at 0, Undo at 8, Redo at 16, the two-byte flag at 24 and the
// position field at 26. The last offset is 24 + 2, with no alignment padding, so widening the flag
// would move it.
void i_actualiza_barra_editor_callback(const vemospy_bloque_t *bloque)
{
    i_actualiza_barra_editor(i_editsint(bloque), static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 8)),
                             static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 16)),
                             vemospy_lee_vobool(bloque, 24),
                             static_cast<struct Componente_t *>(vemospy_lee_puntero(bloque, 26)));
}

// A button whose text and tooltip are the same localized text.
struct Componente_t *i_anade_boton(struct Componente_t *toolbar, const char *nombre, const WCHAR *texto,
                                   imagen_FPtr_recurso imagen, const char *nombre_imagen,
                                   struct ReceptorAccion_t *receptor)
{
    // The text is passed twice, once as label and once as tooltip. The image is given as a loader
    // function and a resource name under this module's origin.
    struct Componente_t *boton = tbboton_creaEx_u(
        nombre, imagen_nousar_carga_recurso(imagen, 0, VO_ORIGEN, nombre_imagen), texto, texto, receptor, FALSO);
    toolbar_anadeBoton(toolbar, boton);
    return boton;
}

// Wraps the handler in a receptor whose block holds just the editor pointer, which is the layout
// i_editsint expects. The button is returned so that the caller can set its active state.
struct Componente_t *i_anade_accion(struct Componente_t *toolbar, const char *nombre, const WCHAR *texto,
                                    imagen_FPtr_recurso imagen, const char *nombre_imagen, rcpaccion_FPtr accion,
                                    struct EditSint_t *editsint)
{
    return i_anade_boton(toolbar, nombre, texto, imagen, nombre_imagen,
                         rcpaccion_creaConDato(accion, vemospy_parametro(1, 8, editsint)));
}

// The host's buttons after one separator, only when there is one to add; null entries and an
// array of another element type (which the array library reports) add nothing.
void i_anade_botones_extra(struct Componente_t *toolbar, ArrPuntero *botones_extra)
{
    // Several exports offer no extra buttons and pass null, which leaves the toolbar ending at
    // Imprimir.
    if (botones_extra == nullptr)
        return;
    bool separado = false;
    ULONG num = arr_NumElemsPunteroST(botones_extra, Componente_t);
    for (ULONG i = 0; i < num; ++i) {
        struct Componente_t *boton = arr_GetPunteroConTipo(botones_extra, i, struct Componente_t);
        if (boton == nullptr)
            continue;
        // The separator waits for the first real button: null, A, B gives separator, A, B, while
        // an array of nulls leaves no trailing separator.
        if (!separado) {
            toolbar_anadeSeparador(toolbar);
            separado = true;
        }
        toolbar_anadeBoton(toolbar, boton);
    }
}

}  // namespace

// Takes the address of the pointer because that is the form of destroyer comp_destruyeDato is
// given. It has external linkage since the panel builder registers it.
void i_destruye_callback(Callback **callback)
{
    callback_nousar_destruye(callback);
}

// Hands the key event to the editor together with the same find opener that the Buscar button
// uses, so both routes lead to the same dialog.
void i_rcp_tecla_editor(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    editsint_pulsadaTecla(i_editsint(bloque), evento, pnfinded_dialogo_buscar);
}

struct Panel_t *i_crea_barra_botones_editor(struct EditSint_t *editsint, const WCHAR *titulo, VOBOOL editable,
                                            VOBOOL guardar, struct ReceptorAccion_t *rcp_guardar,
                                            VOBOOL mostrar_posicion, struct Componente_t *posicion,
                                            ArrPuntero *botones_extra, Callback **refresco)
{
    struct Panel_t *botones = panel_creaConDisposicion("botones", dispcaja_creaCajaHorizontal());
    panel_setSeparacionColumna(botones, 0, 1, 0);
    struct Componente_t *toolbar = toolbar_creaEx("editor", 0, 1, 0);
    if (guardar == CIERTO) {
        struct Componente_t *b = i_anade_boton(toolbar, "Guardar", nousar_msglocal_original_u(msgeditor_guardar),
                                               imgcomp_guardar, "guardar", rcp_guardar);
        // Save follows the editable flag; the panel builder reports a request for Save on a text
        // that is not editable.
        comp_setActivo(b, editable);
        toolbar_anadeSeparador(toolbar);
    }
    // This pointer and the one for Redo are kept because the refresh callback stores them, so both
    // buttons must exist before it is created.
    struct Componente_t *deshacer = i_anade_accion(toolbar, "Undo", nousar_original_u(msgcomp_deshacer), imgcomp_undo,
                                                   "undo", i_rcp_deshacer, editsint);
    comp_setActivo(deshacer, editable);
    struct Componente_t *rehacer = i_anade_accion(toolbar, "Redo", nousar_original_u(msgcomp_rehacer), imgcomp_redo,
                                                  "redo", i_rcp_rehacer, editsint);
    comp_setActivo(rehacer, editable);
    toolbar_anadeSeparador(toolbar);
    comp_setActivo(i_anade_accion(toolbar, "Cortar", nousar_msglocal_original_u(msgeditor_cortar), imgeditor_1, "1",
                                  i_rcp_cortar, editsint),
                   editable);
    // Copiar, Buscar and Imprimir are not tied to the editable flag, as they leave the text
    // unchanged and must work in a reader too.
    i_anade_accion(toolbar, "Copiar", nousar_original_u(msgcomp_copiar), imgeditor_2, "2", i_rcp_copiar, editsint);
    comp_setActivo(i_anade_accion(toolbar, "Pegar", nousar_msglocal_original_u(msgeditor_pegar), imgeditor_3, "3",
                                  i_rcp_pegar, editsint),
                   editable);
    toolbar_anadeSeparador(toolbar);
    i_anade_accion(toolbar, "Buscar", nousar_original_u(msgcomp_buscar), imgcomp_buscar, "buscar", i_rcp_buscar,
                   editsint);
    comp_setActivo(i_anade_accion(toolbar, "Reemplazar", nousar_msglocal_original_u(msgeditor_reemplazar),
                                  imgeditor_5, "5", i_rcp_reemplazar, editsint),
                   editable);
    toolbar_anadeSeparador(toolbar);
    // Built without i_anade_accion because its block needs two fields, the title as well as the
    // editor.
    i_anade_boton(toolbar, "Imprimir", nousar_original_u(msgcomp_imprimir), imgcomp_imprimir, "imprimir",
                  rcpaccion_creaConDato(i_rcp_imprimir, vemospy_parametro(2, 8, editsint, 8, titulo)));
    i_anade_botones_extra(toolbar, botones_extra);
    panel_anade(botones, toolbar);
    *refresco = callback_nousar_crea(i_actualiza_barra_editor_callback,
                                     vemospy_parametro(5, 8, nullptr, 8, deshacer, 8, rehacer, 2, mostrar_posicion,
                                                       8, posicion));
    // The callback written to the out parameter points at components of this toolbar and at the
    // position field, so it must not be launched after they are destroyed.
    return botones;
}

}  // namespace pneditor
