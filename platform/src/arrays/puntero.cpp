// Stores pointers in a gap buffer and exposes it through C calls that first check the array and
// its type name. Edits move the gap to the place of the change, and reads by index skip over it.
// Elements are not owned, so calls that drop or duplicate them take a destroyer or a copier,
// either of which may be null. Empty slots are legal and are not handed to those callbacks or to
// the comparisons.
#define VO_ORIGEN "arrays"

#include "arreglo.h"

// Typed pointer arrays. The array never owns its elements; the operations that drop them
// take the destroyer.

void ArrPuntero_t::mueve_hueco(size_t posicion)
{
    // Moving left shifts the elements between `posicion` and the gap to the gap's far end. With a
    // b c _ _ d (ini_ 3, fin_ 5) and position 1, the result is a _ _ b c d (ini_ 1, fin_ 3). The
    // ranges can overlap, hence the backward move.
    if (posicion < ini_) {
        std::move_backward(buf_.begin() + static_cast<std::ptrdiff_t>(posicion),
                           buf_.begin() + static_cast<std::ptrdiff_t>(ini_), buf_.begin() + static_cast<std::ptrdiff_t>(fin_));
        // Must come before `ini_` changes, because the shift is measured from its old value.
        fin_ -= ini_ - posicion;
        ini_ = posicion;
    } else if (posicion > ini_) {
        // Moving right is the mirror case: the `n` elements just after the gap slide down to its
        // start, and both ends advance by `n`.
        size_t n = posicion - ini_;
        std::move(buf_.begin() + static_cast<std::ptrdiff_t>(fin_), buf_.begin() + static_cast<std::ptrdiff_t>(fin_ + n),
                  buf_.begin() + static_cast<std::ptrdiff_t>(ini_));
        ini_ = posicion;
        fin_ += n;
    }
}

void ArrPuntero_t::inserta(size_t posicion, void *elemento)
{
    if (ini_ == fin_) {
        // A new gap of half the size, so that growing stays amortised O(1).
        size_t hueco = std::max<size_t>(8, size() / 2);
        // With no gap left, a new one opens right at the insertion point: 40 elements get 20 free
        // slots, fewer than 16 get 8. The vector may reallocate here, so references into it do not
        // survive.
        buf_.insert(buf_.begin() + static_cast<std::ptrdiff_t>(posicion), hueco, nullptr);
        ini_ = posicion;
        fin_ = posicion + hueco;
    } else {
        mueve_hueco(posicion);
    }
    // Filling the first free slot and advancing `ini_` leaves the gap just after the new element,
    // ready for an insertion at the next position.
    buf_[ini_++] = elemento;
}

void *ArrPuntero_t::quita(size_t posicion)
{
    // Once the gap starts at `posicion`, the element to remove is the one at `fin_`, and widening
    // the gap over it is the whole removal. Removing again at the same position moves nothing. The
    // caller must have checked that `posicion` is below size().
    mueve_hueco(posicion);
    return buf_[fin_++];
}

void ArrPuntero_t::reduce(size_t num)
{
    // With the gap closed, indices and storage positions agree, so a plain resize drops the tail.
    // `num` must not exceed size(), or null slots would be added.
    contiguos().resize(num);
    ini_ = fin_ = num;
}

std::vector<void *> &ArrPuntero_t::contiguos()
{
    // Sending the gap to the end puts all the elements in front of it, so the resize cuts off only
    // free slots. The next insertion has to open a new gap.
    mueve_hueco(size());
    buf_.resize(ini_);
    fin_ = ini_;
    return buf_;
}

