// Panels over a finished document, and the dialog that shows one.
//
// pnvisdoc_panel_documento_*()          the five variants: (con_botones, a, b, c)
//  | i_panel_documento()                 a viewer over the document, attached to its panel
//  |  | pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion()   with buttons
//  |  | pnlvdocu_crea_panel_documento_sin_botones()                       without
#define VO_ORIGEN ORV2_ORIGEN("pnvisdoc")

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

namespace {

// Fits the callback signature of comp_destruyeDato, which hands over the address of an untyped
// pointer.
void destruye_visor(void **visor)
{
    // Copied into a typed local because pnlvdocu_destruye takes the address of a pnlVDocu_t
    // pointer, not of a void one; the caller's own pointer is then cleared separately.
    auto *v = static_cast<struct pnlVDocu_t *>(*visor);
    pnlvdocu_destruye(&v);
    *visor = nullptr;
}

// The viewer and its document die with the panel.
struct Panel_t *i_panel_documento(struct Documento_t **documento, VOBOOL con_botones, VOBOOL a, VOBOOL b, uint16_t c)
{
    VO_ASSERT_NO_NULL(documento);
    if (documento != nullptr)
        VO_ASSERT_NO_NULL(*documento);
    struct pnlVDocu_t *visor = pnlvdocu_crea(documento);
    // Just the exact value CIERTO selects the panel with buttons. The values a, b and c go to that
    // constructor alone, so they change nothing in a panel without buttons.
    struct Panel_t *panel = con_botones == CIERTO
                                ? pnlvdocu_crea_panel_documento_unicode_con_botones_navegacion(visor, 0, 0, a, b, c)
                                : pnlvdocu_crea_panel_documento_sin_botones(visor);
    // Attached once the panel exists, since its component carries the viewer. From here on nobody
    // else may destroy the viewer: the panel was built over it.
    comp_destruyeDato(panel_getComp(panel), "struct pnlVDocu_t *", visor, destruye_visor);
    return panel;
}

}  // namespace

extern "C" {

struct Panel_t *pnvisdoc_panel_documento_con_botones(struct Documento_t **documento)
{
    return i_panel_documento(documento, CIERTO, FALSO, CIERTO, 0);
}

// Here flag travels as c; with flag 0 the call is the same as
// pnvisdoc_panel_documento_con_botones.
struct Panel_t *pnvisdoc_panel_documento_con_botones_ex(struct Documento_t **documento, uint16_t flag)
{
    return i_panel_documento(documento, CIERTO, FALSO, CIERTO, flag);
}

// Differs from pnvisdoc_panel_documento_con_botones in two arguments: a is CIERTO and b is FALSO,
// the reverse of that variant.
struct Panel_t *pnvisdoc_panel_documento_con_botones_sin_menu_exportar(struct Documento_t **documento)
{
    return i_panel_documento(documento, CIERTO, CIERTO, FALSO, 0);
}

struct Panel_t *pnvisdoc_panel_documento_sin_botones(struct Documento_t **documento)
{
    return i_panel_documento(documento, FALSO, FALSO, FALSO, 0);
}

struct Panel_t *pnvisdoc_panel_documento_sin_menu_exportar(struct Documento_t **documento)
{
    return i_panel_documento(documento, FALSO, CIERTO, FALSO, 0);
}

void pnvisdoc_lanza_documento_con_botones_u(struct Dialogo_t *padre, const WCHAR *titulo,
                                            struct Documento_t **documento)
{
    // The panel is built while the arguments are evaluated, so the document already belongs to the
    // panel's viewer when the dialog starts.
    pndlgtip_lanza_dialogo_u("documento", padre, titulo, pnvisdoc_panel_documento_con_botones(documento),
                             TIPO_DLG_SIN_BOTONES_ASPA_ACEPTA_REDIM);
}

void pnvisdoc_lanza_documento_con_botones(struct Dialogo_t *padre, const char *titulo,
                                          struct Documento_t **documento)
{
    // A temporary wide copy of the title, which has to last until the launch returns and is freed
    // here, not by the dialog.
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    pnvisdoc_lanza_documento_con_botones_u(padre, titulo_u, documento);
    utunicode_destruye_UNICODE(&titulo_u);
}

}  // extern "C"
