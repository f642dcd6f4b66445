// The table in a printed listing: a line per coordinate, then a table per function with the
// abscissas along the top, the ordinates down the side and each value where they meet.
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/docuobj.h>

using namespace fnc2pars;

namespace {

constexpr ULONG estilo_cabecera = 4;
constexpr ULONG estilo_valor = 5;

// "name: v0, v1, ...".
void i_anade_linea_coordenada(const char *nombre, const ArrDouble *valores, struct Documento_t *documento)
{
    char *linea = formatea("%s:", nombre);
    for (ULONG i = 0, num = arr_NumElemsDouble(valores); i < num; ++i) {
        char *valor = formatea(i == 0 ? " %f" : ", %f", arr_GetDouble(valores, i));
        cad_concatena(&linea, valor);
        vemostr_destruye(&valor);
    }
    docuobj_anadeObjetoTexto(documento, linea, nullptr);
    vemostr_destruye(&linea);
}

void anade_celda(struct TablaDocumento_t *tabla, const char *texto, ULONG fila, ULONG columna, ULONG estilo)
{
    nousar_tabla_anade_celda(tabla, docuobj_creaCelda(texto), fila, columna, estilo, 0);
}

void anade_celda_valor(struct TablaDocumento_t *tabla, double valor, ULONG fila, ULONG columna, ULONG estilo)
{
    char *texto = formatea("%f", valor);
    anade_celda(tabla, texto, fila, columna, estilo);
    vemostr_destruye(&texto);
}

void i_anade_tabla_funcion(const char *nombre, const ArrDouble *valores, const ArrDouble *abscisas,
                           const ArrDouble *ordenadas, struct Documento_t *documento)
{
    struct TablaDocumento_t *tabla = nousar_tabla_crea(docuobj_destruye);
    anade_celda(tabla, nombre, 0, 0, estilo_cabecera);
    ULONG num_abscisas = arr_NumElemsDouble(abscisas);
    for (ULONG j = 0; j < num_abscisas; ++j)
        anade_celda_valor(tabla, arr_GetDouble(abscisas, j), 0, j + 1, estilo_cabecera);
    for (ULONG o = 0, num = arr_NumElemsDouble(ordenadas); o < num; ++o)
        anade_celda_valor(tabla, arr_GetDouble(ordenadas, o), o + 1, 0, estilo_cabecera);
    // The row of a value is its ordinate, the column its abscissa. A table without abscissas
    // (its invariants already reported) has nowhere to place them.
    for (ULONG p = 0, num = num_abscisas > 0 ? arr_NumElemsDouble(valores) : 0; p < num; ++p)
        anade_celda_valor(tabla, arr_GetDouble(valores, p), p / num_abscisas + 1, p % num_abscisas + 1, estilo_valor);
    nousar_tabla_todas_las_lineas(tabla, 0);
    nousar_tabla_cerrar(tabla);
    docuobj_saltoDeLinea(documento);
    docuobj_anadeObjetoTabla(documento, &tabla, nullptr);
}

}  // namespace

extern "C" {

void fnc2pars_anyade_listado(const struct fnc2pars_t *fnc2pars, struct Documento_t *documento)
{
    i_fnc2pars_comprueba(fnc2pars);
    if (!I_PRESENTE(documento) || fnc2pars == nullptr)
        return;
    i_anade_linea_coordenada(fnc2pars->nombre_abscisa, fnc2pars->valores_abscisa, documento);
    i_anade_linea_coordenada(fnc2pars->nombre_ordenada, fnc2pars->valores_ordenada, documento);
    ULONG num_funciones = arr_NumElemsPunteroTD(fnc2pars->valores_funciones, ArrDouble);
    for (ULONG i = 0, num = arr_NumElemsCADENA(fnc2pars->nombre_funciones); i < num && i < num_funciones; ++i)
        i_anade_tabla_funcion(arr_GetCADENA(fnc2pars->nombre_funciones, i),
                              arr_GetPunteroConTipo(fnc2pars->valores_funciones, i, ArrDouble),
                              fnc2pars->valores_abscisa, fnc2pars->valores_ordenada, documento);
}

}  // extern "C"
