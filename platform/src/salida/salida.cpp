// Exit handlers: each registered with the C runtime under its library's handle, and kept in a
// list so tests can run the pending ones early.
#define VO_ORIGEN "salida"

#include <plataforma/asercion.h>
#include <plataforma/salida.h>

extern "C" int __cxa_atexit(void (*funcion)(void *), void *argumento, void *dso);

namespace {

// A registration. The runtime holds it until the process ends or its library is unloaded;
// one already run early only frees itself then.
struct Manejador {
    salida_FPtr_manejador manejador;
    vemospy_bloque_t *bloque;
    bool pendiente;
    Manejador *anterior;  // the one registered before, while both are pending
    Manejador *siguiente;
};

// Plain pointers, never destroyed: handlers may run after static objects are gone.
Manejador *g_ultimo = nullptr;

void quita(Manejador *m)
{
    if (m->siguiente != nullptr)
        m->siguiente->anterior = m->anterior;
    else
        g_ultimo = m->anterior;
    if (m->anterior != nullptr)
        m->anterior->siguiente = m->siguiente;
    m->anterior = m->siguiente = nullptr;
}

void ejecuta(Manejador *m)
{
    quita(m);
    m->pendiente = false;
    m->manejador(m->bloque);
    vemospy_destruye_bloque(&m->bloque);
}

void al_salir(void *argumento)
{
    auto *m = static_cast<Manejador *>(argumento);
    if (m->pendiente)
        ejecuta(m);
    delete m;
}

}  // namespace

extern "C" {

void salida_anade_manejador(salida_FPtr_manejador manejador, vemospy_bloque_t *bloque, const char *origen,
                            int linea, void *dso)
{
    (void)origen;
    (void)linea;
    VO_ASSERT_NO_NULL(manejador);
    if (manejador == nullptr) {
        vemospy_destruye_bloque(&bloque);
        return;
    }
    auto *m = new Manejador{manejador, bloque, true, g_ultimo, nullptr};
    if (g_ultimo != nullptr)
        g_ultimo->siguiente = m;
    g_ultimo = m;
    __cxa_atexit(al_salir, m, dso);
}

void salida_ejecuta_manejadores(void)
{
    while (g_ultimo != nullptr)
        ejecuta(g_ultimo);
}

}  // extern "C"
