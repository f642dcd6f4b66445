// The job description: its menu option, the read-only dialog and the two editing dialogs.
//
// dlgdesob_lanza_dialogo_descripcion_solo_lectura()    a wide copy, the framed grid read-only,
//  | i_panel_descripcion_obra()                        OK only; whatever the copy is afterwards freed
// dlgdesob_lanza_dialogo_edicion_descripcion_obra()    the framed grid, OK and Cancel
// dlgdesob_lanza_dialogo_edicion_descripcion_obra_u()  the plain grid, "desc_ob" with comments
//  | i_panel_descripcion_obra_u()
#define VO_ORIGEN ORV2_ORIGEN("dlgdesob")

#include <orv2_imagenes/dlgdesob.h>
#include <orv2_mensajes/dlgdesob.h>
#include <orv2_mensajes/msgcomp.h>

#include <orvanes2/dlgdesob.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/unicode.h>

namespace dlgdesob {

// How wide the description's edit is, in characters.
constexpr ULONG i_ANCHO_DESCRIPCION = 70;

// Chooses between the two looks of the one grid that i_panel_descripcion() builds. con_marco takes
// the file name's label from msgcomp, fills a blank third row and draws a border; simple takes
// that label from msgdesob and sets the margin between cells. The two wrappers below fix the form,
// so the dialogs do not name it.
enum class i_forma_t { con_marco, simple };

// Adds the colon, so texto must come without one. The formatted string is freed once the component
// has been made from it.
struct Componente_t *i_etiqueta(const WCHAR *texto)
{
    WCHAR *etiqueta = copiaforu_formatea(u"%s:", texto);
    struct Componente_t *comp = sttext_crea_u(etiqueta, 0);
    widestr_destruye(&etiqueta);
    return comp;
}

// Rows: the job's file name, the description's edit; the framed form puts two blanks below.
struct Panel_t *i_panel_descripcion(i_forma_t forma, const WCHAR *path_obra, WCHAR **descripcion,
                                    VOBOOL solo_lectura)
{
    // The grid has three rows in both forms; the simple one fills only the first two.
    struct Panel_t *panel = panel_creaConDisposicion("descripcion_obra", dispcaja_creaGrid(3, 2));
    panel_alinear(panel, 0);
    panel_anadeEnGrid(panel, 0, 0,
                      i_etiqueta(forma == i_forma_t::con_marco ? nousar_original_u(msgcomp_nombre_de_la_obra)
                                                               : nousar_msglocal_original_u(msgdesob_nombre_de_la_obra)));
    // The lines below still cope with a null path: the name stays null and an empty text is shown
    // in its place.
    VO_ASSERT_NO_NULL(path_obra);
    WCHAR *nombre_fichero = path_obra != nullptr ? cdir_nombre_base_fichero_UNICODE(path_obra) : nullptr;
    panel_anadeEnGrid(panel, 0, 1, sttext_creaSimple_u(nombre_fichero != nullptr ? nombre_fichero : u""));
    widestr_destruye(&nombre_fichero);

    panel_anadeEnGrid(panel, 1, 0, i_etiqueta(nousar_original_u(msgcomp_descripcion)));
    // The edit receives the address of the caller's string variable, not the string, so that
    // variable has to live until the dialog is done.
    struct EditText_t *edit = nousar_edittext_creaConDato_u("descripcion", descripcion, i_ANCHO_DESCRIPCION);
    edittext_setSoloLectura(edit, solo_lectura);
    panel_anadeEnGrid(panel, 1, 1, edittext_getComp(edit));

    if (forma == i_forma_t::con_marco) {
        panel_anadeEnGrid(panel, 2, 0, sttext_crea(" ", 0));
        panel_anadeEnGrid(panel, 2, 1, sttext_crea(" ", 0));
        panel_setBorde(panel);
    } else {
        panel_set_margen_entre_celdas(panel, pnpaleta_tamano(0));
    }
    return panel;
}

struct Panel_t *i_panel_descripcion_obra(const WCHAR *path_obra, WCHAR **descripcion, VOBOOL solo_lectura)
{
    return i_panel_descripcion(i_forma_t::con_marco, path_obra, descripcion, solo_lectura);
}

struct Panel_t *i_panel_descripcion_obra_u(const WCHAR *path_obra, WCHAR **descripcion)
{
    return i_panel_descripcion(i_forma_t::simple, path_obra, descripcion, FALSO);
}

// One title for the menu option and the three dialogs, so they cannot drift apart.
const WCHAR *i_titulo(void)
{
    return nousar_original_u(msgcomp_descripcion_de_la_obra);
}

}  // namespace dlgdesob

