// Two check lists one above the other: rows numbered across both, a box that refuses an empty
// choice and writes each list's identifiers, and an outer panel that refuses a name checked in
// both lists.
//
// pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas()   outer "pnselele_2_list"
//  | i_panel_dos_listas()                 the box "pnselele_2_lis": list 1, divider, list 2
//  |  | i_finaliza_dos_listas()           its check: something checked in either list
//  |  | i_acepta_dos_listas()             event 0: each list's identifiers
//  | i_finaliza_nombres()                 the outer check (asked first): no name in both
#include "pnselele_interno.h"

#include <string_view>
#include <vector>
#include <unordered_set>

namespace pnselele {

namespace {

// Box closing block: the box, list 1, list 2.
VOBOOL i_finaliza_dos_listas(const vemospy_bloque_t *bloque)
{
    auto *caja = static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0));
    auto *lista1 = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 8));
    auto *lista2 = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 16));
    if (i_hay_seleccionado(lista1) || i_hay_seleccionado(lista2))
        return CIERTO;
    return i_avisa(panel_getDialogoPadre(caja), nousar_msglocal_original_u(msgselele_debe_seleccionar));
}

// Acceptance block: both rows arrays, both identifier arrays.
void i_acepta_dos_listas(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    for (size_t l = 0; l < 2; ++l)
        i_escribe_ids_seleccionados(static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8 * l)), 0,
                                    static_cast<ArrULong *>(vemospy_lee_puntero(bloque, 16 + 8 * l)));
}

// The names of a list's checked rows, each the text at the row's index (a missing one none).
std::vector<std::u16string_view> i_nombres_seleccionados(struct Lista_t *lista, const ArrCadenaU *nombres)
{
    std::vector<std::u16string_view> r;
    ULONG num = i_num_filas_lista(lista);
    ULONG num_nombres = nombres != nullptr ? arr_NumElemsCADENA_u(nombres) : 0;
    for (ULONG i = 0; i < num; ++i) {
        const i_datos_fila_t *fila = i_fila_lista(lista, i);
        if (fila != nullptr && fila->seleccionado == CIERTO && i < num_nombres)
            if (const WCHAR *nombre = arr_GetCADENA_u(nombres, i))
                r.emplace_back(nombre);
    }
    return r;
}

// Outer closing block: the outer panel, nombres1, nombres2, list 1, list 2.
VOBOOL i_finaliza_nombres(const vemospy_bloque_t *bloque)
{
    auto *panel = static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0));
    const auto *nombres1 = static_cast<const ArrCadenaU *>(vemospy_lee_puntero(bloque, 8));
    const auto *nombres2 = static_cast<const ArrCadenaU *>(vemospy_lee_puntero(bloque, 16));
    auto *lista1 = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 24));
    auto *lista2 = static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 32));
    std::vector<std::u16string_view> de_1 = i_nombres_seleccionados(lista1, nombres1);
    std::vector<std::u16string_view> de_2 = i_nombres_seleccionados(lista2, nombres2);
    std::unordered_set<std::u16string_view> en_2(de_2.begin(), de_2.end());
    for (std::u16string_view nombre : de_1)
        if (en_2.count(nombre) != 0)
            return i_avisa(panel_getDialogoPadre(panel), nousar_msglocal_original_u(msgselele_mismo_nombre));
    return CIERTO;
}

struct Panel_t *i_panel_lista(pnselele_t *pnselele, const ArrPuntero *titulos_columnas)
{
    i_opciones_lista_t o = i_opciones_de_objeto(pnselele);
    o.titulo_fallback = nousar_msglocal_original_u(msgselele_importar);
    o.titulos_columnas = titulos_columnas;
    return i_crea_lista_seleccion(o);
}

