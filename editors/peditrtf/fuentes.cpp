// The fonts group: a family combo and a size combo. Choosing a family refills the sizes and
// applies it; choosing a size applies it; the refresh finds (or appends) what the selection has.
#define VO_ORIGEN ORV2_ORIGEN("peditrtf")

#include "peditrtf_interno.h"

#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/convers.h>

#include <cstdlib>

namespace peditrtf {

namespace {

struct RTFText_t *i_rtftext(const vemospy_bloque_t *bloque)
{
    // The text is the first field in the blocks of all four handlers below; the combos follow at 8
    // and 16.
    return static_cast<struct RTFText_t *>(vemospy_lee_puntero(bloque, 0));
}

struct CajaSel_t *i_caja(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return static_cast<struct CajaSel_t *>(vemospy_lee_puntero(bloque, desplazamiento));
}

// Rebuilds the size options from what the text offers for the chosen family. With no family chosen
// it returns early and the previous sizes stay.
void i_actualiza_tamanyos_de_fuente(struct RTFText_t *rtftext, struct CajaSel_t *familias,
                                    struct CajaSel_t *tamanyos)
{
    ULONG indice = cajasel_getIndiceSeleccionado(familias);
    if (indice == VO_ULONG_NINGUNO)
        return;
    ArrULong *puntos = rtftext_tamanyos_de_letra(rtftext, cajasel_getCadena_u(familias, indice));
    ULONG num = arr_NumElemsULong(puntos);
    // Each number's string passes to this array, which is why none is destroyed in the loop. Both
    // arrays are released at the end, after the combo has been refilled from textos.
    ArrCadena *textos = arr_CreaCADENA(num);
    for (ULONG i = 0; i < num; ++i)
        arr_SetCADENAOriginal(textos, i, num_ulong_a_string(arr_GetULong(puntos, i), 0));
    cajasel_sustituirListaOpciones(tamanyos, textos, 0);
    arr_DestruyeCADENA(&textos);
    arr_DestruyeULong(&puntos);
}

// Hangs on the family combo's selection, while i_rcp_aplica_fuente hangs on its action: refilling
// the sizes and changing the text are separate steps.
void i_rcp_actualiza_tamanyos_de_fuente(struct EventoSeleccion_t *, const vemospy_bloque_t *bloque)
{
    i_actualiza_tamanyos_de_fuente(i_rtftext(bloque), i_caja(bloque, 8), i_caja(bloque, 16));
}

// Without a chosen item (the sizes just replaced) there is nothing to apply.
void i_rcp_aplica_fuente(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    struct CajaSel_t *familias = i_caja(bloque, 8);
    ULONG indice = cajasel_getIndiceSeleccionado(familias);
    if (indice != VO_ULONG_NINGUNO)
        rtftext_setFuenteLetra(i_rtftext(bloque), cajasel_getCadena_u(familias, indice));
}

void i_rcp_aplica_tamanyo(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The size is read back from the option's text, so "12" gives 12. Text that is not a number
    // would give 0 through atol, so the options have to be plain decimal numbers, as those put in
    // by this group are.
    struct CajaSel_t *tamanyos = i_caja(bloque, 8);
    ULONG indice = cajasel_getIndiceSeleccionado(tamanyos);
    if (indice != VO_ULONG_NINGUNO)
        rtftext_setTamanyoLetra(i_rtftext(bloque), static_cast<ULONG>(std::atol(cajasel_getCadena(tamanyos, indice))));
}

// Here the field at 0 is created empty, unlike in the other blocks, so the text has to be in it by
// the time the callback is launched.
void i_rcp_actualiza_fuente_y_tamanyo(const vemospy_bloque_t *bloque)
{
    i_actualiza_fuente_y_tamanyo(i_rtftext(bloque), i_caja(bloque, 8), i_caja(bloque, 16));
}

}  // namespace

// The first match in the combo's order wins. If there is none, the text is appended and the count
// taken before the append is its index: with 3 options at 0 to 2, the new one lands at 3, and 3 is
// returned. The result is thus a valid index in both cases.
ULONG i_indice_o_anade_en_caja(struct CajaSel_t *caja, const char *texto, VOBOOL por_principio)
{
    ULONG num = cajasel_getNumCadenas(caja);
    for (ULONG i = 0; i < num; ++i) {
        const char *opcion = cajasel_getCadena(caja, i);
        VOBOOL coincide = por_principio == CIERTO ? cad_es_subcadena_inicial(opcion, texto) : cad_cadenas_iguales(opcion, texto);
        if (coincide == CIERTO)
            return i;
    }
    cajasel_anade(caja, texto);
    return num;
}

// A null family or a size of VO_ULONG_NINGUNO means there is no single value to show, and that
// combo keeps what it had. The family is set before the size, so that if this refills the sizes,
// the size is looked up in the new list.
void i_actualiza_fuente_y_tamanyo(struct RTFText_t *rtftext, struct CajaSel_t *familias, struct CajaSel_t *tamanyos)
{
    char *familia = nullptr;
    ULONG puntos = VO_ULONG_NINGUNO;
    rtftext_obtieneTipoLetra(rtftext, &familia, &puntos);
    if (familia != nullptr) {
        cajasel_setIndiceSeleccionado(familias, i_indice_o_anade_en_caja(familias, familia, FALSO));
        // The family name is handed over by rtftext_obtieneTipoLetra and has to be freed here,
        // after the combo has used it.
        vemostr_destruye(&familia);
    }
    if (puntos != VO_ULONG_NINGUNO) {
        // Sizes match exactly, as families do: by beginning, a size 1 would show the 10.
        char *texto = num_ulong_a_string(puntos, 0);
        cajasel_setIndiceSeleccionado(tamanyos, i_indice_o_anade_en_caja(tamanyos, texto, FALSO));
        vemostr_destruye(&texto);
    }
}

void i_crea_panel_fuentes(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco)
{
    struct Panel_t *panel = panel_creaConDisposicion("fuentes", dispcaja_creaCajaHorizontal());
    struct CajaSel_t *familias = cajasel_crea("font-family");
    struct CajaSel_t *tamanyos = cajasel_crea("font-size");
    panel_anade(panel, cajasel_getComp(familias));
    panel_anade(panel, cajasel_getComp(tamanyos));
    ArrCadenaU *tipos = rtftext_tipos_de_letra(rtftext);
    cajasel_anadeArray_u(familias, tipos, 0);
    arr_DestruyeCADENA_u(&tipos);
    // Gives the size combo one option from the start, as the real sizes are only filled in when a
    // family is chosen.
    cajasel_anade(tamanyos, "9");
    // The order of the fields fixes the offsets the handler reads: text at 0, families at 8, sizes
    // at 16. Swapping the two combos would still compile, since both are the same type.
    comp_anadeReceptorSeleccion(cajasel_getComp(familias),
                                rcpitsel_creaConDato(0, i_rcp_actualiza_tamanyos_de_fuente,
                                                     vemospy_parametro(3, 8, rtftext, 8, familias, 8, tamanyos)));
    comp_anadeReceptorAccion(cajasel_getComp(familias),
                             rcpaccion_creaConDato(i_rcp_aplica_fuente, vemospy_parametro(2, 8, rtftext, 8, familias)));
    comp_anadeReceptorAccion(cajasel_getComp(tamanyos),
                             rcpaccion_creaConDato(i_rcp_aplica_tamanyo, vemospy_parametro(2, 8, rtftext, 8, tamanyos)));
    *refresco = callback_nousar_crea(i_rcp_actualiza_fuente_y_tamanyo,
                                     vemospy_parametro(3, 8, 0, 8, familias, 8, tamanyos));
    panel_alinearPegado(panel, 0);
    panel_alinearPegado(panel, 4);
    panel_setSeparacionColumna(panel, 0, 0, 1);
    panel_setSeparacionColumna(panel, 1, 1, 0);
    panel_anadePanel(botones, panel);
}

}  // namespace peditrtf
