// A table keeps its cells in an ordered pointer set and finds each one by its corner: the cost
// of filling the set row by row and of looking every cell up, as the number of cells grows.
#include <plataforma/arrext.h>
#include <plataforma/ordenados.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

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

}  // namespace

static void celdas_de_una_tabla(benchmark::State &estado)
{
    const ULONG num_celdas = static_cast<ULONG>(estado.range(0));
    const ULONG num_columnas = 8;
    std::vector<Celda> celdas(num_celdas);
    for (ULONG i = 0; i < num_celdas; ++i)
        celdas[i] = {i / num_columnas, i % num_columnas};
    g_comparaciones = 0;
    for (auto _ : estado) {
        apunorde_t *set = apunorde_crea(compara_celdas, NULL);
        for (Celda &c : celdas)
            apunorde_nousar_inserta_original(set, &c);
        for (const Celda &c : celdas) {
            ULONG ind = 0;
            benchmark::DoNotOptimize(apunorde_existe(set, &c, compara_celdas, &ind));
        }
        apunorde_destruye(&set);
    }
    estado.counters["comparaciones_por_celda"] =
        benchmark::Counter(static_cast<double>(g_comparaciones) / num_celdas, benchmark::Counter::kAvgIterations);
}
BENCHMARK(celdas_de_una_tabla)->RangeMultiplier(4)->Range(1024, 16384);
