// Texts of numbers: the shortest text that reads back as the value.
#define VO_ORIGEN "convers"

#include <plataforma/convers.h>

#include <plataforma/cadenas.h>

#include <charconv>
#include <string>

namespace {

// Turns numbers into newly made texts. The conversion of a double does not apply the four format
// values it receives; it keeps them in one global record, which convers_ultimo_formato hands back,
// so just the latest call can be read.
struct Formato {
    ULONG formato1 = 0;
    ULONG formato2 = 0;
    uint16_t formato3 = 0;
    uint16_t formato4 = 0;
};
Formato g_ultimo;

}  // namespace

extern "C" {

WCHAR *convers_texto_ex(ULONG reservado, double valor, ULONG formato1, ULONG formato2, uint16_t formato3,
                        uint16_t formato4)
{
    (void)reservado;
    g_ultimo = {formato1, formato2, formato3, formato4};
    // std::to_chars ignores the locale: the point is always '.'.
    char buf[64];
    // to_chars writes no ending zero, so its end pointer bounds the text; the shortest form of a
    // double fits well within 64 characters.
    auto fin = std::to_chars(buf, buf + sizeof buf, valor).ptr;
    std::u16string texto(buf, fin);
    return widestr_copia(texto.c_str());
}

void convers_ultimo_formato(ULONG *formato1, ULONG *formato2, uint16_t *formato3, uint16_t *formato4)
{
    // A null output is skipped.
    if (formato1 != nullptr)
        *formato1 = g_ultimo.formato1;
    if (formato2 != nullptr)
        *formato2 = g_ultimo.formato2;
    if (formato3 != nullptr)
        *formato3 = g_ultimo.formato3;
    if (formato4 != nullptr)
        *formato4 = g_ultimo.formato4;
}

char *num_ulong_a_string(ULONG valor, ULONG reservado)
{
    (void)reservado;
    return cad_copia_cadena(std::to_string(valor).c_str());
}

}  // extern "C"
