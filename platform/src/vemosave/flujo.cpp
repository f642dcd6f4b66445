// Data streams: in memory or over a file, their faults and bounded access to their bytes.
#define VO_ORIGEN "vemosave"

#include "flujo.h"

#include <plataforma/asercion.h>

#include <cstdio>
#include <cstring>

namespace vemosave_detalle {

namespace {

// These bytes and the 32-bit version after them form the 8-byte header of each stream.
const unsigned char cabecera[4] = {'V', 'O', 'S', 'V'};
// Bytes kept in memory before they go to the file being written.
constexpr size_t tamanyo_volcado = 64 * 1024;

// The storage of the last stream closed, kept (up to a limit) for the next one. A host that
// writes and reads many tables reuses one buffer instead of growing and releasing one each
// time, which also keeps the allocator from handing the memory back to the system and
// faulting it in again at the next stream.
thread_local std::vector<unsigned char> t_reserva;
// A larger buffer is freed with its stream instead of staying with the thread.
constexpr size_t reserva_maxima = 32 * 1024 * 1024;

std::vector<unsigned char> toma_reserva()
{
    // The swap leaves the reserve empty, so a second stream open on the same thread gets its own
    // buffer. Clearing drops the old bytes but keeps the capacity.
    std::vector<unsigned char> bytes;
    bytes.swap(t_reserva);
    bytes.clear();
    return bytes;
}

void devuelve_reserva(std::vector<unsigned char> &bytes)
{
    // The larger buffer is kept; after the swap the smaller one goes away with the stream being
    // closed.
    if (bytes.capacity() <= reserva_maxima && bytes.capacity() > t_reserva.capacity())
        t_reserva.swap(bytes);
}

bool presente(const vemosave_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    return fichero != nullptr;
}

// Does nothing for a memory stream, whose bytes must all stay in the buffer.
void vuelca(vemosave_t *fichero)
{
    if (fichero->fichero == nullptr || fichero->bytes.empty())
        return;
    if (!fichero->fichero->escribe(fichero->bytes.data(), fichero->bytes.size()))
        falla(fichero, VEMOSAVE_ERROR_FICHERO, fichero->volcados);
    // The block is counted and dropped even when the write failed, so memory stays bounded; the
    // fault already holds the offset where the block began.
    fichero->volcados += fichero->bytes.size();
    fichero->bytes.clear();
}

// A null destino makes a memory stream. If the file did not open, the header is still buffered,
// but the recorded fault stops later writes at puede_escribir.
vemosave_t *nuevo_escritura(std::unique_ptr<comun::FicheroTemporal> destino)
{
    auto *fichero = new vemosave_t;
    fichero->bytes = toma_reserva();
    fichero->fichero = std::move(destino);
    if (fichero->fichero != nullptr && !fichero->fichero->abierto())
        falla(fichero, VEMOSAVE_ERROR_FICHERO, 0);
    escribe(fichero, cabecera, sizeof cabecera);
    escribe_u32(fichero, VEMOSAVE_VERSION_FORMATO);
    return fichero;
}

vemosave_t *nuevo_lectura(std::vector<unsigned char> bytes)
{
    auto *fichero = new vemosave_t;
    fichero->modo = vemosave_t::Modo::lectura;
    fichero->bytes = std::move(bytes);
    comprueba_cabecera(fichero);
    return fichero;
}

// Reads the low byte first, whatever the host's byte order: 01 02 00 00 gives 513. The casts keep
// the shift by 24 out of signed arithmetic.
uint32_t u32_de(const unsigned char *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

// Only the first fault is kept, as later ones tend to follow from it. The constant false lets
// callers record and return in one statement.
bool falla(vemosave_t *fichero, vemosave_error_t error, size_t desplazamiento)
{
    if (fichero->error == VEMOSAVE_SIN_ERROR) {
        fichero->error = error;
        fichero->desplazamiento_error = desplazamiento;
    }
    return false;
}

bool puede_escribir(vemosave_t *fichero)
{
    if (!presente(fichero))
        return false;
    // Using a stream in the wrong mode also marks it as faulty, so later operations on it are
    // refused.
    if (fichero->modo != vemosave_t::Modo::escritura) {
        error_interno("stream open for writing", VO_ORIGEN, __LINE__, 0);
        return falla(fichero, VEMOSAVE_ERROR_USO, fichero->posicion);
    }
    return fichero->error == VEMOSAVE_SIN_ERROR;
}

// Does not look at mode or fault; callers go through puede_escribir first.
void escribe(vemosave_t *fichero, const void *bytes, size_t num)
{
    if (num == 0)
        return;
    const auto *inicio = static_cast<const unsigned char *>(bytes);
    fichero->bytes.insert(fichero->bytes.end(), inicio, inicio + num);
    // The limit is tested after the insertion, so one large block can take the buffer past it
    // before it is written out whole.
    if (fichero->bytes.size() >= tamanyo_volcado)
        vuelca(fichero);
}

void escribe_u32(vemosave_t *fichero, uint32_t valor)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(valor), static_cast<unsigned char>(valor >> 8),
                                    static_cast<unsigned char>(valor >> 16), static_cast<unsigned char>(valor >> 24)};
    escribe(fichero, bytes, sizeof bytes);
}

bool escribe_cuenta(vemosave_t *fichero, size_t cuenta)
{
    // marca_nulo stands for a null item, so a count with that value would be read back as null.
    if (cuenta >= marca_nulo) {
        error_interno("cuenta < 0xFFFFFFFF", VO_ORIGEN, __LINE__, 0);
        return falla(fichero, VEMOSAVE_ERROR_USO, fichero->volcados + fichero->bytes.size());
    }
    escribe_u32(fichero, static_cast<uint32_t>(cuenta));
    return true;
}

bool puede_leer(vemosave_t *fichero)
{
    if (!presente(fichero))
        return false;
    if (fichero->modo != vemosave_t::Modo::lectura) {
        error_interno("stream open for reading", VO_ORIGEN, __LINE__, 0);
        return falla(fichero, VEMOSAVE_ERROR_USO, 0);
    }
    return fichero->error == VEMOSAVE_SIN_ERROR;
}

// Cannot wrap around, because posicion never passes the end: toma checks before advancing.
size_t restantes(const vemosave_t *fichero)
{
    return fichero->bytes.size() - fichero->posicion;
}

// The result points into the stream's own buffer and is valid until that buffer changes or the
// stream is closed. When too few bytes remain, none are consumed.
const unsigned char *toma(vemosave_t *fichero, size_t num)
{
    if (num > restantes(fichero)) {
        falla(fichero, VEMOSAVE_ERROR_FIN_DE_DATOS, fichero->posicion);
        return nullptr;
    }
    const unsigned char *bytes = fichero->bytes.data() + fichero->posicion;
    fichero->posicion += num;
    return bytes;
}

bool lee_cuenta(vemosave_t *fichero, size_t ancho_minimo, uint32_t *cuenta, bool *nulo)
{
    size_t inicio = fichero->posicion;
    const unsigned char *bytes = toma(fichero, 4);
    if (bytes == nullptr)
        return false;
    *cuenta = u32_de(bytes);
    *nulo = *cuenta == marca_nulo;
    // Refuses a count the remaining bytes cannot hold, before a caller sizes anything by it: with
    // 20 bytes left and ancho_minimo 8, 2 passes and 3 fails. Dividing avoids an overflowing
    // product, but ancho_minimo must not be zero.
    if (!*nulo && *cuenta > restantes(fichero) / ancho_minimo)
        return falla(fichero, VEMOSAVE_ERROR_FIN_DE_DATOS, inicio);
    return true;
}

// Resets position and fault first, so it can run again on a stream already used.
void comprueba_cabecera(vemosave_t *fichero)
{
    fichero->posicion = 0;
    fichero->error = VEMOSAVE_SIN_ERROR;
    fichero->desplazamiento_error = 0;
    if (fichero->bytes.size() < 8 || std::memcmp(fichero->bytes.data(), cabecera, sizeof cabecera) != 0) {
        falla(fichero, VEMOSAVE_ERROR_CABECERA, 0);
        return;
    }
    if (u32_de(fichero->bytes.data() + 4) != VEMOSAVE_VERSION_FORMATO) {
        falla(fichero, VEMOSAVE_ERROR_VERSION, 4);
        return;
    }
    fichero->posicion = 8;
}

}  // namespace vemosave_detalle

