// Character classes and foldings of UTF-16 units, one unit for one unit.
#pragma once

#include <string_view>

namespace pliegue {

// Lower and upper case of the letters of Windows-1252, Latin-1, Latin Extended-A, and the
// basic Greek and Cyrillic alphabets; every other unit is kept.
char16_t minuscula(char16_t c);
char16_t mayuscula(char16_t c);
// The base letter of an accented Latin letter ("Ñ" -> "N", "ú" -> "u"), case kept.
char16_t sin_acento(char16_t c);

// Space, tab, line feed, carriage return, vertical tab, form feed.
bool es_blanco(char16_t c);
// Letters, digits and '_': what a whole word is made of.
bool es_de_palabra(char16_t c);

// Equality of two texts without regard to case.
bool iguales_may_o_min(std::u16string_view a, std::u16string_view b);

}  // namespace pliegue
