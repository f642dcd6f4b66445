/*
 * Runs conversions between number types, rounding to int and comparisons with a tolerance through
 * tables of cases. A value that doesn't fit is answered with 0 and one report. As 0 is also a
 * valid answer, each of the first two tests checks the results and then the number of reports,
 * which toma_informes hands over.
 */
#include <plataforma/matematicas.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <cmath>
#include <limits>

namespace {

using MatematicasTest = orv2_testing::EntornoLimpio;

TEST_F(MatematicasTest, ConversionsKeepWhatFitsAndReportWhatDoesNot)
{
    struct Caso {
        // Shown by SCOPED_TRACE when a case fails, since the numbers alone don't tell which
        // conversion was called.
        const char *nombre;
        // Wide enough for the result of each conversion, so that different return types share one
        // table.
        uint64_t obtenido;
        uint64_t esperado;
        bool informado;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The conversions run while this table is being built, so every report exists before the loops
    // start. That is why reports are compared as a total and not case by case. For doubles the
    // fraction is dropped before the range matters: -0.5 becomes 0 without a report, while -1.0 is
    // refused.
    const Caso casos[] = {
        {"long 0", cambtipo_long_a_unsigned_long(0), 0, false},
        {"long max", cambtipo_long_a_unsigned_long(INT32_MAX), 2147483647u, false},
        {"long -1", cambtipo_long_a_unsigned_long(-1), 0, true},
        {"ulong to long max", uint64_t(cambtipo_unsigned_long_a_long(2147483647u)), 2147483647u, false},
        {"ulong to long over", uint64_t(cambtipo_unsigned_long_a_long(2147483648u)), 0, true},
        {"ushort max", cambtipo_unsigned_long_a_unsigned_short(65535u), 65535u, false},
        {"ushort over", cambtipo_unsigned_long_a_unsigned_short(65536u), 0, true},
        {"int 7", cambtipo_int_a_unsigned_long(7), 7, false},
        {"int negative", cambtipo_int_a_unsigned_long(-7), 0, true},
        {"double truncates", cambtipo_double_a_ulong(12.9), 12, false},
        {"double small negative truncates to 0", cambtipo_double_a_ulong(-0.5), 0, false},
        {"double top", cambtipo_double_a_ulong(4294967295.0), 4294967295u, false},
        {"double 2^32", cambtipo_double_a_ulong(4294967296.0), 0, true},
        {"double -1", cambtipo_double_a_ulong(-1.0), 0, true},
        {"double NaN", cambtipo_double_a_ulong(nan), 0, true},
        {"number in a pointer", cambtipo_nousar_ptr_a_unsigned_long(cambtipo_nousar_unsigned_long_a_ptr(0xFFFFFFFFu)), 0xFFFFFFFFu, false},
        {"real pointer above 32 bits", cambtipo_nousar_ptr_a_unsigned_long(reinterpret_cast<void *>(uintptr_t{1} << 40)), 0, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(caso.obtenido, caso.esperado);
    }
    size_t informados = 0;
    for (const Caso &caso : casos)
        informados += caso.informado ? 1 : 0;
    EXPECT_EQ(toma_informes().size(), informados);
}

TEST_F(MatematicasTest, RoundTakesHalvesAwayFromZeroAndCeilGoesUp)
{
    struct Caso {
        double valor;
        int redondeo;
        int techo;
    };
    // 0.49999999999999994 is the largest double below 0.5: adding 0.5 to it gives exactly 1.0, so
    // rounding by floor(x + 0.5) would answer 1 instead of 0. For negatives, -2.5 rounds to -3 but
    // its ceiling is -2.
    const Caso casos[] = {
        {0.0, 0, 0},     {0.49999999999999994, 0, 1}, {0.5, 1, 1},   {1.5, 2, 2},
        {2.5, 3, 3},     {-0.5, -1, 0},               {-1.5, -2, -1}, {-2.5, -3, -2},
        {-2.4, -2, -2},  {0.45 * 10.0, 5, 5},         {45.0 / 4.0, 11, 12}, {-0.2, 0, 0},
        {2147483647.0, 2147483647, 2147483647},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(defmath_round(caso.valor), caso.redondeo);
        EXPECT_EQ(CEIL(caso.valor), caso.techo);
    }
    // Rounds to 2147483648, one more than an int can hold.
    EXPECT_EQ(defmath_round(2147483647.5), 0);
    EXPECT_EQ(CEIL(-2147483649.0), 0);
    EXPECT_EQ(defmath_round(std::nan("")), 0);
    // Three reports for the three calls above, which also proves that no case of the table made
    // one.
    EXPECT_EQ(toma_informes().size(), 3u);
}

TEST_F(MatematicasTest, ComparisonsWithAToleranceIgnoreSmallDifferences)
{
    struct Caso {
        double a, b;
        // Exactly one of these is CIERTO in each row, and orden is -1, 1 or 0 to match.
        VOBOOL menor, mayor, iguales;
        int orden;
    };
    const double p = 0.0001;
    // The tolerance is an absolute difference and does not scale with the values: 0.1 apart is
    // still less at a hundred million, while 0.00001 apart is equal there as it would be near 1.
    const Caso casos[] = {
        {1.0, 1.00005, FALSO, FALSO, CIERTO, 0},
        {1.0, 1.0002, CIERTO, FALSO, FALSO, -1},
        {1.0002, 1.0, FALSO, CIERTO, FALSO, 1},
        {-100000000.1, -100000000.0, CIERTO, FALSO, FALSO, -1},
        {100000000.0, 100000000.00001, FALSO, FALSO, CIERTO, 0},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.a << " vs " << caso.b);
        EXPECT_EQ(ES_MENOR_PREC(caso.a, caso.b, p), caso.menor);
        EXPECT_EQ(ES_MAYOR_PREC(caso.a, caso.b, p), caso.mayor);
        EXPECT_EQ(SON_IGUALES_PREC(caso.a, caso.b, p), caso.iguales);
        EXPECT_EQ(vemomath_compara_doubles(caso.a, caso.b, p), caso.orden);
    }
    // The tolerance passed in is the one applied: 1e-11 is under 1e-10, though far finer than p.
    EXPECT_EQ(vemomath_compara_doubles(1.0, 1.0 + 1e-11, 1e-10), 0);
}

}  // namespace
