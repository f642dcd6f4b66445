// Fuzz entry point of the C-source viewer's file reader: the bytes as a file, read in text
// mode, give the reference text (CR LF as LF, up to the first NUL), never longer than the file.
#include <orvanes2/editatxt.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/msglog.h>

#include "../fichero_entrada.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void falla(const char *por_que)
{
    std::fprintf(stderr, "text file reader: %s\n", por_que);
    std::abort();
}

std::string referencia(const uint8_t *bytes, size_t num)
{
    std::string r;
    for (size_t i = 0; i < num && bytes[i] != 0; ++i) {
        if (bytes[i] == '\r' && i + 1 < num && bytes[i + 1] == '\n')
            continue;
        r += static_cast<char>(bytes[i]);
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    error_interno_limpia_registro();
    msg_limpia_avisos();
    const std::string ruta = orv2_fuzz::escribe_fichero_entrada("editatxt_texto", entrada, num_bytes);
    char *texto = editatxt_lee_fichero_texto(ruta.c_str());
    std::remove(ruta.c_str());
    if (texto == nullptr)
        falla("an existing file gives a text");
    if (error_interno_num_informes() != 0 || msg_num_avisos() != 0)
        falla("a readable file is read without reports or warnings");
    if (std::strlen(texto) > num_bytes)
        falla("the text is longer than the file");
    if (texto != referencia(entrada, num_bytes))
        falla("the text is not the file read in text mode");
    vemostr_destruye(&texto);
    return 0;
}
