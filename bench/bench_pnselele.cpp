// The element lists' costs as the elements grow, N against 10N: building a check list (rows,
// initial checks, an icon copy per row with one), the closing check over every row checked (the
// repeated-reference search), checking half the rows by identifier, and a redraw of the lines
// shown, whose background lookups must not grow with the rows.
#include "tamanyos.h"

#include <orvanes2/pnselele.h>

#include <plataforma/arrays.h>
#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/toolkit/usuario_lista.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr auto TAMANYOS = orv2_bench::tamanyos<1000, 10000, 100000>;

std::u16string texto(ULONG v)
{
    std::string t = "E" + std::to_string(v);
    return std::u16string(t.begin(), t.end());
}

// N elements with distinct texts, every tenth with an icon and a type.
pnselele_t *elementos(ULONG n)
{
    pnselele_t *p = pnselele_crea_vacio_u(nullptr, u"Name");
    for (ULONG i = 0; i < n; ++i) {
        if (i % 10 == 0)
            pnselele_append_elemento_con_icono_y_tipo_u(p, i, pnbustxt_icono_boton_buscar(), u"T", texto(i).c_str());
        else
            pnselele_append_elemento_u(p, i, texto(i).c_str());
    }
    return p;
}

ArrULong *pares(ULONG n)
{
    ArrULong *ids = arr_CreaULong(0);
    for (ULONG i = 0; i < n; i += 2)
        arr_AppendULong(ids, i);
    return ids;
}

Lista_t *lista_de(Panel_t *panel)
{
    return lista_getLista(tkusuario_busca(panel_getComp(panel), "sel_dat_fil"));
}

void BM_ConstruyeLista(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    ArrULong *ids = pares(n);
    size_t imagenes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pnselele_t *p = elementos(n);
        size_t antes = imagen_num_vivas();
        state.ResumeTiming();
        Panel_t *panel = pnselele_panel_seleccion_elementos(p, 0, 0, ids);
        state.PauseTiming();
        imagenes = imagen_num_vivas() - antes;
        pnpanel_destruye_panel(&panel);
        state.ResumeTiming();
    }
    state.counters["elementos"] = n;
    state.counters["copias_imagen"] = static_cast<double>(imagenes);
    arr_DestruyeULong(&ids);
}
BENCHMARK(BM_ConstruyeLista)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);

// Every row checked, no text repeated: the whole search runs and the check accepts.
void BM_CierreSinRepetidas(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    ArrULong *todos = arr_CreaULong(0);
    for (ULONG i = 0; i < n; ++i)
        arr_AppendULong(todos, i);
    Panel_t *panel = pnselele_panel_seleccion_elementos_sin_referencias_repetidas(elementos(n), todos);
    VOBOOL acepta = FALSO;
    for (auto _ : state)
        benchmark::DoNotOptimize(acepta = comp_seAceptaDatosComponenteParaCerrar(panel_getComp(panel)));
    if (acepta != CIERTO)
        state.SkipWithError("the closing check refused");
    state.counters["filas"] = n;
    pnpanel_destruye_panel(&panel);
    arr_DestruyeULong(&todos);
}
BENCHMARK(BM_CierreSinRepetidas)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);

// Half the rows checked, then the other half: each row whose check changes is redrawn once.
void BM_MarcaPorIdentificador(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    pnselele_t *p = elementos(n);
    ArrULong *ninguno = arr_CreaULong(0);
    Panel_t *panel = pnselele_panel_seleccion_elementos(p, 0, 0, ninguno);
    ArrULong *pares_ids = pares(n);
    ArrULong *impares = arr_CreaULong(0);
    for (ULONG i = 1; i < n; i += 2)
        arr_AppendULong(impares, i);
    tkusuario_lista_muestra(lista_getComp(lista_de(panel)));
    bool par = true;
    for (auto _ : state) {
        pnselele_set_ids_seleccionados_en_lista_seleccion_multiple(p, par ? pares_ids : impares);
        par = !par;
    }
    tkusuario_registro_lista_t r{};
    tkusuario_lista_registro(lista_de(panel), &r);
    state.counters["filas"] = n;
    state.counters["redibujos_fila"] = benchmark::Counter(r.redibujos_fila, benchmark::Counter::kAvgIterations);
    pnpanel_destruye_panel(&panel);
    arr_DestruyeULong(&ninguno);
    arr_DestruyeULong(&pares_ids);
    arr_DestruyeULong(&impares);
}
BENCHMARK(BM_MarcaPorIdentificador)->Apply(TAMANYOS)->Unit(benchmark::kMillisecond);

// A redraw of the lines shown (as after each click): its background lookups cost a constant
// time each, so the redraw does not grow with the rows.
void BM_RedibujaLineasMostradas(benchmark::State &state)
{
    auto n = static_cast<ULONG>(state.range(0));
    ArrULong *ninguno = arr_CreaULong(0);
    Panel_t *panel = pnselele_panel_seleccion_elementos(elementos(n), 0, 0, ninguno);
    Lista_t *lista = lista_de(panel);
    tkusuario_lista_muestra(lista_getComp(lista));
    lista_setIndiceSeleccionado(lista, n - 1);
    for (auto _ : state)
        lista_actualizarLista(lista);
    tkusuario_registro_lista_t r{};
    tkusuario_lista_registro(lista, &r);
    state.counters["filas"] = n;
    state.counters["colores"] = benchmark::Counter(r.colores, benchmark::Counter::kAvgIterations);
    state.counters["lineas_dibujadas"] = r.lineas_dibujadas;
    pnpanel_destruye_panel(&panel);
    arr_DestruyeULong(&ninguno);
}
BENCHMARK(BM_RedibujaLineasMostradas)->Apply(TAMANYOS)->Unit(benchmark::kMicrosecond);

}  // namespace
