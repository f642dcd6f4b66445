// Files read one character at a time, with the family's text mode, and files written through
// a temporary renamed over the target.
#define VO_ORIGEN "ficheros"

#include "../comun/fichero_temporal.h"
#include "../directorio/sistema.h"
#include "../toolkit/textos.h"
#include "../unicode/cp1252.h"

#include <plataforma/asercion.h>
#include <plataforma/ficheros.h>
#include <plataforma/msglog.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A handle that was opened successfully has either `lectura` or `escritura` set, not both, and the
// functions below tell its direction by which one is null.
struct FicheroLC_t {
    std::u16string ruta;  // as the caller gave it, for warnings
    bool texto = false;
    // Reading.
    std::FILE *lectura = nullptr;
    // Taken once when a file is opened for reading; for a file being written it stays 0.
    double tamanyo = 0;
    bool fin = false;
    // Writing.
    std::unique_ptr<comun::FicheroTemporal> escritura;
};

namespace {

void avisa(const std::u16string &ruta, const std::string &motivo)
{
    std::u16string aviso = ruta + u": " + tk::de_utf8(motivo);
    msg_guarda_aviso_u(aviso.c_str());
}

FicheroLC_t *abre(std::u16string ruta, const char *modo)
{
    // The mode must match one of these six texts exactly, so "a" or "r+" is refused. Only "rt"
    // turns on the line-end conversion: "r" reads plain bytes as "rb" does, and "wt" writes them
    // unchanged.
    std::string m(modo);
    bool leer = m == "r" || m == "rb" || m == "rt";
    bool escribir = m == "w" || m == "wb" || m == "wt";
    VO_ASSERT(leer || escribir);
    if (!leer && !escribir)
        return nullptr;
    std::optional<std::string> sistema = directorio_detalle::ruta_sistema(ruta);
    if (!sistema) {
        avisa(ruta, "the drive is not mapped");
        return nullptr;
    }
    auto f = std::make_unique<FicheroLC_t>();
    // The path is moved into the handle here, so warnings from this point on must use `f->ruta`.
    f->ruta = std::move(ruta);
    f->texto = m == "rt";
    if (escribir) {
        // The target isn't replaced until lc_fclose finishes the temporary.
        f->escritura = std::make_unique<comun::FicheroTemporal>(*sistema);
        if (!f->escritura->abierto()) {
            avisa(f->ruta, std::string("cannot be written: ") + std::strerror(errno));
            return nullptr;
        }
        return f.release();
    }
    // Without blocking, so a pipe or a device at the path cannot stall the open.
    int fd = ::open(sistema->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        avisa(f->ruta, std::string("cannot be read: ") + std::strerror(errno));
        return nullptr;
    }
    struct stat st {};
    // The check is made on the open descriptor rather than on the path, so the file examined is
    // the one that will be read. A directory can be opened read-only and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        avisa(f->ruta, "cannot be read: not a regular file");
        return nullptr;
    }
    // From here the stream owns the descriptor, and fclose closes both. If fdopen fails, the
    // descriptor still has to be closed by hand.
    f->lectura = ::fdopen(fd, "rb");
    if (f->lectura == nullptr) {
        ::close(fd);
        avisa(f->ruta, std::string("cannot be read: ") + std::strerror(errno));
        return nullptr;
    }
    f->tamanyo = static_cast<double>(st.st_size);
    return f.release();
}

}  // namespace

extern "C" {

FicheroLC_t *f_lc_fopen(const char *ruta, const char *modo, const char *origen, int linea)
{
    (void)origen;
    (void)linea;
    VO_ASSERT_NO_NULL(ruta);
    VO_ASSERT_NO_NULL(modo);
    if (ruta == nullptr || modo == nullptr)
        return nullptr;
    // The 8-bit path is taken as code page 1252 and widened, so both opening functions share the
    // same path handling.
    return abre(cp1252::a_utf16(std::string_view(ruta)), modo);
}

FicheroLC_t *f_lc_fopen_u(const WCHAR *ruta, const char *modo, const char *origen, int linea)
{
    (void)origen;
    (void)linea;
    VO_ASSERT_NO_NULL(ruta);
    VO_ASSERT_NO_NULL(modo);
    if (ruta == nullptr || modo == nullptr)
        return nullptr;
    return abre(ruta, modo);
}

double lc_tamanyo_fichero(FicheroLC_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    return fichero != nullptr ? fichero->tamanyo : 0;
}

// Returns a byte as 0 to 255, or -1 at the end, so a 0xFF byte (255) can't be mistaken for the
// end. A read error also gives -1 and marks the end, as does a handle opened for writing.
int f_getc_sin_error(FicheroLC_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr || fichero->lectura == nullptr) {
        if (fichero != nullptr)
            fichero->fin = true;
        return -1;
    }
    int c = std::getc(fichero->lectura);
    if (c == EOF) {
        fichero->fin = true;
        return -1;
    }
    // Text mode: CR LF reads as LF; a CR before anything else (or the end) stays.
    if (c == '\r' && fichero->texto) {
        // One character of lookahead decides: CR LF gives 10, while CR CR LF gives 13 and then 10,
        // because the second CR is pushed back and read again. After a CR that is the last byte,
        // the end is marked only by the next call.
        int siguiente = std::getc(fichero->lectura);
        if (siguiente == '\n')
            return '\n';
        if (siguiente != EOF)
            std::ungetc(siguiente, fichero->lectura);
    }
    return c;
}

// Turns true only after a read has run into the end, not on reading the last character.
int f_lc_feof(FicheroLC_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    return fichero != nullptr && fichero->fin ? 1 : 0;
}

VOBOOL f_lc_fputc(int caracter, FicheroLC_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr || fichero->escritura == nullptr)
        return FALSO;
    // Only the low 8 bits are written: 0x141 goes out as 0x41.
    unsigned char byte = static_cast<unsigned char>(caracter);
    return fichero->escritura->escribe(&byte, 1) ? CIERTO : FALSO;
}

// For a written file the result matters, since failures in putting it in place show up only here.
// The caller's pointer is null afterwards in either case, so a failed close can't be repeated;
// closing a null handle succeeds.
VOBOOL lc_fclose(FicheroLC_t **fichero)
{
    if (fichero == nullptr || *fichero == nullptr)
        return CIERTO;
    std::unique_ptr<FicheroLC_t> f(*fichero);
    *fichero = nullptr;
    if (f->lectura != nullptr) {
        std::fclose(f->lectura);
        return CIERTO;
    }
    // With no reading stream, the handle came from the writing branch of the open, so `escritura`
    // is set.
    if (f->escritura->termina())
        return CIERTO;
    avisa(f->ruta, "was not written; the old file stays as it was");
    return FALSO;
}

}  // extern "C"
