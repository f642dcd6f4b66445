// The BC3 import option: a new icon per call, and its two texts in the current language.
#include <orv2_imagenes/ayuda3d.h>

#include <orvanes2/bc3txt.h>
#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using TextosBc3 = orv2_testing::EntornoLimpio;

TEST_F(TextosBc3, EveryCallGivesANewIconOfItsOwnThatTheCallerDestroys)
{
    size_t vivas = imagen_num_vivas();
    struct Imagen_t *primera = bc3txt_icono_opcion_importar_bc3();
    struct Imagen_t *segunda = bc3txt_icono_opcion_importar_bc3();
    ASSERT_NE(primera, nullptr);
    ASSERT_NE(segunda, nullptr);
    EXPECT_NE(primera, segunda);
    EXPECT_EQ(imagen_num_vivas(), vivas + 2);
    EXPECT_EQ(imagen_getAncho(primera), 100u);
    EXPECT_EQ(imagen_getAlto(primera), 30u);
    EXPECT_EQ(imagen_sonIguales(primera, segunda), 1);
    EXPECT_STREQ(imagen_nombre(primera), "1");

    // The 3D help's figure shares the load name and is another picture.
    struct Imagen_t *figura = imagen_nousar_carga_recurso(imgayuda3d_1, 0, "prueba", "1");
    EXPECT_EQ(imagen_sonIguales(primera, figura), 0);

    imagen_destruye(&figura);
    imagen_destruye(&primera);
    imagen_destruye(&segunda);
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

TEST_F(TextosBc3, TheTextsComeInTheLanguageOfTheCallWithoutTheirPrefix)
{
    const WCHAR *opcion_es = bc3txt_texto_opcion_importar_bc3();
    EXPECT_EQ(orv2_testing::utf8(opcion_es), "Importar BC3");
    std::string ayuda = orv2_testing::utf8(bc3txt_texto_ayuda_importar_bc3());
    EXPECT_EQ(ayuda.rfind("Al importar un fichero BC3", 0), 0u) << ayuda;

    mensajes_set_idioma_actual(MENSAJES_IDIOMA_INGLES);
    EXPECT_EQ(orv2_testing::utf8(bc3txt_texto_opcion_importar_bc3()), "Import BC3");
    EXPECT_EQ(orv2_testing::utf8(bc3txt_texto_ayuda_importar_bc3()).rfind("Importing a BC3 file", 0), 0u);
    // A text taken earlier is borrowed from its record: it still reads as it did.
    EXPECT_EQ(orv2_testing::utf8(opcion_es), "Importar BC3");
}

}  // namespace
