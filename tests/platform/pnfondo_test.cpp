// The base panel library's backgrounds, flat looks and changeable icons.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>

#include <plataforma/toolkit/usuario.h>

#include <gtest/gtest.h>

namespace {

// The details are a snapshot, so the tests ask again after each change.
tkusuario_detalle_t detalle(Panel_t *panel)
{
    tkusuario_detalle_t d;
    tkusuario_detalle(panel_getComp(panel), &d);
    return d;
}

// Each call makes a new image, which counts as alive until it is destroyed, by the caller or by
// whatever takes it over.
Imagen_t *icono()
{
    return pnpanel_crea_icono_color_rgb(16, 16, 0xFF0000, 16, 16, FALSO);
}

using Pnfondo = orv2_testing::EntornoLimpio;

TEST_F(Pnfondo, AChangeableIconLivesWithItsPanelAndChangesWithoutARedraw)
{
    // The images alive at the start are the baseline: comparing with it later shows who destroyed
    // each icon.
    size_t imagenes = imagen_num_vivas();
    pnfondo_datos_imagen_t *datos = nullptr;
    Imagen_t *uno = icono();
    Panel_t *gui = pnfondo_panel_icono_cambiable_simple("gui", uno, 0xFFFFFFFE, &datos);
    ASSERT_NE(datos, nullptr);
    EXPECT_STREQ(detalle(gui).nombre, "gui");
    EXPECT_EQ(comp_getIcono(panel_getComp(gui)), uno);
    EXPECT_EQ(detalle(gui).color_fondo, VO_ULONG_NINGUNO) << "0xFFFFFFFE: the background of what holds it";

    Imagen_t *otra = icono();
    // The panel's creation filled in datos, which stays tied to that panel. The new icon passes to
    // the panel and the one it replaces is destroyed, so uno must not be used after this.
    pnfondo_cambia_datos_imagen_sin_redibujar(datos, otra);
    EXPECT_EQ(comp_getIcono(panel_getComp(gui)), otra);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 1) << "the old image is destroyed";
    EXPECT_EQ(toolkit_num_refrescos("panel"), 0u);

    Panel_t *con_color = pnfondo_panel_icono_cambiable_simple("ico", nullptr, 0x102030, nullptr);
    EXPECT_EQ(comp_getIcono(panel_getComp(con_color)), nullptr);
    EXPECT_EQ(detalle(con_color).color_fondo, 0x102030u);
    panel_destruye(&con_color);
    panel_destruye(&gui);
    EXPECT_EQ(imagen_num_vivas(), imagenes);

    // With no data to change, the call is reported and still destroys the icon it was given: the
    // caller gives it up in either case.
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
    // The panel made its own copy, so destroying the original leaves exactly one image more than
    // at the start.
    imagen_destruye(&fondo);
    EXPECT_NE(detalle(panel).imagen_fondo, nullptr);
    EXPECT_EQ(imagen_num_vivas(), imagenes + 1);
    // A null image takes the background away.
    pnfondo_set_imagen_de_fondo(panel, nullptr);
    EXPECT_EQ(detalle(panel).imagen_fondo, nullptr);

    EXPECT_EQ(detalle(panel).con_aspecto_plano, FALSO);
    pnfondo_set_apariencia_panel_plano(panel, 6, 1, 0x111111, 0x222222);
    tkusuario_detalle_t d = detalle(panel);
    EXPECT_EQ(d.con_aspecto_plano, CIERTO);
    // The four values are recorded in the order of the arguments.
    EXPECT_EQ(std::vector<ULONG>(d.aspecto_plano, d.aspecto_plano + 4), (std::vector<ULONG>{6, 1, 0x111111, 0x222222}));

    Panel_t *linea = pnfondo_panel_linea_horizontal(3, 4);
    // The two arguments end up in the third and fourth margins.
    EXPECT_EQ(detalle(linea).margen[2], 3u);
    EXPECT_EQ(detalle(linea).margen[3], 4u);
    panel_destruye(&linea);
    panel_destruye(&panel);
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

}  // namespace
