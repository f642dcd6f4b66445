#include <plataforma/arrext.h>
#include <plataforma/ordenados.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <string>
#include <vector>

namespace {

using OrdenadosTest = orv2_testing::EntornoLimpio;

struct Celda {
    ULONG fila;
    ULONG columna;
    int nombre;
};

struct Posicion {
    ULONG fila;
    ULONG columna;
};

int g_destruidas = 0;

int compara_celdas(const struct Celda *a, const struct Celda *b)
{
    return ebamath_compara_dos_parejas_ulong(a->fila, a->columna, b->fila, b->columna);
}

int compara_con_posicion(const struct Celda *celda, const struct Posicion *posicion)
{
    return ebamath_compara_dos_parejas_ulong(celda->fila, celda->columna, posicion->fila, posicion->columna);
}

void destruye_celda(struct Celda **celda)
{
    ++g_destruidas;
    delete *celda;
    *celda = nullptr;
}

std::vector<int> nombres(const apunorde_t *set)
{
    std::vector<int> resultado;
    for (ULONG i = 0; i < apunorde_num_elems(set); ++i)
        resultado.push_back(apunorde_get(set, i, struct Celda)->nombre);
    return resultado;
}

TEST_F(OrdenadosTest, CellsAreKeptInRowThenColumnOrderAndFoundByTheirCorner)
{
    g_destruidas = 0;
    apunorde_t *celdas = apunorde_crea(compara_celdas, destruye_celda);
    const Celda entrada[] = {{1, 0, 10}, {0, 2, 2}, {0, 0, 0}, {2, 1, 21}, {0, 1, 1}, {1, 0, 11}};
    for (const Celda &c : entrada)
        apunorde_nousar_inserta_original(celdas, new Celda(c));
    // Equal positions keep the order of insertion.
    EXPECT_EQ(nombres(celdas), (std::vector<int>{0, 1, 2, 10, 11, 21}));

    ULONG ind = 0;
    Posicion buscada{1, 0};
    ASSERT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), 1);
    EXPECT_EQ(ind, 3u);
    EXPECT_EQ(apunorde_get(celdas, ind, struct Celda)->nombre, 10);
    buscada = {1, 1};
    EXPECT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), FALSO);
    EXPECT_EQ(ind, VO_ULONG_NINGUNO);
    buscada = {9, 9};
    EXPECT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), FALSO);

    apunorde_borra(celdas, 0);
    EXPECT_EQ(g_destruidas, 1);
    EXPECT_EQ(apunorde_nousar_get(celdas, 5), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    apunorde_destruye(&celdas);
    EXPECT_EQ(celdas, nullptr);
    EXPECT_EQ(g_destruidas, 6);
}

TEST_F(OrdenadosTest, ASetWithoutItsElementsLeavesThemAlive)
{
    g_destruidas = 0;
    Celda a{0, 0, 0}, b{0, 1, 1};
    apunorde_t *marcadas = apunorde_crea(compara_celdas, NULL);
    apunorde_nousar_inserta_original(marcadas, &b);
    apunorde_nousar_inserta_original(marcadas, &a);
    EXPECT_EQ(nombres(marcadas), (std::vector<int>{0, 1}));
    apunorde_vacia(marcadas);
    EXPECT_EQ(apunorde_num_elems(marcadas), 0u);
    apunorde_destruye(&marcadas);

    apunorde_t *propias = apunorde_crea(compara_celdas, destruye_celda);
    Celda *c = new Celda{0, 0, 5};
    apunorde_nousar_inserta_original(propias, c);
    apunorde_destruye_sin_elementos(&propias);
    EXPECT_EQ(g_destruidas, 0);
    delete c;
}

TEST_F(OrdenadosTest, TextSetsHoldEachTextOnceInOrder)
{
    acadorde_t *palabras = acadorde_crea(CIERTO);
    for (const char *p : {"static", "const", "void", "Const", "const"})
        acadorde_inserta(palabras, p);
    ASSERT_EQ(acadorde_num_elems(palabras), 4u);
    EXPECT_STREQ(acadorde_get(palabras, 0), "Const");
    EXPECT_STREQ(acadorde_get(palabras, 3), "void");
    EXPECT_EQ(acadorde_existe(palabras, "const"), 1);
    EXPECT_EQ(acadorde_existe(palabras, "CONST"), FALSO);
    acadorde_destruye(&palabras);
    EXPECT_EQ(palabras, nullptr);
    acadorde_destruye(&palabras);

    acadordeu_t *rutas = acadordeu_crea(FALSO);
    acadordeu_inserta(rutas, u"Ñandú///a");
    acadordeu_inserta(rutas, u"ñANDÚ///A");
    EXPECT_EQ(acadordeu_num_elems(rutas), 1u);
    EXPECT_EQ(acadordeu_existe(rutas, u"ÑANDÚ///A"), 1);
    EXPECT_EQ(std::u16string(acadordeu_get(rutas, 0)), u"Ñandú///a");
    acadordeu_inserta(rutas, nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    acadordeu_destruye(&rutas);
}

}  // namespace
