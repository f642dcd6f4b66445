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

// Collects the layer indexes the assistant asks for, in order. It is reached through a raw pointer
// in the callback's block, so it must outlive the callback.
struct Activacion {
    std::vector<int32_t> pedidas;
};

// Layer 1 is skipped: asked for it, the callback answers layer 2 and layer 0 in turn.
void activa(const vemospy_bloque_t *bloque)
{
    // The first slot is created as 0 and holds a pointer to the requested index when the callback
    // runs. Writing through it changes where the assistant goes.
    auto *indice = static_cast<int32_t *>(vemospy_lee_puntero(bloque, 0));
    auto *activacion = static_cast<Activacion *>(vemospy_lee_puntero(bloque, 8));
    activacion->pedidas.push_back(*indice);
    // The request is already in the list when its size is read: the first one makes it 1, odd, and
    // gives layer 2; the second makes it 2 and gives layer 0; the third gives layer 2 again.
    if (*indice == 1)
        *indice = activacion->pedidas.size() % 2 == 1 ? 2 : 0;
}

// The callback shows the layer asked for.
void anota(const vemospy_bloque_t *bloque)
{
    auto *indice = static_cast<int32_t *>(vemospy_lee_puntero(bloque, 0));
    static_cast<Activacion *>(vemospy_lee_puntero(bloque, 8))->pedidas.push_back(*indice);
}

// Builds n layers, each with an edit called "num" bound to numeros[i]; scripts tell them apart by
// path, as in "etapa0/num". n may be at most 4, the size of the name table, and numeros must
// outlive the panel.
Panel_t *capas_con_numeros(ULONG *numeros, int n)
{
    // This layout accepts only the visible layer, so a layer that was never shown leaves its
    // number untouched.
    Panel_t *capas = panel_creaConDisposicion("etapas", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    const char *nombres[4] = {"etapa0", "etapa1", "etapa2", "etapa3"};
    for (int i = 0; i < n; ++i) {
        Panel_t *etapa = panel_crea(nombres[i]);
        panel_anade(etapa, editulon_getComp(nousar_editulon_crea_u("num", &numeros[i], 0, 0, FALSO, 145, nullptr, 65535)));
        panel_anadePanel(capas, etapa);
    }
    return capas;
}

TEST_F(Asistente, MovesThroughTheActivationCallbackAndWritesTheLayerLeft)
{
    Diario diario;
    ULONG numeros[3] = {0, 0, 0};
    Activacion activacion;
    Callback *callback = callback_nousar_crea(activa, vemospy_parametro(2, 8, 0, 8, &activacion));
    Panel_t *capas = capas_con_numeros(numeros, 3);
    // The receptor is on the outer panel, which hears its own changes of layer as well as the
    // edits inside the layers.
    comp_anadeReceptorComp(panel_getComp(capas), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_CAMBIO_DATOS, "capas"));
    usuario.espera("asis", [&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("anterior")), 0);
        d.escribe("etapa0/num", "5");
        d.siguiente();
        EXPECT_EQ(numeros[0], 5u) << "the layer left is written before the move";
        EXPECT_EQ(dispcapa_getCapa(capas), 2u) << "the callback skipped layer 1";
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), 0);
        // Going back from layer 2 asks for layer 1, and the callback turns that into layer 0.
        d.anterior();
        EXPECT_EQ(dispcapa_getCapa(capas), 0u);
        d.siguiente();
        d.escribe("etapa2/num", "7");
        d.escape();
        EXPECT_TRUE(d.abierto()) << "Escape switched off";
        // Finishing writes the layer on show, which is how the 7 typed in layer 2 reaches
        // numeros[2]; layer 0 was written when it was left.
        d.finaliza();
    });
    EXPECT_EQ(dlgokcan_lanzaAsistenteCompleto_u("asis", nullptr, u"Asistente", capas, panel_crea("logo"), panel_crea("comun"),
                                                nullptr, FALSO, FALSO, FALSO, callback, FALSO, FALSO),
              1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Each move asks for the neighbour of the current layer: 0 + 1, 2 - 1 and 0 + 1. The list
    // keeps the request, not the layer the callback answered.
    EXPECT_EQ(activacion.pedidas, (std::vector<int32_t>{1, 1, 1}));
    // Three changes of layer, and the two edits inside the layers, which the layered panel hears.
    EXPECT_EQ(diario.lineas, (std::vector<std::string>(5, "20 capas")));
    // Layer 1 was never shown, so never written.
    EXPECT_EQ(numeros[0], 5u);
    EXPECT_EQ(numeros[1], 0u);
    EXPECT_EQ(numeros[2], 7u);
    callback_nousar_destruye(&callback);  // the assistant borrowed it
}

// Four layers, layer 2 disabled; layer 1's own check refuses while `refusa` holds.
struct Movimiento {
    const char *paso;       // "siguiente" or "anterior"
    bool refusa;            // layer 1's check refuses
    int32_t pedida;         // the layer the callback is asked for, -1 none
    ULONG mostrada;         // the layer shown afterwards
    bool anterior_activo;
    bool siguiente_activo;
    const char *diario;     // what the checks and event 0 noted, "|" between lines
};

// Joins the diary into one text to compare with a table row: "puede etapa1" and "0 etapa1" give
// "puede etapa1|0 etapa1", and an empty diary gives "".
std::string une(const std::vector<std::string> &lineas)
{
    std::string r;
    for (const std::string &l : lineas)
        r += (r.empty() ? "" : "|") + l;
    return r;
}

