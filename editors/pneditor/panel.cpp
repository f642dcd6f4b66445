// The syntax editor panels: the components, the common builder with its header and title, and
// the eight exports.
//
// pneditor_*()                       each export's title, flags and highlighting pairs
//  | i_crea_editor_sintaxis()        editsint_crea("editor", &host's text, 24, 70, ...)
//  | i_crea_lector_sintaxis()        editsint_crea_solo_lectura("lector", text, 24, 70, ...)
//  | i_crea_panel_editor()           "editor": "cabecera" at the top, "edit" in the centre
//  |  | i_crea_cabecera_editor()     "titulo" in the centre, "botones" on the right
//  |  | the refresh callback and the key receptor, the callback attached to the panel
#define VO_ORIGEN ORV2_ORIGEN("pneditor")

#include "pneditor_interno.h"

#include <orvanes2/pneditor.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>

namespace pneditor {

namespace {

// Builds editor and reader panels around a syntax-highlighting component, with a header of title,
// optional cursor position and toolbar. Seven of the exports first create the component and its
// editor handle, publish the handle where the host asked for it, and then call the common builder;
// the eighth returns the bare component. The builder must create the header before wiring
// notifications, because the header is what produces the refresh callback. The panel then owns
// that callback and, in one export, a wide copy of the title; elsewhere the title stays the host's
// and must outlive the panel's print button.
struct Componente_t *i_crea_editor_sintaxis(char **texto, const char *comentario, const void *comentario_2,
                                            const void *personal_1, const void *personal_2,
                                            const acadorde_t *palabras_clave, const acadorde_t *tipos_usuario,
                                            struct EditSint_t **editsint_out)
{
    // Without the host's variable the editor is empty and writes nowhere.
    if (texto == nullptr)
        error_interno("(texto) != NULL", VO_ORIGEN, __LINE__, 0);
    // A local receives the handle, so the library has somewhere to write it even when the caller
    // passes no out parameter.
    struct EditSint_t *editsint = nullptr;
    struct Componente_t *comp = editsint_crea("editor", texto, 24, 70, comentario, comentario_2, personal_1,
                                              personal_2, palabras_clave, tipos_usuario, &editsint);
    if (editsint_out != nullptr)
        *editsint_out = editsint;
    return comp;
}

// The reader takes the text itself rather than the address of a host variable, so nothing is
// written back. The out parameter is passed straight through, without the local used for the
// editor.
struct Componente_t *i_crea_lector_sintaxis(const char *texto, const char *comentario, const void *comentario_2,
                                            const void *personal_1, const void *personal_2,
                                            const acadorde_t *palabras_clave, const acadorde_t *tipos_usuario,
                                            struct EditSint_t **editsint_out)
{
    return editsint_crea_solo_lectura("lector", texto, 24, 70, comentario, comentario_2, personal_1, personal_2,
                                      palabras_clave, tipos_usuario, editsint_out);
}

// Lays out the title field in the centre and, when there is one, the cursor position at its right.
// The position field is created by the caller because the toolbar's callback needs it as well.
struct Panel_t *i_crea_titulo_editor(const WCHAR *titulo, struct Componente_t *posicion,
                                     struct Componente_t **comp_titulo)
{
    struct Panel_t *panel = panel_creaConDisposicion("titulo", dispborde_creaDisposicionEnBordes());
    struct Componente_t *tit = edittext_creaSoloLectura_u("tit", titulo, 30);
    // The field sits in a panel of its own, which gives it separate column spacing and lets it be
    // placed in a border region as a panel.
    struct Panel_t *aux_tit = panel_crea("aux_tit");
    panel_setSeparacionColumna(aux_tit, 0, 0, 1);
    panel_anade(aux_tit, tit);
    panel_setEnBorde(panel, aux_tit, DISPBORDE_CENTRO);
    // Without a position the east region is left unused.
    if (posicion != nullptr) {
        struct Panel_t *aux_pos = panel_crea("aux_pos");
        panel_anade(aux_pos, posicion);
        panel_setEnBorde(panel, aux_pos, DISPBORDE_ESTE);
    }
    // Gives the host the title field itself, so that it can change the displayed title later. Null
    // means the host does not need it.
    if (comp_titulo != nullptr)
        *comp_titulo = tit;
    return panel;
}

// Creates the position field first, then the toolbar that records its pointer, then the title
// panel that holds it. Changing this order would leave the refresh callback with a null or unset
// field.
struct Panel_t *i_crea_cabecera_editor(const WCHAR *titulo, struct Componente_t **comp_titulo,
                                       struct EditSint_t *editsint, VOBOOL editable, VOBOOL guardar,
                                       VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
                                       ArrPuntero *botones_extra, Callback **refresco)
{
    struct Panel_t *cabecera = panel_creaConDisposicion("cabecera", dispborde_creaDisposicionEnBordes());
    struct Componente_t *posicion = nullptr;
    if (mostrar_posicion == CIERTO)
        posicion = edittext_creaSoloLectura("pos_cursor", "Ln 1 Col 1", 16);
    // This call also fills the refresh callback, which passes through unchanged to the common
    // builder.
    struct Panel_t *botones = i_crea_barra_botones_editor(editsint, titulo, editable, guardar, rcp_guardar,
                                                          mostrar_posicion, posicion, botones_extra, refresco);
    panel_setEnBorde(cabecera, i_crea_titulo_editor(titulo, posicion, comp_titulo), DISPBORDE_CENTRO);
    panel_setEnBorde(cabecera, botones, DISPBORDE_ESTE);
    return cabecera;
}

// An 8-bit title's wide copy, which the panel keeps; null is an empty title.
WCHAR *i_copia_titulo(const char *titulo)
{
    // The result is always a new string, even for a null title, so the caller can register its
    // destruction without a special case.
    return unicode_convierte_ANSI_a_UNICODE(titulo != nullptr ? titulo : "");
}

}  // namespace

// Takes over the component, the Save receptor and the extra buttons, and returns the finished
// panel. The title is only borrowed: its pointer goes into the print button's block. Failed checks
// on the Save arguments are reported and building carries on.
struct Panel_t *i_crea_panel_editor(const WCHAR *titulo, struct Componente_t **comp_titulo,
                                    struct Componente_t *comp, struct EditSint_t *editsint, VOBOOL editable,
                                    VOBOOL guardar, VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
                                    ArrPuntero *botones_extra)
{
    // Replaced before anything stores the pointer, so the title field and the print button both
    // receive a real string. The constant has static storage and can be borrowed for the life of
    // the program.
    if (titulo == nullptr)
        titulo = TITULO_VACIO;
    // Save needs both a receptor and an editable text. For example, guardar CIERTO with a null
    // receptor is reported, while guardar FALSO with a receptor destroys it in the other branch.
    if (guardar == CIERTO) {
        if (rcp_guardar == nullptr)
            error_interno("(rcp_guardar) != NULL", VO_ORIGEN, __LINE__, 0);
        if (editable != CIERTO)
            error_interno("editable == CIERTO", VO_ORIGEN, __LINE__, 0);
    } else if (rcp_guardar != nullptr) {
        // Taken over either way: without a Save button nothing else would free it.
        rcpaccion_destruye(&rcp_guardar);
    }
    struct Panel_t *panel = panel_creaConDisposicion("editor", dispborde_creaDisposicionEnBordes());
    struct Panel_t *edit = panel_creaConDisposicion("edit", dispborde_creaDisposicionEnBordes());
    // The component is placed before the key receptor is added and gets the centre, so it takes
    // the space the header leaves.
    panel_anadeEnBorde(edit, comp, DISPBORDE_CENTRO);
    // Filled by the header call below. It must not be handed to the editor or to the panel's data
    // before that call returns.
    Callback *refresco = nullptr;
    panel_setEnBorde(panel,
                     i_crea_cabecera_editor(titulo, comp_titulo, editsint, editable, guardar, mostrar_posicion,
                                            rcp_guardar, botones_extra, &refresco),
                     DISPBORDE_NORTE);
    panel_setEnBorde(panel, edit, DISPBORDE_CENTRO);
    // From here on the editor can launch the refresh. The header is complete by now, so the
    // buttons and the position field that the callback updates already exist.
    editsint_defineCallbackNotificaCambioSeleccion(editsint, refresco);
    // The receptor is added to the text component, not to the panel, so it handles keys pressed
    // while the text has the focus. Its block carries only the editor, which the handler reads at
    // offset 0.
    comp_anadeReceptorTecla(comp, rcptecla_creaConDato(0, i_rcp_tecla_editor, 0, vemospy_parametro(1, 8, editsint)));
    // The editor dies with "edit", before the panel's data: no launch reaches a freed callback.
    comp_destruyeDato(panel_getComp(panel), "struct CallbackDatoST(void, EditSint_t) *", refresco,
                      i_destruye_callback);
    return panel;
}

}  // namespace pneditor

