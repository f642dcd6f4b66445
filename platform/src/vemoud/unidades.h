// A unit as the stand-ins of the units and unit-configuration libraries hold it: a symbol and
// a number of decimals.
#pragma once

#include <plataforma/vobase.h>

#include <string>

namespace unidades {

struct Unidad {
    std::u16string simbolo;
    ULONG num_decimales = 0;
};

// A new wide text of `valor` with the unit's decimals and, with `con_simbolo`, a space and the
// symbol (none without a symbol).
WCHAR *texto(const Unidad &unidad, double valor, bool con_simbolo);

}  // namespace unidades
