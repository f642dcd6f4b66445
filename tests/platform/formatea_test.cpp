// Checks the printf-style formatter in its two forms, formatea for 8-bit text and
// copiaforu_formatea for UTF-16, often with the same directive through both. The expected results
// fix Windows argument widths, C rules for flags and precision, and a decimal point that no locale
// changes. A directive that cannot be honoured is copied as it stands and leaves a report.
// VO_ORIGEN is the origin expected in that report.
#define VO_ORIGEN "formatea_test"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using orv2_testing::cp1252;
using orv2_testing::toma;
using orv2_testing::u16;
using FormateaTest = orv2_testing::EntornoLimpio;

TEST_F(FormateaTest, LengthModifiersKeepTheirWindowsWidths)
{
    // Held in a ULONG so that the variadic call passes an argument of exactly the width that %lu
    // reads.
    ULONG ninguno = VO_ULONG_NINGUNO;
    EXPECT_EQ(toma(copiaforu_formatea(u"%lu", ninguno)), u"4294967295");
    EXPECT_EQ(toma(copiaforu_formatea(u"%2lu.", static_cast<ULONG>(7))), u" 7.");
    // The l modifier means 32 bits here, so plain int arguments fit %ld even where the platform's
    // long has 64.
    EXPECT_EQ(toma(copiaforu_formatea(u"%ld|%d", -5, INT32_MIN)), u"-5|-2147483648");
    EXPECT_EQ(toma(copiaforu_formatea(u"%I64u %llx", UINT64_MAX, 0x1234567890ULL)),
              u"18446744073709551615 1234567890");
    // The h modifier keeps the low 16 bits: 70000 - 65536 = 4464. That is below 32768, so the
    // signed and unsigned readings agree.
    EXPECT_EQ(toma(copiaforu_formatea(u"%hd %hu", 70000, 70000)), u"4464 4464");
    // "%ul" is %u followed by a literal l.
    EXPECT_EQ(toma(formatea("%ul", 3u)), "3l");
}

TEST_F(FormateaTest, IntegerFlagsWidthsAndPrecision)
{
    // Precision sets the least number of digits and width then pads the whole: -7 under %6.3d
    // becomes "-007" and gets two blanks. A precision cancels the 0 flag, which is why %06.3d pads
    // with blanks. Zero with precision 0 writes no digits.
    struct Caso {
        const char *formato;
        int valor;
        const char *esperado;
    };
    const Caso casos[] = {
        {"[%5d]", 42, "[   42]"},   {"[%-5d]", 42, "[42   ]"}, {"[%05d]", -42, "[-0042]"},
        {"[%+d]", 42, "[+42]"},     {"[% d]", 42, "[ 42]"},    {"[%.3d]", 7, "[007]"},
        {"[%6.3d]", -7, "[  -007]"}, {"[%06.3d]", 7, "[   007]"}, {"[%.0d]", 0, "[]"},
        {"[%x]", 255, "[ff]"},      {"[%#X]", 255, "[0XFF]"},  {"[%#o]", 8, "[010]"},
        {"[%u]", -1, "[4294967295]"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.formato);
        EXPECT_EQ(toma(formatea(caso.formato, caso.valor)), caso.esperado);
        EXPECT_EQ(toma(copiaforu_formatea(u16(caso.formato).c_str(), caso.valor)), u16(caso.esperado));
    }
    // A negative width taken from an argument means left alignment, so -4 gives "2" followed by
    // three blanks.
    EXPECT_EQ(toma(formatea("[%*d|%-*d]", 4, 1, -4, 2)), "[   1|2   ]");
    EXPECT_EQ(toma(formatea("[%*c%s]", 3, ' ', "x")), "[   x]");
}

TEST_F(FormateaTest, TextsTakeTheFormatsOwnWidthUnlessTheDirectiveSaysOtherwise)
{
    // One byte per letter in Windows-1252, unlike the UTF-8 of the source literal.
    const std::string enie = cp1252("Ñandú");
    // Wide format: %s and %ls wide, %S and %hs 8-bit (Windows-1252).
    EXPECT_EQ(toma(copiaforu_formatea(u"%s\n(%s)", u"Título", u"m²")), u"Título\n(m²)");
    EXPECT_EQ(toma(copiaforu_formatea(u"%S|%hs|%ls", enie.c_str(), enie.c_str(), u"€")), u"Ñandú|Ñandú|€");
    // In a wide format %c takes a UTF-16 unit while %C and %hc take a byte; byte 0x80 is the euro
    // sign in Windows-1252.
    EXPECT_EQ(toma(copiaforu_formatea(u"%c%C%hc", u'ñ', 'a', static_cast<unsigned char>(0x80))), u"ña€");
    // 8-bit format: %s and %hs 8-bit, %S and %ls wide, converted to Windows-1252 ('?' when none).
    EXPECT_EQ(toma(formatea("%s///%S|%ls", enie.c_str(), u"Ñandú", u"€ 中")), enie + "///" + enie + "|\x80 ?");
    EXPECT_EQ(toma(formatea("%s%s", "pref_", "dialogo")), "pref_dialogo");
    EXPECT_EQ(toma(copiaforu_formatea(u"[%5s|%-5s|%.2s]", u"ab", u"ab", u"abc")), u"[   ab|ab   |ab]");
    EXPECT_EQ(toma(copiaforu_formatea(u"%s (x %lu) 100%%", u"línea", static_cast<ULONG>(3))), u"línea (x 3) 100%");
    // The cast gives the variadic call a char pointer, the type %s reads.
    EXPECT_EQ(toma(formatea("%s", static_cast<const char *>(nullptr))), "(null)");
    // With a precision a text is read no further, so it need not end within it.
    const char sin_fin[3] = {'a', 'b', 'c'};
    const WCHAR sin_fin_ancho[2] = {u'x', u'y'};
    EXPECT_EQ(toma(formatea("%.3s|%.2S", sin_fin, sin_fin_ancho)), "abc|xy");
}

