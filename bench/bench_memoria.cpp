// Packed data blocks are built for every receptor and callback: their cost per field count.
#include <plataforma/memoria.h>

#include <benchmark/benchmark.h>

static void bloque_de_campos(benchmark::State &estado)
{
    int dato = 0;
    for (auto _ : estado) {
        vemospy_bloque_t *bloque = vemospy_parametro(3, 8, &dato, 4, 7u, 2, CIERTO);
        benchmark::DoNotOptimize(vemospy_lee_u32(bloque, 8));
        vemospy_destruye_bloque(&bloque);
    }
    estado.counters["bloques_vivos"] = static_cast<double>(vemospy_num_bloques_vivos());
}
BENCHMARK(bloque_de_campos);
