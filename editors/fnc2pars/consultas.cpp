// What a table defines, asked by composed lower-case C names; copies of its values; removal
// of functions; whether the host's elements define every function.
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/utilagco.h>

using namespace fnc2pars;

namespace {

#define PRESENTE(puntero) I_PRESENTE(puntero)

// The table is checked; it and every text argument are present.
bool argumentos_validos(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre)
{
    // PRESENTE stands to the left of && so that nombre is checked even when prefijo has already
    // failed. The table counts in the final answer too, so a true result lets callers dereference
    // all three.
    i_fnc2pars_comprueba(fnc2pars);
    bool validos = PRESENTE(prefijo);
    validos = PRESENTE(nombre) && validos;
    return fnc2pars != nullptr && validos;
}

// The index is also the function's position in valores_funciones: names and value arrays are
// parallel.
const char *nombre_funcion(const struct fnc2pars_t *fnc2pars, ULONG i)
{
    return arr_GetCADENA(fnc2pars->nombre_funciones, i);
}

// The coordinate whose composed name is `nombre`, abscissa first; null when neither.
const ArrDouble *coordenada_con_nombre(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre,
                                       VOBOOL *es_abscisa)
{
    // The flag is written on a match and left alone otherwise. The array returned is still the
    // table's: callers read or copy it and must not free it. If both coordinates composed to the
    // same name, the abscissa would win.
    if (i_nombre_compuesto_igual(prefijo, fnc2pars->nombre_abscisa, nombre) == CIERTO) {
        *es_abscisa = CIERTO;
        return fnc2pars->valores_abscisa;
    }
    if (i_nombre_compuesto_igual(prefijo, fnc2pars->nombre_ordenada, nombre) == CIERTO) {
        *es_abscisa = FALSO;
        return fnc2pars->valores_ordenada;
    }
    return nullptr;
}

// The key of the lookup in the host's elements: the composed name and the host's test,
// called with its own type.
struct ClaveFuncion {
    // Both fields are borrowed for a single search; the key owns neither the name nor the test.
    const char *nombre;
    fnc2pars_FPtr_fn2pcalc_define_variable_double define_variable;
};

// Adapts the array search's untyped callback to the host's test, with the array's element as first
// argument and the name taken from the key.
VOBOOL define_la_funcion(const void *elemento, const void *clave)
{
    const auto *funcion = static_cast<const ClaveFuncion *>(clave);
    return funcion->define_variable(elemento, funcion->nombre);
}

// Walks the functions in order; answers the first composed name that no element defines (new,
// freed with vemostr_destruye), or null when every one is defined. `completo` says whether
// the walk could be made at all.
char *primera_funcion_sin_definir(const struct fnc2pars_t *fnc2pars, const char *prefijo,
                                  const ArrPuntero *elementos,
                                  fnc2pars_FPtr_fn2pcalc_define_variable_double fncptr_fn2pcalc_define_variable_double,
                                  bool *completo)
{
    i_fnc2pars_comprueba(fnc2pars);
    bool validos = PRESENTE(fncptr_fn2pcalc_define_variable_double);
    validos = PRESENTE(prefijo) && validos;
    validos = PRESENTE(elementos) && validos;
    *completo = fnc2pars != nullptr && validos;
    // A null result has two meanings, and completo separates them: false when an argument was
    // missing, true when the walk found nothing undefined. A table without functions gives null
    // with completo true.
    if (!*completo)
        return nullptr;
    for (ULONG i = 0, num = arr_NumElemsCADENA(fnc2pars->nombre_funciones); i < num; ++i) {
        // Each round owns one composed name. It is handed to the caller when no element defines it
        // and freed before the next round otherwise; clave just points at it, so it must outlive
        // the search.
        char *compuesto = utilagco_nombre_compuesto_en_minusculas(prefijo, nombre_funcion(fnc2pars, i));
        ClaveFuncion clave{compuesto, fncptr_fn2pcalc_define_variable_double};
        if (nousar_arr_existe_puntero(elementos, nullptr, &clave, define_la_funcion, nullptr) == FALSO)
            return compuesto;
        vemostr_destruye(&compuesto);
    }
    return nullptr;
}

}  // namespace

// The stored name is the one composed with the prefix; nombre is compared as it arrives, so
// callers pass it already composed. A composition that yields null counts as different.
VOBOOL fnc2pars::i_nombre_compuesto_igual(const char *prefijo, const char *nombre_guardado, const char *nombre)
{
    char *compuesto = utilagco_nombre_compuesto_en_minusculas(prefijo, nombre_guardado);
    VOBOOL iguales = compuesto != nullptr ? cad_cadenas_iguales(compuesto, nombre) : FALSO;
    vemostr_destruye(&compuesto);
    return iguales;
}

