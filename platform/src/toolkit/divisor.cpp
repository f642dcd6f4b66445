// Movable dividers made with their mode and sizes.
#define VO_ORIGEN "toolkit"

#include "divisor.h"

#include <plataforma/asercion.h>

namespace tk {

Divisor::Divisor(ULONG m, ULONG an, ULONG al) : Componente_t(Tipo::Separador, "panel_movil"), modo(m), ancho(an), alto(al)
{
    puede_foco = false;
}

namespace {

std::string tamano(ULONG valor)
{
    return valor == VO_ULONG_NINGUNO ? "-" : std::to_string(valor);
}

}  // namespace

std::string Divisor::atributos_descritos() const
{
    return " modo=" + std::to_string(modo) + " tamano=" + tamano(ancho) + "x" + tamano(alto);
}

}  // namespace tk

extern "C" void panel_anadePanelMovilEx(struct Panel_t *panel, ULONG modo, ULONG ancho, ULONG alto, ULONG reservado)
{
    (void)reservado;
    VO_ASSERT_NO_NULL(panel);
    if (panel == nullptr)
        return;
    // As panel_anadePanelMovil's divider: it takes no share of its own.
    auto *divisor = new tk::Divisor(modo, ancho, alto);
    panel_anade(panel, divisor);
    divisor->colocacion.proporcion = 0.0;
}
