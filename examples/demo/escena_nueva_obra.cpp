// The new-job scene: a two-stage wizard, the choice of an assistant (with "Ninguno", a second
// assistant the user's licence does not allow, and a header) and the export page with a data
// panel and the output file. The built-in script prints the first stage, chooses the first
// assistant, presses Next, types the file's name and presses Finish; the host prints its
// three variables.
#include "escenas.h"

#include <orvanes2/pnexport.h>
#include <orvanes2/pnsecpan.h>
#include <orvanes2/pntpnasi.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/usuario_guion.h>
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/dirsprog.h>
#include <plataforma/toolkit.h>

#include <cstdio>
#include <string>

namespace {

// The host's new job.
struct NuevaObra {
    VOBOOL usar_asistente = FALSO;
    ULONG asistente = 0;
    WCHAR *fichero = nullptr;  // owned: freed with widestr_destruye
    WCHAR *separador = nullptr;  // the export's field separator; owned
};

struct Panel_t *pagina_asistentes(NuevaObra *obra)
{
    ArrCadenaU *asistentes = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(asistentes, u"Edificio de viviendas");
    arr_AppendCADENA_u(asistentes, u"Nave industrial");
    ArrBool *permisos = arr_CreaBOOL(0);
    arr_AppendBOOL(permisos, CIERTO);
    arr_AppendBOOL(permisos, FALSO);
    struct Panel_t *pagina = pntpnasi_panel_seleccion_asistente_creacion_obra(
        CIERTO, FALSO, nullptr, nullptr, CIERTO, FALSO, nullptr, nullptr, nullptr, nullptr, CIERTO, asistentes,
        nullptr, nullptr, permisos, CIERTO, u"Su licencia no incluye este asistente", u"Disponible", FALSO,
        &obra->usar_asistente, &obra->asistente);
    arr_DestruyeCADENA_u(&asistentes);
    arr_DestruyeBOOL(&permisos);
    return pagina;
}

struct Panel_t *pagina_exportacion(NuevaObra *obra)
{
    struct Panel_t *datos = panel_crea("datos");
    panel_anade(datos, sttext_creaSimple_u(u"Separador de campos"));
    panel_anade(datos, edittext_getComp(nousar_edittext_creaConDato_u("separador", &obra->separador, 1)));
    ArrCadenaU *lineas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(lineas, u"Se exportan las partidas de la obra nueva.");
    struct Panel_t *pagina = pnexport_panel_asistente_exportacion("exportar", nullptr, u"Exportar la obra", lineas,
                                                                  300, datos, nullptr, &obra->fichero, u"csv",
                                                                  nullptr);
    arr_DestruyeCADENA_u(&lineas);
    return pagina;
}

void imprime(const char *cuando, const NuevaObra &obra)
{
    std::printf("%s: usar asistente %d, asistente %u, fichero \"%s\"\n", cuando, static_cast<int>(obra.usar_asistente),
                static_cast<unsigned>(obra.asistente), orv2_testing::utf8(obra.fichero).c_str());
}

}  // namespace

bool escena_nueva_obra()
{
    std::printf("\n--- the new-job scene ---\n");
    // The host keeps its exports in a folder of its own.
    dirsprog_set_directorio_para_ficheros_de_exportacion(u"C:\\Exportaciones\\");
    NuevaObra obra;
    imprime("before", obra);

    pnsecpan_t *secuencia = pnsecpan_crea_vacio();
    pnsecpan_anade_panel_datos_u(secuencia, "asistente", u"Asistente", nullptr, nullptr, 0, pagina_asistentes, NULL,
                                 NULL, NULL, &obra, NULL, NULL, NULL, nullptr, NULL, NULL, NULL, NULL, nullptr, 0);
    pnsecpan_anade_panel_datos_u(secuencia, "exportacion", u"Exportación", nullptr, nullptr, 0, pagina_exportacion,
                                 NULL, NULL, NULL, &obra, NULL, NULL, NULL, nullptr, NULL, NULL, NULL, NULL, nullptr, 0);

    orv2_testing::UsuarioGuion usuario;
    usuario.espera("nueva_obra", [](orv2_testing::Dialogo &dialogo) {
        std::printf("\n%s\n", dialogo.describe().c_str());
        std::printf("the script chooses the first assistant, presses Next, types obra.csv and presses Finish\n\n");
        dialogo.pulsa("radio_asistente0");
        dialogo.siguiente();
        dialogo.escribe("fichero", "obra.csv");
        dialogo.finaliza();
    });
    VOBOOL aceptado =
        pnsecpan_lanza_como_asistente_u("nueva_obra", u"Nueva obra", &secuencia, 0, 0, 0, nullptr, nullptr);
    bool guion_cumplido = usuario.comprueba_fin();
    std::printf("accepted: %d\n", static_cast<int>(aceptado));
    imprime("after", obra);
    bool escrita = obra.usar_asistente == CIERTO && obra.asistente == 0 &&
                   orv2_testing::utf8(obra.fichero) == "C:\\Exportaciones\\obra.csv";
    widestr_nousar_destruye(&obra.fichero, "demo", __LINE__);
    widestr_nousar_destruye(&obra.separador, "demo", __LINE__);
    dirsprog_set_directorio_para_ficheros_de_exportacion(nullptr);
    return aceptado == CIERTO && guion_cumplido && escrita && secuencia == nullptr;
}
