/* Math library: checked conversions between integer types and from doubles, rounding, and
   comparisons of doubles with a tolerance. */
#ifndef PLATAFORMA_MATEMATICAS_H
#define PLATAFORMA_MATEMATICAS_H

#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Conversions. A "long" of the family is 32 bits. A value that does not fit the target type
   is reported through the assertion service and converts to 0. */
ULONG cambtipo_long_a_unsigned_long(int32_t valor);
int32_t cambtipo_unsigned_long_a_long(ULONG valor);
uint16_t cambtipo_unsigned_long_a_unsigned_short(ULONG valor);
ULONG cambtipo_int_a_unsigned_long(int valor);
/* Truncates toward zero; NaN and values outside 0 .. 4294967295 are reported. */
ULONG cambtipo_double_a_ulong(double valor);

/* A 32-bit number kept in a pointer's place, and back. A pointer above 32 bits is reported. */
void *cambtipo_nousar_unsigned_long_a_ptr(ULONG valor);
ULONG cambtipo_nousar_ptr_a_unsigned_long(const void *puntero);

/* The nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3). NaN and values
   outside the range of int are reported and give 0. */
int defmath_round(double valor);
/* The smallest integer not below `valor`; NaN and values outside int are reported, giving 0. */
int CEIL(double valor);

/* Ordering of two doubles that treats values closer than `precision` as equal: negative when
   a is below b by more than the precision, positive when above, else 0. */
int vemomath_compara_doubles(double a, double b, double precision);

VO_EXTERN_C_END

/* a is below (above) b by more than the precision; a and b are equal within it. */
static inline VOBOOL ES_MENOR_PREC(double a, double b, double precision)
{
    return (VOBOOL)(a < b - precision);
}

static inline VOBOOL ES_MAYOR_PREC(double a, double b, double precision)
{
    return (VOBOOL)(a > b + precision);
}

static inline VOBOOL SON_IGUALES_PREC(double a, double b, double precision)
{
    return (VOBOOL)(a - b <= precision && b - a <= precision);
}

#endif
