// The single selection: the list's selected line is the choice, kept in a value that lives with
// the panel; a double click accepts the dialog, and acceptance writes the line's identifier.
#include "pnselele_interno.h"

namespace pnselele {

namespace {

VOBOOL i_id_igual_elemento(const pnselele_elemento_t *elemento, const ULONG *id)
{
    return elemento != nullptr && id != nullptr && elemento->id == *id ? CIERTO : FALSO;
}

// Acceptance block: the rows, the panel datum, id_elemento_seleccionado.
void i_acepta_un_elemento(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 0));
    const auto *datos_panel_un_elem = static_cast<const pnpanel_datos_panel_ulong_t *>(vemospy_lee_puntero(bloque, 8));
    auto *id_elemento_seleccionado = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 16));
    if (!i_PRESENTE(datos_panel_un_elem) || id_elemento_seleccionado == nullptr)
        return;
    // With no line selected nothing is written.
    ULONG indice = datos_panel_un_elem->valor;
    if (indice == VO_ULONG_NINGUNO || indice >= i_num_filas(filas))
        return;
    if (const i_datos_fila_t *fila = i_fila(filas, indice))
        *id_elemento_seleccionado = fila->id_elemento;
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

extern "C" struct Panel_t *pnselele_panel_seleccion_un_elemento(pnselele_t *pnselele, uint16_t ancho, uint16_t alto,
                                                               ULONG *id_elemento_seleccionado)
{
    if (!i_PRESENTE(pnselele) || !i_LIBRE_PARA_PANEL(pnselele))
        return nullptr;
    pnselele->es_seleccion_multiple = FALSO;
    ULONG contador = 0;
    pnselele->datos_filas = i_crea_datos_filas(0, pnselele->elementos, nullptr, nullptr, &contador);
    ULONG indice = VO_ULONG_NINGUNO;
    if (i_PRESENTE(id_elemento_seleccionado)) {
        indice = arr_BuscarUnicaEstructuraConTipo(pnselele->elementos, struct pnselele_elemento_t,
                                                  id_elemento_seleccionado, ULONG, i_id_igual_elemento);
        // No element carries it: the list starts with none selected.
        i_CUMPLE(indice != VO_ULONG_NINGUNO, "ind_elemento_seleccionado != ULONG_MAX");
    }
    pnpanel_datos_panel_ulong_t *datos_panel_un_elem = pnpanel_crea_datos_panel_ulong(indice);

    i_opciones_lista_t o = i_opciones_de_objeto(pnselele);
    o.seleccion_multiple = false;
    o.ind_seleccionado = &datos_panel_un_elem->valor;
    o.ancho = ancho;
    o.alto = alto;
    struct Panel_t *panel = i_crea_lista_seleccion(o);
    rcpcomun_setReceptorDobleClickListaAceptada(pnselele->lista);
    struct Componente_t *comp = panel_getComp(panel);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_un_elemento,
                                                     vemospy_parametro(3, 8, pnselele->datos_filas, 8,
                                                                       datos_panel_un_elem, 8,
                                                                       id_elemento_seleccionado)));
    pnpanel_comp_destruye_datos_panel_ulong(comp, datos_panel_un_elem);
    pnselele->en_panel = true;
    comp_destruyeDato(comp, "struct pnselele_t *", pnselele, i_destruye_pnselele);
    return panel;
}