using namespace pneditor;

extern "C" {

// Plain editor: null highlighting arguments, no Save button, no cursor position and no extra
// buttons. It is the one export with an 8-bit title, so it has to make and own a wide copy.
struct Panel_t *pneditor_panel_editor_sin_resaltado_sintaxis(const char *titulo, char **texto,
                                                             struct EditSint_t **editsint)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp =
        i_crea_editor_sintaxis(texto, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &es);
    // The handle is published before the panel is built; the host may pass null if it does not
    // need it.
    if (editsint != nullptr)
        *editsint = es;
    WCHAR *titulo_u = i_copia_titulo(titulo);
    struct Panel_t *panel = i_crea_panel_editor(titulo_u, nullptr, comp, es, CIERTO, FALSO, FALSO, nullptr, nullptr);
    // The print button still points at this copy after the builder returns, so its life is tied to
    // the panel. Freeing it here instead would leave that pointer dangling.
    comp_destruyeDato(panel_getComp(panel), "WCHAR*", titulo_u, widestr_fun_destruye);
    return panel;
}

// Editor highlighted through keyword and user type lists. Save, position and extra buttons are the
// host's choice. The title is not copied, so the host must keep it alive while the panel exists,
// and a Save receptor is consumed whether or not the button is shown.
struct Panel_t *pneditor_panel_editor_con_resaltado_sintaxis(const WCHAR *titulo, char **texto,
                                                             const char *comentario, const void *comentario_2,
                                                             const acadorde_t *palabras_clave,
                                                             const acadorde_t *tipos_usuario, VOBOOL guardar,
                                                             VOBOOL mostrar_posicion,
                                                             struct ReceptorAccion_t *rcp_guardar,
                                                             struct EditSint_t **editsint, ArrPuntero *botones_extra)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp = i_crea_editor_sintaxis(texto, comentario, comentario_2, nullptr, nullptr,
                                                       palabras_clave, tipos_usuario, &es);
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(titulo, nullptr, comp, es, CIERTO, guardar, mostrar_posicion, rcp_guardar,
                               botones_extra);
}

