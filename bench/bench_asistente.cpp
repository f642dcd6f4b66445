// Moving through a wizard of N stages, one stage per iteration through its activation callback,
// each stage a panel of 20 components with a visibility callback that counts its calls.
// A: no regeneration, the default size (the target alone is rebuilt).
// B: a regeneration that appends the same N stages, a fixed dialog size (the target alone is
//    built for real, the other layers are placeholders).
// C, for reference: the default size with a regeneration (every layer is rebuilt).
// Counters per move: stage constructors, visibility calls, components created; A and B should
// build one stage per move and grow linearly with N.
#include "tamanyos.h"

#include <orvanes2/pnsecpan.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Cuentas {
    long constructores = 0;
    long visibilidades = 0;
};

struct Etapa {
    explicit Etapa(Cuentas *c) : cuentas(c) {}
    Cuentas *cuentas;
    std::vector<ULONG> valores = std::vector<ULONG>(10, 0);
};

struct Panel_t *panel_etapa(Etapa *etapa)
{
    ++etapa->cuentas->constructores;
    struct Panel_t *panel = panel_crea("etapa");
    for (ULONG &valor : etapa->valores) {
        panel_anade(panel, sttext_crea_u(u"Valor", 0));
        panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("valor", &valor, 0, 0, FALSO, 145, nullptr, 65535)));
    }
    return panel;
}

VOBOOL visible_etapa(Etapa *etapa)
{
    ++etapa->cuentas->visibilidades;
    return CIERTO;
}

void anade_etapas(pnsecpan_t *s, std::vector<Etapa> &etapas)
{
    for (Etapa &e : etapas)
        pnsecpan_anade_panel_datos_u(s, "etapa", u"Etapa", nullptr, nullptr, 0, panel_etapa, NULL, NULL, NULL, &e, NULL,
                                     NULL, NULL, nullptr, visible_etapa, NULL, NULL, NULL, nullptr, 0);
}

void regenera(const vemospy_bloque_t *bloque)
{
    auto *s = static_cast<pnsecpan_t *>(vemospy_lee_puntero(bloque, 0));
    anade_etapas(s, *static_cast<std::vector<Etapa> *>(vemospy_lee_puntero(bloque, 8)));
}

void mueve(benchmark::State &state, bool con_regeneracion, ULONG tamanyo_dialogo)
{
    auto n = static_cast<ULONG>(state.range(0));
    Cuentas cuentas;
    std::vector<Etapa> etapas(n, Etapa(&cuentas));
    pnsecpan_t *s = pnsecpan_crea_vacio();
    if (con_regeneracion) {
        Callback *callback = callback_nousar_crea(regenera, vemospy_parametro(2, 8, 0, 8, &etapas));
        pnsecpan_set_callback_regenera_secuencia_paneles(s, &callback);
    } else {
        anade_etapas(s, etapas);
    }
    pnsecpan_set_atributo_tamanyo_dialogo(s, tamanyo_dialogo);
    Callback *activa = nullptr;
    struct Panel_t *capas = pnsecpan_panel_en_capas_para_asist_con_guion(&s, &activa, FALSO, nullptr);
    cuentas = Cuentas{};
    ULONG creados = toolkit_num_componentes_creados();
    int32_t etapa = 0;
    for (auto _ : state) {
        int32_t indice = (etapa + 1) % static_cast<int32_t>(n);
        callback_nousar_lanza_void_dato(activa, &indice);
        etapa = indice;
    }
    auto por_movimiento = [&](double total) {
        return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    };
    state.counters["constructores"] = por_movimiento(static_cast<double>(cuentas.constructores));
    state.counters["visibilidades"] = por_movimiento(static_cast<double>(cuentas.visibilidades));
    state.counters["componentes"] = por_movimiento(static_cast<double>(toolkit_num_componentes_creados() - creados));
    panel_destruye(&capas);
    state.SetComplexityN(state.range(0));
}

void asistente_a_sin_regeneracion(benchmark::State &state)
{
    mueve(state, false, 0);
}

void asistente_b_regeneracion_tamanyo_fijo(benchmark::State &state)
{
    mueve(state, true, 1);
}

void asistente_c_regeneracion_tamanyo_por_defecto(benchmark::State &state)
{
    mueve(state, true, 0);
}

}  // namespace

BENCHMARK(asistente_a_sin_regeneracion)->Apply(orv2_bench::tamanyos<10, 100>)->Unit(benchmark::kMicrosecond);
BENCHMARK(asistente_b_regeneracion_tamanyo_fijo)->Apply(orv2_bench::tamanyos<10, 100>)->Unit(benchmark::kMicrosecond);
BENCHMARK(asistente_c_regeneracion_tamanyo_por_defecto)
    ->Apply(orv2_bench::tamanyos<10, 100>)
    ->Unit(benchmark::kMicrosecond);
