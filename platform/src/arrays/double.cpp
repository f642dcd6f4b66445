// Keeps arrays of doubles on the shared templates and adds a bulk path for serialisers. Single
// values go through the C calls, which check the array and the index each time. The bulk path
// lends the whole storage as a span, or builds an array directly from little-endian bytes through
// a small iterator that decodes one double per step.
#define VO_ORIGEN "arrays"

#include "arreglo.h"
#include "masivo.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

// Arrays of doubles.

namespace {
using P = arreglo::Valor<double>;
}

extern "C" {

ArrDouble *arr_CreaDouble(ULONG num)
{
    return arreglo::crea<ArrDouble, P>(num);
}

void arr_DestruyeDouble(ArrDouble **array)
{
    arreglo::destruye<ArrDouble, P>(array);
}

ULONG arr_NumElemsDouble(const ArrDouble *array)
{
    return arreglo::num(array);
}

void arr_InicializaDouble(ArrDouble *array, double valor)
{
    arreglo::inicializa<ArrDouble, P>(array, valor);
}

void arr_AppendDouble(ArrDouble *array, double valor)
{
    arreglo::append<ArrDouble, P>(array, valor);
}

void arr_InsertarDouble(ArrDouble *array, ULONG ind, double valor)
{
    arreglo::inserta<ArrDouble, P>(array, ind, valor);
}

void arr_SetDouble(ArrDouble *array, ULONG ind, double valor)
{
    arreglo::set<ArrDouble, P>(array, ind, valor);
}

double arr_GetDouble(const ArrDouble *array, ULONG ind)
{
    return arreglo::get<ArrDouble, P>(array, ind);
}

void arr_BorrarDouble(ArrDouble *array, ULONG ind)
{
    arreglo::borra<ArrDouble, P>(array, ind);
}

void arr_ReduceTamanyoDouble(ArrDouble *array, ULONG num)
{
    arreglo::reduce<ArrDouble, P>(array, num);
}

ArrDouble *arr_CopiaDouble(const ArrDouble *array)
{
    return arreglo::copia<ArrDouble, P>(array);
}

VOBOOL arr_SonIgualesDoubleConTolerancia(const ArrDouble *array1, const ArrDouble *array2, double tolerancia)
{
    // The limit is inclusive: 1.0 and 1.25 match with a tolerance of 0.25. A NaN matches nothing,
    // not even another NaN, and neither do two equal infinities, since their difference is NaN.
    // Arrays of different lengths are never equal.
    auto cerca = [tolerancia](double a, double b) { return std::fabs(a - b) <= tolerancia; };
    return arreglo::iguales_uno_a_uno(array1, array2, cerca) ? CIERTO : FALSO;
}

}  // extern "C"

namespace arreglo {

std::span<const double> valores_double(const ArrDouble *array)
{
    if (!hay_array(array))
        return {};
    // The span points into the vector itself, so an append or insertion that reallocates leaves it
    // dangling.
    return {array->elementos.data(), array->elementos.size()};
}

namespace {

// The doubles of a run of little-endian bytes, read whatever their alignment: the array is
// built from it in one pass, without first filling its storage with zeros.
class LectorDoubles {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = double;
    using difference_type = std::ptrdiff_t;
    using pointer = const double *;
    using reference = double;

    explicit LectorDoubles(const unsigned char *bytes) : bytes_(bytes) {}
    double operator*() const
    {
        if constexpr (std::endian::native == std::endian::little) {
            double valor;
            // The bytes may start at any address, so they are copied out rather than read through
            // a double pointer.
            std::memcpy(&valor, bytes_, sizeof valor);
            return valor;
        } else {
            uint64_t bits = 0;
            // Starts from the last byte, the most significant one: 1.0 is stored as 00 00 00 00 00
            // 00 F0 3F, and the loop takes 3F, then F0, to build 0x3FF0000000000000.
            for (int b = 7; b >= 0; --b)
                bits = bits << 8 | bytes_[b];
            return std::bit_cast<double>(bits);
        }
    }
    LectorDoubles &operator++()
    {
        bytes_ += sizeof(double);
        return *this;
    }
    LectorDoubles operator++(int)
    {
        LectorDoubles antes = *this;
        ++*this;
        return antes;
    }
    LectorDoubles &operator--()
    {
        bytes_ -= sizeof(double);
        return *this;
    }
    LectorDoubles &operator+=(difference_type n)
    {
        bytes_ += n * static_cast<difference_type>(sizeof(double));
        return *this;
    }
    difference_type operator-(const LectorDoubles &otro) const
    {
        // Counts in doubles, not bytes: readers 16 bytes apart differ by 2.
        return (bytes_ - otro.bytes_) / static_cast<difference_type>(sizeof(double));
    }
    bool operator==(const LectorDoubles &otro) const { return bytes_ == otro.bytes_; }

private:
    const unsigned char *bytes_;
};

}  // namespace

ArrDouble *crea_double_de_bytes(const unsigned char *bytes, size_t num)
{
    auto *array = new ArrDouble;
    // With no values `bytes` is not touched, so it may be null; otherwise it must hold num * 8
    // readable bytes.
    if (num > 0)
        array->elementos.assign(LectorDoubles(bytes), LectorDoubles(bytes + num * sizeof(double)));
    return array;
}

}  // namespace arreglo
