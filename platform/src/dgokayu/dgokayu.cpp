// Dialogs with a help document.
#define VO_ORIGEN "dgokayu"

#include <plataforma/dgokayu.h>

#include <plataforma/asercion.h>

// The help button is one of the dialog's own; its dialog shows the document in a viewer.
#include "../docuobj/visor_interno.h"
#include "../toolkit/dialogo_interno.h"

namespace {

// Attaches a help document to a dialog and runs dialogs that have one. The document becomes data
// of the dialog's component, with this function as its destroyer, while the Help button's receiver
// carries the same pointer for abre_ayuda to read. The two launchers build a dialog, attach the
// document, run the dialog and turn its result into CIERTO or FALSO.
void destruye_documento(void **documento)
{
    docuobj_destruye(reinterpret_cast<Documento_t **>(documento));
}

// The Help button opens a modal dialog "ayuda" over its dialog that shows the document, which
// stays the dialog's.
void abre_ayuda(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // Reads back the pointer that dgokayu_set_documento_ayuda_dialogo packed into the receiver's
    // block.
    auto *documento = static_cast<Documento_t *>(vemospy_lee_puntero(bloque, 0));
    Dialogo_t *padre = dialogo_getDialogoAccion(evento);
    if (documento == nullptr || padre == nullptr)
        return;
    Dialogo_t *ayuda = dlgokcan_creaSinBotonesAspaCancela_u("ayuda", padre, u"Ayuda",
                                                           docu::panel_documento_prestado(documento), CIERTO);
    tk::ejecuta_y_destruye(ayuda);
}

bool hay_documento(Documento_t **ayuda)
{
    return ayuda != nullptr && *ayuda != nullptr;
}

}  // namespace

extern "C" {

// Takes over *documento and leaves the caller's pointer null. A null *documento means no help, and
// the dialog gets no button.
void dgokayu_set_documento_ayuda_dialogo(struct Dialogo_t *dialogo, struct Documento_t **documento)
{
    VO_ASSERT_NO_NULL(dialogo);
    VO_ASSERT_NO_NULL(documento);
    if (!hay_documento(documento))
        return;
    // With no dialog to own it, the document is destroyed here.
    if (dialogo == nullptr) {
        docuobj_destruye(documento);
        return;
    }
    comp_destruyeDato(dialogo_getComponente(dialogo), "struct Documento_t *", *documento, destruye_documento);
    Componente_t *boton = tk::anade_boton(dialogo, "ayuda", u"Ayuda", tk::Rol::Ayuda);
    // The caller's pointer is cleared only after this line, because both the component's data and
    // the receiver are given its value.
    comp_anadeReceptorAccion(boton, rcpaccion_creaConDato(abre_ayuda, vemospy_parametro(1, 8, *documento)));
    *documento = nullptr;
}

VOBOOL dgokayu_lanzaDialogoOpcionesAceptadoConDocumentoAyuda_u(const char *id, struct Dialogo_t *padre,
                                                               const WCHAR *titulo, struct Panel_t *panel,
                                                               struct Documento_t **ayuda, VOBOOL redimensionable)
{
    Dialogo_t *d = tk::crea_aceptar_cancelar(tk::Clase::Opciones, id, padre, titulo, panel, redimensionable);
    dgokayu_set_documento_ayuda_dialogo(d, ayuda);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

VOBOOL dgokayu_lanzaAsistenteCompleto(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                      struct Panel_t *panel_capas, struct Panel_t *panel_logo, VOBOOL opcion1,
                                      VOBOOL opcion2, VOBOOL opcion3, Callback *callback_activa,
                                      VOBOOL redimensionable, VOBOOL escape_cancela, struct Documento_t **ayuda)
{
    Dialogo_t *d = tk::crea_asistente(id, padre, titulo, panel_capas, panel_logo, nullptr, nullptr, opcion1, opcion2,
                                      opcion3, callback_activa, redimensionable, escape_cancela);
    // Without a dialog nothing can be run, so the document is released at once and the answer is
    // the same as for a wizard that was not completed.
    if (d == nullptr) {
        if (ayuda != nullptr)
            docuobj_destruye(ayuda);
        return FALSO;
    }
    dgokayu_set_documento_ayuda_dialogo(d, ayuda);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

}  // extern "C"