// Same as the editor with word lists, except that highlighting comes from the two customization
// pointers and both lists are null. It offers no extra buttons.
struct Panel_t *pneditor_panel_editor_con_personalizacion_resaltado_sintaxis(
    const WCHAR *titulo, char **texto, const char *comentario, const void *comentario_2, const void *personal_1,
    const void *personal_2, VOBOOL guardar, VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
    struct EditSint_t **editsint)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp =
        i_crea_editor_sintaxis(texto, comentario, comentario_2, personal_1, personal_2, nullptr, nullptr, &es);
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(titulo, nullptr, comp, es, CIERTO, guardar, mostrar_posicion, rcp_guardar, nullptr);
}

// Reader with its text and title given at once. Passing FALSO for editable disables cut, paste and
// replace in the toolbar, and no cursor position is shown.
struct Panel_t *pneditor_panel_lector_con_resaltado_sintaxis(const WCHAR *titulo, const char *texto,
                                                             const char *comentario, const void *comentario_2,
                                                             const acadorde_t *palabras_clave,
                                                             const acadorde_t *tipos_usuario,
                                                             struct EditSint_t **editsint)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp = i_crea_lector_sintaxis(texto, comentario, comentario_2, nullptr, nullptr,
                                                       palabras_clave, tipos_usuario, &es);
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(titulo, nullptr, comp, es, FALSO, FALSO, FALSO, nullptr, nullptr);
}

