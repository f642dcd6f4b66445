// The function-table scene: the host's default table edited line by line in a tabulated list.
// The script names the abscissa "x" with the values 0 and 10, the ordinate "y" with 0 and 1,
// duplicates the ordinate 1 and makes the copy 2, names the function "f" and types two of its
// values, accepting each line; it prints the list and accepts. The host prints its table.
#include "escenas.h"

#include <orvanes2/fnc2pars.h>
#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/arrays.h>

#include <cstdio>
#include <string>

namespace {

using orv2_testing::Dialogo;

std::string valores(const ArrDouble *array)
{
    std::string texto;
    for (ULONG i = 0; i < arr_NumElemsDouble(array); ++i)
        texto += (i > 0 ? " " : "") + std::to_string(arr_GetDouble(array, i));
    return texto;
}

}  // namespace

bool escena_funcion()
{
    struct fnc2pars_t *tabla = fnc2pars_crea_por_defecto();
    orv2_testing::UsuarioGuion usuario;
    bool sin_invalidas = false;
    usuario.espera("demo_funcion", [&](Dialogo &d) {
        std::printf("\nthe script names the abscissa x (0, 10) and the ordinate y (0, 1), duplicates the ordinate 1 "
                    "and makes it 2,\nnames the function f and types two of its values, accepting each line\n");
        d.selecciona("fnc2pars", 0);
        d.escribe("nombre/nombre", "x");
        d.escribe("valores/valor_1", "10");
        d.pulsa("acepta_linea");
        d.selecciona("fnc2pars", 3);
        d.escribe("nombre/nombre", "y");
        d.escribe("valores/valor_1", "1");
        d.pulsa("acepta_linea");
        d.selecciona("fnc2pars", 5);
        d.pulsa("copiar");
        d.selecciona("fnc2pars", 6);
        d.escribe("coordenada/coordenada", "2");
        d.pulsa("acepta_linea");
        d.selecciona("fnc2pars", 7);
        d.escribe("nombre/nombre", "f");
        d.escribe("matriz/celda_1_1", "5");
        d.escribe("matriz/celda_2_0", "7");
        d.pulsa("acepta_linea");
        const std::string descripcion = d.describe();
        sin_invalidas = descripcion.find("invalida") == std::string::npos;
        std::printf("\n%s\n", descripcion.c_str());
        d.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_funcion", nullptr, u"Funci\u00F3n de dos variables",
                                                        fnc2pars_panel_edicion(tabla), TIPO_DLG_ACEPTAR_CANCELAR);
    bool guion_cumplido = usuario.comprueba_fin();
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    fnc2pars_dame_limites_coordenada(tabla, "", "x", &x0, &x1);
    fnc2pars_dame_limites_coordenada(tabla, "", "y", &y0, &y1);
    ArrDouble *abscisas = nullptr;
    ArrDouble *ordenadas = nullptr;
    ArrDouble *f = nullptr;
    fnc2pars_obtener_valores(tabla, "t", "t_f", &abscisas, &ordenadas, &f);
    const std::string texto_f = valores(f);
    std::printf("accepted: %d; the host's table: x from %g to %g, y from %g to %g\n  x: %s\n  y: %s\n  f: %s\n",
                static_cast<int>(aceptado), x0, x1, y0, y1, valores(abscisas).c_str(), valores(ordenadas).c_str(),
                texto_f.c_str());
    arr_DestruyeDouble(&abscisas);
    arr_DestruyeDouble(&ordenadas);
    arr_DestruyeDouble(&f);
    fnc2pars_destruye(&tabla);
    return aceptado == CIERTO && guion_cumplido && sin_invalidas && x1 == 10.0 && y1 == 2.0 &&
           texto_f == "0.000000 0.000000 0.000000 5.000000 7.000000 0.000000";
}
