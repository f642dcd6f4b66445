// Work counters and the hourglass.
#define VO_ORIGEN "toolkit"

#include "modelo.h"

#include <plataforma/asercion.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Keeps process-wide tallies of components created and destroyed, refreshes by type name and times
// the hourglass appeared. The tk functions add to them and the toolkit_ functions read or reset
// them.
struct Contadores {
    ULONG creados = 0;
    ULONG destruidos = 0;
    std::map<std::string, ULONG> refrescos;
    ULONG relojes = 0;
};

Contadores &contadores()
{
    static Contadores c;
    return c;
}

bool g_reloj = false;

}  // namespace

namespace tk {

void cuenta_creado()
{
    ++contadores().creados;
}

void cuenta_destruido()
{
    ++contadores().destruidos;
}

void cuenta_refresco(Tipo tipo)
{
    ++contadores().refrescos[nombre_tipo(tipo)];
}

}  // namespace tk

extern "C" {

void toolkit_setReloj(VOBOOL visible)
{
    // Only the change from hidden to visible counts: CIERTO, CIERTO, FALSO, CIERTO adds 2.
    if (visible != FALSO && !g_reloj)
        ++contadores().relojes;
    g_reloj = visible != FALSO;
}

ULONG toolkit_num_relojes_mostrados(void)
{
    return contadores().relojes;
}

VOBOOL toolkit_getReloj(void)
{
    return g_reloj ? CIERTO : FALSO;
}

ULONG toolkit_num_componentes_creados(void)
{
    return contadores().creados;
}

ULONG toolkit_num_componentes_destruidos(void)
{
    return contadores().destruidos;
}

ULONG toolkit_num_componentes_vivos(void)
{
    return contadores().creados - contadores().destruidos;
}

ULONG toolkit_num_refrescos(const char *tipo)
{
    VO_ASSERT_NO_NULL(tipo);
    if (tipo == nullptr)
        return 0;
    auto it = contadores().refrescos.find(tipo);
    return it != contadores().refrescos.end() ? it->second : 0;
}

void toolkit_reinicia_contadores(void)
{
    // Read before the wipe. After 5 created and 2 destroyed the counters restart at 3 and 0, so
    // the living are still 3 and later destructions cannot take the difference below zero.
    ULONG vivos = toolkit_num_componentes_vivos();
    contadores() = Contadores{};
    contadores().creados = vivos;
}

}  // extern "C"
