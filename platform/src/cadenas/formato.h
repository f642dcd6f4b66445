// The family's formatter: directives with their Windows meaning, numbers with a decimal point
// whatever the locale. Only the string library's formatting operations use it.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace formato {

// The values after the format, held so that helpers can read them in turn.
struct Valores {
    va_list lista;
};

// Formats `formato` with `valores`; a malformed directive is reported under the caller's tag
// and line and the rest of the format is copied as it stands.
std::u16string aplica(std::u16string_view formato, Valores &valores, const char *origen, int linea);
std::string aplica(std::string_view formato, Valores &valores, const char *origen, int linea);

// A directive as read, for the number renderers.
struct Directiva {
    bool izquierda = false;  // '-'
    bool signo = false;      // '+'
    bool espacio = false;    // ' '
    bool alterna = false;    // '#'
    bool ceros = false;      // '0'
    int ancho = 0;
    int precision = -1;      // -1: not given
    char conversion = 0;
};

// The ASCII text of a number for directive `d`, width and padding included.
std::string entero(const Directiva &d, bool negativo, uint64_t magnitud);
std::string real(const Directiva &d, double valor);

}  // namespace formato
