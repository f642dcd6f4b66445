// Tells whether an environment variable is set; one set to an empty text still counts as present.
#define VO_ORIGEN "entorno"

#include <plataforma/entorno.h>

#include <plataforma/asercion.h>

#include <cstdlib>

extern "C" {

VOBOOL entorno_hay_variable(const char *nombre)
{
    if (nombre == nullptr) {
        VO_ASSERT_NO_NULL(nombre);
        return FALSO;
    }
    return std::getenv(nombre) != nullptr ? CIERTO : FALSO;
}

}  // extern "C"
