// The values of a data stream: bytes, texts, arrays of doubles, of texts and of pointers.
#define VO_ORIGEN "vemosave"

#include "flujo.h"

#include "../arrays/masivo.h"
#include "../cadenas/textos.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <bit>
#include <cstring>
#include <string_view>

using namespace vemosave_detalle;

namespace {

// Null and empty stay distinct in the stream: null is the mark alone, while "" is a count of 0
// with no bytes after it. "ab" becomes the count 2 and its two bytes, without the terminator. The
// caller must already have checked puede_escribir.
void escribe_texto(vemosave_t *fichero, const char *cadena)
{
    if (cadena == nullptr) {
        escribe_u32(fichero, marca_nulo);
        return;
    }
    size_t longitud = std::strlen(cadena);
    // A length the count cannot hold is refused, and then the bytes must not follow, as a reader
    // would have no count to delimit them.
    if (escribe_cuenta(fichero, longitud))
        escribe(fichero, cadena, longitud);
}

// A text, or null for the null mark or a fault.
char *lee_texto(vemosave_t *fichero)
{
    uint32_t longitud = 0;
    bool nulo = false;
    // With a minimum width of 1, a length larger than the bytes left is a fault here, before
    // anything is taken.
    if (!lee_cuenta(fichero, 1, &longitud, &nulo) || nulo)
        return nullptr;
    // Noted before toma so that a fault can name the exact byte: a text starting at 20 whose third
    // byte is NUL is reported at 22.
    size_t inicio = fichero->posicion;
    const unsigned char *bytes = toma(fichero, longitud);
    if (bytes == nullptr)
        return nullptr;
    // The result is a NUL-terminated string, so a NUL inside it would silently cut it short for
    // its users; it is a fault instead.
    if (const void *nul = std::memchr(bytes, 0, longitud); nul != nullptr) {
        falla(fichero, VEMOSAVE_ERROR_NUL_EN_TEXTO, inicio + static_cast<size_t>(static_cast<const unsigned char *>(nul) - bytes));
        return nullptr;
    }
    return textos::nuevo(std::string_view(reinterpret_cast<const char *>(bytes), longitud));
}

}  // namespace

