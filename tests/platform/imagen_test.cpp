// Copying, comparing and destroying images, and the palette's list-button icon.
#include "muestras_imagen.h"

#include <imagen/imagen_interna.h>
#include <plataforma/imagen.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <memory>
#include <vector>

namespace {

using muestras::Recurso;

// An image borrows its file's bytes, so every resource lives to the end of the test.
class ImagenTest : public orv2_testing::EntornoLimpio {
protected:
    // Loads one image from a copy of a file kept in memory. The fixture keeps the resource, but
    // the image belongs to the test, which must destroy it or hand it to something that takes it
    // over.
    struct Imagen_t *carga(uint32_t tipo, const muestras::Bytes &bytes)
    {
        recursos_.push_back(std::make_unique<Recurso>(tipo, bytes));
        return recursos_.back()->carga();
    }

private:
    // Held through pointers so that growth of the vector moves only the pointers: each resource
    // keeps its address while images made from it are in use.
    std::vector<std::unique_ptr<Recurso>> recursos_;
};

TEST_F(ImagenTest, CopyIsEqualAndOutlivesItsOriginal)
{
    struct Imagen_t *original = carga(RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits());
    struct Imagen_t *copia = imagen_copia(original);
    ASSERT_NE(copia, nullptr);
    EXPECT_NE(copia, original);
    EXPECT_EQ(imagen_sonIguales(original, copia), 1);
    // The original goes first, so the size read from the copy below can't come from it.
    imagen_destruye(&original);
    EXPECT_EQ(original, nullptr);
    EXPECT_EQ(imagen_getAncho(copia), 3u);
    EXPECT_EQ(imagen_getAlto(copia), 2u);
    imagen_destruye(&copia);
    imagen_destruye(&copia);  // null tolerated
}

TEST_F(ImagenTest, ImagesAreEqualOnlyWhenTheyShowTheSameFile)
{
    struct Imagen_t *icono = carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    muestras::Bytes otros_pixeles = muestras::ico_16_4bits();
    // Changing one byte keeps the type and length of the file, so only a comparison of contents
    // can tell this icon from the first.
    otros_pixeles.back() = 0xFF;
    struct Imagen_t *otro_icono = carga(RECURSO_IMAGEN_ICO, otros_pixeles);
    struct Imagen_t *bmp = carga(RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits());
    // Two loads of equal bytes from different blocks are equal.
    struct Imagen_t *mismo_icono = carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());

    EXPECT_EQ(imagen_sonIguales(icono, mismo_icono), 1);
    EXPECT_EQ(imagen_sonIguales(icono, otro_icono), 0);
    EXPECT_EQ(imagen_sonIguales(icono, bmp), 0);
    // Two nulls count as equal, but a null and an image differ whichever side the null is on.
    EXPECT_EQ(imagen_sonIguales(nullptr, nullptr), 1);
    EXPECT_EQ(imagen_sonIguales(icono, nullptr), 0);
    EXPECT_EQ(imagen_sonIguales(nullptr, icono), 0);
    for (struct Imagen_t **i : {&icono, &otro_icono, &bmp, &mismo_icono})
        imagen_destruye(i);
}

TEST_F(ImagenTest, NullImagesAreReported)
{
    // Start away from 0, so that the zeros below prove the call wrote both outputs.
    ULONG ancho = 7, alto = 7;
    imagen_getDimension(nullptr, &ancho, &alto);
    EXPECT_EQ(ancho, 0u);
    EXPECT_EQ(alto, 0u);
    EXPECT_EQ(imagen_copia(nullptr), nullptr);
    // A null address is reported, unlike the address of a null pointer, which the copy test passes
    // without trouble. With the size query and the copy, that makes three reports.
    imagen_destruye(nullptr);
    EXPECT_EQ(toma_informes().size(), 3u);
}

TEST_F(ImagenTest, ListButtonIconTakesOverBothImages)
{
    // Counted before the loads: two images come in and one icon remains, so vivas + 1 shows that
    // neither input is left over.
    size_t vivas = imagen_num_vivas();
    struct Imagen_t *plano = carga(RECURSO_IMAGEN_ICO, muestras::ico_32bits_sin_mascara_y_png());
    struct Imagen_t *lista = carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    struct Imagen_t *icono = pnpaleta_icono(plano, lista);
    ASSERT_NE(icono, nullptr);
    EXPECT_EQ(imagen_num_vivas(), vivas + 1);
    EXPECT_EQ(imagen_getAncho(icono), 16u);
    // The order of the arguments is kept: part 0 is the plain image with its two sizes, part 1 the
    // list image with its single one.
    ASSERT_EQ(icono->partes.size(), 2u);
    EXPECT_EQ(icono->partes[0].tamanyos.size(), 2u);
    EXPECT_EQ(icono->partes[1].tamanyos.size(), 1u);

    struct Imagen_t *copia = imagen_copia(icono);
    EXPECT_EQ(imagen_sonIguales(icono, copia), 1);
    // Both parts come from the 16-pixel file here, so this icon differs from the first in part 0
    // alone. The loaded images need no variable, since the call takes them over.
    struct Imagen_t *otro = pnpaleta_icono(carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()),
                                           carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()));
    EXPECT_EQ(imagen_sonIguales(icono, otro), 0);
    for (struct Imagen_t **i : {&icono, &copia, &otro})
        imagen_destruye(i);
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

TEST_F(ImagenTest, ListButtonIconWithAMissingImageFreesTheOther)
{
    size_t vivas = imagen_num_vivas();
    // The image that is present is consumed even though no icon results. Each report names the
    // argument that was missing: first imagen_lista, then imagen.
    EXPECT_EQ(pnpaleta_icono(carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()), nullptr), nullptr);
    EXPECT_EQ(pnpaleta_icono(nullptr, carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits())), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(imagen_lista) != NULL", "(imagen) != NULL"}));
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

TEST_F(ImagenTest, ListButtonIconOfOneImageTwiceFreesItOnce)
{
    size_t vivas = imagen_num_vivas();
    struct Imagen_t *icono = carga(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    // Both arguments are the same image, so freeing each in turn would free it twice. The count
    // returns to its start, which means icono is dangling after this call and must not be
    // destroyed again.
    EXPECT_EQ(pnpaleta_icono(icono, icono), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"imagen != imagen_lista"});
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

}  // namespace
