// The rich-text scene: the host's report edited with the full toolbar. The script types a title,
// makes "obra" bold and red, saves it as informe.rtf, types over everything, opens informe.rtf
// again and accepts; the host prints the value it got back. The configuration root, where the
// editor keeps its .rtf files, is a temporary folder of the demo's, removed at the end.
#include "escenas.h"

#include <orvanes2/pndlgtip.h>
#include <orvanes2/peditrtf.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/fichconf.h>
#include <plataforma/toolkit.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

using orv2_testing::Dialogo;

// A chooser of the editor: the name typed and accepted.
void elige(orv2_testing::UsuarioGuion &usuario, const char *chooser)
{
    usuario.espera(chooser, [](Dialogo &s) {
        s.escribe("fichero", "informe.rtf");
        s.acepta();
    });
}

}  // namespace

bool escena_texto_rico()
{
    std::error_code error;
    std::filesystem::path raiz =
        std::filesystem::temp_directory_path() / ("orvanes2_demo_" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(raiz, error);
    fichconf_set_raiz_u(orv2_testing::u16(raiz.string()).c_str());

    struct RTF_t *informe = nullptr;  // the host's value: empty
    orv2_testing::UsuarioGuion usuario;
    std::string recuperado;
    usuario.espera("demo_informe", [&](Dialogo &d) {
        std::printf("\nthe script types \"Informe de obra\", selects \"obra\", makes it bold and red (200, 0, 0)\n");
        d.teclea("rtf/rtf", "Informe de obra");
        d.selecciona_texto("rtf/rtf", 11, 15);
        d.pulsa("negrita");
        usuario.espera("color_obj_PLst", [](Dialogo &color) {
            color.escribe("rojo", "200");
            color.escribe("verde", "0");
            color.escribe("azul", "0");
            color.acepta();
        });
        d.pulsa("color");
        std::printf("saves it as informe.rtf, types over everything, opens informe.rtf again\n\n");
        elige(usuario, "pnselfic_salida");
        d.pulsa("guardar");
        d.selecciona_texto("rtf/rtf", 0, 15);
        d.teclea("rtf/rtf", "borrador");
        elige(usuario, "pnselfic_entrada");
        d.pulsa("abrir");
        recuperado = orv2_testing::contenido_rtf(d.componente("rtf/rtf"));
        std::printf("%s\n%s", d.describe().c_str(), recuperado.c_str());
        d.acepta();
    });
    VOBOOL aceptado = pndlgtip_lanza_dialogo_aceptado_u("demo_informe", nullptr, u"Informe",
                                                        peditrtf_panel_editor_ex(&informe, 6, 1, 1, 1, 1, 1, 1, 1),
                                                        TIPO_DLG_ACEPTAR_CANCELAR);
    bool guion_cumplido = usuario.comprueba_fin();
    std::string valor = orv2_testing::contenido_rtf(informe);
    std::printf("\naccepted: %d; the host's value:\n%s", static_cast<int>(aceptado), valor.c_str());
    rtf_destruye(&informe);
    fichconf_set_raiz_u(nullptr);
    std::filesystem::remove_all(raiz, error);
    return aceptado == CIERTO && guion_cumplido &&
           valor == "parrafo\n  tramo \"Informe de \" fuente=\"Arial\" tamano=9\n"
                    "  tramo \"obra\" fuente=\"Arial\" tamano=9 color=0xc80000 negrita\n";
}
