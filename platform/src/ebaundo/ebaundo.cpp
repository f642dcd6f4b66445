// The undo/redo library: descriptors of typed places and the data wrapped over them.
#define VO_ORIGEN "ebaundo"

#include <plataforma/asercion.h>
#include <plataforma/ebaundo.h>

#include <cstring>
#include <vector>

namespace {

enum class TipoLugar { Double, ULong, NoComparable };

// One typed place: where its bytes lie, how many there are and how they are compared. It never
// owns the memory at `direccion`.
struct Lugar {
    TipoLugar tipo;
    void *direccion;
    ULONG tamanyo;
};

// Goes up once for each data set made and down once for each one destroyed, so a value above zero
// means some are still held.
ULONG datos_vivos = 0;

}  // namespace

struct ebaundo_descriptor_t {
    // The order in which places are added matters: two data sets are later matched position by
    // position.
    std::vector<Lugar> lugares;
};

// A data set has its own list of places, so it outlives the descriptor it came from. Without a
// copy, `copias` stays empty and the addresses are still the caller's, whose variables must live
// as long as the data set is used.
struct ebaundo_datos_t {
    std::vector<Lugar> lugares;                // with copy: each address points into `copias`
    std::vector<std::vector<unsigned char>> copias;
};

namespace {

void anade(ebaundo_descriptor_t *descriptor, TipoLugar tipo, void *lugar, ULONG tamanyo)
{
    VO_ASSERT_NO_NULL(descriptor);
    VO_ASSERT_NO_NULL(lugar);
    if (descriptor != nullptr && lugar != nullptr)
        descriptor->lugares.push_back({tipo, lugar, tamanyo});
}

ebaundo_datos_t *crea(const ebaundo_descriptor_t *descriptor, bool con_copia)
{
    VO_ASSERT_NO_NULL(descriptor);
    if (descriptor == nullptr)
        return nullptr;
    auto *datos = new ebaundo_datos_t{descriptor->lugares, {}};
    if (con_copia) {
        datos->copias.reserve(datos->lugares.size());
        for (Lugar &l : datos->lugares) {
            const auto *origen = static_cast<const unsigned char *>(l.direccion);
            // The bytes are taken from the caller's place first, and only then is the place
            // redirected to them. From here on, changes to the caller's variable don't reach this
            // data set.
            datos->copias.emplace_back(origen, origen + l.tamanyo);
            l.direccion = datos->copias.back().data();
        }
    }
    ++datos_vivos;
    return datos;
}

// Compatible means the same number of places with equal types and sizes in the same order:
// {Double, ULong} against {ULong, Double} already fails at position 0. A null on either side is
// incompatible.
bool compatibles(const ebaundo_datos_t *a, const ebaundo_datos_t *b)
{
    if (a == nullptr || b == nullptr || a->lugares.size() != b->lugares.size())
        return false;
    for (size_t i = 0; i < a->lugares.size(); ++i)
        if (a->lugares[i].tipo != b->lugares[i].tipo || a->lugares[i].tamanyo != b->lugares[i].tamanyo)
            return false;
    return true;
}

// A single place of the non-comparable type rules out the whole set; a set with no places is
// comparable.
bool comparables(const ebaundo_datos_t *datos)
{
    if (datos == nullptr)
        return false;
    for (const Lugar &l : datos->lugares)
        if (l.tipo == TipoLugar::NoComparable)
            return false;
    return true;
}

}  // namespace

extern "C" {

struct ebaundo_descriptor_t *ebaundo_descriptor_crea(void)
{
    return new ebaundo_descriptor_t;
}

void ebaundo_descriptor_anade_double(struct ebaundo_descriptor_t *descriptor, double *lugar)
{
    anade(descriptor, TipoLugar::Double, lugar, sizeof(double));
}

void ebaundo_descriptor_anade_ulong(struct ebaundo_descriptor_t *descriptor, ULONG *lugar)
{
    anade(descriptor, TipoLugar::ULong, lugar, sizeof(ULONG));
}

// The bytes are copied and assigned raw, so a pointer among them is carried over as a pointer, not
// what it points to.
void ebaundo_descriptor_anade_no_comparable(struct ebaundo_descriptor_t *descriptor, void *lugar, ULONG tamanyo)
{
    anade(descriptor, TipoLugar::NoComparable, lugar, tamanyo);
}

void ebaundo_descriptor_destruye(struct ebaundo_descriptor_t **descriptor)
{
    VO_ASSERT_NO_NULL(descriptor);
    if (descriptor == nullptr)
        return;
    delete *descriptor;
    *descriptor = nullptr;
}

struct ebaundo_datos_t *ebaundo_crea_datos_sin_copia(const struct ebaundo_descriptor_t *descriptor)
{
    return crea(descriptor, false);
}

struct ebaundo_datos_t *ebaundo_crea_datos_con_copia(const struct ebaundo_descriptor_t *descriptor)
{
    return crea(descriptor, true);
}

VOBOOL ebaundo_son_tipos_datos_compatibles(const struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2)
{
    return compatibles(datos1, datos2) ? CIERTO : FALSO;
}

VOBOOL ebaundo_son_datos_comparables(const struct ebaundo_datos_t *datos)
{
    return comparables(datos) ? CIERTO : FALSO;
}

VOBOOL ebaundo_son_datos_comparables_iguales(const struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2)
{
    // Checking one side for comparability is enough, since compatible sets have the same types at
    // each position.
    if (!compatibles(datos1, datos2) || !comparables(datos1))
        return FALSO;
    for (size_t i = 0; i < datos1->lugares.size(); ++i) {
        const Lugar &a = datos1->lugares[i];
        const Lugar &b = datos2->lugares[i];
        if (a.tipo == TipoLugar::Double) {
            double x = 0;
            double y = 0;
            // A copied place is a plain byte buffer, so the value is brought into a real double
            // before it is compared.
            std::memcpy(&x, a.direccion, sizeof x);
            std::memcpy(&y, b.direccion, sizeof y);
            // Compared as numbers, not bytes: 0.0 equals -0.0, and a NaN differs even from itself.
            if (!(x == y))
                return FALSO;
        } else if (std::memcmp(a.direccion, b.direccion, a.tamanyo) != 0) {
            return FALSO;
        }
    }
    return CIERTO;
}

// Writes through the addresses of `datos1`. When that set was made without a copy, the caller's
// own variables change, so assigning from an earlier set made with a copy puts the old values
// back. Non-comparable places are assigned too.
void ebaundo_asigna_datos_en_2_a_punteros_en_1(struct ebaundo_datos_t *datos1, const struct ebaundo_datos_t *datos2)
{
    bool son_compatibles = compatibles(datos1, datos2);
    VO_ASSERT(son_compatibles);
    if (!son_compatibles)
        return;
    // Both sets may refer to the same variable, and memmove allows source and destination to
    // overlap.
    for (size_t i = 0; i < datos1->lugares.size(); ++i)
        std::memmove(datos1->lugares[i].direccion, datos2->lugares[i].direccion, datos1->lugares[i].tamanyo);
}

void ebaundo_destruye_datos(struct ebaundo_datos_t **datos)
{
    VO_ASSERT_NO_NULL(datos);
    // A pointer already set to null is accepted, so destroying twice through the same variable
    // counts down only once.
    if (datos == nullptr || *datos == nullptr)
        return;
    delete *datos;
    *datos = nullptr;
    --datos_vivos;
}

ULONG ebaundo_num_datos_vivos(void)
{
    return datos_vivos;
}

}  // extern "C"
