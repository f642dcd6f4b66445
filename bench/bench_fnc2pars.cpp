// The data stream of a two-variable function table: a table of n x n values written to a new
// memory stream, read back and both destroyed, against a raw copy of as many bytes
// (allocation, memcpy, release). The counter veces_copia is the first over the second,
// measured in the same run; the goal is at most 5 at every size.
#include "tamanyos.h"

#include <orvanes2/fnc2pars.h>
#include <plataforma/arrays.h>
#include <plataforma/vemosave.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

// Every allocation of the process is counted where the C library's allocator can be wrapped
// (not under the sanitizers, which bring their own).
#if defined(__SANITIZE_ADDRESS__)
#define CON_SANITIZADOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CON_SANITIZADOR 1
#endif
#endif

namespace {
size_t g_asignaciones = 0;
}

#ifndef CON_SANITIZADOR
extern "C" {
void *__libc_malloc(size_t num);
void *__libc_calloc(size_t num, size_t tamanyo);
void *__libc_realloc(void *bloque, size_t num);
void __libc_free(void *bloque);

void *malloc(size_t num)
{
    ++g_asignaciones;
    return __libc_malloc(num);
}

void *calloc(size_t num, size_t tamanyo)
{
    ++g_asignaciones;
    return __libc_calloc(num, tamanyo);
}

void *realloc(void *bloque, size_t num)
{
    ++g_asignaciones;
    return __libc_realloc(bloque, num);
}

void free(void *bloque)
{
    __libc_free(bloque);
}
}
#endif

namespace {

ULONG g_n = 0;

ArrDouble *coordenada()
{
    ArrDouble *valores = arr_CreaDouble(g_n);
    for (ULONG i = 0; i < g_n; ++i)
        arr_SetDouble(valores, i, i * 0.25);
    return valores;
}

ArrCadena *nombres()
{
    ArrCadena *nombres = arr_CreaCADENA(0);
    arr_AppendCADENA(nombres, "f");
    return nombres;
}

ArrPuntero *valores()
{
    ArrDouble *funcion = arr_CreaDouble(g_n * g_n);
    for (ULONG i = 0; i < g_n * g_n; ++i)
        arr_SetDouble(funcion, i, i * 0.5 - 3.0);
    ArrPuntero *valores = arr_CreaPunteroTD(0, ArrDouble);
    arr_AppendPunteroTD(valores, funcion, ArrDouble);
    return valores;
}

struct fnc2pars_t *tabla_de(ULONG n)
{
    g_n = n;
    return fnc2pars_crea_generado("x", coordenada, "y", coordenada, nombres, valores);
}

void escribe_y_lee(const struct fnc2pars_t *tabla)
{
    struct vemosave_t *fichero = vemosave_crea_memoria();
    fnc2pars_graba(tabla, fichero);
    vemosave_rebobina(fichero);
    struct fnc2pars_t *leida = fnc2pars_lee(fichero);
    benchmark::DoNotOptimize(leida);
    fnc2pars_destruye(&leida);
    vemosave_cierra(&fichero);
}

size_t bytes_de(const struct fnc2pars_t *tabla)
{
    struct vemosave_t *fichero = vemosave_crea_memoria();
    fnc2pars_graba(tabla, fichero);
    size_t num = 0;
    vemosave_bytes(fichero, &num);
    vemosave_cierra(&fichero);
    return num;
}

void copia_cruda(const unsigned char *origen, size_t num)
{
    auto *copia = static_cast<unsigned char *>(std::malloc(num));
    std::memcpy(copia, origen, num);
    benchmark::DoNotOptimize(copia);
    benchmark::ClobberMemory();
    std::free(copia);
}

// Seconds per call of `f`, over at least 20 ms.
template <typename F>
double segundos_por_vez(F f)
{
    using reloj = std::chrono::steady_clock;
    size_t veces = 0;
    auto inicio = reloj::now();
    std::chrono::duration<double> pasado{};
    do {
        for (int i = 0; i < 16; ++i)
            f();
        veces += 16;
        pasado = reloj::now() - inicio;
    } while (pasado.count() < 0.02);
    return pasado.count() / static_cast<double>(veces);
}

void flujo_de_tabla(benchmark::State &estado)
{
    auto n = static_cast<ULONG>(estado.range(0));
    struct fnc2pars_t *tabla = tabla_de(n);
    size_t bytes = bytes_de(tabla);
    size_t antes = g_asignaciones;
    escribe_y_lee(tabla);
    size_t asignaciones = g_asignaciones - antes;

    using reloj = std::chrono::steady_clock;
    auto inicio = reloj::now();
    for (auto _ : estado)
        escribe_y_lee(tabla);
    std::chrono::duration<double> pasado = reloj::now() - inicio;

    std::vector<unsigned char> origen(bytes, 0x5A);
    double copia = segundos_por_vez([&] { copia_cruda(origen.data(), bytes); });
    double por_vez = pasado.count() / static_cast<double>(estado.iterations());
    estado.counters["valores"] = static_cast<double>(n) * n;
    estado.counters["bytes"] = static_cast<double>(bytes);
#ifndef CON_SANITIZADOR
    estado.counters["asignaciones_por_tabla"] = static_cast<double>(asignaciones);
#else
    (void)asignaciones;
#endif
    estado.counters["veces_copia"] = por_vez / copia;
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * bytes));
    fnc2pars_destruye(&tabla);
}
BENCHMARK(flujo_de_tabla)->Apply(orv2_bench::tamanyos<10, 32, 100, 316, 1000>);

// The baseline alone: a copy of as many bytes as the stream of the table of that size.
void copia_de_los_mismos_bytes(benchmark::State &estado)
{
    struct fnc2pars_t *tabla = tabla_de(static_cast<ULONG>(estado.range(0)));
    size_t bytes = bytes_de(tabla);
    fnc2pars_destruye(&tabla);
    std::vector<unsigned char> origen(bytes, 0x5A);
    for (auto _ : estado)
        copia_cruda(origen.data(), bytes);
    estado.counters["bytes"] = static_cast<double>(bytes);
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * bytes));
}
BENCHMARK(copia_de_los_mismos_bytes)->Apply(orv2_bench::tamanyos<10, 32, 100, 316, 1000>);

}  // namespace
