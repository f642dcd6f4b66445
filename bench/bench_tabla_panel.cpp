// The table's panel: building the grid of N cells (beside the floor of one allocation and one
// text copy per cell), an edit that refreshes its cell in an open dialog, a change of page, and
// an edit in a total column. Each should cost what its own work does: a build grows with the
// table, an edit and a page change not, a total with its column's rows but not with the other
// columns.
#include "tamanyos.h"

#include <orvanes2/pntabla.h>
#include <orvanes2_testing/usuario_guion.h>

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>

#include <benchmark/benchmark.h>

// Times the building of a table panel and three actions on a panel already open in a dialog. Each
// benchmark gives the table the addresses of elements in its own vectors, so the vectors are sized
// in full first, are not resized, and are declared before whatever shows the table.
// construye_panel() needs a new table on each pass, because the table is handed by address to
// pntabla_panel(). The others build one table, open it through Abierta and drive it with scripted
// edits or selections in the timed loop. Differences of toolkit_num_componentes_creados() tell how
// many components the work made.
#define VO_ORIGEN "bench_tabla_panel"

#include <string>
#include <vector>

namespace {

// The host's variables of a table of `num_filas` rows.
struct Host {
    // The three vectors get the same length because tabla_de_cuatro_columnas() indexes them all
    // with one row number.
    explicit Host(ULONG num_filas) : enteros(num_filas, 1), reales(num_filas, 1.5), marcas(num_filas, CIERTO) {}
    std::vector<ULONG> enteros;
    std::vector<double> reales;
    // The address of each element is passed to the table, which a std::vector<bool> with its
    // packed bits could not give.
    std::vector<VOBOOL> marcas;
};

// Row f is bound to element f of each vector in host, so host must outlive the table. The length
// of enteros alone sets the number of rows.
struct pntabla_t *tabla_de_cuatro_columnas(Host &host)
{
    struct pntabla_t *t = pntabla_crea_vacio();
    pntabla_append_cabecera_u(t, u"Nombre", nullptr, nullptr, 0, 10, 1, nullptr);
    pntabla_append_cabecera_u(t, u"Cantidad", nullptr, nullptr, 2, 6, 0, nullptr);
    pntabla_append_cabecera_u(t, u"Precio", nullptr, nullptr, 2, 8, 0, nullptr);
    pntabla_append_cabecera_u(t, u"Incluido", nullptr, nullptr, 2, 4, 0, nullptr);
    for (ULONG f = 0; f < host.enteros.size(); ++f) {
        pntabla_append_dato_etiqueta_u(t, f, 0, u"Partida", nullptr, 0, FALSO);
        pntabla_append_dato_ulong(t, f, 1, &host.enteros[f], 0, 1000, 6, CIERTO);
        pntabla_append_dato_double(t, f, 2, &host.reales[f], 0.0, 1e6, 0.01, ORV2_SIN_CONVERSION_UNIDADES, 10, CIERTO);
        pntabla_append_dato_vobool_u(t, f, 3, &host.marcas[f], nullptr, nullptr, CIERTO, 0);
    }
    return t;
}

void construye_panel(benchmark::State &estado)
{
    const auto num_celdas = static_cast<ULONG>(estado.range(0));
    // A row has four cells, so 10000 cells make 2500 rows. A size that is not a multiple of 4
    // would build fewer cells than num_celdas and distort the per-cell figures.
    Host host(num_celdas / 4);
    ULONG componentes = 0;
    for (auto _ : estado) {
        // Building the table and destroying the panel stay off the clock, so the time is that of
        // pntabla_panel() alone.
        estado.PauseTiming();
        struct pntabla_t *t = tabla_de_cuatro_columnas(host);
        const ULONG antes = toolkit_num_componentes_creados();
        estado.ResumeTiming();
        struct Panel_t *panel = pntabla_panel(&t);
        estado.PauseTiming();
        componentes = toolkit_num_componentes_creados() - antes;
        panel_destruye(&panel);
        estado.ResumeTiming();
    }
    // componentes is overwritten on each pass and holds the count of the last one, so it is
    // divided by the cells and not by the iterations.
    estado.counters["componentes_por_celda"] = static_cast<double>(componentes) / num_celdas;
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()) * num_celdas);
}

