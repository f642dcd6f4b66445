/*
 * Checks ordered sets of pointers and of texts, first on small fixed cases and then against models
 * kept with the standard library. The pointer sets order their elements through a comparison
 * callback, and a search takes a key of another type with its own comparison, which has to agree
 * with the order of the set. The destroy callback raises a shared counter that shows when a set
 * frees its elements, so each test that reads the counter sets it to zero first.
 */
#include <plataforma/arrext.h>
#include <plataforma/ordenados.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using OrdenadosTest = orv2_testing::EntornoLimpio;

// Only fila and columna take part in comparisons. nombre tells apart cells at the same position,
// which is how the tests see the order among equals.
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

// Takes the element first and the key second, and orders by row and then column exactly as
// compara_celdas does. A different order would mislead a search in a set sorted by the other
// function.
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
    // The names in order are 0, 1, 2, 10, 11, 21. Both 10 and 11 stand at (1, 0), and the search
    // gives the first of them, index 3.
    ASSERT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), 1);
    EXPECT_EQ(ind, 3u);
    EXPECT_EQ(apunorde_get(celdas, ind, struct Celda)->nombre, 10);
    buscada = {1, 1};
    EXPECT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), FALSO);
    // A failed search overwrites the index with the none value; it does not give the place where
    // the key would go.
    EXPECT_EQ(ind, VO_ULONG_NINGUNO);
    buscada = {9, 9};
    EXPECT_EQ(apunorde_existe(celdas, &buscada, compara_con_posicion, &ind), FALSO);

    apunorde_borra(celdas, 0);
    EXPECT_EQ(g_destruidas, 1);
    // Five elements remain after the removal, so index 5 is the first one out of range: it gives
    // null and leaves a report.
    EXPECT_EQ(apunorde_nousar_get(celdas, 5), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    apunorde_destruye(&celdas);
    EXPECT_EQ(celdas, nullptr);
    // One was destroyed by the removal and the other five go with the set.
    EXPECT_EQ(g_destruidas, 6);
}

// Sets large enough to span many of the set's blocks, filled in every order, with many equal
// positions: the set must always read as a stable sort of what was inserted, and keep doing
// so as elements leave from the front, the back and the middle.
TEST_F(OrdenadosTest, LargeSetsReadAsAStableSortWhateverTheInsertionOrder)
{
    const int num = 3000;
    std::vector<int> creciente(num);
    std::iota(creciente.begin(), creciente.end(), 0);
    std::vector<int> decreciente(creciente.rbegin(), creciente.rend());
    std::vector<int> al_azar = creciente;
    // The fixed seed gives the same shuffle on each run with a given library, so a failure can be
    // repeated.
    std::shuffle(al_azar.begin(), al_azar.end(), std::mt19937(7));
    for (const auto &orden : {creciente, decreciente, al_azar}) {
        g_destruidas = 0;
        apunorde_t *celdas = apunorde_crea(compara_celdas, destruye_celda);
        std::vector<Celda> modelo;
        for (int k : orden) {
            // There are 100 rows by 7 columns, so names 700 apart share a position: 402 and 1102
            // both fall at row 57, column 3.
            Celda c{static_cast<ULONG>(k % 700) / 7, static_cast<ULONG>(k % 7), k};  // ~4 cells a corner
            apunorde_nousar_inserta_original(celdas, new Celda(c));
            modelo.push_back(c);
        }
        // The model is still in insertion order here, and a stable sort keeps that order among
        // equal positions, which is what the set must show.
        std::stable_sort(modelo.begin(), modelo.end(),
                         [](const Celda &a, const Celda &b) { return compara_celdas(&a, &b) < 0; });
        auto nombres_modelo = [&] {
            std::vector<int> r;
            for (const Celda &c : modelo)
                r.push_back(c.nombre);
            return r;
        };
        ASSERT_EQ(nombres(celdas), nombres_modelo());

        for (Posicion p : {Posicion{0, 0}, Posicion{57, 3}, Posicion{99, 6}}) {
            ULONG ind = 0;
            ASSERT_EQ(apunorde_existe(celdas, &p, compara_con_posicion, &ind), 1);
            // The first equal cell in the model is the expected answer, since the search must not
            // stop at just any of the equals.
            auto primera = std::find_if(modelo.begin(), modelo.end(),
                                        [&](const Celda &c) { return compara_con_posicion(&c, &p) == 0; });
            EXPECT_EQ(ind, static_cast<ULONG>(primera - modelo.begin()));
        }

        for (int i = 0; i < 1200; ++i) {
            // Goes round front, back and middle. The index comes from the model's size before
            // erasing, so both sides lose the same element.
            size_t ind = i % 3 == 0 ? 0 : i % 3 == 1 ? modelo.size() - 1 : modelo.size() / 2;
            apunorde_borra(celdas, static_cast<ULONG>(ind));
            modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(ind));
        }
        ASSERT_EQ(nombres(celdas), nombres_modelo());
        EXPECT_EQ(g_destruidas, 1200);
        apunorde_destruye(&celdas);
        // The 1200 removed one by one plus the 1800 that were left make 3000, each destroyed once.
        EXPECT_EQ(g_destruidas, num);
    }
}

TEST_F(OrdenadosTest, ASetWithoutItsElementsLeavesThemAlive)
{
    g_destruidas = 0;
    Celda a{0, 0, 0}, b{0, 1, 1};
    // With no destroy function the set does not own its elements, so it can hold the addresses of
    // local variables.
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
    // This set does have a destroy function, but this call frees the set alone; the cell stays
    // with the caller, who deletes it below.
    apunorde_destruye_sin_elementos(&propias);
    EXPECT_EQ(g_destruidas, 0);
    delete c;
}

TEST_F(OrdenadosTest, TextSetsHoldEachTextOnceInOrder)
{
    // CIERTO makes letter case count: "Const" and "const" are two texts, with the capital first.
    // The repeated "const" is dropped, leaving four of the five.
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

    // Many texts at random, with repeats: the set reads as their sorted distinct values.
    acadorde_t *numeros = acadorde_crea(CIERTO);
    std::set<std::string> modelo;
    std::mt19937 azar(11);
    for (int i = 0; i < 3000; ++i) {
        // The numbers are compared as text, so "10" comes before "9" in the set and in the model
        // alike. 3000 draws from 2000 values are certain to repeat some.
        std::string texto = std::to_string(azar() % 2000);
        acadorde_inserta(numeros, texto.c_str());
        modelo.insert(texto);
    }
    std::vector<std::string> leidos;
    for (ULONG i = 0; i < acadorde_num_elems(numeros); ++i)
        leidos.push_back(acadorde_get(numeros, i));
    EXPECT_EQ(leidos, std::vector<std::string>(modelo.begin(), modelo.end()));
    EXPECT_EQ(acadorde_existe(numeros, modelo.begin()->c_str()), 1);
    acadorde_destruye(&numeros);

    // With FALSO, letter case is ignored, for ñ and accented vowels too. The second path counts as
    // a repeat, and the spelling inserted first is the one kept.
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
