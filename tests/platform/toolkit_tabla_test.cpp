// What a table panel is built of: table layouts and grids with their cells, scroll panels, bound
// combo boxes, values set by code, Tab stops, each dialog's focus, the page changer, visibility
// types, colour blending, number texts and edits with units.
#define VO_ORIGEN "pruebas"

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/ebatexto.h>
#include <plataforma/idcolor.h>
#include <plataforma/imagen.h>
#include <plataforma/parrafos.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/usuario.h>
#include <plataforma/vemoud.h>
#include <plataforma/voudc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orv2_testing::Dialogo;
using orv2_testing::toma;
using orv2_testing::u16;

namespace {

using TablaToolkit = orv2_testing::EntornoLimpio;

Componente_t *texto(const char16_t *t)
{
    return sttext_crea_u(t, 0);
}

// The lines of describe that hold `trozo`.
std::vector<std::string> lineas_con(const std::string &descripcion, const std::string &trozo)
{
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio < descripcion.size()) {
        size_t fin = descripcion.find('\n', inicio);
        // On a last line without a newline `fin` is npos; the length is then larger than what
        // remains, and substr stops at the end of the text.
        std::string linea = descripcion.substr(inicio, fin - inicio);
        // Leading spaces are dropped so that expectations don't depend on how deep the component
        // is nested.
        if (linea.find(trozo) != std::string::npos)
            r.push_back(linea.substr(linea.find_first_not_of(' ')));
        // npos has to be handled apart: npos + 1 wraps to 0 and the loop would start over for
        // ever.
        inicio = fin == std::string::npos ? descripcion.size() : fin + 1;
    }
    return r;
}

// Places one text in cell (0,0) and a panel on the block (1,0) to (2,1), then looks them up by
// cell from inside the running dialog.
TEST_F(TablaToolkit, TableLayoutsPlaceCellsAndBlocksAndAGridCellSearchReachesThem)
{
    ULONG numero = 3;
    Panel_t *tabla = panel_creaConDisposicion("rejilla", disptabla_crea());
    disptabla_setEnCelda(tabla, texto(u"a"), 0, 0, 0, CIERTO);
    disptabla_setCeldaSinMargenes(tabla, 0, 0);
    disptabla_setExpansionEnCelda(tabla, 0, 0, CIERTO);
    Panel_t *bloque = panel_crea("bloque");
    panel_anade(bloque, editulon_getComp(nousar_editulon_crea_u("ulon", &numero, 0, 10, CIERTO, 145, nullptr, 65535)));
    // The two pairs are the first and last cell of the block, both included, as the description
    // "en=(1,0)-(2,1)" confirms. The margin call below names the same corners.
    disptabla_setEnBloque(tabla, panel_getComp(bloque), 1, 0, 2, 1, 0, FALSO);
    disptabla_setBloqueSinMargenes(tabla, 1, 0, 2, 1);
    // Cell (0,1) is left empty on purpose, and the search for it below must give nullptr, so the
    // layout is closed with the variant that doesn't check for empty cells.
    disptabla_cierra_disposicion_sin_comprobar_vacio(tabla);
    usuario.espera("t", [&](Dialogo &d) {
        std::string descripcion = d.describe();
        EXPECT_EQ(lineas_con(descripcion, "en=("),
                  (std::vector<std::string>{"texto \"texto\" en=(0,0) expande expansion sin_margenes texto=\"a\"",
                                            "panel \"bloque\" caja_vertical en=(1,0)-(2,1) sin_margenes"}));
        EXPECT_EQ(d.busca("@2,1"), panel_getComp(bloque)) << "a cell inside a block reaches the block";
        EXPECT_EQ(d.busca("@0,1"), nullptr);
        // A path may start at a cell and go on by name: (1,1) lies in the block, so the search
        // enters its panel and finds the edit there.
        d.escribe("@1,1/ulon", "7");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("t", nullptr, u"T", tabla, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(numero, 7u);
}

// Reports are collected rather than stopping the test. toma_informes also empties the list, which
// is why each check sees just the report made since the previous one.
TEST_F(TablaToolkit, ASecondChildOnATakenCellIsReportedUntilTheFirstLeaves)
{
    Panel_t *grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(2, 2));
    panel_setEnGrid(grid, 0, 1, panel_crea("uno"));
    panel_setEnGrid(grid, 0, 1, panel_crea("dos"));
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"libre"});
    Panel_t *tabla = panel_creaConDisposicion("tabla", disptabla_crea());
    Componente_t *primero = texto(u"1");
    disptabla_setEnBloque(tabla, primero, 0, 0, 1, 1, 0, FALSO);
    // Cell (1,1) is the far corner of the block that `primero` covers from (0,0), so a block takes
    // all its cells and not just its first.
    disptabla_setEnCelda(tabla, texto(u"2"), 1, 1, 0, FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"libre"});
    comp_destruye(&primero);  // placed: left to its panel
    // This failure is a different one: the call needs a component in the cell it is given, and
    // reports when it finds none for (1,0).
    disptabla_setCeldaSinMargenes(tabla, 1, 0);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"componente en la celda"});
    panel_destruye(&grid);
    panel_destruye(&tabla);
}

