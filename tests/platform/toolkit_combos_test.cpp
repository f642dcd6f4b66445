// Combo boxes filled from arrays and refilled, what a user's pick raises, and the RGB colour
// panel.
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Combos = orv2_testing::EntornoLimpio;

// Notes the kind of event and the index selected at that moment, such as "seleccion 1". The index
// is read from the combo box during the event, so it shows that the new choice is already in
// place.
void anota(std::vector<std::string> &lineas, const char *que, Componente_t *comp)
{
    lineas.push_back(std::string(que) + " " + std::to_string(cajasel_getIndiceSeleccionado(cajasel_getCajaSeleccion(comp))));
}

// This handler and the two after it differ only in the event they receive. All write to the one
// list in the first slot of their block, so the list gives the order between them and must outlive
// the combo box.
void al_seleccionar(EventoSeleccion_t *evento, const vemospy_bloque_t *bloque)
{
    anota(*static_cast<std::vector<std::string> *>(vemospy_lee_puntero(bloque, 0)), "seleccion",
          evtitsel_getComponente(evento));
}

void al_elegir(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    anota(*static_cast<std::vector<std::string> *>(vemospy_lee_puntero(bloque, 0)), "accion",
          evtaccion_getComponente(evento));
}

void al_cambiar(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    anota(*static_cast<std::vector<std::string> *>(vemospy_lee_puntero(bloque, 0)), "cambio",
          evtcomp_getComponente(evento));
}

TEST_F(Combos, APickRunsTheSelectionThenTheActionsThenTheChangeAndTheShownItemTheActionsOnly)
{
    std::vector<std::string> lineas;
    CajaSel_t *caja = cajasel_crea("caja");
    ArrCadenaU *familias = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(familias, u"Arial");
    arr_AppendCADENA_u(familias, u"Ñandú");
    cajasel_anadeArray_u(caja, familias, 0);
    // The array can go at once: the combo box still gives its strings afterwards, as the next
    // check shows.
    arr_DestruyeCADENA_u(&familias);
    // The strings went in as UTF-16, and the narrow getter gives them back in code page 1252.
    EXPECT_EQ(std::string(cajasel_getCadena(caja, 1)), orv2_testing::cp1252("Ñandú"));
    Componente_t *comp = cajasel_getComp(caja);
    comp_anadeReceptorSeleccion(comp, rcpitsel_creaConDato(0, al_seleccionar, vemospy_parametro(1, 8, &lineas)));
    comp_anadeReceptorAccion(comp, rcpaccion_creaConDato(al_elegir, vemospy_parametro(1, 8, &lineas)));
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_CAMBIO_DATOS, al_cambiar, vemospy_parametro(1, 8, &lineas)));
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, comp);
    usuario.espera("d", [&](Dialogo &d) {
        d.selecciona("caja", 1);
        // Picking the item already shown adds only "accion 1": the selection has not changed.
        d.selecciona("caja", 1);
        // Refilled: no item chosen, so the same index is a new pick.
        ArrCadena *tamanyos = arr_CreaCADENA(0);
        arr_AppendCADENA(tamanyos, "8");
        arr_AppendCADENA(tamanyos, "9");
        // The refill happens with the receptors attached and must raise nothing itself; the
        // expected list has no line for it.
        cajasel_sustituirListaOpciones(caja, tamanyos, 0);
        arr_DestruyeCADENA(&tamanyos);
        EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), VO_ULONG_NINGUNO);
        EXPECT_EQ(cajasel_getNumCadenas(caja), 2u);
        EXPECT_EQ(std::string(cajasel_getCadena(caja, 1)), "9");
        d.selecciona("caja", 1);
    });
    dlgokcan_lanza_u("d", nullptr, u"", panel, FALSO, FALSO);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Three lines for the first pick, one for the repeated pick and three for the pick after the
    // refill.
    EXPECT_EQ(lineas, (std::vector<std::string>{"seleccion 1", "accion 1", "cambio 1", "accion 1", "seleccion 1",
                                                "accion 1", "cambio 1"}));
}

TEST_F(Combos, TheColourPanelWritesItsChannelsOnlyWhenAccepted)
{
    struct Caso {
        const char *verde;
        bool aceptar;
        ULONG color;
    };
    // 0xC80010 is red 200, green 0 and blue 16. Accepting green 255 gives 0xC8FF10; the 7 is
    // cancelled and the 256 refused, so both keep the first colour.
    const Caso casos[] = {{"255", true, 0xC8FF10}, {"7", false, 0xC80010}, {"256", true, 0xC80010}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.verde);
        ULONG color = 0xC80010;
        usuario.espera("color", [&c](Dialogo &d) {
            EXPECT_EQ(d.describe(), "dialogo \"color\" \"\" aceptar_cancelar\n"
                                    "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                    "  panel \"rgb\" caja_vertical\n"
                                    "    edit_ulong \"rojo\" = 200\n"
                                    "    edit_ulong \"verde\" = 0\n"
                                    "    edit_ulong \"azul\" = 16\n");
            d.escribe("verde", c.verde);
            c.aceptar ? d.acepta() : d.cancela();
            // The condition holds only for the 256 row, which asks to accept and yet expects the
            // old colour. That script ends with its dialog still open, and the colour must stay
            // unchanged all the same.
            EXPECT_EQ(d.abierto(), c.aceptar && c.color == 0xC80010) << "256 is refused";
        });
        dlgokcan_lanza_u("color", nullptr, u"", pnlrgb_seleccionaColorRGB(&color), CIERTO, FALSO);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(color, c.color);
    }
}

}  // namespace
