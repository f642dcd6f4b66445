/* Builds a small sample table of two functions, f and g, over two axes, x and y. The lesser
   constructors each create one array and return it to their caller: the values of an axis, the
   function names, or the values of one function. The last constructor ties the axis labels to
   those constructors. The lengths agree with each other: two x values by two y values give four
   values per function, and the names stand in the same order as the value arrays. */
CONSTRUCTOR(static ArrDouble *, cm_tabla1_valores_abscisa, (void))
{
    ArrDouble *valores;

    valores = arr_CreaDouble(2);
    arr_SetDouble(valores, 0, 0.0);
    arr_SetDouble(valores, 1, 10.0);
    return valores;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static ArrDouble *, cm_tabla1_valores_ordenada, (void))
{
    ArrDouble *valores;

    valores = arr_CreaDouble(2);
    arr_SetDouble(valores, 0, 0.0);
    arr_SetDouble(valores, 1, 1.0);
    return valores;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static ArrCadena *, cm_tabla1_nombre_funciones, (void))
{
    ArrCadena *cadenas;

    /* Starts empty and grows by appending, so the order of the calls sets the index: f is 0 and g
       is 1. */
    cadenas = arr_CreaCADENA(0);
    arr_AppendCADENA(cadenas, "f");
    arr_AppendCADENA(cadenas, "g");
    return cadenas;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static ArrDouble *, cm_tabla1_valores_funciones_0, (void))
{
    ArrDouble *valores;

    valores = arr_CreaDouble(4);
    arr_SetDouble(valores, 0, 1.0);
    arr_SetDouble(valores, 1, 2.0);
    arr_SetDouble(valores, 2, 3.0);
    arr_SetDouble(valores, 3, 4.0);
    return valores;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static ArrDouble *, cm_tabla1_valores_funciones_1, (void))
{
    ArrDouble *valores;

    valores = arr_CreaDouble(4);
    arr_SetDouble(valores, 0, 5.0);
    arr_SetDouble(valores, 1, 6.0);
    arr_SetDouble(valores, 2, 7.0);
    arr_SetDouble(valores, 3, 8.0);
    return valores;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static ArrPuntero(ArrDouble) *, cm_tabla1_valores_funciones, (void))
{
    ArrPuntero(ArrDouble) *valores_funciones;
    ArrDouble *valores_funcion;
    
    valores_funciones = arr_CreaPunteroTD(0, ArrDouble);
    
    /* Appended in the order of the names: 1.0 to 4.0 belong to f, 5.0 to 8.0 to g. */
    valores_funcion = cm_tabla1_valores_funciones_0();
    arr_AppendPunteroTD(valores_funciones, valores_funcion, ArrDouble);
    
    valores_funcion = cm_tabla1_valores_funciones_1();
    arr_AppendPunteroTD(valores_funciones, valores_funcion, ArrDouble);
    
    return valores_funciones;
}

/* ------------------------------------------------------------------------ */

CONSTRUCTOR(static struct fnc2pars_t *, cm_tabla1, (void))
{
    /* The constructors are passed by name and not called here, so this function builds no array
       itself. */
    return fnc2pars_crea_generado(
                    "x",
                    cm_tabla1_valores_abscisa,
                    "y",
                    cm_tabla1_valores_ordenada,
                    cm_tabla1_nombre_funciones,
                    cm_tabla1_valores_funciones);
}
