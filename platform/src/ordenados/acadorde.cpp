#define VO_ORIGEN "ordenados"

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/ordenados.h>
#include <plataforma/unicode.h>

#include <memory>

// Sorted sets of texts, 8-bit and wide: a sorted sequence of owned copies. Both kinds order by
// the wide form of the texts with the string library's comparisons, so an 8-bit set keeps the
// wide form of each text beside it.

namespace ordenados {

struct Libera {
    void operator()(char *cadena) const { vemostr_destruye(&cadena); }
    void operator()(WCHAR *cadena) const { widestr_destruye(&cadena); }
};
template <typename Car>
using Propio = std::unique_ptr<Car, Libera>;

// A text of the set, or a text looked for, with the wide form it is ordered by.
template <typename Car>
struct Texto {
    Propio<Car> texto;
    Propio<WCHAR> ancho;  // only for 8-bit texts
    const WCHAR *clave() const;
};

template <>
inline const WCHAR *Texto<WCHAR>::clave() const
{
    return texto.get();
}

template <>
inline const WCHAR *Texto<char>::clave() const
{
    return ancho.get();
}

inline Texto<char> texto_de(const char *cadena)
{
    return {Propio<char>(cad_copia_cadena(cadena)), Propio<WCHAR>(unicode_convierte_ANSI_a_UNICODE(cadena))};
}

inline Texto<WCHAR> texto_de(const WCHAR *cadena)
{
    return {Propio<WCHAR>(widestr_copia(cadena)), nullptr};
}

// The wide form a text looked for is ordered by: itself, or a conversion kept in `ancho`.
inline const WCHAR *clave_de(const WCHAR *cadena, Propio<WCHAR> &)
{
    return cadena;
}

inline const WCHAR *clave_de(const char *cadena, Propio<WCHAR> &ancho)
{
    ancho.reset(unicode_convierte_ANSI_a_UNICODE(cadena));
    return ancho.get();
}

template <typename Car>
struct ConjuntoTextos {
    bool distingue_may_min;
    Secuencia<Texto<Car>> textos;

    int compara(const WCHAR *a, const WCHAR *b) const
    {
        return distingue_may_min ? widestr_compara_distinguiendo_may_y_min(a, b) : widestr_compara(a, b);
    }

    // The position of the first text not ordered before `clave`, and whether it equals it.
    size_t sitio(const WCHAR *clave, bool *igual) const
    {
        size_t s = textos.particion([&](const Texto<Car> &e) { return compara(e.clave(), clave) < 0; });
        *igual = s < textos.size() && compara(textos.en(s).clave(), clave) == 0;
        return s;
    }
};

}  // namespace ordenados

struct acadorde_t : ordenados::ConjuntoTextos<char> {};
struct acadordeu_t : ordenados::ConjuntoTextos<WCHAR> {};

namespace {

bool hay(const void *puntero)
{
    VO_ASSERT_NO_NULL(puntero);
    return puntero != nullptr;
}

template <typename Set>
Set *crea(VOBOOL distingue_may_min)
{
    Set *set = new Set;
    set->distingue_may_min = distingue_may_min != FALSO;
    return set;
}

template <typename Set>
void destruye(Set **set)
{
    if (!hay(set) || *set == nullptr)
        return;
    delete *set;
    *set = nullptr;
}

template <typename Set, typename Car>
void inserta(Set *set, const Car *cadena)
{
    if (!hay(set) || !hay(cadena))
        return;
    auto texto = ordenados::texto_de(cadena);
    bool igual = false;
    auto s = set->sitio(texto.clave(), &igual);
    if (!igual)
        set->textos.inserta(s, std::move(texto));
}

template <typename Set, typename Car>
VOBOOL existe(const Set *set, const Car *cadena)
{
    if (!hay(set) || !hay(cadena))
        return FALSO;
    ordenados::Propio<WCHAR> ancho;
    bool igual = false;
    set->sitio(ordenados::clave_de(cadena, ancho), &igual);
    return igual ? CIERTO : FALSO;
}

template <typename Set>
ULONG num_elems(const Set *set)
{
    return hay(set) ? static_cast<ULONG>(set->textos.size()) : 0;
}

template <typename Set>
auto get(const Set *set, ULONG ind) -> decltype(set->textos.en(0).texto.get())
{
    if (!hay(set))
        return nullptr;
    VO_ASSERT(ind < set->textos.size());
    return ind < set->textos.size() ? set->textos.en(ind).texto.get() : nullptr;
}

}  // namespace

extern "C" {

acadorde_t *acadorde_crea(VOBOOL distingue_may_min)
{
    return crea<acadorde_t>(distingue_may_min);
}

void acadorde_destruye(acadorde_t **set)
{
    destruye(set);
}

void acadorde_inserta(acadorde_t *set, const char *cadena)
{
    inserta(set, cadena);
}

VOBOOL acadorde_existe(const acadorde_t *set, const char *cadena)
{
    return existe(set, cadena);
}

ULONG acadorde_num_elems(const acadorde_t *set)
{
    return num_elems(set);
}

const char *acadorde_get(const acadorde_t *set, ULONG ind)
{
    return get(set, ind);
}

acadordeu_t *acadordeu_crea(VOBOOL distingue_may_min)
{
    return crea<acadordeu_t>(distingue_may_min);
}

void acadordeu_destruye(acadordeu_t **set)
{
    destruye(set);
}

void acadordeu_inserta(acadordeu_t *set, const WCHAR *cadena)
{
    inserta(set, cadena);
}

VOBOOL acadordeu_existe(const acadordeu_t *set, const WCHAR *cadena)
{
    return existe(set, cadena);
}

ULONG acadordeu_num_elems(const acadordeu_t *set)
{
    return num_elems(set);
}

const WCHAR *acadordeu_get(const acadordeu_t *set, ULONG ind)
{
    return get(set, ind);
}

}  // extern "C"