using namespace vemosave_detalle;

extern "C" {

struct vemosave_t *vemosave_crea_memoria(void)
{
    return nuevo_escritura(nullptr);
}

void vemosave_rebobina(struct vemosave_t *fichero)
{
    if (!presente(fichero))
        return;
    // A file stream cannot be rewound, since the blocks already written out are no longer in
    // memory.
    VO_ASSERT(fichero->fichero == nullptr);
    if (fichero->fichero != nullptr)
        return;
    fichero->modo = vemosave_t::Modo::lectura;
    comprueba_cabecera(fichero);
}

struct vemosave_t *vemosave_abre_memoria(const void *bytes, size_t num_bytes)
{
    VO_ASSERT(bytes != NULL || num_bytes == 0);
    if (bytes == nullptr)
        num_bytes = 0;
    const auto *inicio = static_cast<const unsigned char *>(bytes);
    std::vector<unsigned char> copia = toma_reserva();
    // The bytes are copied, so the caller may release its own once this returns.
    copia.assign(inicio, inicio + num_bytes);
    return nuevo_lectura(std::move(copia));
}

// Loads the whole file at once. A file that cannot be read still gives a stream, with the fault
// set, so null only means a null path.
struct vemosave_t *vemosave_abre_fichero_lectura(const char *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    std::vector<unsigned char> bytes;
    std::FILE *fichero = std::fopen(ruta, "rb");
    bool leido = fichero != nullptr;
    if (fichero != nullptr) {
        unsigned char bloque[64 * 1024];
        size_t num;
        while ((num = std::fread(bloque, 1, sizeof bloque, fichero)) > 0)
            bytes.insert(bytes.end(), bloque, bloque + num);
        leido = std::ferror(fichero) == 0;
        std::fclose(fichero);
    }
    vemosave_t *flujo = nuevo_lectura(std::move(bytes));
    if (!leido) {
        // The header check may already have recorded a fault on the empty or partial data. It is
        // cleared because falla would otherwise keep it and hide the file error.
        flujo->error = VEMOSAVE_SIN_ERROR;
        falla(flujo, VEMOSAVE_ERROR_FICHERO, 0);
    }
    return flujo;
}

struct vemosave_t *vemosave_abre_fichero_escritura(const char *ruta)
{
    VO_ASSERT_NO_NULL(ruta);
    if (ruta == nullptr)
        return nullptr;
    return nuevo_escritura(std::make_unique<comun::FicheroTemporal>(ruta));
}

VOBOOL vemosave_cierra(struct vemosave_t **fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr || *fichero == nullptr)
        return FALSO;
    vemosave_t *flujo = *fichero;
    *fichero = nullptr;
    if (flujo->fichero != nullptr) {
        // After an earlier fault neither the last block nor termina is attempted. The order
        // matters: the remaining bytes must be written before the file is completed.
        if (flujo->error == VEMOSAVE_SIN_ERROR)
            vuelca(flujo);
        if (flujo->error == VEMOSAVE_SIN_ERROR && !flujo->fichero->termina())
            falla(flujo, VEMOSAVE_ERROR_FICHERO, flujo->volcados);
    }
    bool bien = flujo->error == VEMOSAVE_SIN_ERROR;
    // The buffer has to be handed over before the delete, which would free it.
    devuelve_reserva(flujo->bytes);
    delete flujo;  // an unfinished file is abandoned, the old one left as it was
    return bien ? CIERTO : FALSO;
}

