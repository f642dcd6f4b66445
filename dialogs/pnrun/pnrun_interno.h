// What the files of the program module share: the host's program functions of one operation.
#pragma once

#include <orvanes2/pnrun.h>

namespace pnrun {

// The six functions of an executable's search, as the host gave them (any may be null).
struct i_funciones_busqueda_t {
    pnrun_FPtr_crea_programa crea;
    pnrun_FPtr_programa_texto_nuevo nombre_base;
    pnrun_FPtr_programa_texto nombre;
    pnrun_FPtr_programa_texto_nuevo nombre_sin_abreviaturas;
    pnrun_FPtr_programa_tipo_cliente tipo_cliente;
    pnrun_FPtr_programa_destruye destruye;
};

// Creates the program, finds its executable and destroys the program: a new path, found or
// the fallback, and whether it was found. A missing function is reported and nothing of the
// host's is called: null and FALSO.
WCHAR *i_path_ejecutable_programa(const i_funciones_busqueda_t &funciones, VOBOOL *existe);

}  // namespace pnrun
