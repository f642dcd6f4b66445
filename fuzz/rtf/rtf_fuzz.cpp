// Fuzz entry point of the RTF reader over memory: a refusal leaves exactly one warning, and an
// accepted text writes RTF that reads back to an equal value.
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/msglog.h>
#include <plataforma/toolkit.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void falla(const char *por_que)
{
    std::fprintf(stderr, "RTF reader: %s\n", por_que);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    error_interno_limpia_registro();
    msg_limpia_avisos();
    struct RTF_t *valor = rtf_lee_memoria_rtf(reinterpret_cast<const char *>(entrada), num_bytes);
    if (error_interno_num_informes() != 0)
        falla("outside input is read without reports");
    if (valor == nullptr) {
        if (msg_num_avisos() != 1)
            falla("a refusal leaves one warning");
        return 0;
    }
    if (msg_num_avisos() != 0)
        falla("an accepted text leaves no warning");
    char *escrito = rtf_graba_memoria_rtf(valor);
    struct RTF_t *releido = rtf_lee_memoria_rtf(escrito, std::strlen(escrito));
    if (releido == nullptr)
        falla("what the writer writes is refused");
    if (rtf_son_iguales(valor, releido) != CIERTO)
        falla("what is written reads back as another value");
    rtf_destruye(&releido);
    rtf_destruye(&valor);
    vemostr_destruye(&escrito);
    return 0;
}
