// Message boxes: questions, warnings, information and failures.
#define VO_ORIGEN "toolkit"

#include "dialogo_interno.h"
#include "modal.h"

#include <plataforma/asercion.h>

namespace {

// A box holds its text in a static text named "mensaje". `defecto` is the default button's
// answer number (VO_ULONG_NINGUNO: the button that cancels).
ULONG caja(tk::Clase clase, const char *id, Dialogo_t *padre, const WCHAR *titulo, const WCHAR *texto,
           bool pregunta, ULONG defecto)
{
    // Runs one modal box and answers the number of the button that closed it. Text goes in a
    // panel, the panel in a dialog, and tk::ejecuta_y_destruye ends the dialog's life, so `d` must
    // not be used after that call.
    VO_ASSERT_NO_NULL(texto);
    Panel_t *panel = panel_crea("mensaje");
    panel_anade(panel, tk::texto_con_nombre("mensaje", texto));
    Dialogo_t *d = tk::crea_dialogo(clase, id, padre, titulo, panel, FALSO);
    if (pregunta) {
        tk::anade_boton(d, "si", u"Sí", tk::Rol::Respuesta, 1);
        tk::anade_boton(d, "no", u"No", tk::Rol::Cancelar);
        // Set after both buttons are added. With 1 the default is Sí, the button added with answer
        // 1.
        d->boton_defecto = defecto;
    } else {
        tk::anade_boton(d, "aceptar", u"Aceptar", tk::Rol::Aceptar);
    }
    return tk::ejecuta_y_destruye(d);
}

}  // namespace

extern "C" {

VOBOOL dlgavis_preguntar_u(struct Dialogo_t *padre, const WCHAR *texto)
{
    // Only answer 1, given by Sí, becomes CIERTO; No or any other way out becomes FALSO.
    return caja(tk::Clase::Pregunta, "dlgavis_preguntar", padre, u"Pregunta", texto, true, 1) == 1 ? CIERTO
                                                                                                : FALSO;
}

VOBOOL dlgavis_preguntar_no_por_defecto_u(struct Dialogo_t *padre, const WCHAR *texto)
{
    // VO_ULONG_NINGUNO moves the default to No, for questions where an unthinking Enter must not
    // count as consent.
    return caja(tk::Clase::Pregunta, "dlgavis_preguntar", padre, u"Pregunta", texto, true, VO_ULONG_NINGUNO) == 1
               ? CIERTO
               : FALSO;
}

void dlgavis_aviso_u(struct Dialogo_t *padre, const WCHAR *texto)
{
    // With `pregunta` false the default number is never read, so the 0 is a filler.
    caja(tk::Clase::Aviso, "dlgavis_aviso", padre, u"Aviso", texto, false, 0);
}

void dlgavis_informacion_u(struct Dialogo_t *padre, const WCHAR *texto)
{
    caja(tk::Clase::Aviso, "dlgavis_informacion", padre, u"Información", texto, false, 0);
}

void dlgavis_fallo_u(struct Dialogo_t *padre, const WCHAR *texto)
{
    caja(tk::Clase::Aviso, "dlgavis_fallo", padre, u"Error", texto, false, 0);
}

}  // extern "C"
