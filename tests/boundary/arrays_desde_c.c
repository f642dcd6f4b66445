/* A C host uses the typed pointer-array macros: the element type's text is kept, elements,
   keys and destroyers of the right types build, and the destroyer runs once per element. */
#include <plataforma/arrays.h>
#include <plataforma/asercion.h>

#include <stdio.h>
#include <stdlib.h>

struct pieza_t {
    ULONG id;
};

static int g_destruidas = 0;

static void destruye_pieza(struct pieza_t **pieza)
{
    ++g_destruidas;
    free(*pieza);
    *pieza = NULL;
}

static VOBOOL pieza_con_id(const struct pieza_t *pieza, const ULONG *id)
{
    return pieza->id == *id ? CIERTO : FALSO;
}

int main(void)
{
    ArrEstructura(struct pieza_t) *piezas = arr_CreaPunteroST(0, pieza_t);
    ULONG id = 2, ind = 0;
    int fallos = 0;

    for (ULONG i = 1; i <= 3; ++i) {
        struct pieza_t *pieza = malloc(sizeof *pieza);
        pieza->id = i;
        arr_AppendPunteroConTipo(piezas, pieza, struct pieza_t);
    }
    fallos += arr_NumElemsPunteroST(piezas, pieza_t) != 3;
    fallos += arr_GetPunteroConTipo(piezas, 2, struct pieza_t)->id != 3;
    fallos += arr_ExisteUnicaEstructuraST(piezas, pieza_t, &id, ULONG, pieza_con_id, &ind) != CIERTO || ind != 1;
    fallos += error_interno_num_informes() != 0;

    /* A typed call of another type is reported and changes nothing. */
    error_interno_set_imprime(FALSO);
    arr_BorrarEstructuraConTipo(piezas, 0, arr_DestruyeDouble, ArrDouble);
    fallos += error_interno_num_informes() != 1 || arr_NumElemsPuntero(piezas) != 3;

    arr_DestruyeEstructurasConTipo(&piezas, destruye_pieza, struct pieza_t);
    fallos += piezas != NULL || g_destruidas != 3;
    if (fallos != 0)
        fprintf(stderr, "%d checks failed\n", fallos);
    return fallos == 0 ? 0 : 1;
}
