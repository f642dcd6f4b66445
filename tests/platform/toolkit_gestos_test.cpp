// The stand-in's gestures and what they rely on: a click and a drag as a person makes them, a
// mouse event heard by the panel around a component without receptors (its point in that panel's
// pixels, by the fixed headless geometry), keys heard by the panels around with their dialog,
// combo lists that open and close, component kinds, and rectangles drawn and erased.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/cadenas.h>
#include <plataforma/ebaundo.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Gestos = orv2_testing::EntornoLimpio;

// The block holds the address of the test's list, so the list must outlive the components whose
// receptors write to it.
std::vector<std::string> *lineas_de(const vemospy_bloque_t *bloque)
{
    return static_cast<std::vector<std::string> *>(vemospy_lee_puntero(bloque, 0));
}

// The text printed is that of the component the event reports, and the point is in that
// component's pixels. This is why the tests give their panels a text of their own.
void anota_raton(EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    ULONG x, y;
    evtraton_getPunto(evento, &x, &y);
    lineas_de(bloque)->push_back("raton " + std::to_string(evtraton_getRanura(evento)) + " " +
                                 comp_getTexto(evtraton_getComponente(evento)) + " " + std::to_string(x) + "," +
                                 std::to_string(y) + " mods " + std::to_string(evtraton_getModificadores(evento)));
}

void anota_foco(EventoComp_t *evento, const vemospy_bloque_t *bloque)
{
    lineas_de(bloque)->push_back(std::string("foco ") + comp_getTexto(evtcomp_getComponente(evento)));
}

// The key is consumed after it is noted, so the dialog does not act on it: an Enter sent this way
// leaves it open.
void anota_tecla(EventoTecla_t *evento, const vemospy_bloque_t *bloque)
{
    lineas_de(bloque)->push_back("tecla " + std::to_string(evttecla_getCode(evento)) + " de " +
                                 comp_getTexto(evttecla_getComponente(evento)) +
                                 (dialogo_getDialogoTecla(evento) != nullptr ? " en dialogo" : ""));
    evttecla_consumePorControl(evento);
}

// The same function fills the first six handlers, so any mouse event that reaches the component
// leaves a line, including ones the test does not expect.
ReceptorRaton_t *receptor_completo(std::vector<std::string> *lineas)
{
    return rcpraton_creaConDato(anota_raton, anota_raton, anota_raton, anota_raton, anota_raton, anota_raton, nullptr,
                                nullptr, nullptr, nullptr, vemospy_parametro(1, 8, lineas));
}

