// Copies and comparisons of the texts held by arrays and sorted sets. Texts are allocated as
// the string library allocates them, so either side may free what the other made.
// Null is a value: a copy of null is null, and null equals only null and sorts first.
#pragma once

#include <plataforma/vobase.h>

namespace arr_textos {

char *copia(const char *cadena);
WCHAR *copia(const WCHAR *cadena);
void libera(char *cadena);
void libera(WCHAR *cadena);

bool iguales(const char *cadena1, const char *cadena2);
bool iguales(const WCHAR *cadena1, const WCHAR *cadena2);

// Negative, 0 or positive, by unit (8-bit units unsigned); `distingue_may_min` false folds
// the letters of Windows-1252 (and their UTF-16 forms) to upper case first.
int compara(const char *cadena1, const char *cadena2, bool distingue_may_min = true);
int compara(const WCHAR *cadena1, const WCHAR *cadena2, bool distingue_may_min = true);

}  // namespace arr_textos
