/*
 * Checks the typed arrays of pointers, texts, numbers and booleans: who owns an element after each
 * operation, what a wrong type or index does, how searches and comparisons treat empty slots, and
 * whether long runs of edits match a std::vector. Ownership is followed through small pieces whose
 * destroyer logs their value and whose copier adds 100 to it. That log is global and outlives a
 * test, so a test that reads it clears it first. Misuse leaves reports, which `toma_informes`
 * returns and empties, so each count covers what happened since the previous one.
 */
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <string>
#include <vector>

namespace {

using ArraysTest = orv2_testing::EntornoLimpio;

struct Pieza {
    int valor;
};

// Counts every destruction of every piece, so a double or a missing one shows.
std::vector<int> g_destruidas;

// Follows the shape an array expects of a destroyer: it gets the address of the pointer, frees the
// piece and clears it. It does not check for null, so it relies on the arrays skipping empty
// slots.
void destruye_pieza(struct Pieza **pieza)
{
    g_destruidas.push_back((*pieza)->valor);
    delete *pieza;
    *pieza = nullptr;
}

struct Pieza *copia_pieza(const struct Pieza *pieza)
{
    // The added 100 tells a copy from its original: 1 becomes 101, so the log says which of the
    // two was destroyed.
    return new Pieza{pieza->valor + 100};
}

// Search predicate: the element comes first, the key second, and the key has a type of its own. It
// reads the element without a null check and depends on empty slots not being passed to it.
VOBOOL pieza_vale(const struct Pieza *pieza, const int *valor)
{
    return pieza->valor == *valor ? CIERTO : FALSO;
}

// Builds an array that holds freshly allocated pieces. The caller has to end it with
// `destruye_pieza`; destroying it without an element destroyer would leak them.
ArrPuntero *piezas(std::initializer_list<int> valores)
{
    ArrPuntero *array = arr_CreaPunteroST(0, Pieza);
    for (int valor : valores)
        arr_AppendPunteroST(array, new Pieza{valor}, Pieza);
    return array;
}

// Reads every slot without a null check, so it can only be used on arrays that have no empty slot.
std::vector<int> valores(const ArrPuntero *array)
{
    std::vector<int> resultado;
    for (ULONG i = 0; i < arr_NumElemsPunteroST(array, Pieza); ++i)
        resultado.push_back(arr_GetPunteroConTipo(array, i, struct Pieza)->valor);
    return resultado;
}

TEST_F(ArraysTest, ElementDestroyerRunsOnceForEveryElementThatLeaves)
{
    g_destruidas.clear();
    ArrPuntero *array = piezas({1, 2, 3, 4, 5});
    // Index 1 holds the 2, which leaves {1, 3, 4, 5}. Reducing to two elements then destroys 4 and
    // 5, from front to back.
    arr_BorrarEstructuraConTipo(array, 1, destruye_pieza, struct Pieza);
    arr_ReduceTamanyoEstructurasConTipo(array, 2, destruye_pieza, struct Pieza);
    EXPECT_EQ(g_destruidas, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(valores(array), (std::vector<int>{1, 3}));

    // A removal without destroyer hands the element back to the caller.
    struct Pieza *tercera = arr_GetPunteroConTipo(array, 1, struct Pieza);
    // The pointer had to be taken before this line, as the array no longer reaches the piece
    // afterwards. The test now owns it and deletes it without passing through the log.
    arr_BorrarPunteroConTipo(array, 1, struct Pieza);
    delete tercera;

    arr_AppendPunteroST(array, nullptr, Pieza);  // an empty slot is not destroyed
    arr_DestruyeEstructurasConTipo(&array, destruye_pieza, struct Pieza);
    EXPECT_EQ(array, nullptr);
    // Only the 1 is new: the 3 was deleted by the test and the empty slot was skipped.
    EXPECT_EQ(g_destruidas, (std::vector<int>{2, 4, 5, 1}));
    // The pointer is already null, and destroying again must be harmless.
    arr_DestruyeEstructurasConTipo(&array, destruye_pieza, struct Pieza);
}

TEST_F(ArraysTest, CopiesAndConcatenationOwnWhatTheyMake)
{
    g_destruidas.clear();
    ArrPuntero *origen = piezas({1, 2});
    arr_AppendPunteroST(origen, nullptr, Pieza);
    // The empty slot is copied as an empty slot without calling the copier, which would
    // dereference it.
    ArrPuntero *copia = arr_CopiaEstructurasConTipo(origen, copia_pieza, struct Pieza);
    EXPECT_EQ(arr_GetPunteroConTipo(copia, 2, struct Pieza), nullptr);
    // Cuts off the empty slot in both arrays, so that `valores` can read them. No piece is
    // destroyed by this.
    arr_ReduceTamanyoEstructurasConTipo(origen, 2, destruye_pieza, struct Pieza);
    arr_ReduceTamanyoEstructurasConTipo(copia, 2, destruye_pieza, struct Pieza);
    EXPECT_EQ(valores(copia), (std::vector<int>{101, 102}));

    // Without a copier the elements move: the source is left empty.
    arr_ConcatenaEstructurasConTipo(copia, origen, NULL, struct Pieza);
    EXPECT_EQ(valores(copia), (std::vector<int>{101, 102, 1, 2}));
    EXPECT_EQ(arr_NumElemsPuntero(origen), 0u);
    // No element destroyer is needed: the pieces now belong to `copia`, and freeing them here too
    // would destroy them twice.
    arr_DestruyePunteroConTipo(&origen, struct Pieza);
    arr_DestruyeEstructurasConTipo(&copia, destruye_pieza, struct Pieza);
    // The pieces 101, 102, 1 and 2, once each.
    EXPECT_EQ(g_destruidas.size(), 4u);
}

// The string library's own copy and destroy serve as element functions of any service, each
// called through its own type (the clang build checks the calls).
TEST_F(ArraysTest, StringFunctionsServeAsElementFunctions)
{
    ArrPuntero *textos = arr_CreaPunteroConTipo(0, char);
    arr_AppendPunteroConTipo(textos, cad_copia_cadena("uno"), char);
    arr_AppendPunteroConTipo(textos, cad_copia_cadena("dos"), char);
    ArrPuntero *copia = arr_CopiaEstructurasConTipo(textos, cad_copia_cadena, char);
    EXPECT_STREQ(arr_GetPunteroConTipo(copia, 1, char), "dos");
    // Equal text at a different address: the copy owns its strings and both arrays can be
    // destroyed independently.
    EXPECT_NE(arr_GetPunteroConTipo(copia, 1, char), arr_GetPunteroConTipo(textos, 1, char));
    // Removes only the first copy; the other one goes with its array below.
    arr_BorrarEstructuraConTipo(copia, 0, vemostr_destruye, char);
    arr_DestruyeEstructurasConTipo(&textos, vemostr_destruye, char);
    arr_DestruyeEstructurasConTipo(&copia, vemostr_destruye, char);

    char *texto = static_cast<char *>(vemospy_nousar_copia_puntero_opcional("tres", cad_copia_cadena));
    EXPECT_STREQ(texto, "tres");
    Panel_t *panel = panel_crea("p");
    // The component receives the text together with its destroyer, and destroying the panel
    // releases it. The test must not free it again.
    comp_destruyeDato(panel_getComp(panel), "char *", texto, vemostr_destruye);
    panel_destruye(&panel);
}

TEST_F(ArraysTest, OriginalTextsAreTakenOverAndFreedOnce)
{
    ArrCadena *array = arr_CreaCADENA(0);
    char *propio = cad_copia_cadena("uno");
    arr_AppendCADENAOriginal(array, propio);
    // The same address, not an equal text: the "Original" calls store the pointer they are given,
    // which passes to the array.
    EXPECT_EQ(arr_GetCADENA(array, 0), propio);

    // This one receives a literal, so the array must keep a copy of its own that it can free
    // later.
    arr_AppendCADENA(array, "dos");
    char *sustituto = cad_copia_cadena("tres");
    arr_SetCADENAOriginal(array, 0, sustituto);  // frees "uno"
    EXPECT_EQ(arr_GetCADENA(array, 0), sustituto);

    // The returned text belongs to the caller, who has to destroy it; the array keeps its own.
    char *copia = arr_GetCopiaCADENA(array, 1);
    EXPECT_STREQ(copia, "dos");
    EXPECT_NE(copia, arr_GetCADENA(array, 1));
    vemostr_destruye(&copia);

    // A text that cannot be stored is freed, not lost (the sanitizers check it).
    arr_SetCADENAOriginal(array, 5, cad_copia_cadena("perdido"));
    arr_AppendCADENAOriginal(nullptr, cad_copia_cadena("perdido"));
    // One report for index 5 in an array of two texts, one for the null array.
    EXPECT_EQ(toma_informes().size(), 2u);

    ArrCadenaU *anchas = arr_CreaCADENA_u(0);
    WCHAR *ancha = widestr_nousar_copia(u"ab", "test", __LINE__);
    arr_AppendCADENAOriginal_u(anchas, ancha);
    EXPECT_EQ(arr_GetCADENA_u(anchas, 0), ancha);
    arr_DestruyeCADENA_u(&anchas);
    arr_DestruyeCADENA(&array);
    EXPECT_EQ(array, nullptr);
}

// A pointer array remembers the name of its element type, and every typed call compares it with
// the name it brings. On a mismatch the call reports and gives back a neutral result.
TEST_F(ArraysTest, TypedCallOnAnArrayOfAnotherTypeIsReportedAndNeutral)
{
    g_destruidas.clear();
    ArrPuntero *array = piezas({7});
    ArrDouble *ajeno = arr_CreaDouble(1);

    EXPECT_EQ(arr_NumElemsPunteroTD(array, ArrDouble), 0u);
    EXPECT_EQ(arr_GetPunteroConTipo(array, 0, ArrDouble), nullptr);
    // The refused append does not take `ajeno`, so the test still owns it and destroys it itself
    // at the end.
    arr_AppendPunteroTD(array, ajeno, ArrDouble);
    // Also refused, leaving `array` as it was. Otherwise a destroyer meant for double arrays would
    // run on a piece.
    arr_DestruyeEstructurasConTipo(&array, arr_DestruyeDouble, ArrDouble);
    ASSERT_NE(array, nullptr);
    std::vector<std::string> informes = toma_informes();
    ASSERT_EQ(informes.size(), 4u);
    // The type asked for comes first, the one the array holds second.
    EXPECT_EQ(informes[0], "\"ArrDouble\" == \"struct Pieza\"");

    EXPECT_EQ(valores(array), (std::vector<int>{7}));
    EXPECT_TRUE(g_destruidas.empty());
    arr_DestruyeDouble(&ajeno);
    arr_DestruyeEstructurasConTipo(&array, destruye_pieza, struct Pieza);
}

// Every array has exactly one element, so index 1 is the first invalid one. All the cases work on
// the same arrays, and the contents are checked once after the last.
TEST_F(ArraysTest, IndexOutOfRangeIsReportedAndChangesNothing)
{
    ArrCadena *cadenas = arr_CreaCADENA(0);
    arr_AppendCADENA(cadenas, "a");
    ArrDouble *dobles = arr_CreaDouble(1);
    arr_SetDouble(dobles, 0, 2.5);
    ArrULong *ulongs = arr_CreaULong(1);
    ArrBool *bools = arr_CreaBOOL(1);
    arr_InicializaBOOL(bools, CIERTO);
    ArrPuntero *punteros = piezas({1});

    // The actions are plain function pointers, so their lambdas cannot capture anything. Each
    // takes all five arrays and names only the one it uses.
    struct Caso {
        const char *que;
        void (*accion)(ArrCadena *, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *);
    };
    // Insertion is tried at 2 and not at 1, because a position equal to the count is the end of
    // the array and not past it. Reducing one element to two would be growth, which is refused
    // too.
    const Caso casos[] = {
        {"get text", [](ArrCadena *c, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) {
             EXPECT_EQ(arr_GetCADENA(c, 1), nullptr);
         }},
        {"set text", [](ArrCadena *c, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) { arr_SetCADENA(c, 1, "x"); }},
        {"insert text past the end",
         [](ArrCadena *c, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) { arr_InsertarCADENA(c, 2, "x"); }},
        {"delete text", [](ArrCadena *c, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) { arr_BorrarCADENA(c, 1); }},
        {"grow by reducing",
         [](ArrCadena *c, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) { arr_ReduceTamanyoCADENA(c, 2); }},
        {"get double", [](ArrCadena *, ArrDouble *d, ArrULong *, ArrBool *, ArrPuntero *) {
             EXPECT_EQ(arr_GetDouble(d, 1), 0.0);
         }},
        {"set double", [](ArrCadena *, ArrDouble *d, ArrULong *, ArrBool *, ArrPuntero *) { arr_SetDouble(d, 1, 9.0); }},
        {"get ulong", [](ArrCadena *, ArrDouble *, ArrULong *u, ArrBool *, ArrPuntero *) {
             // The "none" constant, which a failed search leaves in its output, is tried as an
             // index. It must be rejected like any other, and the neutral answer for this type is
             // that same constant, not 0.
             EXPECT_EQ(arr_GetULong(u, VO_ULONG_NINGUNO), VO_ULONG_NINGUNO);
         }},
        {"delete ulong", [](ArrCadena *, ArrDouble *, ArrULong *u, ArrBool *, ArrPuntero *) { arr_BorrarULong(u, 1); }},
        {"get bool", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *b, ArrPuntero *) {
             EXPECT_EQ(arr_GetBOOL(b, 1), FALSO);
         }},
        {"set bool", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *b, ArrPuntero *) { arr_SetBOOL(b, 1, FALSO); }},
        {"get pointer", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *p) {
             EXPECT_EQ(arr_GetPunteroConTipo(p, 1, struct Pieza), nullptr);
         }},
        {"set pointer", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *p) {
             arr_SetPunteroConTipo(p, 1, nullptr, struct Pieza);
         }},
        {"delete pointer", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *p) {
             // With an invalid index there is no element to destroy, so the destroyer must not be
             // called.
             arr_BorrarEstructuraConTipo(p, 1, destruye_pieza, struct Pieza);
         }},
        {"count of no array", [](ArrCadena *, ArrDouble *, ArrULong *, ArrBool *, ArrPuntero *) {
             EXPECT_EQ(arr_NumElemsCADENA_u(nullptr), 0u);
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        caso.accion(cadenas, dobles, ulongs, bools, punteros);
        // Taking the reports empties them, so each case has to produce exactly one of its own. The
        // trace above names the case when this fails.
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    EXPECT_EQ(arr_NumElemsCADENA(cadenas), 1u);
    EXPECT_STREQ(arr_GetCADENA(cadenas, 0), "a");
    EXPECT_EQ(arr_GetDouble(dobles, 0), 2.5);
    EXPECT_EQ(arr_NumElemsULong(ulongs), 1u);
    EXPECT_EQ(arr_GetBOOL(bools, 0), 1);
    EXPECT_EQ(valores(punteros), (std::vector<int>{1}));

    arr_DestruyeCADENA(&cadenas);
    arr_DestruyeDouble(&dobles);
    arr_DestruyeULong(&ulongs);
    arr_DestruyeBOOL(&bools);
    arr_DestruyeEstructurasConTipo(&punteros, destruye_pieza, struct Pieza);
}

TEST_F(ArraysTest, LookupsAnswerTheFirstMatchAndUniqueOnesReportASecond)
{
    ArrCadenaU *textos = arr_CreaCADENA_u(0);
    for (const WCHAR *t : {u"b", u"a", u"b", u"c"})
        arr_AppendCADENA_u(textos, t);
    ULONG ind = 0;
    EXPECT_EQ(arr_ExisteCADENA_u(textos, u"b", &ind), 1);
    // "b" is at 0 and 2, and the first position is the answer.
    EXPECT_EQ(ind, 0u);
    EXPECT_EQ(arr_ExisteCADENA_u(textos, u"B", &ind), FALSO);
    // A failed search overwrites the output with the "none" constant; the earlier 0 does not
    // survive to be mistaken for a find.
    EXPECT_EQ(ind, VO_ULONG_NINGUNO);
    EXPECT_EQ(arr_BuscarUnicaCADENA_u(textos, u"c"), 3u);
    EXPECT_TRUE(toma_informes().empty());
    // The second "b" makes the text ambiguous: the search still answers the first position, 0, but
    // reports it.
    EXPECT_EQ(arr_BuscarUnicaCADENA_u(textos, u"b"), 0u);
    EXPECT_EQ(toma_informes().size(), 1u);

    // A null comparison selects the default order. The texts become a, b, b, c, which puts "a" at
    // 0 and leaves "c" at 3.
    arr_QSortCADENA_u(textos, nullptr);
    EXPECT_EQ(arr_BuscarCADENA_u(textos, u"a"), 0u);
    EXPECT_EQ(arr_BuscarCADENA_u(textos, u"c"), 3u);
    arr_DestruyeCADENA_u(&textos);

    ArrULong *ids = arr_CreaULong(0);
    for (ULONG v : {5u, 7u, 5u})
        arr_AppendULong(ids, v);
    // The last argument is where the search starts. From index 1 the 5 at position 0 is passed
    // over and the one at 2 is found.
    EXPECT_EQ(arr_BuscarULong(ids, 5, 1), 2u);
    // The output address is optional; null is accepted when the caller only wants to know whether
    // the value exists.
    EXPECT_EQ(arr_ExisteULong(ids, 9, 0, nullptr), FALSO);
    EXPECT_EQ(arr_ExisteUnicoULong(ids, 7, 0, &ind), 1);
    EXPECT_EQ(ind, 1u);
    arr_DestruyeULong(&ids);

    ArrPuntero *array = piezas({3, 4});
    arr_InsertarPunteroConTipo(array, 0, nullptr, struct Pieza);  // an empty slot matches nothing
    int clave = 4;
    // The inserted empty slot moved the pieces to {empty, 3, 4}, so the 4 is at index 2.
    EXPECT_EQ(arr_BuscarUnicaEstructuraConTipo(array, struct Pieza, &clave, int, pieza_vale), 2u);
    EXPECT_EQ(arr_ExisteUnicaEstructuraST(array, Pieza, &clave, int, pieza_vale, &ind), 1);
    // The untyped form answers with the element itself, not its index. It still belongs to the
    // array and is valid only until that is destroyed.
    auto *hallada = static_cast<const struct Pieza *>(
        nousar_arr_dame_unica_estructura_const(array, &clave, pieza_vale));
    EXPECT_EQ(hallada->valor, 4);
    clave = 9;
    EXPECT_EQ(arr_ExisteEstructuraConTipo(array, struct Pieza, &clave, int, pieza_vale, &ind), FALSO);
    arr_DestruyeEstructurasConTipo(&array, destruye_pieza, struct Pieza);
}

TEST_F(ArraysTest, ComparisonsOfWholeArrays)
{
    ArrDouble *a = arr_CreaDouble(2);
    arr_InicializaDouble(a, 1.0);
    ArrDouble *b = arr_CopiaDouble(a);
    // A difference of 0.00005 lies within the tolerance 0.0001 and outside 0.00001, the two tried
    // next.
    arr_SetDouble(b, 1, 1.00005);
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, 0.0001), 1);
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, 0.00001), FALSO);
    arr_AppendDouble(b, 1.0);
    // A tolerance of 1.0 would accept every value here, so only the different lengths, two and
    // three, can make them unequal.
    EXPECT_EQ(arr_SonIgualesDoubleConTolerancia(a, b, 1.0), FALSO);
    arr_DestruyeDouble(&a);
    arr_DestruyeDouble(&b);

    // Empty slots never reach the comparison: one equals only another empty slot.
    auto misma_pieza = [](const struct Pieza *x, const struct Pieza *y) -> VOBOOL {
        return x->valor == y->valor ? CIERTO : FALSO;
    };
    ArrPuntero *p = piezas({1, 2});
    ArrPuntero *q = piezas({1, 2});
    arr_InsertarPunteroConTipo(p, 1, nullptr, struct Pieza);
    arr_InsertarPunteroConTipo(q, 1, nullptr, struct Pieza);
    // The plus sign turns the lambda into the plain function pointer that the call needs.
    EXPECT_EQ(arr_SonIgualesPunteroConTipo(p, q, +misma_pieza, struct Pieza), 1);
    // Moves the piece from slot 0 to slot 1, from {1, empty, 2} to {empty, 1, 2}. The order
    // matters: clearing slot 0 first would lose the only pointer to the piece, since setting a
    // slot does not destroy what it held.
    arr_SetPunteroConTipo(q, 1, arr_GetPunteroConTipo(q, 0, struct Pieza), struct Pieza);
    arr_SetPunteroConTipo(q, 0, nullptr, struct Pieza);
    EXPECT_EQ(arr_SonIgualesPunteroConTipo(p, q, +misma_pieza, struct Pieza), FALSO);
    arr_DestruyeEstructurasConTipo(&p, destruye_pieza, struct Pieza);
    arr_DestruyeEstructurasConTipo(&q, destruye_pieza, struct Pieza);

    ArrCadena *c = arr_CreaCADENA(1);  // a null slot equals only a null slot
    ArrCadena *d = arr_CopiaCADENA(c);
    EXPECT_EQ(arr_SonIgualesExactamenteCADENA(c, d), 1);
    arr_SetCADENA(d, 0, "");
    // An empty text and a null slot are different values in the exact comparison.
    EXPECT_EQ(arr_SonIgualesExactamenteCADENA(c, d), FALSO);
    arr_DestruyeCADENA(&c);
    arr_DestruyeCADENA(&d);
}

}  // namespace

