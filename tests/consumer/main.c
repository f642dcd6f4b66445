#include <orvanes2/orvanes2.h>
#include <orvanes2/pndlgtip.h>

#include <stdio.h>

int main(void)
{
    /* A real export through the installed headers and library. */
    ULONG tipo = pndlgtip_convierte_tipo_dialogo_a_solo_aceptar(TIPO_DLG_ACEPTAR_CANCELAR_REDIM_PANEL_SIN_ESCAPE);
    printf("%s %u %u\n", ORV2_ORIGEN("consumer"), (unsigned)ORV2_INDICE_NINGUNO, (unsigned)tipo);
    return tipo == TIPO_DLG_SOLO_ACEPTAR_REDIM_PANEL ? 0 : 1;
}