// What one cell costs at the least: one record allocated and freed, one short text copied.
void suelo_por_celda(benchmark::State &estado)
{
    for (auto _ : estado) {
        void *registro = vemospy_nousar_malloc(64, VO_ORIGEN, __LINE__);
        WCHAR *texto = widestr_copia(u"Partida1");
        // Without these two lines the optimiser could drop the allocation or the copy as unused.
        benchmark::DoNotOptimize(registro);
        benchmark::DoNotOptimize(texto);
        widestr_destruye(&texto);
        // The size given here matches the 64 bytes allocated above.
        vemospy_nousar_free_pp(&registro, 64);
    }
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()));
}

// A table shown in an open modeless dialog, acted on by the scripted user.
class Abierta {
public:
    // t is the constructor's own copy of the pointer, so a change made through &t does not reach
    // the caller's variable. The benchmarks do not touch the table after this.
    explicit Abierta(struct pntabla_t *t)
        : dialogo_(dialogo_creaModeless("bench", nullptr, "Bench")), d_(nullptr)
    {
        dialogo_setPanel(dialogo_, pntabla_panel(&t));
        dialogo_abrir(dialogo_);
        d_ = orv2_testing::Dialogo(dialogo_);
    }
    ~Abierta() { dialogo_destruye(&dialogo_); }
    // The destructor destroys dialogo_, so a copy would destroy the same dialog twice.
    Abierta(const Abierta &) = delete;
    Abierta &operator=(const Abierta &) = delete;
    orv2_testing::Dialogo &d() { return d_; }

private:
    Dialogo_t *dialogo_;
    orv2_testing::Dialogo d_;
};

ULONG refresca_celda(const vemospy_bloque_t *)
{
    return i_TREGEN_CELDA;
}

void edita_con_refresco(benchmark::State &estado)
{
    const auto num_celdas = static_cast<ULONG>(estado.range(0));
    // A row is a label and a number, so 10000 cells make 5000 rows.
    const ULONG num_filas = num_celdas / 2;
    std::vector<ULONG> valores(num_filas, 1);
    struct pntabla_t *t = pntabla_crea_vacio();
    for (ULONG f = 0; f < num_filas; ++f) {
        pntabla_append_dato_etiqueta_u(t, f, 0, u"Partida", nullptr, 0, FALSO);
        pntabla_append_dato_ulong(t, f, 1, &valores[f], 0, 1000000, 8, CIERTO);
        // The modifier names neither row nor column, so it is called straight after the append of
        // the cell it is meant for. Only the middle row gets the callback.
        if (f == num_filas / 2) {
            Callback *cambio = callback_nousar_crea(refresca_celda, vemospy_parametro(1, 8, nullptr));
            pntabla_modificador_set_callback_cambiado_dato(t, &cambio);
        }
    }
    Abierta abierta(t);
    // The row in the path is one more than f, while the column is the same: with 100 cells there
    // are 50 rows, the callback sits at f = 25 and the path is "@26,1/ulon".
    const std::string ruta = "@" + std::to_string(num_filas / 2 + 1) + ",1/ulon";
    // The texts written run 1, 2, up to 999, then 0 and 1 again: two in a row always differ, and
    // all lie within the cell's range of 0 to 1000000.
    ULONG n = 0;
    // Taken with the dialog already open, so the counter leaves out the components of the first
    // build.
    const ULONG antes = toolkit_num_componentes_creados();
    for (auto _ : estado)
        abierta.d().escribe(ruta, std::to_string(++n % 1000));
    estado.counters["componentes_creados"] = toolkit_num_componentes_creados() - antes;
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()));
}

