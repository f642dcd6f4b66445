// Stores the caller's pointers in sorted order, equal elements included, and finds them by
// partitioning the sequence with a comparison. Insertions keep the order that lookups depend on,
// so an element must not change in a way that alters its place while it is stored. Deleting,
// emptying and destroying the set pass the elements to the destructor, if there is one;
// apunorde_destruye_sin_elementos leaves them to the caller.
#define VO_ORIGEN "ordenados"

#include "secuencia.h"

#include <plataforma/asercion.h>
#include <plataforma/ordenados.h>

#include <vector>

// Ordered pointer sets: a sequence kept sorted by the caller's comparison.

struct apunorde_t {
    vo_compara_t compara;
    // May be null: elements are then dropped without being destroyed.
    vo_destructor_t destructor;
    ordenados::Secuencia<void *> elementos;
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

// The destructor receives the address of this local copy, so a null it writes there does not reach
// the sequence; callers take the element out beforehand.
void destruye_elemento(const apunorde_t *set, void *elemento)
{
    if (set->destructor != nullptr && elemento != nullptr)
        set->destructor(&elemento);
}

// Empties the set, destroying the elements when asked; they are taken out first so that a
// destroyer that looks at the set sees it already empty.
void vacia(apunorde_t *set, bool con_elementos)
{
    std::vector<void *> elementos = set->elementos.vacia();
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

// Inserting 3 into 1, 3, 3, 5 puts it at index 3, so equal elements stay in order of insertion.
void apunorde_nousar_inserta_original(apunorde_t *set, void *elemento)
{
    if (!hay_set(set))
        return;
    // After the elements that compare equal to it.
    size_t sitio = set->elementos.particion([&](const void *e) { return set->compara(elemento, e) >= 0; });
    set->elementos.inserta(sitio, elemento);
}

void apunorde_nousar_inserta_varios_original(apunorde_t *set, void *const *elementos, ULONG num)
{
    if (!hay_set(set) || num == 0)
        return;
    VO_ASSERT_NO_NULL(elementos);
    if (elementos == nullptr)
        return;
    // The merge below works only on a sorted batch, so neighbouring pairs are checked first. Equal
    // neighbours count as sorted.
    for (ULONG i = 1; i < num; ++i)
        if (set->compara(elementos[i - 1], elementos[i]) > 0) {
            // Not in order: each goes in at its place.
            VO_ASSERT(set->compara(elementos[i - 1], elementos[i]) <= 0);
            for (ULONG j = 0; j < num; ++j)
                apunorde_nousar_inserta_original(set, elementos[j]);
            return;
        }
    // One pass: each new element after the elements that compare equal to it.
    std::vector<void *> viejos = set->elementos.vacia();
    std::vector<void *> todos;
    todos.reserve(viejos.size() + num);
    size_t v = 0;
    for (ULONG n = 0; n < num; ++n) {
        // Merging 3, 4 into 1, 3, 5 takes the old 1 and 3, the new 3 and 4, then the old 5. The
        // set is empty meanwhile, so the comparison must not look at it.
        while (v < viejos.size() && set->compara(elementos[n], viejos[v]) >= 0)
            todos.push_back(viejos[v++]);
        todos.push_back(elementos[n]);
    }
    while (v < viejos.size())
        todos.push_back(viejos[v++]);
    set->elementos.llena(std::move(todos));
}

// The comparison takes an element first and the key second, so the key may be of another type, but
// it must agree with the set's order. Among equal elements the first is found.
VOBOOL apunorde_nousar_existe(const apunorde_t *set, const void *clave, vo_compara_t compara, ULONG *ind)
{
    // Set before the checks, so that each failing return leaves "none" in the index.
    if (ind != nullptr)
        *ind = VO_ULONG_NINGUNO;
    VO_ASSERT_NO_NULL(compara);
    if (!hay_set(set) || compara == nullptr)
        return FALSO;
    size_t sitio = set->elementos.particion([&](const void *e) { return compara(e, clave) < 0; });
    // The partition gives only the first element not before the key: looking for 4 in 1, 3, 5
    // stops at 5, hence the test for equality.
    if (sitio == set->elementos.size() || compara(set->elementos.en(sitio), clave) != 0)
        return FALSO;
    if (ind != nullptr)
        *ind = static_cast<ULONG>(sitio);
    return CIERTO;
}

void *apunorde_nousar_get(const apunorde_t *set, ULONG ind)
{
    if (!hay_set(set) || !indice_valido(set, ind))
        return nullptr;
    return set->elementos.en(ind);
}

// Later elements move down one index, so a loop that deletes by index should run from the end.
void apunorde_borra(apunorde_t *set, ULONG ind)
{
    if (!hay_set(set) || !indice_valido(set, ind))
        return;
    destruye_elemento(set, set->elementos.quita(ind));
}

void apunorde_vacia(apunorde_t *set)
{
    if (hay_set(set))
        vacia(set, true);
}

}  // extern "C"
