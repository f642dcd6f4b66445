// The edit list's lines: which part of the table a line is, its text, whether it is valid and
// why not, and the deletion and duplication of lines (the function values follow the
// coordinates: a column per abscissa, a row per ordinate).
//
//   line 0                      abscissa name
//   1 .. na                     abscissa values
//   na + 1                      ordinate name
//   na + 2 .. na + no + 1       ordinate values
//   the next nf lines           functions
#define VO_ORIGEN ORV2_ORIGEN("fnc2pars")

#include "fnc2pars_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/unicode.h>
#include <plataforma/matematicas.h>
#include <plataforma/matriz.h>
#include <plataforma/utilagco.h>

#include <string>

namespace fnc2pars {

namespace {

// Turns a line number of the edit list into an answer or a change on the table. i_clasifica_linea
// reduces the number to a line type and an index inside its group, and the functions for text,
// validity, error message, deletion and duplication switch on that pair. Nothing is cached: the
// group sizes are read from the table on each call, so a line number is stale once a line has been
// added or removed. A coordinate and the function values along it have to change together, so
// deletion and duplication edit the coordinate array and then the matching row or column of the
// functions.
ULONG i_num_abscisas(const struct fnc2pars_t *f)
{
    return arr_NumElemsDouble(f->valores_abscisa);
}
ULONG i_num_ordenadas(const struct fnc2pars_t *f)
{
    return arr_NumElemsDouble(f->valores_ordenada);
}
ULONG i_num_funciones(const struct fnc2pars_t *f)
{
    return i_fnc2pars_num_funciones(f->nombre_funciones, f->valores_funciones);
}
ArrDouble *i_valores_funcion(const struct fnc2pars_t *f, ULONG k)
{
    return arr_GetPunteroConTipo(f->valores_funciones, k, ArrDouble);
}
// Counts the arrays of values, while i_num_funciones counts the names. Code that walks
// valores_funciones uses this one, so its index stays within the array it reads.
ULONG i_num_valores_funciones(const struct fnc2pars_t *f)
{
    return arr_NumElemsPunteroTD(f->valores_funciones, ArrDouble);
}

// Subtracts one group of lines from the line number.
void i_salta_lineas(ULONG lineas_saltar, ULONG *linea_fnc2pars)
{
    if (!I_PRESENTE(linea_fnc2pars))
        return;
    // ULONG is unsigned, so subtracting a larger group would wrap round to a huge line number.
    // i_clasifica_linea only gets here once the line is known to lie beyond the group.
    if (*linea_fnc2pars < lineas_saltar) {
        error_interno("*linea_fnc2pars >= lineas_saltar", VO_ORIGEN, __LINE__, 0);
        return;
    }
    *linea_fnc2pars -= lineas_saltar;
}

// The order check's index functions: (index along the line's coordinate, index along the
// other, count of the line's coordinate, count of the other) to the position in a function's
// values, which hold ordinate index * num_abscisas + abscissa index.
ULONG i_indice_valor_por_abscisa(ULONG indice, ULONG otro, ULONG num, ULONG)
{
    // With 3 abscissas, abscissa 2 at ordinate 1 is position 1 * 3 + 2 = 5.
    return otro * num + indice;
}
ULONG i_indice_valor_por_ordenada(ULONG indice, ULONG otro, ULONG, ULONG num_otro)
{
    // Here the line is an ordinate, so the row length is the count of the other coordinate.
    // Ordinate 1 at abscissa 2 of 3 gives 1 * 3 + 2 = 5, the same position the abscissa version
    // finds for that cell.
    return indice * num_otro + otro;
}
using i_indice_t = ULONG (*)(ULONG, ULONG, ULONG, ULONG);

// Whether the function's values along lines i - 1 and i of the coordinate are equal.
bool i_son_iguales_valores_coordenada(const ArrDouble *valores, ULONG i, ULONG num, ULONG num_otro,
                                      i_indice_t fncptr_indice_absoluto_matriz_valores)
{
    if (!I_PRESENTE(fncptr_indice_absoluto_matriz_valores))
        return true;
    // Needs i >= 1, since i - 1 would wrap at 0. For abscissa i = 2 in a table of 3 abscissas and
    // 2 ordinates, it compares position 1 with 2, then 4 with 5.
    for (ULONG k = 0; k < num_otro; ++k) {
        const double anterior = arr_GetDouble(valores, fncptr_indice_absoluto_matriz_valores(i - 1, k, num, num_otro));
        const double actual = arr_GetDouble(valores, fncptr_indice_absoluto_matriz_valores(i, k, num, num_otro));
        if (SON_IGUALES_PREC(anterior, actual, i_fnc2pars_tolerancia) != CIERTO)
            return false;
    }
    return true;
}

// The first function whose values differ along lines i - 1 and i, or none.
ULONG i_funcion_distinta(const struct fnc2pars_t *f, const ArrDouble *valores, const ArrDouble *otros, ULONG i,
                         i_indice_t indice)
{
    // The index returned is also used to look up the function's name, which relies on names and
    // values being kept in the same order and number.
    const ULONG num_funciones = i_num_valores_funciones(f);
    for (ULONG k = 0; k < num_funciones; ++k)
        if (!i_son_iguales_valores_coordenada(i_valores_funcion(f, k), i, arr_NumElemsDouble(valores),
                                              arr_NumElemsDouble(otros), indice))
            return k;
    return VO_ULONG_NINGUNO;
}

// A value may not be lower than the one before it. It may equal it, within the tolerance, only if
// all the functions hold equal values along both lines, because one coordinate cannot have two
// different results. This is what lets a freshly duplicated line count as valid until one of its
// function values is changed.
VOBOOL i_es_correcto_orden_coordenada(const struct fnc2pars_t *f, const ArrDouble *valores, const ArrDouble *otros,
                                      ULONG indice_coordenada, i_indice_t indice)
{
    if (indice_coordenada == 0) {
        VO_ASSERT(indice_coordenada > 0);
        return CIERTO;
    }
    // Only the previous neighbour is looked at. In 1, 3, 2 it is the third line that is marked
    // wrong, not the second, provided the tolerance is smaller than the gap.
    const double anterior = arr_GetDouble(valores, indice_coordenada - 1);
    const double actual = arr_GetDouble(valores, indice_coordenada);
    if (ES_MENOR_PREC(actual, anterior, i_fnc2pars_tolerancia) == CIERTO)
        return FALSO;
    if (SON_IGUALES_PREC(actual, anterior, i_fnc2pars_tolerancia) == CIERTO &&
        i_funcion_distinta(f, valores, otros, indice_coordenada, indice) != VO_ULONG_NINGUNO)
        return FALSO;
    return CIERTO;
}

// Null when the line is in order (reported), or for the first value (reported by the caller).
WCHAR *i_mensaje_error_orden_coordenada(const struct fnc2pars_t *f, const ArrDouble *valores, const ArrDouble *otros,
                                        ULONG indice_coordenada, i_indice_t indice, const WCHAR *palabra)
{
    // Repeats the tests of i_es_correcto_orden_coordenada in the same order, so the reason given
    // is the one that made the line invalid. A rule added to one has to be added to the other. The
    // index must be above 0, as the previous value is read straight away.
    const double anterior = arr_GetDouble(valores, indice_coordenada - 1);
    const double actual = arr_GetDouble(valores, indice_coordenada);
    if (ES_MENOR_PREC(actual, anterior, i_fnc2pars_tolerancia) == CIERTO)
        return copiaforu_formatea(u"El valor %f es menor que el valor %f", actual, anterior);
    if (SON_IGUALES_PREC(actual, anterior, i_fnc2pars_tolerancia) == CIERTO) {
        const ULONG k = i_funcion_distinta(f, valores, otros, indice_coordenada, indice);
        if (k != VO_ULONG_NINGUNO) {
            // The function names are 8-bit and the message is wide, so a temporary wide copy is
            // made and destroyed once the message has been formatted.
            WCHAR *nombre = unicode_convierte_ANSI_a_UNICODE(arr_GetCADENA(f->nombre_funciones, k));
            WCHAR *mensaje = copiaforu_formatea(u"La funci\u00F3n '%s' no posee valores iguales para la '%s' de valor %f",
                                                nombre, palabra, actual);
            widestr_destruye(&nombre);
            return mensaje;
        }
    }
    // Reached only when neither test fails, that is, when a message was asked for a line that is
    // in order.
    error_interno("", VO_ORIGEN, __LINE__, 0);
    return nullptr;
}

// Takes over the 8-bit text and destroys it after the conversion, so the result of formatea can be
// passed in directly. The caller must not use that text again and owns the wide one returned.
WCHAR *i_texto_ansi(char *texto)
{
    WCHAR *wide = unicode_convierte_ANSI_a_UNICODE(texto);
    vemostr_destruye(&texto);
    return wide;
}

// The one number format for coordinate lines and function lines, so the same value reads alike in
// both. The caller destroys the text.
char *i_texto_valor(double valor)
{
    return formatea("%f", valor);
}

// A new 8-bit text of the function line: "Función:  name ---> [v0,v1,...]".
char *i_texto_funcion(const struct fnc2pars_t *f, ULONG k)
{
    // The accented letter is written as its single 8-bit code because this text is still ANSI;
    // i_texto_ansi converts it later. The escape ends at the "n", which is not a hexadecimal
    // digit.
    char *texto = formatea("%s:  %s", "Funci\xF3n", arr_GetCADENA(f->nombre_funciones, k));
    cad_concatena(&texto, " ---> [");
    // The values come out in storage order, one ordinate after another: with 3 abscissas the first
    // three belong to the first ordinate.
    const ArrDouble *valores = i_valores_funcion(f, k);
    const ULONG num = arr_NumElemsDouble(valores);
    for (ULONG i = 0; i < num; ++i) {
        if (i > 0)
            cad_concatena(&texto, ",");
        char *valor = i_texto_valor(arr_GetDouble(valores, i));
        cad_concatena(&texto, valor);
        vemostr_destruye(&valor);
    }
    cad_concatena(&texto, "]");
    return texto;
}

using i_fncptr_fila_columna_t = void (*)(ULONG, ULONG, ULONG, ArrDouble *);
using i_fncptr_inserta_fila_columna_t = void (*)(ULONG, ULONG, ULONG, ArrDouble *, VOBOOL, ULONG);

// Every function loses row or column `indice`; the counts are those before the change.
void i_borra_fila_columna(const struct fnc2pars_t *f, ULONG indice, ULONG num, ULONG num_otro,
                          i_fncptr_fila_columna_t fncptr_borrar_fila_columna)
{
    if (!I_PRESENTE(fncptr_borrar_fila_columna))
        return;
    // The loop only changes the functions' values; the coordinate array and its count are the
    // caller's task. A null array of values is skipped.
    const ULONG num_funciones = i_num_valores_funciones(f);
    for (ULONG k = 0; k < num_funciones; ++k)
        if (ArrDouble *valores = i_valores_funcion(f, k); valores != nullptr)
            fncptr_borrar_fila_columna(indice, num, num_otro, valores);
}

// Every function gets a copy of row or column `origen` at `indice`.
void i_inserta_fila_columna(const struct fnc2pars_t *f, ULONG indice, ULONG num, ULONG num_otro, ULONG origen,
                            i_fncptr_inserta_fila_columna_t fncptr_insertar_fila_columna)
{
    if (!I_PRESENTE(fncptr_insertar_fila_columna))
        return;
    // `origen` is a position before the insertion. The callers insert right after it, at origen +
    // 1, so the source row or column is not shifted by the new one.
    const ULONG num_funciones = i_num_valores_funciones(f);
    for (ULONG k = 0; k < num_funciones; ++k)
        if (ArrDouble *valores = i_valores_funcion(f, k); valores != nullptr)
            fncptr_insertar_fila_columna(indice, num, num_otro, valores, 1, origen);
}

// Equal names make both name lines invalid at once, whichever of the two was edited last.
bool i_nombres_iguales(const struct fnc2pars_t *f)
{
    return cad_cadenas_iguales(f->nombre_abscisa, f->nombre_ordenada) == CIERTO;
}

// Looks at the clash of names before the form of the name, as i_fnc2pars_es_linea_correcta does,
// so two equal and well-formed names get the message that applies to them.
WCHAR *i_mensaje_nombre(const struct fnc2pars_t *f, const char *nombre)
{
    if (i_nombres_iguales(f))
        return widestr_copia(u"abscisas y ordenadas poseen el mismo nombre de variable");
    return utilagco_mensaje_identificador_no_valido_u(nombre);
}

}  // namespace

i_linea_fnc2pars_t i_clasifica_linea(const struct fnc2pars_t *fnc2pars, ULONG linea_fnc2pars)
{
    if (!I_PRESENTE(fnc2pars))
        return {i_tipo_linea_t::NINGUNA, 0};
    ULONG linea = linea_fnc2pars;
    // Sizes and types are parallel arrays: entry g of one describes entry g of the other, and
    // their order is the order of the lines on screen.
    const ULONG grupos[] = {1, i_num_abscisas(fnc2pars), 1, i_num_ordenadas(fnc2pars), i_num_funciones(fnc2pars)};
    const i_tipo_linea_t tipos[] = {i_tipo_linea_t::NOMBRE_ABSCISA, i_tipo_linea_t::VALOR_ABSCISA,
                                    i_tipo_linea_t::NOMBRE_ORDENADA, i_tipo_linea_t::VALOR_ORDENADA,
                                    i_tipo_linea_t::FUNCION};
    for (size_t g = 0; g < 5; ++g) {
        if (linea < grupos[g])
            return {tipos[g], linea};
        i_salta_lineas(grupos[g], &linea);
    }
    error_interno("", VO_ORIGEN, __LINE__, 0);
    return {i_tipo_linea_t::NINGUNA, 0};
}

ULONG i_fnc2pars_num_lineas(struct fnc2pars_t *fnc2pars, uint16_t)
{
    if (!I_PRESENTE(fnc2pars))
        return 0;
    return i_num_abscisas(fnc2pars) + i_num_ordenadas(fnc2pars) + 2 + i_num_funciones(fnc2pars);
}

// Returns a new wide text that the caller destroys, or null for a line that cannot be classified.
// The table is read only in the branches of a known type, which a null table never reaches.
WCHAR *i_fnc2pars_texto_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::NOMBRE_ABSCISA:
        return i_texto_ansi(formatea("%s:  %s", "Abscisa", fnc2pars->nombre_abscisa));
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        return i_texto_ansi(formatea("%s:  %s", "Ordenada", fnc2pars->nombre_ordenada));
    case i_tipo_linea_t::VALOR_ABSCISA:
    case i_tipo_linea_t::VALOR_ORDENADA: {
        const ArrDouble *valores =
            l.tipo == i_tipo_linea_t::VALOR_ABSCISA ? fnc2pars->valores_abscisa : fnc2pars->valores_ordenada;
        // The number is formatted apart and then indented, so the values stand under the name of
        // their coordinate. The inner text can go as soon as the outer one has been built.
        char *valor = i_texto_valor(arr_GetDouble(valores, l.indice));
        char *texto = formatea("        %s", valor);
        vemostr_destruye(&valor);
        return i_texto_ansi(texto);
    }
    case i_tipo_linea_t::FUNCION:
        return i_texto_ansi(i_texto_funcion(fnc2pars, l.indice));
    case i_tipo_linea_t::NINGUNA:
        break;
    }
    return nullptr;
}

