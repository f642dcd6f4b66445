// The base panel library's backgrounds, flat looks and changeable icons.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include "toolkit/modelo.h"

#include <gtest/gtest.h>

namespace {

Imagen_t *icono()
{
    return pnpanel_crea_icono_color_rgb(16, 16, 0xFF0000, 16, 16, FALSO);
}

using Pnfondo = orv2_testing::EntornoLimpio;

TEST_F(Pnfondo, AChangeableIconLivesWithItsPanelAndChangesWithoutARedraw)
{
    size_t imagenes = imagen_num_vivas();
    pnfondo_datos_imagen_t *datos = nullptr;
    Imagen_t *uno = icono();
    Panel_t *gui = pnfondo_panel_icono_cambiable_simple("gui", uno, 0xFFFFFFFE, &datos);
    ASSERT_NE(datos, nullptr);
    EXPECT_EQ(gui->nombre, "gui");
    EXPECT_EQ(comp_getIcono(panel_getComp(gui)), uno);
    EXPECT_EQ(gui->color_fondo, VO_ULONG_NINGUNO) << "0xFFFFFFFE: the background of what holds it";

    Imagen_t *otra = icono();
    pnfondo_cambia_datos_imagen_sin_redibujar(datos, otra);
    EXPECT_EQ(comp_getIcono(panel_getComp(gui)), otra);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 1) << "the old image is destroyed";
    EXPECT_EQ(toolkit_num_refrescos("panel"), 0u);

    Panel_t *con_color = pnfondo_panel_icono_cambiable_simple("ico", nullptr, 0x102030, nullptr);
    EXPECT_EQ(comp_getIcono(panel_getComp(con_color)), nullptr);
    EXPECT_EQ(con_color->color_fondo, 0x102030u);
    panel_destruye(&con_color);
    panel_destruye(&gui);
    EXPECT_EQ(imagen_num_vivas(), imagenes);

    pnfondo_cambia_datos_imagen_sin_redibujar(nullptr, icono());
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(datos_imagen) != NULL"});
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

TEST_F(Pnfondo, TheBackgroundPictureIsACopyAndTheFlatLookIsRecorded)
{
    size_t imagenes = imagen_num_vivas();
    Panel_t *panel = panel_crea("etapa");
    Imagen_t *fondo = icono();
    pnfondo_set_imagen_de_fondo(panel, fondo);
    imagen_destruye(&fondo);
    ASSERT_NE(panel->imagen_fondo, nullptr);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 1);
    pnfondo_set_imagen_de_fondo(panel, nullptr);
    EXPECT_EQ(panel->imagen_fondo, nullptr);

    pnfondo_set_apariencia_panel_plano(panel, 6, 1, 0x111111, 0x222222);
    ASSERT_NE(panel->apariencia_plana, nullptr);
    EXPECT_EQ(panel->apariencia_plana->tipo, 6u);
    EXPECT_EQ(panel->apariencia_plana->grosor, 1u);
    EXPECT_EQ(panel->apariencia_plana->fondo, 0x111111u);
    EXPECT_EQ(panel->apariencia_plana->borde, 0x222222u);

    Panel_t *linea = pnfondo_panel_linea_horizontal(3, 4);
    EXPECT_EQ(linea->margen[2], 3u);
    EXPECT_EQ(linea->margen[3], 4u);
    panel_destruye(&linea);
    panel_destruye(&panel);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

}  // namespace
