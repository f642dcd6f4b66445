/*
 * Inserts and removes rows and columns in a matrix kept as a flat array of doubles, row after row.
 * The array doesn't know its shape, so each call is told both counts, and they must agree with the
 * number of elements. Each case works on a fresh 3x4 matrix, reads it back with lee and destroys
 * it, so no change carries over to the next.
 */
#include <plataforma/matriz.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <vector>

namespace {

using MatrizTest = orv2_testing::EntornoLimpio;

// A 3x4 matrix whose value at (f, c) is 10 * f + c, so every value names its place.
ArrDouble *matriz_3x4()
{
    // Starts with no elements; the loops append the twelve values, row by row.
    ArrDouble *valores = arr_CreaDouble(0);
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 4; ++c)
            arr_AppendDouble(valores, 10.0 * f + c);
    return valores;
}

// Copies the values out so that they can be compared as a whole. The array stays with the caller.
std::vector<double> lee(const ArrDouble *valores)
{
    std::vector<double> resultado;
    for (ULONG i = 0; i < arr_NumElemsDouble(valores); ++i)
        resultado.push_back(arr_GetDouble(valores, i));
    return resultado;
}

TEST_F(MatrizTest, RowsAndColumnsAreInsertedAndRemovedRowMajor)
{
    struct Caso {
        const char *que;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*cambio)(ArrDouble *);
        std::vector<double> esperado;
    };
    // Row calls take place, rows, columns; column calls take place, columns, rows. A new row is
    // one run: at row 2 of 4 columns it starts at index 8. A new column adds one value to each
    // row: appended as column 4, it lands at indexes 4, 9 and 14. With FALSO the new row is zeros
    // and nothing is copied from the source row.
    const Caso casos[] = {
        {"copy of row 1 inserted at 2", [](ArrDouble *v) { arrfidbl_inserta_fila(2, 3, 4, v, CIERTO, 1); },
         {0, 1, 2, 3, 10, 11, 12, 13, 10, 11, 12, 13, 20, 21, 22, 23}},
        {"row of zeros first", [](ArrDouble *v) { arrfidbl_inserta_fila(0, 3, 4, v, FALSO, 0); },
         {0, 0, 0, 0, 0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23}},
        {"copy of column 3 appended", [](ArrDouble *v) { arrfidbl_inserta_columna(4, 4, 3, v, CIERTO, 3); },
         {0, 1, 2, 3, 3, 10, 11, 12, 13, 13, 20, 21, 22, 23, 23}},
        {"copy of column 0 inserted at 1", [](ArrDouble *v) { arrfidbl_inserta_columna(1, 4, 3, v, CIERTO, 0); },
         {0, 0, 1, 2, 3, 10, 10, 11, 12, 13, 20, 20, 21, 22, 23}},
        {"row 0 removed", [](ArrDouble *v) { arrfidbl_borra_fila(0, 3, 4, v); },
         {10, 11, 12, 13, 20, 21, 22, 23}},
        {"column 2 removed", [](ArrDouble *v) { arrfidbl_borra_columna(2, 4, 3, v); },
         {0, 1, 3, 10, 11, 13, 20, 21, 23}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        ArrDouble *valores = matriz_3x4();
        caso.cambio(valores);
        EXPECT_EQ(lee(valores), caso.esperado);
        arr_DestruyeDouble(&valores);
    }
}

TEST_F(MatrizTest, WrongCountsOrPlacesAreReportedAndLeaveTheMatrix)
{
    // Taken from an untouched matrix, so a refused change must leave both length and values as
    // they were.
    const std::vector<double> original = [] {
        ArrDouble *v = matriz_3x4();
        std::vector<double> r = lee(v);
        arr_DestruyeDouble(&v);
        return r;
    }();
    // A place equal to the count is valid for an insertion, as it appends, but not for a removal
    // or a source. So row 4 of 3 is refused here, and so is removing row 3 of 3. The first case
    // claims 4 x 4 = 16 values where there are 12.
    void (*const cambios[])(ArrDouble *) = {
        [](ArrDouble *v) { arrfidbl_inserta_fila(1, 4, 4, v, CIERTO, 0); },     // counts disagree
        [](ArrDouble *v) { arrfidbl_inserta_fila(4, 3, 4, v, FALSO, 0); },      // past the end
        [](ArrDouble *v) { arrfidbl_inserta_columna(1, 4, 3, v, CIERTO, 4); },  // no such source
        [](ArrDouble *v) { arrfidbl_borra_fila(3, 3, 4, v); },
        [](ArrDouble *v) { arrfidbl_borra_columna(4, 4, 3, v); },
    };
    for (auto cambio : cambios) {
        ArrDouble *valores = matriz_3x4();
        cambio(valores);
        EXPECT_EQ(lee(valores), original);
        // Taking the reports inside the loop ties exactly one to each change.
        EXPECT_EQ(toma_informes().size(), 1u);
        arr_DestruyeDouble(&valores);
    }
    // A null matrix is reported once, even with counts that would otherwise be valid.
    arrfidbl_borra_fila(0, 1, 1, nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
}

}  // namespace
