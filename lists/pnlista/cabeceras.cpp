// Columns: appending them and the settings each keeps until the panel is built.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

namespace pnlista {

}  // namespace pnlista

using namespace pnlista;

extern "C" {

// Columns are numbered from 0 in the order they are appended, and the other functions here take
// that number. The title is copied. With a null pnlista, *ind_columna is left unwritten, so the
// caller should give it a starting value.
void pnlista_append_cabecera(pnlista_t *pnlista, const WCHAR *titulo, ULONG alineacion,
                             VOBOOL redimensionable_en_proporcion, ULONG ancho_px, ULONG *ind_columna)
{
    if (!i_PRESENTE(pnlista))
        return;
    pnlista_cabecera_t *cabecera = vemospy_nuevo<pnlista_cabecera_t>(VO_ORIGEN, __LINE__);
    cabecera->titulo = widestr_copia_opcional(titulo);
    cabecera->alineacion = alineacion;
    cabecera->redimensionable_en_proporcion = redimensionable_en_proporcion;
    cabecera->ancho_px = ancho_px;
    // The count is read before the append, which makes it the new column's index: with two columns
    // present it gives 2. Read afterwards, it would be one too high.
    if (ind_columna != nullptr)
        *ind_columna = i_num_cabeceras(pnlista);
    arr_AppendPunteroST(pnlista->cabeceras, cabecera, pnlista_cabecera_t);
}

// Replaces the tooltip with a copy of the new text. The old one is released first, also when the
// new one is null.
void pnlista_set_tooltip_cabecera(pnlista_t *pnlista, ULONG columna, const WCHAR *tooltip)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna)) {
        widestr_destruye(&cabecera->tooltip);
        cabecera->tooltip = widestr_copia_opcional(tooltip);
    }
}

// The proportion is stored as given, with no range check. A column i_CABECERA does not find leaves
// everything unchanged, as in the setters below.
void pnlista_set_proporcion_crecimiento(pnlista_t *pnlista, ULONG columna, double proporcion)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna))
        cabecera->proporcion_crecimiento = proporcion;
}

void pnlista_set_con_max_width_content(pnlista_t *pnlista, ULONG columna, VOBOOL con_max)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna))
        cabecera->con_max_width_content = con_max;
}

void pnlista_set_modo_calculo_ancho_cabecera(pnlista_t *pnlista, ULONG columna, ULONG modo)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna))
        cabecera->modo_calculo_ancho = modo;
}

void pnlista_set_tipo_color_fondo_columna(pnlista_t *pnlista, ULONG columna, ULONG tipo)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna))
        cabecera->tipo_color_fondo = tipo;
}

void pnlista_set_tipo_propagacion_valor_cabecera(pnlista_t *pnlista, ULONG columna, ULONG tipo)
{
    if (!i_PRESENTE(pnlista))
        return;
    if (pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna))
        cabecera->tipo_propagacion_valor = tipo;
}

// Unlike the other column settings, this one also acts on a list that is already built. Before
// that, the value just waits in the column.
void pnlista_set_visible_cabecera(pnlista_t *pnlista, ULONG columna, VOBOOL visible)
{
    if (!i_PRESENTE(pnlista))
        return;
    pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna);
    if (cabecera == nullptr)
        return;
    cabecera->visible = visible;
    // The same index addresses the column in pnlista and in the built control, so the two must
    // keep the same column order.
    if (pnlista->lista != nullptr)
        lista_columnaSetVisible(pnlista->lista, lista_getColumna(pnlista->lista, columna), visible);
}

// FALSO stands for a hidden column, but also for a missing list or column, so the answer alone
// does not tell them apart. It comes from the stored setting, not from the control.
VOBOOL pnlista_get_visible_cabecera(pnlista_t *pnlista, ULONG columna)
{
    if (!i_PRESENTE(pnlista))
        return FALSO;
    pnlista_cabecera_t *cabecera = i_CABECERA(pnlista, columna);
    return cabecera != nullptr ? cabecera->visible : FALSO;
}

}  // extern "C"
