/*
 * Checks callbacks that pair a handler with a block of parameters and are launched with or without
 * a datum. The block belongs to the callback from its creation, and the handler reads it by byte
 * offset. A launch with a datum writes it in the leading 8-byte slot before the handler runs, so
 * the block must have been made with that slot. The handlers leave what they saw in statics, and
 * launches that don't fit the callback are reported and answer 0 or null.
 */
#include <plataforma/callback.h>

#include <plataforma/memoria.h>

#include <orvanes2_testing/entorno_limpio.h>

namespace {

using CallbackTest = orv2_testing::EntornoLimpio;

// Every handler records what its block held when it ran: the leading slot and the word after it.
struct Visto {
    int llamadas = 0;
    const void *dato = nullptr;
    uint32_t palabra = 0;
};
// Handlers are plain functions and can't capture locals, so they report through this global. Tests
// that count calls must reset it first.
Visto g_visto;

// Expects a pointer at offset 0 and a 32-bit word at offset 8, so a block for these handlers needs
// at least 12 bytes.
void anota(const vemospy_bloque_t *bloque)
{
    ++g_visto.llamadas;
    g_visto.dato = vemospy_lee_puntero(bloque, 0);
    g_visto.palabra = vemospy_lee_u32(bloque, 8);
}

void manejador_void(const vemospy_bloque_t *bloque) { anota(bloque); }
VOBOOL manejador_vobool(const vemospy_bloque_t *bloque) { anota(bloque); return CIERTO; }
// The highest bit is set, so an answer passed through a signed 32-bit type would be sign-extended
// and not match the 64-bit value expected.
ULONG manejador_ulong(const vemospy_bloque_t *bloque) { anota(bloque); return 0xA1B2C3D4u; }
void *manejador_puntero(const vemospy_bloque_t *bloque) { anota(bloque); return &g_visto; }

// A datum slot, then a 32-bit word: the shape of the blocks of callbacks launched with a datum.
Callback *crea(callback_tipo_t tipo)
{
    // The arguments are the number of parameters and then a size and a value for each: 8 bytes
    // holding 0 as the empty slot, then 4 bytes holding 77.
    vemospy_bloque_t *bloque = vemospy_parametro(2, 8, 0, 4, 77u);
    // The return type of the handler sets the kind of callback; the default covers the pointer
    // kind.
    switch (tipo) {
    case CALLBACK_TIPO_VOID: return callback_nousar_crea(manejador_void, bloque);
    case CALLBACK_TIPO_VOBOOL: return callback_nousar_crea(manejador_vobool, bloque);
    case CALLBACK_TIPO_ULONG: return callback_nousar_crea(manejador_ulong, bloque);
    default: return callback_nousar_crea(manejador_puntero, bloque);
    }
}

TEST_F(CallbackTest, EveryKindAnswersAndTheDatumArrivesInTheLeadingSlot)
{
    int dato = 0;
    struct Caso {
        const char *nombre;
        callback_tipo_t tipo;
        bool con_dato;
        // Brings the launchers to one signature, with the answer widened to 64 bits, so one loop
        // can run them all. The launchers without a datum ignore the second argument.
        uint64_t (*lanza)(Callback *, const void *);
        uint64_t esperado;
    };
    const uint64_t puntero = reinterpret_cast<uintptr_t>(&g_visto);
    const Caso casos[] = {
        {"void", CALLBACK_TIPO_VOID, false, [](Callback *c, const void *) { callback_nousar_lanza_void(c); return uint64_t{0}; }, 0},
        {"vobool", CALLBACK_TIPO_VOBOOL, false, [](Callback *c, const void *) { return uint64_t(callback_nousar_lanza_vobool(c)); }, 1},
        {"puntero", CALLBACK_TIPO_PUNTERO, false, [](Callback *c, const void *) { return uint64_t(reinterpret_cast<uintptr_t>(callback_nousar_lanza_puntero(c))); }, puntero},
        {"void_dato", CALLBACK_TIPO_VOID, true, [](Callback *c, const void *d) { callback_nousar_lanza_void_dato(c, d); return uint64_t{0}; }, 0},
        {"vobool_dato", CALLBACK_TIPO_VOBOOL, true, [](Callback *c, const void *d) { return uint64_t(callback_nousar_lanza_vobool_dato(c, d)); }, 1},
        {"ulong_dato", CALLBACK_TIPO_ULONG, true, [](Callback *c, const void *d) { return uint64_t(callback_nousar_lanza_ulong_dato(c, d)); }, 0xA1B2C3D4u},
        {"puntero_dato", CALLBACK_TIPO_PUNTERO, true, [](Callback *c, const void *d) { return uint64_t(reinterpret_cast<uintptr_t>(callback_nousar_lanza_puntero_dato(c, d))); }, puntero},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Cleared for each case, since the call count and the datum would otherwise carry over
        // from the case before.
        g_visto = {};
        Callback *callback = crea(caso.tipo);
        ASSERT_NE(callback, nullptr);
        EXPECT_EQ(caso.lanza(callback, &dato), caso.esperado);
        EXPECT_EQ(g_visto.llamadas, 1);
        // Launched without a datum, the slot keeps the null it was made with; the word after it
        // stays 77 either way.
        EXPECT_EQ(g_visto.dato, caso.con_dato ? &dato : nullptr);
        EXPECT_EQ(g_visto.palabra, 77u);
        callback_nousar_destruye(&callback);
        EXPECT_EQ(callback, nullptr);
    }
}

TEST_F(CallbackTest, PointerToPointerLaunchHandsTheAddressSoTheHandlerCanReplaceIt)
{
    // Static so that the handler, which captures nothing, can still name it.
    static int nuevo = 2;
    Callback *callback = callback_nousar_crea(
        +[](const vemospy_bloque_t *bloque) -> void * {
            // The slot holds the address of the caller's pointer, so writing through it changes
            // item itself.
            auto **item_pp = static_cast<int **>(vemospy_lee_puntero(bloque, 0));
            *item_pp = &nuevo;
            return item_pp;
        },
        vemospy_parametro(1, 8, 0));
    int viejo = 1;
    int *item = &viejo;
    EXPECT_EQ(callback_nousar_lanza_puntero_dato_PP(callback, reinterpret_cast<void **>(&item)), &item);
    EXPECT_EQ(item, &nuevo);
    // The handler would write through a null address, so this is reported and null returned
    // without calling it.
    EXPECT_EQ(callback_nousar_lanza_puntero_dato_PP(callback, nullptr), nullptr);
    EXPECT_EQ(toma_informes().size(), 1u);
    callback_nousar_destruye(&callback);
}

TEST_F(CallbackTest, AnyKindMayBeLaunchedForNothing)
{
    for (callback_tipo_t tipo : {CALLBACK_TIPO_VOBOOL, CALLBACK_TIPO_ULONG, CALLBACK_TIPO_PUNTERO}) {
        g_visto = {};
        Callback *callback = crea(tipo);
        // The answer is dropped, whatever its kind. The opposite is not allowed: a void callback
        // can't be launched for a value, as the next test shows.
        callback_nousar_lanza_void(callback);
        callback_nousar_lanza_void_dato(callback, &g_visto);
        EXPECT_EQ(g_visto.llamadas, 2);
        EXPECT_EQ(g_visto.dato, &g_visto);
        callback_nousar_destruye(&callback);
    }
}

TEST_F(CallbackTest, MisuseIsReportedWithoutCallingTheHandler)
{
    g_visto = {};
    int dato = 0;
    Callback *de_void = crea(CALLBACK_TIPO_VOID);
    // Eight reports are expected below: three for asking a void callback for a value, two for a
    // block without a slot and three for null callbacks.
    EXPECT_EQ(callback_nousar_lanza_vobool(de_void), FALSO);
    EXPECT_EQ(callback_nousar_lanza_ulong_dato(de_void, &dato), 0u);
    EXPECT_EQ(callback_nousar_lanza_puntero(de_void), nullptr);
    // Without a leading slot there is nowhere to put the datum.
    Callback *sin_hueco = callback_nousar_crea(manejador_vobool, vemospy_parametro(1, 4, 5u));
    // The kind is right here, but the block holds just a 4-byte word, too short for a pointer.
    EXPECT_EQ(callback_nousar_lanza_vobool_dato(sin_hueco, &dato), FALSO);
    callback_nousar_lanza_void_dato(sin_hueco, &dato);
    // Null callbacks.
    callback_nousar_lanza_void(nullptr);
    EXPECT_EQ(callback_nousar_lanza_vobool(nullptr), FALSO);
    EXPECT_EQ(callback_nousar_lanza_puntero_dato(nullptr, &dato), nullptr);
    EXPECT_EQ(g_visto.llamadas, 0);
    EXPECT_EQ(toma_informes().size(), 8u);

    // A null handler: nothing is made and the block taken over is freed.
    EXPECT_EQ(callback_nousar_crea_de_tipo(CALLBACK_TIPO_VOID, nullptr, vemospy_parametro(1, 8, 0)), nullptr);
    // The block is handed over even when creation fails, so the caller must not free it.
    EXPECT_EQ(toma_informes().size(), 1u);
    callback_nousar_destruye(&de_void);
    callback_nousar_destruye(&sin_hueco);
    // The first call left the pointer null, so this one finds nothing to destroy.
    callback_nousar_destruye(&sin_hueco);  // null tolerated
}

TEST_F(CallbackTest, AnEmptyBlockServesCallbacksLaunchedWithoutDatum)
{
    Callback *constante = callback_nousar_crea(
        +[](const vemospy_bloque_t *bloque) -> ULONG { return static_cast<ULONG>(5 + vemospy_tamanyo_bloque(bloque)); },
        nullptr);
    // The handler would answer 5 plus the block's size, so 0 shows that it did not run. Even a
    // null datum needs a slot.
    EXPECT_EQ(callback_nousar_lanza_ulong_dato(constante, nullptr), 0u);  // no slot for a datum
    EXPECT_EQ(toma_informes().size(), 1u);
    callback_nousar_destruye(&constante);

    Callback *con_hueco = callback_nousar_crea(
        +[](const vemospy_bloque_t *) -> ULONG { return 2; }, vemospy_parametro(1, 8, 0));
    // The slot is enough for the launch; the handler need not read it.
    EXPECT_EQ(callback_nousar_lanza_ulong_dato(con_hueco, &con_hueco), 2u);
    callback_nousar_destruye(&con_hueco);
}

TEST_F(CallbackTest, CallbacksAliveAreCounted)
{
    // Callbacks made elsewhere may still be alive, so the counts are taken relative to this one.
    size_t antes = callback_num_vivos();
    Callback *a = crea(CALLBACK_TIPO_VOID);
    Callback *b = crea(CALLBACK_TIPO_VOBOOL);
    EXPECT_EQ(callback_num_vivos(), antes + 2);
    callback_nousar_destruye(&a);
    // The pointer is already null, so a second destruction must not lower the count again.
    callback_nousar_destruye(&a);
    EXPECT_EQ(callback_num_vivos(), antes + 1);
    callback_nousar_destruye(&b);
    EXPECT_EQ(callback_num_vivos(), antes);
}

TEST_F(CallbackTest, AHandlerMayDestroyItsOwnCallback)
{
    // Static so that the handler can reach the callback it runs from and clear this same pointer.
    static Callback *propio = nullptr;
    propio = callback_nousar_crea(
        +[](const vemospy_bloque_t *) -> VOBOOL { callback_nousar_destruye(&propio); return CIERTO; },
        nullptr);
    // The callback is gone by the time the handler returns, so the launcher must keep the answer
    // by itself and not touch the callback or its block afterwards.
    EXPECT_EQ(callback_nousar_lanza_vobool(propio), CIERTO);
    EXPECT_EQ(propio, nullptr);
}

}  // namespace

