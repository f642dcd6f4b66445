// Loading images from embedded resources: what is read from each kind of file, and what
// the loader refuses.
#include "muestras_imagen.h"

#include <imagen/imagen_interna.h>
#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>

namespace {

using muestras::Bytes;
using muestras::Recurso;
using ImagenCargaTest = orv2_testing::EntornoLimpio;

// What one picture inside a file is expected to say of itself, compared position by position with
// the image's tamanyos.
struct Entrada {
    ULONG ancho, alto;
    uint16_t bits;
    bool png, mascara;
};

// Here ancho and alto are the size the image gives as a whole, while entradas lists its pictures
// in file order. For the icon with pictures of 16 and 256 the whole is 16 by 16, that of the first
// entry and not of the largest.
struct CasoValido {
    const char *nombre;
    uint32_t tipo;
    Bytes bytes;
    ULONG ancho, alto;
    std::vector<Entrada> entradas;
};

TEST_F(ImagenCargaTest, EachKindIsReadFromItsHeaders)
{
    // An icon's bitmap states twice its real height, for colours and mask, and a top-down bitmap
    // states a negative one. The expected sizes are the real ones, 16 and 2. Only the first icon
    // has a mask; in the second, the 32-bit picture comes without one and the other is a PNG.
    const CasoValido casos[] = {
        {"ico 16 at 4 bits", RECURSO_IMAGEN_ICO, muestras::ico_16_4bits(), 16, 16, {{16, 16, 4, false, true}}},
        {"ico without mask and PNG", RECURSO_IMAGEN_ICO, muestras::ico_32bits_sin_mascara_y_png(), 16, 16,
         {{16, 16, 32, false, false}, {256, 256, 32, true, false}}},
        {"bmp 24 bits", RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits(), 3, 2, {{3, 2, 24, false, false}}},
        {"bmp top-down", RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits_de_arriba_abajo(), 3, 2, {{3, 2, 24, false, false}}},
        {"bmp rle8", RECURSO_IMAGEN_BMP, muestras::bmp_2x2_rle8(), 2, 2, {{2, 2, 8, false, false}}},
        {"jpeg", RECURSO_IMAGEN_JPEG, muestras::jpeg_3x2(), 3, 2, {{3, 2, 24, false, false}}},
    };
    for (const CasoValido &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Recurso recurso(caso.tipo, caso.bytes);
        struct Imagen_t *imagen = recurso.carga();
        ASSERT_NE(imagen, nullptr);
        ULONG ancho = 0, alto = 0;
        imagen_getDimension(imagen, &ancho, &alto);
        EXPECT_EQ(ancho, caso.ancho);
        EXPECT_EQ(alto, caso.alto);
        EXPECT_EQ(imagen->tipo, caso.tipo);
        EXPECT_EQ(imagen->nombre, "muestra");
        // Must stop the test on a mismatch, because the loop below indexes tamanyos by the
        // expected count.
        ASSERT_EQ(imagen->tamanyos.size(), caso.entradas.size());
        for (size_t i = 0; i < caso.entradas.size(); ++i) {
            EXPECT_EQ(imagen->tamanyos[i].ancho, caso.entradas[i].ancho);
            EXPECT_EQ(imagen->tamanyos[i].alto, caso.entradas[i].alto);
            EXPECT_EQ(imagen->tamanyos[i].bits_por_pixel, caso.entradas[i].bits);
            EXPECT_EQ(imagen->tamanyos[i].es_png, caso.entradas[i].png);
            EXPECT_EQ(imagen->tamanyos[i].con_mascara, caso.entradas[i].mascara);
        }
        imagen_destruye(&imagen);
    }
}

TEST_F(ImagenCargaTest, EveryLoadGivesANewImageOfItsOwn)
{
    Recurso recurso(RECURSO_IMAGEN_ICO, muestras::ico_16_4bits());
    // Counts are compared with this starting value, so images alive for other reasons do not
    // matter.
    size_t vivas = imagen_num_vivas();
    struct Imagen_t *primera = recurso.carga();
    struct Imagen_t *segunda = recurso.carga();
    ASSERT_NE(primera, nullptr);
    ASSERT_NE(segunda, nullptr);
    EXPECT_NE(primera, segunda);
    EXPECT_EQ(imagen_num_vivas(), vivas + 2);
    // The two are separate objects with equal contents, so equality here does not mean the same
    // pointer.
    EXPECT_EQ(imagen_sonIguales(primera, segunda), 1);
    imagen_destruye(&primera);
    // The second image must stay usable once the first is gone, so neither may lean on storage the
    // other owns.
    EXPECT_EQ(imagen_getAncho(segunda), 16u);
    imagen_destruye(&segunda);
    EXPECT_EQ(imagen_num_vivas(), vivas);
}

// A valid sample is built by base, damaged in one place by cambia, and must then be refused with
// informe as its only report. Since base is a function, each case starts from fresh bytes and no
// damage carries over.
struct CasoMalo {
    const char *nombre;
    uint32_t tipo;
    std::function<Bytes()> base;
    std::function<void(Bytes &)> cambia;
    const char *informe;
};

// Cases sit right at the limits where they can. The icon's picture has 296 bytes at offset 22 of a
// 318-byte file; moved to 23 it ends at 319, one too far. At offset 0xFFFFFFF0 the sum of offset
// and size would wrap in 32 bits to 280 and seem to fit, so the loader has to compare without
// overflowing.
TEST_F(ImagenCargaTest, MalformedFilesAreRefusedWithAReport)
{
    using namespace muestras;
    // 22 is the 6-byte icon header plus one 16-byte entry, whose size and offset fields lie at 14
    // and 18. The 296 bytes of the picture are a 40-byte header, 16 colours of 4 bytes, 16 colour
    // rows of 8 bytes and 16 mask rows of 4. Taking 32 away therefore leaves half the mask, and
    // 100 bytes do not even hold header and palette, which need 104.
    const size_t DIB = 22;  // the icon entry's DIB header in ico_16_4bits
    // In the two-entry icon the PNG starts at 38 + 1064: the header with two entries, then a
    // 40-byte header and 1024 bytes of pixels. An IHDR needs 29 bytes from the start of the PNG,
    // so 28 is one short. The 24-bit bitmap pads its rows of 9 bytes to 12 and has 54 + 24 = 78
    // bytes, so 79 is one too many and a third row does not fit. A JPEG frame of 3 components
    // takes 8 + 9 = 17 bytes; a fourth would need 20.
    const CasoMalo casos[] = {
        {"ico reserved word", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { b[0] = 1; }, "cabecera_ico_valida"},
        {"ico of cursor type", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { b[2] = 2; }, "cabecera_ico_valida"},
        {"ico without entries", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon16(b, 4, 0); }, "cabecera_ico_valida"},
        {"ico directory past the end", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon16(b, 4, 60); }, "directorio_ico_completo"},
        {"ico entry past the end", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 18, 23); }, "entrada_ico_dentro_del_fichero"},
        {"ico entry offset wraps", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 18, 0xFFFFFFF0u); }, "entrada_ico_dentro_del_fichero"},
        {"ico entry of 0 bytes", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 14, 0); }, "entrada_ico_dentro_del_fichero"},
        {"ico entry too short for a DIB", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 14, 39); }, "cabecera_dib_completa"},
        {"ico DIB header larger than the entry", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon32(b, DIB, 400); }, "cabecera_dib_valida"},
        {"ico DIB of 7 bits", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon16(b, DIB + 14, 7); }, "cabecera_dib_valida"},
        {"ico DIB compressed", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon32(b, DIB + 16, 2); }, "cabecera_dib_valida"},
        {"ico DIB of another width", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon32(b, DIB + 4, 32); }, "dib_del_tamanyo_de_su_entrada"},
        {"ico DIB of single height", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon32(b, DIB + 8, 16); }, "dib_del_tamanyo_de_su_entrada"},
        {"ico palette of 17 colours", RECURSO_IMAGEN_ICO, ico_16_4bits, [=](Bytes &b) { pon32(b, DIB + 32, 17); }, "paleta_valida"},
        {"ico entry with half a mask", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 14, 296 - 32); }, "entrada_ico_completa"},
        {"ico entry without its colour rows", RECURSO_IMAGEN_ICO, ico_16_4bits, [](Bytes &b) { pon32(b, 14, 100); }, "entrada_ico_completa"},
        {"ico PNG of another size", RECURSO_IMAGEN_ICO, ico_32bits_sin_mascara_y_png, [](Bytes &b) { b[38 + 1064 + 19] = 128; }, "png_del_tamanyo_de_su_entrada"},
        {"ico PNG of bad colour type", RECURSO_IMAGEN_ICO, ico_32bits_sin_mascara_y_png, [](Bytes &b) { b[38 + 1064 + 25] = 5; }, "cabecera_png_valida"},
        {"ico PNG entry shorter than its IHDR", RECURSO_IMAGEN_ICO, ico_32bits_sin_mascara_y_png, [](Bytes &b) { pon32(b, 30, 28); }, "cabecera_png_completa"},
        {"ico PNG without IHDR", RECURSO_IMAGEN_ICO, ico_32bits_sin_mascara_y_png, [](Bytes &b) { b[38 + 1064 + 12] = 'X'; }, "cabecera_png_completa"},
        {"bmp bytes given as an icon", RECURSO_IMAGEN_ICO, bmp_3x2_24bits, [](Bytes &) {}, "cabecera_ico_valida"},
        {"bmp without its magic", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { b[1] = 'X'; }, "cabeceras_bmp_completas"},
        {"bmp longer than its bytes", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 2, 79); }, "fichero_bmp_completo"},
        {"bmp of width 0", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 18, 0); }, "cabecera_bmp_valida"},
        {"bmp of height 0", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 22, 0); }, "cabecera_bmp_valida"},
        {"bmp of huge width", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 18, 0x7FFFFFFF); }, "cabecera_bmp_valida"},
        {"bmp of 3 bits", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon16(b, 28, 3); }, "cabecera_bmp_valida"},
        {"bmp RLE8 at 24 bits", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 30, 1); }, "cabecera_bmp_valida"},
        {"bmp RLE8 top-down", RECURSO_IMAGEN_BMP, bmp_2x2_rle8, [](Bytes &b) { pon32(b, 22, static_cast<uint32_t>(-2)); }, "cabecera_bmp_valida"},
        {"bmp core header of 12 bytes", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 14, 12); }, "cabecera_bmp_valida"},
        {"bmp header over the pixels", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 14, 200); }, "cabecera_bmp_valida"},
        {"bmp palette over the pixels", RECURSO_IMAGEN_BMP, bmp_2x2_rle8, [](Bytes &b) { pon32(b, 46, 3); }, "paleta_bmp_completa"},
        {"bmp pixels past the end", RECURSO_IMAGEN_BMP, bmp_3x2_24bits, [](Bytes &b) { pon32(b, 22, 3); }, "pixeles_bmp_completos"},
        {"bmp RLE8 stream past the end", RECURSO_IMAGEN_BMP, bmp_2x2_rle8, [](Bytes &b) { pon32(b, 34, 9); }, "pixeles_bmp_completos"},
        {"bmp RLE8 stream of 0 bytes", RECURSO_IMAGEN_BMP, bmp_2x2_rle8, [](Bytes &b) { pon32(b, 34, 0); }, "pixeles_bmp_completos"},
        {"jpeg without SOI", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[1] = 0xD9; }, "fichero_jpeg_completo"},
        {"jpeg without EOI", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b.back() = 0; }, "fichero_jpeg_completo"},
        {"jpeg scan before the frame", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[21] = 0xDA; }, "trama_jpeg_antes_de_los_datos"},
        {"jpeg segment past the end", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[4] = 0x40; }, "segmento_jpeg_completo"},
        {"jpeg segment length 1", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[5] = 1; }, "segmento_jpeg_completo"},
        {"jpeg bytes between segments", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[20] = 0x00; }, "segmento_jpeg_valido"},
        {"jpeg frame too short", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[23] = 7; }, "trama_jpeg_valida"},
        {"jpeg frame of 4 components in 17 bytes", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[29] = 4; }, "trama_jpeg_valida"},
        {"jpeg frame of width 0", RECURSO_IMAGEN_JPEG, jpeg_3x2, [](Bytes &b) { b[28] = 0; }, "trama_jpeg_valida"},
    };
    for (const CasoMalo &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Bytes bytes = caso.base();
        caso.cambia(bytes);
        Recurso recurso(caso.tipo, bytes);
        EXPECT_EQ(recurso.carga(), nullptr);
        // Comparing the whole list requires the loader to stop at the first failure: a second
        // report would fail the case just as a wrong name would.
        EXPECT_EQ(toma_informes(), std::vector<std::string>{caso.informe});
    }
}

