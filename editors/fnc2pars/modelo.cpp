// The table itself: its invariants, construction, copies, destruction and comparison.
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>

using namespace fnc2pars;

namespace {

// Builds, checks, copies, compares and destroys the table of functions of two coordinates. The
// ways of making a table, by default, from callbacks or as a copy, prepare six separate parts and
// hand them to i_fnc2pars_crea, which takes ownership of them and checks the result. Destruction
// undoes this through i_fnc2pars_destruye_partes, which also clears up after a failed creation.
// The exported functions add argument and invariant checks around the internal ones. A broken
// invariant is reported but does not stop the operation.
#define CUMPLE(condicion) error_interno_comprueba((condicion), #condicion, VO_ORIGEN, __LINE__)
#define PRESENTE(puntero) I_PRESENTE(puntero)
// A part held at an address the caller gives.
#define PARTE(direccion) \
    error_interno_comprueba(*(direccion) != nullptr, "(" #direccion ") != NULL", VO_ORIGEN, __LINE__)

// Counts the arrays of values and not the names, so that i_fnc2pars_comprueba has two independent
// counts to compare.
ULONG num_valores(const ArrPuntero *valores_funciones)
{
    return arr_NumElemsPunteroTD(valores_funciones, ArrDouble);
}

const ArrDouble *valores_funcion(const ArrPuntero *valores_funciones, ULONG i)
{
    return arr_GetPunteroConTipo(valores_funciones, i, ArrDouble);
}

// The new array belongs to the caller, with all `num` elements set to `valor`.
ArrDouble *crea_valores(ULONG num, double valor)
{
    ArrDouble *valores = arr_CreaDouble(num);
    arr_InicializaDouble(valores, valor);
    return valores;
}

// Compares numbers within the tolerance used for the order of the lines. It serves for the
// coordinates directly and as the element comparison for the array of functions.
VOBOOL valores_iguales(const ArrDouble *valores1, const ArrDouble *valores2)
{
    return arr_SonIgualesDoubleConTolerancia(valores1, valores2, i_fnc2pars_tolerancia);
}

}  // namespace

// The rules of a table: both names present, at least two values per coordinate, at least one
// function, as many arrays of values as names, and one value per cell in each array. Apart from
// the return on a null table the results of the checks are not used, so one call can report
// several broken rules and the caller carries on.
void fnc2pars::i_fnc2pars_comprueba(const struct fnc2pars_t *fnc2pars)
{
    if (!PRESENTE(fnc2pars))
        return;
    PRESENTE(fnc2pars->nombre_abscisa);
    ULONG num_abscisas = arr_NumElemsDouble(fnc2pars->valores_abscisa);
    CUMPLE(num_abscisas >= 2);
    PRESENTE(fnc2pars->nombre_ordenada);
    ULONG num_ordenadas = arr_NumElemsDouble(fnc2pars->valores_ordenada);
    CUMPLE(num_ordenadas >= 2);
    ULONG num_funciones = i_fnc2pars_num_funciones(fnc2pars->nombre_funciones, fnc2pars->valores_funciones);
    CUMPLE(num_funciones >= 1);
    ULONG num_funciones_valores = num_valores(fnc2pars->valores_funciones);
    CUMPLE(num_funciones_valores == num_funciones);
    // Runs over the arrays of values and not the names, so a mismatch reported just above cannot
    // lead it past the end of valores_funciones.
    for (ULONG i = 0; i < num_funciones_valores; ++i) {
        ULONG num_valores_funcion = arr_NumElemsDouble(valores_funcion(fnc2pars->valores_funciones, i));
        // With 3 abscissas and 2 ordinates each function must hold 6 values. The index arithmetic
        // of the lines and of the listing rests on this.
        CUMPLE(num_valores_funcion == num_abscisas * num_ordenadas);
    }
}

// Works on the addresses of the parts, so it serves both for loose variables and for the fields of
// a table.
void fnc2pars::i_fnc2pars_destruye_partes(char **nombre_abscisa, ArrDouble **valores_abscisa, char **nombre_ordenada,
                                          ArrDouble **valores_ordenada, ArrCadena **nombre_funciones,
                                          ArrPuntero **valores_funciones)
{
    vemostr_destruye(nombre_abscisa);
    arr_DestruyeDouble(valores_abscisa);
    vemostr_destruye(nombre_ordenada);
    arr_DestruyeDouble(valores_ordenada);
    arr_DestruyeCADENA(nombre_funciones);
    // The array holds pointers to arrays, so the inner destructor is passed along; each function's
    // values go with it.
    arr_DestruyeEstructurasConTipo(valores_funciones, arr_DestruyeDouble, ArrDouble);
}

// Takes ownership of the six parts. If one of them is null the others are destroyed and null is
// returned, so the caller has nothing to release in that case. If one of the addresses is null,
// nothing is touched and the parts remain the caller's.
struct fnc2pars_t *fnc2pars::i_fnc2pars_crea(char **nombre_abscisa, ArrDouble **valores_abscisa, char **nombre_ordenada,
                                             ArrDouble **valores_ordenada, ArrCadena **nombre_funciones,
                                             ArrPuntero **valores_funciones)
{
    // Has to come first, because PARTE reads through these addresses.
    bool completa = PRESENTE(nombre_abscisa) && PRESENTE(valores_abscisa) && PRESENTE(nombre_ordenada) &&
                    PRESENTE(valores_ordenada) && PRESENTE(nombre_funciones) && PRESENTE(valores_funciones);
    if (!completa)
        return nullptr;
    // Every missing part is reported, not only the first.
    completa = PARTE(nombre_abscisa);
    // The check stands to the left of && on purpose: the other way round, an earlier failure would
    // short-circuit it and this part would go unreported.
    completa = PARTE(valores_abscisa) && completa;
    completa = PARTE(nombre_ordenada) && completa;
    completa = PARTE(valores_ordenada) && completa;
    completa = PARTE(nombre_funciones) && completa;
    completa = PARTE(valores_funciones) && completa;
    if (!completa) {
        i_fnc2pars_destruye_partes(nombre_abscisa, valores_abscisa, nombre_ordenada, valores_ordenada,
                                   nombre_funciones, valores_funciones);
        return nullptr;
    }
    auto *fnc2pars =
        static_cast<struct fnc2pars_t *>(vemospy_nousar_malloc(sizeof(struct fnc2pars_t), VO_ORIGEN, __LINE__));
    // From here the pointers pass to the table one by one. Callers such as i_fnc2pars_copia do not
    // destroy their variables afterwards.
    fnc2pars->nombre_abscisa =
        static_cast<char *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(nombre_abscisa)));
    fnc2pars->valores_abscisa = static_cast<ArrDouble *>(
        vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(valores_abscisa)));
    fnc2pars->nombre_ordenada =
        static_cast<char *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(nombre_ordenada)));
    fnc2pars->valores_ordenada = static_cast<ArrDouble *>(
        vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(valores_ordenada)));
    fnc2pars->nombre_funciones = static_cast<ArrCadena *>(
        vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(nombre_funciones)));
    fnc2pars->valores_funciones = static_cast<ArrPuntero *>(
        vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(valores_funciones)));
    // Must wait until all six fields are filled, since it reads them. A table that breaks a rule
    // is still returned.
    i_fnc2pars_comprueba(fnc2pars);
    return fnc2pars;
}

