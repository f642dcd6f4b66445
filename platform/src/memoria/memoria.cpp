#include <plataforma/memoria.h>

#include <plataforma/asercion.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <vector>

#define VO_ORIGEN "memoria"

namespace {

// Every block carries its size in front, so a release with the wrong size is caught.
struct Cabecera {
    size_t tamanyo;
    size_t relleno;
};
static_assert(sizeof(Cabecera) == 16, "keeps the user block aligned to 16");

[[noreturn]] void sin_memoria()
{
    std::fputs("memoria: out of memory\n", stderr);
    std::abort();
}

// The blocks handed out and not yet freed: an open-addressing set of their addresses (linear
// probing, tombstones for removed ones), so that recording a block costs no allocation and
// about one cache line however many blocks live. A release is checked here before its header
// is read, so a block freed twice through copies of its pointer is never touched again.
class Vivos {
public:
    // A block handed out is not live already: the first free slot takes it.
    void inserta(const void *bloque)
    {
        if ((usadas_ + 1) * 2 > ranuras_.size())
            redimensiona();
        size_t i = sitio(clave(bloque));
        while (ranuras_[i] != vacia && ranuras_[i] != borrada)
            i = (i + 1) & mascara_;
        if (ranuras_[i] == vacia)
            ++usadas_;
        ranuras_[i] = clave(bloque);
        ++num_;
    }

    // Whether `bloque` was live; it no longer is.
    bool quita(const void *bloque)
    {
        if (ranuras_.empty())
            return false;
        for (size_t i = sitio(clave(bloque)); ranuras_[i] != vacia; i = (i + 1) & mascara_)
            if (ranuras_[i] == clave(bloque)) {
                ranuras_[i] = borrada;
                --num_;
                return true;
            }
        return false;
    }

    size_t num() const { return num_; }

private:
    static constexpr uintptr_t vacia = 0;
    static constexpr uintptr_t borrada = 1;  // blocks are aligned: no address is 1

    static uintptr_t clave(const void *bloque) { return reinterpret_cast<uintptr_t>(bloque); }
    // Blocks made one after another lie side by side: within a megabyte an address keeps its
    // neighbours' slots (one cache line serves several), and the megabyte itself is scattered.
    size_t sitio(uintptr_t clave) const
    {
        uint64_t megabyte = static_cast<uint64_t>(clave >> 20) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>((clave >> 4) ^ (megabyte >> 32)) & mascara_;
    }

    // Kept at most half full, counting tombstones, so that runs stay short: twice as large when
    // the live blocks fill a quarter of it, else the same size without tombstones.
    void redimensiona()
    {
        size_t tamanyo = ranuras_.empty() ? 1024 : ranuras_.size();
        if ((num_ + 1) * 4 > tamanyo)
            tamanyo *= 2;
        std::vector<uintptr_t> viejas(tamanyo, vacia);
        viejas.swap(ranuras_);
        mascara_ = tamanyo - 1;
        usadas_ = num_;
        for (uintptr_t c : viejas)
            if (c != vacia && c != borrada) {
                size_t i = sitio(c);
                while (ranuras_[i] != vacia)
                    i = (i + 1) & mascara_;
                ranuras_[i] = c;
            }
    }

    std::vector<uintptr_t> ranuras_;
    size_t mascara_ = 0;
    size_t num_ = 0;     // live blocks
    size_t usadas_ = 0;  // slots not empty: live blocks and tombstones
};

// Never destroyed: a block may be freed by another static's destructor at exit.
Vivos &vivos()
{
    static auto *bloques = new Vivos;
    return *bloques;
}

size_t g_limite_intento = 0;

// A size too large to hold with its header is the caller's fault: reported, nothing given.
// Exhaustion ends the process, unless the caller asked to be told (`intento`).
void *reserva(size_t tamanyo, const char *origen, int linea, bool intento = false)
{
    if (tamanyo > SIZE_MAX - sizeof(Cabecera)) {
        error_interno("tamanyo fits with its header", origen, linea, 0);
        return nullptr;
    }
    if (intento && g_limite_intento != 0 && tamanyo > g_limite_intento)
        return nullptr;
    auto *cabecera = static_cast<Cabecera *>(std::calloc(1, sizeof(Cabecera) + tamanyo));
    if (cabecera == nullptr && intento)
        return nullptr;
    if (cabecera == nullptr)
        sin_memoria();
    cabecera->tamanyo = tamanyo;
    vivos().inserta(cabecera + 1);
    return cabecera + 1;
}

}  // namespace

