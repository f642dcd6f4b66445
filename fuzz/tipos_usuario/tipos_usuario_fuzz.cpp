// Fuzz entry point of the line reader of the user type file: the bytes as a file give the
// reference lines (split at LF, a CR before it dropped, no empty line after a final LF, a NUL
// ending its line's text), and each goes into an ordered set as it comes.
#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/lineas.h>
#include <plataforma/msglog.h>

#include "../fichero_entrada.h"
#include <plataforma/ordenados.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void falla(const char *por_que)
{
    std::fprintf(stderr, "line reader: %s\n", por_que);
    std::abort();
}

std::vector<std::string> referencia(const uint8_t *bytes, size_t num)
{
    std::vector<std::string> lineas;
    size_t inicio = 0;
    for (size_t i = 0; i <= num; ++i) {
        if (i < num && bytes[i] != '\n')
            continue;
        if (i == num && inicio == num)
            break;
        std::string linea(reinterpret_cast<const char *>(bytes) + inicio, i - inicio);
        if (i < num && !linea.empty() && linea.back() == '\r')
            linea.pop_back();
        lineas.push_back(linea.substr(0, linea.find('\0')));
        inicio = i + 1;
    }
    return lineas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *entrada, size_t num_bytes)
{
    static const bool callado = (error_interno_set_imprime(FALSO), true);
    (void)callado;
    error_interno_limpia_registro();
    msg_limpia_avisos();
    const std::string ruta = orv2_fuzz::escribe_fichero_entrada("tipos_usuario", entrada, num_bytes);
    ArrCadena *lineas = lc_LeeFicheroTxt_con_lineas_largas(ruta.c_str());
    std::remove(ruta.c_str());
    if (lineas == nullptr)
        falla("a readable file gives its lines");
    if (error_interno_num_informes() != 0 || msg_num_avisos() != 0)
        falla("a readable file is read without reports or warnings");
    std::vector<std::string> esperadas = referencia(entrada, num_bytes);
    if (arr_NumElemsCADENA(lineas) != esperadas.size())
        falla("not the reference number of lines");
    acadorde_t *set = acadorde_crea(CIERTO);
    for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
        if (esperadas[i] != arr_GetCADENA(lineas, i))
            falla("a line is not the reference line");
        acadorde_inserta(set, arr_GetCADENA(lineas, i));
        if (acadorde_existe(set, arr_GetCADENA(lineas, i)) != CIERTO)
            falla("a line inserted is not in the set");
    }
    acadorde_destruye(&set);
    arr_DestruyeCADENA(&lineas);
    return 0;
}
