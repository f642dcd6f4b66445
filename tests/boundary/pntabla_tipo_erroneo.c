/* The typed macros of the table from a C host. CASO 0 uses each rightly and builds; each CASO
   from 1 disagrees with the named type and may not build. */
#include <orvanes2/pntabla.h>

struct pieza_t {
    ULONG id;
};
struct otra_t {
    int x;
};

void destruye_pieza(struct pieza_t **pieza);
void destruye_otra(struct otra_t **otra);
WCHAR *texto_enum(ULONG valor);
char *texto_enum_8bit(ULONG valor);

void caso(struct pntabla_t *tabla, struct pieza_t *pieza)
{
    struct otra_t otra;
    (void)otra;
    (void)pieza;
    (void)tabla;
#if CASO == 0
    const struct pieza_t *leida;
    pntabla_set_item_dato_fila(tabla, 0, pieza, struct pieza_t, 1);
    leida = pntabla_get_item_dato_fila_const(tabla, 0, struct pieza_t, 1);
    leida = pntabla_get_item_dato_fila_seleccionada_const(tabla, struct pieza_t, 2);
    (void)leida;
    pntabla_append_dato_asociado_destruir(tabla, pieza, destruye_pieza, struct pieza_t);
    (void)pntabla_panel_seleccion_enums_con_checks(2, NULL, NULL, texto_enum, 0);
#elif CASO == 1
    pntabla_set_item_dato_fila(tabla, 0, &otra, struct pieza_t, 1);
#elif CASO == 2
    pntabla_append_dato_asociado_destruir(tabla, &otra, destruye_otra, struct pieza_t);
#elif CASO == 3
    pntabla_append_dato_asociado_destruir(tabla, pieza, destruye_otra, struct pieza_t);
#elif CASO == 4
    (void)pntabla_panel_seleccion_enums_con_checks(2, NULL, NULL, texto_enum_8bit, 0);
#endif
}