// Two panels have mouse receptors: celda, right around the static text, and raiz, around
// everything. The lines tell which of them heard each gesture and in whose pixels the point was
// given.
TEST_F(Gestos, ClicksAndDragsReachTheNearestPanelWithReceptorsInItsPixels)
{
    std::vector<std::string> lineas;
    Panel_t *raiz = panel_creaConDisposicion("raiz", dispcaja_creaGrid(3, 3));
    comp_setTexto(panel_getComp(raiz), "raiz");
    Panel_t *celda = panel_crea("celda");
    comp_setTexto(panel_getComp(celda), "celda");
    Componente_t *texto = sttext_crea_u(u"texto", 0);
    panel_anade(celda, texto);
    // Row 2 and column 1 of the grid put the corner of celda at 100,40.
    panel_setEnGrid(raiz, 2, 1, celda);
    comp_anadeReceptorRaton(panel_getComp(celda), receptor_completo(&lineas));
    char *valor = nullptr;
    EditText_t *edit = nousar_edittext_creaConDato("edit", &valor, 20);
    comp_setTexto(edittext_getComp(edit), "edit");
    Panel_t *otra = panel_crea("otra");
    panel_anade(otra, edittext_getComp(edit));
    // The panel otra has no mouse receptors, so an event on the edit climbs past it to raiz. Row 0
    // and column 2 put its corner at 200,0.
    panel_setEnGrid(raiz, 0, 2, otra);
    comp_anadeReceptorRaton(panel_getComp(raiz), receptor_completo(&lineas));
    comp_anadeReceptorComp(edittext_getComp(edit), rcpcomp_creaConDato(COMP_EVENTO_FOCO, anota_foco,
                                                                        vemospy_parametro(1, 8, &lineas)));
    int32_t x = 0, y = 0;
    // The point 3,4 of the text becomes 100 + 3 = 103 and 40 + 4 = 44.
    comp_coordenadasComponenteAPantalla(texto, 3, 4, &x, &y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(103, 44)) << "row 2, column 1: 100 px a column, 20 a row";
    usuario.espera("d", [&](Dialogo &d) {
        d.clic("celda/texto", 3, 4, 1, TECLA_MOD_SHIFT);
        EXPECT_EQ(lineas, (std::vector<std::string>{"raton 3 celda 3,4 mods 1", "raton 4 celda 3,4 mods 1",
                                                    "raton 1 celda 3,4 mods 1"}))
            << "a static text takes no focus";
        lineas.clear();
        // The point 1,1 of the edit is 201,1 in raiz. The focus comes between press and release of
        // the first click; the second finds it already there and adds no focus line.
        d.clic("edit", 1, 1);
        d.clic("edit", 1, 1);
        EXPECT_EQ(lineas, (std::vector<std::string>{"raton 3 raiz 201,1 mods 0", "foco edit", "raton 4 raiz 201,1 mods 0",
                                                    "raton 1 raiz 201,1 mods 0", "raton 3 raiz 201,1 mods 0",
                                                    "raton 4 raiz 201,1 mods 0", "raton 1 raiz 201,1 mods 0"}))
            << "the focus arrives once";
        lineas.clear();
        // The press is heard by celda at 1,2, where the drag begins. The movement and the release
        // belong to the place under the mouse, so raiz hears them at 200 + 5 = 205 and 6. A drag
        // ends without a click.
        d.arrastra("celda/texto", 1, 2, "edit", 5, 6, TECLA_MOD_CONTROL);
        EXPECT_EQ(lineas, (std::vector<std::string>{"raton 3 celda 1,2 mods 2", "raton 6 raiz 205,6 mods 2",
                                                    "raton 4 raiz 205,6 mods 2"}));
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The string the edit leaves in valor belongs to the test, which releases it once the dialog
    // is gone.
    vemostr_destruye(&valor);
}

// The box has no key receptor, only the panel around it, so a key sent to the focus has to climb
// one level to be heard.
TEST_F(Gestos, KeysGoToTheFocusAndUpToItsPanelsWithTheirDialog)
{
    std::vector<std::string> lineas;
    Panel_t *raiz = panel_crea("raiz");
    CajaSel_t *caja = cajasel_crea("caja");
    comp_setTexto(cajasel_getComp(caja), "caja");
    cajasel_anade_u(caja, u"uno");
    cajasel_anade_u(caja, u"dos");
    panel_anade(raiz, cajasel_getComp(caja));
    comp_anadeReceptorTecla(panel_getComp(raiz), rcptecla_creaConDato(0, anota_tecla, 0, vemospy_parametro(1, 8, &lineas)));
    EXPECT_EQ(comp_getTipoComponente(cajasel_getComp(caja)), COMP_TIPO_CAJASEL);
    EXPECT_EQ(comp_getTipoComponente(panel_getComp(raiz)), COMP_TIPO_OTRO);
    usuario.espera("d", [&](Dialogo &d) {
        EXPECT_EQ(cajasel_estaDesplegado(caja), FALSO);
        d.despliega("caja");
        EXPECT_EQ(cajasel_estaDesplegado(caja), CIERTO);
        EXPECT_EQ(d.foco(), cajasel_getComp(caja)) << "opening the list gives the box the focus";
        // The key names no component: it goes to the one with the focus, here the box, thanks to
        // the opening above.
        d.tecla_foco(0x0D);
        EXPECT_TRUE(d.abierto()) << "consumed by the panel: the dialog did not see Enter";
        d.selecciona("caja", 1);
        EXPECT_EQ(cajasel_estaDesplegado(caja), FALSO) << "a choice closes the list";
        // The list is also opened and closed by code, without a gesture from the user.
        cajasel_despliega(caja, CIERTO);
        cajasel_despliega(caja, FALSO);
        EXPECT_EQ(cajasel_estaDesplegado(caja), FALSO);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"D", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // One line, with 0x0D printed as 13: it names the box where the key began, not the panel that
    // heard it.
    EXPECT_EQ(lineas, std::vector<std::string>{"tecla 13 de caja en dialogo"});
}

// Each drawing uses the same colours and corners, so the mode alone decides whether a repeat
// erases the rectangle or adds another.
TEST_F(Gestos, InModeOneARectangleDrawnAgainIsErased)
{
    Panel_t *panel = panel_crea("p");
    DatGraf_t *ctx = datgraf_crea(panel_getComp(panel));
    datgraf_setModo(ctx, 1);
    // The frame colour goes before the fill colour, as the values read back below confirm.
    datgraf_dibujaRectanguloRellenoConMarco(ctx, 0x111111, 0x222222, 1, 2, 30, 40);
    EXPECT_EQ(tkusuario_num_rectangulos(panel_getComp(panel)), 1u);
    int32_t esquinas[4] = {};
    ULONG marco = 0;
    ULONG relleno = 0;
    EXPECT_EQ(tkusuario_rectangulo(panel_getComp(panel), 0, esquinas, &marco, &relleno), CIERTO);
    EXPECT_EQ(std::vector<int32_t>(esquinas, esquinas + 4), (std::vector<int32_t>{1, 2, 30, 40}));
    EXPECT_EQ(std::make_pair(marco, relleno), std::make_pair(ULONG{0x111111}, ULONG{0x222222}));
    // The second identical drawing takes the count from 1 to 0.
    datgraf_dibujaRectanguloRellenoConMarco(ctx, 0x111111, 0x222222, 1, 2, 30, 40);
    EXPECT_EQ(tkusuario_num_rectangulos(panel_getComp(panel)), 0u);
    datgraf_setModo(ctx, 0);
    datgraf_dibujaRectanguloRellenoConMarco(ctx, 0x111111, 0x222222, 1, 2, 30, 40);
    datgraf_dibujaRectanguloRellenoConMarco(ctx, 0x111111, 0x222222, 1, 2, 30, 40);
    EXPECT_EQ(tkusuario_num_rectangulos(panel_getComp(panel)), 2u) << "mode 0 only adds";
    // This counts drawings and not rectangles left: two in mode 1, the erasing one included, and
    // two in mode 0.
    EXPECT_EQ(tkusuario_num_dibujos_rectangulos(panel_getComp(panel)), 4u);
    datgraf_destruye(&ctx);
    EXPECT_EQ(ctx, nullptr);
    panel_destruye(&panel);
}

// The data made without a copy works on the host's variables themselves, while the data made with
// a copy keeps the values of that moment. Comparing, assigning and refusing are tried on both
// kinds.
TEST_F(Gestos, UndoDataCompareAndAssignTheHostsPlaces)
{
    double a = 1.5, b = 2.5;
    ULONG n = 3, m = 3;
    char opaco_a[4] = "abc", opaco_b[4] = "xyz";
    // A descriptor lists places by address, in order: a double, a ULONG and, if given, four bytes
    // that cannot be compared. Two sets of data are compatible when these lists match in kind.
    auto descriptor = [](double *d, ULONG *u, char *o) {
        ebaundo_descriptor_t *r = ebaundo_descriptor_crea();
        ebaundo_descriptor_anade_double(r, d);
        ebaundo_descriptor_anade_ulong(r, u);
        if (o != nullptr)
            ebaundo_descriptor_anade_no_comparable(r, o, 4);
        return r;
    };
    ebaundo_descriptor_t *da = descriptor(&a, &n, nullptr);
    ebaundo_descriptor_t *db = descriptor(&b, &m, nullptr);
    ebaundo_datos_t *destino = ebaundo_crea_datos_sin_copia(da);
    ebaundo_datos_t *origen = ebaundo_crea_datos_con_copia(db);
    // The descriptors can go as soon as the data exist; the data are still used below.
    ebaundo_descriptor_destruye(&da);
    ebaundo_descriptor_destruye(&db);
    // Changed after the copy was taken, so origen must go on giving 2.5.
    b = 9.0;
    EXPECT_EQ(ebaundo_son_tipos_datos_compatibles(destino, origen), CIERTO);
    EXPECT_EQ(ebaundo_son_datos_comparables(destino), CIERTO);
    // Both ULONGs are 3, so the difference comes from the doubles alone: 1.5 against 2.5.
    EXPECT_EQ(ebaundo_son_datos_comparables_iguales(destino, origen), FALSO);
    ebaundo_asigna_datos_en_2_a_punteros_en_1(destino, origen);
    EXPECT_EQ(a, 2.5) << "the copy's value, taken before b changed";
    EXPECT_EQ(ebaundo_son_datos_comparables_iguales(destino, origen), CIERTO);
    ebaundo_descriptor_t *dc = descriptor(&a, &n, opaco_a);
    ebaundo_descriptor_t *dd = descriptor(&b, &m, opaco_b);
    ebaundo_datos_t *c = ebaundo_crea_datos_sin_copia(dc);
    ebaundo_datos_t *e = ebaundo_crea_datos_sin_copia(dd);
    EXPECT_EQ(ebaundo_son_tipos_datos_compatibles(destino, c), FALSO);
    EXPECT_EQ(ebaundo_son_datos_comparables(c), FALSO);
    // Bytes that cannot be compared are still assigned. The four include the final zero, so
    // opaco_a can be read as a string.
    ebaundo_asigna_datos_en_2_a_punteros_en_1(c, e);
    EXPECT_EQ(std::string(opaco_a), "xyz");
    // The first set has two places and the second three, so the assignment is refused with a
    // single report.
    ebaundo_asigna_datos_en_2_a_punteros_en_1(destino, c);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"son_compatibles"});
    for (ebaundo_datos_t **d : {&destino, &origen, &c, &e})
        ebaundo_destruye_datos(d);
    ebaundo_descriptor_destruye(&dc);
    ebaundo_descriptor_destruye(&dd);
    EXPECT_EQ(ebaundo_num_datos_vivos(), 0u);
}

}  // namespace
