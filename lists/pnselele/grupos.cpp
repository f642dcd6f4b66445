// The groups panel: the elements of several objects in one check list, rows numbered across the
// groups, repeated references looked for within each group, and each group's identifiers
// written to its own array.
#include "pnselele_interno.h"

#include <plataforma/utunicode.h>

#include <unordered_set>

namespace pnselele {

namespace {

// The array of group g's identifiers, or null when the host gave none.
ArrULong *i_ids_grupo(const ArrPuntero *ids_por_grupo, ULONG g)
{
    if (ids_por_grupo == nullptr || g >= arr_NumElemsPunteroTD(ids_por_grupo, ArrULong))
        return nullptr;
    return arr_GetPunteroConTipo(ids_por_grupo, g, ArrULong);
}

// Every group's rows moved, in group order, into one array the panel owns.
ArrPuntero *i_crea_datos_filas_grupos(const ArrPuntero *grupos, const ArrPuntero *ids_por_grupo)
{
    ArrPuntero *filas = arr_CreaPunteroST(0, i_datos_fila_t);
    ULONG contador = 0;
    ULONG num = arr_NumElemsPunteroST(grupos, pnselele_t);
    for (ULONG g = 0; g < num; ++g) {
        const pnselele_t *grupo = arr_GetPunteroConTipo(grupos, g, struct pnselele_t);
        if (grupo == nullptr)
            continue;
        ArrPuntero *del_grupo = i_crea_datos_filas(g, grupo->elementos, nullptr, i_ids_grupo(ids_por_grupo, g), &contador);
        arr_ConcatenaEstructurasConTipo(filas, del_grupo, NULL, struct i_datos_fila_t);
        arr_DestruyePunteroConTipo(&del_grupo, struct i_datos_fila_t);
    }
    return filas;
}

// Closing block: the panel, the list.
VOBOOL i_finaliza_grupos(const vemospy_bloque_t *bloque)
{
    return i_se_puede_finalizar_seleccion(static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0)),
                                          static_cast<struct Lista_t *>(vemospy_lee_puntero(bloque, 8)), {false, false});
}

// Acceptance block: the rows, ids_por_grupo.
void i_acepta_grupos(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    const auto *filas = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 0));
    const auto *ids_por_grupo = static_cast<const ArrPuntero *>(vemospy_lee_puntero(bloque, 8));
    ULONG num = ids_por_grupo != nullptr ? arr_NumElemsPunteroTD(ids_por_grupo, ArrULong) : 0;
    for (ULONG g = 0; g < num; ++g)
        i_escribe_ids_seleccionados(filas, g, i_ids_grupo(ids_por_grupo, g));
}

// A refused call destroys the groups it took over, each once, but not an object a panel owns.
void i_descarta_grupos(ArrPuntero **grupos)
{
    std::unordered_set<const pnselele_t *> destruidos;
    ULONG num = arr_NumElemsPunteroST(*grupos, pnselele_t);
    for (ULONG g = 0; g < num; ++g) {
        pnselele_t *grupo = arr_GetPunteroConTipo(*grupos, g, struct pnselele_t);
        if (destruidos.insert(grupo).second)
            i_descarta(&grupo);
    }
    arr_DestruyePunteroConTipo(grupos, struct pnselele_t);
}

}  // namespace

}  // namespace pnselele

using namespace pnselele;

extern "C" {

struct Panel_t *pnselele_panel_seleccion_grupos_elementos_u(const WCHAR *titulo, ArrPuntero *grupos,
                                                           ArrPuntero *ids_por_grupo)
{
    if (!i_PRESENTE(grupos))
        return nullptr;
    ULONG num = arr_NumElemsPunteroST(grupos, pnselele_t);
    bool libres = true;
    // An object in two groups would be destroyed twice with the panel.
    std::unordered_set<const pnselele_t *> vistos;
    for (ULONG g = 0; g < num; ++g) {
        const pnselele_t *grupo = arr_GetPunteroConTipo(grupos, g, struct pnselele_t);
        libres = i_PRESENTE(grupo) && i_LIBRE_PARA_PANEL(grupo) &&
                 i_CUMPLE(vistos.insert(grupo).second, "each object in one group only") && libres;
    }
    if (!libres) {
        i_descarta_grupos(&grupos);
        return nullptr;
    }
    // Without them no group starts checked nor gets its identifiers.
    if (i_PRESENTE(ids_por_grupo))
        i_CUMPLE(arr_NumElemsPunteroTD(ids_por_grupo, ArrULong) >= num,
                 "arr_NumElemsPuntero(ids_por_grupo) >= arr_NumElemsPuntero(grupos)");
    ArrPuntero *filas = i_crea_datos_filas_grupos(grupos, ids_por_grupo);
    struct Lista_t *lista = nullptr;
    i_opciones_lista_t o;
    o.titulo_check = u"";
    o.titulo_columna = titulo;
    o.filas = filas;
    o.lista = &lista;
    struct Panel_t *panel = i_crea_lista_seleccion(o);
    struct Componente_t *comp = panel_getComp(panel);
    comp_setFuncionSePuedeFinalizar(comp, i_finaliza_grupos, vemospy_parametro(2, 8, panel, 8, lista));
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_acepta_grupos,
                                                     vemospy_parametro(2, 8, filas, 8, ids_por_grupo)));
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, filas, i_destruye_datos_fila);
    for (ULONG g = 0; g < num; ++g)
        arr_GetPunteroConTipo(grupos, g, struct pnselele_t)->en_panel = true;
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, grupos, i_destruye_pnselele);
    return panel;
}

struct Panel_t *pnselele_panel_seleccion_grupos_elementos(const char *titulo, ArrPuntero *grupos,
                                                         ArrPuntero *ids_por_grupo)
{
    WCHAR *titulo_ancho = utunicode_ANSI_a_UNICODE(titulo);
    struct Panel_t *panel = pnselele_panel_seleccion_grupos_elementos_u(titulo_ancho, grupos, ids_por_grupo);
    utunicode_destruye_UNICODE(&titulo_ancho);
    return panel;
}

}  // extern "C"
