#define VO_ORIGEN "arrays"

#include "arreglo.h"
#include "masivo.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    auto cerca = [tolerancia](double a, double b) { return std::fabs(a - b) <= tolerancia; };
    return arreglo::iguales_uno_a_uno(array1, array2, cerca) ? CIERTO : FALSO;
}

}  // extern "C"

namespace arreglo {

std::span<const double> valores_double(const ArrDouble *array)
{
    if (!hay_array(array))
        return {};
    return {array->elementos.data(), array->elementos.size()};
}

ArrDouble *crea_double_de_bytes(const unsigned char *bytes, size_t num)
{
    auto *array = new ArrDouble;
    array->elementos.resize(num);
    if constexpr (std::endian::native == std::endian::little) {
        if (num > 0)
            std::memcpy(array->elementos.data(), bytes, num * sizeof(double));
    } else {
        for (size_t i = 0; i < num; ++i) {
            uint64_t bits = 0;
            for (int b = 7; b >= 0; --b)
                bits = bits << 8 | bytes[i * 8 + static_cast<size_t>(b)];
            array->elementos[i] = std::bit_cast<double>(bits);
        }
    }
    return array;
}

}  // namespace arreglo