TEST_F(ImagenCargaTest, EveryTruncatedFileIsRefused)
{
    // Covers the different ways a file can end: an icon's mask, a PNG inside an icon, plain rows,
    // an RLE8 stream and the JPEG end marker.
    const std::pair<uint32_t, Bytes> ficheros[] = {
        {RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()},
        {RECURSO_IMAGEN_ICO, muestras::ico_32bits_sin_mascara_y_png()},
        {RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits()},
        {RECURSO_IMAGEN_BMP, muestras::bmp_2x2_rle8()},
        {RECURSO_IMAGEN_JPEG, muestras::jpeg_3x2()},
    };
    // Reports are still recorded and counted; only their printing is off, since there is one for
    // every length tried.
    error_interno_set_imprime(FALSO);
    for (const auto &[tipo, completo] : ficheros) {
        // Runs from the empty file to one byte short of the whole, so the complete sample, which
        // is valid, is left out.
        for (size_t largo = 0; largo < completo.size(); ++largo) {
            SCOPED_TRACE(testing::Message() << "kind " << tipo << ", " << largo << " bytes");
            // Copies the prefix into a block of its own, so the bytes cut off are not there to be
            // read by mistake.
            Recurso recurso(tipo, Bytes(completo.begin(), completo.begin() + static_cast<long>(largo)));
            EXPECT_EQ(recurso.carga(), nullptr);
            EXPECT_EQ(toma_informes().size(), 1u);
        }
    }
    error_interno_set_imprime(CIERTO);
}

