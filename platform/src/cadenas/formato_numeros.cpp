// Numbers of the formatter, written without the C library's printf family: integers by hand,
// reals with std::to_chars, so the decimal point is always '.'.
#include "formato.h"

#include <charconv>
#include <cctype>
#include <cmath>

namespace formato {

namespace {

// Sign or prefix, zeros, digits: the parts that width padding goes between.
std::string ajusta(const Directiva &d, const std::string &prefijo, std::string cuerpo, bool admite_ceros)
{
    size_t largo = prefijo.size() + cuerpo.size();
    // The width must not be negative, or the cast would make it huge; the directive reader turns a
    // negative '*' width into '-' plus its magnitude.
    size_t ancho = static_cast<size_t>(d.ancho);
    if (largo >= ancho)
        return prefijo + cuerpo;
    std::string relleno(ancho - largo, ' ');
    // Tested before the zeros, so '-' wins when a directive carries both flags.
    if (d.izquierda)
        return prefijo + cuerpo + relleno;
    // Zeros go after the prefix and spaces before it: -42 in width 6 gives "-00042" or "   -42".
    if (d.ceros && admite_ceros)
        return prefijo + std::string(relleno.size(), '0') + cuerpo;
    return relleno + prefijo + cuerpo;
}

std::string prefijo_de_signo(const Directiva &d, bool negativo)
{
    if (negativo)
        return "-";
    // '+' is tested before the space, so it wins when both are given.
    if (d.signo)
        return "+";
    if (d.espacio)
        return " ";
    return "";
}

std::string con_to_chars(double valor, std::chars_format forma, int precision)
{
    // The largest double has 309 digits before the point, so 400 characters beyond the precision
    // leave room for them, the point and any exponent. The precision must already be resolved to
    // zero or more.
    std::string texto(static_cast<size_t>(precision) + 400, '\0');
    auto [fin, error] = std::to_chars(texto.data(), texto.data() + texto.size(), valor, forma, precision);
    texto.resize(error == std::errc() ? static_cast<size_t>(fin - texto.data()) : 0);
    return texto;
}

// Drops the trailing zeros of the fraction, and the point when nothing follows it.
std::string sin_ceros_finales(std::string texto)
{
    size_t punto = texto.find('.');
    // Without a point the zeros belong to the integer part: "100" must stay "100".
    if (punto == std::string::npos)
        return texto;
    size_t exponente = texto.find('e');
    // The exponent is set aside so that its own zeros survive: "1.500e+10" is cut into "1.500" and
    // "e+10" and comes back as "1.5e+10".
    std::string cola = exponente == std::string::npos ? "" : texto.substr(exponente);
    std::string mantisa = texto.substr(0, exponente);
    while (mantisa.back() == '0')
        mantisa.pop_back();
    if (mantisa.back() == '.')
        mantisa.pop_back();
    return mantisa + cola;
}

// With '#' a real keeps its point even when no digit follows it.
std::string con_punto(std::string texto)
{
    if (texto.find('.') != std::string::npos)
        return texto;
    size_t exponente = texto.find('e');
    // The point goes before the exponent: "3e+05" becomes "3.e+05".
    return exponente == std::string::npos ? texto + "." : texto.insert(exponente, ".");
}

// Here the precision counts significant digits, and 0 is taken as 1. The exponent is read from the
// rounded scientific text, so a carry is already in it: 999999.7 with 6 digits gives
// "1.00000e+06", x is 6, and the result is "1e+06". For 1234.5, x is 3, so the fixed form gets 6 -
// 1 - 3 = 2 decimals, "1234.50", trimmed to "1234.5".
std::string general(const Directiva &d, double magnitud)
{
    int p = d.precision < 0 ? 6 : (d.precision == 0 ? 1 : d.precision);
    std::string cientifica = con_to_chars(magnitud, std::chars_format::scientific, p - 1);
    int x = std::atoi(cientifica.c_str() + cientifica.find('e') + 1);
    std::string texto = p > x && x >= -4 ? con_to_chars(magnitud, std::chars_format::fixed, p - 1 - x) : cientifica;
    return d.alterna ? con_punto(texto) : sin_ceros_finales(texto);
}

}  // namespace

std::string entero(const Directiva &d, bool negativo, uint64_t magnitud)
{
    int base = 10;
    if (d.conversion == 'x' || d.conversion == 'X')
        base = 16;
    else if (d.conversion == 'o')
        base = 8;
    // The longest case, 64 bits in octal, takes 22 digits, so the conversion cannot run out of
    // room.
    char cifras[32];
    auto [fin, error] = std::to_chars(cifras, cifras + sizeof cifras, magnitud, base);
    (void)error;
    std::string cuerpo(cifras, fin);
    if (d.conversion == 'X')
        for (char &c : cuerpo)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An explicit precision of 0 prints the value 0 with no digits at all.
    if (d.precision == 0 && magnitud == 0)
        cuerpo.clear();
    // For integers the precision is a minimum count of digits: 42 with precision 5 gives "00042".
    if (d.precision > 0 && cuerpo.size() < static_cast<size_t>(d.precision))
        cuerpo.insert(0, static_cast<size_t>(d.precision) - cuerpo.size(), '0');

    std::string prefijo;
    // Only signed conversions get a sign. With '#', octal adds a zero only when none leads
    // already, so 8 gives "010", while 0 stays "0", even when precision 0 had emptied it.
    if (d.conversion == 'd' || d.conversion == 'i')
        prefijo = prefijo_de_signo(d, negativo);
    else if (d.alterna && base == 16 && magnitud != 0)
        prefijo = d.conversion == 'X' ? "0X" : "0x";
    else if (d.alterna && base == 8 && (cuerpo.empty() || cuerpo[0] != '0'))
        cuerpo.insert(0, "0");
    // A given precision turns off the '0' flag: 5 with width 8 and precision 3 is "005" after five
    // spaces.
    return ajusta(d, prefijo, cuerpo, d.precision < 0);
}

std::string real(const Directiva &d, double valor)
{
    // The sign bit, unlike a comparison with zero, also catches negative zero, which prints as
    // "-0.000000".
    std::string prefijo = prefijo_de_signo(d, std::signbit(valor));
    char forma = static_cast<char>(std::tolower(static_cast<unsigned char>(d.conversion)));
    bool mayusculas = d.conversion != forma;
    std::string cuerpo;
    if (std::isinf(valor)) {
        cuerpo = "inf";
    } else if (std::isnan(valor)) {
        cuerpo = "nan";
    } else {
        double magnitud = std::fabs(valor);
        int precision = d.precision < 0 ? 6 : d.precision;
        if (forma == 'f')
            cuerpo = con_to_chars(magnitud, std::chars_format::fixed, precision);
        else if (forma == 'e')
            cuerpo = con_to_chars(magnitud, std::chars_format::scientific, precision);
        else
            cuerpo = general(d, magnitud);
        if (d.alterna)
            cuerpo = con_punto(cuerpo);
    }
    // Upper case comes last because the helpers above look for a lower-case 'e'.
    if (mayusculas)
        for (char &c : cuerpo)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Infinities and NaN are padded with spaces even when '0' is given.
    return ajusta(d, prefijo, cuerpo, std::isfinite(valor));
}

}  // namespace formato
