// A host's sibling program for the tests of the program module: its functions, what they were
// asked, and a family of programs installed in the scratch folder.
#pragma once

#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnrun.h>
#include <orvanes2_testing/sistema.h>

#include <string>

namespace orv2_pruebas {

// What the host's program functions answer.
struct ProgramaHost {
    const char16_t *nombre_base = u"calc";
    const char16_t *nombre = u"Calc";
    const char16_t *sin_abreviaturas = u"Calculadora";
    ULONG tipo_cliente = 0;
    const char *numero = nullptr;  // the number's text of kind 1; null: none
    const char16_t *descripcion = u"Cálculo de estructuras";
    const struct Imagen_t *icono = nullptr;
    const struct Imagen_t *imagen = nullptr;
};

// What they were asked: programs made and destroyed (one alive at most), and calls.
struct CuentaHost {
    int creados = 0;
    int destruidos = 0;
    int vivos_como_maximo = 0;
    int llamadas = 0;  // to any function other than the creator and destroyer
};

// The host's program object.
struct programa_t {
    int serie;
};

class PnrunPrueba : public PndlgtipPrueba {
protected:
    // Drive C in the scratch folder, the running program at C:\Familia\Calc\calc.exe.
    void SetUp() override;
    void TearDown() override;

    // Makes the file of the family's path (on drive C) in the scratch folder; `ejecutable`
    // gives it the permission to run.
    void instala(const std::string &ruta, bool ejecutable = true) const;
    // The scratch folder's form of a path on drive C ("C:\a\b" gives "<scratch>/a/b").
    std::string en_disco(const std::string &ruta) const;

    static ProgramaHost &programa();
    static CuentaHost &cuenta();
};

// The host's functions over `programa()`.
programa_t *crea_programa();
void destruye_programa(programa_t **programa);
WCHAR *nombre_base(programa_t *programa);
const WCHAR *nombre(programa_t *programa);
WCHAR *nombre_sin_abreviaturas(programa_t *programa);
ULONG tipo_cliente(programa_t *programa, char **numero);
const WCHAR *descripcion(programa_t *programa);
const struct Imagen_t *icono(programa_t *programa);
const struct Imagen_t *imagen(programa_t *programa);

}  // namespace orv2_pruebas
