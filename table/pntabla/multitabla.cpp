// The multi-table panel: several tables of the host stacked in one scrolling panel, the keyboard
// moving between them; the holder of the tables lives with the panel.
//
// pntabla_panel_multitabla()           n = 0: an empty panel; n = 1: pntabla_panel
//  | toma_tablas()                     refuses null, shown or already held tables
//  | une_atributos()                   the largest least rows and expansion, the last pegado
//  | i_panel_pntabla() per table       each grid built after its table knows its holder
//  | i_crea_panel_scroll()             the scroll wrapper over all the rows
#include "interno.h"

#include <plataforma/toolkit/paleta.h>

using namespace pntabla;

namespace {

ULONG num_tablas(const ArrPuntero *pntablas)
{
    return arr_NumElemsPunteroConTipo(pntablas, struct pntabla_t);
}

struct pntabla_t *tabla_en(const ArrPuntero *pntablas, ULONG i)
{
    return arr_GetPunteroConTipo(pntablas, i, struct pntabla_t);
}

struct Panel_t *con_fondo(struct Panel_t *panel)
{
    comp_setColorFondo(panel_getComp(panel), pnpaleta_color_rgbe_tema_fondo_panel());
    return panel;
}

// Each table joins the holder in array order; a null entry, a table that has an owner already
// (another multi-table, an earlier place of this one, or its own panel) is reported and taken
// out of the array, never destroyed.
// The report an entry gets, or null when the table may join.
const char *motivo_rechazo(const struct pntabla_t *t)
{
    if (t == nullptr)
        return "(pntabla) != NULL";
    if (t->multitabla != nullptr)
        return "pntabla->multitabla == NULL";
    // Shown by pntabla_panel already: that builder's report of a second panel.
    if (t->panel_dinamico_tabla != nullptr || t->func_panel_tabla != nullptr)
        return "pntabla->panel_dinamico_tabla == NULL";
    return nullptr;
}

void toma_tablas(i_multitabla_t *multitabla)
{
    for (ULONG i = 0; i < num_tablas(multitabla->pntablas);) {
        struct pntabla_t *t = tabla_en(multitabla->pntablas, i);
        if (const char *motivo = motivo_rechazo(t)) {
            error_interno(motivo, VO_ORIGEN, __LINE__, 0);
            arr_BorrarPunteroConTipo(multitabla->pntablas, i, struct pntabla_t);
            continue;
        }
        // Set before its grid is built, so that every key receptor reaches the handover.
        t->multitabla = multitabla;
        ++i;
    }
}

struct Union {
    ULONG minimo = 0;
    ULONG expansion = 0;  // compared as signed
    ULONG pegado = 0;     // the last non-zero
    ULONG num_filas = 0;
};

Union une_atributos(const ArrPuntero *pntablas)
{
    Union u;
    ULONG num = num_tablas(pntablas);
    for (ULONG i = 0; i < num; ++i) {
        const struct pntabla_t *t = tabla_en(pntablas, i);
        if (i == 0 || t->atributo_num_minimo_filas_tabla > u.minimo)
            u.minimo = t->atributo_num_minimo_filas_tabla;
        if (i == 0 || static_cast<int32_t>(t->atributo_tipo_expansion) > static_cast<int32_t>(u.expansion))
            u.expansion = t->atributo_tipo_expansion;
        if (t->atributo_pegado != 0)
            u.pegado = t->atributo_pegado;
        u.num_filas += arr_NumElemsPunteroConTipo(t->filas, i_fila_t);
    }
    return u;
}

void destruye_multitabla_asociada(void **dato)
{
    auto *multitabla = static_cast<i_multitabla_t *>(*dato);
    i_destruye_multitabla(&multitabla);
    *dato = nullptr;
}

}  // namespace

extern "C" {

struct Panel_t *pntabla_panel_multitabla(ArrPuntero **pntablas)
{
    VO_ASSERT_NO_NULL(pntablas);
    if (pntablas == nullptr)
        return con_fondo(panel_crea_vacio());
    ArrPuntero *array = *pntablas;
    *pntablas = nullptr;
    i_ASSERT_TEXTO(array != nullptr, "(*pntablas) != NULL");
    if (array == nullptr)
        return con_fondo(panel_crea_vacio());
    ULONG num = num_tablas(array);
    if (num == 0) {
        arr_DestruyePunteroConTipo(&array, struct pntabla_t);
        return con_fondo(panel_crea_vacio());
    }
    if (num == 1) {
        struct pntabla_t *t = tabla_en(array, 0);
        arr_DestruyePunteroConTipo(&array, struct pntabla_t);
        return con_fondo(pntabla_panel(&t));
    }
    i_multitabla_t *multitabla = i_crea_multitabla();
    arr_DestruyePunteroConTipo(&multitabla->pntablas, struct pntabla_t);
    multitabla->pntablas = array;
    toma_tablas(multitabla);
    num = num_tablas(multitabla->pntablas);
    if (num == 0) {
        i_destruye_multitabla(&multitabla);
        return con_fondo(panel_crea_vacio());
    }
    const Union u = une_atributos(multitabla->pntablas);
    struct Panel_t *caja = panel_creaConDisposicion("tit_y_tabla", dispcaja_creaCajaVertical());
    struct Panel_t *ultimo = nullptr;
    for (ULONG i = 0; i < num; ++i) {
        struct pntabla_t *t = tabla_en(multitabla->pntablas, i);
        bool es_ultima = i + 1 == num;
        if (es_ultima) {
            t->atributo_tipo_expansion = u.expansion;
        } else {
            t->atributo_num_minimo_filas_tabla = 1;
            t->atributo_tipo_expansion = 0;
            t->atributo_filas_vacias_alternas = FALSO;
        }
        t->atributo_tipo_scroll = 0;
        struct Panel_t *panel = i_panel_pntabla(t);
        if (es_ultima && u.expansion != 0)
            ultimo = panel;
        else
            panel_anadePanel(caja, panel);
    }
    i_aplica_alineacion_tabla(caja, u.expansion);
    struct Panel_t *resultado = caja;
    if (ultimo != nullptr) {
        // The last table takes the height that remains.
        resultado = panel_creaConDisposicion("tit_y_tabla", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(resultado, caja, DISPBORDE_NORTE);
        panel_setEnBorde(resultado, ultimo, DISPBORDE_CENTRO);
    }
    resultado = i_crea_panel_scroll(resultado, 2, u.num_filas, u.minimo, u.expansion, u.pegado, ORV2_INDICE_NINGUNO,
                                    nullptr);
    // Attached data die after the children: every grid goes before its table.
    comp_destruyeDato(panel_getComp(resultado), "struct i_multitabla_t *", multitabla, destruye_multitabla_asociada);
    return con_fondo(resultado);
}

}  // extern "C"
