// Popup combo boxes of the base panel library: the editable one over a wide text.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

#include "../toolkit/modelo.h"
#include "../toolkit/textos.h"

extern "C" {

struct Panel_t *pnpanel_panel_cajasel_popup_editable(const char *nombre, ULONG reservado1, const ArrCadenaU *textos,
                                                     WCHAR **dato, ULONG ancho, ULONG longitud, ULONG reservado2,
                                                     ULONG reservado3)
{
    (void)reservado1;
    (void)reservado2;
    (void)reservado3;
    VO_ASSERT_NO_NULL(dato);
    auto *caja = new tk::CajaSelEditable(nombre, dato);
    caja->longitud_maxima = longitud;
    caja->ancho_minimo = ancho;
    if (textos != nullptr)
        cajasel_anadeArray_u(caja, textos, 0);
    // The item showing the variable's text counts as chosen.
    for (ULONG i = 0; i < caja->opciones.size(); ++i)
        if (caja->opciones[i] == caja->escrito) {
            caja->seleccion = i;
            break;
        }
    Panel_t *panel = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_anade(panel, caja);
    return panel;
}

}  // extern "C"
