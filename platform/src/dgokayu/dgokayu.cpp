// Dialogs with a help document.
#define VO_ORIGEN "dgokayu"

#include <plataforma/dgokayu.h>

#include <plataforma/asercion.h>

// The help button is one of the dialog's own.
#include "../toolkit/dialogo_interno.h"

namespace {

void destruye_documento(void **documento)
{
    docuobj_destruye(reinterpret_cast<Documento_t **>(documento));
}

bool hay_documento(Documento_t **ayuda)
{
    return ayuda != nullptr && *ayuda != nullptr;
}

}  // namespace

extern "C" {

void dgokayu_set_documento_ayuda_dialogo(struct Dialogo_t *dialogo, struct Documento_t **documento)
{
    VO_ASSERT_NO_NULL(dialogo);
    VO_ASSERT_NO_NULL(documento);
    if (!hay_documento(documento))
        return;
    if (dialogo == nullptr) {
        docuobj_destruye(documento);
        return;
    }
    comp_destruyeDato(dialogo_getComponente(dialogo), "struct Documento_t *", *documento, destruye_documento);
    *documento = nullptr;
    tk::anade_boton(dialogo, "ayuda", u"Ayuda", tk::Rol::Ayuda);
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
    if (d == nullptr) {
        if (ayuda != nullptr)
            docuobj_destruye(ayuda);
        return FALSO;
    }
    dgokayu_set_documento_ayuda_dialogo(d, ayuda);
    return tk::ejecuta_y_destruye(d) != 0 ? CIERTO : FALSO;
}

}  // extern "C"
