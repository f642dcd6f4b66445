// Reading a text file whole and writing an edited text without carriage returns.
#define VO_ORIGEN ORV2_ORIGEN("editatxt")

#include "editatxt_interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/directorio.h>
#include <plataforma/ficheros.h>
#include <plataforma/memoria.h>
#include <plataforma/msglog.h>

#include <string>

namespace editatxt {

char *i_lee_fichero_texto(const WCHAR *path)
{
    if (cdir_existe_fichero_UNICODE(path) != CIERTO)
        return cad_copia_cadena(FICHERO_NO_ENCONTRADO);
    // One that exists and does not open is shown as missing; the library's warning says why.
    FicheroLC_t *fichero = f_lc_fopen_u(path, "rt", VO_ORIGEN, __LINE__);
    if (fichero == nullptr)
        return cad_copia_cadena(FICHERO_NO_ENCONTRADO);
    // The size in size_t: no file's size wraps round into a small buffer.
    double bytes = lc_tamanyo_fichero(fichero);
    size_t tamanyo = bytes < static_cast<double>(SIZE_MAX) ? static_cast<size_t>(bytes) : SIZE_MAX - 1;
    auto *texto = static_cast<char *>(vemospy_nousar_intenta_calloc(tamanyo + 1, 1, VO_ORIGEN, __LINE__));
    if (texto == nullptr) {
        lc_fclose(&fichero);
        std::u16string aviso = std::u16string(path) + u": too large to read (" + u"no memory for the whole file)";
        msg_guarda_aviso_u(aviso.c_str());
        return cad_copia_cadena(FICHERO_NO_ENCONTRADO);
    }
    size_t leidos = 0;
    while (leidos < tamanyo) {
        int c = f_getc_sin_error(fichero);
        if (f_lc_feof(fichero) != 0)
            break;
        texto[leidos++] = static_cast<char>(c);
    }
    texto[leidos] = '\0';
    lc_fclose(&fichero);
    // The memory service frees by size: give the host a string library copy of its own size.
    char *copia = cad_copia_cadena(texto);
    vemospy_nousar_free_pp(reinterpret_cast<void **>(&texto), tamanyo + 1);
    return copia;
}

bool i_graba_fichero_texto(const char *path, const char *texto)
{
    FicheroLC_t *fichero = f_lc_fopen(path, "wt", VO_ORIGEN, __LINE__);
    if (fichero == nullptr)
        return false;
    bool escrito = true;
    ULONG longitud = cad_longitud_cadena(texto);
    for (ULONG i = 0; i < longitud && escrito; ++i)
        if (texto[i] != '\r')
            escrito = f_lc_fputc(static_cast<unsigned char>(texto[i]), fichero) == CIERTO;
    return lc_fclose(&fichero) == CIERTO && escrito;
}

}  // namespace editatxt
