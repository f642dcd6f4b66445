// The C-source viewer and editor's exports: the handle, the file reader, the dialog, and the
// panels built on the syntax editor panels with the C highlighting.
//
// editatxt_panel_editar_fichero_c()     editable: pneditor's editor with Save and the position,
//  | i_rcp_guarda_fichero_editado()      Save: the editor's text written without CR, then the
//  |                                     host's callback with its path (not when it failed)
//  | otherwise pneditor's empty reader, given the path as title and *texto as text
// editatxt_mostrar_fichero_c()          the file in the dialog "editatxt", its text freed after
#define VO_ORIGEN ORV2_ORIGEN("editatxt")

#include "editatxt_interno.h"

#include <orvanes2/pneditor.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>
#include <plataforma/unicode.h>

namespace editatxt {

namespace {

const char COMENTARIO_C[] = "//";

#define PRESENTE(a) error_interno_comprueba((a) != nullptr, "(" #a ") != NULL", VO_ORIGEN, __LINE__)

void i_guarda_fichero_editado(struct EditSint_t *editsint, const char *path, Callback *callback_guardado)
{
    char *texto = editsint_getTexto(editsint);
    bool escrito = texto != nullptr && i_graba_fichero_texto(path, texto);
    if (texto != nullptr)
        vemostr_destruye(&texto);
    // A failed write is the file I/O library's warning; the host hears only of a saved file.
    if (escrito && callback_guardado != nullptr)
        callback_nousar_lanza_void_dato(callback_guardado, path);
}

// The Save block's first field: where the editor is put once the panel has made it.
struct EditSint_t **i_crea_celda_editor()
{
    return static_cast<struct EditSint_t **>(vemospy_nousar_malloc(sizeof(struct EditSint_t *), VO_ORIGEN, __LINE__));
}

void i_destruye_celda_editor(struct EditSint_t ***celda)
{
    vemospy_nousar_free_pp(reinterpret_cast<void **>(celda), sizeof(struct EditSint_t *));
}

void i_rcp_guarda_fichero_editado(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    i_guarda_fichero_editado(*static_cast<struct EditSint_t **>(vemospy_lee_puntero(bloque, 0)),
                             static_cast<const char *>(vemospy_lee_puntero(bloque, 8)),
                             static_cast<Callback *>(vemospy_lee_puntero(bloque, 16)));
}

}  // namespace

}  // namespace editatxt

using namespace editatxt;

