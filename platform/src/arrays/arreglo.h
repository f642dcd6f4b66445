// The body shared by every kind of array: a vector of elements and the checks that every
// operation makes before touching it. An element policy says how an element is copied in,
// freed and what the empty value is. The including file defines VO_ORIGEN first.
#pragma once

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

struct ArrCadena_t {
    std::vector<char *> elementos;
};
struct ArrCadenaU_t {
    std::vector<WCHAR *> elementos;
};
struct ArrDouble_t {
    std::vector<double> elementos;
};
struct ArrULong_t {
    std::vector<ULONG> elementos;
};
struct ArrBool_t {
    std::vector<VOBOOL> elementos;
};
// Typed pointer arrays keep a gap where they were last edited: a run of insertions at
// advancing positions, or of removals at one position, moves nothing but the gap, so a toolkit
// list that opens or closes k lines costs O(k) rather than O(k x lines below). Index reads
// translate across the gap.
struct ArrPuntero_t {
    bool con_tipo = false;
    std::string tipo;
    // The last type text found equal to `tipo`, by address: a literal is compared once.
    mutable const char *tipo_comprobado = nullptr;

    size_t size() const { return buf_.size() - (fin_ - ini_); }
    void *&operator[](size_t i) { return i < ini_ ? buf_[i] : buf_[i + (fin_ - ini_)]; }
    void *operator[](size_t i) const { return i < ini_ ? buf_[i] : buf_[i + (fin_ - ini_)]; }
    void inserta(size_t posicion, void *elemento);
    void *quita(size_t posicion);
    // Keeps the first `num` elements (the caller has dealt with the rest).
    void reduce(size_t num);
    // The elements in order, the gap closed: valid until the next edit.
    std::vector<void *> &contiguos();

private:
    void mueve_hueco(size_t posicion);

    std::vector<void *> buf_;
    size_t ini_ = 0;  // the gap is [ini_, fin_) of buf_
    size_t fin_ = 0;
};

