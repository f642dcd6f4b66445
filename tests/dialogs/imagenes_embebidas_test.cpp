// Every embedded image of the library: its kind and data functions, its file as stated
// (kind, first bytes, byte size, the pictures it holds) and a load through the toolkit.
#include <orv2_imagenes/ayuda3d.h>
#include <orv2_imagenes/bc3txt.h>
#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/dlgdesob.h>
#include <orv2_imagenes/listabul.h>
#include <orv2_imagenes/peditrtf.h>
#include <orv2_imagenes/pnalin.h>
#include <orv2_imagenes/pneditor.h>
#include <orv2_imagenes/pnlista.h>
#include <orv2_imagenes/pnsecpan.h>
#include <orv2_imagenes/pnselcum.h>
#include <orv2_imagenes/pntabla.h>
#include <orv2_imagenes/pnvisdoc.h>
#include <plataforma/asercion.h>
#include <plataforma/imagen.h>

#include <orvanes2_testing/entorno_limpio.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A picture of the file: width, height, bits per pixel; icons: with or without AND mask
// (an icon entry of 256 pixels is a PNG).
struct Dibujo {
    // What these are checked against depends on the kind: the icon's directory entry and bitmap
    // header, the BMP header, or the JPEG frame, where bits is precision times components, 8 * 3 =
    // 24.
    uint32_t ancho, alto, bits;
    // Read for icons alone; the BMP and JPEG rows leave it out and get false.
    bool mascara = false;
};
using Dibujos = std::vector<Dibujo>;

// One row of the table. The load name is not unique ("ok" and "1" occur more than once), so the
// two functions are what identifies an image. The pictures must be listed in file order with the
// smallest first, because the load test expects the size of the first one.
struct Imagen {
    const char *nombre;
    imagen_FPtr_recurso tipo;
    imagen_FPtr_datos_recurso datos;
    uint32_t clase;
    uint64_t bytes;
    Dibujos dibujos;
};

// The five square 32-bit sizes, in the order the files store them. Their pixels take 4 * (256 +
// 576 + 1024 + 2304 + 4096) = 33024 bytes; with five 40-byte headers, five 16-byte entries and the
// 6-byte file header that makes 33310.
Dibujos cinco(bool mascara)
{
    Dibujos d;
    for (uint32_t lado : {16u, 24u, 32u, 48u, 64u})
        d.push_back({lado, lado, 32, mascara});
    return d;
}

Dibujos con_256()
{
    // The sixth picture is a compressed PNG, so files with this layout have no common size and
    // each table row states its own.
    Dibujos d = cinco(false);
    d.push_back({256, 256, 32, false});
    return d;
}

// Icon layouts by the sizes the files have.
const Dibujos I318 = {{16, 16, 4, true}};
// The number in the name is the file size: 6 + 16 for the file header and one entry, 40 for the
// bitmap header, 16 rows of 48 bytes and 16 mask rows of 4 bytes give 894.
const Dibujos I894 = {{16, 16, 24, true}};
const Dibujos I1150 = {{16, 16, 32, true}};
// Here a palette of 256 colours adds 1024 bytes: 22 + 40 + 1024 + 256 + 64 = 1406.
const Dibujos I1406 = {{16, 16, 8, true}};
const Dibujos I1078 = {{16, 16, 4, true}, {32, 32, 4, true}};
// With two pictures the header and entries take 38 bytes; the 4-bit one adds 296 and the 32-bit
// one 4264, which gives 4598.
const Dibujos I4598 = {{16, 16, 4, true}, {32, 32, 32, true}};
const Dibujos I5174 = {{16, 16, 24, true}, {32, 32, 32, true}};
const Dibujos I5430 = {{16, 16, 32, true}, {32, 32, 32, true}};
// The masks are the whole difference from I33310: 64 + 96 + 128 + 384 + 512 = 1184 bytes.
const Dibujos I34494 = cinco(true);
const Dibujos I33310 = cinco(false);
const Dibujos I256 = con_256();