VOBOOL i_fnc2pars_es_linea_correcta(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::NOMBRE_ABSCISA:
        return i_nombres_iguales(fnc2pars) ? FALSO : utilagco_es_identificador_valido_c(fnc2pars->nombre_abscisa);
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        return i_nombres_iguales(fnc2pars) ? FALSO : utilagco_es_identificador_valido_c(fnc2pars->nombre_ordenada);
    case i_tipo_linea_t::VALOR_ABSCISA:
        // The first value has no predecessor to compare with, so it is accepted before the order
        // check, which asserts an index above 0.
        if (l.indice == 0)
            return CIERTO;
        // The line's own coordinate goes first, the other second, and the index function has to
        // match that order. For ordinates all three are exchanged; mixing them would compare cells
        // of unrelated rows and columns.
        return i_es_correcto_orden_coordenada(fnc2pars, fnc2pars->valores_abscisa, fnc2pars->valores_ordenada, l.indice,
                                              i_indice_valor_por_abscisa);
    case i_tipo_linea_t::VALOR_ORDENADA:
        if (l.indice == 0)
            return CIERTO;
        return i_es_correcto_orden_coordenada(fnc2pars, fnc2pars->valores_ordenada, fnc2pars->valores_abscisa, l.indice,
                                              i_indice_valor_por_ordenada);
    case i_tipo_linea_t::FUNCION:
        // A function line depends on its name alone; its values are judged on the coordinate lines
        // they belong to.
        return utilagco_es_identificador_valido_c(arr_GetCADENA(fnc2pars->nombre_funciones, l.indice));
    case i_tipo_linea_t::NINGUNA:
        break;
    }
    return FALSO;
}

