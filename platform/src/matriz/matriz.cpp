// Inserts and deletes rows and columns in a flat array of doubles. Each exported function
// describes the matrix as a Vista, whose lines are rows or columns, and passes it to inserta or
// borra. These check the shape and the indices, read the array into a vector, lay out the result
// through a second Vista and write it back. A failed check is reported and leaves the array as it
// was. The dimensions belong to the caller, who must adjust its own counts after a change.
#define VO_ORIGEN "matriz"

#include <plataforma/asercion.h>
#include <plataforma/matriz.h>

#include <cstdint>
#include <vector>

// Row and column changes of a row-major matrix, made on a copy of its values and written
// back through the array library, so the array is never left half changed.

namespace {

bool es_matriz(const ArrDouble *valores, ULONG num_lineas, ULONG longitud_linea)
{
    VO_ASSERT_NO_NULL(valores);
    if (valores == nullptr)
        return false;
    // The product is taken in 64 bits: 65536 by 65536 would wrap to 0 in 32 bits and match an
    // empty array.
    uint64_t num_valores = arr_NumElemsDouble(valores);
    VO_ASSERT(num_valores == uint64_t{num_lineas} * longitud_linea);
    return num_valores == uint64_t{num_lineas} * longitud_linea;
}

std::vector<double> lee(const ArrDouble *valores)
{
    std::vector<double> matriz(arr_NumElemsDouble(valores));
    for (ULONG i = 0; i < matriz.size(); ++i)
        matriz[i] = arr_GetDouble(valores, i);
    return matriz;
}

void escribe(ArrDouble *valores, const std::vector<double> &matriz)
{
    arr_ReduceTamanyoDouble(valores, 0);
    for (double valor : matriz)
        arr_AppendDouble(valores, valor);
}

// A row or a column, seen alike: a line of the matrix is a row, or a row of its transpose.
struct Vista {
    ULONG num_lineas;
    ULONG longitud_linea;
    bool traspuesta;

    size_t indice(ULONG linea, ULONG posicion) const
    {
        return traspuesta ? size_t{posicion} * num_lineas + linea : size_t{linea} * longitud_linea + posicion;
    }
};

void inserta(const Vista &vista, ULONG nueva_linea, ArrDouble *valores, VOBOOL copia_origen, ULONG linea_origen)
{
    if (!es_matriz(valores, vista.num_lineas, vista.longitud_linea))
        return;
    // Equal to the number of lines is allowed: the new line then goes after the last.
    VO_ASSERT(nueva_linea <= vista.num_lineas);
    if (nueva_linea > vista.num_lineas)
        return;
    if (copia_origen != FALSO) {
        VO_ASSERT(linea_origen < vista.num_lineas);
        if (linea_origen >= vista.num_lineas)
            return;
    }
    std::vector<double> antes = lee(valores);
    // Reading and writing need separate views, because an added column widens the stride and moves
    // the cells of later rows.
    Vista despues = vista;
    ++despues.num_lineas;
    std::vector<double> matriz(antes.size() + vista.longitud_linea);
    for (ULONG l = 0; l < despues.num_lineas; ++l)
        for (ULONG p = 0; p < vista.longitud_linea; ++p) {
            double valor = 0.0;
            // Lines past the new one come from one line earlier. Inserting column 1 without a copy
            // into {1, 2, 3, 4}, 2 by 2, gives {1, 0, 2, 3, 0, 4}.
            if (l != nueva_linea)
                valor = antes[vista.indice(l < nueva_linea ? l : l - 1, p)];
            else if (copia_origen != FALSO)
                valor = antes[vista.indice(linea_origen, p)];
            matriz[despues.indice(l, p)] = valor;
        }
    escribe(valores, matriz);
}

void borra(const Vista &vista, ULONG linea, ArrDouble *valores)
{
    if (!es_matriz(valores, vista.num_lineas, vista.longitud_linea))
        return;
    // This also rules out a matrix with no lines, so the subtractions below cannot wrap.
    VO_ASSERT(linea < vista.num_lineas);
    if (linea >= vista.num_lineas)
        return;
    std::vector<double> antes = lee(valores);
    Vista despues = vista;
    --despues.num_lineas;
    std::vector<double> matriz(antes.size() - vista.longitud_linea);
    for (ULONG l = 0; l < despues.num_lineas; ++l)
        for (ULONG p = 0; p < vista.longitud_linea; ++p)
            matriz[despues.indice(l, p)] = antes[vista.indice(l < linea ? l : l + 1, p)];
    escribe(valores, matriz);
}

}  // namespace

extern "C" {

void arrfidbl_inserta_fila(ULONG nueva_fila, ULONG num_filas, ULONG num_columnas, ArrDouble *valores,
                           VOBOOL copia_origen, ULONG fila_origen)
{
    inserta(Vista{num_filas, num_columnas, false}, nueva_fila, valores, copia_origen, fila_origen);
}

void arrfidbl_inserta_columna(ULONG nueva_columna, ULONG num_columnas, ULONG num_filas, ArrDouble *valores,
                              VOBOOL copia_origen, ULONG columna_origen)
{
    // A column of the matrix is a row of its transpose.
    inserta(Vista{num_columnas, num_filas, true}, nueva_columna, valores, copia_origen, columna_origen);
}

void arrfidbl_borra_fila(ULONG fila, ULONG num_filas, ULONG num_columnas, ArrDouble *valores)
{
    borra(Vista{num_filas, num_columnas, false}, fila, valores);
}

void arrfidbl_borra_columna(ULONG columna, ULONG num_columnas, ULONG num_filas, ArrDouble *valores)
{
    borra(Vista{num_columnas, num_filas, true}, columna, valores);
}

}  // extern "C"