// Expands to the first three fields of a row: IMG(comp, ok) gives "ok", imgcomp_ok,
// datos_imgcomp_ok. It fits where the load name is also the end of the function names; the row of
// imglistabul_ir_arriba, loaded as "1", is therefore written out by hand.
#define IMG(prefijo, nombre) #nombre, img##prefijo##_##nombre, datos_img##prefijo##_##nombre
constexpr uint32_t ICO = RECURSO_IMAGEN_ICO, BMP = RECURSO_IMAGEN_BMP, JPEG = RECURSO_IMAGEN_JPEG;

// Built on the first call, which comes from a test body, so the layouts it copies are initialised
// by then. The tests share this one table by reference.
const std::vector<Imagen> &imagenes()
{
    static const std::vector<Imagen> todas = {
        // Shared icons.
        {IMG(comp, abrir), ICO, 33310, I33310}, {IMG(comp, borrar), ICO, 4598, I4598},
        {IMG(comp, buscar), ICO, 318, I318}, {IMG(comp, cancel), ICO, 318, I318},
        {IMG(comp, checkoff), ICO, 1150, I1150}, {IMG(comp, checkon), ICO, 1150, I1150},
        {IMG(comp, copiar), ICO, 4598, I4598}, {IMG(comp, editar), ICO, 5174, I5174},
        {IMG(comp, error), ICO, 34494, I34494}, {IMG(comp, filtro), ICO, 5430, I5430},
        {IMG(comp, guardar), ICO, 33310, I33310}, {IMG(comp, imprimir), ICO, 33310, I33310},
        {IMG(comp, insertar), ICO, 318, I318}, {IMG(comp, led_apagado), ICO, 1406, I1406},
        {IMG(comp, led_rojo), ICO, 1406, I1406}, {IMG(comp, led_verde), ICO, 1406, I1406},
        {IMG(comp, lst_borrar), ICO, 1150, I1150}, {IMG(comp, lst_copiar), ICO, 1406, I1406},
        {IMG(comp, lst_editar), ICO, 1150, I1150}, {IMG(comp, lst_exportar), ICO, 33310, I33310},
        {IMG(comp, lst_importar), ICO, 33310, I33310}, {IMG(comp, lst_mas), ICO, 1406, I1406},
        {IMG(comp, mas), ICO, 318, I318}, {IMG(comp, ok), ICO, 318, I318},
        {IMG(comp, protegido), ICO, 1406, I1406}, {IMG(comp, radiooff), ICO, 1150, I1150},
        {IMG(comp, radioon), ICO, 1150, I1150}, {IMG(comp, redo), ICO, 33310, I33310},
        {IMG(comp, salir), ICO, 33310, I33310}, {IMG(comp, undo), ICO, 33310, I33310},
        {IMG(comp, vacio), ICO, 1078, I1078}, {IMG(comp, warning), ICO, 34494, I34494},
        {IMG(comp, zoom), ICO, 5430, I5430},
        // Subsystem 1.
        {IMG(secpan, 1), ICO, 894, I894}, {IMG(secpan, 2), ICO, 1406, I1406},
        {IMG(secpan, ok), ICO, 1406, I1406}, {IMG(secpan, vacio), ICO, 894, I894},
        {IMG(visdoc, lupa), ICO, 34494, I34494}, {IMG(desob, desob), ICO, 33310, I33310},
        {IMG(bc3txt, 1), ICO, 4566, {{100, 30, 8, true}}},
        {IMG(ayuda3d, 1), BMP, 938, {{17, 17, 24}}}, {IMG(ayuda3d, 2), BMP, 938, {{17, 17, 24}}},
        {IMG(ayuda3d, 3), JPEG, 28290, {{353, 266, 24}}}, {IMG(ayuda3d, 4), JPEG, 20963, {{191, 264, 24}}},
        {IMG(ayuda3d, 5), JPEG, 19178, {{194, 263, 24}}}, {IMG(ayuda3d, v_completa), ICO, 318, I318},
        {IMG(ayuda3d, 7), JPEG, 45645, {{412, 315, 24}}}, {IMG(ayuda3d, mano), ICO, 318, I318},
        {IMG(ayuda3d, 8), JPEG, 91071, {{714, 431, 24}}}, {IMG(ayuda3d, 9), JPEG, 71578, {{676, 438, 24}}},
        {IMG(ayuda3d, a), JPEG, 67251, {{588, 437, 24}}}, {IMG(ayuda3d, b), BMP, 1786, {{82, 49, 8}}},
        {IMG(ayuda3d, d), BMP, 1786, {{82, 49, 8}}}, {IMG(ayuda3d, e), BMP, 1786, {{82, 49, 8}}},
        {IMG(ayuda3d, f), BMP, 1786, {{82, 49, 8}}}, {IMG(ayuda3d, g), BMP, 2018, {{127, 49, 8}}},
        {IMG(ayuda3d, m), JPEG, 65898, {{487, 443, 24}}}, {IMG(ayuda3d, j), BMP, 2018, {{127, 49, 8}}},
        {IMG(ayuda3d, k), JPEG, 79630, {{613, 408, 24}}}, {IMG(ayuda3d, l), BMP, 2018, {{127, 49, 8}}},
        {IMG(ayuda3d, i), JPEG, 70504, {{585, 418, 24}}}, {IMG(ayuda3d, n), BMP, 2018, {{127, 49, 8}}},
        {IMG(ayuda3d, o), JPEG, 81354, {{606, 437, 24}}}, {IMG(ayuda3d, q), JPEG, 27583, {{211, 401, 24}}},
        {IMG(ayuda3d, r), BMP, 4962, {{160, 54, 8}}}, {IMG(ayuda3d, t), JPEG, 79050, {{803, 356, 24}}},
        {IMG(ayuda3d, s), BMP, 3814, {{47, 204, 8}}}, {IMG(ayuda3d, u), BMP, 1918, {{50, 50, 8}}},
        {IMG(ayuda3d, v), BMP, 1922, {{50, 50, 8}}}, {IMG(ayuda3d, w), JPEG, 14234, {{157, 211, 24}}},
        // Subsystem 2.
        {IMG(tabla, editabla), ICO, 1406, I1406}, {IMG(tabla, editar), ICO, 1406, I1406},
        {IMG(tabla, exportar), ICO, 1406, I1406}, {IMG(tabla, importar), ICO, 1406, I1406},
        {IMG(tabla, listado), ICO, 1406, I1406}, {IMG(tabla, pendcalc), ICO, 1406, I1406},
        {IMG(tabla, rev_no), ICO, 1406, I1406}, {IMG(tabla, rev_si), ICO, 1406, I1406},
        {IMG(tabla, seltabla), ICO, 1406, I1406},
        {IMG(alin, 1), ICO, 1406, I1406}, {IMG(alin, 2), ICO, 1406, I1406}, {IMG(alin, 3), ICO, 1406, I1406},
        {IMG(alin, 4), ICO, 1406, I1406}, {IMG(alin, 5), ICO, 1406, I1406}, {IMG(alin, 6), ICO, 1406, I1406},
        {IMG(alin, 7), ICO, 1406, I1406}, {IMG(alin, 8), ICO, 1406, I1406}, {IMG(alin, 9), ICO, 1406, I1406},
        // Subsystem 3.
        {IMG(pnlista, 2doff), ICO, 33310, I33310}, {IMG(pnlista, 2don), ICO, 33310, I33310},
        {IMG(pnlista, 3doff), ICO, 33310, I33310}, {IMG(pnlista, 3don), ICO, 33310, I33310},
        {IMG(pnlista, 3dalamb), ICO, 42686, I256}, {IMG(pnlista, 3dsolid), ICO, 41565, I256},
        {IMG(pnlista, 3dtrans), ICO, 43815, I256}, {IMG(pnlista, candad0), ICO, 1150, I1150},
        {IMG(pnlista, candad1), ICO, 1150, I1150}, {IMG(pnlista, candca0), ICO, 39997, I256},
        {IMG(pnlista, candca1), ICO, 41314, I256}, {IMG(pnlista, expanno), ICO, 1406, I1406},
        {IMG(pnlista, expansi), ICO, 1406, I1406}, {IMG(pnlista, intoff), ICO, 1150, I1150},
        {IMG(pnlista, inton), ICO, 1150, I1150}, {IMG(pnlista, ojo0), ICO, 49936, I256},
        {IMG(pnlista, ojo1), ICO, 48645, I256}, {IMG(pnlista, simbloq), ICO, 1406, I1406},
        {IMG(selcum, 1), ICO, 318, I318}, {IMG(selcum, 2), ICO, 318, I318}, {IMG(selcum, 3), ICO, 318, I318},
        // Subsystem 4.
        {IMG(editor, 1), ICO, 318, I318}, {IMG(editor, 2), ICO, 318, I318},
        {IMG(editor, 3), ICO, 318, I318}, {IMG(editor, 5), ICO, 318, I318},
        {IMG(editrtf, 1), ICO, 33310, I33310}, {IMG(editrtf, 2), ICO, 33310, I33310},
        {IMG(editrtf, 3), ICO, 33310, I33310}, {IMG(editrtf, 4), ICO, 33310, I33310},
        {IMG(editrtf, 5), ICO, 33310, I33310}, {IMG(editrtf, 6), ICO, 33310, I33310},
        {IMG(editrtf, 7), ICO, 33310, I33310}, {IMG(editrtf, 8), ICO, 33310, I33310},
        {IMG(editrtf, 9), ICO, 33310, I33310}, {IMG(editrtf, a), ICO, 33310, I33310},
        {IMG(editrtf, b), ICO, 33310, I33310}, {IMG(editrtf, d), ICO, 33310, I33310},
        {IMG(editrtf, e), ICO, 33310, I33310}, {IMG(editrtf, f), ICO, 33310, I33310},
        {IMG(editrtf, g), ICO, 33310, I33310}, {IMG(editrtf, i), ICO, 33310, I33310},
        {IMG(editrtf, sang_izq), ICO, 33310, I33310}, {IMG(editrtf, sang_der), ICO, 33310, I33310},
        {"1", imglistabul_ir_arriba, datos_imglistabul_ir_arriba, ICO, 1406, I1406},
        {IMG(listabul, multilin), ICO, 318, I318},
    };
    return todas;
}

