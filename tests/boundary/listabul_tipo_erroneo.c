/* The lower-panel entry's second name from a C host. CASO 0 passes the address of a panel and
   builds; CASO 1 passes an image, which the declaration refuses. */
#include <orvanes2/listabul.h>

struct Panel_t *caso(struct ListaTabulada_t *lista, struct Panel_t **inferior, struct Imagen_t *imagen)
{
    (void)inferior;
    (void)imagen;
#if CASO == 0
    return listabul_crea_lista_tabulada_con_imagen_fondo(lista, CIERTO, 0.6, inferior);
#elif CASO == 1
    return listabul_crea_lista_tabulada_con_imagen_fondo(lista, CIERTO, 0.6, imagen);
#endif
}
