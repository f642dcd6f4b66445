// A host's own test program, without a GoogleTest runner: it scripts a typed dialog with the
// installed test kit. With --falla it expects a dialog that never comes, and the kit's default
// reporter must make the process fail although main returns 0.
#include <orvanes2/pndlgtip.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/toolkit.h>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool falla = argc > 1 && std::strcmp(argv[1], "--falla") == 0;
    ULONG cantidad = 1;
    struct Panel_t *panel = panel_crea("pedido");
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("cantidad", &cantidad, 1, 100, CIERTO, 145, u"Cantidad", 65535)));

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("pedido", [](orv2_testing::Dialogo &d) {
        d.escribe("cantidad", "12");
        d.acepta();
    });
    if (falla)
        usuario.espera("nunca");
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("pedido", nullptr, u"Pedido", panel, TIPO_DLG_ACEPTAR_CANCELAR);
    bool cumplido = usuario.comprueba_fin();
    std::printf("accepted %d, cantidad %u, expectations %s\n", aceptado, static_cast<unsigned>(cantidad),
                cumplido ? "met" : "unmet");
    if (falla)
        return 0;  // the reporter turns this into a failure status
    return aceptado == CIERTO && cantidad == 12 && cumplido ? 0 : 1;
}
