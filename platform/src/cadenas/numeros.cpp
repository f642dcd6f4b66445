// Numbers read from wide texts, always with a decimal point whatever the locale.
#define VO_ORIGEN "cadenas"

#include <plataforma/cadenas.h>

#include "textos.h"

#include <locale.h>
#include <stdlib.h>

#include <string>

namespace {

// The "C" locale, made once: its decimal point is '.' whatever the process has set.
locale_t locale_c()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

}  // namespace

extern "C" {

double widestr_nousar_atof(const WCHAR *cadena, const char *origen, int linea)
{
    if (!TEXTOS_PRESENTE(cadena))
        return 0.0;
    // Only ASCII can be part of a number; the first other unit ends it.
    std::string ascii;
    for (const WCHAR *c = cadena; *c != 0 && *c < 0x80; ++c)
        ascii.push_back(static_cast<char>(*c));
    return strtod_l(ascii.c_str(), nullptr, locale_c());
}

}  // extern "C"
