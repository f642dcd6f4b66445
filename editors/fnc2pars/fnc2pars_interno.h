// The table of functions of two variables and the operations the module's files share.
#pragma once

#include <orvanes2/fnc2pars.h>

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>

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
#define I_PRESENTE(puntero) error_interno_comprueba((puntero) != nullptr, "(" #puntero ") != NULL", VO_ORIGEN, __LINE__)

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

// ---- The edit list (lineas.cpp, edicion.cpp) ----
// The line functions get the table the list edits, a 16-bit value they do not read, and the
// line; a missing table is reported and gets the neutral answer.

enum class i_tipo_linea_t { NOMBRE_ABSCISA, VALOR_ABSCISA, NOMBRE_ORDENADA, VALOR_ORDENADA, FUNCION, NINGUNA };
// A line as a part of the table: its kind and the index of the value or function (0 for a name).
struct i_linea_fnc2pars_t {
    i_tipo_linea_t tipo;
    ULONG indice;
};
// A line beyond the last function is reported and is NINGUNA.
i_linea_fnc2pars_t i_clasifica_linea(const struct fnc2pars_t *fnc2pars, ULONG linea_fnc2pars);

ULONG i_fnc2pars_num_lineas(struct fnc2pars_t *fnc2pars, uint16_t no_usado);
// New wide texts (freed with widestr_destruye), or null.
WCHAR *i_fnc2pars_texto_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
VOBOOL i_fnc2pars_es_linea_correcta(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
WCHAR *i_fnc2pars_mensaje_error_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
VOBOOL i_fnc2pars_se_puede_borrar_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
void i_fnc2pars_borra_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
VOBOOL i_fnc2pars_se_puede_duplicar_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
void i_fnc2pars_duplica_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
ULONG i_fnc2pars_nivel_linea(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars);
ULONG i_fnc2pars_pasa_linea(struct fnc2pars_t *fnc2pars, ULONG linea);
VOBOOL i_fnc2pars_edita_con_panel(struct fnc2pars_t *fnc2pars, uint16_t no_usado, ULONG linea_fnc2pars,
                                  VOBOOL *edita_con_panel);
VOBOOL i_fnc2pars_cierto(struct fnc2pars_t *fnc2pars, uint16_t no_usado);

}  // namespace fnc2pars
