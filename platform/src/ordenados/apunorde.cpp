#define VO_ORIGEN "ordenados"

#include <plataforma/asercion.h>
#include <plataforma/ordenados.h>

#include <algorithm>
#include <vector>

// Ordered pointer sets: a vector kept sorted by the caller's comparison.

struct apunorde_t {
    vo_compara_t compara;
    vo_destructor_t destructor;
    std::vector<void *> elementos;
};

namespace {

bool hay_set(const void *set)
{
    VO_ASSERT_NO_NULL(set);
    return set != nullptr;
}

bool indice_valido(const apunorde_t *set, ULONG ind)
{
    VO_ASSERT(ind < set->elementos.size());
    return ind < set->elementos.size();
}

void destruye_elemento(const apunorde_t *set, void *elemento)
{
    if (set->destructor != nullptr && elemento != nullptr)
        set->destructor(&elemento);
}

// Empties the set, destroying the elements when asked; the vector is moved out first so
// that a destroyer that looks at the set sees it already empty.
void vacia(apunorde_t *set, bool con_elementos)
{
    std::vector<void *> elementos = std::move(set->elementos);
    set->elementos.clear();
    if (con_elementos)
        for (void *elemento : elementos)
            destruye_elemento(set, elemento);
}

void destruye(apunorde_t **set, bool con_elementos)
{
    if (!hay_set(set) || *set == nullptr)
        return;
    vacia(*set, con_elementos);
    delete *set;
    *set = nullptr;
}

}  // namespace

extern "C" {

apunorde_t *apunorde_nousar_crea(vo_compara_t compara, vo_destructor_t destructor)
{
    VO_ASSERT_NO_NULL(compara);
    if (compara == nullptr)
        return nullptr;
    return new apunorde_t{compara, destructor, {}};
}

void apunorde_destruye(apunorde_t **set)
{
    destruye(set, true);
}

void apunorde_destruye_sin_elementos(apunorde_t **set)
{
    destruye(set, false);
}

ULONG apunorde_num_elems(const apunorde_t *set)
{
    return hay_set(set) ? static_cast<ULONG>(set->elementos.size()) : 0;
}

void apunorde_nousar_inserta_original(apunorde_t *set, void *elemento)
{
    if (!hay_set(set))
        return;
    auto sitio = std::upper_bound(set->elementos.begin(), set->elementos.end(), elemento,
                                  [&](const void *nuevo, const void *e) { return set->compara(nuevo, e) < 0; });
    set->elementos.insert(sitio, elemento);
}

VOBOOL apunorde_nousar_existe(const apunorde_t *set, const void *clave, vo_compara_t compara, ULONG *ind)
{
    if (ind != nullptr)
        *ind = VO_ULONG_NINGUNO;
    VO_ASSERT_NO_NULL(compara);
    if (!hay_set(set) || compara == nullptr)
        return FALSO;
    auto sitio = std::lower_bound(set->elementos.begin(), set->elementos.end(), clave,
                                  [&](const void *e, const void *k) { return compara(e, k) < 0; });
    if (sitio == set->elementos.end() || compara(*sitio, clave) != 0)
        return FALSO;
    if (ind != nullptr)
        *ind = static_cast<ULONG>(sitio - set->elementos.begin());
    return CIERTO;
}

void *apunorde_nousar_get(const apunorde_t *set, ULONG ind)
{
    if (!hay_set(set) || !indice_valido(set, ind))
        return nullptr;
    return set->elementos[ind];
}

void apunorde_borra(apunorde_t *set, ULONG ind)
{
    if (!hay_set(set) || !indice_valido(set, ind))
        return;
    void *elemento = set->elementos[ind];
    set->elementos.erase(set->elementos.begin() + ind);
    destruye_elemento(set, elemento);
}

void apunorde_vacia(apunorde_t *set)
{
    if (hay_set(set))
        vacia(set, true);
}

}  // extern "C"
