// Converts between 32-bit, 16-bit and pointer-sized integers and from double to integer. Where a
// value may not fit the target it is checked first, and a misfit is reported and becomes 0 instead
// of wrapping.
#define VO_ORIGEN "cambtipo"

#include <plataforma/matematicas.h>

#include <plataforma/asercion.h>

#include <cstdint>
#include <utility>

namespace {

// The value converted when it fits the target, else reported and 0.
template <typename Destino, typename Origen>
Destino convierte(Origen valor)
{
    // Compares by mathematical value, whatever the signedness: -1 does not fit ULONG, though a
    // plain cast would give 4294967295.
    bool cabe = std::in_range<Destino>(valor);
    VO_ASSERT(cabe);
    return cabe ? static_cast<Destino>(valor) : Destino{0};
}

}  // namespace

extern "C" {

ULONG cambtipo_long_a_unsigned_long(int32_t valor)
{
    return convierte<ULONG>(valor);
}

int32_t cambtipo_unsigned_long_a_long(ULONG valor)
{
    return convierte<int32_t>(valor);
}

uint16_t cambtipo_unsigned_long_a_unsigned_short(ULONG valor)
{
    return convierte<uint16_t>(valor);
}

ULONG cambtipo_int_a_unsigned_long(int valor)
{
    return convierte<ULONG>(valor);
}

// Tested before the cast, since casting an out-of-range double is undefined. -0.5 gives 0; NaN
// fails both comparisons.
ULONG cambtipo_double_a_ulong(double valor)
{
    // After truncation toward zero the value must lie in 0 .. 2^32 - 1.
    bool cabe = valor > -1.0 && valor < 4294967296.0;
    VO_ASSERT(cabe);
    return cabe ? static_cast<ULONG>(valor) : 0u;
}

void *cambtipo_nousar_unsigned_long_a_ptr(ULONG valor)
{
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(valor));
}

ULONG cambtipo_nousar_ptr_a_unsigned_long(const void *puntero)
{
    return convierte<ULONG>(reinterpret_cast<std::uintptr_t>(puntero));
}

}  // extern "C"
