// Orders plain values, pairs and pointers through one three-way template; a pair is decided by its
// first member, and by the second only on a tie.
#define VO_ORIGEN "arrext"

#include <plataforma/arrext.h>

#include <cstdint>

// Ready-made comparisons: -1, 0 or 1.

namespace {

template <typename T>
int compara(T a, T b)
{
    // Subtracting the two tests avoids a - b, which would wrap for unsigned values: 1 against 2
    // gives 0 - 1 = -1.
    return (a > b) - (a < b);
}

}  // namespace

extern "C" {

int ebamath_compara_dos_ulong(ULONG a, ULONG b)
{
    return compara(a, b);
}

int ebamath_compara_dos_parejas_ulong(ULONG a1, ULONG a2, ULONG b1, ULONG b2)
{
    int primero = compara(a1, b1);
    return primero != 0 ? primero : compara(a2, b2);
}

int ebamath_nousar_compara_dos_punteros(const void *a, const void *b)
{
    return compara(reinterpret_cast<std::uintptr_t>(a), reinterpret_cast<std::uintptr_t>(b));
}

}  // extern "C"
