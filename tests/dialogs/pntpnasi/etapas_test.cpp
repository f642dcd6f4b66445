// The choice page and the export page as the two stages of a new-job wizard: each writes its
// variables when its stage is accepted, on leaving it or finishing on it.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pnexport.h>
#include <orvanes2/pnsecpan.h>
#include <orvanes2/pntpnasi.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/arrays.h>
#include <plataforma/cadenas.h>
#include <plataforma/dirsprog.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using orv2_testing::Dialogo;

namespace {

// The host variables that the two pages write through pointers. asistente starts at 7, past the
// two assistants offered, so an index that was not written can be recognised.
struct NuevaObra {
    VOBOOL usar_asistente = FALSO;
    ULONG asistente = 7;
    WCHAR *fichero = nullptr;
};

struct Panel_t *pagina_asistentes(NuevaObra *obra)
{
    ArrCadenaU *asistentes = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(asistentes, u"Viviendas");
    arr_AppendCADENA_u(asistentes, u"Nave");
    struct Panel_t *pagina = pntpnasi_panel_seleccion_asistente_creacion_obra(
        CIERTO, FALSO, nullptr, nullptr, CIERTO, FALSO, nullptr, nullptr, nullptr, nullptr, CIERTO, asistentes,
        nullptr, nullptr, nullptr, FALSO, nullptr, nullptr, FALSO, &obra->usar_asistente, &obra->asistente);
    // The page goes on working after its captions' array is destroyed here, so this function keeps
    // ownership of the array.
    arr_DestruyeCADENA_u(&asistentes);
    return pagina;
}

struct Panel_t *pagina_exportacion(NuevaObra *obra)
{
    // The page gets the address of the pointer, since accepting replaces the string as a whole.
    return pnexport_panel_asistente_exportacion("exportar", nullptr, u"Exportar", nullptr, 0, nullptr, nullptr,
                                                &obra->fichero, u"csv", nullptr);
}

class EtapasNuevaObra : public orv2_pruebas::PndlgtipPrueba {
protected:
    void SetUp() override
    {
        PndlgtipPrueba::SetUp();
        // The scripts type a bare file name; accepting joins it to this directory.
        dirsprog_set_directorio_para_ficheros_de_exportacion(u"C:\\Exportaciones\\");
        // A former value that no script types, so that an untouched field shows. The fixture owns
        // the string; TearDown gives it up.
        obra.fichero = widestr_nousar_copia(u"previo.csv", "prueba", __LINE__);
    }
    void TearDown() override
    {
        // exchange leaves the field null while the old string is handed on, before the base
        // tear-down runs.
        orv2_testing::toma(std::exchange(obra.fichero, nullptr));
        PndlgtipPrueba::TearDown();
    }

    // Runs both stages over the same obra and returns CIERTO for finishing, FALSO for cancelling.
    // The page functions are passed as callbacks with &obra as their datum, so obra has to outlive
    // the launch. The launch takes the sequence and nulls the pointer.
    VOBOOL lanza(std::function<void(Dialogo &)> guion)
    {
        pnsecpan_t *secuencia = pnsecpan_crea_vacio();
        pnsecpan_anade_panel_datos_u(secuencia, "asistente", u"Asistente", nullptr, nullptr, 0, pagina_asistentes,
                                     NULL, NULL, NULL, &obra, NULL, NULL, NULL, nullptr, NULL, NULL, NULL, NULL,
                                     nullptr, 0);
        pnsecpan_anade_panel_datos_u(secuencia, "exportacion", u"Exportación", nullptr, nullptr, 0,
                                     pagina_exportacion, NULL, NULL, NULL, &obra, NULL, NULL, NULL, nullptr, NULL, NULL,
                                     NULL, NULL, nullptr, 0);
        usuario.espera("nueva_obra", std::move(guion));
        VOBOOL aceptado =
            pnsecpan_lanza_como_asistente_u("nueva_obra", u"Nueva obra", &secuencia, 0, 0, 0, nullptr, nullptr);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(secuencia, nullptr);
        return aceptado;
    }

    NuevaObra obra;
};

TEST_F(EtapasNuevaObra, TheChoiceIsWrittenWhenItsStageIsLeftAndTheFileWhenTheWizardFinishes)
{
    EXPECT_EQ(lanza([&](Dialogo &d) {
                  d.pulsa("radio_asistente1");
                  EXPECT_EQ(obra.usar_asistente, FALSO) << "nothing written while the stage is shown";
                  // Leaving the stage accepts it: both variables change here, before the wizard
                  // ends.
                  d.siguiente();
                  EXPECT_EQ(obra.usar_asistente, CIERTO);
                  EXPECT_EQ(obra.asistente, 1u);
                  d.escribe("fichero", "obra.csv");
                  d.finaliza();
              }),
              CIERTO);
    EXPECT_EQ(orv2_testing::utf8(obra.fichero), "C:\\Exportaciones\\obra.csv");
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(EtapasNuevaObra, CancellingOnTheSecondStageKeepsTheChoiceWrittenAndTheFileAsItWas)
{
    EXPECT_EQ(lanza([](Dialogo &d) {
                  // Index 0 differs from the starting 7, so the check below proves that the first
                  // stage wrote it before the cancel.
                  d.pulsa("radio_asistente0");
                  d.siguiente();
                  d.escribe("fichero", "obra.csv");
                  d.cancela();
              }),
              FALSO);
    EXPECT_EQ(obra.usar_asistente, CIERTO);
    EXPECT_EQ(obra.asistente, 0u);
    EXPECT_EQ(orv2_testing::utf8(obra.fichero), "previo.csv");
}

TEST_F(EtapasNuevaObra, FinishingOnTheFirstStageWritesTheChoice)
{
    EXPECT_EQ(lanza([](Dialogo &d) { d.finaliza(); }), CIERTO);
    EXPECT_EQ(obra.usar_asistente, FALSO) << "\"Ninguno\" starts chosen";
    // Ninguno turns the flag off and leaves the index alone, hence still 7.
    EXPECT_EQ(obra.asistente, 7u);
    EXPECT_EQ(orv2_testing::utf8(obra.fichero), "previo.csv") << "a stage never accepted writes nothing";
}

}  // namespace
