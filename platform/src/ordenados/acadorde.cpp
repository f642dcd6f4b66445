#define VO_ORIGEN "ordenados"

#include <plataforma/asercion.h>
#include <plataforma/ordenados.h>

#include <algorithm>
#include <vector>

#include "../arrays/textos_arr.h"

// Sorted sets of texts, 8-bit and wide: a sorted vector of owned copies.

namespace ordenados {

template <typename Car>
struct ConjuntoTextos {
    bool distingue_may_min;
    std::vector<Car *> textos;

    int compara(const Car *a, const Car *b) const { return arr_textos::compara(a, b, distingue_may_min); }

    // The first text not ordered before `cadena`.
    typename std::vector<Car *>::const_iterator sitio(const Car *cadena) const
    {
        return std::lower_bound(textos.begin(), textos.end(), cadena,
                                [&](const Car *e, const Car *k) { return compara(e, k) < 0; });
    }

    bool existe(const Car *cadena) const
    {
        auto s = sitio(cadena);
        return s != textos.end() && compara(*s, cadena) == 0;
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
    for (auto *texto : (*set)->textos)
        arr_textos::libera(texto);
    delete *set;
    *set = nullptr;
}

template <typename Set, typename Car>
void inserta(Set *set, const Car *cadena)
{
    if (!hay(set) || !hay(cadena))
        return;
    auto s = set->sitio(cadena);
    if (s != set->textos.end() && set->compara(*s, cadena) == 0)
        return;
    set->textos.insert(s, arr_textos::copia(cadena));
}

template <typename Set, typename Car>
VOBOOL existe(const Set *set, const Car *cadena)
{
    if (!hay(set) || !hay(cadena))
        return FALSO;
    return set->existe(cadena) ? CIERTO : FALSO;
}

template <typename Set>
ULONG num_elems(const Set *set)
{
    return hay(set) ? static_cast<ULONG>(set->textos.size()) : 0;
}

template <typename Car, typename Set>
const Car *get(const Set *set, ULONG ind)
{
    if (!hay(set))
        return nullptr;
    VO_ASSERT(ind < set->textos.size());
    return ind < set->textos.size() ? set->textos[ind] : nullptr;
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
    return get<char>(set, ind);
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
    return get<WCHAR>(set, ind);
}

}  // extern "C"
