// Fuzz entry point of the RTF reader: the input is the RTF text, cut into lines at its line
// breaks (and at null bytes, which a line cannot hold).
#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/toolkit.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void falla(const char *por_que)
{
    std::fprintf(stderr, "RTF reader: %s\n", por_que);
    std::abort();
}

bool es_especial(uint8_t c)
{
    return c == '\\' || c == '{' || c == '}' || c == '\n' || c == '\r' || c == 0;
}

std::u16string lee(const uint8_t *entrada, size_t num_bytes)
{
    ArrCadena *lineas = arr_CreaCADENA(0);
    std::string linea;
    for (size_t i = 0; i <= num_bytes; ++i) {
        if (i == num_bytes || entrada[i] == '\n' || entrada[i] == 0) {
            arr_AppendCADENA(lineas, linea.c_str());
            linea.clear();
        } else {
            linea.push_back(static_cast<char>(entrada[i]));
        }
    }
    struct RTF_t *rtf = rtf_crea_de_documento(lineas);
    arr_DestruyeCADENA(&lineas);
    struct RTFText_t *texto = rtftext_creaStaticMultilinea("rtf", 70, &rtf);
    struct Componente_t *comp = rtftext_getComp(texto);
    std::u16string plano = comp_getTexto_u(comp);
    comp_destruye(&comp);
    return plano;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    error_interno_limpia_registro();
    std::u16string plano = lee(entrada, num_bytes);
    if (error_interno_num_informes() != 0)
        falla("outside input is read without reports");
    // Every character comes from at least one byte of the input (the line breaks included).
    if (plano.size() > num_bytes)
        falla("more characters than bytes");
    bool llano = true;
    for (size_t i = 0; i < num_bytes && llano; ++i)
        llano = !es_especial(entrada[i]);
    // Text without RTF's special characters is read as it stands.
    if (llano && plano.size() != num_bytes)
        falla("plain text was not kept whole");
    if (lee(entrada, num_bytes) != plano)
        falla("two readings differ");
    return 0;
}
