// What the tests of the two-variable function tables share: tables described by value, their
// streams, and a clean environment that also fails a test leaving a table alive.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>

#include <orvanes2/fnc2pars.h>
#include <plataforma/vemosave.h>

#include <memory>
#include <string>
#include <vector>

namespace orv2_pruebas {

struct Funcion {
    std::string nombre;
    std::vector<double> valores;
};

// A table by value; names are 8-bit texts as stored.
struct Definicion {
    std::string abscisa;
    std::vector<double> abscisas;
    std::string ordenada;
    std::vector<double> ordenadas;
    std::vector<Funcion> funciones;
};

// x {0, 10}, y {0, 1}, f {1, 2, 3, 4}, g {5, 6, 7, 8}.
Definicion ejemplo();

// A new table of the definition, made with fnc2pars_crea_generado (a broken definition gives
// a table with the reports of its invariants left for the test).
struct fnc2pars_t *crea(const Definicion &definicion);

// A table owned by the test, destroyed at the end of the scope.
struct Tabla {
    struct fnc2pars_t *tabla = nullptr;

    Tabla() = default;
    explicit Tabla(struct fnc2pars_t *t) : tabla(t) {}
    explicit Tabla(const Definicion &definicion) : tabla(crea(definicion)) {}
    Tabla(const Tabla &) = delete;
    Tabla &operator=(const Tabla &) = delete;
    ~Tabla();
    struct fnc2pars_t *get() const { return tabla; }
};

using Bytes = std::vector<unsigned char>;

// The bytes of a stream in memory, header included.
Bytes bytes_de(const struct vemosave_t *fichero);
// The stream of `tabla` written alone, header included.
Bytes graba(const struct fnc2pars_t *tabla);
// The table read from `bytes` (a whole stream), or null.
struct fnc2pars_t *lee(const Bytes &bytes);
// The stream header.
Bytes cabecera();
// "56 4F 53 56" as bytes.
Bytes hex(const std::string &texto);
// A text written to the stream as a cadena: its length, then its bytes.
Bytes cadena(const std::string &texto);
Bytes operator+(Bytes a, const Bytes &b);

// The copies that fnc2pars_obtener_valores hands out, as vectors.
std::vector<double> valores(const ArrDouble *array);

// For runs of many inputs: the reports are recorded but not printed while it lives.
struct SinImprimirInformes {
    SinImprimirInformes();
    ~SinImprimirInformes();
};

class Fnc2parsPrueba : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    size_t bloques_al_empezar_ = 0;
};

}  // namespace orv2_pruebas
