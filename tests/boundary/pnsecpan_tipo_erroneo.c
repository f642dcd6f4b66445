/* Each CASO from 1 is a typed sequence call whose functions disagree with the item type or
   the data words: none may build. CASO 0 holds none and builds. */
#include <orvanes2/pnsecpan.h>

struct obra_t {
    int plantas;
};
struct opciones_t {
    int n;
};

struct obra_t *copia_obra(const struct obra_t *obra);
void destruye_obra(struct obra_t **obra);
void destruye_opciones(struct opciones_t **opciones);
struct Panel_t *panel_opciones(struct opciones_t *opciones);
struct Panel_t *panel_obra(struct obra_t *obra);

void caso(struct pnsecpan_t *secuencia, struct obra_t **obra_pp, struct opciones_t *opciones)
{
    (void)secuencia;
    (void)obra_pp;
    (void)opciones;
#if CASO == 1
    (void)pnsecpan_crea_con_dato_pp(obra_pp, copia_obra, destruye_opciones, struct obra_t);
#elif CASO == 2
    pnsecpan_anade_panel_datos_u(secuencia, "e", u"E", NULL, NULL, 0, panel_obra, NULL, NULL, NULL, opciones, NULL,
                                 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);
#elif CASO == 3
    pnsecpan_anade_panel_item_u(secuencia, "e", u"E", NULL, NULL, panel_opciones, NULL, NULL, NULL, NULL, NULL, NULL,
                                NULL, 0, struct obra_t);
#elif CASO == 4
    pnsecpan_append_dato_asociado_destruir(secuencia, opciones, destruye_obra);
#endif
}
