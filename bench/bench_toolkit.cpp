// The toolkit's cost as a dialog grows: building, accepting (checks, write-back, event 0) and
// destroying a dialog of N bound edits, with the components made as a counter; and removing
// the children of a panel one by one, the first one first, as a list drops its rows.
#include "tamanyos.h"

#include <plataforma/toolkit.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

VOBOOL siempre(const vemospy_bloque_t *)
{
    return CIERTO;
}

void al_aceptar(EventoComp_t *, const vemospy_bloque_t *)
{
}

void dialogo_de_edits(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    std::vector<ULONG> valores(n, 1);
    ULONG creados = toolkit_num_componentes_creados();
    for (auto _ : state) {
        Panel_t *panel = panel_creaConDisposicion("grid", dispcaja_creaGrid(n, 1));
        for (ULONG i = 0; i < n; ++i) {
            Componente_t *edit = editulon_getComp(nousar_editulon_crea_u("num", &valores[i], 0, 0, FALSO, 145, nullptr, 65535));
            comp_setFuncionSePuedeFinalizar(edit, siempre, nullptr);
            comp_anadeReceptorComp(edit, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, al_aceptar, nullptr));
            panel_anade(panel, edit);
        }
        // No user installed: the default user accepts at once.
        benchmark::DoNotOptimize(dlgokcan_lanzaDialogoAceptado_u("bench", nullptr, u"Bench", panel, FALSO));
    }
    state.counters["componentes"] = benchmark::Counter(
        static_cast<double>(toolkit_num_componentes_creados() - creados), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

// Each child closed leaves the panel, whose next child is then the first.
void hijos_quitados_uno_a_uno(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Panel_t *panel = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
        for (ULONG i = 0; i < n; ++i)
            panel_anadePanel(panel, panel_crea("fila"));
        state.ResumeTiming();
        for (ULONG i = 0; i < n; ++i)
            dispcapa_cerrarSinAceptar(panel, 0);
        state.PauseTiming();
        panel_destruye(&panel);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(hijos_quitados_uno_a_uno)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK(dialogo_de_edits)->Apply(orv2_bench::tamanyos<256, 1024, 4096>)->Complexity();