uint32_t le16(const unsigned char *p) { return p[0] | (p[1] << 8); }
// The upper half comes back from le16 as unsigned, so shifting it by 16 is well defined even when
// the top bit is set.
uint32_t le32(const unsigned char *p) { return le16(p) | (le16(p + 2) << 16); }
uint32_t be16(const unsigned char *p) { return (p[0] << 8) | p[1]; }
// Bytes of one bitmap row, rounded up to a multiple of 4: 17 pixels of 24 bits are 408 bits, (408
// + 31) / 32 = 13 words, 52 bytes. A 16-pixel mask row takes 4 bytes, not 2.
uint64_t fila(uint64_t ancho, uint64_t bits) { return (ancho * bits + 31) / 32 * 4; }

// The pictures of an icon file, each entry checked against its stated layout.
void comprueba_ico(const unsigned char *b, uint64_t n, const Dibujos &esperados)
{
    // Fatal, because the loop below reads one directory entry per expected picture. The entries
    // are 16 bytes each and start after the 6-byte header.
    ASSERT_EQ(le16(b + 4), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const Dibujo &e = esperados[i];
        const unsigned char *d = b + 6 + 16 * i;
        // One byte cannot hold 256, so the format writes that side as 0.
        EXPECT_EQ(d[0] == 0 ? 256u : d[0], e.ancho);
        EXPECT_EQ(d[1] == 0 ? 256u : d[1], e.alto);
        EXPECT_EQ(le16(d + 6), e.bits);
        uint32_t tam = le32(d + 8), pos = le32(d + 12);
        // Added in 64 bits so that a huge offset cannot wrap round and pass. It must hold before
        // the picture itself is read.
        ASSERT_LE(uint64_t{pos} + tam, n);
        const unsigned char *p = b + pos;
        if (e.ancho == 256) {
            // A PNG entry has no bitmap header, so the field checks below do not apply to it; its
            // signature is compared and the rest skipped.
            EXPECT_EQ(std::memcmp(p, "\x89PNG\r\n\x1a\n", 8), 0);
            continue;
        }
        EXPECT_EQ(le32(p + 4), e.ancho);
        // An icon's bitmap header counts the colour rows and the mask rows together, 32 for a
        // 16-pixel icon. The doubled height is expected even of entries listed without a mask.
        EXPECT_EQ(le32(p + 8), 2 * e.alto);
        EXPECT_EQ(le16(p + 14), e.bits);
        // Four bytes per colour: 64 for 4 bits, 1024 for 8 bits, and no palette for deeper
        // pictures.
        uint64_t paleta = e.bits <= 8 ? 4u << e.bits : 0;
        uint64_t mascara = e.mascara ? fila(e.ancho, 1) * e.alto : 0;
        // The entry must be exactly as long as its parts. For 16x16 at 4 bits with a mask that is
        // 40 + 64 + 128 + 64 = 296.
        EXPECT_EQ(tam, 40 + paleta + fila(e.ancho, e.bits) * e.alto + mascara);
    }
}