TEST_F(FormateaTest, RealsAreWrittenWithADecimalPoint)
{
    struct Caso {
        const char *formato;
        double valor;
        const char *esperado;
    };
    // With its default precision of 6, %g uses an exponent when the decimal exponent is below -4
    // or at least 6: 100000 and 0.0001 stay plain, 1234567 and 0.00001 do not. Rounding works on
    // the exact binary value: 2.5 and 2.25 are true ties and go to the even digit, giving 2 and
    // 2.2, while the double nearest 2.345 lies slightly above it and gives 2.35.
    const Caso casos[] = {
        {"%g", 0.5, "0.5"},           {"%g", 1234567.0, "1.23457e+06"}, {"%g", 100000.0, "100000"},
        {"%g", 0.0001, "0.0001"},     {"%g", 0.00001, "1e-05"},         {"%G", 1e-10, "1E-10"},
        {"%g", 0.0, "0"},             {"%#g", 1.0, "1.00000"},          {"%.3g", 2.71828, "2.72"},
        {"%.2f", 2.345, "2.35"},      {"%.2f", -0.001, "-0.00"},        {"%f", 1.0 / 3, "0.333333"},
        {"%8.2f", 3.14159, "    3.14"}, {"%-8.1f|", 2.25, "2.2     |"}, {"%08.2f", -3.5, "-0003.50"},
        {"%+.1f", 1.0, "+1.0"},       {"%.0f", 2.5, "2"},               {"%#.0f", 3.0, "3."},
        {"%e", 12345.678, "1.234568e+04"}, {"%.2E", 0.000123, "1.23E-04"},
        {"%f", std::numeric_limits<double>::infinity(), "inf"}, {"%5G", -std::numeric_limits<double>::infinity(), " -INF"},
        {"%lf", 1.5, "1.500000"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.formato);
        EXPECT_EQ(toma(formatea(caso.formato, caso.valor)), caso.esperado);
        EXPECT_EQ(toma(copiaforu_formatea(u16(caso.formato).c_str(), caso.valor)), u16(caso.esperado));
    }
}

// Sets the first comma locale the machine has for the test's length, and restores the old one.
class ConLocaleDeComa {
public:
    // With a null name setlocale only asks. Its answer is copied into a string because a later
    // setlocale call may overwrite the buffer.
    ConLocaleDeComa() : anterior_(std::setlocale(LC_ALL, nullptr))
    {
        for (const char *nombre : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "es_ES.utf8", "fr_FR.UTF-8",
                                   "de_DE", "es_ES", "de_DE@euro", "es_ES@euro"}) {
            // An installed locale is accepted only if its decimal point really is a comma;
            // otherwise the next name replaces it, and the line after the loop undoes the last
            // attempt.
            if (std::setlocale(LC_ALL, nombre) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                activa_ = true;
                return;
            }
        }
        std::setlocale(LC_ALL, anterior_.c_str());
    }
    ~ConLocaleDeComa() { std::setlocale(LC_ALL, anterior_.c_str()); }
    bool activa() const { return activa_; }

private:
    std::string anterior_;
    bool activa_ = false;
};

TEST_F(FormateaTest, ACommaLocaleChangesNoNumber)
{
    ConLocaleDeComa locale;
    // Without such a locale the checks would pass without proving anything, so the test is skipped
    // instead.
    if (!locale.activa())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(toma(copiaforu_formatea(u"%g|%.2f|%e", 0.5, 2.345, 1.5)), u"0.5|2.35|1.500000e+00");
    EXPECT_EQ(toma(formatea("%g %.2f", 1234.5, 1.0)), "1234.5 1.00");
    // Reading must ignore the locale too: a parser that obeyed it would stop at the point and give
    // 12.
    EXPECT_DOUBLE_EQ(widestr_atof(u"12.5"), 12.5);
}

TEST_F(FormateaTest, AMalformedDirectiveIsReportedAndTheRestCopiedAsItStands)
{
    // Names the line of the call below, so the two lines must stay adjacent.
    int linea = __LINE__ + 1;
    // Directives before the bad one are still written. From the bad one on nothing is interpreted,
    // so the valid %s stays as text and its argument is not used.
    EXPECT_EQ(toma(copiaforu_formatea(u"%d de %y %s", 3, u"no leído")), u"3 de %y %s");
    ASSERT_EQ(error_interno_num_informes(), 1u);
    EXPECT_STREQ(error_interno_origen(0), "formatea_test");
    EXPECT_EQ(error_interno_linea(0), linea);
    // Empties the reports, so that the loop below can expect exactly one per format.
    toma_informes();

    const char *malformados[] = {"fin %", "%n", "%Lf", "%llc", "%99999999d", "%ñ"};
    for (const char *formato : malformados) {
        SCOPED_TRACE(formato);
        std::string texto = cp1252(formato);
        EXPECT_EQ(toma(formatea(texto.c_str(), 1, 2)), texto);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    // A width given by '*' obeys the same limit whatever its sign, the lowest int included.
    for (int ancho : {INT32_MIN, -1000001}) {
        SCOPED_TRACE(ancho);
        EXPECT_EQ(toma(formatea("[%*d]", ancho, 5)), "[%*d]");
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    // A null format gives a null result and one report naming the failed condition, for each of
    // the two functions.
    EXPECT_EQ(formatea(nullptr), nullptr);
    EXPECT_EQ(copiaforu_formatea(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(formato) != NULL", "(formato) != NULL"}));
}

}  // namespace
