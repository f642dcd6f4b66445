#include <plataforma/arrext.h>

#include <orvanes2_testing/entorno_limpio.h>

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

int compara_filas(const struct Orden *orden, const struct Fila *a, const struct Fila *b)
{
    return orden->descendente ? ebamath_compara_dos_ulong(b->clave, a->clave)
                              : ebamath_compara_dos_ulong(a->clave, b->clave);
}

TEST_F(ArrextTest, SortWithDatumIsStableAndUsesTheDatum)
{
    Fila filas[] = {{2, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 4}};
    ArrPuntero *array = arr_CreaPunteroST(0, Fila);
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
    EXPECT_EQ(orden_de(), (std::vector<int>{3, 1, 4, 0, 2}));
    orden.descendente = true;
    ebaarray_nousar_arr_QSortPunteroST_ConDatoExtra(array, &orden, compara_filas, 0);
    EXPECT_EQ(orden_de(), (std::vector<int>{0, 2, 1, 4, 3}));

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
    EXPECT_LT(ebamath_compara_dos_parejas_ulong(0, 9, 1, 0), 0);
    EXPECT_GT(ebamath_compara_dos_parejas_ulong(1, 2, 1, 1), 0);
    EXPECT_EQ(ebamath_compara_dos_parejas_ulong(3, 4, 3, 4), 0);
    int v[2];
    EXPECT_LT(ebamath_nousar_compara_dos_punteros(&v[0], &v[1]), 0);
}

}  // namespace