void comprueba_bmp(const unsigned char *b, uint64_t n, const Dibujo &e)
{
    EXPECT_EQ(le32(b + 2), n);
    EXPECT_EQ(le32(b + 18), e.ancho);
    EXPECT_EQ(le32(b + 22), e.alto);
    EXPECT_EQ(le16(b + 28), e.bits);
    // An 8-bit picture is stored RLE8 when its size is below that of its raw rows.
    uint64_t crudo = 54 + (e.bits <= 8 ? 4u << e.bits : 0) + fila(e.ancho, e.bits) * e.alto;
    // The field is 1 for RLE8 and 0 for raw rows. An 82x49 picture of 8 bits would take 54 + 1024
    // + 84 * 49 = 5194 bytes raw, so its 1786 bytes mean RLE8; a 17x17 one of 24 bits takes
    // exactly its 938 and is raw.
    EXPECT_EQ(le32(b + 30), n < crudo ? 1u : 0u);
    // Pixel offset plus pixel size must reach the end of the file, so nothing may follow the
    // pixels. It also requires the size field to be filled in for raw pictures, where the format
    // allows 0.
    EXPECT_EQ(le32(b + 10) + le32(b + 34), n);
}

void comprueba_jpeg(const unsigned char *b, uint64_t n, const Dibujo &e)
{
    // The file must finish with the end-of-image marker, with no bytes after it.
    EXPECT_EQ(b[n - 2], 0xFF);
    EXPECT_EQ(b[n - 1], 0xD9);
    // The walk starts behind the 2-byte start marker and hops from segment to segment until it
    // meets 0xC0, the baseline frame. A segment's length counts its own two bytes but not the
    // marker, hence the extra 2 in each step.
    size_t pos = 2;
    while (pos + 4 <= n && b[pos + 1] != 0xC0)
        pos += 2 + be16(b + pos + 2);
    // A walk that ran off the end fails here too, since it stops with pos + 4 beyond n. The reads
    // below go no further than pos + 9.
    ASSERT_LE(pos + 11, n) << "no baseline frame header";
    EXPECT_EQ(be16(b + pos + 5), e.alto);
    EXPECT_EQ(be16(b + pos + 7), e.ancho);
    EXPECT_EQ(b[pos + 4] * b[pos + 9], e.bits);
}

