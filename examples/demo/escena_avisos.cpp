// The warnings scene: the host's list of five warnings, some repeated, shown as a warnings
// document with OK and Cancel. The built-in script prints the dialog (the grey title box, the
// numbered rows, "A (x 3)") and clicks OK; the host prints the answer.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/arrays.h>

#include <cstdio>

bool escena_avisos()
{
    ArrCadenaU *avisos = arr_CreaCADENA_u(0);
    for (const char16_t *aviso : {u"Muro M1 sin material", u"Forjado F2 sin canto", u"Muro M1 sin material",
                                  u"Pilar P3 fuera de planta", u"Muro M1 sin material"})
        arr_AppendCADENA_u(avisos, aviso);
    std::printf("\nwarnings from the host: %u lines\n", static_cast<unsigned>(arr_NumElemsCADENA_u(avisos)));

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("avisos", [](orv2_testing::Dialogo &dialogo) {
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script reads the warnings and clicks OK\n\n");
        dialogo.pulsa("aceptar");
    });
    VOBOOL respuesta = FALSO;
    pndlgtip_lanza_dialogo_documento_avisos_u(u"Medición del edificio", avisos, nullptr, &respuesta);
    bool guion_cumplido = usuario.comprueba_fin();
    arr_DestruyeCADENA_u(&avisos);

    std::printf("answer: %d (1: the user accepted the warnings)\n", static_cast<int>(respuesta));
    return respuesta == CIERTO && guion_cumplido;
}
