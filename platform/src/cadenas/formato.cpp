// The walk over a format: literal text, directives read with their Windows meaning, values
// taken from the list in turn.
#include "formato.h"

#include <plataforma/asercion.h>

#include "../unicode/cp1252.h"

#include <cstdint>

namespace formato {

namespace {

// Beyond this a width or precision is taken for a fault of the caller, not a layout.
constexpr int LIMITE_ANCHO = 1000000;

enum class Longitud { ninguna, h, hh, l, ll, w };

// Texts of either width go into an output of either width through the code page.
void anade(std::u16string &salida, std::u16string_view texto) { salida.append(texto); }
void anade(std::u16string &salida, std::string_view bytes) { salida.append(cp1252::a_utf16(bytes)); }
void anade(std::string &salida, std::u16string_view texto) { salida.append(cp1252::a_bytes(texto)); }
void anade(std::string &salida, std::string_view bytes) { salida.append(bytes); }

// ASCII text (numbers, "(null)") into either output.
template <typename Car>
void anade_ascii(std::basic_string<Car> &salida, std::string_view ascii)
{
    for (char c : ascii)
        salida.push_back(static_cast<Car>(c));
}

// A text argument read no further than `maximo` units: with a precision it need not end in
// a null within them.
template <typename C>
std::basic_string_view<C> acotado(const C *texto, size_t maximo)
{
    size_t n = 0;
    while (n < maximo && texto[n] != 0)
        ++n;
    return std::basic_string_view<C>(texto, n);
}

template <typename Car>
class Lector {
public:
    Lector(std::basic_string_view<Car> formato, Valores &valores) : formato_(formato), valores_(valores) {}

    // Reads the directive that starts at `pos` (its '%'); false when it is malformed.
    bool lee(size_t &pos, Directiva &d, Longitud &longitud)
    {
        pos_ = pos + 1;
        for (bool mas = true; mas;) {
            switch (actual()) {
            case '-': d.izquierda = true; break;
            case '+': d.signo = true; break;
            case ' ': d.espacio = true; break;
            case '#': d.alterna = true; break;
            case '0': d.ceros = true; break;
            default: mas = false; continue;
            }
            ++pos_;
        }
        if (!lee_numero(d.ancho, true, d))
            return false;
        if (actual() == '.') {
            ++pos_;
            d.precision = 0;
            if (!lee_numero(d.precision, false, d))
                return false;
        }
        longitud = lee_longitud();
        d.conversion = static_cast<char>(actual() < 0x80 ? actual() : 0);
        pos = ++pos_;
        return d.conversion != 0;
    }

private:
    char16_t actual() const
    {
        return pos_ < formato_.size() ? static_cast<char16_t>(static_cast<std::make_unsigned_t<Car>>(formato_[pos_])) : 0;
    }
    bool es_cifra() const { return actual() >= '0' && actual() <= '9'; }

    // Digits or '*'; a negative '*' width means '-', a negative '*' precision none.
    bool lee_numero(int &numero, bool es_ancho, Directiva &d)
    {
        if (actual() == '*') {
            ++pos_;
            long long valor = va_arg(valores_.lista, int);
            if (valor < 0 && es_ancho) {
                d.izquierda = true;
                valor = -valor;
            }
            // Checked before narrowing: the lowest int, negated, does not fit an int.
            if (valor > LIMITE_ANCHO)
                return false;
            numero = valor < 0 ? -1 : static_cast<int>(valor);
            return true;
        }
        long long valor = 0;
        for (; es_cifra(); ++pos_) {
            valor = valor * 10 + (actual() - '0');
            if (valor > LIMITE_ANCHO)
                return false;
        }
        numero = static_cast<int>(valor);
        return true;
    }

    Longitud lee_longitud()
    {
        auto sigue = [this](std::string_view texto) {
            for (size_t i = 0; i < texto.size(); ++i)
                if (pos_ + i >= formato_.size() || formato_[pos_ + i] != static_cast<Car>(texto[i]))
                    return false;
            pos_ += texto.size();
            return true;
        };
        if (sigue("hh")) return Longitud::hh;
        if (sigue("h")) return Longitud::h;
        if (sigue("ll") || sigue("I64")) return Longitud::ll;
        if (sigue("I32")) return Longitud::ninguna;
        if (sigue("l")) return Longitud::l;
        if (sigue("w")) return Longitud::w;
        if (sigue("I") || sigue("z")) return Longitud::ll;  // size_t, 64 bits here
        return Longitud::ninguna;
    }

