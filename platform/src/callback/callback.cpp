// Ties a handler to a block of memory and later calls it with that block as its argument. Creation
// keeps the handler as a generic pointer next to its declared type, and a launch consults that
// type before casting the pointer back. Launches with data first write one or two pointers at the
// start of the block, where the handler can read them. The callback owns its block from creation
// until destruction, and a shared counter follows how many callbacks exist.
#define VO_ORIGEN "callback"

#include <plataforma/callback.h>

#include <plataforma/asercion.h>
#include <plataforma/memoria.h>

struct Callback_t {
    callback_tipo_t tipo;
    // Must be cast back to its real type before a call, since calling through another function
    // type is undefined; tipo records which one that is.
    callback_FPtr_generico manejador;
    vemospy_bloque_t *bloque;  // owned; never null
};

namespace {

constexpr size_t ANCHO_DATO = 8;

// Raised only by a successful creation and lowered only when an existing callback is destroyed.
size_t vivos = 0;

bool tipo_valido(callback_tipo_t tipo)
{
    return tipo == CALLBACK_TIPO_VOID || tipo == CALLBACK_TIPO_VOBOOL ||
           tipo == CALLBACK_TIPO_ULONG || tipo == CALLBACK_TIPO_PUNTERO;
}

// The handler is called through the type it was made with, and only that one.
template <typename FPtr>
FPtr manejador_como(const Callback *callback)
{
    return reinterpret_cast<FPtr>(callback->manejador);
}

bool es_de_tipo(const Callback *callback, callback_tipo_t tipo)
{
    if (callback == nullptr) {
        VO_ASSERT_NO_NULL(callback);
        return false;
    }
    // Kept apart from the assertion so that the answer still reaches the caller if the assertion
    // returns.
    bool coincide = callback->tipo == tipo;
    VO_ASSERT(callback->tipo == tipo);
    return coincide;
}

// Writes the datum into the block's leading slot; false (reported) when there is none.
bool pon_dato(Callback *callback, const void *dato)
{
    if (callback == nullptr) {
        VO_ASSERT_NO_NULL(callback);
        return false;
    }
    bool hay_hueco = vemospy_tamanyo_bloque(callback->bloque) >= ANCHO_DATO;
    VO_ASSERT(vemospy_tamanyo_bloque(callback->bloque) >= ANCHO_DATO);
    // Overwrites the first 8 bytes of the block, and the pointer stays there after the launch.
    if (hay_hueco)
        vemospy_escribe_puntero(callback->bloque, 0, dato);
    return hay_hueco;
}

template <typename T, typename FPtr>
T lanza(const Callback *callback, callback_tipo_t tipo)
{
    // A rejected launch returns zero, false or null, which the caller cannot tell from the same
    // answer given by the handler.
    if (!es_de_tipo(callback, tipo))
        return T{};
    return manejador_como<FPtr>(callback)(callback->bloque);
}

template <typename T, typename FPtr>
T lanza_con_dato(Callback *callback, callback_tipo_t tipo, const void *dato)
{
    // The type is checked first, so a mismatch leaves the block unwritten.
    if (!es_de_tipo(callback, tipo) || !pon_dato(callback, dato))
        return T{};
    return manejador_como<FPtr>(callback)(callback->bloque);
}

// Accepts a handler of any of the four types and drops its answer. The callback must not be null:
// it is read at once, and the callers have already tested it.
void lanza_sin_respuesta(const Callback *callback)
{
    switch (callback->tipo) {
    case CALLBACK_TIPO_VOID: manejador_como<callback_FPtr_void>(callback)(callback->bloque); break;
    case CALLBACK_TIPO_VOBOOL: manejador_como<callback_FPtr_vobool>(callback)(callback->bloque); break;
    case CALLBACK_TIPO_ULONG: manejador_como<callback_FPtr_ulong>(callback)(callback->bloque); break;
    case CALLBACK_TIPO_PUNTERO: manejador_como<callback_FPtr_puntero>(callback)(callback->bloque); break;
    default: VO_DEFAULT_ERROR(); break;
    }
}

}  // namespace

