// Data that die with their owner: lists of data and data attached to components.
#define VO_ORIGEN "pnpanel"

#include <plataforma/pnpanel.h>

#include <plataforma/asercion.h>

#include <vector>

// Keeps data together with the function that must destroy each one, so that they die with an
// owner. A list stores datum and destructor pairs and, when destroyed, runs them from the last
// added to the first. The component calls instead hand the same kind of pair to comp_destruyeDato.
// A destructor here receives the address of one pointer, so arrays that also need an element
// destructor travel inside a small heap wrapper that carries both, and local adapters unpack it.
// When the owner is null, the array, component and callback calls destroy the datum at once, since
// nobody else would.
struct ebadtaso_t {
    struct Dato {
        void *dato;
        vo_destructor_t destruye;
    };
    std::vector<Dato> datos;
};

namespace {

// Adapter with the one-pointer signature: the datum is the heap pair, not the array. The array is
// destroyed with its own element destructor before the pair that holds both is deleted.
void destruye_array(void **dato)
{
    auto *envoltorio = static_cast<std::pair<ArrPuntero *, vo_destructor_t> *>(*dato);
    nousar_arr_destruye_puntero(&envoltorio->first, nullptr, envoltorio->second);
    delete envoltorio;
    *dato = nullptr;
}

// Both pointers are needed at destruction time: the outer array, and the destructor for the
// elements of each inner array.
struct ArrayDeArrays {
    ArrPuntero *array;
    vo_destructor_t destruye_elemento;
};

void destruye_array_de_arrays(void **dato)
{
    auto *a = static_cast<ArrayDeArrays *>(*dato);
    ULONG n = arr_NumElemsPuntero(a->array);
    // Inner arrays go first, while the outer one can still be read. The outer array is then
    // destroyed without an element destructor, because what its elements pointed to is already
    // gone.
    for (ULONG i = 0; i < n; ++i) {
        auto *interior = static_cast<ArrPuntero *>(nousar_arr_get_puntero(a->array, nullptr, i));
        nousar_arr_destruye_puntero(&interior, nullptr, a->destruye_elemento);
    }
    nousar_arr_destruye_puntero(&a->array, nullptr, nullptr);
    delete a;
    *dato = nullptr;
}

void destruye_callback(void **dato)
{
    auto *callback = static_cast<Callback *>(*dato);
    callback_nousar_destruye(&callback);
    *dato = nullptr;
}

}  // namespace

extern "C" {

struct ebadtaso_t *ebadtaso_crea(void)
{
    return new ebadtaso_t;
}

// A datum without a list or a destructor is not stored and not destroyed here, so it stays with
// the caller.
void ebadtaso_nousar_append_dato_asociado(struct ebadtaso_t *lista, void *dato, vo_destructor_t destruye)
{
    VO_ASSERT_NO_NULL(lista);
    VO_ASSERT_NO_NULL(destruye);
    if (lista == nullptr || destruye == nullptr)
        return;
    lista->datos.push_back({dato, destruye});
}

void ebadtaso_nousar_append_array_asociado(struct ebadtaso_t *lista, ArrPuntero *array,
                                           vo_destructor_t destruye_elemento)
{
    VO_ASSERT_NO_NULL(lista);
    // The wrapper is made before the null check so that both paths end in destruye_array: at once
    // without a list, or later from the list.
    void *envoltorio = new std::pair<ArrPuntero *, vo_destructor_t>(array, destruye_elemento);
    if (lista == nullptr) {
        destruye_array(&envoltorio);
        return;
    }
    lista->datos.push_back({envoltorio, destruye_array});
}

// The moved data go after those already there, in their order: [A] and [B, C] become [A, B, C],
// later destroyed as C, B, A. The source stays alive but empty, so nothing is destroyed twice.
void ebadtaso_mueve_datos_asociados(struct ebadtaso_t *destino, struct ebadtaso_t *origen)
{
    VO_ASSERT_NO_NULL(destino);
    VO_ASSERT_NO_NULL(origen);
    // Moving a list onto itself must do nothing: the insertion would read from the vector it is
    // growing, and the clear would then drop every datum undestroyed.
    if (destino == nullptr || origen == nullptr || destino == origen)
        return;
    destino->datos.insert(destino->datos.end(), origen->datos.begin(), origen->datos.end());
    origen->datos.clear();
}

void ebadtaso_destruye(struct ebadtaso_t **lista)
{
    if (lista == nullptr || *lista == nullptr)
        return;
    auto &datos = (*lista)->datos;
    while (!datos.empty()) {
        // The entry is copied and removed before its destructor runs, so the list no longer holds
        // a datum that is being destroyed.
        ebadtaso_t::Dato d = datos.back();
        datos.pop_back();
        d.destruye(&d.dato);
    }
    delete *lista;
    *lista = nullptr;
}

void rcpcomun_nousar_destruyeDatoAsociadoArray(struct Componente_t *comp, ArrPuntero *array,
                                               vo_destructor_t destruye_elemento)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr) {
        nousar_arr_destruye_puntero(&array, nullptr, destruye_elemento);
        return;
    }
    comp_destruyeDato(comp, "ArrPuntero *", new std::pair<ArrPuntero *, vo_destructor_t>(array, destruye_elemento),
                      destruye_array);
}

void rcpcomun_nousar_destruyeDatoAsociadoArrayArray(struct Componente_t *comp, ArrPuntero *array,
                                                    vo_destructor_t destruye_elemento)
{
    auto *a = new ArrayDeArrays{array, destruye_elemento};
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr) {
        void *dato = a;
        destruye_array_de_arrays(&dato);
        return;
    }
    comp_destruyeDato(comp, "ArrArrEstructura *", a, destruye_array_de_arrays);
}

void rcpcomun_nousar_destruyeDatoAsociadoBasico(struct Componente_t *comp, void *dato, vo_destructor_t destruye)
{
    VO_ASSERT_NO_NULL(comp);
    VO_ASSERT_NO_NULL(destruye);
    if (comp == nullptr) {
        if (destruye != nullptr)
            destruye(&dato);
        return;
    }
    comp_destruyeDato(comp, "void *", dato, destruye);
}

void rcpcomun_nousar_destruyeDatoAsociadoCallback(struct Componente_t *comp, Callback *callback)
{
    VO_ASSERT_NO_NULL(comp);
    if (comp == nullptr) {
        callback_nousar_destruye(&callback);
        return;
    }
    comp_destruyeDato(comp, "Callback *", callback, destruye_callback);
}

}  // extern "C"