// Random damage to the headers of every sample, from a fixed seed: each load either gives an
// image of a real size or is refused with exactly one report, and never reads past the end
// (the resource's block is exactly the file's size, so the sanitizer sees any overread).
TEST_F(ImagenCargaTest, RandomlyDamagedFilesAreReadOrRefusedCleanly)
{
    const std::pair<uint32_t, Bytes> muestras_validas[] = {
        {RECURSO_IMAGEN_ICO, muestras::ico_16_4bits()},
        {RECURSO_IMAGEN_ICO, muestras::ico_32bits_sin_mascara_y_png()},
        {RECURSO_IMAGEN_BMP, muestras::bmp_3x2_24bits()},
        {RECURSO_IMAGEN_BMP, muestras::bmp_2x2_rle8()},
        {RECURSO_IMAGEN_JPEG, muestras::jpeg_3x2()},
    };
    // Values around sign changes and the ends of 8, 16 and 32 bits, where sums and products of
    // sizes are most likely to overflow.
    const uint32_t extremos[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    // Choices below use the remainder of the raw numbers rather than the standard distributions,
    // whose results differ between libraries.
    std::mt19937 azar(20261226);  // the raw sequence of mt19937 is the same everywhere
    error_interno_set_imprime(FALSO);
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        const auto &[tipo, valida] = muestras_validas[azar() % std::size(muestras_validas)];
        Bytes bytes = valida;
        // Makes one to four changes. A cut can leave no bytes, and the loop then has to stop,
        // because the remainder by a size of 0 below is undefined.
        for (uint32_t cambios = 1 + azar() % 4; cambios > 0 && !bytes.empty(); --cambios) {
            size_t pos = azar() % bytes.size();
            // Values 2 and 3 both reach the default, so half of the changes write an extreme
            // value, a quarter alter one byte and a quarter cut the file.
            switch (azar() % 4) {
            case 0: bytes[pos] = static_cast<unsigned char>(azar()); break;
            // pos is below the size, so this only ever shortens the file; pos 0 empties it.
            case 1: bytes.resize(pos); break;
            default:
                // Too close to the end for four bytes, the change is dropped, though it still uses
                // up its turn.
                if (pos + 4 <= bytes.size())
                    muestras::pon32(bytes, pos, extremos[azar() % std::size(extremos)]);
                break;
            }
        }
        // With the fixed seed, the round number is enough to reach the same damaged bytes again.
        SCOPED_TRACE(testing::Message() << "round " << vuelta);
        Recurso recurso(tipo, bytes);
        struct Imagen_t *imagen = recurso.carga();
        // Taken in each round, whatever the outcome, so that a report cannot be counted in the
        // next one.
        size_t informes = toma_informes().size();
        // Damage may miss everything the loader checks, so success is allowed, but only without
        // reports and with a size above 0. A null image without a report, or an image with one, is
        // a failure.
        if (imagen == nullptr) {
            ASSERT_EQ(informes, 1u);
        } else {
            ASSERT_EQ(informes, 0u);
            ASSERT_GT(imagen_getAncho(imagen), 0u);
            ASSERT_GT(imagen_getAlto(imagen), 0u);
            ASSERT_EQ(imagen->tipo, tipo);
            imagen_destruye(&imagen);
        }
    }
    error_interno_set_imprime(CIERTO);
}