// The bytes of a block follow its header in the same allocation.
struct vemospy_bloque_t {
    size_t tamanyo;
    size_t reservado;
};

namespace {

vemospy_bloque_t *crea_bloque(size_t tamanyo)
{
    auto *bloque = static_cast<vemospy_bloque_t *>(std::calloc(1, sizeof(vemospy_bloque_t) + tamanyo));
    if (bloque == nullptr)
        sin_memoria();
    bloque->tamanyo = tamanyo;
    return bloque;
}

unsigned char *datos(vemospy_bloque_t *bloque)
{
    return reinterpret_cast<unsigned char *>(bloque + 1);
}

const unsigned char *datos(const vemospy_bloque_t *bloque)
{
    return reinterpret_cast<const unsigned char *>(bloque + 1);
}

bool cabe(const vemospy_bloque_t *bloque, size_t desplazamiento, size_t ancho)
{
    if (bloque == nullptr) {
        VO_ASSERT_NO_NULL(bloque);
        return false;
    }
    bool dentro = desplazamiento <= bloque->tamanyo && ancho <= bloque->tamanyo - desplazamiento;
    VO_ASSERT(dentro);
    return dentro;
}

template <typename T>
T lee(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    T valor{};
    if (cabe(bloque, desplazamiento, sizeof(T)))
        std::memcpy(&valor, datos(bloque) + desplazamiento, sizeof(T));
    return valor;
}

template <typename T>
void escribe(vemospy_bloque_t *bloque, size_t desplazamiento, T valor)
{
    if (cabe(bloque, desplazamiento, sizeof(T)))
        std::memcpy(datos(bloque) + desplazamiento, &valor, sizeof(T));
}

bool ancho_valido(int ancho)
{
    return ancho == 8 || ancho == 4 || ancho == 2;
}

}  // namespace

extern "C" vemospy_bloque_t *vemospy_bloque_de_campos(int num_parametros, const int *anchos,
                                                      const uint64_t *valores)
{
    if (num_parametros < 0) {
        VO_ASSERT(num_parametros >= 0);
        return crea_bloque(0);
    }
    size_t tamanyo = 0;
    for (int i = 0; i < num_parametros; ++i) {
        if (!ancho_valido(anchos[i])) {
            VO_ASSERT(anchos[i] == 8 || anchos[i] == 4 || anchos[i] == 2);
            return crea_bloque(0);
        }
        tamanyo += static_cast<size_t>(anchos[i]);
    }
    vemospy_bloque_t *bloque = crea_bloque(tamanyo);
    size_t desplazamiento = 0;
    for (int i = 0; i < num_parametros; ++i) {
        switch (anchos[i]) {
        case 8: escribe<uint64_t>(bloque, desplazamiento, valores[i]); break;
        case 4: escribe<uint32_t>(bloque, desplazamiento, static_cast<uint32_t>(valores[i])); break;
        default: escribe<uint16_t>(bloque, desplazamiento, static_cast<uint16_t>(valores[i])); break;
        }
        desplazamiento += static_cast<size_t>(anchos[i]);
    }
    return bloque;
}