// A deep copy: the two tables share no memory and can be edited or destroyed separately. Since it
// ends in i_fnc2pars_crea, the copy is checked like any new table.
struct fnc2pars_t *fnc2pars::i_fnc2pars_copia(const struct fnc2pars_t *fnc2pars)
{
    if (!PRESENTE(fnc2pars))
        return nullptr;
    char *nombre_abscisa = cad_copia_cadena(fnc2pars->nombre_abscisa);
    ArrDouble *valores_abscisa = arr_CopiaDouble(fnc2pars->valores_abscisa);
    char *nombre_ordenada = cad_copia_cadena(fnc2pars->nombre_ordenada);
    ArrDouble *valores_ordenada = arr_CopiaDouble(fnc2pars->valores_ordenada);
    ArrCadena *nombre_funciones = arr_CopiaCADENA(fnc2pars->nombre_funciones);
    // Each function's array is duplicated with arr_CopiaDouble; copying only the pointers would
    // leave both tables owning the same values.
    ArrPuntero *valores_funciones = arr_CopiaEstructurasConTipo(fnc2pars->valores_funciones, arr_CopiaDouble, ArrDouble);
    return i_fnc2pars_crea(&nombre_abscisa, &valores_abscisa, &nombre_ordenada, &valores_ordenada, &nombre_funciones,
                           &valores_funciones);
}

