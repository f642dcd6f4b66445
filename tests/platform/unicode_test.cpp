// Checks the conversions between 8-bit Windows-1252 text and UTF-16, and the small value type that
// carries a wide text. Conversions return a new text that the caller must release, mostly through
// toma here, while a vostring only borrows its text. Null input is covered as well, with the
// reports it causes read through toma_informes.
#define VO_ORIGEN "unicode_test"

#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>
#include <plataforma/utunicode.h>

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <string>

namespace {

using orv2_testing::cp1252;
using orv2_testing::toma;
using orv2_testing::u16;
using UnicodeTest = orv2_testing::EntornoLimpio;

TEST_F(UnicodeTest, EveryByteRoundTripsAndMapsToItsCodePoint)
{
    // 0x80..0x9F; the undefined bytes keep their own value.
    const char16_t fila_80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::string bytes;
    std::u16string esperado;
    // Starts at 1 because a zero byte would end the C string passed to the conversions.
    for (int b = 1; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
        esperado.push_back(b >= 0x80 && b <= 0x9F ? fila_80[b - 0x80] : static_cast<char16_t>(b));
    }
    std::u16string ancho = toma(unicode_convierte_ANSI_a_UNICODE(bytes.c_str()));
    EXPECT_EQ(ancho, esperado);
    EXPECT_EQ(toma(utunicode_ANSI_a_UNICODE(bytes.c_str())), esperado);
    EXPECT_EQ(toma(unicode_UNICODE_a_ANSI(ancho.c_str())), bytes);
}

TEST_F(UnicodeTest, WideCharactersWithoutAnEightBitFormBecomeAQuestionMark)
{
    // A surrogate pair is one character, so one mark.
    EXPECT_EQ(toma(unicode_UNICODE_a_ANSI(u16("Ω€ 中 😀 ñ").c_str())), cp1252("?€ ? ? ñ"));
    // The escape ends at "x", which is no hexadecimal digit, so the unpaired half is followed by
    // an ordinary letter that must survive.
    EXPECT_EQ(toma(unicode_UNICODE_a_ANSI(u"\xD800x")), "?x");  // a lone surrogate too
    // The literal is split because "a" is a hexadecimal digit and would be read as part of the
    // first escape.
    EXPECT_EQ(cp1252("Ñandú"), "\xD1" "and\xFA");
}

TEST_F(UnicodeTest, ConversionsForTheEightBitTwinsPassOptionalTextsThrough)
{
    WCHAR *copia = utunicode_ANSI_a_UNICODE(cp1252("Título").c_str());
    EXPECT_EQ(std::u16string(copia), u"Título");
    utunicode_destruye_UNICODE(&copia);
    EXPECT_EQ(copia, nullptr);
    // The pointer was set to null by the first call, so destroying it twice is harmless.
    utunicode_destruye_UNICODE(&copia);
    EXPECT_EQ(utunicode_ANSI_a_UNICODE(nullptr), nullptr);
    utunicode_destruye_UNICODE(nullptr);
    // Of the three calls above that meet a null, just one is reported.
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(texto) != NULL"});
}

TEST_F(UnicodeTest, AVostringIsAnEightByteValueThatBorrowsItsText)
{
    std::u16string texto = u"Consejo";
    vostring valor = vostring_crea(texto.c_str());
    static_assert(sizeof valor == 8);
    WCHAR *copia = vostring_a_WCHAR(&valor);
    // The result is a copy with its own memory, whereas `valor` still points into `texto`, which
    // must outlive it.
    EXPECT_NE(copia, texto.c_str());
    EXPECT_EQ(toma(copia), u"Consejo");

    vostring vacio = vostring_crea(nullptr);
    // A vostring holding no text is a valid value and gives nullptr; the single report below is
    // about a missing vostring.
    EXPECT_EQ(vostring_a_WCHAR(&vacio), nullptr);
    EXPECT_EQ(vostring_a_WCHAR(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(valor) != NULL"});
}

}  // namespace
