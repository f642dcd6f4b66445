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

struct Accion {
    std::vector<std::string> opciones;
};

void anota_opcion(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *a = static_cast<Accion *>(vemospy_lee_puntero(bloque, 0));
    ArbMenu_t *opcion = evtaccion_getArbMenu(evento);
    a->opciones.push_back(opcion != nullptr ? comp_getTexto(evtaccion_getComponente(evento)) : "(none)");
}

VOBOOL visible_si_dato(const void *dato, const void *dato_extra)
{
    return dato != nullptr && dato == dato_extra ? CIERTO : FALSO;
}

TEST_F(Menu, ToolbarOfAMenuTree)
{
    size_t imagenes = imagen_num_vivas();
    muestras::Recurso recurso(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    Accion accion;
    int clave = 0;
    ArbMenu_t *menu = arbmenu_creaMenu_u("menu", u"");
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("guardar", u"Guardar",
                                                          rcpaccion_creaConDato(anota_opcion, vemospy_parametro(1, 8, &accion)),
                                                          0, 0, recurso.carga(), u"Guarda", FALSO, nullptr, 0));
    arbmenu_anadeSeparador(menu);
    arbmenu_anadeSeparador(menu);
    ArbMenu_t *rejilla = arbmenu_creaOpcionConVisibilidad_u("rejilla", u"Rejilla", nullptr, 0, 0, nullptr, nullptr,
                                                           CIERTO, nullptr, 0);
    arbmenu_anade(menu, rejilla);
    arbmenu_anadeSeparador(menu);
    arbmenu_anade(menu, arbmenu_nousar_creaOpcionConDatoExtra_u("extra", u"Extra", nullptr, 0, 0, nullptr, nullptr,
                                                               FALSO, visible_si_dato, 0, &clave));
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
        d.pulsa("rejilla");
        EXPECT_EQ(arbmenu_estaPulsado(rejilla), 1);
        d.acepta();
    });
    EXPECT_EQ(dlgokcan_lanzaDialogoAceptado_u("menu", nullptr, u"Menú", barra, FALSO), 1);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(accion.opciones, std::vector<std::string>{"Guardar"});
    EXPECT_EQ(imagen_num_vivas(), imagenes) << "the option's image died with it";
}

TEST_F(Menu, ToolbarButtonsAndUnplacedMenus)
{
    Accion accion;
    Componente_t *toolbar = toolbar_creaEx("botones", 0, 1, 0);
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
    EXPECT_EQ(accion.opciones, std::vector<std::string>{"(none)"});

    ArbMenu_t *suelto = arbmenu_creaMenu("suelto", "");
    EXPECT_EQ(arbmenu_estaVacio(suelto), 1);
    arbmenu_destruye(&suelto);
    EXPECT_EQ(suelto, nullptr);
}

}  // namespace