// Does not check the invariants; fnc2pars_destruye does that before calling it.
void fnc2pars::i_fnc2pars_destruye(struct fnc2pars_t **fnc2pars)
{
    if (!PRESENTE(fnc2pars) || !PRESENTE(*fnc2pars))
        return;
    struct fnc2pars_t *tabla = *fnc2pars;
    // The parts go before the structure, because their addresses lie inside it.
    i_fnc2pars_destruye_partes(&tabla->nombre_abscisa, &tabla->valores_abscisa, &tabla->nombre_ordenada,
                               &tabla->valores_ordenada, &tabla->nombre_funciones, &tabla->valores_funciones);
    vemospy_nousar_free_pp(reinterpret_cast<void **>(fnc2pars), sizeof(struct fnc2pars_t));
}

VOBOOL fnc2pars::i_fnc2pars_iguales(const struct fnc2pars_t *fnc2pars1, const struct fnc2pars_t *fnc2pars2)
{
    bool presentes = PRESENTE(fnc2pars1);
    // Both arguments are checked even if the first is null, for the same reason as the order of &&
    // in i_fnc2pars_crea.
    presentes = PRESENTE(fnc2pars2) && presentes;
    if (!presentes)
        return FALSO;
    // Names have to match exactly, numbers within the tolerance. The functions are compared in
    // order, so the same ones in another order make a different table. The first difference ends
    // the comparison.
    bool iguales = cad_cadenas_iguales(fnc2pars1->nombre_abscisa, fnc2pars2->nombre_abscisa) == CIERTO &&
                   valores_iguales(fnc2pars1->valores_abscisa, fnc2pars2->valores_abscisa) == CIERTO &&
                   cad_cadenas_iguales(fnc2pars1->nombre_ordenada, fnc2pars2->nombre_ordenada) == CIERTO &&
                   valores_iguales(fnc2pars1->valores_ordenada, fnc2pars2->valores_ordenada) == CIERTO &&
                   arr_SonIgualesExactamenteCADENA(fnc2pars1->nombre_funciones, fnc2pars2->nombre_funciones) == CIERTO &&
                   arr_SonIgualesPunteroConTipo(fnc2pars1->valores_funciones, fnc2pars2->valores_funciones,
                                                valores_iguales, ArrDouble) == CIERTO;
    return iguales ? CIERTO : FALSO;
}

// The names decide how many functions there are. The array of values is not consulted, and whether
// it agrees is left to i_fnc2pars_comprueba.
ULONG fnc2pars::i_fnc2pars_num_funciones(const ArrCadena *nombre_funciones, const ArrPuntero *valores_funciones)
{
    (void)valores_funciones;
    return arr_NumElemsCADENA(nombre_funciones);
}

