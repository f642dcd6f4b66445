// Windows-1252, the family's 8-bit code page, to and from UTF-16. Shared inside the stand-in
// by the text-encoding, conversion and string libraries.
#pragma once

#include <string>
#include <string_view>

namespace cp1252 {

// The UTF-16 unit of a byte. The five bytes the code page leaves undefined map to the C1
// controls of the same value, so every byte round-trips.
char16_t a_utf16(unsigned char byte);

// The byte of a UTF-16 unit, or -1 when the code page has none.
int a_byte(char16_t unidad);

std::u16string a_utf16(std::string_view texto);

// Every character without a Windows-1252 form becomes '?' (a surrogate pair is one character).
std::string a_bytes(std::u16string_view texto);

}  // namespace cp1252
