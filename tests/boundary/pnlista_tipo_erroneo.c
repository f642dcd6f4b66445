/* The typed macros of the list panel from a C host. CASO 0 uses each rightly and builds; each
   CASO from 1 disagrees with the named type and may not build. */
#include <orvanes2/pnlista.h>

struct pieza_t {
    ULONG id;
};
struct otra_t {
    int x;
};

void destruye_pieza(struct pieza_t **pieza);
void destruye_otra(struct otra_t **otra);
VOBOOL iguales_piezas(const struct pieza_t *a, const struct pieza_t *b);
VOBOOL iguales_otras(const struct otra_t *a, const struct otra_t *b);
ArrULong *valores(void);
struct Imagen_t *icono(ULONG valor);

void caso(pnlista_t *lista, pnlista_fila_t *fila, struct pieza_t *pieza, ULONG *numero)
{
    struct otra_t otra;
    (void)otra;
    (void)pieza;
    (void)lista;
    (void)fila;
    (void)numero;
#if CASO == 0
    struct pieza_t *leida;
    pnlista_fila_t *encontrada = NULL;
    pnlista_set_item_filaST(fila, pieza, pieza_t, destruye_pieza);
    pnlista_set_item_filaST(fila, pieza, pieza_t, NULL);
    leida = pnlista_get_item_filaST(fila, pieza_t);
    (void)leida;
    (void)pnlista_es_item_fila_del_tipo_dadoST(fila, pieza_t);
    (void)pnlista_existe_fila_con_item_fila_dadoST(lista, pieza, pieza_t, iguales_piezas, &encontrada, NULL);
    pnlista_append_dato_asociado_destruirST(lista, pieza, pieza_t, destruye_pieza);
    pnlista_append_celda_enum_icono(fila, 0, numero, valores, icono, 0);
#elif CASO == 1
    pnlista_set_item_filaST(fila, &otra, pieza_t, destruye_pieza);
#elif CASO == 2
    pnlista_set_item_filaST(fila, pieza, pieza_t, destruye_otra);
#elif CASO == 3
    (void)pnlista_existe_fila_con_item_fila_dadoST(lista, pieza, pieza_t, iguales_otras, NULL, NULL);
#endif
}
