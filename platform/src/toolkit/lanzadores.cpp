// Running dialogs modally, and the dialogs that are built, run and destroyed in one call.
#define VO_ORIGEN "toolkit"

#include "dialogo_interno.h"
#include "eventos.h"
#include "textos.h"
#include "modal.h"

#include <plataforma/asercion.h>

namespace {

// Gate shared by the calls that run a dialog the caller already holds. The line number comes from
// the caller, so an error report points at the public function rather than here.
bool ejecutable(Dialogo_t *dialogo, int linea)
{
    if (dialogo == nullptr) {
        error_interno("(dialogo) != NULL", VO_ORIGEN, linea, 0);
        return false;
    }
    // A modal run needs a dialog that is not modeless and is not open yet; an open one would
    // otherwise be run a second time inside its own run.
    if (dialogo->modeless || dialogo->estado == tk::Estado::Abierto) {
        error_interno("dialogo modal sin abrir", VO_ORIGEN, linea, 0);
        return false;
    }
    return true;
}

// The result is read under a guard: a script that destroys the dialog it is answering only
// unlinks it until the run returns.
ULONG ejecuta(Dialogo_t *dialogo)
{
    // The guard is released only after the return value has been read from the dialog.
    tk::Despacho despacho(dialogo);
    tk::ejecuta_modal(dialogo);
    return dialogo->resultado;
}

}  // namespace

// Destroyed under the same guard, in case a handler destroyed it already.
ULONG tk::ejecuta_y_destruye(Dialogo_t *dialogo)
{
    // The guard inside ejecuta ends when ejecuta returns, so this outer one covers the gap up to
    // tk::destruye.
    tk::Despacho despacho(dialogo);
    ULONG resultado = ejecuta(dialogo);
    // The result is already copied by now, so nothing is read from the dialog after this.
    tk::destruye(dialogo);
    return resultado;
}

extern "C" {

// Any result other than 0 counts as accepted, so 1 and 2 both give CIERTO. A dialog that cannot be
// run gives FALSO, just like a result of 0. The dialog is not destroyed here and stays with the
// caller.
VOBOOL dlgokcan_mostrarAceptado(struct Dialogo_t *dialogo)
{
    if (!ejecutable(dialogo, __LINE__))
        return FALSO;
    return ejecuta(dialogo) != 0 ? CIERTO : FALSO;
}

VOBOOL dlgokcan_mostrar(struct Dialogo_t *dialogo)
{
    return dlgokcan_mostrarAceptado(dialogo);
}

// Gives the raw result instead of a yes or no, so that the caller can tell several buttons apart;
// 0 also stands for a dialog that was refused.
ULONG dlgokcan_mostrar3Botones(struct Dialogo_t *dialogo, ULONG boton_con_foco)
{
    (void)boton_con_foco;
    if (!ejecutable(dialogo, __LINE__))
        return 0;
    return ejecuta(dialogo);
}

// The dialog lives only for this call, so the caller gets the answer and never a pointer to it.
VOBOOL dlgokcan_lanza_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                        VOBOOL con_cancelar, VOBOOL redimensionable)
{
    Dialogo_t *d = dlgokcan_crea_u(id, padre, titulo, panel, con_cancelar, redimensionable);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

VOBOOL dlgokcan_lanza(const char *id, struct Dialogo_t *padre, const char *titulo, struct Panel_t *panel,
                      VOBOOL con_cancelar, VOBOOL redimensionable)
{
    std::u16string titulo_u = tk::de_8bit(titulo);
    // The converted title is a local, and it outlives the whole modal run because this call
    // returns only when the dialog has closed.
    return dlgokcan_lanza_u(id, padre, titulo_u.c_str(), panel, con_cancelar, redimensionable);
}

void dlgokcan_lanzaDialogo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                             VOBOOL redimensionable)
{
    dlgokcan_lanza_u(id, padre, titulo, panel, CIERTO, redimensionable);
}

VOBOOL dlgokcan_lanzaDialogoAceptado_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                       struct Panel_t *panel, VOBOOL redimensionable)
{
    return dlgokcan_lanza_u(id, padre, titulo, panel, CIERTO, redimensionable);
}

VOBOOL dlgokcan_lanzaDialogoAceptado(const char *id, struct Dialogo_t *padre, const char *titulo,
                                     struct Panel_t *panel, VOBOOL redimensionable)
{
    // Checked before the conversion, which dlgokcan_lanza does without this assertion.
    VO_ASSERT_NO_NULL(titulo);
    std::u16string titulo_u = tk::de_8bit(titulo);
    return dlgokcan_lanza_u(id, padre, titulo_u.c_str(), panel, CIERTO, redimensionable);
}

VOBOOL dlgokcan_lanzaDialogoAceptado_ConLinMsg_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                 struct Panel_t *panel, VOBOOL redimensionable)
{
    Dialogo_t *d = tk::crea_aceptar_cancelar(tk::Clase::LineaMensaje, id, padre, titulo, panel, redimensionable);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

VOBOOL dlgokcan_lanzaDialogoOpcionesAceptado_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                               struct Panel_t *panel, VOBOOL redimensionable)
{
    Dialogo_t *d = tk::crea_aceptar_cancelar(tk::Clase::Opciones, id, padre, titulo, panel, redimensionable);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

void dlgokcan_lanza_panel_como_programa_con_solo_aspa_cerrar_u(const char *id, struct Dialogo_t *padre,
                                                               const struct Imagen_t *icono, const WCHAR *titulo,
                                                               struct Panel_t *panel, VOBOOL ventana_principal)
{
    (void)icono;
    Dialogo_t *d = tk::crea_dialogo(tk::Clase::Programa, id, padre, titulo, panel, CIERTO);
    // Both settings have to be in place before the run, which does not return until the dialog is
    // closed.
    d->aspa_acepta = true;
    d->opciones[0] = ventana_principal != FALSO;
    tk::ejecuta_y_destruye(d);
}

}  // extern "C"
