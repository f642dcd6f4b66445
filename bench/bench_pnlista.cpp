// The tree list's costs as its rows grow, through the exports and the list's user actions:
// building a panel, opening and closing a root over every other row, sorting by a header click
// (against std::stable_sort of the same keys), and a regeneration that keeps the view.
#include "tamanyos.h"

#include <orvanes2/pnlista.h>

#include <plataforma/cadenas.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario_lista.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr auto TAMANYOS = orv2_bench::tamanyos<1000, 10000, 100000>;

uint64_t g_llamadas_get = 0;

VOBOOL get_check(const vemospy_bloque_t *)
{
    ++g_llamadas_get;
    return FALSO;
}

void set_check(const vemospy_bloque_t *)
{
}

std::u16string texto(ULONG v)
{
    std::string t = std::to_string(v);
    return std::u16string(t.begin(), t.end());
}

// Columns: the tree's text (0), a number (1), a callback check (2), a shuffling number (3).
pnlista_t *lista_vacia()
{
    pnlista_t *p = pnlista_crea_vacio("bench");
    for (const char16_t *t : {u"Nombre", u"Valor", u"Marca", u"Azar"})
        pnlista_append_cabecera(p, t, 0, FALSO, 80, nullptr);
    pnlista_set_atributo_es_ordenable(p, CIERTO);
    return p;
}

void celdas(pnlista_fila_t *f, ULONG valor, ULONG azar)
{
    pnlista_append_celda_texto(f, 0, texto(valor).c_str(), 0, 0);
    pnlista_append_celda_ulong(f, 1, valor, 0, 0);
    Callback *get = callback_nousar_crea(get_check, nullptr);
    Callback *set = callback_nousar_crea(set_check, vemospy_parametro(1, 8, 0));
    pnlista_append_dato_callback_check(f, 2, &get, &set, 0);
    pnlista_append_celda_ulong(f, 3, azar, 0, 0);
}

struct Shown {
    Panel_t *panel;
    Componente_t *comp;
};

Shown muestra(pnlista_t *p)
{
    Panel_t *panel = pnlista_panel(p);
    Componente_t *comp = lista_getComp(pnlista_get_lista(p));
    tkusuario_lista_muestra(comp);
    return {panel, comp};
}

void contadores(benchmark::State &state, Componente_t *comp, ULONG filas)
{
    tkusuario_registro_lista_t r{};
    tkusuario_lista_registro(tkusuario_lista(comp), &r);
    auto media = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
    state.counters["filas"] = filas;
    state.counters["lineas_insertadas"] = media(r.lineas_insertadas);
    state.counters["lineas_borradas"] = media(r.lineas_borradas);
    state.counters["celdas_dibujadas"] = media(r.rellenos);
    state.counters["llamadas_get"] = media(static_cast<double>(g_llamadas_get));
}

void construccion(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    for (auto _ : state) {
        pnlista_t *p = lista_vacia();
        for (ULONG i = 0; i < n; ++i) {
            pnlista_fila_t *f = nullptr;
            pnlista_append_fila_vacia(p, nullptr, &f);
            celdas(f, i, i);
        }
        Panel_t *panel = pnlista_panel(p);
        panel_destruye(&panel);
    }
    state.counters["filas"] = n;
    state.SetComplexityN(state.range(0));
}

// A collapsed root over every other row (all expanded), selected on the tree column, opened and
// closed; `debajo` more lines shown below the root.
void expande_contrae(benchmark::State &state, ULONG debajo)
{
    auto n = static_cast<ULONG>(state.range(0));
    pnlista_t *p = lista_vacia();
    pnlista_fila_t *raiz = nullptr;
    pnlista_append_fila_vacia(p, nullptr, &raiz);
    celdas(raiz, 0, 0);
    for (ULONG i = 1; i < n; ++i) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(p, raiz, &f);
        celdas(f, i, i);
    }
    for (ULONG i = 0; i < debajo; ++i) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(p, nullptr, &f);
        celdas(f, i, i);
    }
    pnlista_set_expandido_fila(p, raiz, FALSO);
    Shown s = muestra(p);
    tkusuario_lista_selecciona(s.comp, 0, 0);
    g_llamadas_get = 0;
    for (auto _ : state) {
        pnlista_expande_fila(p, nullptr, CIERTO);
        pnlista_expande_fila(p, nullptr, FALSO);
    }
    contadores(state, s.comp, n + debajo);
    panel_destruye(&s.panel);
    state.SetComplexityN(state.range(0));
}

void expande_contrae_todo(benchmark::State &state)
{
    expande_contrae(state, 0);
}

void expande_contrae_con_1000_debajo(benchmark::State &state)
{
    expande_contrae(state, 1000);
}

