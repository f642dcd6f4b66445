// The enum-checks panel: a check per value of an enumeration in a number of columns, editing the
// host's array of selected values, which may be forbidden to end empty.
//
// pntabla_nousar_panel_seleccion_enums_con_checks()
//  | a check cell per value, bound to a boxed VOBOOL the table owns
//  | i_se_puede_finalizar_enum_checks()    may-finish: one check at least, unless allowed empty
//  | i_rellena_seleccionados_enum_checks() event 0: the ticked values, in the order of the values
#include "interno.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace pntabla {

namespace {

// Value i sits at row i / num_columnas, column i % num_columnas.
void i_posicion_enum_en_columnas(ULONG indice, ULONG num_columnas, ULONG *fila, ULONG *columna)
{
    VO_ASSERT_NO_NULL(fila);
    VO_ASSERT_NO_NULL(columna);
    VO_ASSERT(num_columnas > 0);
    if (fila == nullptr || columna == nullptr || num_columnas == 0)
        return;
    *fila = indice / num_columnas;
    *columna = indice % num_columnas;
}

// Calls `accion(indice)` for each value whose check is ticked, row by row; stops when it answers false.
template <typename F>
void i_recorre_marcados(struct pntabla_t *pntabla, ULONG num_columnas, ULONG num_valores, F accion)
{
    ULONG num_filas = pntabla_get_num_filas(pntabla);
    for (ULONG fila = 0; fila < num_filas; ++fila)
        for (ULONG columna = 0; columna < num_columnas; ++columna) {
            ULONG indice = fila * num_columnas + columna;
            if (indice < num_valores && pntabla_get_dato_vobool(pntabla, fila, columna) == CIERTO && !accion(indice))
                return;
        }
}

// Block: panel, table, u32 num_columnas, values copy.
VOBOOL i_se_puede_finalizar_enum_checks(const vemospy_bloque_t *bloque)
{
    auto *panel = static_cast<struct Panel_t *>(vemospy_lee_puntero(bloque, 0));
    auto *tabla = static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 8));
    ULONG num_columnas = vemospy_lee_u32(bloque, 16);
    const auto *valores = static_cast<const ArrULong *>(vemospy_lee_puntero(bloque, 20));
    bool alguno = false;
    i_recorre_marcados(tabla, num_columnas, arr_NumElemsULong(valores), [&](ULONG) {
        alguno = true;
        return false;
    });
    if (alguno)
        return CIERTO;
    dlgavis_fallo_u(panel_getDialogoPadre(panel), radiochk_texto_Debe_seleccionar_al_menos_una_opcion());
    return FALSO;
}

// Block: table, u32 num_columnas, values copy, the host's selected array.
void i_rellena_seleccionados_enum_checks(struct EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *tabla = static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
    ULONG num_columnas = vemospy_lee_u32(bloque, 8);
    const auto *valores = static_cast<const ArrULong *>(vemospy_lee_puntero(bloque, 12));
    auto *seleccionados = static_cast<ArrULong *>(vemospy_lee_puntero(bloque, 20));
    arr_ReduceTamanyoULong(seleccionados, 0);
    i_recorre_marcados(tabla, num_columnas, arr_NumElemsULong(valores), [&](ULONG indice) {
        arr_AppendULong(seleccionados, arr_GetULong(valores, indice));
        return true;
    });
}

}  // namespace

}  // namespace pntabla

extern "C" {

struct Panel_t *pntabla_nousar_panel_seleccion_enums_con_checks(ULONG num_columnas, ArrULong *valores,
                                                                ArrULong *seleccionados,
                                                                pntabla_FPtr_texto_enum func_get_texto_enum,
                                                                VOBOOL permitir_vacio)
{
    VO_ASSERT_NO_NULL(func_get_texto_enum);
    VO_ASSERT_NO_NULL(valores);
    VO_ASSERT_NO_NULL(seleccionados);
    // With no column every value's place would divide by zero: reported once, nothing built.
    VO_ASSERT(num_columnas > 0);
    if (func_get_texto_enum == nullptr || valores == nullptr || seleccionados == nullptr || num_columnas == 0)
        return panel_crea_vacio();
    ArrULong *copia = arr_CopiaULong(valores);
    ULONG num_valores = arr_NumElemsULong(copia);
    struct pntabla_t *tabla = pntabla_crea_vacio();
    pntabla_set_tipo_paleta_colores(tabla, 3);
    pntabla_set_atributo_tipo_lineas_tabla(tabla, 0, FALSO);
    pntabla_set_atributo_tipo_borde_tabla(tabla, 0);
    pntabla_set_atributo_con_cabecera(tabla, FALSO);
    pntabla_append_cabecera(tabla, "", nullptr, nullptr, 0, 1, 1, nullptr);
    for (ULONG i = 0; i < num_valores; ++i) {
        ULONG valor = arr_GetULong(copia, i);
        WCHAR *texto = func_get_texto_enum(valor);
        pnpanel_datos_panel_vobool_t *datos_panel_vobool =
            pnpanel_crea_datos_panel_vobool(arr_ExisteULong(seleccionados, valor, 0, nullptr));
        VO_ASSERT_NO_NULL(datos_panel_vobool);
        ULONG fila = 0, columna = 0;
        i_posicion_enum_en_columnas(i, num_columnas, &fila, &columna);
        if (datos_panel_vobool != nullptr) {
            pntabla_append_dato_vobool_u(tabla, fila, columna, &datos_panel_vobool->valor,
                                         texto != nullptr ? texto : u"", nullptr, CIERTO, 0);
            pntabla_nousar_append_dato_asociado_destruir(tabla, datos_panel_vobool,
                                                         VO_DESTRUCTOR(pnpanel_destruye_datos_panel_vobool));
        }
        widestr_destruye_opcional(&texto);
    }
    i_each_append_dato_vacio(num_valores, num_columnas, tabla);
    struct Panel_t *panel = pntabla_panel(&tabla);
    struct Componente_t *comp = panel_getComp(panel);
    if (permitir_vacio == FALSO)
        comp_setFuncionSePuedeFinalizar(comp, i_se_puede_finalizar_enum_checks,
                                        vemospy_parametro(4, 8, panel, 8, tabla, 4, num_columnas, 8, copia));
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_ACEPTA, i_rellena_seleccionados_enum_checks,
                                                     vemospy_parametro(4, 8, tabla, 4, num_columnas, 8, copia, 8,
                                                                       seleccionados)));
    rcpcomun_nousar_destruyeDatoAsociadoBasico(comp, copia, VO_DESTRUCTOR(arr_DestruyeULong));
    return panel;
}

}  // extern "C"
