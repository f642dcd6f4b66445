// Validates an icon file piece by piece and records the size and depth of each picture it holds.
// lee_ico checks the file header and the directory, then hands each entry's bytes to lee_png or
// lee_entrada_dib, chosen by the PNG signature. Both compare the size in the stream with the one
// already in the entry, so the directory's width and height must be set before either is called.
// The first piece that fails refuses the whole file, and the image is written only once every
// entry has passed.
#define VO_ORIGEN "imagen"

#include "bytes.h"
#include "cabecera_dib.h"
#include "cabeceras.h"

#include <plataforma/asercion.h>

#include <cstring>

namespace imagen_interna {

namespace {

constexpr size_t TAM_CABECERA = 6;
constexpr size_t TAM_ENTRADA_DIRECTORIO = 16;
const unsigned char FIRMA_PNG[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A depth of 16 is refused, although a DIB header can state it.
bool bits_de_icono_validos(uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// An entry stored as a DIB: header, palette, colour rows and, unless left out, the AND mask.
// The header states twice the entry's height (colour rows and mask).
bool lee_entrada_dib(const unsigned char *p, size_t num_bytes, EntradaImagen &entrada)
{
    // VO_ASSERT reports the condition, and the test after it does the refusing, so nothing below
    // relies on the assertion stopping the program.
    bool cabecera_dib_completa = num_bytes >= TAM_CABECERA_DIB;
    VO_ASSERT(cabecera_dib_completa);
    if (!cabecera_dib_completa)
        return false;
    const CabeceraDib dib = lee_cabecera_dib(p);
    uint16_t bits = dib.bits;
    // Compression 0 means plain rows, whose length follows from width and depth; the size sums
    // below hold only for those.
    bool cabecera_dib_valida = dib.tam_cabecera >= TAM_CABECERA_DIB && dib.tam_cabecera <= num_bytes &&
                               dib.planos == 1 && bits_de_icono_validos(bits) && dib.compresion == 0;
    VO_ASSERT(cabecera_dib_valida);
    if (!cabecera_dib_valida)
        return false;
    // A 32x32 entry must state width 32 and height 64. A top-down header, with its negative
    // height, fails here too.
    bool dib_del_tamanyo_de_su_entrada = dib.ancho == static_cast<int32_t>(entrada.ancho) &&
                                         dib.alto == 2 * static_cast<int32_t>(entrada.alto);
    VO_ASSERT(dib_del_tamanyo_de_su_entrada);
    if (!dib_del_tamanyo_de_su_entrada)
        return false;
    uint64_t colores_paleta = 0;
    if (bits <= 8) {
        // With 4 bits the maximum is 16 colours: a stated 0 counts as 16, 10 stays 10 and 17 is
        // refused. Above 8 bits the stated count is ignored and no palette is added to the size.
        uint64_t maximo = uint64_t{1} << bits;
        colores_paleta = dib.colores_usados != 0 ? dib.colores_usados : maximo;
        bool paleta_valida = colores_paleta <= maximo;
        VO_ASSERT(paleta_valida);
        if (!paleta_valida)
            return false;
    }
    // A 32x32 entry at 4 bits with 16 colours takes 40 + 64 + 16 * 32 = 616 bytes, and its mask 4
    // * 32 = 128 more. So 616 bytes pass without a mask, 744 or more pass with one, and 700 are
    // refused.
    uint64_t sin_mascara = dib.tam_cabecera + 4 * colores_paleta +
                           bytes_fila_dib(entrada.ancho, bits) * entrada.alto;
    uint64_t mascara = bytes_fila_dib(entrada.ancho, 1) * entrada.alto;
    // An entry may leave its mask out; one that holds part of a mask is cut short.
    bool entrada_ico_completa = num_bytes == sin_mascara || num_bytes >= sin_mascara + mascara;
    VO_ASSERT(entrada_ico_completa);
    if (!entrada_ico_completa)
        return false;
    entrada.bits_por_pixel = bits;
    entrada.con_mascara = num_bytes >= sin_mascara + mascara;
    return true;
}

}  // namespace

// The minimum of 29 bytes covers every offset read below, the last being p[25]. Nothing after the
// IHDR fields is examined.
bool lee_png(const unsigned char *p, size_t num_bytes, EntradaImagen &entrada)
{
    // Signature, then the IHDR chunk: length 13, type, width, height, depth, colour type.
    bool cabecera_png_completa = num_bytes >= 8 + 8 + 13 &&
                                 std::memcmp(p, FIRMA_PNG, sizeof FIRMA_PNG) == 0 &&
                                 be32(p + 8) == 13 && std::memcmp(p + 12, "IHDR", 4) == 0;
    VO_ASSERT(cabecera_png_completa);
    if (!cabecera_png_completa)
        return false;
    uint32_t ancho = be32(p + 16);
    uint32_t alto = be32(p + 20);
    unsigned profundidad = p[24];
    unsigned canales = 0;
    // Samples per pixel; an unknown colour type leaves 0, which the next check refuses.
    switch (p[25]) {
    case 0: canales = 1; break;  // grey
    case 2: canales = 3; break;  // RGB
    case 3: canales = 1; break;  // indexed
    case 4: canales = 2; break;  // grey and alpha
    case 6: canales = 4; break;  // RGBA
    default: break;
    }
    bool cabecera_png_valida = ancho > 0 && alto > 0 && canales > 0 &&
                               (profundidad == 1 || profundidad == 2 || profundidad == 4 ||
                                profundidad == 8 || profundidad == 16);
    VO_ASSERT(cabecera_png_valida);
    if (!cabecera_png_valida)
        return false;
    // The directory can state 256 at most, so a larger PNG is refused here.
    bool png_del_tamanyo_de_su_entrada = ancho == entrada.ancho && alto == entrada.alto;
    VO_ASSERT(png_del_tamanyo_de_su_entrada);
    if (!png_del_tamanyo_de_su_entrada)
        return false;
    // 8-bit RGBA gives 32, and a 4-bit indexed picture gives 4.
    entrada.bits_por_pixel = static_cast<uint16_t>(profundidad * canales);
    entrada.es_png = true;
    return true;
}

bool lee_ico(const unsigned char *bytes, size_t num_bytes, Imagen_t &imagen)
{
    // Type 1 is an icon. Requiring at least one entry is also what makes entradas.front() valid
    // further down.
    bool cabecera_ico_valida = num_bytes >= TAM_CABECERA && le16(bytes) == 0 &&
                               le16(bytes + 2) == 1 && le16(bytes + 4) > 0;
    VO_ASSERT(cabecera_ico_valida);
    if (!cabecera_ico_valida)
        return false;
    size_t num_entradas = le16(bytes + 4);
    // Checked once for the whole directory, so the loop can read each 16-byte record without
    // further tests.
    bool directorio_ico_completo = dentro(num_bytes, TAM_CABECERA, num_entradas * TAM_ENTRADA_DIRECTORIO);
    VO_ASSERT(directorio_ico_completo);
    if (!directorio_ico_completo)
        return false;
    std::vector<EntradaImagen> entradas;
    for (size_t i = 0; i < num_entradas; ++i) {
        const unsigned char *d = bytes + TAM_CABECERA + i * TAM_ENTRADA_DIRECTORIO;
        EntradaImagen entrada;
        entrada.ancho = d[0] != 0 ? d[0] : 256;  // 0 stands for 256
        entrada.alto = d[1] != 0 ? d[1] : 256;
        uint32_t tam = le32(d + 8);
        uint32_t posicion = le32(d + 12);
        bool entrada_ico_dentro_del_fichero = dentro(num_bytes, posicion, tam) && tam > 0;
        VO_ASSERT(entrada_ico_dentro_del_fichero);
        if (!entrada_ico_dentro_del_fichero)
            return false;
        const unsigned char *p = bytes + posicion;
        // Data shorter than the signature goes to lee_entrada_dib, which refuses it for being
        // under 40 bytes.
        bool es_png = tam >= sizeof FIRMA_PNG && std::memcmp(p, FIRMA_PNG, sizeof FIRMA_PNG) == 0;
        if (!(es_png ? lee_png(p, tam, entrada) : lee_entrada_dib(p, tam, entrada)))
            return false;
        entradas.push_back(entrada);
    }
    // The comparison is strict, so among entries of equal area the first in the directory is the
    // one shown.
    const EntradaImagen *menor = &entradas.front();
    for (const EntradaImagen &e : entradas)
        if (uint64_t{e.ancho} * e.alto < uint64_t{menor->ancho} * menor->alto)
            menor = &e;
    // The fields are copied through menor before the vector it points into is moved away.
    imagen.tipo = RECURSO_IMAGEN_ICO;
    imagen.ancho = menor->ancho;
    imagen.alto = menor->alto;
    imagen.bits_por_pixel = menor->bits_por_pixel;
    imagen.tamanyos = std::move(entradas);
    return true;
}

}  // namespace imagen_interna
