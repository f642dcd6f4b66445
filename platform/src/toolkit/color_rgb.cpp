// The RGB colour panel: three number edits over the host's colour, written back on acceptance.
#define VO_ORIGEN "toolkit"

#include <plataforma/asercion.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

namespace {

struct Canales {
    ULONG *color;  // the host's, borrowed; may be null
    ULONG rojo;
    ULONG verde;
    ULONG azul;
};

void destruye_canales(Canales **canales)
{
    vemospy_libera(canales);
}

// The edits have written their channels by now: children accept before their panel.
void escribe_color(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *c = static_cast<Canales *>(vemospy_lee_puntero(bloque, 0));
    if (c->color != nullptr)
        *c->color = (c->rojo << 16) | (c->verde << 8) | c->azul;
}

}  // namespace

extern "C" struct Panel_t *pnlrgb_seleccionaColorRGB(ULONG *color)
{
    VO_ASSERT_NO_NULL(color);
    Canales *c = vemospy_nuevo<Canales>(VO_ORIGEN, __LINE__);
    ULONG rgb = color != nullptr ? *color : 0;
    *c = {color, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
    struct Panel_t *panel = panel_crea("rgb");
    const struct {
        const char *nombre;
        ULONG *canal;
        const WCHAR *texto;
    } edits[] = {{"rojo", &c->rojo, u"Rojo"}, {"verde", &c->verde, u"Verde"}, {"azul", &c->azul, u"Azul"}};
    for (const auto &e : edits)
        panel_anade(panel, editulon_getComp(nousar_editulon_crea_u(e.nombre, e.canal, 0, 255, CIERTO, 145, e.texto, 3)));
    struct Componente_t *comp = panel_getComp(panel);
    comp_destruyeDato(comp, "struct Canales *", c, destruye_canales);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, escribe_color, vemospy_parametro(1, 8, c)));
    return panel;
}