namespace {

// The array is present and holds elements of `tipo` (a null type, on either side, is not
// checked). A mismatch is reported with both names.
bool es_valido(const ArrPuntero *array, const char *tipo)
{
    if (!arreglo::hay_array(array))
        return false;
    // Callers pass the same literal again and again: its address, once matched, is enough.
    if (tipo == nullptr || !array->con_tipo || tipo == array->tipo_comprobado)
        return true;
    if (array->tipo == tipo) {
        // Remembering the address relies on the text there not changing while the array lives, as
        // holds for a literal.
        array->tipo_comprobado = tipo;
        return true;
    }
    // The report reads as a failed comparison, the requested type first: "A" == "B" when "A" was
    // asked of an array of "B".
    std::string condicion("\"");
    condicion.append(tipo).append("\" == \"").append(array->tipo).append("\"");
    error_interno(condicion.c_str(), VO_ORIGEN, __LINE__, 0);
    return false;
}

// Empty slots have nothing to destroy, copy or match.
void *copia_elemento(void *elemento, vo_copiador_t copia)
{
    // Without a copier the same pointer is returned, so both holders then share the element.
    return copia != nullptr && elemento != nullptr ? copia(elemento) : elemento;
}

void destruye_elemento(void *elemento, vo_destructor_t destructor)
{
    // The destroyer receives the address of this local copy, so any clearing it does is not seen
    // in the array's slot; the caller must drop the slot itself.
    if (destructor != nullptr && elemento != nullptr)
        destructor(&elemento);
}

void destruye_desde(ArrPuntero *array, size_t desde, vo_destructor_t destructor)
{
    for (size_t i = desde; i < array->size(); ++i)
        destruye_elemento((*array)[i], destructor);
    // Until this point the slots still hold the pointers just destroyed.
    array->reduce(desde);
}

// First index whose element matches, or none; with `unica`, a second match is reported.
ULONG busca(const ArrPuntero *array, const char *tipo, const void *clave, vo_iguales_t iguales, bool unica)
{
    VO_ASSERT_NO_NULL(iguales);
    if (iguales == nullptr || !es_valido(array, tipo))
        return VO_ULONG_NINGUNO;
    ULONG encontrado = VO_ULONG_NINGUNO;
    ULONG num_coincidencias = 0;
    for (size_t i = 0; i < array->size() && num_coincidencias < 2; ++i) {
        const void *e = (*array)[i];
        // Skipping empty slots means that a null key cannot find one. The element goes first and
        // the key second, so the key may be of another type if the comparison expects it.
        if (e == nullptr || iguales(e, clave) != CIERTO)
            continue;
        if (num_coincidencias++ == 0)
            encontrado = arreglo::num_elems(i);
        if (!unica)
            break;
    }
    if (unica)
        VO_ASSERT(num_coincidencias <= 1);
    return encontrado;
}

}  // namespace

extern "C" {

ArrPuntero *nousar_arr_crea_puntero(ULONG num, const char *tipo)
{
    auto *array = new ArrPuntero_t;
    // A null `tipo` makes an array that accepts any type name in later calls.
    array->con_tipo = tipo != nullptr;
    array->tipo = tipo != nullptr ? tipo : "";
    for (ULONG i = 0; i < num; ++i)
        array->inserta(i, nullptr);
    return array;
}

void nousar_arr_destruye_puntero(ArrPuntero **array, const char *tipo, vo_destructor_t destructor)
{
    // A type mismatch leaves the array and the caller's pointer as they were, with nothing
    // destroyed.
    if (!arreglo::hay_array(array) || *array == nullptr || !es_valido(*array, tipo))
        return;
    destruye_desde(*array, 0, destructor);
    delete *array;
    *array = nullptr;
}

ULONG nousar_arr_num_elems_puntero(const ArrPuntero *array, const char *tipo)
{
    return es_valido(array, tipo) ? arreglo::num_elems(array->size()) : 0;
}

ULONG arr_NumElemsPuntero(const ArrPuntero *array)
{
    // The null type skips the name check, so this counts an array of any type.
    return nousar_arr_num_elems_puntero(array, nullptr);
}

void *nousar_arr_get_puntero(const ArrPuntero *array, const char *tipo, ULONG ind)
{
    if (!es_valido(array, tipo) || !arreglo::indice_valido(ind, array->size()))
        return nullptr;
    return (*array)[ind];
}

void nousar_arr_append_puntero(ArrPuntero *array, const char *tipo, const void *elemento)
{
    if (es_valido(array, tipo))
        array->inserta(array->size(), const_cast<void *>(elemento));
}

void nousar_arr_insertar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento)
{
    if (es_valido(array, tipo) && arreglo::posicion_valida(ind, array->size()))
        array->inserta(ind, const_cast<void *>(elemento));
}

