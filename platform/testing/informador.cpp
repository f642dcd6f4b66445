// The reporter of the kit's failures, and its default: GoogleTest's test, or stderr and a
// failure status at exit.
#include <orvanes2_testing/informador.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace orv2_testing {

namespace {

// Sends the kit's failures to the installed reporter, or to the default one when none is
// installed. The default fails the running GoogleTest test; with no test running it prints to
// stderr and counts, and an exit handler makes the process end with a failure status.
unsigned g_fallos_fuera_de_pruebas = 0;

void sale_con_fallo()
{
    std::fprintf(stderr, "orvanes2_testing: %u failed expectation(s)\n", g_fallos_fuera_de_pruebas);
    // _Exit sets the status from inside an exit handler, where exit must not be called again; it
    // need not flush streams, so they are flushed first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

class InformadorPorDefecto : public Informador {
public:
    void fallo(const std::string &mensaje, const Lugar &lugar) override
    {
        const char *fichero = lugar.line() != 0 ? lugar.file_name() : nullptr;
        int linea = lugar.line() != 0 ? static_cast<int>(lugar.line()) : -1;
        if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
            ADD_FAILURE_AT(fichero, linea) << mensaje;
            return;
        }
        std::fprintf(stderr, "%s:%d: failure: %s\n", fichero != nullptr ? fichero : "(unknown)", linea,
                     mensaje.c_str());
        // Only the first failure registers the handler; later ones just raise the count.
        if (g_fallos_fuera_de_pruebas++ == 0)
            std::atexit(sale_con_fallo);
    }
};

InformadorPorDefecto g_por_defecto;
Informador *g_informador = &g_por_defecto;

}  // namespace

Informador *instala_informador(Informador *informador)
{
    // Null stands for the default reporter, so passing the answer back restores the previous one.
    Informador *antes = g_informador == &g_por_defecto ? nullptr : g_informador;
    g_informador = informador != nullptr ? informador : &g_por_defecto;
    return antes;
}

void informa_fallo(const std::string &mensaje, const Lugar &lugar)
{
    g_informador->fallo(mensaje, lugar);
}

}  // namespace orv2_testing