using ImagenesEmbebidasTest = orv2_testing::EntornoLimpio;

// Guards the table itself: the other loops go through its rows, so a row dropped by mistake would
// otherwise just be tested no more. The three kinds add up to the total, 105 + 14 + 14 = 133.
TEST_F(ImagenesEmbebidasTest, TheLibraryHoldsTheStatedFiles)
{
    std::map<uint32_t, int> por_clase;
    for (const Imagen &img : imagenes())
        ++por_clase[img.clase];
    EXPECT_EQ(imagenes().size(), 133u);
    EXPECT_EQ(por_clase[ICO], 105);
    EXPECT_EQ(por_clase[BMP], 14);
    EXPECT_EQ(por_clase[JPEG], 14);
}

TEST_F(ImagenesEmbebidasTest, EveryImageIsItsStatedFileAndLoads)
{
    const std::map<uint32_t, std::vector<unsigned char>> firma = {
        {ICO, {0, 0, 1, 0}}, {BMP, {'B', 'M'}}, {JPEG, {0xFF, 0xD8, 0xFF}}};
    for (const Imagen &img : imagenes()) {
        SCOPED_TRACE(testing::Message() << "image \"" << img.nombre << "\" of " << img.bytes << " bytes");
        // The kind function writes the kind and the data function's block.
        recurso_imagen_t recurso;
        // Filled with a pattern so that a field the kind function fails to write shows up as 0xA5
        // bytes and cannot pass for a valid zero.
        std::memset(&recurso, 0xA5, sizeof recurso);
        img.tipo(&recurso);
        datos_recurso_imagen_t *datos = nullptr;
        // The pointer follows the 4-byte kind directly, at an offset that is no multiple of 8, so
        // it is copied out byte by byte and not read through a cast pointer.
        std::memcpy(&datos, reinterpret_cast<unsigned char *>(&recurso) + 4, sizeof datos);
        EXPECT_EQ(recurso.tipo_imagen, img.clase);
        ASSERT_EQ(datos, img.datos());

        // The block: file, size, 0; refilled at every call.
        const auto *bloque = reinterpret_cast<const unsigned char *>(datos);
        const unsigned char *bytes = nullptr;
        // Starts at 1 so that the zero expected below has to come from the block.
        uint64_t num_bytes = 0, reservado = 1;
        std::memcpy(&bytes, bloque, 8);
        std::memcpy(&num_bytes, bloque + 8, 8);
        std::memcpy(&reservado, bloque + 16, 8);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(num_bytes, img.bytes);
        EXPECT_EQ(reservado, 0u);
        // Wiping the block proves that the next call fills it again at the same address. That call
        // also restores it for later users, so the two lines belong together. The file's own bytes
        // must not move either.
        std::memset(datos, 0, sizeof *datos);
        EXPECT_EQ(img.datos(), datos);
        EXPECT_EQ(datos->bytes_fichero, bytes);
        EXPECT_EQ(datos->num_bytes_fichero, img.bytes);

        const std::vector<unsigned char> &magia = firma.at(img.clase);
        // Covers the fixed header fields that the checks below read without testing the length
        // again, up to byte 37 in a BMP.
        ASSERT_GE(num_bytes, 64u);
        EXPECT_EQ(std::memcmp(bytes, magia.data(), magia.size()), 0);
        if (img.clase == ICO)
            comprueba_ico(bytes, num_bytes, img.dibujos);
        else if (img.clase == BMP)
            comprueba_bmp(bytes, num_bytes, img.dibujos.front());
        else
            comprueba_jpeg(bytes, num_bytes, img.dibujos.front());

        // Loaded through the toolkit at the size of its smallest picture.
        struct Imagen_t *imagen = imagen_nousar_carga_recurso(img.tipo, 0, "pruebas (ORVANES2.DLL)", img.nombre);
        ASSERT_NE(imagen, nullptr);
        ULONG ancho = 0, alto = 0;
        imagen_getDimension(imagen, &ancho, &alto);
        EXPECT_EQ(ancho, img.dibujos.front().ancho);
        EXPECT_EQ(alto, img.dibujos.front().alto);
        imagen_destruye(&imagen);
    }
}

