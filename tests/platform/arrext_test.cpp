/*
 * Checks the sorting, joining and comparison helpers for pointer and text arrays. The sorting
 * tests put the addresses of local records in an array, sort it and read back each record's
 * arrival number, which shows how ties were ordered. The extra datum given to the sort reaches the
 * comparison as its first argument, so one function can serve several orders. A C++ form of the
 * sort is compared with std::stable_sort on plain pairs.
 */
#include <plataforma/arrext.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/matematicas.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ArrextTest = orv2_testing::EntornoLimpio;

struct Fila {
    int clave;
    int orden_de_llegada;
};

struct Orden {
    bool descendente;
};

// Descending order swaps the arguments instead of negating the result, so equal keys still compare
// as 0 and keep their arrival order both ways.
int compara_filas(const struct Orden *orden, const struct Fila *a, const struct Fila *b)
{
    return orden->descendente ? ebamath_compara_dos_ulong(b->clave, a->clave)
                              : ebamath_compara_dos_ulong(a->clave, b->clave);
}

TEST_F(ArrextTest, SortWithDatumIsStableAndUsesTheDatum)
{
    Fila filas[] = {{2, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 4}};
    ArrPuntero *array = arr_CreaPunteroST(0, Fila);
    // The array holds the addresses of the rows in filas, so filas must outlive it.
    for (Fila &f : filas)
        arr_AppendPunteroST(array, &f, Fila);

    auto orden_de = [&] {
        std::vector<int> r;
        for (ULONG i = 0; i < arr_NumElemsPunteroST(array, Fila); ++i)
            r.push_back(arr_GetPunteroConTipo(array, i, struct Fila)->orden_de_llegada);
        return r;
    };
    Orden orden{false};
    ebaarray_arr_QSortPunteroST_ConDatoExtra(array, Fila, &orden, compara_filas);
    // The keys arrive as 2, 1, 2, 0, 1. Ascending, key 0 is arrival 3, the two 1s are arrivals 1
    // and 4, and the two 2s are 0 and 2.
    EXPECT_EQ(orden_de(), (std::vector<int>{3, 1, 4, 0, 2}));
    orden.descendente = true;
    // This sort starts from the ascending result, not from the arrival order; equal keys still
    // come out as 0, 2 and 1, 4 because each pair was already in that order.
    ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(array, &orden, compara_filas, 0);
    EXPECT_EQ(orden_de(), (std::vector<int>{0, 2, 1, 4, 3}));

    // A type name that differs from the array's own is reported and the elements stay where they
    // were.
    ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(array, &orden, compara_filas, "struct Otra");
    EXPECT_FALSE(toma_informes().empty());
    EXPECT_EQ(orden_de(), (std::vector<int>{0, 2, 1, 4, 3}));
    arr_DestruyePunteroConTipo(&array, struct Fila);
}

TEST_F(ArrextTest, ConcatenationWithoutRepeatsKeepsTheFirstOfEachText)
{
    ArrCadenaU *destino = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(destino, u"b");
    ArrCadenaU *origen = arr_CreaCADENA_u(0);
    // The array already holds b, so that text is skipped, as is the second a. B differs from b by
    // case and is added.
    for (const WCHAR *t : {u"a", u"b", u"c", u"a", u"B"})
        arr_AppendCADENA_u(origen, t);
    ebaarray_ConcatenaCADENASinRepetir_u(destino, origen);
    std::vector<std::u16string> textos;
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(destino); ++i)
        textos.emplace_back(arr_GetCADENA_u(destino, i));
    EXPECT_EQ(textos, (std::vector<std::u16string>{u"b", u"a", u"c", u"B"}));
    EXPECT_EQ(arr_NumElemsCADENA_u(origen), 5u);
    arr_DestruyeCADENA_u(&origen);
    arr_DestruyeCADENA_u(&destino);
}

TEST_F(ArrextTest, ReadyComparisons)
{
    EXPECT_LT(ebamath_compara_dos_ulong(1, VO_ULONG_NINGUNO), 0);
    EXPECT_EQ(ebamath_compara_dos_ulong(7, 7), 0);
    // The first members decide, 0 before 1, although 9 is greater than 0; the second ones count
    // when the first are equal, as in the next check.
    EXPECT_LT(ebamath_compara_dos_parejas_ulong(0, 9, 1, 0), 0);
    EXPECT_GT(ebamath_compara_dos_parejas_ulong(1, 2, 1, 1), 0);
    EXPECT_EQ(ebamath_compara_dos_parejas_ulong(3, 4, 3, 4), 0);
    int v[2];
    EXPECT_LT(ebamath_nousar_compara_dos_punteros(&v[0], &v[1]), 0);
}

}  // namespace

namespace {

struct Medida {
    double valor;
    int llegada;
};

int compara_con_tolerancia(const void *, const struct Medida *a, const struct Medida *b)
{
    return vemomath_compara_doubles(a->valor, b->valor, 0.5);
}

// A tolerance makes equality intransitive (0 = 0.4 = 0.8, yet 0 < 0.8), which the standard
// library's stable sort does not allow: this one still gives each element exactly once.
TEST_F(ArrextTest, SortWithATolerantComparisonGivesEveryElementOnce)
{
    std::vector<Medida> medidas;
    // 37 and 50 share no factor, so the 200 elements take 50 different values, four times each, in
    // steps of 0.4. Neighbouring values lie within the 0.5 tolerance and those two steps apart do
    // not.
    for (int i = 0; i < 200; ++i)
        medidas.push_back({static_cast<double>((i * 37) % 50) * 0.4, i});
    ArrPuntero *array = arr_CreaPunteroST(0, Medida);
    // The vector is complete before any address is taken; a later push_back could move the
    // elements and leave the array with dangling pointers.
    for (Medida &m : medidas)
        arr_AppendPunteroST(array, &m, Medida);
    ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(array, nullptr, VO_COMPARA_CON_DATO(compara_con_tolerancia),
                                                   "struct Medida");
    std::vector<bool> visto(medidas.size(), false);
    for (ULONG i = 0; i < arr_NumElemsPunteroST(array, Medida); ++i) {
        const Medida *m = arr_GetPunteroConTipo(array, i, struct Medida);
        // A repeated element fails here, and a lost one shows in the count below.
        EXPECT_FALSE(visto[m->llegada]);
        visto[m->llegada] = true;
    }
    EXPECT_EQ(std::count(visto.begin(), visto.end(), true), 200);
    arr_DestruyePunteroConTipo(&array, struct Medida);

    // Exact keys through the C++ form: the same order as std::stable_sort.
    std::vector<std::pair<int, int>> a;
    // There are 97 possible keys for 1000 pairs, so each key repeats. The second member keeps the
    // arrival number, which the comparison ignores, so the final equality also checks the order of
    // ties.
    for (int i = 0; i < 1000; ++i)
        a.push_back({(i * 7919) % 97, i});
    std::vector<std::pair<int, int>> b = a;
    auto menor = [](const std::pair<int, int> &x, const std::pair<int, int> &y) { return x.first < y.first; };
    ebaarray_ordena_estable(a.data(), a.size(), menor);
    std::stable_sort(b.begin(), b.end(), menor);
    EXPECT_EQ(a, b);
}

}  // namespace
