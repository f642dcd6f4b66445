// Generic data: a borrowed pointer with the name of its type.
#include <plataforma/vemodgen.h>

#include <string>

struct vemodgen_dato_t {
    const void *puntero;
    std::string tipo;
};

extern "C" {

struct vemodgen_dato_t *vemodgen_crea(const void *puntero, const char *tipo)
{
    // The type name is copied, but the data must outlive this object. A null type is stored as "".
    return new vemodgen_dato_t{puntero, tipo != nullptr ? tipo : ""};
}

void *vemodgen_obtener(const struct vemodgen_dato_t *dato, const char *tipo)
{
    // Types match by the text of their names, not by address.
    if (dato == nullptr || tipo == nullptr || dato->tipo != tipo)
        return nullptr;
    return const_cast<void *>(dato->puntero);
}

void vemodgen_libera_dato_generico(struct vemodgen_dato_t **dato)
{
    if (dato == nullptr)
        return;
    // Frees the wrapper only, never the data it points to.
    delete *dato;
    *dato = nullptr;
}

}  // extern "C"
