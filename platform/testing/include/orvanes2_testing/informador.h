// Where the kit's failures go: a replaceable reporter. Inside a GoogleTest test the default one
// fails that test at the test's own line; anywhere else (a host's own test program) it prints
// each failure and makes the process exit with a failure status when it ends.
#pragma once

#include <string>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace orv2_testing {

// A place in a test's source, taken where a call is written (a default argument).
// Default-made, it is no place (line 0).
#if defined(__cpp_lib_source_location)
using Lugar = std::source_location;
#else
// A standard library without std::source_location: the compiler's builtins give the same.
struct Lugar {
    static constexpr Lugar current(const char *fichero = __builtin_FILE(), unsigned linea = __builtin_LINE()) noexcept
    {
        return Lugar{fichero, linea};
    }
    constexpr const char *file_name() const noexcept { return fichero_; }
    constexpr unsigned line() const noexcept { return linea_; }
    const char *fichero_ = "";
    unsigned linea_ = 0;
};
#endif

class Informador {
public:
    virtual ~Informador() = default;
    // A failed expectation or action: `mensaje`, at `lugar` in the test (line 0: none known).
    virtual void fallo(const std::string &mensaje, const Lugar &lugar) = 0;
};

// Installs `informador` (borrowed; null: the default one) and returns the one before.
Informador *instala_informador(Informador *informador);
// Reports a failure through the installed reporter.
void informa_fallo(const std::string &mensaje, const Lugar &lugar = Lugar());

}  // namespace orv2_testing
