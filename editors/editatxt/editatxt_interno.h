// The C-source viewer and editor's internal interface: the handle's layout, the file reader and
// writer (ficheros.cpp) and the process-wide highlighting sets (palabras.cpp).
//
// Save receptor block (24): the address of the panel's editor (8), the host's 8-bit path (8),
// the host's callback (8).
// Exit-handler blocks (8): the address of a set's pointer.
#pragma once

#include <orvanes2/editatxt.h>
#include <plataforma/ordenados.h>

struct editatxt_t {
    struct Componente_t *comp_titulo;  // of the last reader built through the handle, or null
    struct EditSint_t *editSint;       // of the last editor or reader, or null
};
static_assert(sizeof(editatxt_t) == 16);

namespace editatxt {

// What a missing or unreadable file shows.
inline constexpr char FICHERO_NO_ENCONTRADO[] = "<Fichero no encontrado>";

// A new text of the whole file (text mode), or a new "<Fichero no encontrado>".
char *i_lee_fichero_texto(const WCHAR *path);
// Writes `texto` to `path` without its CR bytes; true when the file was written whole (else
// the file I/O library warned, and the old file stays).
bool i_graba_fichero_texto(const char *path, const char *texto);
// The C word set and the user type set, built together the first time.
void i_dame_palabras_resaltadas(const acadorde_t **palabras_c, const acadorde_t **tipos_usuario);

}  // namespace editatxt
