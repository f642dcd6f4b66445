#define VO_ORIGEN "gesaviso"

#include <plataforma/gesaviso.h>

#include <plataforma/asercion.h>

#include "fichero_avisos.h"

#include <optional>
#include <string>

using gesaviso_detalle::Respuestas;

namespace {

struct Almacen {
    Respuestas respuestas;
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
    if (a.fichero) {
        bool escrito = gesaviso_detalle::escribe_fichero(*a.fichero, a.respuestas);
        VO_ASSERT(escrito);
    }
}

void gesaviso_usa_fichero(const char *ruta)
{
    Almacen &a = almacen();
    if (ruta == nullptr) {
        a.fichero.reset();
        return;
    }
    a.fichero = ruta;
    a.respuestas = gesaviso_detalle::lee_fichero(ruta);
}

void gesaviso_set_permite_preguntar(VOBOOL permite)
{
    almacen().permite_preguntar = permite != FALSO;
}

void gesaviso_reinicia(void)
{
    almacen() = Almacen{};
}

}  // extern "C"
