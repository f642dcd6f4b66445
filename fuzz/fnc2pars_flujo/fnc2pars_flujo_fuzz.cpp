// Fuzz entry point of the two-variable function table's data stream: the bytes are a stream
// (header included) read with fnc2pars_lee. A refused stream must be reported; a table read
// is written and read again, and the second writing must equal the first byte for byte (not
// fnc2pars_iguales, which a NaN fails).
#include <orvanes2/fnc2pars.h>
#include <plataforma/asercion.h>
#include <plataforma/vemosave.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void falla(const char *por_que)
{
    std::fprintf(stderr, "fnc2pars stream: %s\n", por_que);
    std::abort();
}

std::vector<unsigned char> escrito(const struct fnc2pars_t *tabla)
{
    struct vemosave_t *fichero = vemosave_crea_memoria();
    fnc2pars_graba(tabla, fichero);
    size_t num = 0;
    const unsigned char *bytes = vemosave_bytes(fichero, &num);
    std::vector<unsigned char> copia(bytes, bytes + num);
    vemosave_cierra(&fichero);
    return copia;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    error_interno_limpia_registro();
    struct vemosave_t *fichero = vemosave_abre_memoria(entrada, num_bytes);
    struct fnc2pars_t *tabla = fnc2pars_lee(fichero);
    vemosave_cierra(&fichero);
    if (tabla == nullptr) {
        if (error_interno_num_informes() == 0)
            falla("a refused stream must be reported");
        error_interno_limpia_registro();
        return 0;
    }
    const std::vector<unsigned char> primero = escrito(tabla);
    struct vemosave_t *otra_vez = vemosave_abre_memoria(primero.data(), primero.size());
    struct fnc2pars_t *releida = fnc2pars_lee(otra_vez);
    vemosave_cierra(&otra_vez);
    if (releida == nullptr)
        falla("a table written could not be read back");
    if (escrito(releida) != primero)
        falla("a table read back writes other bytes");
    fnc2pars_destruye(&releida);
    fnc2pars_destruye(&tabla);
    error_interno_limpia_registro();  // a table that breaks its invariants is reported at every step
    return 0;
}