TEST_F(ImagenesEmbebidasTest, ImagesSharingALoadNameAreDistinct)
{
    // "ok" and "1" name images of several modules; each load reads its own file.
    struct Imagen_t *ok_comp = imagen_nousar_carga_recurso(imgcomp_ok, 0, "pnsecpan (ORVANES2.DLL)", "ok");
    // Module text and load name match the line before, and just the kind function differs. The
    // next load turns this round: same function, other module text. Together they show that the
    // function decides which picture comes.
    struct Imagen_t *ok_secpan = imagen_nousar_carga_recurso(imgsecpan_ok, 0, "pnsecpan (ORVANES2.DLL)", "ok");
    struct Imagen_t *ok_otra_vez = imagen_nousar_carga_recurso(imgcomp_ok, 0, "pntabla (ORVANES2.DLL)", "ok");
    EXPECT_EQ(imagen_sonIguales(ok_comp, ok_secpan), 0);
    EXPECT_EQ(imagen_sonIguales(ok_comp, ok_otra_vez), 1);
    // Equal pictures are still separate objects, which is why each of the five loads is destroyed
    // on its own.
    EXPECT_NE(ok_comp, ok_otra_vez);
    struct Imagen_t *uno_bc3 = imagen_nousar_carga_recurso(imgbc3txt_1, 0, "bc3txt (ORVANES2.DLL)", "1");
    struct Imagen_t *uno_alin = imagen_nousar_carga_recurso(imgalin_1, 0, "pnalin (ORVANES2.DLL)", "1");
    EXPECT_EQ(imagen_getAncho(uno_bc3), 100u);
    EXPECT_EQ(imagen_getAncho(uno_alin), 16u);
    for (struct Imagen_t **i : {&ok_comp, &ok_secpan, &ok_otra_vez, &uno_bc3, &uno_alin})
        imagen_destruye(i);
}