// Meant for lines that i_fnc2pars_es_linea_correcta rejects. A coordinate value that is in order
// has no reason to give, so it is reported as an internal error and null is returned.
WCHAR *i_fnc2pars_mensaje_error_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::NOMBRE_ABSCISA:
        return i_mensaje_nombre(fnc2pars, fnc2pars->nombre_abscisa);
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        return i_mensaje_nombre(fnc2pars, fnc2pars->nombre_ordenada);
    case i_tipo_linea_t::VALOR_ABSCISA:
    case i_tipo_linea_t::VALOR_ORDENADA: {
        // The first value is always valid: there is no reason to give.
        if (l.indice == 0) {
            error_interno("linea_fnc2pars > 0", VO_ORIGEN, __LINE__, 0);
            return nullptr;
        }
        // The same choice is made four times so that values, other coordinate, index function and
        // word all speak of the same axis.
        const bool abscisa = l.tipo == i_tipo_linea_t::VALOR_ABSCISA;
        return i_mensaje_error_orden_coordenada(
            fnc2pars, abscisa ? fnc2pars->valores_abscisa : fnc2pars->valores_ordenada,
            abscisa ? fnc2pars->valores_ordenada : fnc2pars->valores_abscisa, l.indice,
            abscisa ? i_indice_valor_por_abscisa : i_indice_valor_por_ordenada, abscisa ? u"abscisa" : u"ordenada");
    }
    case i_tipo_linea_t::FUNCION:
        return utilagco_mensaje_identificador_no_valido_u(arr_GetCADENA(fnc2pars->nombre_funciones, l.indice));
    case i_tipo_linea_t::NINGUNA:
        break;
    }
    return nullptr;
}