extern "C" {

editatxt_t *editatxt_crea_vacio(void)
{
    return static_cast<editatxt_t *>(vemospy_nousar_malloc(sizeof(editatxt_t), VO_ORIGEN, __LINE__));
}

void editatxt_destruye(editatxt_t **editatxt)
{
    if (editatxt == nullptr)
        return;
    vemospy_nousar_free_pp(reinterpret_cast<void **>(editatxt), sizeof(editatxt_t));
}

struct EditSint_t *editatxt_dame_editSint(const editatxt_t *editatxt)
{
    return PRESENTE(editatxt) ? editatxt->editSint : nullptr;
}

void editatxt_cambia_texto(editatxt_t *editatxt, const char *texto)
{
    bool con_editatxt = PRESENTE(editatxt);
    if (con_editatxt && PRESENTE(texto))
        editsint_setTexto(editatxt->editSint, texto);
}

void editatxt_cambia_titulo(editatxt_t *editatxt, const WCHAR *titulo)
{
    bool con_editatxt = PRESENTE(editatxt);
    if (con_editatxt && PRESENTE(titulo))
        comp_setTexto_u(editatxt->comp_titulo, titulo);
}

char *editatxt_lee_fichero_texto(const char *path)
{
    if (!PRESENTE(path))
        return nullptr;
    WCHAR *path_u = unicode_convierte_ANSI_a_UNICODE(path);
    char *texto = i_lee_fichero_texto(path_u);
    widestr_destruye(&path_u);
    return texto;
}

void editatxt_mostrar_fichero_c(struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *path,
                                VOBOOL editable)
{
    if (!PRESENTE(path))
        return;
    if (titulo == nullptr)
        titulo = u"";
    char *texto = i_lee_fichero_texto(path);
    const acadorde_t *palabras_c = nullptr;
    const acadorde_t *tipos_usuario = nullptr;
    i_dame_palabras_resaltadas(&palabras_c, &tipos_usuario);
    struct Panel_t *panel = nullptr;
    if (editable == CIERTO)
        panel = pneditor_panel_editor_con_resaltado_sintaxis(titulo, &texto, COMENTARIO_C, nullptr, palabras_c,
                                                             tipos_usuario, FALSO, CIERTO, nullptr, nullptr, nullptr);
    else
        panel = pneditor_panel_lector_con_resaltado_sintaxis(titulo, texto, COMENTARIO_C, nullptr, palabras_c,
                                                             tipos_usuario, nullptr);
    dlgokcan_lanzaDialogo_u("editatxt", dialogo_padre, titulo, panel, 1);
    // Whatever the user did: the file is never written.
    vemostr_destruye(&texto);
}

struct Panel_t *editatxt_panel_editar_fichero_c(editatxt_t *editatxt, const char *path, char **texto,
                                                VOBOOL editable, ArrPuntero *botones_extra,
                                                Callback *callback_guardado)
{
    const acadorde_t *palabras_c = nullptr;
    const acadorde_t *tipos_usuario = nullptr;
    i_dame_palabras_resaltadas(&palabras_c, &tipos_usuario);
    bool con_editatxt = PRESENTE(editatxt);
    bool con_path = PRESENTE(path);
    bool con_texto = PRESENTE(texto);
    if (!con_editatxt || !con_path || !con_texto)
        return nullptr;
    WCHAR *path_u = unicode_convierte_ANSI_a_UNICODE(path);
    struct Panel_t *panel = nullptr;
    if (editable == CIERTO) {
        // Save reads this panel's editor, not the handle's: the host may build another panel
        // through the handle, or destroy it, while this one lives.
        struct EditSint_t **celda = i_crea_celda_editor();
        struct ReceptorAccion_t *rcp_guardar = rcpaccion_creaConDato(
            i_rcp_guarda_fichero_editado, vemospy_parametro(3, 8, celda, 8, path, 8, callback_guardado));
        panel = pneditor_panel_editor_con_resaltado_sintaxis(path_u, texto, COMENTARIO_C, nullptr, palabras_c,
                                                             tipos_usuario, CIERTO, CIERTO, rcp_guardar,
                                                             &editatxt->editSint, botones_extra);
        *celda = editatxt->editSint;
        comp_destruyeDato(panel_getComp(panel), "struct EditSint_t **", celda, i_destruye_celda_editor);
    } else {
        panel = pneditor_lector_con_resaltado_sintaxis(COMENTARIO_C, nullptr, palabras_c, tipos_usuario,
                                                       &editatxt->comp_titulo, &editatxt->editSint, botones_extra);
        editatxt_cambia_titulo(editatxt, path_u);
        editatxt_cambia_texto(editatxt, *texto != nullptr ? *texto : "");
    }
    comp_destruyeDato(panel_getComp(panel), "WCHAR*", path_u, widestr_fun_destruye);
    return panel;
}

struct Panel_t *editatxt_panel_mostrar_texto_c(editatxt_t *editatxt, ArrPuntero *botones_extra)
{
    const acadorde_t *palabras_c = nullptr;
    const acadorde_t *tipos_usuario = nullptr;
    i_dame_palabras_resaltadas(&palabras_c, &tipos_usuario);
    if (!PRESENTE(editatxt))
        return nullptr;
    return pneditor_lector_con_resaltado_sintaxis(COMENTARIO_C, nullptr, palabras_c, tipos_usuario,
                                                  &editatxt->comp_titulo, &editatxt->editSint, botones_extra);
}

struct Panel_t *editatxt_panel_mostrar_texto_normal(editatxt_t *editatxt, ArrPuntero *botones_extra)
{
    if (!PRESENTE(editatxt))
        return nullptr;
    return pneditor_lector_sin_resaltado_sintaxis(&editatxt->comp_titulo, &editatxt->editSint, botones_extra);
}

struct Componente_t *editatxt_comp_mostrar_texto_c(struct EditSint_t **editor)
{
    const acadorde_t *palabras_c = nullptr;
    const acadorde_t *tipos_usuario = nullptr;
    i_dame_palabras_resaltadas(&palabras_c, &tipos_usuario);
    return pneditor_comp_lector_con_resaltado_sintaxis(COMENTARIO_C, nullptr, palabras_c, tipos_usuario, editor);
}

}  // extern "C"