// The pixels of an icon file's 32-bit entry, top row first, as 0xAARRGGBB.
struct Pixeles {
    uint32_t lado = 0;
    std::vector<uint32_t> px;
};

// Expects square 32-bit bitmaps in the whole file: a PNG entry has no header to take the side
// from, and other depths have another row length.
std::vector<Pixeles> pixeles_32(imagen_FPtr_datos_recurso datos)
{
    const auto *b = static_cast<const unsigned char *>(datos()->bytes_fichero);
    std::vector<Pixeles> dibujos;
    for (uint32_t i = 0; i < le16(b + 4); ++i) {
        const unsigned char *p = b + le32(b + 6 + 16 * i + 12);
        Pixeles d;
        // Taken from the width, because the height field holds twice the side.
        d.lado = le32(p + 4);
        for (uint32_t y = 0; y < d.lado; ++y) {
            // Rows of 32-bit pixels need no padding. With a side of 16 the top row is the last one
            // stored, at 40 + 64 * 15 = 1000 bytes into the entry.
            const unsigned char *f = p + 40 + 4 * d.lado * (d.lado - 1 - y);  // stored bottom-up
            for (uint32_t x = 0; x < d.lado; ++x)
                d.px.push_back(le32(f + 4 * x));
        }
        dibujos.push_back(d);
    }
    return dibujos;
}

