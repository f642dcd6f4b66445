// A movable divider made with its mode and sizes (panel_anadePanelMovilEx), shared by describe
// and the test kits' queries.
#pragma once

#include "modelo.h"

namespace tk {

// The separator "panel_movil" of panel_anadePanelMovil, with what the Ex form records.
struct Divisor : Componente_t {
    Divisor(ULONG modo, ULONG ancho, ULONG alto);
    ULONG modo;
    ULONG ancho;  // VO_ULONG_NINGUNO: the toolkit's
    ULONG alto;
    std::string atributos_descritos() const override;
};

}  // namespace tk
