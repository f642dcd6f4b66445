/* Matrix library: rows and columns of a matrix of doubles kept in an ArrDouble row after row
   (the value of row f, column c stands at f * num_columnas + c). Every operation takes the
   counts from before the change; a count that does not match the array, or a row or column
   out of range, is reported and the matrix is left as it was. */
#ifndef PLATAFORMA_MATRIZ_H
#define PLATAFORMA_MATRIZ_H

#include <plataforma/arrays.h>

VO_EXTERN_C_BEGIN

/* Inserts a row at `nueva_fila` (0 to num_filas). With `copia_origen` CIERTO it holds the
   values of row `fila_origen` (counted before the insertion), else zeros. */
void arrfidbl_inserta_fila(ULONG nueva_fila, ULONG num_filas, ULONG num_columnas, ArrDouble *valores,
                           VOBOOL copia_origen, ULONG fila_origen);
/* Inserts a column at `nueva_columna` (0 to num_columnas), likewise. */
void arrfidbl_inserta_columna(ULONG nueva_columna, ULONG num_columnas, ULONG num_filas, ArrDouble *valores,
                              VOBOOL copia_origen, ULONG columna_origen);
/* Removes row `fila`. */
void arrfidbl_borra_fila(ULONG fila, ULONG num_filas, ULONG num_columnas, ArrDouble *valores);
/* Removes column `columna`. */
void arrfidbl_borra_columna(ULONG columna, ULONG num_columnas, ULONG num_filas, ArrDouble *valores);

VO_EXTERN_C_END

#endif