// Reader built empty for a host that supplies the title and text later, through the two out
// parameters. The cursor position is shown and the host may add buttons.
struct Panel_t *pneditor_lector_con_resaltado_sintaxis(const char *comentario, const void *comentario_2,
                                                       const acadorde_t *palabras_clave,
                                                       const acadorde_t *tipos_usuario,
                                                       struct Componente_t **comp_titulo,
                                                       struct EditSint_t **editsint, ArrPuntero *botones_extra)
{
    // Both outs are how the host fills the reader; a missing one is skipped, the panel built.
    if (comp_titulo == nullptr)
        error_interno("(comp_titulo) != NULL", VO_ORIGEN, __LINE__, 0);
    if (editsint == nullptr)
        error_interno("(editSint) != NULL", VO_ORIGEN, __LINE__, 0);
    // Building goes through a local handle, so the panel is wired to its editor even after a
    // missing out parameter has been reported.
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp =
        i_crea_lector_sintaxis("", comentario, comentario_2, nullptr, nullptr, palabras_clave, tipos_usuario, &es);
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(TITULO_VACIO, comp_titulo, comp, es, FALSO, FALSO, CIERTO, nullptr, botones_extra);
}

// Empty reader without highlighting. Unlike its highlighted counterpart it accepts null for either
// out parameter without reporting it; the title builder skips a null comp_titulo.
struct Panel_t *pneditor_lector_sin_resaltado_sintaxis(struct Componente_t **comp_titulo,
                                                       struct EditSint_t **editsint, ArrPuntero *botones_extra)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp = i_crea_lector_sintaxis("", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &es);
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(TITULO_VACIO, comp_titulo, comp, es, FALSO, FALSO, CIERTO, nullptr, botones_extra);
}

// Reader with custom highlighting that receives its text and title now and can also return the
// title field, so the host may replace both later. A null title becomes the empty one in the
// common builder.
struct Panel_t *pneditor_lector_con_personalizacion_resaltado_sintaxis(
    const WCHAR *titulo, const char *texto, const char *comentario, const void *comentario_2, const void *personal_1,
    const void *personal_2, struct Componente_t **comp_titulo, struct EditSint_t **editsint)
{
    struct EditSint_t *es = nullptr;
    struct Componente_t *comp =
        i_crea_lector_sintaxis("", comentario, comentario_2, personal_1, personal_2, nullptr, nullptr, &es);
    // The text is set after creation, with null treated as empty. The refresh callback is not
    // attached until the builder runs, so this change cannot launch it.
    editsint_setTexto(es, texto != nullptr ? texto : "");
    if (editsint != nullptr)
        *editsint = es;
    return i_crea_panel_editor(titulo, comp_titulo, comp, es, FALSO, FALSO, CIERTO, nullptr, nullptr);
}

// Returns only the reader component, for a host that places it in its own layout. There is no
// toolbar, header, refresh callback or key receptor from this module, so Control+F is not wired
// here.
struct Componente_t *pneditor_comp_lector_con_resaltado_sintaxis(const char *comentario, const void *comentario_2,
                                                                 const acadorde_t *palabras_clave,
                                                                 const acadorde_t *tipos_usuario,
                                                                 struct EditSint_t **editsint)
{
    return i_crea_lector_sintaxis("", comentario, comentario_2, nullptr, nullptr, palabras_clave, tipos_usuario,
                                  editsint);
}

}  // extern "C"
