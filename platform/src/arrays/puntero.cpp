#define VO_ORIGEN "arrays"

#include "arreglo.h"

// Typed pointer arrays. The array never owns its elements; the operations that drop them
// take the destroyer.

namespace {

// The array is present and holds elements of `tipo` (a null type, on either side, is not
// checked). A mismatch is reported with both names.
bool es_valido(const ArrPuntero *array, const char *tipo)
{
    if (!arreglo::hay_array(array))
        return false;
    if (tipo == nullptr || !array->con_tipo || array->tipo == tipo)
        return true;
    std::string condicion = "\"" + std::string(tipo) + "\" == \"" + array->tipo + "\"";
    error_interno(condicion.c_str(), VO_ORIGEN, __LINE__, 0);
    return false;
}

// Empty slots have nothing to destroy, copy or match.
void *copia_elemento(void *elemento, vo_copiador_t copia)
{
    return copia != nullptr && elemento != nullptr ? copia(elemento) : elemento;
}

void destruye_elemento(void *elemento, vo_destructor_t destructor)
{
    if (destructor != nullptr && elemento != nullptr)
        destructor(&elemento);
}

void destruye_desde(ArrPuntero *array, size_t desde, vo_destructor_t destructor)
{
    for (size_t i = desde; i < array->elementos.size(); ++i)
        destruye_elemento(array->elementos[i], destructor);
    array->elementos.resize(desde);
}

ULONG busca(const ArrPuntero *array, const char *tipo, const void *clave, vo_iguales_t iguales, bool unica)
{
    VO_ASSERT_NO_NULL(iguales);
    if (iguales == nullptr || !es_valido(array, tipo))
        return VO_ULONG_NINGUNO;
    return arreglo::busca(array, 0, unica,
                          [&](const void *e) { return e != nullptr && iguales(e, clave) == CIERTO; });
}

}  // namespace

extern "C" {

ArrPuntero *nousar_arr_crea_puntero(ULONG num, const char *tipo)
{
    auto *array = new ArrPuntero_t{std::vector<void *>(num, nullptr), tipo != nullptr, tipo != nullptr ? tipo : ""};
    return array;
}

void nousar_arr_destruye_puntero(ArrPuntero **array, const char *tipo, vo_destructor_t destructor)
{
    if (!arreglo::hay_array(array) || *array == nullptr || !es_valido(*array, tipo))
        return;
    destruye_desde(*array, 0, destructor);
    delete *array;
    *array = nullptr;
}

ULONG nousar_arr_num_elems_puntero(const ArrPuntero *array, const char *tipo)
{
    return es_valido(array, tipo) ? arreglo::num_elems(array->elementos.size()) : 0;
}

ULONG arr_NumElemsPuntero(const ArrPuntero *array)
{
    return nousar_arr_num_elems_puntero(array, nullptr);
}

void *nousar_arr_get_puntero(const ArrPuntero *array, const char *tipo, ULONG ind)
{
    if (!es_valido(array, tipo) || !arreglo::indice_valido(ind, array->elementos.size()))
        return nullptr;
    return array->elementos[ind];
}

void nousar_arr_append_puntero(ArrPuntero *array, const char *tipo, const void *elemento)
{
    if (es_valido(array, tipo))
        array->elementos.push_back(const_cast<void *>(elemento));
}

void nousar_arr_insertar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento)
{
    if (es_valido(array, tipo) && arreglo::posicion_valida(ind, array->elementos.size()))
        array->elementos.insert(array->elementos.begin() + ind, const_cast<void *>(elemento));
}

void nousar_arr_set_puntero(ArrPuntero *array, const char *tipo, ULONG ind, const void *elemento)
{
    if (es_valido(array, tipo) && arreglo::indice_valido(ind, array->elementos.size()))
        array->elementos[ind] = const_cast<void *>(elemento);
}

void nousar_arr_borrar_puntero(ArrPuntero *array, const char *tipo, ULONG ind, vo_destructor_t destructor)
{
    if (!es_valido(array, tipo) || !arreglo::indice_valido(ind, array->elementos.size()))
        return;
    void *elemento = array->elementos[ind];
    array->elementos.erase(array->elementos.begin() + ind);
    destruye_elemento(elemento, destructor);
}

void nousar_arr_reduce_tamanyo_puntero(ArrPuntero *array, const char *tipo, ULONG num, vo_destructor_t destructor)
{
    if (es_valido(array, tipo) && arreglo::posicion_valida(num, array->elementos.size()))
        destruye_desde(array, num, destructor);
}

ArrPuntero *nousar_arr_copia_puntero(const ArrPuntero *array, const char *tipo, vo_copiador_t copia)
{
    if (!es_valido(array, tipo))
        return nullptr;
    auto *nueva = new ArrPuntero_t{{}, array->con_tipo, array->tipo};
    nueva->elementos.reserve(array->elementos.size());
    for (void *elemento : array->elementos)
        nueva->elementos.push_back(copia_elemento(elemento, copia));
    return nueva;
}

void nousar_arr_concatena_puntero(ArrPuntero *destino, ArrPuntero *origen, const char *tipo, vo_copiador_t copia)
{
    if (!es_valido(destino, tipo) || !es_valido(origen, tipo))
        return;
    // Taken out first, so that an array concatenated to itself is read once.
    std::vector<void *> elementos = origen->elementos;
    if (copia == nullptr)
        origen->elementos.clear();
    for (void *elemento : elementos)
        destino->elementos.push_back(copia_elemento(elemento, copia));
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
    return arreglo::iguales_uno_a_uno(array1, array2, coinciden) ? CIERTO : FALSO;
}

VOBOOL nousar_arr_existe_puntero(const ArrPuntero *array, const char *tipo, const void *clave,
                                 vo_iguales_t iguales, ULONG *ind)
{
    return arreglo::existe(busca(array, tipo, clave, iguales, false), ind);
}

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
    return ind != VO_ULONG_NINGUNO ? array->elementos[ind] : nullptr;
}

}  // extern "C"