extern "C" {

// Linear search that composes and frees one name per function until the first match. Coordinates
// are not looked at; fnc2pars_nombre_coordenada_igual answers for those.
VOBOOL fnc2pars_existe_funcion(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre)
{
    if (!argumentos_validos(fnc2pars, prefijo, nombre))
        return FALSO;
    for (ULONG i = 0, num = arr_NumElemsCADENA(fnc2pars->nombre_funciones); i < num; ++i) {
        if (i_nombre_compuesto_igual(prefijo, nombre_funcion(fnc2pars, i), nombre) == CIERTO)
            return CIERTO;
    }
    return FALSO;
}

VOBOOL fnc2pars_nombre_coordenada_igual(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre,
                                        VOBOOL *es_abscisa)
{
    if (!argumentos_validos(fnc2pars, prefijo, nombre))
        return FALSO;
    // The search writes to a local so that es_abscisa can be null, for a caller who just wants the
    // yes or no. When the answer is FALSO the caller's variable keeps its value.
    VOBOOL abscisa = FALSO;
    if (coordenada_con_nombre(fnc2pars, prefijo, nombre, &abscisa) == nullptr)
        return FALSO;
    if (es_abscisa != nullptr)
        *es_abscisa = abscisa;
    return CIERTO;
}

void fnc2pars_dame_limites_coordenada(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre,
                                      double *valor_minimo, double *valor_maximo)
{
    bool validos = argumentos_validos(fnc2pars, prefijo, nombre);
    // Each output is checked on its own: a missing one is skipped and the other is still filled.
    bool con_minimo = PRESENTE(valor_minimo);
    bool con_maximo = PRESENTE(valor_maximo);
    if (!validos)
        return;
    VOBOOL abscisa = FALSO;
    const ArrDouble *valores = coordenada_con_nombre(fnc2pars, prefijo, nombre, &abscisa);
    // A name that is neither coordinate is an internal error here, whereas
    // fnc2pars_nombre_coordenada_igual simply answers FALSO. The outputs stay as the caller left
    // them.
    if (valores == nullptr) {
        error_interno("", VO_ORIGEN, __LINE__, 0);
        return;
    }
    // The limits are the first and last elements, with no search, so they rely on the coordinate
    // being in ascending order: 0, 2.5, 10 gives 0 and 10, and a single value gives both limits.
    // An empty coordinate leaves the outputs untouched and must return before num - 1 is used as
    // an index.
    ULONG num = arr_NumElemsDouble(valores);
    if (num == 0)
        return;
    if (con_minimo)
        *valor_minimo = arr_GetDouble(valores, 0);
    if (con_maximo)
        *valor_maximo = arr_GetDouble(valores, num - 1);
}

void fnc2pars_obtener_valores(const struct fnc2pars_t *fnc2pars, const char *prefijo, const char *nombre_completo,
                              ArrDouble **abscisas, ArrDouble **ordenadas, ArrDouble **valores)
{
    i_fnc2pars_comprueba(fnc2pars);
    bool validos = PRESENTE(prefijo);
    validos = PRESENTE(nombre_completo) && validos && fnc2pars != nullptr;
    bool con_abscisas = PRESENTE(abscisas);
    bool con_ordenadas = PRESENTE(ordenadas);
    bool con_valores = PRESENTE(valores);
    if (!validos)
        return;
    // The coordinates are copied before the function is looked up, so the caller receives them
    // even when the name turns out to be unknown. Earlier contents of the outputs are overwritten,
    // not freed.
    if (con_abscisas)
        *abscisas = arr_CopiaDouble(fnc2pars->valores_abscisa);
    if (con_ordenadas)
        *ordenadas = arr_CopiaDouble(fnc2pars->valores_ordenada);
    if (!con_valores)
        return;
    // Works backwards from the composed name, on a copy because the argument is const: with prefix
    // "ab", "ab_fx" becomes "_fx" and then "fx". The prefix has to go first, as the underscore is
    // at the start only after that.
    char *nombre = cad_copia_cadena(nombre_completo);
    cad_suprime_subcadena_inicial(&nombre, prefijo);
    cad_suprime_subcadena_inicial(&nombre, "_");
    ULONG ind_funcion = arr_BuscarUnicaExCADENA(fnc2pars->nombre_funciones, nombre, cad_cadenas_iguales);
    vemostr_destruye(&nombre);
    const ArrDouble *encontrados = nullptr;
    // The position found among the names selects the value array. Without a match the pointer
    // stays null, and the caller gets a null *valores.
    if (ind_funcion != ORV2_INDICE_NINGUNO)
        encontrados = arr_GetPunteroConTipo(fnc2pars->valores_funciones, ind_funcion, ArrDouble);
    if (!PRESENTE(encontrados)) {
        *valores = nullptr;
        return;
    }
    *valores = arr_CopiaDouble(encontrados);
}

// Removes each function whose name the host's test accepts with CIERTO. The answer tells whether
// the table has no functions left, not whether anything was removed.
VOBOOL fnc2pars_elimina_funciones_con_nombre(struct fnc2pars_t *fnc2pars, const void *no_usado,
                                             fnc2pars_FPtr_nombre_funcion_cumple fncptr_nombre_funcion_cumple)
{
    (void)no_usado;
    i_fnc2pars_comprueba(fnc2pars);
    if (!PRESENTE(fncptr_nombre_funcion_cumple) || fnc2pars == nullptr)
        return FALSO;
    ULONG num_nombre_funciones = arr_NumElemsCADENA(fnc2pars->nombre_funciones);
    ULONG num_valores_funciones = arr_NumElemsPunteroTD(fnc2pars->valores_funciones, ArrDouble);
    VO_ASSERT(num_nombre_funciones == num_valores_funciones);
    // Names and value arrays stay paired: only the pairs both arrays hold are looked at.
    ULONG num_pares = num_nombre_funciones < num_valores_funciones ? num_nombre_funciones : num_valores_funciones;
    ULONG i = 0;
    // After a removal i stays put, because the next pair has moved into that position, and the
    // count drops instead. With three names of which the first two match, i is 0 for three rounds
    // while num_pares goes 3, 2, 1; the third name is kept and i reaches 1, which ends the loop.
    while (i < num_pares) {
        if (fncptr_nombre_funcion_cumple(nombre_funcion(fnc2pars, i)) != CIERTO) {
            ++i;
            continue;
        }
        // Both deletions use the same index in the same round; doing one without the other would
        // shift every later name onto another function's values.
        arr_BorrarCADENA(fnc2pars->nombre_funciones, i);
        arr_BorrarEstructuraConTipo(fnc2pars->valores_funciones, i, arr_DestruyeDouble, ArrDouble);
        --num_pares;
    }
    return i_fnc2pars_num_funciones(fnc2pars->nombre_funciones, fnc2pars->valores_funciones) == 0 ? CIERTO : FALSO;
}

VOBOOL fnc2pars_es_compatible_funcion_unitario(
    const struct fnc2pars_t *fnc2pars, const char *prefijo, const ArrPuntero *elementos,
    fnc2pars_FPtr_fn2pcalc_define_variable_double fncptr_fn2pcalc_define_variable_double)
{
    bool completo = false;
    char *sin_definir =
        primera_funcion_sin_definir(fnc2pars, prefijo, elementos, fncptr_fn2pcalc_define_variable_double, &completo);
    // Needs completo as well, since a missing argument also yields a null name and would otherwise
    // pass as compatible.
    bool compatible = completo && sin_definir == nullptr;
    vemostr_destruye(&sin_definir);
    return compatible ? CIERTO : FALSO;
}

// Names the first undefined function in table order, not all of them. Intended for a table that
// fnc2pars_es_compatible_funcion_unitario has rejected: if every function is defined there is no
// message, the check at the end fails and the result is null.
char *fnc2pars_mensaje_error_no_compatible_funcion_unitario(
    const struct fnc2pars_t *fnc2pars, const char *prefijo, const ArrPuntero *elementos,
    fnc2pars_FPtr_fn2pcalc_define_variable_double fncptr_fn2pcalc_define_variable_double)
{
    bool completo = false;
    char *sin_definir =
        primera_funcion_sin_definir(fnc2pars, prefijo, elementos, fncptr_fn2pcalc_define_variable_double, &completo);
    if (!completo)
        return nullptr;
    char *mensaje = nullptr;
    // The accented letters are written as single-byte escapes, so the text stays 8-bit whatever
    // the encoding of the source. The name is freed after this, once the message has been
    // formatted from it.
    if (sin_definir != nullptr)
        mensaje = formatea("No existe la funci\xF3n double de 2 par\xE1metros '%s' en el selector pero si en el unitario.",
                           sin_definir);
    vemostr_destruye(&sin_definir);
    PRESENTE(mensaje);
    return mensaje;
}

}  // extern "C"