extern "C" {

struct ArbMenu_t *dlgdesob_boton_descripcion_obra(const char *nombre_opcion, struct ReceptorAccion_t *receptor_accion)
{
    // The same text is passed in two places of the option below.
    const WCHAR *texto = dlgdesob::i_titulo();
    return arbmenu_creaOpcionConVisibilidad_u(nombre_opcion, texto, receptor_accion, 0, 0,
                                              imagen_nousar_carga_recurso(imgdesob_desob, 0, VO_ORIGEN, "desob"),
                                              texto, FALSO, nullptr, 0);
}

void dlgdesob_lanza_dialogo_descripcion_solo_lectura(const WCHAR *path_obra, const char *descripcion,
                                                     struct Dialogo_t *dialogo_padre)
{
    // A null description becomes an empty text, so the edit is bound to a string in any case.
    WCHAR *copia = unicode_convierte_ANSI_a_UNICODE(descripcion != nullptr ? descripcion : "");
    // The edit works on the address of the local copia, so the copy may be freed only after this
    // call has returned.
    dlgokcan_lanza_u("descripcion_solo_lectura", dialogo_padre, dlgdesob::i_titulo(),
                     dlgdesob::i_panel_descripcion_obra(path_obra, &copia, CIERTO), FALSO, FALSO);
    // Accepting replaced the copy in the variable: free what it holds now.
    widestr_destruye(&copia);
}

void dlgdesob_lanza_dialogo_edicion_descripcion_obra(const WCHAR *path_obra, WCHAR **descripcion,
                                                     struct Dialogo_t *dialogo_padre)
{
    VO_ASSERT_NO_NULL(descripcion);
    // Without a variable there is nothing to bind the edit to, so no dialog is opened.
    if (descripcion == nullptr)
        return;
    dlgokcan_lanzaDialogo_u("descripcion_obra", dialogo_padre, dlgdesob::i_titulo(),
                            dlgdesob::i_panel_descripcion_obra(path_obra, descripcion, FALSO), FALSO);
}

// When con_comentarios is CIERTO, this function takes over panel_comentarios_opc, which the caller
// must then leave alone. With another value the panel is ignored and stays the caller's.
void dlgdesob_lanza_dialogo_edicion_descripcion_obra_u(const WCHAR *path_obra, WCHAR **descripcion,
                                                       VOBOOL con_comentarios, struct Panel_t *panel_comentarios_opc,
                                                       struct Dialogo_t *dialogo_padre)
{
    // With comments announced the panel is the dialog's, shown or not.
    struct Panel_t *comentarios = con_comentarios == CIERTO ? panel_comentarios_opc : nullptr;
    VO_ASSERT_NO_NULL(descripcion);
    if (descripcion == nullptr) {
        // No dialog will take the comments panel on this path, so it is destroyed here. When
        // comments were not announced, comentarios is null and the caller's panel is not touched.
        panel_destruye(&comentarios);
        return;
    }
    struct Panel_t *panel = dlgdesob::i_panel_descripcion_obra_u(path_obra, descripcion);
    // If comments are announced but the panel is null, the code after the assertion goes on with
    // the description alone.
    if (con_comentarios == CIERTO) {
        VO_ASSERT_NO_NULL(panel_comentarios_opc);
        if (comentarios != nullptr)
            panel = pnpanel_crea_en_vertical_3("desc_ob", panel, pnpanel_linea_horizontal(), comentarios, 1);
    }
    // By now panel is either the plain grid or the composed one with the comments below it; the
    // dialog's name is the same as in the framed edition.
    dlgokcan_lanzaDialogo_u("descripcion_obra", dialogo_padre, dlgdesob::i_titulo(), panel, FALSO);
}

}  // extern "C"
