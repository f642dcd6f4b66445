// External files and programs, opened by the shell.
#define VO_ORIGEN ORV2_ORIGEN("pnrun")

#include <orvanes2/pnrun.h>
#include <plataforma/asercion.h>
#include <plataforma/shell.h>

#include <cstdint>

namespace pnrun {

namespace {

// The shell answers 32 or below when it failed.
void i_comprueba(HINSTANCE respuesta)
{
    uintptr_t hInstance = reinterpret_cast<uintptr_t>(respuesta);
    VO_ASSERT(hInstance > 32);
}

constexpr int i_SW_SHOW = 5;

}  // namespace

}  // namespace pnrun

extern "C" {

void pnrun_lanza_programa_externo_u(const WCHAR *fichero, const WCHAR *parametros, const WCHAR *directorio)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr)
        return;
    pnrun::i_comprueba(ShellExecuteW(nullptr, nullptr, fichero, parametros, directorio, pnrun::i_SW_SHOW));
}

void pnrun_lanza_programa_externo(const char *fichero, const char *parametros, const char *directorio)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr)
        return;
    pnrun::i_comprueba(ShellExecuteA(nullptr, nullptr, fichero, parametros, directorio, pnrun::i_SW_SHOW));
}

}  // extern "C"
