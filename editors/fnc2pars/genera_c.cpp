// The table as generated C source that rebuilds it, the include files that source needs and
// the version of its form.
//
// fnc2pars_genera_c()
//  | Nombres                            N, A, O, F, V and V_i, composed lower-case names
//  | i_genera_c_arrdouble()             A, O and each V_i   > adoubgen_escribe_definicion_c()
//  |  | i_comprueba_rango_valor_c()     a pragma for a value beyond +-1e8
//  | acadegen_escribe_definicion_basica_c()   F
//  | i_genera_c_valores_funciones()     V, the array of the V_i
//  | the table's constructor            one formatted text, through fnc2pars_crea_generado
// with utilgen_escribe_separacion_funciones() after every step but the last.
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/ctxt.h>
#include <plataforma/matematicas.h>
#include <plataforma/utilagco.h>
#include <plataforma/utilgen.h>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace fnc2pars;

namespace {

// These are the same limits the edit panels use. Here they lead to a message in the generated
// source.
constexpr double valor_minimo_c = -100000000.0;
constexpr double valor_maximo_c = 100000000.0;

// A new 8-bit text of the platform, freed when it goes out of scope.
struct LiberaTexto {
    // `texto` is a parameter, so the address passed is that of a local copy. unique_ptr does not
    // call the deleter for a null pointer.
    void operator()(char *texto) const { vemostr_destruye(&texto); }
};
using Texto = std::unique_ptr<char, LiberaTexto>;

// Wraps the composed name at once, so the text has an owner from the moment it is returned.
Texto compuesto(const char *a, const char *b)
{
    return Texto(utilagco_nombre_compuesto_en_minusculas(a, b));
}

// The names the generated text uses.
struct Nombres {
    // Members are initialised in the order they are declared, and the other names are composed
    // from this one, so it must stay first.
    Texto tabla;               // N
    Texto abscisas;            // A
    Texto ordenadas;           // O
    Texto funciones;           // F
    Texto valores;             // V
    // Element `i` names the values of function `i`. The definitions and the calls to them both use
    // this index.
    std::vector<Texto> valores_funcion;  // V_i

    Nombres(const char *prefijo, const char *nombre, ULONG num_funciones)
        : tabla(compuesto(prefijo, nombre)), abscisas(compuesto(tabla.get(), "valores_abscisa")),
          ordenadas(compuesto(tabla.get(), "valores_ordenada")), funciones(compuesto(tabla.get(), "nombre_funciones")),
          valores(compuesto(tabla.get(), "valores_funciones"))
    {
        // If V were "v", two functions would give "v_0" and "v_1". With no functions the vector
        // stays empty.
        for (ULONG i = 0; i < num_funciones; ++i)
            valores_funcion.emplace_back(formatea("%s_%u", valores.get(), i));
    }
};

// Passed as a callback to the array writer. A value equal to a limit gives no message, while
// 100000001 gives the second one. The two cases exclude each other.
void i_comprueba_rango_valor_c(struct ctxt_t *contexto, double valor)
{
    if (ES_MENOR_PREC(valor, valor_minimo_c, i_fnc2pars_tolerancia) == CIERTO) {
        Texto aviso(formatea("El valor %f es inferior al valor m\xEDnimo permitido: %f", valor, valor_minimo_c));
        utilgen_escribe_pragma_version(contexto, aviso.get());
    }
    if (ES_MAYOR_PREC(valor, valor_maximo_c, i_fnc2pars_tolerancia) == CIERTO) {
        Texto aviso(formatea("El valor %f es superior al valor m\xE1ximo permitido: %f", valor, valor_maximo_c));
        utilgen_escribe_pragma_version(contexto, aviso.get());
    }
}

// The coordinates and the function values all go through here, so the same range check applies to
// each of them.
void i_genera_c_arrdouble(struct ctxt_t *contexto, const char *nombre, const ArrDouble *valores)
{
    adoubgen_escribe_definicion_c(contexto, nombre, 1, valores, i_comprueba_rango_valor_c, ctxt_escr_string,
                                  ctxt_escr_string_sin_salto_de_linea);
}

void i_genera_c_valores_funciones(const Nombres &nombres, struct ctxt_t *contexto)
{
    // The opening line is written in three pieces, and only the last one ends the line.
    ctxt_escr_string_sin_salto_de_linea("CONSTRUCTOR(static ArrPuntero(ArrDouble) *, ", contexto);
    ctxt_escr_string_sin_salto_de_linea(nombres.valores.get(), contexto);
    ctxt_escr_string(", (void))", contexto);
    ctxt_escr_string("{", contexto);
    ctxt_escr_string("    ArrPuntero(ArrDouble) *valores_funciones;", contexto);
    // With no functions the loop below writes nothing that uses this variable, so declaring it
    // would leave an unused local in the generated code.
    if (!nombres.valores_funcion.empty())
        ctxt_escr_string("    ArrDouble *valores_funcion;", contexto);
    ctxt_escr_string("    ", contexto);
    ctxt_escr_string("    valores_funciones = arr_CreaPunteroTD(0, ArrDouble);", contexto);
    // Each function adds one call and one append. For "v_0" and "v_1" the text calls v_0(),
    // appends its result, then does the same with v_1(), so the array keeps the order of the
    // functions.
    for (const Texto &valores_funcion : nombres.valores_funcion) {
        ctxt_escr_string("    ", contexto);
        Texto llamada(formatea("    valores_funcion = %s();", valores_funcion.get()));
        ctxt_escr_string(llamada.get(), contexto);
        ctxt_escr_string("    arr_AppendPunteroTD(valores_funciones, valores_funcion, ArrDouble);", contexto);
    }
    ctxt_escr_string("    ", contexto);
    ctxt_escr_string("    return valores_funciones;", contexto);
    ctxt_escr_string("}", contexto);
}

// The names go between quotes as C literals, so no name can break the source.
void i_genera_c_constructor_tabla(const struct fnc2pars_t *fnc2pars, const Nombres &nombres, struct ctxt_t *contexto)
{
    // Both escaped texts must stay alive until formatea() has read them, hence the named locals.
    Texto abscisa(utilagco_escapa_literal_c(fnc2pars->nombre_abscisa));
    Texto ordenada(utilagco_escapa_literal_c(fnc2pars->nombre_ordenada));
    // The arguments must follow the order of the placeholders: the table's name, then the
    // abscissa's name and array, the ordenada's name and array, the function names and the
    // function values.
    Texto constructor(formatea("CONSTRUCTOR(static struct fnc2pars_t *, %s, (void))\n"
                               "{\n"
                               "    return fnc2pars_crea_generado(\n"
                               "                    \"%s\",\n"
                               "                    %s,\n"
                               "                    \"%s\",\n"
                               "                    %s,\n"
                               "                    %s,\n"
                               "                    %s);\n"
                               "}",
                               nombres.tabla.get(), abscisa.get(), nombres.abscisas.get(), ordenada.get(),
                               nombres.ordenadas.get(), nombres.funciones.get(), nombres.valores.get()));
    ctxt_escr_string(constructor.get(), contexto);
}

}  // namespace