// Plays all the moves in one dialog, so each row starts from the layer the row before it left and
// the order of the rows matters. The dialog is cancelled at the end, whatever the moves did.
void recorre(orv2_testing::UsuarioGuion &usuario, VOBOOL opcion2, const std::vector<Movimiento> &movimientos)
{
    Diario diario;
    ULONG numeros[4] = {0, 0, 0, 0};
    Activacion activacion;
    Callback *callback = callback_nousar_crea(anota, vemospy_parametro(2, 8, 0, 8, &activacion));
    Panel_t *capas = capas_con_numeros(numeros, 4);
    // Disabled before the assistant opens, so moves pass from layer 1 to 3 and back without asking
    // the callback for layer 2.
    comp_setActivo(tkusuario_busca(panel_getComp(capas), "etapa2"), FALSO);
    const char *nombres[4] = {"etapa0", "etapa1", "etapa2", "etapa3"};
    for (const char *nombre : nombres)
        comp_anadeReceptorComp(tkusuario_busca(panel_getComp(capas), nombre),
                               orv2_pruebas::receptor_comp(diario, COMP_EVENTO_ACEPTA, nombre));
    // Listens on the outer panel too. No row expects "0 capas", so a move must accept the layer
    // left and not the whole set.
    comp_anadeReceptorComp(panel_getComp(capas), orv2_pruebas::receptor_comp(diario, COMP_EVENTO_ACEPTA, "capas"));
    // Only etapa1 has a check, so a row's refusal matters only when layer 1 is the one being left.
    orv2_pruebas::anade_se_puede_finalizar(tkusuario_busca(panel_getComp(capas), "etapa1"), diario, "etapa1");
    usuario.espera("asis", [&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("anterior")), 0);
        for (const Movimiento &m : movimientos) {
            SCOPED_TRACE(std::string(m.paso) + " from layer " + std::to_string(dispcapa_getCapa(capas)));
            diario.lineas.clear();
            activacion.pedidas.clear();
            diario.permite_finalizar = !m.refusa;
            d.pulsa(m.paso);
            // A pedida of -1 expects an empty list: a refused move must stop before the callback
            // is asked.
            EXPECT_EQ(activacion.pedidas, m.pedida < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{m.pedida});
            EXPECT_EQ(dispcapa_getCapa(capas), m.mostrada);
            EXPECT_EQ(comp_estaActivo(d.componente("anterior")) == CIERTO, m.anterior_activo);
            EXPECT_EQ(comp_estaActivo(d.componente("siguiente")) == CIERTO, m.siguiente_activo);
            EXPECT_EQ(comp_estaActivo(d.componente("finalizar")), CIERTO);
            EXPECT_EQ(une(diario.lineas), m.diario);
        }
        d.cancela();
    });
    EXPECT_EQ(dlgokcan_lanzaAsistenteCompleto_u("asis", nullptr, u"Asistente", capas, nullptr, nullptr, nullptr, CIERTO,
                                                opcion2, CIERTO, callback, FALSO, CIERTO),
              0);
    EXPECT_TRUE(usuario.comprueba_fin());
    callback_nousar_destruye(&callback);
}

TEST_F(Asistente, PassesOverDisabledLayersAndAsksTheLayerLeftBeforeGoingOn)
{
    // In the last row the check would refuse, but it is not asked: layer 1 is accepted, notes "0
    // etapa1" and gives way to layer 0.
    recorre(usuario, FALSO,
            {
                {"siguiente", false, 1, 1, true, true, "0 etapa0"},
                {"siguiente", false, 3, 3, true, false, "puede etapa1|0 etapa1"},
                {"anterior", false, 1, 1, true, true, "0 etapa3"},
                {"siguiente", true, -1, 1, true, true, "puede etapa1"},
                // Going back asks nothing without option 2.
                {"anterior", true, 0, 0, false, true, "0 etapa1"},
            });
}

TEST_F(Asistente, WithOption2GoingBackAsksTheLayerLeftToo)
{
    // The second row is refused and stays on layer 1, so the third repeats the same step with the
    // check agreeing.
    recorre(usuario, CIERTO,
            {
                {"siguiente", false, 1, 1, true, true, "0 etapa0"},
                {"anterior", true, -1, 1, true, true, "puede etapa1"},
                {"anterior", false, 0, 0, false, true, "puede etapa1|0 etapa1"},
            });
}

TEST_F(Asistente, ASimulatedClickOnTheLayersMakesItLookAgainAtItsButtons)
{
    ULONG numeros[3] = {0, 0, 0};
    Panel_t *capas = capas_con_numeros(numeros, 3);
    Componente_t *ultima = tkusuario_busca(panel_getComp(capas), "etapa2");
    Componente_t *media = tkusuario_busca(panel_getComp(capas), "etapa1");
    // With both later layers disabled there is nowhere to go from layer 0, so "siguiente" starts
    // inactive.
    comp_setActivo(media, FALSO);
    comp_setActivo(ultima, FALSO);
    usuario.espera("asis", [&](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), FALSO);
        comp_setActivo(ultima, CIERTO);
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), FALSO) << "not before the click";
        comp_provocaClickSimulado(panel_getComp(capas));
        EXPECT_EQ(comp_estaActivo(d.componente("siguiente")), CIERTO);
        // Layer 1 is still disabled, so the move goes from 0 straight to 2; this assistant has no
        // activation callback at all.
        d.siguiente();
        EXPECT_EQ(dispcapa_getCapa(capas), 2u);
        d.finaliza();
    });
    EXPECT_EQ(dlgokcan_lanzaAsistenteCompleto_u("asis", nullptr, u"Asistente", capas, nullptr, nullptr, nullptr, FALSO,
                                                FALSO, FALSO, nullptr, FALSO, CIERTO),
              1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

}  // namespace