extern "C" {

Callback *callback_nousar_crea_de_tipo(callback_tipo_t tipo, callback_FPtr_generico manejador,
                                       vemospy_bloque_t *bloque)
{
    if (manejador == nullptr || !tipo_valido(tipo)) {
        VO_ASSERT_NO_NULL(manejador);
        VO_ASSERT(tipo_valido(tipo));
        // The block is taken over even when creation fails, so the caller must not destroy it
        // afterwards.
        vemospy_destruye_bloque(&bloque);
        return nullptr;
    }
    // Gives every callback a block, so the rest of the code can use it without a null test.
    if (bloque == nullptr)
        bloque = vemospy_bloque_vacio(0);
    ++vivos;
    return new Callback{tipo, manejador, bloque};
}

void callback_nousar_lanza_void(const Callback *callback)
{
    if (callback == nullptr) {
        VO_ASSERT_NO_NULL(callback);
        return;
    }
    lanza_sin_respuesta(callback);
}

VOBOOL callback_nousar_lanza_vobool(const Callback *callback)
{
    return lanza<VOBOOL, callback_FPtr_vobool>(callback, CALLBACK_TIPO_VOBOOL);
}

void *callback_nousar_lanza_puntero(const Callback *callback)
{
    return lanza<void *, callback_FPtr_puntero>(callback, CALLBACK_TIPO_PUNTERO);
}

void callback_nousar_lanza_void_dato(Callback *callback, const void *dato)
{
    // Unlike the variants that return a value, this one does not require a matching type, only
    // room for the datum.
    if (pon_dato(callback, dato))
        lanza_sin_respuesta(callback);
}

VOBOOL callback_nousar_lanza_vobool_dato(Callback *callback, const void *dato)
{
    return lanza_con_dato<VOBOOL, callback_FPtr_vobool>(callback, CALLBACK_TIPO_VOBOOL, dato);
}

ULONG callback_nousar_lanza_ulong_dato(Callback *callback, const void *dato)
{
    return lanza_con_dato<ULONG, callback_FPtr_ulong>(callback, CALLBACK_TIPO_ULONG, dato);
}

void *callback_nousar_lanza_puntero_dato(Callback *callback, const void *dato)
{
    return lanza_con_dato<void *, callback_FPtr_puntero>(callback, CALLBACK_TIPO_PUNTERO, dato);
}

void callback_nousar_lanza_void_dato_2(Callback *callback, const void *dato1, const void *dato2)
{
    if (callback == nullptr) {
        VO_ASSERT_NO_NULL(callback);
        return;
    }
    // Room for both pointers, 16 bytes, is checked before either is written, so a block with space
    // for just one is left untouched.
    bool hay_huecos = vemospy_tamanyo_bloque(callback->bloque) >= 2 * ANCHO_DATO;
    VO_ASSERT(vemospy_tamanyo_bloque(callback->bloque) >= 2 * ANCHO_DATO);
    if (!hay_huecos)
        return;
    vemospy_escribe_puntero(callback->bloque, 0, dato1);
    vemospy_escribe_puntero(callback->bloque, ANCHO_DATO, dato2);
    lanza_sin_respuesta(callback);
}

void *callback_nousar_lanza_puntero_dato_PP(Callback *callback, void **dato_pp)
{
    if (dato_pp == nullptr) {
        VO_ASSERT_NO_NULL(dato_pp);
        return nullptr;
    }
    // The slot receives the address of the caller's pointer, not its value, so the handler can
    // replace that pointer. Null is refused above, whereas the plain datum launch passes a null
    // datum on.
    return callback_nousar_lanza_puntero_dato(callback, dato_pp);
}

void callback_nousar_destruye(Callback **callback)
{
    if (callback == nullptr) {
        VO_ASSERT_NO_NULL(callback);
        return;
    }
    // An already destroyed callback is accepted silently, and the count is not lowered twice.
    if (*callback == nullptr)
        return;
    // The block goes first because its only pointer lives inside the callback.
    vemospy_destruye_bloque(&(*callback)->bloque);
    delete *callback;
    *callback = nullptr;
    --vivos;
}

size_t callback_num_vivos(void)
{
    return vivos;
}

}  // extern "C"
