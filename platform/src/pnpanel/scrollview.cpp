// Scroll views: a panel shown through a scroll area of a given visible height.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

extern "C" {

ULONG pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(void)
{
    return 1;
}

struct Panel_t *pnscrollview_crea(struct Panel_t *panel, ULONG tipo_scrollbar, ULONG valor1, ULONG valor2,
                                  ULONG valor3, ULONG alto_visible)
{
    (void)tipo_scrollbar, (void)valor3;
    VO_ASSERT_NO_NULL(panel);
    Panel_t *scroll = panel_creaConDisposicionConScroll_ex("scrollview", dispborde_creaDisposicionEnBordes(), valor1,
                                                           valor2, alto_visible);
    if (panel != nullptr)
        panel_setEnBorde(scroll, panel, DISPBORDE_CENTRO);
    return scroll;
}

}  // extern "C"
