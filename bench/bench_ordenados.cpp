// A table keeps its cells in an ordered pointer set and finds each one by its corner; a list
// records the paths of its rows in a sorted set of texts, each unless it is there already. The
// cost of filling a set in order, in reverse and at random, and of the lookups, as the count
// grows tenfold.
#include "tamanyos.h"

#include <plataforma/arrext.h>
#include <plataforma/ordenados.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Orden { Creciente, Decreciente, AlAzar };

// 0 .. n-1 in the order asked (at random from a fixed seed, so every run inserts alike).
std::vector<ULONG> claves(ULONG n, Orden orden)
{
    std::vector<ULONG> c(n);
    std::iota(c.begin(), c.end(), 0u);
    if (orden == Orden::Decreciente)
        std::reverse(c.begin(), c.end());
    else if (orden == Orden::AlAzar)
        std::shuffle(c.begin(), c.end(), std::mt19937(20240611u));
    return c;
}

struct Celda {
    ULONG fila;
    ULONG columna;
};

long g_comparaciones = 0;

int compara_celdas(const Celda *a, const Celda *b)
{
    ++g_comparaciones;
    return ebamath_compara_dos_parejas_ulong(a->fila, a->columna, b->fila, b->columna);
}

// The cells are inserted in the order given, then found row by row, as a redraw does.
void celdas_de_una_tabla(benchmark::State &estado, Orden orden)
{
    const auto num_celdas = static_cast<ULONG>(estado.range(0));
    const ULONG num_columnas = 8;
    std::vector<Celda> celdas;
    for (ULONG k = 0; k < num_celdas; ++k)
        celdas.push_back({k / num_columnas, k % num_columnas});
    const std::vector<ULONG> orden_insercion = claves(num_celdas, orden);
    g_comparaciones = 0;
    for (auto _ : estado) {
        apunorde_t *set = apunorde_crea(compara_celdas, NULL);
        for (ULONG k : orden_insercion)
            apunorde_nousar_inserta_original(set, &celdas[k]);
        for (const Celda &c : celdas) {
            ULONG ind = 0;
            benchmark::DoNotOptimize(apunorde_existe(set, &c, compara_celdas, &ind));
        }
        apunorde_destruye(&set);
    }
    estado.counters["comparaciones_por_celda"] =
        benchmark::Counter(static_cast<double>(g_comparaciones) / num_celdas, benchmark::Counter::kAvgIterations);
    estado.SetComplexityN(estado.range(0));
}

void textos_de_una_lista(benchmark::State &estado, Orden orden)
{
    const auto num_textos = static_cast<ULONG>(estado.range(0));
    std::vector<std::u16string> textos;
    for (ULONG k : claves(num_textos, orden)) {
        std::string digitos = std::to_string(k);
        digitos.insert(0, 8 - digitos.size(), '0');
        textos.push_back(u"Fila " + std::u16string(digitos.begin(), digitos.end()));
    }
    for (auto _ : estado) {
        acadordeu_t *set = acadordeu_crea(FALSO);
        for (const std::u16string &t : textos)
            if (acadordeu_existe(set, t.c_str()) == FALSO)
                acadordeu_inserta(set, t.c_str());
        benchmark::DoNotOptimize(acadordeu_num_elems(set));
        acadordeu_destruye(&set);
    }
    estado.SetComplexityN(estado.range(0));
}

}  // namespace

BENCHMARK_CAPTURE(celdas_de_una_tabla, en_orden, Orden::Creciente)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK_CAPTURE(celdas_de_una_tabla, al_reves, Orden::Decreciente)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK_CAPTURE(celdas_de_una_tabla, al_azar, Orden::AlAzar)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK_CAPTURE(textos_de_una_lista, en_orden, Orden::Creciente)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK_CAPTURE(textos_de_una_lista, al_reves, Orden::Decreciente)->Apply(orv2_bench::tamanyos<10000, 100000>);
BENCHMARK_CAPTURE(textos_de_una_lista, al_azar, Orden::AlAzar)->Apply(orv2_bench::tamanyos<10000, 100000>);
