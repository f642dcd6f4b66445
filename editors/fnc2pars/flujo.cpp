// The table in a data stream: written as version 1, read as version 0 or 1.
//
// fnc2pars_lee()
//  | the version byte                       above 1: reported, read as 1
//  | i_lee_nombre_version_0()               version 0: a name from a translated-name record
//  | i_lee_nombres_version_0()              version 0: the names of a pointer array of records
//  | i_lee_valores_funciones()              the untyped array read, moved into an ArrDouble one
//  | refused on a fault or a missing part   one report, what was read freed, null
//  | i_fnc2pars_crea()                      the table, checked
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/nomtradu.h>
#include <plataforma/vemosave.h>

using namespace fnc2pars;

namespace {

constexpr unsigned char version_actual = 1;

char *i_lee_nombre_version_0(struct vemosave_t *fichero)
{
    struct nomtradu_t *registro = nomtradu_lee(fichero);
    if (registro == nullptr)
        return nullptr;
    char *nombre = cad_copia_cadena(nomtradu_nombre_variable(registro));
    nomtradu_destruye(&registro);
    return nombre;
}

ArrCadena *i_lee_nombres_version_0(struct vemosave_t *fichero)
{
    ArrPuntero *registros = vemosave_lee_arr_punteros(fichero, nomtradu_lee);
    if (registros == nullptr)
        return nullptr;
    ArrCadena *nombres = arr_CreaCADENA(0);
    for (ULONG i = 0, num = arr_NumElemsPuntero(registros); i < num; ++i) {
        const struct nomtradu_t *registro = arr_GetPunteroConTipo(registros, i, struct nomtradu_t);
        arr_AppendCADENA(nombres, registro != nullptr ? nomtradu_nombre_variable(registro) : nullptr);
    }
    arr_DestruyeEstructurasConTipo(&registros, nomtradu_destruye, struct nomtradu_t);
    return nombres;
}

ArrPuntero *i_lee_valores_funciones(struct vemosave_t *fichero)
{
    ArrPuntero *leidos = vemosave_lee_arr_punteros(fichero, vemosave_lee_arr_double);
    if (leidos == nullptr)
        return nullptr;
    ArrPuntero *valores = arr_CreaPunteroConTipo(0, ArrDouble);
    arr_ConcatenaEstructurasConTipo(valores, leidos, NULL, ArrDouble);
    arr_DestruyePunteroConTipo(&leidos, ArrDouble);
    return valores;
}

// A function whose name or values came back null would make every later operation report:
// the stream is refused instead.
bool funciones_completas(const ArrCadena *nombre_funciones, const ArrPuntero *valores_funciones)
{
    if (nombre_funciones == nullptr || valores_funciones == nullptr)
        return true;  // a missing part: i_fnc2pars_crea reports it
    for (ULONG i = 0, num = arr_NumElemsCADENA(nombre_funciones); i < num; ++i) {
        if (arr_GetCADENA(nombre_funciones, i) == nullptr) {
            error_interno("(nombre_funcion) != NULL", VO_ORIGEN, __LINE__, 0);
            return false;
        }
    }
    for (ULONG i = 0, num = arr_NumElemsPuntero(valores_funciones); i < num; ++i) {
        if (arr_GetPunteroConTipo(valores_funciones, i, ArrDouble) == nullptr) {
            error_interno("(valores_funcion) != NULL", VO_ORIGEN, __LINE__, 0);
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" {

void fnc2pars_graba(const struct fnc2pars_t *fnc2pars, struct vemosave_t *fichero)
{
    i_fnc2pars_comprueba(fnc2pars);
    VO_ASSERT_NO_NULL(fichero);
    if (fnc2pars == nullptr || fichero == nullptr)
        return;
    vemosave_graba_uchar(version_actual, fichero);
    vemosave_graba_cadena(fnc2pars->nombre_abscisa, fichero);
    vemosave_graba_arr_double(fnc2pars->valores_abscisa, fichero);
    vemosave_graba_cadena(fnc2pars->nombre_ordenada, fichero);
    vemosave_graba_arr_double(fnc2pars->valores_ordenada, fichero);
    vemosave_graba_arr_cadenas(fnc2pars->nombre_funciones, fichero);
    vemosave_graba_arr_punteros(fnc2pars->valores_funciones, fichero, vemosave_graba_arr_double);
}

struct fnc2pars_t *fnc2pars_lee(struct vemosave_t *fichero)
{
    VO_ASSERT_NO_NULL(fichero);
    if (fichero == nullptr)
        return nullptr;
    unsigned char version = vemosave_lee_uchar(fichero);
    VO_ASSERT(version == 0 || version == 1);
    bool version_0 = version == 0;
    char *nombre_abscisa = version_0 ? i_lee_nombre_version_0(fichero) : vemosave_lee_cadena(fichero);
    ArrDouble *valores_abscisa = vemosave_lee_arr_double(fichero);
    char *nombre_ordenada = version_0 ? i_lee_nombre_version_0(fichero) : vemosave_lee_cadena(fichero);
    ArrDouble *valores_ordenada = vemosave_lee_arr_double(fichero);
    ArrCadena *nombre_funciones = version_0 ? i_lee_nombres_version_0(fichero) : vemosave_lee_arr_cadenas(fichero);
    ArrPuntero *valores_funciones = i_lee_valores_funciones(fichero);

    bool rechazado = vemosave_hay_error(fichero) == CIERTO;
    if (rechazado)
        error_interno("vemosave_hay_error(fichero) == FALSO", VO_ORIGEN, __LINE__, 0);
    else
        rechazado = !funciones_completas(nombre_funciones, valores_funciones);
    if (rechazado) {
        i_fnc2pars_destruye_partes(&nombre_abscisa, &valores_abscisa, &nombre_ordenada, &valores_ordenada,
                                   &nombre_funciones, &valores_funciones);
        return nullptr;
    }
    return i_fnc2pars_crea(&nombre_abscisa, &valores_abscisa, &nombre_ordenada, &valores_ordenada, &nombre_funciones,
                           &valores_funciones);
}

}  // extern "C"
