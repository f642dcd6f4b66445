// Output contexts of generated text: a text in memory, or a file written through a temporary.
#define VO_ORIGEN "ctxt"

#include <plataforma/ctxt.h>

#include <plataforma/asercion.h>

#include "../comun/fichero_temporal.h"

#include <cstring>
#include <memory>
#include <string>

// One handle serves both kinds of context, and whether `fichero` is set decides which. The public
// writers go through escribe(), where the first failure sets `fallo`; from then on writes are
// ignored and ctxt_cierra returns FALSO. A file that cannot be opened still gives a context, so
// that failure also shows at the close.
struct ctxt_t {
    std::string texto;                                 // a context in memory: all it holds
    std::unique_ptr<comun::FicheroTemporal> fichero;   // owned; only for a file context
    bool fallo = false;
};

namespace {

void escribe(struct ctxt_t *contexto, const char *texto, bool con_salto)
{
    VO_ASSERT_NO_NULL(contexto);
    VO_ASSERT_NO_NULL(texto);
    if (contexto == nullptr || texto == nullptr || contexto->fallo)
        return;
    if (contexto->fichero == nullptr) {
        contexto->texto += texto;
        if (con_salto)
            contexto->texto += '\n';
        return;
    }
    bool bien = contexto->fichero->escribe(texto, std::strlen(texto));
    // The line break is a second write, tried only when the text went through, so either failure
    // ends up in `fallo`.
    if (bien && con_salto)
        bien = contexto->fichero->escribe("\n", 1);
    contexto->fallo = !bien;
}

}  // namespace

extern "C" {

struct ctxt_t *ctxt_crea_memoria(void)
{
    return new ctxt_t;
}

struct ctxt_t *ctxt_abre_fichero(const char *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    auto *contexto = new ctxt_t;
    contexto->fichero = std::make_unique<comun::FicheroTemporal>(ruta);
    if (!contexto->fichero->abierto()) {
        error_interno("(fichero) != NULL", VO_ORIGEN, __LINE__, 0);
        contexto->fallo = true;
    }
    return contexto;
}

VOBOOL ctxt_cierra(struct ctxt_t **contexto)
{
    VO_ASSERT_NO_NULL(contexto);
    if (contexto == nullptr || *contexto == nullptr)
        return FALSO;
    // Takes ownership, so the context is freed on return whatever the result.
    std::unique_ptr<ctxt_t> propio(*contexto);
    *contexto = nullptr;
    // After a failed write termina() is not called; destroying the context then removes the
    // temporary and leaves the target as it was.
    bool bien = !propio->fallo;
    if (propio->fichero != nullptr)
        bien = bien && propio->fichero->termina();
    return bien ? CIERTO : FALSO;
}

const char *ctxt_texto(const struct ctxt_t *contexto, size_t *num_bytes)
{
    VO_ASSERT_NO_NULL(contexto);
    if (num_bytes != nullptr)
        *num_bytes = 0;
    if (contexto == nullptr || contexto->fichero != nullptr)
        return nullptr;
    if (num_bytes != nullptr)
        *num_bytes = contexto->texto.size();
    // Points into the context's own string, so a later write or the close can invalidate it.
    return contexto->texto.c_str();
}

void ctxt_escr_string(const char *texto, struct ctxt_t *contexto)
{
    escribe(contexto, texto, true);
}

void ctxt_escr_string_sin_salto_de_linea(const char *texto, struct ctxt_t *contexto)
{
    escribe(contexto, texto, false);
}

}  // extern "C"
