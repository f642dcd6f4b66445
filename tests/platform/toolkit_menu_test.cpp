// Menu trees shown as toolbars: clicks, toggles, visibility, and the images they own.
#include "diario.h"
#include "muestras_imagen.h"

#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_pruebas::Diario;
using orv2_testing::Dialogo;

namespace {

using Menu = orv2_testing::EntornoLimpio;

// Collects what anota_opcion hears. The receptors keep its address, so it must outlive the menu or
// toolbar they belong to.
struct Accion {
    std::vector<std::string> opciones;
};

// Tells a menu option from a plain toolbar button: the button's event carries no option and is
// noted as "(none)".
void anota_opcion(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *a = static_cast<Accion *>(vemospy_lee_puntero(bloque, 0));
    ArbMenu_t *opcion = evtaccion_getArbMenu(evento);
    a->opciones.push_back(opcion != nullptr ? comp_getTexto(evtaccion_getComponente(evento)) : "(none)");
}

// Shows the option only when the data passed on updating is the very pointer the option was
// created with. Null hides it, even if the extra data were null too.
VOBOOL visible_si_dato(const void *dato, const void *dato_extra)
{
    return dato != nullptr && dato == dato_extra ? CIERTO : FALSO;
}

TEST_F(Menu, ToolbarOfAMenuTree)
{
    // Counted before the resource and the option's image exist, to be compared once the tree is
    // destroyed.
    size_t imagenes = imagen_num_vivas();
    muestras::Recurso recurso(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    Accion accion;
    // Only its address matters, as the extra data of the option "extra". Its value is never read.
    int clave = 0;
    ArbMenu_t *menu = arbmenu_creaMenu_u("menu", u"");
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("guardar", u"Guardar",
                                                          rcpaccion_creaConDato(anota_opcion, vemospy_parametro(1, 8, &accion)),
                                                          0, 0, recurso.carga(), u"Guarda", FALSO, nullptr, 0));
    // Two separators in a row, then one that precedes only an option about to be hidden: the two
    // cases where a separator must not show.
    arbmenu_anadeSeparador(menu);
    arbmenu_anadeSeparador(menu);
    ArbMenu_t *rejilla = arbmenu_creaOpcionConVisibilidad_u("rejilla", u"Rejilla", nullptr, 0, 0, nullptr, nullptr,
                                                           CIERTO, nullptr, 0);
    arbmenu_anade(menu, rejilla);
    arbmenu_anadeSeparador(menu);
    arbmenu_anade(menu, arbmenu_nousar_creaOpcionConDatoExtra_u("extra", u"Extra", nullptr, 0, 0, nullptr, nullptr,
                                                               FALSO, visible_si_dato, 0, &clave));
    // Must come before the separators are updated, because their visibility depends on which
    // options show. The null data hides "extra". The second separator then follows another
    // directly and the third has nothing visible after it, so both are hidden.
    arbmenu_actualizaOpcionesActivas(menu, nullptr);
    arbmenu_actualiza_visibilidad_separadores(menu);
    EXPECT_EQ(arbmenu_estaVacio(menu), 0);
    Panel_t *barra = toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, 1, 1, 0);
    usuario.espera("menu", [&](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"menu\" \"Menú\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"barra\" caja_horizontal\n"
                                "    toolbar \"toolbar\"\n"
                                "      menu \"menu\"\n"
                                "        menu \"guardar\" texto=\"Guardar\" imagen=16x16\n"
                                "        separador \"separador\"\n"
                                "        separador \"separador\" oculto\n"
                                "        menu \"rejilla\" texto=\"Rejilla\" sin_pulsar\n"
                                "        separador \"separador\" oculto\n"
                                "        menu \"extra\" texto=\"Extra\" oculto\n");
        d.pulsa("barra/guardar");
        // The toggle starts unpressed, "sin_pulsar" in the description, and one click leaves it
        // pressed. It has no receptor, so the record ends with "Guardar" alone.
        d.pulsa("rejilla");
        EXPECT_EQ(arbmenu_estaPulsado(rejilla), 1);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", barra, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(accion.opciones, std::vector<std::string>{"Guardar"});
    // The bar only borrowed the tree, which outlives the dialog and is destroyed here.
    arbmenu_destruye(&menu);
    EXPECT_EQ(imagen_num_vivas(), imagenes) << "the option's image died with it";
}

// A menu tree with one plain option "guardar" and one toggle "rejilla"; actions record the
// option and the dialog the event reports.
struct MenuDePrueba {
    // The action of "guardar" keeps the address of this member, so a MenuDePrueba must stay where
    // it was built, not copied or moved, for as long as its tree can fire actions.
    struct Registro {
        std::vector<std::string> opciones;
        std::vector<Dialogo_t *> dialogos;
    } registro;
    // There is no destructor: each test decides whether a panel or the test itself destroys the
    // tree. Doing both would destroy it twice.
    ArbolMenu_t *menu = nullptr;
    // Belongs to the tree in `menu` and is not to be destroyed apart. It is valid only while that
    // tree lives.
    ArbolMenu_t *rejilla = nullptr;

