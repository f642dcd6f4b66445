/* Element functions: the destroy, copy and comparison functions that callers hand to the
   services for data of their own types, each held with an adapter that calls it through its
   own type (a call through a pointer of another function type is undefined behaviour).

   C++ callers pass their function itself, or null: `void f(T **)` becomes a vo_destructor_t,
   `T *f(const T *)` a vo_copiador_t, `VOBOOL f(const T *, const K *)` a vo_iguales_t,
   `int f(const T *, const K *)` a vo_compara_t, `int f(const D *, const T *, const T *)` a
   vo_compara_con_dato_t and `void f(D *, O *)` a vo_procedimiento_t. C callers use the
   services' macros, or VO_DESTRUCTOR(f) and its siblings: C cannot name an adapter of the
   function's own type, so there the function is held and called as the generic form
   (`void f(void **)`...). A service holds a null function as "none": no call. */
#ifndef PLATAFORMA_FUNCIONES_H
#define PLATAFORMA_FUNCIONES_H

#include <plataforma/vobase.h>

#ifdef __cplusplus
#include <cstddef>
#include <type_traits>
#endif

/* A function held without its type; only ever called after conversion back to it. */
typedef void (*vo_FPtr_generica)(void);

#ifdef __cplusplus
/* The caller's parameter type from the pointer the service holds. */
template <typename P>
inline P vo_parametro_(const void *valor)
{
    return static_cast<P>(const_cast<void *>(valor));
}
#endif

/* Destroys the datum held at `dato` and clears it. */
typedef struct vo_destructor_t {
    void (*llama)(vo_FPtr_generica funcion, void **dato);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_destructor_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename T>
    vo_destructor_t(void (*f)(T **)) : llama(&adapta<T>), funcion(reinterpret_cast<vo_FPtr_generica>(f)) {}
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    void operator()(void **dato) const { llama(funcion, dato); }
    template <typename T>
    static void adapta(vo_FPtr_generica f, void **dato)
    {
        T *elemento = static_cast<T *>(*dato);
        reinterpret_cast<void (*)(T **)>(f)(&elemento);
        *dato = const_cast<std::remove_const_t<T> *>(elemento);
    }
#endif
} vo_destructor_t;

/* Returns a new copy of `dato`. */
typedef struct vo_copiador_t {
    void *(*llama)(vo_FPtr_generica funcion, const void *dato);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_copiador_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename R, typename A>
    vo_copiador_t(R *(*f)(A *)) : llama(&adapta<R, A>), funcion(reinterpret_cast<vo_FPtr_generica>(f)) {}
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    void *operator()(const void *dato) const { return llama(funcion, dato); }
    template <typename R, typename A>
    static void *adapta(vo_FPtr_generica f, const void *dato)
    {
        R *copia = reinterpret_cast<R *(*)(A *)>(f)(vo_parametro_<A *>(dato));
        return const_cast<std::remove_const_t<R> *>(copia);
    }
#endif
} vo_copiador_t;

/* CIERTO when `elemento` matches `clave`. */
typedef struct vo_iguales_t {
    VOBOOL (*llama)(vo_FPtr_generica funcion, const void *elemento, const void *clave);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_iguales_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename A, typename B>
    vo_iguales_t(VOBOOL (*f)(A *, B *)) : llama(&adapta<A, B>), funcion(reinterpret_cast<vo_FPtr_generica>(f)) {}
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    VOBOOL operator()(const void *elemento, const void *clave) const { return llama(funcion, elemento, clave); }
    template <typename A, typename B>
    static VOBOOL adapta(vo_FPtr_generica f, const void *elemento, const void *clave)
    {
        return reinterpret_cast<VOBOOL (*)(A *, B *)>(f)(vo_parametro_<A *>(elemento), vo_parametro_<B *>(clave));
    }
#endif
} vo_iguales_t;

/* The order of `elemento` against `otro` (an element or a key): negative, 0 or positive. */
typedef struct vo_compara_t {
    int (*llama)(vo_FPtr_generica funcion, const void *elemento, const void *otro);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_compara_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename A, typename B>
    vo_compara_t(int (*f)(A *, B *)) : llama(&adapta<A, B>), funcion(reinterpret_cast<vo_FPtr_generica>(f)) {}
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    int operator()(const void *elemento, const void *otro) const { return llama(funcion, elemento, otro); }
    template <typename A, typename B>
    static int adapta(vo_FPtr_generica f, const void *elemento, const void *otro)
    {
        return reinterpret_cast<int (*)(A *, B *)>(f)(vo_parametro_<A *>(elemento), vo_parametro_<B *>(otro));
    }
#endif
} vo_compara_t;

