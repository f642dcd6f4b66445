// Describing a table: N cells appended row by row in four columns (a label, a u32, a double and
// a check) under four headers. The cost per cell should not grow with the table: hosts append
// in row order, so each append is a search and a push at the end of the cell set.
#include "tamanyos.h"

#include "modelo.h"

#include <plataforma/memoria.h>

#include <benchmark/benchmark.h>

#include <vector>

using namespace pntabla;

namespace {

constexpr ULONG num_columnas = 4;

void describe_tabla(benchmark::State &estado)
{
    const auto num_celdas = static_cast<ULONG>(estado.range(0));
    const ULONG num_filas = num_celdas / num_columnas;
    std::vector<ULONG> enteros(num_filas, 1);
    std::vector<double> reales(num_filas, 1.5);
    std::vector<VOBOOL> marcas(num_filas, CIERTO);
    size_t bloques = 0;
    ULONG celdas = 0, filas = 0;
    for (auto _ : estado) {
        const size_t bloques_antes = vemospy_num_bloques_vivos();
        struct pntabla_t *t = pntabla_crea_vacio();
        pntabla_append_cabecera_u(t, u"Nombre", nullptr, nullptr, 0, 10, 1, nullptr);
        pntabla_append_cabecera_u(t, u"Cantidad", nullptr, nullptr, 2, 6, 0, nullptr);
        pntabla_append_cabecera_con_total_final_u(t, u"Precio", nullptr, 2, 8, CIERTO, nullptr);
        pntabla_append_cabecera_u(t, u"Incluido", nullptr, nullptr, 2, 4, 0, nullptr);
        for (ULONG f = 0; f < num_filas; ++f) {
            pntabla_append_dato_etiqueta_u(t, f, 0, u"Partida", nullptr, 0, FALSO);
            pntabla_append_dato_ulong(t, f, 1, &enteros[f], 0, 1000, 6, CIERTO);
            pntabla_append_dato_double(t, f, 2, &reales[f], 0.0, 1e6, 0.01, ORV2_SIN_CONVERSION_UNIDADES, 10, CIERTO);
            pntabla_append_dato_vobool_u(t, f, 3, &marcas[f], nullptr, nullptr, CIERTO, 0);
        }
        estado.PauseTiming();
        bloques = vemospy_num_bloques_vivos() - bloques_antes;
        celdas = i_num_celdas(t->celdas);
        filas = i_num_filas(t->filas);
        i_destruye_pntabla(&t);
        estado.ResumeTiming();
    }
    estado.counters["celdas"] = celdas;
    estado.counters["filas"] = filas;
    estado.counters["bloques_por_celda"] = static_cast<double>(bloques) / num_celdas;
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()) * num_celdas);
    estado.SetComplexityN(estado.range(0));
}

}  // namespace

BENCHMARK(describe_tabla)->Apply(orv2_bench::tamanyos<1000, 10000, 100000>)->Unit(benchmark::kMicrosecond);
