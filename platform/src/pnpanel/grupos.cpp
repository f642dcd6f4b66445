// Framed groups, titled or headed by a check that enables their content.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

// Named static texts come from the toolkit's model.
#include "../toolkit/modelo.h"

namespace {

// The inner margin is the frame's own, so the content keeps the margins it was given.
Panel_t *marco(Componente_t *cabecera, Panel_t *panel, ULONG margen)
{
    VO_ASSERT_NO_NULL(panel);
    Panel_t *grupo = panel_creaConDisposicion("grupo", dispborde_creaDisposicionEnBordes());
    panel_setBorde(grupo);
    pnpanel_set_margen_exterior(grupo, margen);
    panel_anadeEnBorde(grupo, cabecera, DISPBORDE_NORTE);
    if (panel != nullptr)
        panel_setEnBorde(grupo, panel, DISPBORDE_CENTRO);
    return grupo;
}

// The check enables the content at each click.
void al_marcar(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *contenido = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, 0));
    comp_setActivo(contenido, comp_estaMarcado(evtaccion_getComponente(evento)));
}

}  // namespace

extern "C" {

struct Panel_t *grupanel_panel_con_titulo_u(const WCHAR *titulo, struct Panel_t *panel, ULONG margen)
{
    return marco(tk::texto_con_nombre("titulo", titulo), panel, margen);
}

struct Panel_t *grupanel_panel_con_check_u(const WCHAR *titulo, VOBOOL *dato, struct Panel_t *panel,
                                          VOBOOL activo, ULONG entrada_color, ULONG reservado)
{
    (void)entrada_color;
    (void)reservado;
    VO_ASSERT_NO_NULL(dato);
    Componente_t *check = nousar_check_crea_u("chk", titulo, dato);
    comp_setActivo(check, activo);
    if (panel != nullptr) {
        // The content is a child of the group, which outlives the check's receptor.
        comp_setActivo(panel_getComp(panel), comp_estaMarcado(check));
        comp_anadeReceptorAccion(check, rcpaccion_creaConDato(al_marcar, vemospy_parametro(1, 8, panel_getComp(panel))));
    }
    return marco(check, panel, 0);
}

}  // extern "C"