struct Panel_t *i_panel_dos_listas(pnselele_t *pnselele_lista1, pnselele_t *pnselele_lista2,
                                   const ArrPuntero *datos_columnas1, const ArrPuntero *datos_columnas2,
                                   const ArrPuntero *titulos_columnas, ArrULong *ids_seleccionados1,
                                   ArrULong *ids_seleccionados2)
{
    pnselele_lista1->es_seleccion_multiple = CIERTO;
    pnselele_lista2->es_seleccion_multiple = CIERTO;
    // One counter for both lists: row identifiers never repeat in the panel.
    ULONG contador = 0;
    pnselele_lista1->datos_filas =
        i_crea_datos_filas(0, pnselele_lista1->elementos, datos_columnas1, ids_seleccionados1, &contador);
    pnselele_lista2->datos_filas =
        i_crea_datos_filas(0, pnselele_lista2->elementos, datos_columnas2, ids_seleccionados2, &contador);
    struct Panel_t *caja = panel_creaConDisposicion("pnselele_2_lis", dispporc_creaCajaVertical());
    panel_setEnProp(caja, i_panel_lista(pnselele_lista1, titulos_columnas), 0.5);
    panel_anadePanelMovil(caja);
    panel_setEnProp(caja, i_panel_lista(pnselele_lista2, titulos_columnas), 0.5);
    struct Componente_t *comp = panel_getComp(caja);
    comp_setFuncionSePuedeFinalizar(comp, i_finaliza_dos_listas,
                                    vemospy_parametro(3, 8, caja, 8, pnselele_lista1->lista, 8, pnselele_lista2->lista));
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_dos_listas,
                                                     vemospy_parametro(4, 8, pnselele_lista1->datos_filas, 8,
                                                                       pnselele_lista2->datos_filas, 8,
                                                                       ids_seleccionados1, 8, ids_seleccionados2)));
    for (pnselele_t *pnselele : {pnselele_lista1, pnselele_lista2}) {
        pnselele->en_panel = true;
        comp_destruyeDato(comp, "struct pnselele_t *", pnselele, i_destruye_pnselele);
    }
    return caja;
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

extern "C" struct Panel_t *pnselele_panel_seleccion_elementos_de_dos_listas_con_columnas(
    pnselele_t *pnselele_lista1, pnselele_t *pnselele_lista2, const ArrCadenaU *nombres1, const ArrCadenaU *nombres2,
    const ArrPuntero *datos_columnas1, const ArrPuntero *datos_columnas2, const ArrPuntero *titulos_columnas,
    ArrULong *ids_seleccionados1, ArrULong *ids_seleccionados2)
{
    bool presentes = i_PRESENTE(pnselele_lista1);
    presentes = i_PRESENTE(pnselele_lista2) && presentes;
    // The same object twice would be attached, and destroyed, twice.
    bool distintos = !presentes || i_CUMPLE(pnselele_lista1 != pnselele_lista2, "pnselele_lista1 != pnselele_lista2");
    bool libres = presentes && distintos && i_LIBRE_PARA_PANEL(pnselele_lista1);
    libres = presentes && distintos && i_LIBRE_PARA_PANEL(pnselele_lista2) && libres;
    if (!libres) {
        i_descarta(&pnselele_lista1);
        if (distintos)
            i_descarta(&pnselele_lista2);
        return nullptr;
    }
    i_PRESENTE(ids_seleccionados1);
    i_PRESENTE(ids_seleccionados2);
    struct Panel_t *caja = i_panel_dos_listas(pnselele_lista1, pnselele_lista2, datos_columnas1, datos_columnas2,
                                              titulos_columnas, ids_seleccionados1, ids_seleccionados2);
    struct Panel_t *panel = panel_creaConDisposicion("pnselele_2_list", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, panel_getComp(caja), DISPBORDE_CENTRO);
    comp_setFuncionSePuedeFinalizar(panel_getComp(panel), i_finaliza_nombres,
                                    vemospy_parametro(5, 8, panel, 8, nombres1, 8, nombres2, 8, pnselele_lista1->lista,
                                                      8, pnselele_lista2->lista));
    return panel;
}
