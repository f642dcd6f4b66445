// The data stream object and the bounded byte access that every value reader and writer
// goes through.
#pragma once

#include <plataforma/vemosave.h>

#include "../comun/fichero_temporal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct vemosave_t {
    enum class Modo { escritura, lectura };
    Modo modo = Modo::escritura;
    // Written and not yet flushed to the file; or, when reading, the whole stream.
    std::vector<unsigned char> bytes;
    size_t posicion = 0;         // next byte to read
    size_t volcados = 0;         // bytes already flushed to the file being written
    vemosave_error_t error = VEMOSAVE_SIN_ERROR;
    size_t desplazamiento_error = 0;
    std::unique_ptr<comun::FicheroTemporal> fichero;  // owned; only when writing a file
};

namespace vemosave_detalle {

inline constexpr uint32_t marca_nulo = 0xFFFFFFFFu;

// Keeps the first fault; answers false so that readers can return it.
bool falla(vemosave_t *fichero, vemosave_error_t error, size_t desplazamiento);

// Writing: false (and nothing written) when the stream is missing, faulted or being read.
bool puede_escribir(vemosave_t *fichero);
void escribe(vemosave_t *fichero, const void *bytes, size_t num);
void escribe_u32(vemosave_t *fichero, uint32_t valor);
// A count or a length: the null mark is kept for null, so a larger one is refused.
bool escribe_cuenta(vemosave_t *fichero, size_t cuenta);

// Reading: false (and nothing read) when the stream is missing, faulted or being written.
bool puede_leer(vemosave_t *fichero);
size_t restantes(const vemosave_t *fichero);
// The next `num` bytes, borrowed, or null (a fault at the current offset) when they are not
// all there.
const unsigned char *toma(vemosave_t *fichero, size_t num);
// A u32 count or length; `nulo` receives whether it is the null mark. With `ancho_minimo`, a
// count whose elements (each at least that wide) cannot fit in what remains is a fault.
bool lee_cuenta(vemosave_t *fichero, size_t ancho_minimo, uint32_t *cuenta, bool *nulo);

// Checks the header at the start of a stream being read.
void comprueba_cabecera(vemosave_t *fichero);

}  // namespace vemosave_detalle