// The limits are the minimums i_fnc2pars_comprueba demands: two values per coordinate and one
// function must remain. With 3 abscissas one may go; with 2, none.
VOBOOL i_fnc2pars_se_puede_borrar_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::VALOR_ABSCISA:
        return i_num_abscisas(fnc2pars) > 2 ? CIERTO : FALSO;
    case i_tipo_linea_t::VALOR_ORDENADA:
        return i_num_ordenadas(fnc2pars) > 2 ? CIERTO : FALSO;
    case i_tipo_linea_t::FUNCION:
        return i_num_funciones(fnc2pars) > 1 ? CIERTO : FALSO;
    default:
        return FALSO;
    }
}

// For coordinate lines the minimum is not tested here, so i_fnc2pars_se_puede_borrar_linea has to
// be asked first. Only the function branch tests its own.
void i_fnc2pars_borra_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    // Taken before anything is removed, because the functions' values still have the old shape
    // when their row or column is deleted.
    const ULONG na = fnc2pars != nullptr ? i_num_abscisas(fnc2pars) : 0;
    const ULONG no = fnc2pars != nullptr ? i_num_ordenadas(fnc2pars) : 0;
    switch (l.tipo) {
    case i_tipo_linea_t::VALOR_ABSCISA:
        arr_BorrarDouble(fnc2pars->valores_abscisa, l.indice);
        // With 3 abscissas and 2 ordinates, deleting abscissa 1 takes positions 1 and 4 out of
        // each function, leaving 4 values for 2 * 2 cells.
        i_borra_fila_columna(fnc2pars, l.indice, na, no, arrfidbl_borra_columna);
        break;
    case i_tipo_linea_t::VALOR_ORDENADA:
        arr_BorrarDouble(fnc2pars->valores_ordenada, l.indice);
        // The counts are exchanged with respect to the abscissa case: the first is that of the
        // coordinate losing a line.
        i_borra_fila_columna(fnc2pars, l.indice, no, na, arrfidbl_borra_fila);
        break;
    case i_tipo_linea_t::FUNCION: {
        const ULONG num_lineas = i_num_funciones(fnc2pars);
        if (num_lineas <= 1) {
            VO_ASSERT(num_lineas > 1);
            break;
        }
        // Name and values are removed at the same index, so the functions after them stay paired.
        // The typed deletion is given arr_DestruyeDouble because the array holds pointers to whole
        // arrays of values.
        arr_BorrarCADENA(fnc2pars->nombre_funciones, l.indice);
        arr_BorrarEstructuraConTipo(fnc2pars->valores_funciones, l.indice, arr_DestruyeDouble, ArrDouble);
        break;
    }
    case i_tipo_linea_t::NOMBRE_ABSCISA:
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        error_interno("linea_fnc2pars > 0", VO_ORIGEN, __LINE__, 0);
        break;
    case i_tipo_linea_t::NINGUNA:
        break;
    }
}