    std::basic_string_view<Car> formato_;
    Valores &valores_;
    size_t pos_ = 0;
};

// Whether a text or character argument is wide: by the format's own width, %S and %C the
// other one, 'h' always 8-bit, 'l' and 'w' always wide.
template <typename Car>
bool argumento_ancho(char conversion, Longitud longitud)
{
    if (longitud == Longitud::h)
        return false;
    if (longitud == Longitud::l || longitud == Longitud::w)
        return true;
    bool formato_ancho = sizeof(Car) == 2;
    return (conversion == 's' || conversion == 'c') ? formato_ancho : !formato_ancho;
}

template <typename Car>
void rellena(std::basic_string<Car> &salida, size_t inicio, const Directiva &d)
{
    size_t largo = salida.size() - inicio;
    if (largo >= static_cast<size_t>(d.ancho))
        return;
    size_t falta = static_cast<size_t>(d.ancho) - largo;
    if (d.izquierda)
        salida.append(falta, static_cast<Car>(' '));
    else
        salida.insert(inicio, falta, static_cast<Car>(' '));
}

// %c, %C, %s and %S: a character or a text of either width, padded to the width.
template <typename Car>
bool escribe_texto(std::basic_string<Car> &salida, const Directiva &d, Longitud longitud, Valores &v)
{
    if (longitud == Longitud::hh || longitud == Longitud::ll)
        return false;
    bool ancho = argumento_ancho<Car>(d.conversion, longitud);
    size_t inicio = salida.size();
    if (d.conversion == 'c' || d.conversion == 'C') {
        int valor = va_arg(v.lista, int);
        if (ancho) {
            char16_t unidad = static_cast<char16_t>(valor);
            anade(salida, std::u16string_view(&unidad, 1));
        } else {
            char byte = static_cast<char>(valor);
            anade(salida, std::string_view(&byte, 1));
        }
    } else {
        size_t maximo = d.precision < 0 ? std::u16string_view::npos : static_cast<size_t>(d.precision);
        const void *texto = va_arg(v.lista, const void *);
        if (texto == nullptr)
            anade_ascii(salida, std::string_view("(null)").substr(0, maximo));
        else if (ancho)
            anade(salida, acotado(static_cast<const char16_t *>(texto), maximo));
        else
            anade(salida, acotado(static_cast<const char *>(texto), maximo));
    }
    rellena(salida, inicio, d);
    return true;
}

template <typename Car>
bool escribe(std::basic_string<Car> &salida, const Directiva &d, Longitud longitud, Valores &v)
{
    switch (d.conversion) {
    case 'd':
    case 'i': {
        int64_t valor = longitud == Longitud::ll ? va_arg(v.lista, long long) : va_arg(v.lista, int);
        if (longitud == Longitud::h)
            valor = static_cast<int16_t>(valor);
        else if (longitud == Longitud::hh)
            valor = static_cast<int8_t>(valor);
        uint64_t magnitud = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
        anade_ascii(salida, entero(d, valor < 0, magnitud));
        return true;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
        uint64_t valor = longitud == Longitud::ll ? va_arg(v.lista, unsigned long long) : va_arg(v.lista, unsigned);
        if (longitud == Longitud::h)
            valor = static_cast<uint16_t>(valor);
        else if (longitud == Longitud::hh)
            valor = static_cast<uint8_t>(valor);
        anade_ascii(salida, entero(d, false, valor));
        return true;
    }
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
        if (longitud != Longitud::ninguna && longitud != Longitud::l)
            return false;
        anade_ascii(salida, real(d, va_arg(v.lista, double)));
        return true;
    case 'c':
    case 'C':
    case 's':
    case 'S':
        return escribe_texto(salida, d, longitud, v);
    case '%':
        salida.push_back(static_cast<Car>('%'));
        return true;
    default:
        return false;  // %n is refused on purpose: it would write through a value
    }
}

template <typename Car>
std::basic_string<Car> recorre(std::basic_string_view<Car> formato, Valores &valores, const char *origen, int linea)
{
    std::basic_string<Car> salida;
    Lector<Car> lector(formato, valores);
    for (size_t pos = 0; pos < formato.size();) {
        if (formato[pos] != static_cast<Car>('%')) {
            salida.push_back(formato[pos++]);
            continue;
        }
        size_t inicio = pos;
        Directiva d;
        Longitud longitud = Longitud::ninguna;
        if (!lector.lee(pos, d, longitud) || !escribe(salida, d, longitud, valores)) {
            // Later directives could not be matched with their values: copy the rest as is.
            error_interno("the format directive is valid", origen, linea, 0);
            salida.append(formato.substr(inicio));
            break;
        }
    }
    return salida;
}

}  // namespace

std::u16string aplica(std::u16string_view formato, Valores &valores, const char *origen, int linea)
{
    return recorre(formato, valores, origen, linea);
}

std::string aplica(std::string_view formato, Valores &valores, const char *origen, int linea)
{
    return recorre(formato, valores, origen, linea);
}

}  // namespace formato
