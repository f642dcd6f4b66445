// The exported typed launchers: each fixes what the central launcher is given. The 8-bit forms
// convert the title and call their wide twins.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "lanzador.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/utunicode.h>

using namespace pndlgtip;

extern "C" {

// Opens a typed dialog for a panel by calling the central launcher with con_botones CIERTO and
// solo_aceptar FALSO in every form, so the type alone decides the buttons. The forms differ in two
// things: whether a help document goes along and whether the answer comes back. Each 8-bit form
// runs through its wide twin, so a change to a wide form reaches both. The panel passes to the
// launcher on each route, and the host must not use or destroy it afterwards.
void pndlgtip_lanza_dialogo_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                              ULONG tipo)
{
    i_lanza_dialogo_tipo(id, padre, titulo, panel, nullptr, tipo, CIERTO, FALSO, nullptr);
}

void pndlgtip_lanza_dialogo(const char *id, struct Dialogo_t *padre, const char *titulo, struct Panel_t *panel,
                            ULONG tipo)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    pndlgtip_lanza_dialogo_u(id, padre, titulo_u, panel, tipo);
    utunicode_destruye_UNICODE(&titulo_u);
}

VOBOOL pndlgtip_lanza_dialogo_aceptado_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                         struct Panel_t *panel, ULONG tipo)
{
    // The launcher overwrites this start value. Since a suppressed dialog also stores CIERTO, a
    // CIERTO returned here does not prove that a user pressed anything.
    VOBOOL aceptado = FALSO;
    i_lanza_dialogo_tipo(id, padre, titulo, panel, nullptr, tipo, CIERTO, FALSO, &aceptado);
    return aceptado;
}

VOBOOL pndlgtip_lanza_dialogo_aceptado(const char *id, struct Dialogo_t *padre, const char *titulo,
                                       struct Panel_t *panel, ULONG tipo)
{
    // The converted title is a temporary of this call. It has to live until the dialog has
    // returned, so the answer is kept in a local while the title is freed.
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u(id, padre, titulo_u, panel, tipo);
    utunicode_destruye_UNICODE(&titulo_u);
    return aceptado;
}

VOBOOL pndlgtip_lanza_dialogo_aceptado_con_ayuda_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                                   struct Panel_t *panel, struct Documento_t **ayuda, ULONG tipo)
{
    VOBOOL aceptado = FALSO;
    i_lanza_dialogo_tipo(id, padre, titulo, panel, ayuda, tipo, CIERTO, FALSO, &aceptado);
    return aceptado;
}

VOBOOL pndlgtip_lanza_dialogo_aceptado_con_ayuda(const char *id, struct Dialogo_t *padre, const char *titulo,
                                                 struct Panel_t *panel, struct Documento_t **ayuda, ULONG tipo)
{
    WCHAR *titulo_u = utunicode_ANSI_a_UNICODE(titulo);
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_con_ayuda_u(id, padre, titulo_u, panel, ayuda, tipo);
    utunicode_destruye_UNICODE(&titulo_u);
    return aceptado;
}

void pndlgtip_lanza_dialogo_con_ayuda_u(const char *id, struct Dialogo_t *padre, const WCHAR *titulo,
                                        struct Panel_t *panel, struct Documento_t **ayuda, ULONG tipo)
{
    // With a null answer address the result is dropped, so a host that must tell accepting from
    // cancelling needs the form that returns it.
    i_lanza_dialogo_tipo(id, padre, titulo, panel, ayuda, tipo, CIERTO, FALSO, nullptr);
}

}  // extern "C"
