/* A C host makes callbacks of every kind through the C form of callback_nousar_crea and
   launches them; the kind comes from each handler's own type. */
#include <plataforma/asercion.h>
#include <plataforma/callback.h>

#include <stdio.h>

static int g_llamadas = 0;

static void nada(const vemospy_bloque_t *bloque)
{
    (void)bloque;
    ++g_llamadas;
}

/* The return type VOBOOL is what makes this a callback of that kind. Its value comes through the
   block: slot 0 holds a pointer to the datum, not the datum itself. */
static VOBOOL dato_es_cierto(const vemospy_bloque_t *bloque)
{
    const VOBOOL *dato = (const VOBOOL *)vemospy_lee_puntero(bloque, 0);
    return *dato;
}

static ULONG palabra(const vemospy_bloque_t *bloque)
{
    return vemospy_lee_u32(bloque, 8);
}

static void *el_bloque(const vemospy_bloque_t *bloque)
{
    /* The cast drops const because the handler has to return void * to count as the pointer kind.
       The result is only compared with NULL, never written through. */
    return (void *)bloque;
}

int main(void)
{
    VOBOOL cierto = CIERTO;
    Callback *c_void = callback_nousar_crea(nada, NULL);
    Callback *c_vobool = callback_nousar_crea(dato_es_cierto, vemospy_parametro(1, 8, (uint64_t)0));
    /* Two parameters are laid out here: 8 bytes at offset 0, then 4 bytes holding 42 at offset 8.
       That is the offset palabra reads, so changing the first size means changing the read too. */
    Callback *c_ulong = callback_nousar_crea(palabra, vemospy_parametro(2, 8, (uint64_t)0, 4, 42u));
    Callback *c_puntero = callback_nousar_crea(el_bloque, NULL);
    int fallos = 0;

    callback_nousar_lanza_void(c_void);
    fallos += g_llamadas != 1;
    fallos += callback_nousar_lanza_vobool_dato(c_vobool, &cierto) != CIERTO;
    /* NULL does no harm as the datum, since palabra reads only offset 8 and never follows the
       pointer in slot 0. */
    fallos += callback_nousar_lanza_ulong_dato(c_ulong, NULL) != 42u;
    fallos += callback_nousar_lanza_puntero(c_puntero) == NULL;
    fallos += error_interno_num_informes() != 0;

    callback_nousar_destruye(&c_void);
    callback_nousar_destruye(&c_vobool);
    callback_nousar_destruye(&c_ulong);
    callback_nousar_destruye(&c_puntero);
    fallos += c_void != NULL || c_vobool != NULL || c_ulong != NULL || c_puntero != NULL;
    if (fallos != 0)
        fprintf(stderr, "%d checks failed\n", fallos);
    return fallos == 0 ? 0 : 1;
}
