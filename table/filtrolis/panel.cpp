// The filter table: one row per entry, the parameter's name and then the filter's edits,
// built with the table's own exported operations.
#define VO_ORIGEN ORV2_ORIGEN("filtrolis")

#include "interno.h"

#include <orv2_mensajes/msgcomp.h>

#include <orvanes2/pntabla.h>
#include <plataforma/asercion.h>
#include <plataforma/mensajes.h>
#include <plataforma/pnpanel.h>

namespace filtrolis {

namespace {

// Yes or no chosen in a popup, enabled by the check "con_vobool".
struct Panel_t *i_panel_vobool(filtro_vobool_t *filtro)
{
    // The group is bound to the host's own field, not to a copy, as are the edits of the other
    // filter kinds.
    struct radiogru_t *grupo = radiogru_nousar_crea_vobool("valor", &filtro->valor, 1, FALSO, "VOBOOL");
    // The two options differ only in name, caption and the 1 or 0 that goes with them.
    radiogru_nousar_anade_u(grupo, "CIERTO", nullptr, nousar_original_u(msgcomp_si), nullptr, nullptr, 0,
                            VO_ULONG_NINGUNO, VO_ULONG_NINGUNO, 1, 0, nullptr, 0, 0, CIERTO, "VOBOOL");
    radiogru_nousar_anade_u(grupo, "FALSO", nullptr, nousar_original_u(msgcomp_no), nullptr, nullptr, 0,
                            VO_ULONG_NINGUNO, VO_ULONG_NINGUNO, 0, 0, nullptr, 0, 0, CIERTO, "VOBOOL");
    struct Panel_t *popup = pnpanel_crea_en_vertical_edits_2("vobool", pnpanel_ed_ali_izquierda_completo(),
                                                             radiogru_ed_popup_u(grupo, u""));
    // The popup is built first because the check takes it as an argument. The check is bound to
    // con_filtro, so switching the filter off is stored apart from the chosen value.
    return pnpanel_crea_en_vertical_edits_2(
        "vobool", pnpanel_ed_ali_izquierda(), pnpanel_ed_check_y_panel_u("con_vobool", u"", &filtro->con_filtro, popup));
}

struct Panel_t *i_panel_texto(filtro_texto_t *filtro)
{
    // The inner panel holds just the edit, bound to filtro->texto; the outer one adds the check
    // bound to con_filtro.
    struct Panel_t *edit = pnpanel_crea_en_vertical_edits_2(
        "texto", pnpanel_ed_ali_izquierda_completo(), pnpanel_ed_texto_u("texto", u"", &filtro->texto, 10, nullptr));
    return pnpanel_crea_en_vertical_edits_2("texto", pnpanel_ed_ali_izquierda_completo(),
                                            pnpanel_ed_check_y_panel_u("con_texto", u"", &filtro->con_filtro, edit));
}

struct Panel_t *i_panel_enum(filtro_enum_t *filtro)
{
    // Takes the choices from textos_posibles and the address of the host's current text, so both
    // must stay valid while the panel lives.
    struct Panel_t *caja =
        pnpanel_panel_cajasel_popup_editable("enum", 0, filtro->textos_posibles, &filtro->texto, 65535, 65535, 0, 0);
    return pnpanel_crea_en_vertical_edits_2("enum", pnpanel_ed_ali_izquierda_completo(),
                                            pnpanel_ed_check_y_panel_u("con_enum", u"", &filtro->con_filtro, caja));
}

// One bound of a range: a unit of use first, then a conversion, else the text after the edit.
struct Panel_t *i_panel_limite(const i_datos_filtro_t &datos, mensajes_FPtr_original etiqueta, VOBOOL *con_limite,
                               double *limite)
{
    // The label is the only text that differs between the two bounds; the unit or the limits come
    // from the entry and are the same for both.
    const WCHAR *texto = nousar_original_u(etiqueta);
    struct Panel_t *linea;
    // The order matters when an entry has both a unit and a conversion: the unit is used and the
    // limits, precision and text are skipped. With a null unit and a conversion set, the limits
    // and precision apply but the text does not. The text is used only in the last branch.
    if (datos.udc != nullptr)
        linea = pnpanel_nousar_ed_check_y_double_udc_u("chk_y_db", texto, con_limite, limite, datos.udc);
    else if (datos.conversion != ORV2_SIN_CONVERSION_UNIDADES)
        linea = pnpanel_ed_check_y_double_u("chk_y_db", texto, con_limite, limite, datos.minimo_edicion,
                                            datos.maximo_edicion, datos.conversion, datos.precision_edicion);
    else
        linea = pnpanel_ed_check_y_double_sinconv_u("chk_y_db", texto, con_limite, limite, datos.minimo_edicion,
                                                    datos.maximo_edicion, datos.texto, datos.precision_edicion);
    return pnpanel_panel_edit_ali_izquierda(linea);
}

// Fills one row: the name in column 0 and the edits in columns 1 and 2. The entry's kind decides
// which filter pointer is read, so it must match the one that was set when the entry was appended.
void i_append_fila(struct pntabla_t *tabla, ULONG fila, const i_datos_filtro_t &datos)
{
    pntabla_append_dato_etiqueta_u(tabla, fila, 0, datos.nombre, nullptr, 1, CIERTO);
    switch (datos.tipo_filtro) {
    case i_FILTRO_VOBOOL:
        // These kinds need a single panel, so it covers the block from column 1 to column 2 of the
        // row: for row 3, from (3, 1) to (3, 2).
        pntabla_append_dato_panel_en_bloque(tabla, fila, 1, fila, 2, i_panel_vobool(datos.filtro_vobool), CIERTO);
        break;
    case i_FILTRO_TEXTO:
        pntabla_append_dato_panel_en_bloque(tabla, fila, 1, fila, 2, i_panel_texto(datos.filtro_texto), CIERTO);
        break;
    case i_FILTRO_ENUM:
        pntabla_append_dato_panel_en_bloque(tabla, fila, 1, fila, 2, i_panel_enum(datos.filtro_enum), CIERTO);
        break;
    case i_FILTRO_RANGO: {
        filtro_rango_t *rango = datos.filtro_rango;
        // A range uses the two columns separately, the minimum in column 1 and the maximum in
        // column 2, each with its own check so that either bound can be left open.
        pntabla_append_dato_panel(tabla, fila, 1, i_panel_limite(datos, msgcomp_minimo, &rango->con_minimo, &rango->minimo),
                                  CIERTO);
        pntabla_append_dato_panel(tabla, fila, 2, i_panel_limite(datos, msgcomp_maximo, &rango->con_maximo, &rango->maximo),
                                  CIERTO);
        break;
    }
    default:
        // An unknown kind is reported and its row keeps just the name.
        VO_DEFAULT_ERROR();
        break;
    }
}

}  // namespace

// Called by filtrolis_panel. Entries are only read while the table is built, and an empty list
// gives a table without rows.
struct Panel_t *i_panel_tabla_filtros(const ArrPuntero *datos_filtro)
{
    struct pntabla_t *tabla = pntabla_crea_vacio();
    pntabla_set_atributo_con_cabecera(tabla, FALSO);
    pntabla_set_atributo_redimensionable(tabla, CIERTO);
    pntabla_set_atributo_tipo_scroll(tabla, 2);
    pntabla_set_atributo_tipo_expansion(tabla, 2);
    pntabla_set_atributo_tipo_borde_tabla(tabla, 1);
    pntabla_set_atributo_tipo_lineas_tabla(tabla, 2, CIERTO);
    pntabla_set_atributo_pegado(tabla, 0);
    pntabla_set_tipo_paleta_colores(tabla, 0);
    // The filters take the user's values when the dialog is accepted, so a cancel leaves them.
    pntabla_set_atributo_no_aceptar_datos_al_producirse_cambios(tabla);
    // The header is switched off above, but these calls still define the three columns that
    // i_append_fila fills, so their number must match the columns used there.
    pntabla_append_cabecera_u(tabla, u"", nullptr, nullptr, 1, 5, 0, nullptr);
    pntabla_append_cabecera_u(tabla, u"", nullptr, nullptr, 3, 5, 0, nullptr);
    pntabla_append_cabecera_u(tabla, u"", nullptr, nullptr, 3, 5, 1, nullptr);
    ULONG num = arr_NumElemsPunteroST(datos_filtro, i_datos_filtro_t);
    // The row number is the entry's position, so any sorting or moving to the front must be done
    // before this point.
    for (ULONG fila = 0; fila < num; ++fila)
        i_append_fila(tabla, fila, *arr_GetPunteroConTipo(datos_filtro, fila, struct i_datos_filtro_t));
    return pntabla_panel(&tabla);
}

}  // namespace filtrolis