namespace {

TEST_F(CallbackTest, TwoDataFillTheTwoLeadingSlots)
{
    static const void *vistos[2];
    static uint32_t palabra;
    vistos[0] = vistos[1] = nullptr;
    // The two data sit at offsets 0 and 8, which moves the word to 16, so this handler needs a
    // block of at least 20 bytes.
    auto manejador = +[](const vemospy_bloque_t *bloque) {
        vistos[0] = vemospy_lee_puntero(bloque, 0);
        vistos[1] = vemospy_lee_puntero(bloque, 8);
        palabra = vemospy_lee_u32(bloque, 16);
    };
    int a = 0;
    int b = 0;
    Callback *dos = callback_nousar_crea(manejador, vemospy_parametro(3, 8, 0, 8, 0, 4, 7u));
    // The data fill the slots in argument order: a goes to offset 0 and b to offset 8.
    callback_nousar_lanza_void_dato_2(dos, &a, &b);
    EXPECT_EQ(vistos[0], &a);
    EXPECT_EQ(vistos[1], &b);
    EXPECT_EQ(palabra, 7u);

    // One slot only: reported, the handler not called.
    vistos[0] = nullptr;
    // This block has 12 bytes, with the word where the second slot should be; writing b there
    // would overwrite the 7 and run past the end.
    Callback *uno = callback_nousar_crea(manejador, vemospy_parametro(2, 8, 0, 4, 7u));
    callback_nousar_lanza_void_dato_2(uno, &a, &b);
    callback_nousar_lanza_void_dato_2(nullptr, &a, &b);
    EXPECT_EQ(vistos[0], nullptr);
    // One report is for the missing slot and the other for the null callback.
    EXPECT_EQ(toma_informes().size(), 2u);
    callback_nousar_destruye(&dos);
    callback_nousar_destruye(&uno);
}

}  // namespace
