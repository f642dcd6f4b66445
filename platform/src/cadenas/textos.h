// New texts handed to callers, and the checks that report a caller's program error under the
// caller's own source tag and line. Shared by the string, conversion and encoding libraries.
#pragma once

#include <plataforma/vobase.h>

#include <string>
#include <string_view>

namespace textos {

// A new NUL-terminated copy, freed with libera (widestr_nousar_destruye, vemostr_destruye).
WCHAR *nuevo(std::u16string_view texto);
char *nuevo(std::string_view texto);
void libera(void *texto);

// A view of a NUL-terminated text; null gives an empty view.
std::u16string_view vista(const WCHAR *texto);
std::string_view vista(const char *texto);

// Reports "(nombre) != NULL" under the caller's tag and line when `puntero` is null.
bool presente(const void *puntero, const char *condicion, const char *origen, int linea);

}  // namespace textos

// For operations that take the caller's pair: reports with the caller's tag and line.
#define TEXTOS_PRESENTE(puntero) textos::presente((puntero), "(" #puntero ") != NULL", origen, linea)