// Rows in sibling arrays of `hermanas` (0: all top-level), keys at random.
void ordena(benchmark::State &state, ULONG columna, ULONG hermanas)
{
    auto n = static_cast<ULONG>(state.range(0));
    std::mt19937 azar(42);
    pnlista_t *p = lista_vacia();
    pnlista_fila_t *padre = nullptr;
    for (ULONG i = 0; i < n; ++i) {
        if (hermanas != 0 && i % hermanas == 0) {
            pnlista_append_fila_vacia(p, nullptr, &padre);
            celdas(padre, azar() % n, azar());
            continue;
        }
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(p, hermanas != 0 ? padre : nullptr, &f);
        celdas(f, azar() % n, azar());
    }
    Shown s = muestra(p);
    g_llamadas_get = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tkusuario_lista_pulsa_cabecera(s.comp, 3, CIERTO);  // shuffled again
        state.ResumeTiming();
        tkusuario_lista_pulsa_cabecera(s.comp, columna, CIERTO);
    }
    // The shuffling sort reads no check: the get calls are the keys of one sort and the cells
    // drawn.
    contadores(state, s.comp, n);
    panel_destruye(&s.panel);
    state.SetComplexityN(state.range(0));
}

void ordena_numeros(benchmark::State &state)
{
    ordena(state, 1, 0);
}

void ordena_textos(benchmark::State &state)
{
    ordena(state, 0, 0);
}

void ordena_numeros_hermanas_100(benchmark::State &state)
{
    ordena(state, 1, 100);
}

void ordena_checks_por_callback(benchmark::State &state)
{
    ordena(state, 2, 0);
}

// The same keys with the standard library: the numbers, and the texts with the string
// library's comparison.
void stable_sort_numeros(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    std::mt19937 azar(42);
    std::vector<double> claves(n);
    for (double &c : claves)
        c = static_cast<double>(azar() % n);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> v = claves;
        state.ResumeTiming();
        std::stable_sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    state.SetComplexityN(state.range(0));
}

void stable_sort_textos(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    std::mt19937 azar(42);
    std::vector<std::u16string> claves(n);
    for (std::u16string &c : claves)
        c = texto(azar() % n);
    std::vector<const WCHAR *> punteros;
    for (const std::u16string &c : claves)
        punteros.push_back(c.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<const WCHAR *> v = punteros;
        state.ResumeTiming();
        std::stable_sort(v.begin(), v.end(), [](const WCHAR *a, const WCHAR *b) {
            return widestr_nousar_compara_distinguiendo_may_y_min(a, b, "bench", __LINE__) < 0;
        });
        benchmark::DoNotOptimize(v.data());
    }
    state.SetComplexityN(state.range(0));
}

// Mode 2, a tenth of the rows expanded, parents of nine children each; the host appends every
// row again with its identifier and asks for its expansion, which the saved view decides.
struct Regeneracion {
    pnlista_t *pnlista;
    ULONG n;
};

void reanade(const vemospy_bloque_t *bloque)
{
    auto *r = static_cast<Regeneracion *>(vemospy_lee_puntero(bloque, 0));
    pnlista_fila_t *padre = nullptr;
    for (ULONG i = 0; i < r->n; ++i) {
        pnlista_fila_t *f = nullptr;
        pnlista_append_fila_vacia(r->pnlista, i % 10 == 0 ? nullptr : padre, &f);
        celdas(f, i, i);
        pnlista_set_id_unico_ulong_para_guardar_reponer_estado_fila(f, i);
        if (i % 10 == 0) {
            padre = f;
            pnlista_set_expandido_fila(r->pnlista, f, CIERTO);
        }
    }
}

void regeneracion(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    pnlista_t *p = lista_vacia();
    Regeneracion r{p, n};
    pnlista_btnlis_set_con_botonera_lista(p, nullptr, nullptr, nullptr, nullptr, CIERTO, nullptr, nullptr,
                                          callback_nousar_crea(reanade, vemospy_parametro(1, 8, &r)), 2, 0);
    Shown s = muestra(p);  // filled by the regeneration; the saved view keeps the parents open
    g_llamadas_get = 0;
    for (auto _ : state)
        pnlista_regenera_pnlista(p);
    contadores(state, s.comp, n);
    state.counters["lineas_visibles"] = pnlista_num_filas_visibles(p);
    panel_destruye(&s.panel);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(construccion)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(expande_contrae_todo)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(expande_contrae_con_1000_debajo)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(ordena_numeros)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(stable_sort_numeros)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(ordena_textos)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(stable_sort_textos)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(ordena_numeros_hermanas_100)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(ordena_checks_por_callback)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
BENCHMARK(regeneracion)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);
