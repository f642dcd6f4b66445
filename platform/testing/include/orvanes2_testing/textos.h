// Texts for tests, written as UTF-8 source: accented 8-bit and wide texts are never built by hand.
#pragma once

#include <plataforma/vobase.h>

#include <string>
#include <string_view>

namespace orv2_testing {

// The UTF-16 form of a UTF-8 text.
std::u16string u16(std::string_view utf8);
// The UTF-8 form of a UTF-16 text (null: empty).
std::string utf8(std::u16string_view utf16);
std::string utf8(const WCHAR *utf16);
// The Windows-1252 form of a UTF-8 text ("Ñandú" gives the bytes D1 61 6E 64 FA).
std::string cp1252(std::string_view utf8);

// A wide text of the platform as a std::u16string, taking it over: it is freed with
// widestr_destruye. Null gives "(null)" so that a missing text shows in a failure.
std::u16string toma(WCHAR *texto);
// The same for an 8-bit text, freed with vemostr_destruye.
std::string toma(char *texto);

}  // namespace orv2_testing
