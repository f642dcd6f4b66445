// The ribbon library's context-menu dialog.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/ribbon.h>
#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

using orv2_testing::Dialogo;

namespace {

using Ribbon = orv2_testing::EntornoLimpio;

// Shared between a test and the menu's action: the test sets the answer beforehand and afterwards
// reads which options ran.
struct Eleccion {
    // The value elige ends the dialog with.
    ULONG respuesta = 1;
    // Texts of the options whose action ran, in the order they were clicked.
    std::vector<std::string> elegidas;
};

// The action of both menu options. It finds its Eleccion through the pointer stored in the
// parameter block, and the dialog through the event.
void elige(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *eleccion = static_cast<Eleccion *>(vemospy_lee_puntero(bloque, 0));
    // The text is read before the dialog is ended, because the option belongs to a menu that dies
    // with it.
    eleccion->elegidas.push_back(comp_getTexto(evtaccion_getComponente(evento)));
    dlgokcan_finalizar(dialogo_getDialogoAccion(evento), eleccion->respuesta);
}

// Visibility function that hides its option whatever it is given.
VOBOOL oculta(const void *, const void *)
{
    return FALSO;
}

// Makes a menu with "uno", a separator and "dos", which oculta keeps hidden. Both actions hold the
// address of eleccion, so it must outlive the dialog. The menu passes to the dialog, which is why
// a fresh one is made for each launch.
ArbMenu_t *menu_de(Eleccion &eleccion)
{
    ArbMenu_t *menu = arbmenu_creaMenu("menu", "");
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("uno", u"Uno", rcpaccion_creaConDato(elige, vemospy_parametro(1, 8, &eleccion)),
                                                           0, 0, nullptr, nullptr, FALSO, nullptr, 0));
    arbmenu_anadeSeparador(menu);
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("dos", u"Dos", rcpaccion_creaConDato(elige, vemospy_parametro(1, 8, &eleccion)),
                                                           0, 0, nullptr, nullptr, FALSO, oculta, 0));
    arbmenu_actualizaOpcionesActivas(menu, nullptr);
    return menu;
}

TEST_F(Ribbon, AnOptionEndsTheMenuWithTheAnswerItGives)
{
    // A nonzero answer must come out as CIERTO and 0 as FALSO, although an option was chosen in
    // both cases.
    for (ULONG respuesta : {1u, 0u}) {
        SCOPED_TRACE(respuesta);
        Eleccion eleccion;
        eleccion.respuesta = respuesta;
        // Counted before the menu is made, so that the count after the dialog shows whether all of
        // it was destroyed.
        ULONG componentes = toolkit_num_componentes_vivos();
        usuario.espera("etapas", [](Dialogo &d) {
            EXPECT_EQ(d.clase(), "menu_contextual");
            // A hidden option is still part of the menu and can be found.
            EXPECT_NE(d.busca("dos"), nullptr);
            d.pulsa("uno");
            // The click alone closes the menu; no accept step follows.
            EXPECT_FALSE(d.abierto());
        });
        // 7 is neither answer, so a launch that left the variable untouched would be noticed.
        VOBOOL resultado = 7;
        ribbon_lanza_dialogo_arbmenu_como_menu_contextual("etapas", menu_de(eleccion), 1, nullptr, &resultado);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(resultado, respuesta != 0 ? CIERTO : FALSO);
        EXPECT_EQ(eleccion.elegidas, std::vector<std::string>{"Uno"});
        EXPECT_EQ(toolkit_num_componentes_vivos(), componentes) << "the menu died with the dialog";
    }
}

TEST_F(Ribbon, AHiddenOptionCannotBeChosenAndDismissingAnswersNothing)
{
    Eleccion eleccion;
    using Accion = void (*)(Dialogo &);
    // Escape, the window's cross, cancelling and Enter must all end alike. The plus turns each
    // lambda into a plain function pointer, which gives the list a single element type.
    for (Accion accion : {+[](Dialogo &d) { d.escape(); }, +[](Dialogo &d) { d.cierra_aspa(); },
                          +[](Dialogo &d) { d.cancela(); }, +[](Dialogo &d) { tkusuario_intro(d.dialogo()); }}) {
        usuario.espera("etapas", [accion](Dialogo &d) {
            // The hidden option refuses the click and the menu stays open, so the dismissal that
            // follows still has something to close.
            EXPECT_EQ(tkusuario_pulsa(d.busca("dos")), TKUSUARIO_OCULTO);
            accion(d);
        });
        // Starts at CIERTO, so the FALSO checked below has to be written by the launch.
        VOBOOL resultado = CIERTO;
        ribbon_lanza_dialogo_arbmenu_como_menu_contextual("etapas", menu_de(eleccion), 1, nullptr, &resultado);
        EXPECT_TRUE(usuario.comprueba_fin());
        EXPECT_EQ(resultado, FALSO);
    }
    // eleccion is shared by the four turns, so this covers every one of them.
    EXPECT_TRUE(eleccion.elegidas.empty());

    // Unattended, the default user presses Enter, which dismisses it.
    usuario.espera("etapas");
    VOBOOL resultado = CIERTO;
    ribbon_lanza_dialogo_arbmenu_como_menu_contextual("etapas", menu_de(eleccion), 1, nullptr, &resultado);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(resultado, FALSO);

    usuario.espera("");
    // A null name is reported, but the menu still opens and is dismissed, so the expected dialog
    // is met.
    ribbon_lanza_dialogo_arbmenu_como_menu_contextual(nullptr, menu_de(eleccion), 1, nullptr, &resultado);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(nombre) != NULL"});
}

}  // namespace
