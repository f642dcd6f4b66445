// RTF values: made from RTF files, memory and the documents' lines; written to files and
// memory; compared and destroyed.
#define VO_ORIGEN "toolkit"

#include "rtf.h"
#include "textos.h"

#include "../comun/fichero_temporal.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/msglog.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

void avisa(const std::u16string &ruta, const char *fallo)
{
    std::u16string aviso = u"RTF " + ruta + u": " + tk::de_8bit(fallo);
    msg_guarda_aviso_u(aviso.c_str());
}

// The bytes of a regular file of at most the reader's limit; false (with the warning) else.
bool lee_fichero(const std::u16string &ruta, std::string &bytes)
{
    std::filesystem::path camino(tk::a_utf8(ruta));
    std::error_code error;
    if (!std::filesystem::is_regular_file(camino, error)) {
        avisa(ruta, "byte 0: not a file that can be read");
        return false;
    }
    // A failed file_size returns the largest uintmax_t, which is over the limit too, so error has
    // to be looked at to pick the right message.
    uintmax_t tamanyo = std::filesystem::file_size(camino, error);
    if (error || tamanyo > tk::BYTES_RTF_MAXIMOS) {
        avisa(ruta, error ? "byte 0: not a file that can be read" : "byte 16777216: longer than 16 MiB");
        return false;
    }
    std::ifstream fichero(camino, std::ios::binary);
    bytes.resize(static_cast<size_t>(tamanyo));
    // Reads exactly the bytes measured and then expects the end, so a file that shrank or grew
    // since file_size is refused. An empty file passes, with bytes empty.
    if (!fichero.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || fichero.peek() != EOF) {
        avisa(ruta, "byte 0: not a file that can be read");
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

struct RTF_t *rtf_lee_fichero_rtf(const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    std::string bytes;
    if (!lee_fichero(ruta, bytes))
        return nullptr;
    return tk::lee_rtf_con_aviso(bytes, ruta).release();
}

VOBOOL rtf_graba_fichero_rtf(const struct RTF_t *rtf, const WCHAR *ruta)
{
    VO_ASSERT_NO_NULL(rtf);
    VO_ASSERT_NO_NULL(ruta);
    if (rtf == nullptr || ruta == nullptr)
        return FALSO;
    std::string texto = tk::escribe_rtf(*rtf);
    comun::FicheroTemporal fichero(tk::a_utf8(ruta));
    // The order matters: termina runs only once the whole text has been written, and a failure at
    // any of the three steps ends in the same warning.
    if (!fichero.abierto() || !fichero.escribe(texto.data(), texto.size()) || !fichero.termina()) {
        avisa(ruta, "cannot be written; the file there is kept");
        return FALSO;
    }
    return CIERTO;
}

struct RTF_t *rtf_lee_memoria_rtf(const char *datos, size_t num_bytes)
{
    // A null pointer with zero bytes is an empty input and goes on to the reader; a null pointer
    // with a positive count is refused.
    bool presentes = datos != nullptr || num_bytes == 0;
    VO_ASSERT(presentes);
    if (!presentes)
        return nullptr;
    return tk::lee_rtf_con_aviso(std::string_view(datos != nullptr ? datos : "", num_bytes), u"(memoria)").release();
}

char *rtf_graba_memoria_rtf(const struct RTF_t *rtf)
{
    VO_ASSERT_NO_NULL(rtf);
    if (rtf == nullptr)
        return nullptr;
    return cad_copia_cadena(tk::escribe_rtf(*rtf).c_str());
}

VOBOOL rtf_son_iguales(const struct RTF_t *a, const struct RTF_t *b)
{
    // Two nulls are equal, but a null differs from a value, even from one with no text.
    if (a == nullptr || b == nullptr)
        return a == b ? CIERTO : FALSO;
    return a->parrafos == b->parrafos ? CIERTO : FALSO;
}

struct RTF_t *rtf_crea_de_documento(const ArrCadena *lineas)
{
    VO_ASSERT_NO_NULL(lineas);
    if (lineas == nullptr)
        return new RTF_t;
    std::string texto;
    // Each line gets a break, the last one too, and a null line counts as empty: "a", null, "b"
    // become "a\n\nb\n".
    for (ULONG i = 0; i < arr_NumElemsCADENA(lineas); ++i) {
        if (const char *linea = arr_GetCADENA(lineas, i))
            texto += linea;
        texto += '\n';
    }
    std::unique_ptr<RTF_t> valor = tk::lee_rtf_con_aviso(texto, u"(documento)");
    // Unlike the file and memory readers, this one gives an empty value when the text can't be
    // read, so the caller has a value to destroy in either case.
    return valor != nullptr ? valor.release() : new RTF_t;
}

void rtf_destruye(struct RTF_t **rtf)
{
    // Null is accepted at both levels, and the caller's pointer is cleared after the delete, so a
    // second call on the same variable does nothing.
    if (rtf == nullptr || *rtf == nullptr)
        return;
    delete *rtf;
    *rtf = nullptr;
}

}  // extern "C"
