#define VO_ORIGEN "defmath"

#include <plataforma/matematicas.h>

#include <plataforma/asercion.h>

#include <climits>
#include <cmath>

namespace {

// An integral double converted to int when it fits, else reported and 0 (NaN never fits).
int a_int(double entero)
{
    bool cabe = entero >= static_cast<double>(INT_MIN) && entero <= static_cast<double>(INT_MAX);
    VO_ASSERT(cabe);
    return cabe ? static_cast<int>(entero) : 0;
}

}  // namespace

extern "C" {

int defmath_round(double valor)
{
    return a_int(std::round(valor));  // std::round takes halves away from zero
}

int CEIL(double valor)
{
    return a_int(std::ceil(valor));
}

int vemomath_compara_doubles(double a, double b, double precision)
{
    if (ES_MENOR_PREC(a, b, precision))
        return -1;
    if (ES_MAYOR_PREC(a, b, precision))
        return 1;
    return 0;
}

}  // extern "C"