extern "C" {

// Creates the smallest table that meets the invariants: two abscissas, two ordinates and one
// function with 2 * 2 = 4 values. Both coordinates get the same name, so
// i_fnc2pars_es_linea_correcta rejects the two name lines until one is changed.
struct fnc2pars_t *fnc2pars_crea_por_defecto(void)
{
    char *nombre_abscisa = cad_copia_cadena("?????");
    // Two equal abscissas still pass the order check of the lines, because the four function
    // values are equal too. The same goes for the ordinates.
    ArrDouble *valores_abscisa = crea_valores(2, 0.0);
    char *nombre_ordenada = cad_copia_cadena("?????");
    ArrDouble *valores_ordenada = crea_valores(2, 0.0);
    ArrCadena *nombre_funciones = arr_CreaCADENA(0);
    arr_AppendCADENA(nombre_funciones, "?????");
    ArrPuntero *valores_funciones = arr_CreaPunteroConTipo(0, ArrDouble);
    // The array of values is created in the call itself: from then on valores_funciones owns it.
    arr_AppendPunteroConTipo(valores_funciones, crea_valores(4, 0.0), ArrDouble);
    return i_fnc2pars_crea(&nombre_abscisa, &valores_abscisa, &nombre_ordenada, &valores_ordenada, &nombre_funciones,
                           &valores_funciones);
}

// Each callback creates one part and gives it away. If one returns null, i_fnc2pars_crea destroys
// what the others made and the result is null.
struct fnc2pars_t *fnc2pars_crea_generado(const char *nombre_abscisa,
                                          fnc2pars_FPtr_crea_arrdouble_abscisa fncptr_crea_arrdouble_abscisa,
                                          const char *nombre_ordenada,
                                          fnc2pars_FPtr_crea_arrdouble_ordenada fncptr_crea_arrdouble_ordenada,
                                          fnc2pars_FPtr_crea_nombre_funciones fncptr_crea_nombre_funciones,
                                          fnc2pars_FPtr_crea_valores_funciones fncptr_crea_valores_funciones)
{
    // All six arguments are checked before anything is created, so the early return leaves nothing
    // to destroy.
    bool completos = PRESENTE(fncptr_crea_arrdouble_abscisa);
    completos = PRESENTE(fncptr_crea_arrdouble_ordenada) && completos;
    completos = PRESENTE(fncptr_crea_nombre_funciones) && completos;
    completos = PRESENTE(fncptr_crea_valores_funciones) && completos;
    bool nombres = PRESENTE(nombre_abscisa);
    nombres = PRESENTE(nombre_ordenada) && nombres;
    if (!completos || !nombres)
        return nullptr;
    // The names are copied because the table destroys its own; the caller keeps the strings it
    // passed.
    char *copia_abscisa = cad_copia_cadena(nombre_abscisa);
    ArrDouble *valores_abscisa = fncptr_crea_arrdouble_abscisa();
    char *copia_ordenada = cad_copia_cadena(nombre_ordenada);
    ArrDouble *valores_ordenada = fncptr_crea_arrdouble_ordenada();
    ArrCadena *nombre_funciones = fncptr_crea_nombre_funciones();
    ArrPuntero *valores_funciones = fncptr_crea_valores_funciones();
    return i_fnc2pars_crea(&copia_abscisa, &valores_abscisa, &copia_ordenada, &valores_ordenada, &nombre_funciones,
                           &valores_funciones);
}

struct fnc2pars_t *fnc2pars_copia(const struct fnc2pars_t *fnc2pars)
{
    return i_fnc2pars_copia(fnc2pars);
}

struct fnc2pars_t *fnc2pars_copia_generado(const struct fnc2pars_t *fnc2pars)
{
    return i_fnc2pars_copia(fnc2pars);
}

void fnc2pars_destruye(struct fnc2pars_t **fnc2pars)
{
    // The address is tested before what it points to. A null table ends here, before the
    // invariants are looked at.
    if (!PRESENTE(fnc2pars) || !PRESENTE(*fnc2pars))
        return;
    // The last chance to notice a table damaged by earlier edits: afterwards its parts are gone.
    // Destruction goes ahead whatever it finds.
    i_fnc2pars_comprueba(*fnc2pars);
    i_fnc2pars_destruye(fnc2pars);
}

void fnc2pars_destruye_generado(struct fnc2pars_t **fnc2pars)
{
    fnc2pars_destruye(fnc2pars);
}

// Checks the invariants of both tables before comparing them. A null table is equal to nothing,
// not even to another null.
VOBOOL fnc2pars_iguales(const struct fnc2pars_t *fnc2pars1, const struct fnc2pars_t *fnc2pars2)
{
    i_fnc2pars_comprueba(fnc2pars1);
    i_fnc2pars_comprueba(fnc2pars2);
    if (fnc2pars1 == nullptr || fnc2pars2 == nullptr)
        return FALSO;
    return i_fnc2pars_iguales(fnc2pars1, fnc2pars2);
}

}  // extern "C"