datos_recurso_imagen_t *datos_sin_fichero()
{
    // Static because recurso_sin_fichero stores its address in the resource, which is read after
    // that function has returned.
    static datos_recurso_imagen_t datos;
    datos.bytes_fichero = nullptr;
    // A believable size beside the null pointer: the refusal has to come from the pointer and not
    // from a size of 0.
    datos.num_bytes_fichero = 318;
    datos.reservado = 0;
    return &datos;
}

// Acts as a resource function that fills in a proper kind but whose data has no file. The memcpy
// puts the pointer itself into the datos_recurso field; sizeof datos is the size of that pointer,
// not of the structure.
void recurso_sin_fichero(recurso_imagen_t *recurso)
{
    recurso->tipo_imagen = RECURSO_IMAGEN_ICO;
    datos_recurso_imagen_t *datos = datos_sin_fichero();
    std::memcpy(reinterpret_cast<unsigned char *>(recurso) + offsetof(recurso_imagen_t, datos_recurso),
                &datos, sizeof datos);
}

// Leaves the resource as the loader handed it over. The expected report says the data pointer is
// null, so the loader must have cleared it before the call.
void recurso_que_no_escribe(recurso_imagen_t *)
{
}

TEST_F(ImagenCargaTest, BadResourcesAreRefusedWithAReport)
{
    // The function is checked before it is called, so a null one is a report and not a crash.
    EXPECT_EQ(imagen_nousar_carga_recurso(nullptr, 0, "pruebas", "nada"), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(func_recurso) != NULL"});

    EXPECT_EQ(imagen_nousar_carga_recurso(recurso_que_no_escribe, 0, "pruebas", "nada"), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"(datos) != NULL"});

    EXPECT_EQ(imagen_nousar_carga_recurso(recurso_sin_fichero, 0, "pruebas", "nada"), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"fichero_de_imagen_no_vacio"});

    {
        Recurso vacio(RECURSO_IMAGEN_ICO, {});
        // No bytes at all gives the same report as a null pointer with a size.
        EXPECT_EQ(vacio.carga(), nullptr);
        EXPECT_EQ(toma_informes(), std::vector<std::string>{"fichero_de_imagen_no_vacio"});
    }
    // Kind 2 is not used.
    Recurso de_tipo_2(2, muestras::ico_16_4bits());
    // The bytes are a valid icon, so the kind alone causes the refusal: the loader goes by the
    // stated kind and does not guess it from the contents.
    EXPECT_EQ(de_tipo_2.carga(), nullptr);
    EXPECT_EQ(toma_informes(), std::vector<std::string>{"default error: impossible value"});
}

}  // namespace
