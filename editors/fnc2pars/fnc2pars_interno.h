// The table of functions of two variables and the operations the module's files share.
#pragma once

#include <orvanes2/fnc2pars.h>

#include <plataforma/arrays.h>

struct fnc2pars_t {
    char *nombre_abscisa;                       // owned
    ArrDouble *valores_abscisa;                 // owned, num_abscisas values
    char *nombre_ordenada;                      // owned
    ArrDouble *valores_ordenada;                // owned, num_ordenadas values
    ArrCadena *nombre_funciones;                // owned, one name per function
    ArrPuntero(ArrDouble) *valores_funciones;   // owned with its arrays, in the order of the names
};

// Internal names live in the module's namespace: the library links every module into one object.
namespace fnc2pars {

// Reports the condition "(puntero) != NULL" when `puntero` is null; answers whether it is
// present.
bool i_presente(bool presente, const char *condicion, int linea);
#define I_PRESENTE(puntero) ::fnc2pars::i_presente((puntero) != nullptr, "(" #puntero ") != NULL", __LINE__)

// Numbers closer than this are equal throughout the module.
inline constexpr double i_fnc2pars_tolerancia = 0.0001;

// Reports each broken invariant and goes on.
void i_fnc2pars_comprueba(const struct fnc2pars_t *fnc2pars);
// Builds a table from the addresses of its six parts, in field order, taking each over and
// clearing the caller's pointer, then checks it. A missing part is reported; nothing is
// built, the parts given are destroyed and the answer is null.
struct fnc2pars_t *i_fnc2pars_crea(char **nombre_abscisa, ArrDouble **valores_abscisa, char **nombre_ordenada,
                                   ArrDouble **valores_ordenada, ArrCadena **nombre_funciones,
                                   ArrPuntero **valores_funciones);
// Destroys the parts held at the six addresses (null parts tolerated) and clears them.
void i_fnc2pars_destruye_partes(char **nombre_abscisa, ArrDouble **valores_abscisa, char **nombre_ordenada,
                                ArrDouble **valores_ordenada, ArrCadena **nombre_funciones,
                                ArrPuntero **valores_funciones);
// A new deep copy, checked; a missing table is reported and gives null.
struct fnc2pars_t *i_fnc2pars_copia(const struct fnc2pars_t *fnc2pars);
// Destroys `*fnc2pars` and its parts and clears the pointer, without checking it.
void i_fnc2pars_destruye(struct fnc2pars_t **fnc2pars);
// The comparison without the invariant checks.
VOBOOL i_fnc2pars_iguales(const struct fnc2pars_t *fnc2pars1, const struct fnc2pars_t *fnc2pars2);
// The number of functions: the number of names.
ULONG i_fnc2pars_num_funciones(const ArrCadena *nombre_funciones, const ArrPuntero *valores_funciones);
// Whether the composed lower-case name of `prefijo` and `nombre_guardado` is `nombre`.
VOBOOL i_nombre_compuesto_igual(const char *prefijo, const char *nombre_guardado, const char *nombre);

}  // namespace fnc2pars