void cambia_pagina(benchmark::State &estado)
{
    const auto num_filas = static_cast<ULONG>(estado.range(0));
    const auto lineas = static_cast<ULONG>(estado.range(1));
    std::vector<ULONG> valores(num_filas, 1);
    struct pntabla_t *t = pntabla_crea_vacio();
    for (ULONG f = 0; f < num_filas; ++f)
        pntabla_append_dato_ulong(t, f, 0, &valores[f], 0, 1000, 6, CIERTO);
    pntabla_set_atributo_mostrar_por_paginas(t, lineas);
    Abierta abierta(t);
    // Rounded up so that a short last page counts: 10000 rows at 25 lines give 400 pages, and
    // 10010 rows would give 401.
    const ULONG num_paginas = (num_filas + lineas - 1) / lineas;
    ULONG pagina = 0;
    const ULONG antes = toolkit_num_componentes_creados();
    for (auto _ : estado) {
        // Advances before selecting, so the first pass asks for page 1; with 400 pages, page 399
        // is followed by page 0.
        pagina = (pagina + 1) % num_paginas;
        abierta.d().selecciona("paginas", pagina);
    }
    estado.counters["componentes_por_pagina"] =
        static_cast<double>(toolkit_num_componentes_creados() - antes) / static_cast<double>(estado.iterations());
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()));
}

void edita_total(benchmark::State &estado)
{
    const auto num_filas = static_cast<ULONG>(estado.range(0));
    const auto num_columnas = static_cast<ULONG>(estado.range(1));
    std::vector<std::vector<double>> valores(num_columnas, std::vector<double>(num_filas, 1.0));
    struct pntabla_t *t = pntabla_crea_vacio();
    for (ULONG c = 0; c < num_columnas; ++c) {
        // Only column 1, the one edited below, carries a total. The other columns are there to
        // show whether their number changes the time.
        if (c == 1)
            pntabla_append_cabecera_con_total_final_u(t, u"Total", nullptr, 2, 8, FALSO, nullptr);
        else
            pntabla_append_cabecera_u(t, u"Valor", nullptr, nullptr, 2, 8, 0, nullptr);
    }
    for (ULONG f = 0; f < num_filas; ++f)
        for (ULONG c = 0; c < num_columnas; ++c)
            pntabla_append_dato_double(t, f, c, &valores[c][f], 0.0, 1e9, 0.01, ORV2_SIN_CONVERSION_UNIDADES, 12,
                                       CIERTO);
    Abierta abierta(t);
    ULONG n = 0;
    for (auto _ : estado)
        abierta.d().escribe("@1,1/doub", std::to_string(++n % 1000));
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()));
}

}  // namespace

BENCHMARK(construye_panel)->Apply(orv2_bench::tamanyos<2500, 10000>)->Unit(benchmark::kMillisecond);
BENCHMARK(suelo_por_celda)->Unit(benchmark::kNanosecond);
BENCHMARK(edita_con_refresco)->Apply(orv2_bench::tamanyos<100, 10000>)->Unit(benchmark::kMicrosecond);
// Each pair is rows and lines per page. Against the first pair, the second changes only the rows
// and the third only the lines, so each effect can be read alone.
BENCHMARK(cambia_pagina)
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->Args({10000, 25});
        if (std::getenv("ORV2_BENCH_BREVE") == nullptr) {
            b->Args({40000, 25});
            b->Args({10000, 100});
        }
    })
    ->Unit(benchmark::kMicrosecond);
// Each pair is rows and columns: the second pair has four times the rows of the first, the third
// four times the columns.
BENCHMARK(edita_total)
    ->Apply([](benchmark::internal::Benchmark *b) {
        b->Args({1000, 4});
        if (std::getenv("ORV2_BENCH_BREVE") == nullptr) {
            b->Args({4000, 4});
            b->Args({1000, 16});
        }
    })
    ->Unit(benchmark::kMicrosecond);
