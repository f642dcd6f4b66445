// Find and replace over a rich text as its text grows (N against 10N characters): finding every
// occurrence in turn, and replacing them all, one step of the text's history and one call of its
// change callback (counted), as in the editor.
#include "pnfinded.h"
#include "tamanyos.h"

#include <plataforma/toolkit.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One occurrence of "gato" every 16 characters.
std::string texto_de(int64_t caracteres)
{
    std::string t;
    while (static_cast<int64_t>(t.size()) < caracteres)
        t += "gato come raton ";
    t.resize(static_cast<size_t>(caracteres));
    return t;
}

long g_avisos = 0;

void al_cambiar(const vemospy_bloque_t *)
{
    ++g_avisos;
}

struct Texto {
    RTF_t *valor = nullptr;
    Componente_t *comp;
    RTFText_t *rtftext;
    Callback *callback;
    explicit Texto(const std::string &t)
        : comp(rtftext_crea_editable("rtf", 10, 60, 2, &valor)), rtftext(rtftext_getRTFText(comp)),
          callback(callback_nousar_crea(al_cambiar, vemospy_parametro(1, 8, 0)))
    {
        rtftext_insertarTextoEnPosicionCursor(rtftext, t.c_str());
        rtftext_setSeleccion(rtftext, 0, 0);
        rtftext_poneCallbackNotificaCambioSeleccion(rtftext, callback);
    }
    ~Texto()
    {
        comp_destruye(&comp);
        callback_nousar_destruye(&callback);
    }
};

void busca_siguiente(benchmark::State &estado)
{
    Texto texto(texto_de(estado.range(0)));
    long encontrados = 0;
    for (auto _ : estado) {
        rtftext_setSeleccion(texto.rtftext, 0, 0);
        for (encontrados = 0; pnfinded::i_busca_siguiente(texto.rtftext, "gato", FALSO, FALSO) == CIERTO; ++encontrados) {
        }
    }
    estado.counters["caracteres"] = static_cast<double>(estado.range(0));
    estado.counters["encontrados"] = static_cast<double>(encontrados);
}
BENCHMARK(busca_siguiente)->Apply(orv2_bench::tamanyos<10000, 100000>)->Unit(benchmark::kMicrosecond);

void reemplaza_todo(benchmark::State &estado)
{
    std::string t = texto_de(estado.range(0));
    long avisos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto *texto = new Texto(t);
        g_avisos = 0;
        estado.ResumeTiming();
        benchmark::DoNotOptimize(pnfinded::i_reemplaza_todo(texto->rtftext, "gato", "lince", FALSO, FALSO));
        estado.PauseTiming();
        avisos = g_avisos;
        delete texto;
        estado.ResumeTiming();
    }
    estado.counters["caracteres"] = static_cast<double>(estado.range(0));
    estado.counters["reemplazos"] = static_cast<double>((estado.range(0) + 15) / 16);
    estado.counters["avisos"] = static_cast<double>(avisos);
}
BENCHMARK(reemplaza_todo)->Apply(orv2_bench::tamanyos<10000, 100000>)->Unit(benchmark::kMillisecond);

}  // namespace
