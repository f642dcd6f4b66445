/*
 * Folds case, strips accents and classifies UTF-16 units with fixed ranges and tables, so results
 * do not depend on the process locale. Each folding takes one unit and returns one, which keeps
 * lengths and positions unchanged; units outside the handled ranges, surrogates among them, come
 * back as they were. The two case foldings share the parity rule for Latin Extended-A, and text
 * comparison goes through the lower-case one. There is no mutable state, so calls may come in any
 * order.
 */
#include "pliegue.h"

#include <algorithm>

namespace pliegue {

namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F; '.' keeps the unit (Æ, ×, ß, Œ...).
constexpr std::u16string_view BASES_C0 =
    u"AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY..aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";
constexpr std::u16string_view BASES_100 =
    u"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi..JjKk.LlLlLlL"
    u"lLlNnNnNn...OoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";

// Entries are found by offset from the start of the block, so one letter too many or too few would
// shift all that follow; this catches a wrong length, not a wrong letter.
static_assert(BASES_C0.size() == 0x40 && BASES_100.size() == 0x80, "one base per unit");

// Latin Extended-A pairs: in these ranges the upper-case letter is at an even or odd unit and
// its lower case follows it.
bool es_mayuscula_par_100(char16_t c)
{
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177))
        return c % 2 == 0;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E))
        return c % 2 == 1;
    return false;
}

bool es_minuscula_par_100(char16_t c)
{
    // A unit is lower case when the one before it is an upper-case letter of a pair: U+0142
    // qualifies through U+0141.
    return c > 0x0100 && es_mayuscula_par_100(static_cast<char16_t>(c - 1)) &&
           !es_mayuscula_par_100(c);
}

}  // namespace

char16_t minuscula(char16_t c)
{
    // U+00D7 is the multiplication sign, in the middle of the letters.
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7))
        return static_cast<char16_t>(c + 0x20);
    // The one capital of this block whose lower case lies in Latin-1, so the parity rule cannot
    // serve it.
    if (c == 0x0178)
        return 0x00FF;
    if (es_mayuscula_par_100(c))
        return static_cast<char16_t>(c + 1);
    // U+03A2 is unassigned; shifted, it would turn into the final sigma, U+03C2.
    if ((c >= 0x0391 && c <= 0x03AB && c != 0x03A2) || (c >= 0x0410 && c <= 0x042F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    // Accented Greek capitals have no common distance to their lower case: 0x26 for U+0386, 0x25
    // for U+0388.
    switch (c) {
    case 0x0386: return 0x03AC;
    case 0x0388: return 0x03AD;
    case 0x0389: return 0x03AE;
    case 0x038A: return 0x03AF;
    case 0x038C: return 0x03CC;
    case 0x038E: return 0x03CD;
    case 0x038F: return 0x03CE;
    default: return c;
    }
}

char16_t mayuscula(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7))
        return static_cast<char16_t>(c - 0x20);
    if (c == 0x00FF)
        return 0x0178;
    if (es_minuscula_par_100(c))
        return static_cast<char16_t>(c - 1);
    if ((c >= 0x03B1 && c <= 0x03CB && c != 0x03C2) || (c >= 0x0430 && c <= 0x044F))
        return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F)
        return static_cast<char16_t>(c - 0x50);
    switch (c) {
    // Both small sigmas share one capital, so going up and down again turns U+03C2 into U+03C3.
    case 0x03C2: return 0x03A3;  // final sigma
    case 0x03AC: return 0x0386;
    case 0x03AD: return 0x0388;
    case 0x03AE: return 0x0389;
    case 0x03AF: return 0x038A;
    case 0x03CC: return 0x038C;
    case 0x03CD: return 0x038E;
    case 0x03CE: return 0x038F;
    default: return c;
    }
}

char16_t sin_acento(char16_t c)
{
    // '.' doubles as the mark for "no base letter". For U+00D1 the offset is 0x11, which holds
    // 'N'.
    char16_t base = u'.';
    if (c >= 0x00C0 && c <= 0x00FF)
        base = BASES_C0[c - 0x00C0];
    else if (c >= 0x0100 && c <= 0x017F)
        base = BASES_100[c - 0x0100];
    else if (c == 0x0192)  // the florin sign of Windows-1252 is a hooked f
        base = u'f';
    return base != u'.' ? base : c;
}

bool es_blanco(char16_t c)
{
    // The no-break space, U+00A0, does not count as blank.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool es_de_palabra(char16_t c)
{
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    // The ordinal indicators and the micro sign lie below the accented letters, outside the next
    // range.
    if (c == 0x00AA || c == 0x00B5 || c == 0x00BA || c == 0x0192)
        return true;
    if (c >= 0x00C0 && c <= 0x024F)
        return c != 0x00D7 && c != 0x00F7;
    // Greek and Cyrillic, and the scripts from kana to Hangul; general punctuation, currency
    // signs and other symbols (U+2000..U+303F) separate words.
    return (c >= 0x0370 && c <= 0x052F) || (c >= 0x3040 && c <= 0xD7FF);
}

bool iguales_may_o_min(std::u16string_view a, std::u16string_view b)
{
    // Passing both ends makes texts of different length unequal. Final and ordinary small sigma
    // also differ, since lower-casing keeps each.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return minuscula(x) == minuscula(y); });
}

}  // namespace pliegue