namespace {

// Compares addresses, not the numbers behind them. The integers in the test below are all zero, so
// comparing values would accept any arrangement.
VOBOOL mismo_entero(const int *a, const int *b)
{
    return a == b ? CIERTO : FALSO;
}

// A fixed-seed run of edits at arbitrary and at repeated positions, compared with a vector
// after each one: the gap the array keeps at its last edit never shows.
TEST_F(ArraysTest, PointerArrayEditsAnywhereReadAsAPlainArray)
{
    // Only the addresses serve, as 64 distinguishable elements. They are static storage, so no
    // array may free them.
    static int valores[64];
    ArrPuntero *array = arr_CreaPunteroConTipo(3, int);
    // Creating the array with a size of 3 gives three empty slots, which the model mirrors with
    // three null pointers.
    std::vector<void *> modelo(3, nullptr);
    uint32_t semilla = 12345;
    auto azar = [&](uint32_t n) {
        // A linear congruential step; unsigned arithmetic wraps around by definition, so the
        // sequence is the same everywhere. The low bits of such a generator repeat quickly, hence
        // the shift before taking the remainder, which gives 0 to n - 1.
        semilla = semilla * 1103515245u + 12345u;
        return n == 0 ? 0u : (semilla >> 8) % n;
    };
    for (int paso = 0; paso < 3000; ++paso) {
        ULONG n = static_cast<ULONG>(modelo.size());
        void *v = &valores[azar(64)];
        switch (azar(6)) {
        case 0:
        case 1: {
            // Positions run from 0 to n inclusive, since inserting at n appends.
            ULONG p = azar(n + 1);
            nousar_arr_insertar_puntero(array, "int", p, v);
            modelo.insert(modelo.begin() + p, v);
            // A run at advancing positions, as a list opens a row.
            for (ULONG k = 1; k <= azar(4); ++k) {
                // The limit is drawn again on each pass and is at most 3, so this adds between
                // none and three elements after the first, each just behind the previous one.
                nousar_arr_insertar_puntero(array, "int", p + k, v);
                modelo.insert(modelo.begin() + p + k, v);
            }
            break;
        }
        case 2:
            if (n > 0) {
                ULONG p = azar(n);
                // A run at one position, as a list closes a row.
                for (ULONG k = 0; k <= azar(3) && p < modelo.size(); ++k) {
                    // The position stays fixed because the following elements move down into it.
                    // At least one and at most three are removed, and the run stops early once `p`
                    // reaches the shrinking end.
                    nousar_arr_borrar_puntero(array, "int", p, nullptr);
                    modelo.erase(modelo.begin() + p);
                }
            }
            break;
        case 3:
            if (n > 0) {
                ULONG p = azar(n);
                nousar_arr_set_puntero(array, "int", p, v);
                modelo[p] = v;
            }
            break;
        case 4:
            nousar_arr_append_puntero(array, "int", v);
            modelo.push_back(v);
            break;
        default:
            // About one step in sixty gets here: one of six cases, then one chance in twenty.
            // Cutting to a random size more often would keep the array short.
            if (azar(20) == 0) {
                ULONG m = azar(n + 1);
                nousar_arr_reduce_tamanyo_puntero(array, "int", m, nullptr);
                modelo.resize(m);
            }
            break;
        }
        // Checked after every step and fatal, so the run stops at the first edit that went wrong.
        // With the fixed seed, the step number is enough to repeat it.
        ASSERT_EQ(nousar_arr_num_elems_puntero(array, "int"), modelo.size()) << "step " << paso;
        for (ULONG i = 0; i < modelo.size(); ++i)
            ASSERT_EQ(nousar_arr_get_puntero(array, "int", i), modelo[i]) << "step " << paso << ", index " << i;
    }
    // With a null copier the copy holds the same pointers and the source keeps its elements,
    // unlike in a concatenation without copier.
    ArrPuntero *copia = nousar_arr_copia_puntero(array, "int", nullptr);
    EXPECT_EQ(nousar_arr_son_iguales_puntero(array, copia, "int", VO_IGUALES(mismo_entero)), CIERTO);
    nousar_arr_destruye_puntero(&copia, "int", nullptr);
    nousar_arr_destruye_puntero(&array, "int", nullptr);
}

}  // namespace