// Unlike deletion there is no limit to test. The two name lines exist exactly once and cannot be
// repeated.
VOBOOL i_fnc2pars_se_puede_duplicar_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    switch (l.tipo) {
    case i_tipo_linea_t::VALOR_ABSCISA:
    case i_tipo_linea_t::VALOR_ORDENADA:
    case i_tipo_linea_t::FUNCION:
        return CIERTO;
    default:
        return FALSO;
    }
}

// The copy goes right after its original. A repeated coordinate value takes its function values
// with it, so the new line passes the order check, and the size of each function still matches the
// product of the two counts.
void i_fnc2pars_duplica_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG linea_fnc2pars)
{
    const i_linea_fnc2pars_t l = i_clasifica_linea(fnc2pars, linea_fnc2pars);
    // As in deletion, these are the counts before the insertion, which is the shape the functions
    // still have.
    const ULONG na = fnc2pars != nullptr ? i_num_abscisas(fnc2pars) : 0;
    const ULONG no = fnc2pars != nullptr ? i_num_ordenadas(fnc2pars) : 0;
    switch (l.tipo) {
    case i_tipo_linea_t::VALOR_ABSCISA:
        // Duplicating index 1 of 10, 20, 30 gives 10, 20, 20, 30; with 2 ordinates each function
        // then grows from 6 values to 8.
        arr_InsertarDouble(fnc2pars->valores_abscisa, l.indice + 1, arr_GetDouble(fnc2pars->valores_abscisa, l.indice));
        i_inserta_fila_columna(fnc2pars, l.indice + 1, na, no, l.indice, arrfidbl_inserta_columna);
        break;
    case i_tipo_linea_t::VALOR_ORDENADA:
        arr_InsertarDouble(fnc2pars->valores_ordenada, l.indice + 1,
                           arr_GetDouble(fnc2pars->valores_ordenada, l.indice));
        i_inserta_fila_columna(fnc2pars, l.indice + 1, no, na, l.indice, arrfidbl_inserta_fila);
        break;
    case i_tipo_linea_t::FUNCION: {
        // Copied first: the insertion may move the array's storage.
        char *nombre = arr_GetCopiaCADENA(fnc2pars->nombre_funciones, l.indice);
        arr_InsertarCADENA(fnc2pars->nombre_funciones, l.indice + 1, nombre);
        vemostr_destruye(&nombre);
        // The values are copied in full. Sharing the pointer would make an edit of one function
        // change the other, and destroying the table would free the same array twice.
        arr_InsertarPunteroConTipo(fnc2pars->valores_funciones, l.indice + 1,
                                   arr_CopiaDouble(i_valores_funcion(fnc2pars, l.indice)), ArrDouble);
        break;
    }
    case i_tipo_linea_t::NOMBRE_ABSCISA:
    case i_tipo_linea_t::NOMBRE_ORDENADA:
        error_interno("linea_fnc2pars > 0", VO_ORIGEN, __LINE__, 0);
        break;
    case i_tipo_linea_t::NINGUNA:
        break;
    }
}

ULONG i_fnc2pars_nivel_linea(struct fnc2pars_t *fnc2pars, uint16_t, ULONG)
{
    // Done only for the check on the table; the level is 0 for any line, since the list has no
    // nesting.
    I_PRESENTE(fnc2pars);
    return 0;
}

// Lines keep their number: there is no mapping between the one given and the one returned.
ULONG i_fnc2pars_pasa_linea(struct fnc2pars_t *, ULONG linea)
{
    return linea;
}

VOBOOL i_fnc2pars_edita_con_panel(struct fnc2pars_t *fnc2pars, uint16_t, ULONG, VOBOOL *edita_con_panel)
{
    I_PRESENTE(fnc2pars);
    // Without an output address there is nowhere to leave the answer, but the return value is
    // still CIERTO.
    if (!I_PRESENTE(edita_con_panel))
        return CIERTO;
    *edita_con_panel = CIERTO;
    return CIERTO;
}

// A constant answer that looks at neither argument, so it holds for a null table too.
VOBOOL i_fnc2pars_cierto(struct fnc2pars_t *, uint16_t)
{
    return CIERTO;
}

}  // namespace fnc2pars
