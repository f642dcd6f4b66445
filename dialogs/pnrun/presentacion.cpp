// The presentation dialog of a program: header, document over the program's background, and
// the do-not-show-again check remembered under the dialog's identifier.
//
// pnrun_lanza_presentacion_programa*()    (con_toolbar, con_cabecera, con_check) by form
//  | i_lanza_presentacion()                nothing under VEMOTEST or when asked not to show again
//  |  | i_crea_cabecera_presentacion()     picture, bold title, description at 100 px
//  |  | i_crea_panel_documento_presentacion()   the host's document, its watermark, a viewer
//  |  | i_panel_no_volver_a_mostrar()      the check bound to the value stored afterwards
//  |  | i_muestra_dialogo_presentacion()   OK only, resizable, the icon's copy, run and destroyed
#define VO_ORIGEN ORV2_ORIGEN("pnrun")

#include <orv2_mensajes/pnrun.h>

#include "pnrun_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/docuobj.h>
#include <plataforma/entorno.h>
#include <plataforma/fndprec.h>
#include <plataforma/gesaviso.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

namespace pnrun {

namespace {

// The exported functions fill it by position, as in {true, false, true}, so the order of the
// fields is part of its use. con_toolbar has an effect only on an ordinary document.
struct i_forma_t {
    bool con_toolbar;
    bool con_cabecera;
    bool con_check;
};

// Built from the inside out: the picture's panel, the description's panel, the title above the
// description, and last the two halves side by side. The picture is copied and stays the caller's;
// a null title or description is shown as an empty text.
struct Panel_t *i_crea_cabecera_presentacion(const WCHAR *titulo, const WCHAR *descripcion,
                                             const struct Imagen_t *imagen)
{
    // A host without a picture gets an empty one: no copy of nothing is asked for.
    struct Componente_t *area = areaimg_crea("imagen", imagen != nullptr ? imagen_copia(imagen) : nullptr);
    comp_setTipoBorde(area, 3);
    struct Panel_t *panel_imagen = panel_creaConDisposicion("imagen", dispcaja_creaCajaVertical());
    panel_anade(panel_imagen, area);
    panel_alinear(panel_imagen, 2);
    panel_alinear(panel_imagen, 0);

    struct Componente_t *texto = sttext_creaSimple_u(descripcion != nullptr ? descripcion : u"");
    sttext_establaceAnchoMaximo(sttext_getStText(texto), 100);
    struct Panel_t *panel_descripcion = panel_creaConDisposicion("descripcion", dispcaja_creaCajaVertical());
    panel_anade(panel_descripcion, texto);
    panel_alinear(panel_descripcion, 2);
    panel_alinear(panel_descripcion, 0);
    panel_setMargenVertical(panel_descripcion, 5, 0);

    // Title and description share a vertical box, so that the horizontal header has just two
    // pieces and both texts stay beside the picture.
    struct Panel_t *tit_y_desc = panel_creaConDisposicion("tit_y_desc", dispcaja_creaCajaVertical());
    panel_anade(tit_y_desc, sttext_creaNegrita_u(titulo != nullptr ? titulo : u""));
    panel_anadePanel(tit_y_desc, panel_descripcion);
    panel_alinear(tit_y_desc, 0);
    panel_alinear(tit_y_desc, 2);
    panel_setMargen(tit_y_desc, 5, 0);

    struct Panel_t *cabecera = panel_creaConDisposicion("cabecera", dispcaja_creaCajaHorizontal());
    panel_anadePanel(cabecera, panel_imagen);
    panel_anadePanel(cabecera, tit_y_desc);
    panel_alinear(cabecera, 2);
    panel_alinear(cabecera, 0);
    return cabecera;
}

// Has the signature comp_destruyeDato() is given, with an untyped pointer. The viewer is destroyed
// through a typed local, which leaves the caller's pointer untouched, so that one is cleared
// separately.
void i_destruye_visor(void **visor)
{
    auto *v = static_cast<struct pnlVDocu_t *>(*visor);
    pnlvdocu_destruye(&v);
    *visor = nullptr;
}

// The host makes the document and says through its argument whether it is an ordinary one. An
// ordinary document gets the program's background and obeys con_toolbar; any other gets the
// several-files viewer, whatever con_toolbar says.
struct Panel_t *i_crea_panel_documento_presentacion(
    bool con_toolbar, ULONG programa, pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    VO_ASSERT_NO_NULL(func_append_documento_presentacion);
    // Without the host's function the centre is an empty panel, and the dialog can still be shown
    // with its other parts.
    if (func_append_documento_presentacion == nullptr)
        return panel_crea_vacio();
    // Set beforehand, so a host function that does not write it gets the treatment of a document
    // that is not ordinary.
    VOBOOL ordinario = FALSO;
    struct Documento_t *documento = func_append_documento_presentacion(&ordinario);
    // A null document is replaced by an empty one, because the watermark and the viewer below both
    // need a document to work on.
    if (documento == nullptr)
        documento = docuobj_creaDocumento("");
    // The watermark has to go in before the viewer is created, as the document is handed over to
    // the viewer by its address.
    if (ordinario == CIERTO) {
        struct Imagen_t *fondo = fndprec_imagen_fondo_programa(1, programa, 0);
        docuobj_anadeObjetoMarcaDeAgua(documento, &fondo, 0);
    }
    struct pnlVDocu_t *visor = pnlvdocu_crea(&documento);
    struct Panel_t *panel = ordinario != CIERTO ? pnlvdocu_crea_panel_documento_sin_botones_en_varios_ficheros(visor)
                            : con_toolbar       ? pnlvdocu_crea_panel_documento_sin_botones(visor)
                                                : pnlvdocu_crea_panel_documento_sin_toolbar(visor);
    // The viewer must outlive this function, since the panel shows it. It is tied to the panel's
    // component together with its destructor, so nobody else has to keep or free it.
    comp_destruyeDato(panel_getComp(panel), "struct pnlVDocu_t *", visor, i_destruye_visor);
    return panel;
}

// The check works directly on *valor, so that variable must live until the dialog has closed. When
// pregunta is not CIERTO the panel comes back empty and *valor is left as it was.
struct Panel_t *i_panel_no_volver_a_mostrar(VOBOOL pregunta, VOBOOL *valor)
{
    struct Panel_t *panel = panel_creaConDisposicion("no_volver_a_mostrar", dispcaja_creaCajaVertical());
    if (pregunta == CIERTO) {
        panel_anade(panel, nousar_check_crea_u("volver_a_mostrar",
                                               nousar_msglocal_original_u(msgrun_no_mostrar_mensaje_otra_vez), valor));
        panel_alinear(panel, 0);
    }
    return panel;
}

// A null titulo_boton_aceptar selects the constructor that takes no button title. The dialog is
// shown and destroyed in here, so on return the user's answer is already in the variable bound to
// the check.
void i_muestra_dialogo_presentacion(const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo,
                                    const WCHAR *titulo_boton_aceptar, const struct Imagen_t *icono,
                                    struct Panel_t *panel)
{
    struct Dialogo_t *dialogo =
        titulo_boton_aceptar != nullptr
            ? dlgokcan_crea_con_titulo_boton_aceptar_u(id, dialogo_padre, titulo, titulo_boton_aceptar, panel, FALSO,
                                                       CIERTO)
            : dlgokcan_crea_u(id, dialogo_padre, titulo, panel, FALSO, CIERTO);
    // The icon is copied because the one received is const and still belongs to the host.
    if (icono != nullptr)
        dialogo_setIcono(dialogo, imagen_copia(icono));
    dlgokcan_mostrar(dialogo);
    dialogo_destruye(&dialogo);
}

// The order matters: the stored answer is read before anything is built, the dialog runs with the
// check bound to valor, and only then is valor stored under id. An early return leaves the stored
// answer alone and does not call the host's document function.
void i_lanza_presentacion(const char *id, struct Dialogo_t *dialogo_padre, i_forma_t forma, const WCHAR *titulo,
                          const WCHAR *descripcion, const WCHAR *titulo_boton_aceptar, const struct Imagen_t *imagen,
                          const struct Imagen_t *icono, ULONG programa,
                          pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    // Tested before id is checked, so an automated run neither opens a dialog nor raises the
    // assertion.
    if (entorno_hay_variable(ENTORNO_VEMOTEST) == CIERTO)
        return;
    VO_ASSERT_NO_NULL(id);
    if (id == nullptr)
        return;
    // Both stay FALSO in the forms without a check, which never ask for the stored answer.
    VOBOOL valor = FALSO;
    VOBOOL pregunta = FALSO;
    if (forma.con_check) {
        // It gives the stored answer and, through pregunta, whether the check is to be offered.
        // Any answer other than FALSO ends the presentation here.
        valor = gesaviso_dame_valor_de_no_volver_a_mostrar(id, &pregunta);
        if (valor != FALSO)
            return;
    }
    struct Panel_t *norte =
        forma.con_cabecera ? i_crea_cabecera_presentacion(titulo, descripcion, imagen) : panel_crea_vacio();
    struct Panel_t *centro =
        i_crea_panel_documento_presentacion(forma.con_toolbar, programa, func_append_documento_presentacion);
    // Two different cases of nothing to show: a form without a check has no south panel at all,
    // while a form with one whose pregunta is FALSO has an empty panel.
    struct Panel_t *sur = forma.con_check ? i_panel_no_volver_a_mostrar(pregunta, &valor) : nullptr;
    struct Panel_t *panel = pnpanel_crea_en_bordes_3_norte_centro_sur("presentacion", norte, centro, sur, FALSO);
    i_muestra_dialogo_presentacion(id, dialogo_padre, titulo, titulo_boton_aceptar, icono, panel);
    // valor was FALSO when the dialog opened, so anything else stored here comes from the check.
    // It must be read after the dialog has run.
    gesaviso_graba_valor_de_no_volver_a_mostrar(id, valor);
}

}  // namespace

}  // namespace pnrun