VOBOOL vemosave_hay_error(const struct vemosave_t *fichero)
{
    // A null stream counts as faulty, so one check covers both cases.
    if (!presente(fichero))
        return CIERTO;
    return fichero->error != VEMOSAVE_SIN_ERROR ? CIERTO : FALSO;
}

vemosave_error_t vemosave_tipo_error(const struct vemosave_t *fichero)
{
    return presente(fichero) ? fichero->error : VEMOSAVE_ERROR_USO;
}

size_t vemosave_desplazamiento_error(const struct vemosave_t *fichero)
{
    return presente(fichero) ? fichero->desplazamiento_error : 0;
}

// Counts the bytes consumed by reading, header included; writing does not move it.
size_t vemosave_posicion(const struct vemosave_t *fichero)
{
    return presente(fichero) ? fichero->posicion : 0;
}

// The pointer is borrowed and includes the header; more writing or closing the stream can
// invalidate it. On failure the size is left at 0, unless num_bytes itself is null.
const unsigned char *vemosave_bytes(const struct vemosave_t *fichero, size_t *num_bytes)
{
    VO_ASSERT_NO_NULL(num_bytes);
    if (num_bytes == nullptr)
        return nullptr;
    *num_bytes = 0;
    if (!presente(fichero))
        return nullptr;
    VO_ASSERT(fichero->fichero == nullptr);
    if (fichero->fichero != nullptr)
        return nullptr;
    *num_bytes = fichero->bytes.size();
    return fichero->bytes.data();
}

}  // extern "C"
