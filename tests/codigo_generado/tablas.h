/* The constructors of the tables that genera_tablas writes, in the order of its stream, and
   whether each holds a NaN (which no comparison within a tolerance calls equal). */
#ifndef TABLAS_H
#define TABLAS_H

#define TABLAS_GENERADAS {cm_tabla1, nombres, x_valores}
#define TABLAS_CON_NAN {0, 0, 1}

#endif
