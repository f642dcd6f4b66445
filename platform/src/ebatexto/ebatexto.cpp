// The basic-entity library: texts of values.
#define VO_ORIGEN "ebatexto"

#include <plataforma/ebatexto.h>

#include <plataforma/cadenas.h>

#include <charconv>
#include <cmath>
#include <string>

extern "C" {

WCHAR *ebatexto_valor_double(double valor, ULONG conversion, double precision, VOBOOL reservado1, VOBOOL reservado2)
{
    (void)conversion, (void)reservado1, (void)reservado2;
    if (!(precision > 0.0) || !std::isfinite(precision)) {
        // std::to_chars ignores the locale: the point is always '.'.
        char buf[64];
        auto fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
        std::u16string texto(buf, fin);
        return widestr_copia(texto.c_str());
    }
    // A tolerance a hair under a power of ten still shows its decimals.
    double decimales = std::ceil(-std::log10(precision) - 1e-9);
    int num_decimales = decimales < 0 ? 0 : decimales > 15 ? 15 : static_cast<int>(decimales);
    return copiaforu_formatea(u"%.*f", num_decimales, valor);
}

}  // extern "C"