namespace arreglo {

// Values are copied as they are and need no freeing; the empty value is zero (FALSO).
template <typename T>
struct Valor {
    using Elemento = T;
    using Entrada = T;
    static T copia(T valor) { return valor; }
    static void libera(T &) {}
    static T vacio() { return T{}; }
};

// Texts are owned: copied in, freed on the way out, by the string library. A slot may hold
// a null text, which copies as null and equals only null.
inline char *copia_texto(const char *cadena)
{
    return cadena != nullptr ? cad_copia_cadena(cadena) : nullptr;
}
inline WCHAR *copia_texto(const WCHAR *cadena)
{
    return widestr_copia_opcional(cadena);
}
inline void libera_texto(char *&cadena)
{
    vemostr_destruye(&cadena);
}
inline void libera_texto(WCHAR *&cadena)
{
    widestr_destruye(&cadena);
}
inline bool iguales(const char *cadena1, const char *cadena2)
{
    return cad_cadenas_iguales(cadena1, cadena2) == CIERTO;
}
inline bool iguales(const WCHAR *cadena1, const WCHAR *cadena2)
{
    return widestr_cadenas_iguales(cadena1, cadena2) == CIERTO;
}

template <typename Car>
struct Texto {
    using Elemento = Car *;
    using Entrada = const Car *;
    static Car *copia(const Car *cadena) { return copia_texto(cadena); }
    static void libera(Car *&cadena) { libera_texto(cadena); }
    static Car *vacio() { return nullptr; }
};

inline bool hay_array(const void *array)
{
    VO_ASSERT_NO_NULL(array);
    return array != nullptr;
}

inline bool indice_valido(size_t ind, size_t num)
{
    VO_ASSERT(ind < num);
    return ind < num;
}

inline bool posicion_valida(size_t ind, size_t num)
{
    VO_ASSERT(ind <= num);
    return ind <= num;
}

inline ULONG num_elems(size_t num)
{
    return static_cast<ULONG>(num);
}

template <typename Arr, typename P>
Arr *crea(ULONG num)
{
    Arr *array = new Arr;
    array->elementos.assign(num, P::vacio());
    return array;
}

template <typename Arr, typename P>
void vacia(Arr *array, size_t desde)
{
    for (size_t i = desde; i < array->elementos.size(); ++i)
        P::libera(array->elementos[i]);
    array->elementos.resize(desde);
}

template <typename Arr, typename P>
void destruye(Arr **array)
{
    if (!hay_array(array) || *array == nullptr)
        return;
    vacia<Arr, P>(*array, 0);
    delete *array;
    *array = nullptr;
}

template <typename Arr>
ULONG num(const Arr *array)
{
    return hay_array(array) ? num_elems(array->elementos.size()) : 0;
}

// Stores an element the array already owns; frees it when it cannot be stored.
template <typename Arr, typename P>
void inserta_propio(Arr *array, size_t ind, typename P::Elemento elemento)
{
    if (!hay_array(array) || !posicion_valida(ind, array->elementos.size())) {
        P::libera(elemento);
        return;
    }
    array->elementos.insert(array->elementos.begin() + static_cast<std::ptrdiff_t>(ind), elemento);
}

template <typename Arr, typename P>
void append_propio(Arr *array, typename P::Elemento elemento)
{
    inserta_propio<Arr, P>(array, array != nullptr ? array->elementos.size() : 0, elemento);
}

template <typename Arr, typename P>
void set_propio(Arr *array, ULONG ind, typename P::Elemento elemento)
{
    if (!hay_array(array) || !indice_valido(ind, array->elementos.size())) {
        P::libera(elemento);
        return;
    }
    P::libera(array->elementos[ind]);
    array->elementos[ind] = elemento;
}

template <typename Arr, typename P>
void append(Arr *array, typename P::Entrada valor)
{
    if (hay_array(array))
        array->elementos.push_back(P::copia(valor));
}

template <typename Arr, typename P>
void inserta(Arr *array, ULONG ind, typename P::Entrada valor)
{
    if (hay_array(array) && posicion_valida(ind, array->elementos.size()))
        inserta_propio<Arr, P>(array, ind, P::copia(valor));
}

template <typename Arr, typename P>
void set(Arr *array, ULONG ind, typename P::Entrada valor)
{
    if (hay_array(array) && indice_valido(ind, array->elementos.size()))
        set_propio<Arr, P>(array, ind, P::copia(valor));
}

template <typename Arr, typename P>
typename P::Elemento get(const Arr *array, ULONG ind)
{
    if (!hay_array(array) || !indice_valido(ind, array->elementos.size()))
        return P::vacio();
    return array->elementos[ind];
}

template <typename Arr, typename P>
void borra(Arr *array, ULONG ind)
{
    if (!hay_array(array) || !indice_valido(ind, array->elementos.size()))
        return;
    P::libera(array->elementos[ind]);
    array->elementos.erase(array->elementos.begin() + ind);
}

template <typename Arr, typename P>
void reduce(Arr *array, ULONG num)
{
    if (hay_array(array) && posicion_valida(num, array->elementos.size()))
        vacia<Arr, P>(array, num);
}

template <typename Arr, typename P>
void inicializa(Arr *array, typename P::Entrada valor)
{
    if (!hay_array(array))
        return;
    for (auto &elemento : array->elementos)
        elemento = valor;
}

template <typename Arr, typename P>
Arr *copia(const Arr *array)
{
    if (!hay_array(array))
        return nullptr;
    Arr *nueva = crea<Arr, P>(0);
    nueva->elementos.reserve(array->elementos.size());
    for (const auto &elemento : array->elementos)
        nueva->elementos.push_back(P::copia(elemento));
    return nueva;
}

// First index from `desde` whose element `coincide`, or none; with `unica`, a second match is
// reported.
template <typename Arr, typename Coincide>
ULONG busca(const Arr *array, size_t desde, bool unica, Coincide coincide)
{
    if (!hay_array(array))
        return VO_ULONG_NINGUNO;
    ULONG encontrado = VO_ULONG_NINGUNO;
    ULONG num_coincidencias = 0;
    for (size_t i = desde; i < array->elementos.size() && num_coincidencias < 2; ++i) {
        if (!coincide(array->elementos[i]))
            continue;
        if (num_coincidencias++ == 0)
            encontrado = num_elems(i);
        if (!unica)
            break;
    }
    if (unica)
        VO_ASSERT(num_coincidencias <= 1);
    return encontrado;
}

// Both arrays are present, hold as many elements and `iguales` holds for each pair in order.
template <typename Arr, typename Iguales>
bool iguales_uno_a_uno(const Arr *array1, const Arr *array2, Iguales iguales)
{
    if (!hay_array(array1) || !hay_array(array2))
        return false;
    const auto &a = array1->elementos;
    const auto &b = array2->elementos;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), iguales);
}

// Answers whether `ind` names an element, and writes it where asked.
inline VOBOOL existe(ULONG encontrado, ULONG *ind)
{
    if (ind != nullptr)
        *ind = encontrado;
    return encontrado != VO_ULONG_NINGUNO ? CIERTO : FALSO;
}

}  // namespace arreglo
