// Texts inside the toolkit: 8-bit texts are Windows-1252, wide ones UTF-16.
#pragma once

#include <plataforma/vobase.h>

#include <string>

namespace tk {

std::u16string de_8bit(const char *texto);  // null: empty
std::string a_8bit(const std::u16string &texto);
std::u16string de_wide(const WCHAR *texto);  // null: empty
// UTF-8 for printing (describe, reports).
std::string a_utf8(const std::u16string &texto);
// UTF-16 of UTF-8 text from the system (paths); a byte that does not start or continue a
// well-formed sequence becomes U+FFFD.
std::u16string de_utf8(const std::string &texto);
// UTF-8 that keeps to one line: \n, \r, \t, " and \ escaped with a backslash, other control
// characters as \xHH. `entre_comillas` also puts it between double quotes.
std::string escapado(const std::u16string &texto);
std::string entre_comillas(const std::u16string &texto);
// A colour 0xRRGGBB as "0xrrggbb", lower-case hexadecimal digits, at least six.
std::string rgb_hex(ULONG rgb);
// A number as its shortest text that reads back exactly ("8", "0.9"), whatever the locale.
std::string numero(double valor);

// The host's texts: new copies as the string library makes them, and their release.
char *nuevo_texto_host(const std::u16string &texto);
WCHAR *nuevo_texto_host_u(const std::u16string &texto);
void libera_texto_host(char **texto);
void libera_texto_host_u(WCHAR **texto);

}  // namespace tk
