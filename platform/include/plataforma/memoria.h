/* Memory service: sized allocation, take-over through the address of a pointer, and the
   packed data blocks handed to receptors and callbacks. */
#ifndef PLATAFORMA_MEMORIA_H
#define PLATAFORMA_MEMORIA_H

#include <plataforma/funciones.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Returns a new block of `tamanyo` bytes (zeroed), freed with vemospy_nousar_free_pp giving
   the same size. `origen` and `linea` name the caller. A size too large to hold is reported
   and gives null, as does a `num * tamanyo` that overflows. */
void *vemospy_nousar_malloc(size_t tamanyo, const char *origen, int linea);
/* Returns a new zeroed block of `num` elements of `tamanyo` bytes. */
void *vemospy_nousar_calloc(size_t num, size_t tamanyo, const char *origen, int linea);
/* As vemospy_nousar_calloc for a block whose size comes from outside (a file's): null, not
   the end of the process, when memory is exhausted or the block is larger than the tests'
   limit below. */
void *vemospy_nousar_intenta_calloc(size_t num, size_t tamanyo, const char *origen, int linea);
/* For tests: the largest block vemospy_nousar_intenta_calloc gives (0: no limit). */
void vemospy_pruebas_set_limite_intento(size_t tamanyo);
/* Frees `*puntero` (null tolerated), which must have been allocated with `tamanyo` bytes,
   and clears it. A pointer that is not a live block (freed already through a copy) is
   reported and left as it is. */
void vemospy_nousar_free_pp(void **puntero, size_t tamanyo);

/* Takes over the pointer held at `puntero`: returns it (may be null) and clears it. */
void *vemospy_nousar_asigna_doble_puntero(void **puntero);
/* As above; a null address or a null pointer held there is reported. */
void *vemospy_nousar_asigna_doble_puntero_no_null(void **puntero);

/* Returns `funcion_copia(dato)` (T *f(const T *)), or null when `dato` is null. */
void *vemospy_nousar_copia_puntero_opcional(const void *dato, vo_copiador_t funcion_copia);

/* Number of blocks allocated and not yet freed, for tests. */
size_t vemospy_num_bloques_vivos(void);

/* Packed data block: parameters 8, 4 or 2 bytes wide, laid end to end. */
typedef struct vemospy_bloque_t vemospy_bloque_t;

/* Returns a new block of `num_parametros` parameters, each given as a width (8, 4 or 2) and
   a value. An 8-byte value is a pointer or a 64-bit integer, a 4-byte one a 32-bit integer,
   a 2-byte one a VOBOOL or 16-bit integer (promoted to int). Freed with vemospy_destruye_bloque.
   C++ callers get the typed overload below. */
vemospy_bloque_t *vemospy_parametro(int num_parametros, ...);
/* Returns a new block of `tamanyo` zero bytes (a size too large to hold is reported and gives
   an empty block). */
vemospy_bloque_t *vemospy_bloque_vacio(size_t tamanyo);
/* Returns a new copy of `bloque` (null gives null). */
vemospy_bloque_t *vemospy_copia_bloque(const vemospy_bloque_t *bloque);
/* Frees `*bloque` (null tolerated) and clears it. */
void vemospy_destruye_bloque(vemospy_bloque_t **bloque);
size_t vemospy_tamanyo_bloque(const vemospy_bloque_t *bloque);

/* Readers and writers at a byte offset. A field that does not fit in the block is reported
   and reads as zero (a write is then dropped). */
void *vemospy_lee_puntero(const vemospy_bloque_t *bloque, size_t desplazamiento);
uint64_t vemospy_lee_u64(const vemospy_bloque_t *bloque, size_t desplazamiento);
uint32_t vemospy_lee_u32(const vemospy_bloque_t *bloque, size_t desplazamiento);
uint16_t vemospy_lee_u16(const vemospy_bloque_t *bloque, size_t desplazamiento);
VOBOOL vemospy_lee_vobool(const vemospy_bloque_t *bloque, size_t desplazamiento);
void vemospy_escribe_puntero(vemospy_bloque_t *bloque, size_t desplazamiento, const void *valor);
void vemospy_escribe_u64(vemospy_bloque_t *bloque, size_t desplazamiento, uint64_t valor);

/* The block of the C++ typed form of vemospy_parametro: `num_parametros` fields of the widths
   (8, 4 or 2) and values given, end to end; a negative count (a count that does not match the
   fields) or a bad width is reported and gives an empty block. */
vemospy_bloque_t *vemospy_bloque_de_campos(int num_parametros, const int *anchos, const uint64_t *valores);

VO_EXTERN_C_END

#ifdef __cplusplus
#include <cstdint>
#include <new>
#include <type_traits>

namespace vemospy_detalle {
template <typename T>
uint64_t como_u64(T valor)
{
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(valor));
    else if constexpr (std::is_enum_v<T>)
        return static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(valor));
    else {
        static_assert(std::is_integral_v<T>, "a block field is a pointer or an integer");
        return static_cast<uint64_t>(valor);
    }
}
}  // namespace vemospy_detalle

/* Typed forms for C++ callers of the sized allocation: a new T, value-initialised, built in a
   block of the memory service (so vemospy_num_bloques_vivos counts it), and its destruction
   with the block's release, the pointer cleared (null tolerated). */
template <typename T>
T *vemospy_nuevo(const char *origen, int linea)
{
    void *bloque = vemospy_nousar_malloc(sizeof(T), origen, linea);
    return bloque != nullptr ? ::new (bloque) T{} : nullptr;
}
template <typename T>
void vemospy_libera(T **registro)
{
    if (*registro == nullptr)
        return;
    (*registro)->~T();
    void *bloque = *registro;
    vemospy_nousar_free_pp(&bloque, sizeof(T));
    *registro = nullptr;
}

/* Typed form for C++ callers: vemospy_parametro(2, 8, puntero, 4, indice). Each value is
   converted exactly, so a literal 0 in an 8-byte field is a full 64-bit zero. */
template <typename... Campos>
vemospy_bloque_t *vemospy_parametro(int num_parametros, Campos... campos)
{
    static_assert(sizeof...(Campos) % 2 == 0, "fields come as width, value pairs");
    constexpr std::size_t n = sizeof...(Campos) / 2;
    int anchos[n > 0 ? n : 1] = {};
    uint64_t valores[n > 0 ? n : 1] = {};
    std::size_t i = 0;
    bool es_ancho = true;
    auto guarda = [&](auto campo) {
        if (es_ancho)
            anchos[i] = static_cast<int>(vemospy_detalle::como_u64(campo));
        else
            valores[i++] = vemospy_detalle::como_u64(campo);
        es_ancho = !es_ancho;
    };
    (guarda(campos), ...);
    if (num_parametros != static_cast<int>(n))
        return vemospy_bloque_de_campos(-1, anchos, valores);
    return vemospy_bloque_de_campos(static_cast<int>(n), anchos, valores);
}
#endif

#endif