extern "C" {

void vemosave_graba_uchar(unsigned char valor, struct vemosave_t *fichero)
{
    if (puede_escribir(fichero))
        escribe(fichero, &valor, 1);
}

// The 0 given on a fault is also a legitimate value; only the stream's error tells them apart.
unsigned char vemosave_lee_uchar(struct vemosave_t *fichero)
{
    if (!puede_leer(fichero))
        return 0;
    const unsigned char *byte = toma(fichero, 1);
    return byte != nullptr ? *byte : 0;
}

void vemosave_graba_cadena(const char *cadena, struct vemosave_t *fichero)
{
    if (puede_escribir(fichero))
        escribe_texto(fichero, cadena);
}

// Null means either a stored null or a fault, so callers that care must look at the stream's
// error.
char *vemosave_lee_cadena(struct vemosave_t *fichero)
{
    return puede_leer(fichero) ? lee_texto(fichero) : nullptr;
}

void vemosave_graba_arr_double(const ArrDouble *array, struct vemosave_t *fichero)
{
    if (!puede_escribir(fichero))
        return;
    if (array == nullptr) {
        escribe_u32(fichero, marca_nulo);
        return;
    }
    std::span<const double> valores = arreglo::valores_double(array);
    if (!escribe_cuenta(fichero, valores.size()))
        return;
    // The stream holds each double low byte first, which is already the memory layout of a
    // little-endian host, so the block goes out whole. Other hosts shift the bytes out: 1.0 has
    // the bits 0x3FF0000000000000 and is written as six 00 bytes, then F0, then 3F.
    if constexpr (std::endian::native == std::endian::little) {
        escribe(fichero, valores.data(), valores.size_bytes());
    } else {
        for (double valor : valores) {
            auto bits = std::bit_cast<uint64_t>(valor);
            unsigned char bytes[8];
            for (int b = 0; b < 8; ++b)
                bytes[b] = static_cast<unsigned char>(bits >> (8 * b));
            escribe(fichero, bytes, sizeof bytes);
        }
    }
}

ArrDouble *vemosave_lee_arr_double(struct vemosave_t *fichero)
{
    uint32_t num = 0;
    bool nulo = false;
    // The element width bounds the count before any array is made: with 20 bytes left, a count of
    // 3 needs 24 and is a fault. A null array ends here too, without one.
    if (!puede_leer(fichero) || !lee_cuenta(fichero, sizeof(double), &num, &nulo) || nulo)
        return nullptr;
    const unsigned char *bytes = toma(fichero, static_cast<size_t>(num) * sizeof(double));
    return bytes != nullptr ? arreglo::crea_double_de_bytes(bytes, num) : nullptr;
}

void vemosave_graba_arr_cadenas(const ArrCadena *array, struct vemosave_t *fichero)
{
    if (!puede_escribir(fichero))
        return;
    if (array == nullptr) {
        escribe_u32(fichero, marca_nulo);
        return;
    }
    ULONG num = arr_NumElemsCADENA(array);
    if (!escribe_cuenta(fichero, num))
        return;
    for (ULONG i = 0; i < num; ++i)
        escribe_texto(fichero, arr_GetCADENA(array, i));
}

ArrCadena *vemosave_lee_arr_cadenas(struct vemosave_t *fichero)
{
    uint32_t num = 0;
    bool nulo = false;
    // Each text takes at least the 4 bytes of its own count or null mark, so 10 bytes left admit
    // at most 2 elements.
    if (!puede_leer(fichero) || !lee_cuenta(fichero, 4, &num, &nulo) || nulo)
        return nullptr;
    ArrCadena *array = arr_CreaCADENA(0);
    for (uint32_t i = 0; i < num; ++i) {
        char *cadena = lee_texto(fichero);
        // A null text is a valid element, so the returned pointer cannot signal failure; the
        // stream's error decides. On a fault the partly filled array is discarded and the caller
        // gets null.
        if (fichero->error != VEMOSAVE_SIN_ERROR) {
            arr_DestruyeCADENA(&array);
            return nullptr;
        }
        arr_AppendCADENAOriginal(array, cadena);
    }
    return array;
}

// Casts the generic pointer back to the signature it is called with. The function must really have
// that signature, since a call through a mismatched type is undefined behaviour.
void vemosave_llama_grabador_c(vo_FPtr_generica f, const void *elemento, struct vemosave_t *fichero)
{
    reinterpret_cast<void (*)(const void *, struct vemosave_t *)>(f)(elemento, fichero);
}

void *vemosave_llama_lector_c(vo_FPtr_generica f, struct vemosave_t *fichero)
{
    return reinterpret_cast<void *(*)(struct vemosave_t *)>(f)(fichero);
}

// Writes the count, then lets the callback write each element. The callback should write at least
// one byte per element, because vemosave_lee_arr_punteros refuses a count larger than the bytes
// left: five elements that wrote nothing at the end of a stream would not read back.
void vemosave_graba_arr_punteros(const ArrPuntero *array, struct vemosave_t *fichero, vemosave_grabador_t graba)
{
    VO_ASSERT(graba.funcion != NULL);
    if (graba.funcion == nullptr || !puede_escribir(fichero))
        return;
    if (array == nullptr) {
        escribe_u32(fichero, marca_nulo);
        return;
    }
    ULONG num = arr_NumElemsPuntero(array);
    if (!escribe_cuenta(fichero, num))
        return;
    for (ULONG i = 0; i < num; ++i)
        graba.llama(graba.funcion, nousar_arr_get_puntero(array, nullptr, i), fichero);
}

// Unlike the reader of texts, a fault part way does not give null: the loop stops and the array so
// far is returned, including whatever the callback gave for the failing element. Nothing here
// knows how to destroy the elements, so they are left to the caller, who must check the stream's
// error.
ArrPuntero *vemosave_lee_arr_punteros(struct vemosave_t *fichero, vemosave_lector_t lee)
{
    VO_ASSERT(lee.funcion != NULL);
    uint32_t num = 0;
    bool nulo = false;
    if (lee.funcion == nullptr || !puede_leer(fichero) || !lee_cuenta(fichero, 1, &num, &nulo) || nulo)
        return nullptr;
    ArrPuntero *array = nousar_arr_crea_puntero(0, nullptr);
    for (uint32_t i = 0; i < num && fichero->error == VEMOSAVE_SIN_ERROR; ++i)
        nousar_arr_append_puntero(array, nullptr, lee.llama(lee.funcion, fichero));
    return array;
}

}  // extern "C"