/* The order of `elemento1` against `elemento2`, given the caller's datum first. */
typedef struct vo_compara_con_dato_t {
    int (*llama)(vo_FPtr_generica funcion, const void *dato, const void *elemento1, const void *elemento2);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_compara_con_dato_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename D, typename A, typename B>
    vo_compara_con_dato_t(int (*f)(D *, A *, B *))
        : llama(&adapta<D, A, B>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    int operator()(const void *dato, const void *elemento1, const void *elemento2) const
    {
        return llama(funcion, dato, elemento1, elemento2);
    }
    template <typename D, typename A, typename B>
    static int adapta(vo_FPtr_generica f, const void *dato, const void *elemento1, const void *elemento2)
    {
        return reinterpret_cast<int (*)(D *, A *, B *)>(f)(vo_parametro_<D *>(dato), vo_parametro_<A *>(elemento1),
                                                           vo_parametro_<B *>(elemento2));
    }
#endif
} vo_compara_con_dato_t;

/* Works on `objeto` for the caller's `dato`: void f(D *dato, O *objeto). */
typedef struct vo_procedimiento_t {
    void (*llama)(vo_FPtr_generica funcion, void *dato, void *objeto);
    vo_FPtr_generica funcion;
#ifdef __cplusplus
    vo_procedimiento_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename D, typename O>
    vo_procedimiento_t(void (*f)(D *, O *)) : llama(&adapta<D, O>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    void operator()(void *dato, void *objeto) const { llama(funcion, dato, objeto); }
    template <typename D, typename O>
    static void adapta(vo_FPtr_generica f, void *dato, void *objeto)
    {
        reinterpret_cast<void (*)(D *, O *)>(f)(vo_parametro_<D *>(dato), vo_parametro_<O *>(objeto));
    }
#endif
} vo_procedimiento_t;

#ifdef __cplusplus
#define VO_DESTRUCTOR(f) (vo_destructor_t(f))
#define VO_COPIADOR(f) (vo_copiador_t(f))
#define VO_IGUALES(f) (vo_iguales_t(f))
#define VO_COMPARA(f) (vo_compara_t(f))
#define VO_COMPARA_CON_DATO(f) (vo_compara_con_dato_t(f))
#define VO_PROCEDIMIENTO(f) (vo_procedimiento_t(f))
#else
/* A null function is held with its adapter all the same: the services test `funcion`. */
#define VO_DESTRUCTOR(f) ((vo_destructor_t){vo_llama_destructor_c, (vo_FPtr_generica)(f)})
#define VO_COPIADOR(f) ((vo_copiador_t){vo_llama_copiador_c, (vo_FPtr_generica)(f)})
#define VO_IGUALES(f) ((vo_iguales_t){vo_llama_iguales_c, (vo_FPtr_generica)(f)})
#define VO_COMPARA(f) ((vo_compara_t){vo_llama_compara_c, (vo_FPtr_generica)(f)})
#define VO_COMPARA_CON_DATO(f) ((vo_compara_con_dato_t){vo_llama_compara_con_dato_c, (vo_FPtr_generica)(f)})
#define VO_PROCEDIMIENTO(f) ((vo_procedimiento_t){vo_llama_procedimiento_c, (vo_FPtr_generica)(f)})
#endif

VO_EXTERN_C_BEGIN

/* The adapters of the C forms: `f` called as void f(void **), void *f(const void *),
   VOBOOL f(const void *, const void *), int f(const void *, const void *) and
   int f(const void *, const void *, const void *), and void f(void *, void *). */
void vo_llama_destructor_c(vo_FPtr_generica f, void **dato);
void *vo_llama_copiador_c(vo_FPtr_generica f, const void *dato);
VOBOOL vo_llama_iguales_c(vo_FPtr_generica f, const void *elemento, const void *clave);
int vo_llama_compara_c(vo_FPtr_generica f, const void *elemento, const void *otro);
int vo_llama_compara_con_dato_c(vo_FPtr_generica f, const void *dato, const void *elemento1, const void *elemento2);
void vo_llama_procedimiento_c(vo_FPtr_generica f, void *dato, void *objeto);

VO_EXTERN_C_END

#endif
