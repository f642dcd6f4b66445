/* A C host builds a panel sequence with the typed macros: an item edited on a copy and a data
   stage whose functions take the host's own data word. Destroying it leaves the host's item
   alone and destroys the associated datum once. */
#include <orvanes2/pnsecpan.h>
#include <plataforma/asercion.h>

#include <stdio.h>
#include <stdlib.h>

struct obra_t {
    int plantas;
};
struct opciones_t {
    VOBOOL con_sotano;
};

static int g_obras_destruidas = 0;

static struct obra_t *copia_obra(const struct obra_t *obra)
{
    struct obra_t *copia = malloc(sizeof *copia);
    *copia = *obra;
    return copia;
}

static void destruye_obra(struct obra_t **obra)
{
    ++g_obras_destruidas;
    free(*obra);
    *obra = NULL;
}

static struct Panel_t *panel_opciones(struct opciones_t *opciones)
{
    (void)opciones;
    return NULL;
}

static VOBOOL opciones_visibles(struct opciones_t *opciones)
{
    return opciones->con_sotano;
}

int main(void)
{
    struct obra_t *obra = malloc(sizeof *obra);
    struct opciones_t opciones = {CIERTO};
    int fallos = 0;
    obra->plantas = 3;

    struct pnsecpan_t *secuencia = pnsecpan_crea_con_dato_pp(&obra, copia_obra, destruye_obra, struct obra_t);
    pnsecpan_anade_panel_datos_u(secuencia, "opciones", u"Opciones", NULL, NULL, 0, panel_opciones, NULL, NULL,
                                 NULL, &opciones, NULL, NULL, NULL, NULL, opciones_visibles, NULL, NULL, NULL, NULL,
                                 0);
    pnsecpan_append_dato_asociado_destruir(secuencia, copia_obra(obra), destruye_obra);
    pnsecpan_destruye(&secuencia);

    fallos += secuencia != NULL;
    fallos += g_obras_destruidas != 1;
    fallos += obra == NULL || obra->plantas != 3;
    fallos += error_interno_num_informes() != 0;
    free(obra);
    if (fallos != 0)
        fprintf(stderr, "%d checks failed\n", fallos);
    return fallos == 0 ? 0 : 1;
}
