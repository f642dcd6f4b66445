// Documents: the object and its lifetime.
#define VO_ORIGEN "docuobj"

#include <plataforma/docuobj.h>

#include <memory>
#include <string>
#include <vector>

struct Documento_t {
    std::string nombre;
    std::vector<std::unique_ptr<Documento_t>> objetos;
};

namespace {

ULONG g_vivos = 0;

}  // namespace

extern "C" {

struct Documento_t *docuobj_creaDocumento(const char *nombre)
{
    ++g_vivos;
    return new Documento_t{nombre != nullptr ? nombre : "", {}};
}

void docuobj_destruye(struct Documento_t **documento)
{
    if (documento == nullptr || *documento == nullptr)
        return;
    delete *documento;
    *documento = nullptr;
    --g_vivos;
}

ULONG docuobj_num_vivos(void)
{
    return g_vivos;
}

}  // extern "C"
