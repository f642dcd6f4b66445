/* Each CASO from 1 is a typed pointer-array call whose types disagree: none of them may build.
   CASO 0 holds none and builds, so the others fail for their mismatch alone. */
#include <plataforma/arrays.h>

struct pieza_t {
    ULONG id;
};
struct otra_t {
    int x;
};

void destruye_otra(struct otra_t **otra);
VOBOOL pieza_con_id(const struct pieza_t *pieza, const ULONG *id);

void caso(ArrPuntero *piezas)
{
    (void)piezas;
#if CASO == 1
    struct otra_t otra;
    arr_AppendPunteroConTipo(piezas, &otra, struct pieza_t);
#elif CASO == 2
    arr_DestruyeEstructurasConTipo(&piezas, destruye_otra, struct pieza_t);
#elif CASO == 3
    unsigned long id = 2; /* 64 bits here, where the comparison reads a 32-bit ULONG */
    (void)arr_ExisteEstructuraConTipo(piezas, struct pieza_t, &id, ULONG, pieza_con_id, NULL);
#endif
}
