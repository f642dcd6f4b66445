// Checks of a caller's arguments that report a broken condition at the caller's own line, so
// the caller can take its neutral exit.
#pragma once

#include <plataforma/asercion.h>

namespace tk {

// Reports `texto` at `linea` when the condition does not hold; answers whether it holds.
inline bool comprueba(bool cumple, const char *texto, int linea)
{
    if (!cumple)
        error_interno(texto, "toolkit", linea, 0);
    return cumple;
}

// Reports a null object; answers the object.
template <typename T>
T *presente(T *objeto, const char *texto, int linea)
{
    comprueba(objeto != nullptr, texto, linea);
    return objeto;
}

}  // namespace tk
