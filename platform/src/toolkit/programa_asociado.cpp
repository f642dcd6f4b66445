// The main dialog that is never shown, and opening files with their associated program, which
// the stand-in only records.
#define VO_ORIGEN "toolkit"

#include "dialogo_interno.h"
#include "textos.h"

#include <plataforma/asercion.h>
#include <plataforma/toolkit/usuario.h>

#include <string>
#include <vector>

namespace {

struct Apertura {
    uint64_t serie_padre;  // the dialog may die before a test reads the record
    std::u16string ruta;
};

std::vector<Apertura> g_aperturas;

}  // namespace

extern "C" {

struct Dialogo_t *dialogo_creaDialogoFicticioPrincipal(void)
{
    return tk::crea_dialogo(tk::Clase::Ficticio, "ficticio", nullptr, u"", nullptr, FALSO);
}

void dialogo_abre_documento_con_programa_asociado_u(struct Dialogo_t *padre, const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return;
    g_aperturas.push_back({tkusuario_serie(padre), tk::de_wide(ruta)});
}

ULONG tkusuario_num_aperturas(void)
{
    return static_cast<ULONG>(g_aperturas.size());
}

const WCHAR *tkusuario_ruta_apertura(ULONG indice)
{
    return indice < g_aperturas.size() ? g_aperturas[indice].ruta.c_str() : nullptr;
}

uint64_t tkusuario_padre_apertura(ULONG indice)
{
    return indice < g_aperturas.size() ? g_aperturas[indice].serie_padre : 0;
}

void tkusuario_limpia_aperturas(void)
{
    g_aperturas.clear();
}

}  // extern "C"
