/* The typed macro of the view data from a C host. CASO 0 uses it rightly and builds; each CASO
   from 1 disagrees with the named type and may not build. */
#include <orvanes2/pnvisdoc.h>

struct obra_t {
    ULONG id;
};
struct otra_t {
    int x;
};

void append_obra(struct obra_t *obra, struct Documento_t *documento);
void append_otra(struct otra_t *otra, struct Documento_t *documento);
void append_sin_documento(struct obra_t *obra, struct obra_t *otra);

struct pnvisdoc_t *caso(struct obra_t *obra)
{
    struct otra_t otra;
    (void)otra;
    (void)obra;
#if CASO == 0
    return pnvisdoc_crea_datos_vista(obra, append_obra, struct obra_t);
#elif CASO == 1
    return pnvisdoc_crea_datos_vista(&otra, append_obra, struct obra_t);
#elif CASO == 2
    return pnvisdoc_crea_datos_vista(obra, append_otra, struct obra_t);
#elif CASO == 3
    return pnvisdoc_crea_datos_vista(obra, append_sin_documento, struct obra_t);
#endif
}
