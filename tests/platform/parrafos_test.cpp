// Paragraph splitting: lines of a given width broken at blanks.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/parrafos.h>

#include <gtest/gtest.h>

namespace {

using Parrafos = orv2_testing::EntornoLimpio;

// Turns the result into UTF-8 so that cases compare as plain strings, and destroys the array,
// which belongs to the caller.
std::vector<std::string> lineas(const WCHAR *texto, ULONG ancho)
{
    ArrCadenaU *array = parrafos_texto_a_array_u(texto, ancho);
    std::vector<std::string> r;
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(array); ++i)
        r.push_back(orv2_testing::utf8(arr_GetCADENA_u(array, i)));
    arr_DestruyeCADENA_u(&array);
    return r;
}

TEST_F(Parrafos, BreaksAtBlanksAndCutsAWordLongerThanALine)
{
    // Blanks at the ends of a line go, while those inside it stay, and so does a line break that
    // fits. The width counts UTF-16 units: with width 3, "ab" and the two-unit character would
    // need 4, so the line ends at "ab" and the next holds that character and "c".
    struct Caso {
        const char16_t *texto;
        ULONG ancho;
        std::vector<std::string> lineas;
    } casos[] = {
        {u"", 10, {}},
        {u"  \t\n ", 10, {}},
        {u"corto", 10, {"corto"}},
        {u"exactamente", 11, {"exactamente"}},
        {u"uno dos tres", 7, {"uno dos", "tres"}},
        {u"  uno  dos  ", 8, {"uno  dos"}},
        {u"uno\ndos", 20, {"uno\ndos"}},
        {u"abcdefghij klm", 4, {"abcd", "efgh", "ij", "klm"}},
        {u"Datos generales del edificio y de su emplazamiento", 20,
         {"Datos generales del", "edificio y de su", "emplazamiento"}},
        // A character of two units is not split.
        {u"ab\U0001F600cd", 3, {"ab", "\U0001F600c", "d"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(orv2_testing::utf8(c.texto));
        EXPECT_EQ(lineas(c.texto, c.ancho), c.lineas);
    }
}

TEST_F(Parrafos, NullTextAndZeroWidthAreReported)
{
    EXPECT_EQ(lineas(nullptr, 5), std::vector<std::string>{});
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto) != NULL"});
    // A width of zero is reported but loses no text: it comes back whole as one line.
    EXPECT_EQ(lineas(u"sin limite de ancho", 0), std::vector<std::string>{"sin limite de ancho"});
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"ancho_maximo > 0"});
}

}  // namespace
