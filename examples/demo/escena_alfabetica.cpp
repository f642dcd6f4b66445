// The alphabetical scene: the host's fourteen materials grouped by their initials, accents
// folded. The built-in script prints the dialog, presses the group "H", picks its second text and
// clicks OK; the host prints the index of the material chosen in its own list.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/pnselalf.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/arrays.h>
#include <plataforma/toolkit/receptor.h>

#include <cstdio>

bool escena_alfabetica()
{
    ArrCadenaU *materiales = arr_CreaCADENA_u(0);
    for (const char16_t *m : {u"Acero B 500 S", u"Aluminio", u"Árido fino", u"Baldosa cerámica", u"Bloque de hormigón",
                              u"Cal hidráulica", u"Cemento CEM II", u"Hormigón HA-25", u"Hormigón HA-30",
                              u"Ladrillo perforado", u"Madera laminada", u"Mortero M-5", u"Vidrio templado",
                              u"Yeso"})
        arr_AppendCADENA_u(materiales, m);
    ULONG elegido = 0;
    std::printf("\nmaterials of the host: %u, chosen %u\n", static_cast<unsigned>(arr_NumElemsCADENA_u(materiales)),
                static_cast<unsigned>(elegido));

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("demo_material_inicial", [](orv2_testing::Dialogo &dialogo) {
        dialogo.raton("botones/3", RATON_CLIC);  // the group "H"
        dialogo.raton("grupo_textos#4/1", RATON_CLIC);
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script presses the group H, picks its second material and clicks OK\n\n");
        dialogo.pulsa("aceptar");
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_material_inicial", nullptr, u"Material",
                                                        pnselalf_panel_seleccion_alfabetica(materiales, &elegido),
                                                        TIPO_DLG_ACEPTAR_CANCELAR);
    bool guion_cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d, chosen %u: %s\n", static_cast<int>(aceptado), static_cast<unsigned>(elegido),
                orv2_testing::utf8(arr_GetCADENA_u(materiales, elegido)).c_str());
    bool bien = aceptado == CIERTO && guion_cumplido && elegido == 8;
    arr_DestruyeCADENA_u(&materiales);
    return bien;
}
