// The full assistant: moving between layers through the host's activation callback.
#include "diario.h"

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/callback.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_pruebas::Diario;
using orv2_testing::Dialogo;

namespace {

using Asistente = orv2_testing::EntornoLimpio;

struct Activacion {
    std::vector<int32_t> pedidas;
};

// Layer 1 is skipped: asked for it, the callback answers layer 2 and layer 0 in turn.
void activa(const vemospy_bloque_t *bloque)
{
    auto *indice = static_cast<int32_t *>(vemospy_lee_puntero(bloque, 0));
    auto *activacion = static_cast<Activacion *>(vemospy_lee_puntero(bloque, 8));
    activacion->pedidas.push_back(*indice);
    if (*indice == 1)
        *indice = activacion->pedidas.size() % 2 == 1 ? 2 : 0;
}

Panel_t *capas_con_numeros(ULONG *numeros)
{
    Panel_t *capas = panel_creaConDisposicion("etapas", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    const char *nombres[3] = {"etapa0", "etapa1", "etapa2"};
    for (int i = 0; i < 3; ++i) {
        Panel_t *etapa = panel_crea(nombres[i]);
        panel_anade(etapa, editulon_getComp(nousar_editulon_crea_u("num", &numeros[i], 0, 0, FALSO, 145, nullptr, 65535)));
        panel_anadePanel(capas, etapa);
    }
    return capas;
}

TEST_F(Asistente, MovesThroughTheActivationCallbackAndAcceptsTheVisibleLayer)
{
    Diario diario;
    ULONG numeros[3] = {0, 0, 0};
    Activacion activacion;
    Callback *callback = callback_nousar_crea(activa, vemospy_parametro(2, 8, 0, 8, &activacion));
    Panel_t *capas = capas_con_numeros(numeros);
    comp_anadeReceptorComp(panel_getComp(capas), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_CAMBIO_DATOS, "capas"));
    usuario.espera("asis", [&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("anterior")), 0);
        d.escribe("etapa0/num", "5");
        d.pulsa("siguiente");
        EXPECT_EQ(dispcapa_getCapa(capas), 2u) << "the callback skipped layer 1";
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), 0);
        d.pulsa("anterior");
        EXPECT_EQ(dispcapa_getCapa(capas), 0u);
        d.pulsa("siguiente");
        d.escribe("etapa2/num", "7");
        d.escape();
        EXPECT_TRUE(d.abierto()) << "Escape switched off";
        d.pulsa("finalizar");
    });
    EXPECT_EQ(dlgokcan_lanzaAsistenteCompleto_u("asis", nullptr, u"Asistente", capas, panel_crea("logo"), panel_crea("comun"),
                                                nullptr, FALSO, FALSO, FALSO, callback, FALSO, FALSO),
              1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(activacion.pedidas, (std::vector<int32_t>{1, 1, 1}));
    // Three changes of layer, and the two edits inside the layers, which the layered panel hears.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>(5, "20 capas")));
    // Only the visible layer is written back.
    EXPECT_EQ(numeros[0], 0u);
    EXPECT_EQ(numeros[2], 7u);
    callback_nousar_destruye(&callback);  // the assistant borrowed it
}

}  // namespace