// Which way the blue arrow of an indentation icon points: +1 right, -1 left, 0 neither. From
// the tallest columns (the head's base) the head goes on tall towards the tip, the shaft thin.
int sentido_flecha(const Pixeles &d)
{
    // Mostly opaque, strong in blue and weak in red and green: 0xFF0000FF counts, while white,
    // 0xFFFFFFFF, fails on its green and red.
    auto azul = [](uint32_t c) {
        return (c >> 24) > 0x80 && (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60;
    };
    // Blue pixels per column. The pixels are stored row by row, so the index modulo the side gives
    // the column.
    std::vector<uint32_t> alto(d.lado, 0);
    for (uint32_t i = 0; i < d.px.size(); ++i)
        alto[i % d.lado] += azul(d.px[i]) ? 1 : 0;
    auto mayor = std::max_element(alto.begin(), alto.end());
    auto tras = std::find_if(mayor, alto.end(), [&](uint32_t a) { return a < *mayor; });
    // The columns just outside the tallest run are compared, with 0 beyond the picture's edge.
    // Heights 0 2 2 8 8 6 4 0 give 2 on the left and 6 on the right, so the arrow points right.
    // Without any blue both are 0 and so is the result.
    uint32_t izquierda = mayor == alto.begin() ? 0 : *(mayor - 1);
    uint32_t derecha = tras == alto.end() ? 0 : *tras;
    return derecha > izquierda ? 1 : derecha < izquierda ? -1 : 0;
}

TEST_F(ImagenesEmbebidasTest, IndentationIconsPointTheirWaysAtEverySize)
{
    // Mind the names: the image ending in izq is the one whose arrow must point right, and the one
    // ending in der must point left.
    const std::vector<Pixeles> aumenta = pixeles_32(datos_imgeditrtf_sang_izq);
    const std::vector<Pixeles> reduce = pixeles_32(datos_imgeditrtf_sang_der);
    ASSERT_EQ(aumenta.size(), 5u);
    ASSERT_EQ(reduce.size(), 5u);
    for (size_t i = 0; i < aumenta.size(); ++i) {
        SCOPED_TRACE(testing::Message() << aumenta[i].lado << " px");
        EXPECT_TRUE(aumenta[i].px != reduce[i].px) << "the two pictures are pixel-identical";
        EXPECT_EQ(sentido_flecha(aumenta[i]), 1);
        EXPECT_EQ(sentido_flecha(reduce[i]), -1);
    }
}

TEST_F(ImagenesEmbebidasTest, TruncatedEmbeddedFilesAreRefused)
{
    // A copy of each file cut short by one byte, and cut in half, served by a kind function of
    // the test; the copy is exactly as long as it claims, so a read past its end is caught.
    static std::vector<unsigned char> corto;
    // Static like its neighbours because the two lambdas have to become plain function pointers,
    // which rules out captures; statics can be used without one.
    static datos_recurso_imagen_t bloque;
    static uint32_t clase;
    auto datos = []() -> datos_recurso_imagen_t * {
        bloque.bytes_fichero = corto.data();
        bloque.num_bytes_fichero = corto.size();
        bloque.reservado = 0;
        return &bloque;
    };
    static imagen_FPtr_datos_recurso funcion_datos = datos;
    auto tipo = [](recurso_imagen_t *recurso) {
        recurso->tipo_imagen = clase;
        datos_recurso_imagen_t *d = funcion_datos();
        // Writes the pointer where the load test reads it, 4 bytes in and by bytes.
        std::memcpy(reinterpret_cast<unsigned char *>(recurso) + 4, &d, sizeof d);
    };
    // Each of the 266 loads below is meant to report an error, so printing is off meanwhile. The
    // loop uses EXPECT checks, which do not leave the function, so the line that turns it on again
    // is reached.
    error_interno_set_imprime(FALSO);
    for (const Imagen &img : imagenes()) {
        datos_recurso_imagen_t *original = img.datos();
        const auto *bytes = static_cast<const unsigned char *>(original->bytes_fichero);
        for (uint64_t largo : {img.bytes - 1, img.bytes / 2}) {
            SCOPED_TRACE(testing::Message() << "image \"" << img.nombre << "\" cut to " << largo);
            corto.assign(bytes, bytes + largo);
            // Assigning a shorter file keeps the capacity of a longer one before it, and a read
            // past the end would then still land in owned memory.
            corto.shrink_to_fit();
            clase = img.clase;
            EXPECT_EQ(imagen_nousar_carga_recurso(tipo, 0, "pruebas", img.nombre), nullptr);
            // One report per refused load. Taking them empties the list, so the next load is
            // counted from zero.
            EXPECT_EQ(toma_informes().size(), 1u);
        }
    }
    error_interno_set_imprime(CIERTO);
}

}  // namespace