extern "C" {

void fnc2pars_genera_c(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre,
                       struct ctxt_t *contexto)
{
    i_fnc2pars_comprueba(fnc2pars);
    // I_PRESENTE stands on the left of each && so that it runs even after an earlier failure.
    // Every missing argument is reported in one call, not just the first.
    bool validos = I_PRESENTE(prefijo);
    validos = I_PRESENTE(nombre) && validos;
    validos = I_PRESENTE(contexto) && validos;
    if (fnc2pars == nullptr || !validos)
        return;
    // Every V_i referred to is defined: the value arrays are counted, not the names.
    ULONG num_funciones = arr_NumElemsPunteroTD(fnc2pars->valores_funciones, ArrDouble);
    // The names are composed once and shared by all the steps, so a definition and the references
    // to it cannot differ.
    Nombres nombres(prefijo, nombre, num_funciones);

    // Each piece is written before the one that refers to it, because a static function in C has
    // to be declared before its use: the V_i come before V, and the constructor of the table comes
    // last.
    i_genera_c_arrdouble(contexto, nombres.abscisas.get(), fnc2pars->valores_abscisa);
    utilgen_escribe_separacion_funciones(contexto);
    i_genera_c_arrdouble(contexto, nombres.ordenadas.get(), fnc2pars->valores_ordenada);
    utilgen_escribe_separacion_funciones(contexto);
    acadegen_escribe_definicion_basica_c(contexto, nombres.funciones.get(), 1, fnc2pars->nombre_funciones,
                                         ctxt_escr_string, ctxt_escr_string_sin_salto_de_linea);
    utilgen_escribe_separacion_funciones(contexto);
    // With no functions this loop writes neither definitions nor separators, and V becomes a
    // function that returns an empty array.
    for (ULONG i = 0; i < num_funciones; ++i) {
        i_genera_c_arrdouble(contexto, nombres.valores_funcion[i].get(),
                             arr_GetPunteroConTipo(fnc2pars->valores_funciones, i, ArrDouble));
        utilgen_escribe_separacion_funciones(contexto);
    }
    i_genera_c_valores_funciones(nombres, contexto);
    utilgen_escribe_separacion_funciones(contexto);
    i_genera_c_constructor_tabla(fnc2pars, nombres, contexto);
}

void fnc2pars_anyade_includes(const struct fnc2pars_t *fnc2pars, ArrCadena *includes)
{
    i_fnc2pars_comprueba(fnc2pars);
    // I_PRESENTE comes first so that a missing list is reported even when the table is null too.
    if (!I_PRESENTE(includes) || fnc2pars == nullptr)
        return;
    // The list does not depend on the table's content. The names are appended without looking for
    // ones already present, so a second call on the same array appends them again.
    for (const char *include : {"fnc2pars.hge", "arrclave.hge", "vemostr.h", "a_cadena.h", "a_punter.h", "a_double.h"})
        arr_AppendCADENA(includes, include);
}

ULONG fnc2pars_version_c(void)
{
    // The number is the same for every table, so editing the data does not change it.
    return 3;
}

}  // extern "C"