TEST_F(TablaToolkit, GridsKeepFixedColumnsAndScrollPanelsTheirPosition)
{
    Panel_t *grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 3));
    // Column 2 is fixed twice, with 0 in between. The description expects "2,0", so columns keep
    // the order in which they were first fixed and a repeat is ignored.
    panel_setColumnaDeTamanoFijo(grid, 2);
    panel_setColumnaDeTamanoFijo(grid, 0);
    panel_setColumnaDeTamanoFijo(grid, 2);
    Panel_t *scroll = panel_creaConDisposicionConScroll_ex("scroll", dispborde_creaDisposicionEnBordes(), 5, 0, 100);
    panel_setEnBorde(scroll, grid, DISPBORDE_CENTRO);
    Panel_t *vista = pnscrollview_crea(scroll, pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(), 0, 1, 10, 216);
    // Both start at 9 so that a call that wrote nothing would fail the check for zero.
    ULONG x = 9;
    ULONG y = 9;
    panel_guardaScroll(scroll, &x, &y);
    EXPECT_EQ(x + y, 0u) << "not scrolled before the user scrolls";
    usuario.espera("s", [&](Dialogo &d) {
        EXPECT_EQ(lineas_con(d.describe(), "columnas_fijas"),
                  std::vector<std::string>{"panel \"grid\" grid 1x3 columnas_fijas=2,0 en=centro"});
        // The scroll view wraps the panel in one of its own, so the user reaches the inner panel
        // by path, through "scrollview".
        d.desplaza("scrollview/scroll", 0, 40);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("s", nullptr, u"S", vista, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Moves a scroll panel first as the user and then by code, reading the position back after each,
// and tries the same on a plain panel.
TEST_F(TablaToolkit, ScrollPositionsAreThePanelsAndOnlyScrollPanelsScroll)
{
    Panel_t *scroll = panel_creaConDisposicionConScroll_ex("scroll", dispcaja_creaCajaVertical(), 8, 10, 90);
    Panel_t *raiz = panel_crea("raiz");
    panel_anadePanel(raiz, scroll);
    panel_anadePanel(raiz, panel_crea("fijo"));
    usuario.espera("s", [&](Dialogo &d) {
        d.desplaza("scroll", 3, 40);
        ULONG x = 0;
        ULONG y = 0;
        panel_guardaScroll(scroll, &x, &y);
        EXPECT_EQ(x, 3u);
        EXPECT_EQ(y, 40u);
        // The position is absolute: after 40, asking for 12 gives 12 and not 52.
        panel_reponScroll(scroll, 0, 12);
        // A coordinate that isn't wanted may be passed as nullptr.
        panel_guardaScroll(scroll, nullptr, &y);
        EXPECT_EQ(y, 12u);
        // A panel created without scroll answers with a result code instead of moving.
        EXPECT_EQ(tkusuario_desplaza(d.componente("fijo"), 0, 1), TKUSUARIO_OTRA_CLASE);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("s", nullptr, u"S", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

// Runs the same choices twice, accepted and cancelled, since the bound variables may change in the
// first case alone.
TEST_F(TablaToolkit, BoundComboBoxesWriteTheChosenValueWhenAccepted)
{
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        uint16_t corto = 20;
        ULONG largo = 7;
        VOBOOL si = FALSO;
        // The text combo is bound to the address of this pointer, because accepting replaces the
        // whole text. It therefore starts as an allocated copy and not as a literal.
        WCHAR *nombre = widestr_copia(u"b");
        CajaSel_t *c16 = cajasel_crea_con_dato_ushort("c16", &corto);
        CajaSel_t *c32 = cajasel_crea_con_dato_ulong("c32", &largo);
        CajaSel_t *cb = cajasel_crea_con_dato_vobool("cb", &si);
        CajaSel_t *ct = cajasel_crea_con_dato_cadena_u("ct", &nombre);
        // The three numeric combos get the same options, so the differences between them come just
        // from the type and starting value of their variables.
        for (CajaSel_t *caja : {c16, c32, cb}) {
            cajasel_anade_con_valor_u(caja, u"cero", 0);
            cajasel_anade_con_valor_u(caja, u"uno", 1);
            cajasel_anade_con_valor_u(caja, u"veinte", 20);
        }
        cajasel_anade_u(ct, u"a");
        cajasel_anade_u(ct, u"b");
        Panel_t *panel = panel_crea("p");
        for (CajaSel_t *caja : {c16, c32, cb, ct})
            panel_anade(panel, cajasel_getComp(caja));
        EXPECT_EQ(cajasel_getValorSeleccionado(c16), 20u) << "the variable's option starts selected";
        EXPECT_EQ(cajasel_getIndiceSeleccionado(c32), VO_ULONG_NINGUNO) << "no option holds 7";
        EXPECT_EQ(cajasel_getValorSeleccionado(cb), 0u);
        // The combo keeps the text it returns, so a copy is handed to toma, which takes over what
        // it is given.
        EXPECT_EQ(toma(widestr_copia(cajasel_getCadenaSeleccionada(ct))), u"b");
        usuario.espera("c", [&](Dialogo &d) {
            // Choices are made by position, not by value: index 2 of "c32" is the option holding
            // 20, and index 0 of "ct" is "a".
            d.selecciona("c16", 0);
            d.selecciona("c32", 2);
            d.selecciona("cb", 1);
            d.selecciona("ct", 0);
            acepta ? d.acepta() : d.cancela();
        });
        EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("c", nullptr, u"C", panel, FALSO), acepta);
        EXPECT_TRUE(usuario.comprueba_fin());
        // Cancelling leaves each variable at its starting value, even 7, for which the combo had
        // nothing selected.
        EXPECT_EQ(corto, acepta ? 0 : 20);
        EXPECT_EQ(largo, acepta ? 20u : 7u);
        EXPECT_EQ(si, acepta ? CIERTO : FALSO);
        EXPECT_EQ(toma(nombre), acepta ? u"a" : u"b");
    }
}

// Options are added with 10 before 5, so a value can't be mistaken for its position: choosing
// value 5 must select index 1.
TEST_F(TablaToolkit, CodeSelectsComboOptionsByValueOrTextAndEachSetIsCounted)
{
    CajaSel_t *caja = cajasel_crea("caja");
    cajasel_anade_con_valor_u(caja, u"diez", 10);
    cajasel_anade_con_valor_u(caja, u"cinco", 5);
    cajasel_set_con_mismo_comportamiento_que_en_las_listas(caja);
    Componente_t *comp = cajasel_getComp(caja);
    cajasel_setValorSeleccionado(caja, 5);
    EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), 1u);
    cajasel_setTexto(caja, u"diez");
    EXPECT_EQ(cajasel_getValorSeleccionado(caja), 10u);
    // No option holds 3, so the selection is cleared: the value reads as VO_ULONG_NINGUNO and the
    // text as empty.
    cajasel_setValorSeleccionado(caja, 3);
    EXPECT_EQ(cajasel_getValorSeleccionado(caja), VO_ULONG_NINGUNO);
    EXPECT_EQ(toma(widestr_copia(cajasel_getCadenaSeleccionada(caja))), u"");
    // Two sets by value and one by text make 3; the one that matched no option counts too.
    EXPECT_EQ(tkusuario_valores_por_codigo(comp, FALSO), 3u);
    // The combo was never placed in a panel, so the test has to destroy it.
    comp_destruye(&comp);
}

// Makes three changes by code, two on the label and one on the edit, and then one by typing, which
// must not add to the count.
TEST_F(TablaToolkit, ValuesSetByCodeAreCountedWhereTheUserTypingIsNot)
{
    ULONG numero = 5;
    EditULong_t *edit = nousar_editulon_crea_u("ulon", &numero, 0, 0, FALSO, 145, nullptr, 65535);
    Panel_t *panel = panel_crea("p");
    Componente_t *etiqueta = texto(u"a");
    panel_anade(panel, etiqueta);
    panel_anade(panel, editulon_getComp(edit));
    comp_setTextoYRedimensiona_u(etiqueta, u"b");
    comp_setMarcado(etiqueta, CIERTO);
    editulon_setNumero(edit, 8);
    // Setting 8 by code leaves the earlier 5 as the previous number; typing 12 later moves it on
    // to 8.
    EXPECT_EQ(editulon_getNumeroPrevio(edit), 5u);
    usuario.espera("v", [&](Dialogo &d) {
        d.escribe("ulon", "12");
        EXPECT_EQ(editulon_getNumeroPrevio(edit), 8u) << "the number before the user's change";
        // CIERTO adds up the panel and what it contains, 2 + 1 = 3; FALSO, on the next line,
        // counts the label alone.
        EXPECT_EQ(tkusuario_valores_por_codigo(panel_getComp(panel), CIERTO), 3u);
        EXPECT_EQ(tkusuario_valores_por_codigo(etiqueta, FALSO), 2u);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("v", nullptr, u"V", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(numero, 12u);
}

// The search follows the order in which children were added: label, button, edit.
TEST_F(TablaToolkit, TheFirstTabStopInsideFollowsKindsAndWhatCodeSaid)
{
    ULONG numero = 0;
    Panel_t *panel = panel_crea("p");
    Componente_t *etiqueta = texto(u"a");
    panel_anade(panel, etiqueta);
    Componente_t *boton = boton_crea("b", "B", nullptr);
    comp_setTabStop(boton, FALSO);
    panel_anade(panel, boton);
    Componente_t *edit = editulon_getComp(nousar_editulon_crea_u("ulon", &numero, 0, 0, FALSO, 145, nullptr, 65535));
    panel_anade(panel, edit);
    // A label is no Tab stop by default and the button was switched off, so the edit, third in
    // order, is the first stop.
    EXPECT_EQ(comp_siguienteParadaTabHijos(panel_getComp(panel)), edit);
    // What code says beats the default of the kind, so the label now comes first.
    comp_setTabStop(etiqueta, CIERTO);
    EXPECT_EQ(comp_siguienteParadaTabHijos(panel_getComp(panel)), etiqueta);
    // The search looks at children only; the edit has none and doesn't count itself.
    EXPECT_EQ(comp_siguienteParadaTabHijos(edit), nullptr);
    panel_destruye(&panel);
}

// Opens a second dialog from the handler of the first, so both are open when focus moves in the
// inner one.
TEST_F(TablaToolkit, EachDialogKeepsItsOwnFocus)
{
    Panel_t *exterior = panel_crea("exterior");
    Componente_t *boton = boton_crea("b", "B", nullptr);
    panel_anade(exterior, boton);
    usuario.espera("fuera", [&](Dialogo &d) {
        comp_setFoco(boton);
        // The inner answer is queued here, before the nested launch below, which blocks until it
        // is given.
        usuario.espera("dentro", [&](Dialogo &dentro) {
            comp_setFoco(dentro.componente("c"));
            dentro.acepta();
        });
        Panel_t *interior = panel_crea("interior");
        panel_anade(interior, boton_crea("c", "C", nullptr));
        dlgokcan_lanzaDialogoAceptado_u("dentro", nullptr, u"Dentro", interior, FALSO);
        // By now the inner dialog has closed, so this shows that focusing "c" in it left the outer
        // dialog's focus on "b".
        EXPECT_EQ(d.foco(), boton) << "the dialog over it took the focus of its own";
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("fuera", nullptr, u"Fuera", exterior, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
}

struct Cambios {
    std::vector<ULONG> grupos;
    Panel_t *a_destruir = nullptr;
};

// The changer passes back the `dato` it was created with, here the Cambios, which must outlive the
// changer. Groups are added in call order so that the test can compare the whole sequence.
VOBOOL al_cambiar(void *dato, ULONG grupo)
{
    static_cast<Cambios *>(dato)->grupos.push_back(grupo);
    return CIERTO;
}

// The caller owns the array and must free it with arr_DestruyeCADENA_u.
ArrCadenaU *textos(std::initializer_list<const char16_t *> lista)
{
    ArrCadenaU *r = arr_CreaCADENA_u(0);
    for (const char16_t *t : lista)
        arr_AppendCADENA_u(r, t);
    return r;
}

// The changer and its panel have separate lives: placing the panel gives it to the dialog, while
// the changer stays with the caller until mncamgru_destruye.
TEST_F(TablaToolkit, ThePageChangerChoosesGroupsAndOutlivesItsPanel)
{
    Cambios cambios;
    mncamgru_t *cambiador =
        mncamgru_nousar_crea_izquierda_derecha(0, 0, 0, 0, 0, 0, 0, al_cambiar, 0, &cambios, 0, 0, 0);
    ArrCadenaU *paginas = textos({u"P1", u"P2", u"P3"});
    // Group 1 is the starting one, counted from 0, so "P2" shows first. The array can be freed
    // straight after this call, as the changer still shows its texts later.
    mncamgru_define_grupos_con_textos(cambiador, paginas, 1);
    arr_DestruyeCADENA_u(&paginas);
    Panel_t *panel = panel_crea("p");
    panel_anadePanel(panel, mncamgru_panel(cambiador));
    usuario.espera("m", [&](Dialogo &d) {
        EXPECT_EQ(lineas_con(d.describe(), "paginas"), std::vector<std::string>{"combo \"paginas\" = \"P2\""});
        // From group 1 this reaches 2, the last, where the button goes inactive. Choosing page 0
        // makes it usable again, and the next press leads to 1.
        d.pulsa("pagina_siguiente");
        EXPECT_EQ(comp_estaActivo(d.componente("pagina_siguiente")), FALSO) << "on the last group";
        d.selecciona("paginas", 0);
        d.pulsa("pagina_siguiente");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("m", nullptr, u"M", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The three user changes are notified in order; the starting group 1 is not, or it would head
    // the list.
    EXPECT_EQ(cambios.grupos, (std::vector<ULONG>{2, 0, 1}));
    EXPECT_EQ(mncamgru_panel(cambiador), nullptr) << "its panel died with the dialog";
    mncamgru_destruye(&cambiador);
    EXPECT_EQ(cambiador, nullptr);
    // One never placed dies with its changer.
    mncamgru_t *solo = mncamgru_nousar_crea_izquierda_derecha(0, 0, 0, 0, 0, 0, 0, al_cambiar, 0, &cambios, 0, 0, 0);
    // Its panel was never put in another, so no dialog frees it; the count of live components on
    // the next line must drop to 0 through this call alone.
    mncamgru_destruye(&solo);
    EXPECT_EQ(toolkit_num_componentes_vivos(), 0u);
}

// With the condition FALSO, types 0, 2, 4 and 8 hide the component and leave it active, while 1,
// 3, 5 and 7 leave it visible and disable it.
TEST_F(TablaToolkit, VisibilityTypesHideOrDisable)
{
    struct Caso {
        ULONG tipo;
        bool oculta;
    };
    for (Caso caso : {Caso{0, true}, Caso{1, false}, Caso{2, true}, Caso{3, false}, Caso{4, true}, Caso{5, false},
                      Caso{7, false}, Caso{8, true}}) {
        SCOPED_TRACE(caso.tipo);
        Componente_t *c = texto(u"t");
        pnpanel_aplica_tipo_visibilidad_a_comp(c, caso.tipo, FALSO);
        EXPECT_EQ(comp_esVisible(c), caso.oculta ? FALSO : CIERTO);
        EXPECT_EQ(comp_estaActivo(c), caso.oculta ? CIERTO : FALSO);
        pnpanel_aplica_tipo_visibilidad_a_comp(c, caso.tipo, CIERTO);
        // The sum is 2 only when the component is both visible and active, so CIERTO undoes either
        // effect.
        EXPECT_EQ(comp_esVisible(c) + comp_estaActivo(c), 2);
        comp_destruye(&c);
    }
    Componente_t *c = texto(u"t");
    // Type 6 is no known type: it is reported, and the component stays visible even though the
    // condition is FALSO.
    pnpanel_aplica_tipo_visibilidad_a_comp(c, 6, FALSO);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
    EXPECT_EQ(comp_esVisible(c), CIERTO);
    comp_destruye(&c);
}

TEST_F(TablaToolkit, OverlaidColoursBlendByTheirWeight)
{
    EXPECT_EQ(idcolor_color_rgb_superpuesto(0x000000, 0xFFFFFF, 0), 0x000000u);
    EXPECT_EQ(idcolor_color_rgb_superpuesto(0x000000, 0xFFFFFF, 255), 0xFFFFFFu);
    // The third argument weighs the overlaid colour out of 255. Red gets 255 * 125 / 255 = 125, or
    // 0x7D, and the blue beneath keeps the other 130, or 0x82.
    EXPECT_EQ(idcolor_color_rgb_superpuesto(0x0000FF, 0xFF0000, 125), 0x7D0082u);
    // With no colour beneath there is nothing to blend, so the overlay comes back whole whatever
    // its weight.
    EXPECT_EQ(idcolor_color_rgb_superpuesto(VO_ULONG_NINGUNO, pnpaleta_color_rgbe_tema_fondo_panel(), 125),
              pnpaleta_color_rgbe_tema_fondo_panel());
}

TEST_F(TablaToolkit, NumberTextsTakeTheirDecimalsFromThePrecision)
{
    // A precision of 0.01 gives two decimals even for a whole number, and 1.0 gives none, so 2.7
    // rounds to 3. A precision of 0.0 sets no fixed count, and 0.1 is written with the digit it
    // needs.
    EXPECT_EQ(toma(ebatexto_valor_double(4.0, 145, 0.01, 1, 1)), u"4.00");
    EXPECT_EQ(toma(ebatexto_valor_double(2.7, 145, 1.0, 1, 1)), u"3");
    EXPECT_EQ(toma(ebatexto_valor_double(0.1, 145, 0.0, 1, 1)), u"0.1");
    vemoud_unidades_t *metros = vemoud_crea_unidades_u(u"m", 1);
    // The units object carries its own decimals, here one, so 4.75 becomes 4.8. The first flag
    // decides whether the unit follows the number.
    EXPECT_EQ(toma(vemoud_texto_valor_ex(4.75, metros, CIERTO, CIERTO)), u"4.8 m");
    EXPECT_EQ(toma(vemoud_texto_valor_ex(4.75, metros, FALSO, CIERTO)), u"4.8");
    vemoud_destruye_unidades(&metros);
    voudcuso_t *kn = voudcuso_crea_u(u"kN", 2);
    EXPECT_EQ(toma(voudcuso_texto_valor(kn, 3.0)), u"3.00 kN");
    voudcuso_destruye(&kn);
}

TEST_F(TablaToolkit, EditsWithUnitsAreDoubleEditsThatWriteBack)
{
    double a = 1.5;
    double b = 2.0;
    vemoud_unidades_t *metros = vemoud_crea_unidades_u(u"m", 2);
    voudcuso_t *kn = voudcuso_crea_u(u"kN", 2);
    EditUd_t *ud = nullptr;
    EditUd2_t *ud2 = nullptr;
    Panel_t *panel = panel_crea("p");
    // The component is returned for placing in the panel, and the edit itself comes back through
    // the last pointer, for reading or setting its number later.
    panel_anade(panel, vemoud_edit_unidades_u(metros, "doub", u"", 0, 65535, &a, &ud));
    panel_anade(panel, voudcpn_edit_unidades(kn, "doub_udc", u"", 0, 65535, &b, &ud2));
    EXPECT_EQ(editud_getComp(ud), tkusuario_busca(panel_getComp(panel), "doub"));
    EXPECT_EQ(editud_get_numero(ud), 1.5);
    // This changes the edit only. `b` receives the 4.0 when the dialog is accepted, just as `a`
    // receives the number typed by the user.
    editud2_set_valor(ud2, 4.0);
    EXPECT_EQ(editud2_get_numero(ud2), 4.0);
    usuario.espera("u", [&](Dialogo &d) {
        d.escribe("doub", "3.25");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("u", nullptr, u"U", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(a, 3.25);
    EXPECT_EQ(b, 4.0);
    vemoud_destruye_unidades(&metros);
    voudcuso_destruye(&kn);
}

}  // namespace

namespace {

// Follows the number of live images to tell who frees what: the first image is lent to the icon,
// and later ones are handed over to it.
TEST_F(TablaToolkit, ChangeableIconsLendOrTakeTheirImageAndFreeOnlyTheirOwn)
{
    // Later counts are relative to this one, so images that already exist don't disturb the test.
    size_t imagenes = imagen_num_vivas();
    Imagen_t *prestada = pnpanel_crea_icono_color_rgb(16, 20, 0xFF0000, 16, 20, FALSO);
    pnfondo_datos_imagen_t *datos = nullptr;
    Panel_t *panel = pnfondo_panel_icono_cambiable_ex("img", prestada, FALSO, VO_ULONG_NINGUNO, 2, 0, 1, 0,
                                                      0xFFFFFFFE, &datos);
    // The getter receives no length, so the array must have room for the four values passed when
    // the icon was created.
    uint16_t valores[4];
    pnfondo_get_valores_datos_imagen(datos, valores);
    EXPECT_EQ(std::vector<uint16_t>(valores, valores + 4), (std::vector<uint16_t>{2, 0, 1, 0}));
    EXPECT_EQ(pnfondo_get_comp_datos_imagen(datos), panel_getComp(panel));
    EXPECT_EQ(pnfondo_get_imagen_datos_imagen(datos), prestada);
    // The lent image stays the caller's; the one handed over is the icon's.
    pnfondo_cambia_datos_imagen(datos, pnpanel_crea_icono_color_rgb(8, 8, 0x00FF00, 8, 8, FALSO));
    // Plus 2 is the lent image, which the icon has let go of but not freed, and the new one it
    // owns.
    EXPECT_EQ(imagen_num_vivas(), imagenes + 2);
    pnfondo_cambia_datos_imagen(datos, pnpanel_crea_icono_color_rgb(4, 4, 0x00FF00, 4, 4, FALSO));
    // The count stays at 2 because replacing an image the icon owns frees the old one: the 8 by 8
    // goes as the 4 by 4 arrives.
    EXPECT_EQ(imagen_num_vivas(), imagenes + 2);
    panel_destruye(&panel);
    // The panel takes its own image with it; the lent one remains and is the caller's to destroy.
    EXPECT_EQ(imagen_num_vivas(), imagenes + 1);
    imagen_destruye(&prestada);
}

// Sets looks on a panel that is never shown and reads them back through tkusuario_detalle, so it
// covers what is recorded and not what is drawn.
TEST_F(TablaToolkit, LooksRowSpacingAndStuckAlignmentsAreRecorded)
{
    Panel_t *panel = panel_crea("p");
    panel_alinearPegado(panel, 4);
    panel_alinear(panel, 7);
    panel_setSeparacionFila(panel, 0, 1, 2);
    pnfondo_set_apariencia_cilindro(panel_getComp(panel), 0x123456, 0.2, 0.15, 1, 1, 6, 0.2, 0.05, 1, 0, 6, 7);
    // After the background come four sides of three values each. Just the second and fourth are
    // given real values here, with 1 and 2 in their middle place.
    pnfondo_set_apariencia_panel_plano_ex(panel, 0xABCDEF, 0, 0, VO_ULONG_NINGUNO, 0, 1, 0x111111, 0, 0,
                                          VO_ULONG_NINGUNO, 0, 2, 0x222222);
    pnfondo_set_tipo_marco(panel, 4);
    tkusuario_detalle_t d;
    ASSERT_EQ(tkusuario_detalle(panel_getComp(panel), &d), CIERTO);
    EXPECT_EQ(d.num_alineaciones, 2u);
    // Two values are packed as decimal digits to compare them at once: 10 means that the first
    // alignment is stuck and the second is not.
    EXPECT_EQ(d.alineaciones_pegadas[0] * 10 + d.alineaciones_pegadas[1], 10);
    EXPECT_EQ(d.cilindro[0] == 0x123456 && d.cilindro[1] == 7, true);
    EXPECT_EQ(d.plano_fondo, 0xABCDEFu);
    EXPECT_EQ(d.plano_lados[1][1] * 10 + d.plano_lados[3][1], 12u);
    EXPECT_EQ(d.plano_lados[3][2], 0x222222u);
    EXPECT_EQ(d.tipo_marco, 4u);
    ULONG antes = 0;
    ULONG despues = 0;
    EXPECT_EQ(tkusuario_separacion_fila(panel_getComp(panel), 0, &antes, &despues), CIERTO);
    EXPECT_EQ(antes * 10 + despues, 12u);
    // Row 1 was given no spacing, so the answer is FALSO; the outputs may be null.
    EXPECT_EQ(tkusuario_separacion_fila(panel_getComp(panel), 1, nullptr, nullptr), FALSO);
    panel_destruye(&panel);
}

TEST_F(TablaToolkit, ParagraphsBreakAtEveryLineBreak)
{
    // "\r\n" counts as one break, so the "\n" after it leaves an empty line between the texts.
    // "uno dos" is also split at its space, while "tres", exactly 4 long, stays whole.
    ArrCadenaU *lineas = parrafos_texto_a_array_con_saltos_de_linea_u(u"uno dos\r\n\ntres", 4);
    std::vector<std::u16string> r;
    // The texts are copied into strings of their own because the array is destroyed before they
    // are compared.
    for (ULONG i = 0; i < arr_NumElemsCADENA_u(lineas); ++i)
        r.push_back(arr_GetCADENA_u(lineas, i));
    arr_DestruyeCADENA_u(&lineas);
    EXPECT_EQ(r, (std::vector<std::u16string>{u"uno", u"dos", u"", u"tres"}));
}

}  // namespace
