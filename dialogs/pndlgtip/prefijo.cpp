// The prefix of dialog identifiers: one pointer for the whole process, the caller's own.
#define VO_ORIGEN ORV2_ORIGEN("pndlgtip")

#include "prefijo.h"

#include <orvanes2/pndlgtip.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

using namespace pndlgtip;

namespace {

// Not a copy: a host may change the text in place and later dialogs follow it.
const char *g_prefijo_id_dialogo = nullptr;

}  // namespace

char *pndlgtip::i_crea_id_con_prefijo(const char *id)
{
    VO_ASSERT_NO_NULL(id);
    if (id == nullptr)
        id = "";
    if (g_prefijo_id_dialogo == nullptr)
        return cad_copia_cadena(id);
    return formatea("%s%s", g_prefijo_id_dialogo, id);
}

extern "C" {

void pndlgtip_set_prefijo_id_dialogo(const char *prefijo)
{
    g_prefijo_id_dialogo = prefijo;
}

}  // extern "C"
