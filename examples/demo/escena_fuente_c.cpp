// The C-source scene: the host writes hola.c and a user type file into a temporary folder of
// the demo's, points the setting at it and shows the file read-only. The script prints the
// reader and its highlighting, finds "return" and accepts; the folder is removed at the end.
#include "escenas.h"

#include <orvanes2/editatxt.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/fichconf.h>
#include <plataforma/toolkit.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

using orv2_testing::Dialogo;

const char HOLA_C[] = "// Saludo de la obra\n"
                      "struct Edificio {\n"
                      "    int plantas;\n"
                      "};\n"
                      "\n"
                      "int plantas(struct Edificio *e)\n"
                      "{\n"
                      "    return e->plantas;  // siempre una al menos\n"
                      "}\n";

}  // namespace

bool escena_fuente_c()
{
    std::error_code error;
    std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("orvanes2_demo_c_" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(carpeta, error);
    std::ofstream(carpeta / "hola.c", std::ios::binary) << HOLA_C;
    std::ofstream(carpeta / "usertype.dat", std::ios::binary) << "Edificio\n";
    fichconf_set_ruta_fichero_tipos_usuario((carpeta / "usertype.dat").string().c_str());

    orv2_testing::UsuarioGuion usuario;
    std::string seleccion;
    usuario.espera("editatxt", [&](Dialogo &d) {
        std::printf("\n%s\n", d.describe().c_str());
        std::printf("highlighting: %s\n", orv2_testing::resaltado(d.componente("edit/lector")).c_str());
        std::printf("the script presses Buscar, looks for \"return\" and closes the find dialog\n");
        usuario.espera("pnlfind_buscar", [](Dialogo &f) {
            f.escribe("buscar", "return");
            f.pulsa("siguiente");
            f.pulsa("cerrar");
        });
        d.pulsa("Buscar");
        ULONG inicio = 0, fin = 0;
        rtftext_getPosicionSeleccion(rtftext_getRTFText(d.componente("edit/lector")), &inicio, &fin);
        seleccion = std::to_string(inicio) + "-" + std::to_string(fin);
        d.acepta();
    });
    std::u16string ruta = orv2_testing::u16((carpeta / "hola.c").string());
    editatxt_mostrar_fichero_c(nullptr, u"hola.c", ruta.c_str(), FALSO);
    bool cumplido = usuario.comprueba_fin();
    std::printf("selected: %s (\"return\")\n", seleccion.c_str());

    fichconf_set_ruta_fichero_tipos_usuario(nullptr);
    std::filesystem::remove_all(carpeta, error);
    return cumplido && seleccion == "98-104";
}
