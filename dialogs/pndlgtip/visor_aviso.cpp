// The warning-document viewer: a document in a dialog of its own, never suppressed.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit.h>
#include <plataforma/utunicode.h>

extern "C" {

// Puts a document into a viewer, takes a panel of the requested size from it and shows that panel
// in a dialog. The viewer object is needed only to build the panel and is gone before the dialog
// opens. The 8-bit form converts its title and follows the same path.
void pndlgtip_lanza_documento_aviso_u(const WCHAR *titulo, struct Documento_t **documento, ULONG ancho, ULONG alto,
                                      struct Dialogo_t *dialogo_padre)
{
    VO_ASSERT_NO_NULL(documento);
    // The second check reads through the address, so it runs only when the address itself is set.
    if (documento != nullptr)
        VO_ASSERT_NO_NULL(*documento);
    struct pnlVDocu_t *visor = pnlvdocu_crea(documento);
    struct Panel_t *panel = pnlvdocu_crea_panel_documento_sin_botones_con_tamanyo(visor, ancho, alto, CIERTO);
    // The panel keeps the document.
    pnlvdocu_destruye(&visor);
    // A null title is shown as an empty one. The identifier goes to the toolkit as it is, without
    // the process-wide prefix.
    dlgokcan_lanza_u("Aviso", dialogo_padre, titulo != nullptr ? titulo : u"", panel, FALSO, CIERTO);
}

void pndlgtip_lanza_documento_aviso(const char *titulo, struct Documento_t **documento, ULONG ancho, ULONG alto,
                                    struct Dialogo_t *dialogo_padre)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    pndlgtip_lanza_documento_aviso_u(titulo_u, documento, ancho, alto, dialogo_padre);
    utunicode_destruye_UNICODE(&titulo_u);
}

}  // extern "C"
