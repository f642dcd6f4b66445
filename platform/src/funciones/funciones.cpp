// The adapters of the C forms of the element functions: a C caller cannot name an adapter of
// its function's own type, so its function is called as the generic form.
#include <plataforma/funciones.h>

extern "C" {

void vo_llama_destructor_c(vo_FPtr_generica f, void **dato)
{
    reinterpret_cast<void (*)(void **)>(f)(dato);
}

void *vo_llama_copiador_c(vo_FPtr_generica f, const void *dato)
{
    return reinterpret_cast<void *(*)(const void *)>(f)(dato);
}

VOBOOL vo_llama_iguales_c(vo_FPtr_generica f, const void *elemento, const void *clave)
{
    return reinterpret_cast<VOBOOL (*)(const void *, const void *)>(f)(elemento, clave);
}

int vo_llama_compara_c(vo_FPtr_generica f, const void *elemento, const void *otro)
{
    return reinterpret_cast<int (*)(const void *, const void *)>(f)(elemento, otro);
}

int vo_llama_compara_con_dato_c(vo_FPtr_generica f, const void *dato, const void *elemento1, const void *elemento2)
{
    return reinterpret_cast<int (*)(const void *, const void *, const void *)>(f)(dato, elemento1, elemento2);
}

void vo_llama_procedimiento_c(vo_FPtr_generica f, void *dato, void *objeto)
{
    reinterpret_cast<void (*)(void *, void *)>(f)(dato, objeto);
}

}  // extern "C"
