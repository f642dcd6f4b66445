// The bulk path of arrays of doubles, for the platform's serialisers: the storage is read and
// filled with one copy instead of one call per value.
#pragma once

#include <plataforma/arrays.h>

#include <cstddef>
#include <span>

namespace arreglo {

// The values of `array`, borrowed while it is not changed (a null array is reported and
// gives no values).
std::span<const double> valores_double(const ArrDouble *array);
// A new array of `num` values, IEEE-754 binary64 little-endian, 8 bytes each, end to end in
// `bytes`; the bit patterns are kept.
ArrDouble *crea_double_de_bytes(const unsigned char *bytes, size_t num);

}  // namespace arreglo
