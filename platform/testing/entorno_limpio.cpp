#include <orvanes2_testing/entorno_limpio.h>

#include <orvanes2_testing/informador.h>
#include <orvanes2_testing/sistema.h>
#include <orvanes2_testing/textos.h>
#include <orvanes2_testing/variable_entorno.h>

#include <orvanes2/pndlgtip.h>

#include <plataforma/asercion.h>
#include <plataforma/directorio.h>
#include <plataforma/dirsprog.h>
#include <plataforma/fichconf.h>
#include <plataforma/pnpanel.h>
#include <plataforma/entorno.h>
#include <plataforma/gesaviso.h>
#include <plataforma/memoria.h>
#include <plataforma/mensajes.h>
#include <plataforma/msglog.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/winuser.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace orv2_testing {

namespace {

std::filesystem::path raiz_temporal()
{
    if (const char *raiz = std::getenv("ORV2_TEST_TMP"); raiz != nullptr && *raiz != '\0')
        return raiz;
    return std::filesystem::temp_directory_path() / "orvanes2_tests";
}

// One folder per test and process: Suite.Test.pid, with anything but letters and digits as '_'.
std::filesystem::path carpeta_de_la_prueba()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = std::string(info->test_suite_name()) + "." + info->name();
    for (char &c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.')
            c = '_';
    return raiz_temporal() / (nombre + "." + std::to_string(::getpid()));
}

}  // namespace

// What a test can set, as a test starts.
void EntornoLimpio::pon_a_cero()
{
    instala_informador(nullptr);
    error_interno_limpia_registro();
    error_interno_set_imprime(CIERTO);
    for (const char *variable :
         {ENTORNO_VEMOTEST, ENTORNO_VEMO_NO_MOSTRAR_DIALOGOS, ENTORNO_ENPRUEBA_HE_2013})
        pon_variable_entorno(variable, nullptr);
    msg_limpia_avisos();
    gesaviso_reinicia();
    mensajes_set_idioma_actual(MENSAJES_IDIOMA_ESPANOL);
    toolkit_setReloj(FALSO);
    pnpaleta_set_aspecto_plano(CIERTO);
    pnpaleta_set_dark_mode(FALSO);
    toolkit_reinicia_contadores();
    pnpaleta_pruebas_set_alto_linea_font_px(0);
    toolkit_pruebas_set_tamanyo_fuente_puntos(0);
    winuser_pruebas_set_posicion_cursor(0, 0);
    winuser_pruebas_set_falla_posicion_cursor(FALSO);
    tkusuario_limpia_aperturas();
    tkusuario_vacia_portapapeles();
    cdir_quita_unidades();
    cdir_pruebas_limpia_sondeos();
    vemodir_set_path_completo_del_programa_UNICODE(nullptr);
    dirsprog_set_directorio_para_ficheros_de_exportacion(nullptr);
    dirsprog_set_posibles_directorios_programas_vemo_instalados(nullptr);
    dirsprog_set_directorio_programas(nullptr);
    fichconf_set_raiz_u(nullptr);
    fichconf_set_ruta_fichero_tipos_usuario(nullptr);
    vemospy_pruebas_set_limite_intento(0);
    pnselfic_olvida_ultimos_ficheros();
    // No test starts a program: every launch is recorded instead.
    instala_grabadora_lanzamientos();
    // The library keeps the host's pointer: one set from a test's local text must not outlive it.
    pndlgtip_set_prefijo_id_dialogo(nullptr);
}

void EntornoLimpio::SetUp()
{
    pon_a_cero();
    dialogos_previos_.clear();
    for (ULONG i = 0; i < tkusuario_num_vivos(); ++i)
        dialogos_previos_.push_back(tkusuario_serie(tkusuario_vivo(i)));

    carpeta_temporal_ = carpeta_de_la_prueba();
    std::error_code error;
    std::filesystem::remove_all(carpeta_temporal_, error);
    std::filesystem::create_directories(carpeta_temporal_, error);
    ASSERT_FALSE(error) << "cannot make the scratch folder " << carpeta_temporal_ << ": "
                        << error.message();
    // The configuration files of the test's programs go to its scratch folder.
    std::u16string raiz = u16((carpeta_temporal_ / "configuracion").string());
    fichconf_set_raiz_u(raiz.c_str());
    // No machine-wide user type file reaches a test: a missing one of its own folder.
    fichconf_set_ruta_fichero_tipos_usuario((carpeta_temporal_ / "usertype.dat").string().c_str());
}

void EntornoLimpio::TearDown()
{
    if (!usuario.comprobado()) {
        ADD_FAILURE() << "the test expected dialogs and never called usuario.comprueba_fin()";
        usuario.comprueba_fin();
    }
    // Newest first, so that a dialog goes before the one it was opened over.
    for (ULONG i = tkusuario_num_vivos(); i-- > 0;) {
        Dialogo_t *dialogo = tkusuario_vivo(i);
        if (dialogo == nullptr || std::find(dialogos_previos_.begin(), dialogos_previos_.end(),
                                            tkusuario_serie(dialogo)) != dialogos_previos_.end())
            continue;
        ADD_FAILURE() << "the test left dialog \"" << tkusuario_id(dialogo) << "\" "
                      << (tkusuario_esta_abierto(dialogo) ? "open" : "alive") << "; destroyed now";
        dialogo_destruye(&dialogo);
        i = std::min(i, tkusuario_num_vivos());
    }
    if (ULONG apilados = pnpaleta_num_tipos_panel_apilados(); apilados != 0) {
        ADD_FAILURE() << "the test left " << apilados << " panel looks on the palette's stack";
        while (pnpaleta_num_tipos_panel_apilados() != 0)
            pnpaleta_repon_tipo_panel();
    }
    std::vector<std::string> informes = toma_informes();
    for (const std::string &informe : informes)
        ADD_FAILURE() << "unexpected assertion report: " << informe;
    gesaviso_reinicia();  // a file named by the test is not touched after its folder is gone
    fichconf_set_raiz_u(nullptr);
    pndlgtip_set_prefijo_id_dialogo(nullptr);
    instala_informador(nullptr);
    error_interno_set_imprime(CIERTO);
    std::error_code error;
    std::filesystem::remove_all(carpeta_temporal_, error);
}

std::vector<std::string> EntornoLimpio::toma_informes()
{
    std::vector<std::string> informes;
    for (ULONG i = 0; i < error_interno_num_informes(); ++i)
        informes.emplace_back(error_interno_condicion(i));
    error_interno_limpia_registro();
    return informes;
}

}  // namespace orv2_testing
