// Keeps one answer per identifier in a store shared by the whole process, and in a file once one
// has been named. Lookups use memory alone. Saving changes memory first, then merges the pending
// answers into the file and takes back everything the file then holds, which is how answers from
// other processes arrive.
#define VO_ORIGEN "gesaviso"

#include <plataforma/gesaviso.h>

#include <plataforma/asercion.h>

#include "fichero_avisos.h"

#include <optional>
#include <string>

using gesaviso_detalle::Contenido;
using gesaviso_detalle::Respuestas;

namespace {

struct Almacen {
    Respuestas respuestas;
    Respuestas sin_guardar;  // stored since the last write that reached the file
    std::optional<std::string> fichero;
    bool permite_preguntar = true;
};

Almacen &almacen()
{
    static Almacen a;
    return a;
}

}  // namespace

extern "C" {

// An identifier never stored reads as FALSO, the same as one stored with that value.
VOBOOL gesaviso_dame_valor_de_no_volver_a_mostrar(const char *id, VOBOOL *pregunta)
{
    VO_ASSERT_NO_NULL(pregunta);
    if (id == nullptr) {
        VO_ASSERT_NO_NULL(id);
        if (pregunta != nullptr)
            *pregunta = FALSO;
        return FALSO;
    }
    const Almacen &a = almacen();
    if (pregunta != nullptr)
        *pregunta = a.permite_preguntar ? CIERTO : FALSO;
    auto encontrada = a.respuestas.find(id);
    return encontrada != a.respuestas.end() ? encontrada->second : FALSO;
}

void gesaviso_graba_valor_de_no_volver_a_mostrar(const char *id, VOBOOL valor)
{
    if (id == nullptr) {
        VO_ASSERT_NO_NULL(id);
        return;
    }
    Almacen &a = almacen();
    a.respuestas[id] = valor;
    if (!a.fichero)
        return;
    // Another process may have stored answers in the file since: the write merges them in.
    a.sin_guardar[id] = valor;
    Contenido contenido;
    switch (gesaviso_detalle::actualiza_fichero(*a.fichero, a.sin_guardar, contenido)) {
    case gesaviso_detalle::Escritura::Escrito:
        // `sin_guardar` is emptied only on success; after a failure its answers stay and go out
        // with the next save.
        a.respuestas = std::move(contenido.respuestas);
        a.sin_guardar.clear();
        break;
    case gesaviso_detalle::Escritura::Ilegible: {
        bool fichero_legible = false;
        VO_ASSERT(fichero_legible);
        break;
    }
    case gesaviso_detalle::Escritura::Fallido: {
        bool escrito = false;
        VO_ASSERT(escrito);
        break;
    }
    }
}

void gesaviso_usa_fichero(const char *ruta)
{
    Almacen &a = almacen();
    // Pending answers were meant for the previous file and must not leak into the new one.
    a.sin_guardar.clear();
    if (ruta == nullptr) {
        // Without a file the answers already in memory remain, and later saves stay in memory.
        a.fichero.reset();
        return;
    }
    a.fichero = ruta;
    Contenido contenido;
    // A file that doesn't exist yet is fine and leaves the store empty.
    bool fichero_legible = gesaviso_detalle::lee_fichero(ruta, contenido) != gesaviso_detalle::Lectura::Ilegible;
    VO_ASSERT(fichero_legible);
    bool lineas_legibles = contenido.lineas_ilegibles.empty();
    VO_ASSERT(lineas_legibles);
    a.respuestas = std::move(contenido.respuestas);
}

void gesaviso_set_permite_preguntar(VOBOOL permite)
{
    almacen().permite_preguntar = permite != FALSO;
}

void gesaviso_reinicia(void)
{
    // Also forgets the file's path, but leaves the file itself untouched.
    almacen() = Almacen{};
}

}  // extern "C"