    // Notes the dialog as well as the option, so a test can check that an event from a tree built
    // before any dialog still reports the one it is shown in.
    static void anota(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
    {
        auto *r = static_cast<Registro *>(vemospy_lee_puntero(bloque, 0));
        r->opciones.push_back(comp_getTexto(evtaccion_getComponente(evento)));
        r->dialogos.push_back(dialogo_getDialogoAccion(evento));
    }

    MenuDePrueba()
    {
        menu = arbmenu_creaMenu_u("menu", u"");
        arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("guardar", u"Guardar",
                                                              rcpaccion_creaConDato(anota, vemospy_parametro(1, 8, &registro)),
                                                              0, 0, nullptr, nullptr, FALSO, nullptr, 0));
        rejilla = arbmenu_creaOpcionConVisibilidad_u("rejilla", u"Rejilla", nullptr, 0, 0, nullptr, nullptr, CIERTO,
                                                     nullptr, 0);
        arbmenu_anade(menu, rejilla);
    }
};

// Has the shape comp_destruyeDato asks for. The typed local is needed because arbmenu_destruye
// takes the address of an ArbMenu_t pointer, and it sets only that local to null, so the caller's
// pointer is cleared separately.
void destruye_menu(void **dato)
{
    auto *menu = static_cast<ArbMenu_t *>(*dato);
    arbmenu_destruye(&menu);
    *dato = nullptr;
}

// Bars made from a menu tree borrow it: the caller either attaches it to the bar's panel or
// keeps it, and may show it in several bars.
TEST_F(Menu, ABarBorrowsATreeAttachedToItsPanel)
{
    // Taken before the tree is built, so that coming back to this number proves both that nothing
    // is left over and that nothing was destroyed twice.
    ULONG vivos = toolkit_num_componentes_vivos();
    MenuDePrueba m;
    Panel_t *barra = toolbar_creaBarraBotonesVerticalConArbolMenu(m.menu, 0, 0, 1, 1, 0);
    // From here the panel destroys the tree when it dies itself. The test must not call
    // arbmenu_destruye on it.
    comp_destruyeDato(panel_getComp(barra), "struct ArbolMenu_t *", m.menu, destruye_menu);
    usuario.espera("menu", [&](Dialogo &d) {
        d.pulsa("barra/guardar");
        d.pulsa("rejilla");
        EXPECT_EQ(m.registro.dialogos, std::vector<Dialogo_t *>{d.dialogo()});
        // Checked inside the script because the tree goes with the bar's panel when the dialog
        // ends, and m.rejilla is then no longer valid.
        EXPECT_EQ(arbmenu_estaPulsado(m.rejilla), 1);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", barra, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The record is part of `m`, not of the tree, so it can still be read here.
    EXPECT_EQ(m.registro.opciones, std::vector<std::string>{"Guardar"});
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos) << "the tree died once, with the bar's panel";
}

TEST_F(Menu, ATreeKeptByTheHostOutlivesItsBar)
{
    ULONG vivos = toolkit_num_componentes_vivos();
    MenuDePrueba m;
    Panel_t *barra = toolbar_creaBarraBotonesConArbolMenu(m.menu, 0, 0, 1, 1, 0);
    usuario.espera("menu", [&](Dialogo &d) {
        d.pulsa("rejilla");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", barra, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The pressed state lives in the tree, not in the bar, so it can be read after the dialog and
    // its bar are gone.
    EXPECT_EQ(arbmenu_estaPulsado(m.rejilla), 1);
    EXPECT_EQ(arbmenu_estaVacio(m.menu), 0);
    arbmenu_destruye(&m.menu);
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
}

TEST_F(Menu, OneTreeInTwoBars)
{
    MenuDePrueba m;
    Panel_t *arriba = panel_crea("arriba");
    panel_anadePanel(arriba, toolbar_creaBarraBotonesConArbolMenu(m.menu, 0, 0, 1, 1, 0));
    Panel_t *abajo = panel_crea("abajo");
    // The second bar is made from the same tree, not from a copy. Neither bar takes it over, so
    // the test destroys it once at the end.
    panel_anadePanel(abajo, toolbar_creaBarraBotonesVerticalConArbolMenu(m.menu, 0, 0, 1, 1, 0));
    Panel_t *raiz = panel_crea("raiz");
    panel_anadePanel(raiz, arriba);
    panel_anadePanel(raiz, abajo);
    usuario.espera("menu", [&](Dialogo &d) {
        EXPECT_EQ(d.describe(), "dialogo \"menu\" \"Menú\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"raiz\" caja_vertical\n"
                                "    panel \"arriba\" caja_vertical\n"
                                "      panel \"barra\" caja_horizontal\n"
                                "        toolbar \"toolbar\"\n"
                                "          menu \"menu\"\n"
                                "            menu \"guardar\" texto=\"Guardar\"\n"
                                "            menu \"rejilla\" texto=\"Rejilla\" sin_pulsar\n"
                                "    panel \"abajo\" caja_vertical\n"
                                "      panel \"barra\" caja_vertical\n"
                                "        toolbar \"toolbar\"\n"
                                "          menu \"menu\"\n"
                                "            menu \"guardar\" texto=\"Guardar\"\n"
                                "            menu \"rejilla\" texto=\"Rejilla\" sin_pulsar\n");
        // Both bars hold a "guardar", so the path has to start with the panel that tells them
        // apart. Either click runs the same action and reports the same dialog.
        d.pulsa("arriba/guardar");
        d.pulsa("abajo/guardar");
        d.pulsa("abajo/menu/rejilla");
        EXPECT_EQ(m.registro.dialogos, (std::vector<Dialogo_t *>{d.dialogo(), d.dialogo()}));
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(m.registro.opciones, (std::vector<std::string>{"Guardar", "Guardar"}));
    // Pressed once, through the lower bar. As the option is shared there is a single state, and a
    // click in the other bar would have released it.
    EXPECT_EQ(arbmenu_estaPulsado(m.rejilla), 1);
    arbmenu_destruye(&m.menu);
}

TEST_F(Menu, ABarDropsATreeThatDiesFirst)
{
    ULONG vivos = toolkit_num_componentes_vivos();
    MenuDePrueba m;
    // This bar never enters a dialog. It covers a bar that is destroyed after its tree, while
    // `durante` covers one that is on screen when the tree dies.
    Panel_t *antes = toolbar_creaBarraBotonesConArbolMenu(m.menu, 0, 0, 1, 1, 0);
    Panel_t *durante = toolbar_creaBarraBotonesConArbolMenu(m.menu, 0, 0, 1, 1, 0);
    Panel_t *raiz = panel_crea("raiz");
    panel_anadePanel(raiz, durante);
    usuario.espera("menu", [&](Dialogo &d) {
        EXPECT_NE(d.busca("barra/guardar"), nullptr);
        // The tree dies with the dialog open. The bar has to let go of it at once, because the
        // description right after walks through the toolbar and must find it empty.
        arbmenu_destruye(&m.menu);
        EXPECT_EQ(d.describe(), "dialogo \"menu\" \"Menú\" aceptar_cancelar\n"
                                "  botones: aceptar=\"Aceptar\" cancelar=\"Cancelar\"\n"
                                "  panel \"raiz\" caja_vertical\n"
                                "    panel \"barra\" caja_horizontal\n"
                                "      toolbar \"toolbar\"\n");
        EXPECT_EQ(d.busca("guardar"), nullptr);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", raiz, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // Its tree is long gone, so destroying the bar must not reach for it.
    panel_destruye(&antes);
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
}

// The ribbon-look button takes its one option over: nobody else destroys it.
TEST_F(Menu, TheRibbonButtonOwnsItsOption)
{
    ULONG vivos = toolkit_num_componentes_vivos();
    // Used here for its record and its action. Its own tree is never shown, so the test destroys
    // it at the end.
    MenuDePrueba m;
    ArbMenu_t *opcion = arbmenu_creaOpcionConVisibilidad_u("ver", u"Ver",
                                                         rcpaccion_creaConDato(MenuDePrueba::anota, vemospy_parametro(1, 8, &m.registro)),
                                                         0, 0, nullptr, nullptr, FALSO, nullptr, 0);
    // The button takes `opcion` over, so it is not destroyed below. The final count of live
    // components would differ if it were left behind.
    Panel_t *boton = toolbar_panel_arbmenu_aspecto_ribbon(opcion, 3, 3, 1, 0);
    usuario.espera("ribbon", [&](Dialogo &d) {
        d.pulsa("ver");
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("ribbon", nullptr, u"Ribbon", boton, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(m.registro.dialogos.size(), 1u);
    // A dialog is reported although the option hangs from a button and not from a menu tree in a
    // bar.
    EXPECT_NE(m.registro.dialogos[0], nullptr);
    arbmenu_destruye(&m.menu);
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
}

TEST_F(Menu, ToolbarButtonsAndUnplacedMenus)
{
    Accion accion;
    Componente_t *toolbar = toolbar_creaEx("botones", 0, 1, 0);
    // The last argument makes the button one that stays marked: a single click both runs the
    // action and leaves it checked, as the script verifies.
    toolbar_anadeBoton(toolbar, tbboton_creaEx_u("filtro", nullptr, u"", u"Filtrar",
                                                 rcpaccion_creaConDato(anota_opcion, vemospy_parametro(1, 8, &accion)), CIERTO));
    toolbar_anadeSeparador(toolbar);
    Panel_t *panel = panel_crea("p");
    panel_anade(panel, toolbar);
    usuario.espera("tb", [&](Dialogo &d) {
        d.pulsa("filtro");
        EXPECT_EQ(comp_estaMarcado(d.componente("filtro")), 1);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("tb", nullptr, u"TB", panel, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    // The button was made without a menu option, so anota_opcion finds none in the event.
    EXPECT_EQ(accion.opciones, std::vector<std::string>{"(none)"});

    // A menu that was never put in a bar has no owner but the test. It counts as empty with no
    // options, and destroying it sets the pointer to null.
    ArbMenu_t *suelto = arbmenu_creaMenu("suelto", "");
    EXPECT_EQ(arbmenu_estaVacio(suelto), 1);
    arbmenu_destruye(&suelto);
    EXPECT_EQ(suelto, nullptr);
}

}  // namespace