extern "C" {

void *vemospy_nousar_malloc(size_t tamanyo, const char *origen, int linea)
{
    return reserva(tamanyo, origen, linea);
}

void *vemospy_nousar_calloc(size_t num, size_t tamanyo, const char *origen, int linea)
{
    if (tamanyo != 0 && num > SIZE_MAX / tamanyo) {
        error_interno("num * tamanyo fits in size_t", origen, linea, 0);
        return nullptr;
    }
    return reserva(num * tamanyo, origen, linea);
}

void *vemospy_nousar_intenta_calloc(size_t num, size_t tamanyo, const char *origen, int linea)
{
    if (tamanyo != 0 && num > SIZE_MAX / tamanyo)
        return nullptr;
    return reserva(num * tamanyo, origen, linea, true);
}

void vemospy_pruebas_set_limite_intento(size_t tamanyo)
{
    g_limite_intento = tamanyo;
}

void vemospy_nousar_free_pp(void **puntero, size_t tamanyo)
{
    if (puntero == nullptr) {
        VO_ASSERT_NO_NULL(puntero);
        return;
    }
    if (*puntero == nullptr)
        return;
    bool vivo = vivos().quita(*puntero);
    VO_ASSERT(vivo);
    if (!vivo)
        return;
    Cabecera *cabecera = static_cast<Cabecera *>(*puntero) - 1;
    VO_ASSERT(cabecera->tamanyo == tamanyo);
    std::free(cabecera);
    *puntero = nullptr;
}

void *vemospy_nousar_asigna_doble_puntero(void **puntero)
{
    if (puntero == nullptr) {
        VO_ASSERT_NO_NULL(puntero);
        return nullptr;
    }
    void *valor = *puntero;
    *puntero = nullptr;
    return valor;
}

void *vemospy_nousar_asigna_doble_puntero_no_null(void **puntero)
{
    if (puntero == nullptr) {
        VO_ASSERT_NO_NULL(puntero);
        return nullptr;
    }
    VO_ASSERT_NO_NULL(*puntero);
    return vemospy_nousar_asigna_doble_puntero(puntero);
}

void *vemospy_nousar_copia_puntero_opcional(const void *dato, vo_copiador_t funcion_copia)
{
    if (dato == nullptr)
        return nullptr;
    if (funcion_copia == nullptr) {
        VO_ASSERT_NO_NULL(funcion_copia);
        return nullptr;
    }
    return funcion_copia(dato);
}

size_t vemospy_num_bloques_vivos(void)
{
    return vivos().num();
}

vemospy_bloque_t *vemospy_parametro(int num_parametros, ...)
{
    if (num_parametros < 0 || num_parametros > 64) {
        VO_ASSERT(num_parametros >= 0 && num_parametros <= 64);
        return crea_bloque(0);
    }
    int anchos[64];
    uint64_t valores[64];
    va_list argumentos;
    va_start(argumentos, num_parametros);
    for (int i = 0; i < num_parametros; ++i) {
        anchos[i] = va_arg(argumentos, int);
        switch (anchos[i]) {
        case 8: valores[i] = va_arg(argumentos, uint64_t); break;
        case 4: valores[i] = va_arg(argumentos, uint32_t); break;
        case 2: valores[i] = static_cast<uint64_t>(va_arg(argumentos, int)); break;
        default: num_parametros = i + 1; break;  // the rest cannot be read safely
        }
    }
    va_end(argumentos);
    return vemospy_bloque_de_campos(num_parametros, anchos, valores);
}

vemospy_bloque_t *vemospy_bloque_vacio(size_t tamanyo)
{
    if (tamanyo > SIZE_MAX - sizeof(vemospy_bloque_t)) {
        VO_ASSERT(tamanyo <= SIZE_MAX - sizeof(vemospy_bloque_t));
        return crea_bloque(0);
    }
    return crea_bloque(tamanyo);
}

vemospy_bloque_t *vemospy_copia_bloque(const vemospy_bloque_t *bloque)
{
    if (bloque == nullptr)
        return nullptr;
    vemospy_bloque_t *copia = crea_bloque(bloque->tamanyo);
    std::memcpy(datos(copia), datos(bloque), bloque->tamanyo);
    return copia;
}

void vemospy_destruye_bloque(vemospy_bloque_t **bloque)
{
    if (bloque == nullptr) {
        VO_ASSERT_NO_NULL(bloque);
        return;
    }
    std::free(*bloque);
    *bloque = nullptr;
}

size_t vemospy_tamanyo_bloque(const vemospy_bloque_t *bloque)
{
    return bloque != nullptr ? bloque->tamanyo : 0;
}

void *vemospy_lee_puntero(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(lee<uint64_t>(bloque, desplazamiento)));
}

uint64_t vemospy_lee_u64(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return lee<uint64_t>(bloque, desplazamiento);
}

uint32_t vemospy_lee_u32(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return lee<uint32_t>(bloque, desplazamiento);
}

uint16_t vemospy_lee_u16(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return lee<uint16_t>(bloque, desplazamiento);
}

VOBOOL vemospy_lee_vobool(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return static_cast<VOBOOL>(lee<uint16_t>(bloque, desplazamiento));
}

void vemospy_escribe_puntero(vemospy_bloque_t *bloque, size_t desplazamiento, const void *valor)
{
    escribe<uint64_t>(bloque, desplazamiento, static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(valor)));
}

void vemospy_escribe_u64(vemospy_bloque_t *bloque, size_t desplazamiento, uint64_t valor)
{
    escribe<uint64_t>(bloque, desplazamiento, valor);
}

}  // extern "C"