extern "C" {

// The full form. The null between descripcion and imagen is the button title, so the dialog keeps
// its own.
void pnrun_lanza_presentacion_programa(const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo,
                                       const WCHAR *descripcion, const struct Imagen_t *imagen,
                                       const struct Imagen_t *icono, ULONG programa,
                                       pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    pnrun::i_lanza_presentacion(id, dialogo_padre, {true, true, true}, titulo, descripcion, nullptr, imagen, icono,
                                programa, func_append_documento_presentacion);
}

// Without a header nothing would show the description or the picture, so both go as null. titulo
// is still used, as the dialog's title, and the check is kept.
void pnrun_lanza_presentacion_programa_sin_cabecera(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const struct Imagen_t *icono, ULONG programa,
    pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    pnrun::i_lanza_presentacion(id, dialogo_padre, {true, false, true}, titulo, nullptr, nullptr, nullptr, icono,
                                programa, func_append_documento_presentacion);
}

// With no check the stored answer is not consulted, so the dialog appears at every call, except
// under VEMOTEST or with a null id.
void pnrun_lanza_presentacion_programa_siempre(const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo,
                                               const WCHAR *titulo_boton_aceptar, const struct Imagen_t *icono,
                                               ULONG programa,
                                               pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    pnrun::i_lanza_presentacion(id, dialogo_padre, {true, false, false}, titulo, nullptr, titulo_boton_aceptar,
                                nullptr, icono, programa, func_append_documento_presentacion);
}

// Differs from the previous function only in con_toolbar, so both look the same when the host's
// document is not an ordinary one.
void pnrun_lanza_presentacion_programa_siempre_sin_toolbar(
    const char *id, struct Dialogo_t *dialogo_padre, const WCHAR *titulo, const WCHAR *titulo_boton_aceptar,
    const struct Imagen_t *icono, ULONG programa, pnrun_FPtr_documento_presentacion func_append_documento_presentacion)
{
    pnrun::i_lanza_presentacion(id, dialogo_padre, {false, false, false}, titulo, nullptr, titulo_boton_aceptar,
                                nullptr, icono, programa, func_append_documento_presentacion);
}

}  // extern "C"