void nousar_arr_set_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento)
{
    // The previous element is overwritten without being destroyed; a caller who owns it must fetch
    // it first.
    if (es_valido(array, tipo) && arreglo::indice_valido(ind, array->size()))
        (*array)[ind] = const_cast<void *>(elemento);
}

void nousar_arr_borrar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, vo_destructor_t destructor)
{
    if (!es_valido(array, tipo) || !arreglo::indice_valido(ind, array->size()))
        return;
    // The element leaves the array before its destroyer runs.
    destruye_elemento(array->quita(ind), destructor);
}

void nousar_arr_reduce_tamanyo_puntero(ArrPuntero *array, const char *tipo, ULONG num, vo_destructor_t destructor)
{
    if (es_valido(array, tipo) && arreglo::posicion_valida(num, array->size()))
        destruye_desde(array, num, destructor);
}

ArrPuntero *nousar_arr_copia_puntero(const ArrPuntero *array, const char *tipo, vo_copiador_t copia)
{
    if (!es_valido(array, tipo))
        return nullptr;
    auto *nueva = new ArrPuntero_t;
    nueva->con_tipo = array->con_tipo;
    nueva->tipo = array->tipo;
    // With a null copier the new array shares its elements with the old one, so only one of the
    // two may be destroyed with a destroyer.
    for (size_t i = 0; i < array->size(); ++i)
        nueva->inserta(i, copia_elemento((*array)[i], copia));
    return nueva;
}

void nousar_arr_concatena_puntero(ArrPuntero *destino, ArrPuntero *origen, const char *tipo, vo_copiador_t copia)
{
    if (!es_valido(destino, tipo) || !es_valido(origen, tipo))
        return;
    // Taken out first, so that an array concatenated to itself is read once.
    std::vector<void *> elementos = origen->contiguos();
    // Without a copier the elements are moved, not shared: `origen` ends up empty. Concatenating
    // an array to itself this way leaves its contents unchanged, while with a copier a, b becomes
    // a, b, copy of a, copy of b.
    if (copia == nullptr)
        origen->reduce(0);
    for (void *elemento : elementos)
        destino->inserta(destino->size(), copia_elemento(elemento, copia));
}

VOBOOL nousar_arr_son_iguales_puntero(const ArrPuntero *array1, const ArrPuntero *array2, const char *tipo,
                                      vo_iguales_t iguales)
{
    VO_ASSERT_NO_NULL(iguales);
    if (iguales == nullptr || !es_valido(array1, tipo) || !es_valido(array2, tipo))
        return FALSO;
    // An empty slot is never handed to the comparison: it equals only another empty slot.
    auto coinciden = [iguales](const void *a, const void *b) {
        return a == nullptr || b == nullptr ? a == b : iguales(a, b) == CIERTO;
    };
    // Lengths are compared first, because the loop indexes both arrays by the size of the first.
    if (array1->size() != array2->size())
        return FALSO;
    for (size_t i = 0; i < array1->size(); ++i)
        if (!coinciden((*array1)[i], (*array2)[i]))
            return FALSO;
    return CIERTO;
}

VOBOOL nousar_arr_existe_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                 vo_iguales_t iguales, ULONG *ind)
{
    return arreglo::existe(busca(array, tipo, clave, iguales, false), ind);
}

// Duplicates are reported but do not change the answer: it is still CIERTO, with the first index.
VOBOOL nousar_arr_existe_unica_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                       vo_iguales_t iguales, ULONG *ind)
{
    return arreglo::existe(busca(array, tipo, clave, iguales, true), ind);
}

ULONG nousar_arr_buscar_unica_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                      vo_iguales_t iguales)
{
    return busca(array, tipo, clave, iguales, true);
}

const void *nousar_arr_dame_unica_estructura_const(const ArrPuntero *array, const void *clave,
                                                   vo_iguales_t iguales)
{
    ULONG ind = busca(array, nullptr, clave, iguales, true);
    // No type name is checked here. The index comes from the search, so it needs no range check;
    // null means no match.
    return ind != VO_ULONG_NINGUNO ? (*array)[ind] : nullptr;
}

}  // extern "C"
