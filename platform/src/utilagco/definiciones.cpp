// C definitions of constant arrays of doubles and of texts.
#define VO_ORIGEN "utilagco"

#include <plataforma/utilagco.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The shortest text that reads back as the same double, always a C floating constant.
std::string valor_c(double valor)
{
    // to_chars would write "nan" or "inf", which are not C constants; the macro names used instead
    // need <math.h> in the generated source.
    if (std::isnan(valor))
        return "NAN";
    if (std::isinf(valor))
        return valor > 0 ? "INFINITY" : "-INFINITY";
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer has room to spare.
    auto [fin, error] = std::to_chars(buf, buf + sizeof buf, valor);
    std::string texto(buf, error == std::errc() ? fin : buf);
    // 3.0 comes out as "3", which C would read as an int, so it becomes "3.0"; "1e+20" already has
    // an exponent and stays as it is.
    if (texto.find_first_of(".e") == std::string::npos)
        texto += ".0";
    return texto;
}

// Pairs the two output callbacks with the context they receive: texto takes pieces of a line,
// linea a whole line or its last piece.
struct Escritores {
    struct ctxt_t *contexto;
    utilagco_FPtr_escribe linea;
    utilagco_FPtr_escribe texto;

    void operator()(const std::string &linea_entera) const { linea(linea_entera.c_str(), contexto); }
};

// Asserts on each pointer separately and then tests all four, so the entry points can return
// before any output is written.
bool argumentos_presentes(const char *nombre, const void *array, utilagco_FPtr_escribe escribe_linea,
                          utilagco_FPtr_escribe escribe_texto)
{
    VO_ASSERT_NO_NULL(nombre);
    VO_ASSERT_NO_NULL(array);
    VO_ASSERT_NO_NULL(escribe_linea);
    VO_ASSERT_NO_NULL(escribe_texto);
    return nombre != nullptr && array != nullptr && escribe_linea != nullptr && escribe_texto != nullptr;
}

// "CONSTRUCTOR(static <tipo> *, <nombre>, (void))", "{", the declaration and an empty line.
void escribe_cabecera(const Escritores &escribe, const char *tipo, const char *nombre, const char *variable)
{
    // nombre is written as given, with no check that it is a C identifier.
    escribe.texto((std::string("CONSTRUCTOR(static ") + tipo + " *, ").c_str(), escribe.contexto);
    escribe.texto(nombre, escribe.contexto);
    escribe(", (void))");
    escribe("{");
    escribe(std::string("    ") + tipo + " *" + variable + ";");
    escribe("");
}

// variable must be the name given to escribe_cabecera, which declared it.
void escribe_final(const Escritores &escribe, const char *variable)
{
    escribe(std::string("    return ") + variable + ";");
    escribe("}");
}

}  // namespace

extern "C" {

// The generated function creates the array at its final size and then sets each element by index;
// an empty array gives arr_CreaDouble(0) and no set lines.
void adoubgen_escribe_definicion_c(struct ctxt_t *contexto, const char *nombre, int16_t opcion,
                                   const ArrDouble *valores, adoubgen_FPtr_comprueba_valor comprueba_valor,
                                   utilagco_FPtr_escribe escribe_linea, utilagco_FPtr_escribe escribe_texto)
{
    (void)opcion;
    if (!argumentos_presentes(nombre, valores, escribe_linea, escribe_texto))
        return;
    Escritores escribe{contexto, escribe_linea, escribe_texto};
    ULONG num = arr_NumElemsDouble(valores);
    escribe_cabecera(escribe, "ArrDouble", nombre, "valores");
    escribe("    valores = arr_CreaDouble(" + std::to_string(num) + ");");
    for (ULONG i = 0; i < num; ++i) {
        double valor = arr_GetDouble(valores, i);
        escribe("    arr_SetDouble(valores, " + std::to_string(i) + ", " + valor_c(valor) + ");");
        // The optional callback sees each value after its line has been written and cannot stop
        // the output.
        if (comprueba_valor != nullptr)
            comprueba_valor(contexto, valor);
    }
    escribe_final(escribe, "valores");
}

// Unlike the array of doubles, the generated one starts empty and grows by one append per element,
// so the order of the lines is the order of the elements.
void acadegen_escribe_definicion_basica_c(struct ctxt_t *contexto, const char *nombre, int16_t opcion,
                                          const ArrCadena *cadenas, utilagco_FPtr_escribe escribe_linea,
                                          utilagco_FPtr_escribe escribe_texto)
{
    (void)opcion;
    if (!argumentos_presentes(nombre, cadenas, escribe_linea, escribe_texto))
        return;
    Escritores escribe{contexto, escribe_linea, escribe_texto};
    escribe_cabecera(escribe, "ArrCadena", nombre, "cadenas");
    escribe("    cadenas = arr_CreaCADENA(0);");
    for (ULONG i = 0, num = arr_NumElemsCADENA(cadenas); i < num; ++i) {
        const char *cadena = arr_GetCADENA(cadenas, i);
        // A bare NULL keeps a null element distinct from an empty string, which is written as "".
        if (cadena == nullptr) {
            escribe("    arr_AppendCADENA(cadenas, NULL);");
            continue;
        }
        char *literal = utilagco_escapa_literal_c(cadena);
        escribe(std::string("    arr_AppendCADENA(cadenas, \"") + literal + "\");");
        // The escaped copy belongs to this iteration and is released once its line has been
        // written.
        vemostr_destruye(&literal);
    }
    escribe_final(escribe, "cadenas");
}

}  // extern "C"
