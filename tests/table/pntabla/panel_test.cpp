// The table's panel: one per table, its bar of buttons, the bar-style button for the host, and
// the table dying with its panel once.
#define VO_ORIGEN "pruebas"

#include "panel_prueba.h"

#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/memoria.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;

namespace {

using PanelDeTabla = PanelTabla;

// The second request reports that the table already has a panel and a panel function, and still
// returns a panel, one without the "dinamico" part.
TEST_F(PanelDeTabla, ATableGetsOnePanel)
{
    ULONG numero = 1;
    pntabla_append_dato_ulong(t, 0, 0, &numero, 0, 10, 2, CIERTO);
    struct Panel_t *primero = panel();
    // The second request goes through a copy of the pointer, so a change made to it would show as
    // a difference from t.
    struct pntabla_t *misma = t;
    struct Panel_t *segundo = pntabla_panel(&misma);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"pntabla->panel_dinamico_tabla == NULL",
                                                         "pntabla->func_panel_tabla == NULL"}));
    EXPECT_EQ(tkusuario_busca(panel_getComp(segundo), "dinamico"), nullptr) << "an empty placeholder";
    EXPECT_EQ(misma, t) << "the host's pointer stays set";
    panel_destruye(&segundo);
    (void)primero;
    // Destroys the first panel, and the table with it, while numero is still in scope: the cell is
    // bound to its address.
    descarta();
}

// A bar of only right-hand buttons keeps an empty left box without alignment.
TEST_F(PanelDeTabla, TheBarSplitsItsButtonsLeftAndRight)
{
    pntabla_append_boton_a_derecha_u(t, "derecha", u"Derecha", u"a la derecha", nullptr, nullptr, nullptr);
    EXPECT_TRUE(muestra([&](Dialogo &d) {
        EXPECT_EQ(detalle(d.componente("botones_izq")).num_alineaciones, 0u);
        tkusuario_detalle_t derecha = detalle(d.componente("botones_der"));
        EXPECT_EQ(derecha.num_alineaciones, 1u);
        // Both fields are packed into one number: alignment 1 and stuck code 1 give 1 * 10 + 1 =
        // 11.
        EXPECT_EQ(derecha.alineaciones[0] * 10 + derecha.alineaciones_pegadas[0], 11u) << "stuck with code 1";
        EXPECT_EQ(derecha.gradiente_toolbar, CIERTO);
        tkusuario_detalle_t boton = detalle(d.componente("derecha"));
        EXPECT_EQ(boton.cursor, 10u);
        EXPECT_EQ(orv2_testing::utf8(boton.tooltip), "a la derecha");
        ULONG antes = 0;
        ULONG despues = 0;
        EXPECT_EQ(tkusuario_separacion_columna(d.componente("botones"), 1, &antes, &despues), CIERTO);
        // Packed the same way: 2 before the column and 0 after it give 20.
        EXPECT_EQ(antes * 10 + despues, 20u);
        d.acepta();
    }));
}

TEST_F(PanelDeTabla, TheBarStyleButtonForTheHost)
{
    // This button needs no table and is never put in a panel, so the test destroys it itself.
    Componente_t *boton = pntabla_comp_boton_barra_botones("mio", nullptr, "Consejo", nullptr);
    tkusuario_detalle_t d = detalle(boton);
    EXPECT_EQ(d.cursor, 10u);
    EXPECT_EQ(orv2_testing::utf8(d.tooltip), "Consejo");
    comp_destruye(&boton);
}

// Closing the dialog destroys the table and all it owns, once (the sanitizers see a double
// free or a leak).
TEST_F(PanelDeTabla, ClosingTheDialogDestroysTheTableOnce)
{
    // The counts are taken before the second table exists. The fixture's own t is alive both here
    // and at the final comparison, so it cancels out.
    const size_t bloques = vemospy_num_bloques_vivos();
    const size_t callbacks = callback_num_vivos();
    const size_t imagenes = imagen_num_vivas();
    ULONG numero = 1;
    struct pntabla_t *tabla = pntabla_crea_vacio();
    pntabla_append_dato_ulong(tabla, 0, 0, &numero, 0, 10, 2, CIERTO);
    Callback *c = callback_ulong(accion("c"));
    pntabla_set_callback_cambiado_datos_tabla(tabla, &c);
    pntabla_set_atributo_mostrar_por_paginas(tabla, 25);
    usuario.espera("tabla", [&](Dialogo &d) { d.acepta(); });
    // pntabla_panel is called directly and not through panel(), so the fixture still counts t as
    // its own and destroys it in TearDown.
    EXPECT_EQ(pndlgtip_lanza_dialogo_aceptado_u("tabla", nullptr, u"Tabla", pntabla_panel(&tabla), 0), CIERTO);
    EXPECT_TRUE(usuario.comprueba_fin());
    EXPECT_EQ(vemospy_num_bloques_vivos(), bloques);
    EXPECT_EQ(callback_num_vivos(), callbacks);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
    // The fixture's table has no panel yet, so no component of it is alive and the expected count
    // is zero rather than an earlier one.
    EXPECT_EQ(toolkit_num_componentes_vivos(), 0u);
}

}  // namespace
