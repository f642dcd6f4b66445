// The static texts of cells, headers and titles, the alignment codes and their wrappers, and
// the layered view: a read-only text layer over the edit that only the cell being edited shows.
#include "interno.h"

#include <plataforma/cadenas.h>
#include <plataforma/parrafos.h>
#include <plataforma/unicode.h>

using namespace pntabla;

namespace {

// Each table alignment code is two toolkit alignment calls and a text justification.
struct Alineacion {
    ULONG primera;
    ULONG segunda;
    ULONG justificacion;
};
// Indexed by alignment code, so the order of the rows matters. Code 2, for instance, makes the
// calls 4 and 5 and justifies its text with 1. Codes run from 0 to 10, and users of the table
// check the range first.
constexpr Alineacion alineaciones[] = {
    {4, 0, 0}, {4, 1, 2}, {4, 5, 1}, {4, 7, 1}, {6, 7, 1}, {2, 0, 0},
    {2, 1, 2}, {2, 5, 1}, {2, 7, 0}, {3, 0, 0}, {3, 1, 2},
};
constexpr ULONG num_alineaciones = sizeof alineaciones / sizeof alineaciones[0];

void alinea(struct Panel_t *panel, ULONG codigo, bool pegado)
{
    if (pegado)
        panel_alinearPegado(panel, codigo);
    else
        panel_alinear(panel, codigo);
}

// One static text with the justification of its alignment code.
struct Componente_t *crea_sttext(const WCHAR *texto, const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita,
                                 ULONG ancho_maximo)
{
    ULONG justificacion = i_justificacion_alineacion(alineacion);
    struct Componente_t *comp = nullptr;
    // A null text becomes an empty component, without bold even if asked for; tooltip and maximum
    // width still apply to it. Callers therefore need no null check of their own.
    if (texto == nullptr) {
        comp = sttext_crea_u(u"", justificacion);
    } else if (negrita == CIERTO) {
        comp = sttext_creaNegritaConJustificacion_u(texto, justificacion);
        comp_setCursor(comp, 0);
    } else {
        comp = sttext_crea_u(texto, justificacion);
    }
    if (widestr_hay_texto(tooltip) == CIERTO)
        comp_setToolTip_u(comp, tooltip);
    if (ancho_maximo != ORV2_LIMITE_SIN_DEFINIR)
        sttext_establaceAnchoMaximo(sttext_getStText(comp), ancho_maximo);
    return comp;
}

bool tiene_saltos(const WCHAR *texto)
{
    // Null counts as having no breaks, so i_crea_comp_texto passes it to crea_sttext, which
    // handles it.
    return texto != nullptr && widestr_es_subcadena(texto, u"\n") == CIERTO;
}

// The text a callback answers as a vostring value, copied; null without text.
WCHAR *texto_de_callback(Callback *callback)
{
    vostring valor{static_cast<const WCHAR *>(callback_nousar_lanza_puntero(callback))};
    return vostring_a_WCHAR(&valor);
}

// When a cell kind has a text layer (in a table that edits in layers).
enum class Capa { con_callback, si_editable, siempre };

// Sorts the kinds by what i_texto_dcapa_celda has to check: a callback, the editable flag or
// nothing. A kind that isn't listed raises the error and is then treated as needing a callback.
Capa capa_del_tipo(i_tipo_dato_t tipo)
{
    switch (tipo) {
    case i_VACIO:
    case i_IMAGEN:
    case i_ETIQUETA:
    case i_VOBOOL:
    case i_CUMPLE:
    case i_PANEL:
    case i_BOTON:
    case i_BOTON_EDITAR:
    case i_BOTON_BORRAR:
    case i_BOTON_COPIAR:
    case i_BOTON_EXPORTAR:
        return Capa::con_callback;
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
        return Capa::si_editable;
    case i_ULONG:
    case i_DOUBLE:
    case i_CAJASEL:
        return Capa::siempre;
    }
    VO_DEFAULT_ERROR();
    return Capa::con_callback;
}

// The text of a visible cell's layer, as its kind shows it.
WCHAR *texto_capa_visible(const i_dato_t *dato)
{
    if (dato->callback_texto_dato_dcapa != nullptr)
        return texto_de_callback(dato->callback_texto_dato_dcapa);
    switch (dato->tipo_dato) {
    case i_TEXTO:
    case i_TEXTO_CALLBACK:
    case i_TEXTO_U:
    case i_TEXTO_U_CALLBACK:
        return widestr_copia(dato->edittext != nullptr
                                 ? edittext_getTextoActualEdicion_u(edittext_getComp(dato->edittext))
                                 : u"");
    case i_ULONG:
        return copiaforu_formatea(u"%lu", dato->editulon != nullptr ? editulon_getNumero(dato->editulon) : 0u);
    case i_DOUBLE: {
        double valor = i_numero_edit_double(dato);
        // A value at the end of the range shows the symbol in place of its number, but only when
        // the cell asks for it.
        if (dato->con_simbolo_valor_extremos_rango == CIERTO && i_es_valor_extremo_rango(dato, valor) == CIERTO)
            return widestr_copia(dato->texto_simbolo != nullptr ? dato->texto_simbolo : u"");
        return i_texto_valor_double_con_unidades(valor, dato->unidades, dato->udc, dato->conversion,
                                                 dato->precision_double);
    }
    case i_CAJASEL:
        return widestr_copia(dato->cajasel != nullptr ? cajasel_getCadenaSeleccionada(dato->cajasel) : u"");
    default:
        // The other kinds have a layer only with a callback.
        return widestr_copia(u"");
    }
}

}  // namespace

namespace pntabla {

// Units come before udc and both before the plain edit, the same precedence
// i_texto_valor_double_con_unidades uses to format the number. An edit that isn't built reads as
// 0.0; no other edit is tried.
double i_numero_edit_double(const i_dato_t *dato)
{
    if (dato->unidades != nullptr)
        return dato->editud != nullptr ? editud_get_numero(dato->editud) : 0.0;
    if (dato->udc != nullptr)
        return dato->editud2 != nullptr ? editud2_get_numero(dato->editud2) : 0.0;
    return dato->editdoub != nullptr ? editdoub_getNumero(dato->editdoub) : 0.0;
}

ULONG i_justificacion_alineacion(ULONG alineacion)
{
    // Code 11 or above raises the error and falls back to justification 0, so the table isn't read
    // past its end.
    if (alineacion >= num_alineaciones) {
        VO_DEFAULT_ERROR();
        return 0;
    }
    return alineaciones[alineacion].justificacion;
}

// Makes the two alignment calls of the code, each plain or glued according to `pegado`: 0 glues
// neither, 1 the first, 2 the first unless sin_pegar_1, 3 the first and also the second unless
// sin_pegar_2. With alignment 3, pegado 3 and sin_pegar_2 set, 4 is glued and 7 is plain. Values
// above 3 raise the error and leave the panel as it was.
void i_aplica_alineacion(struct Panel_t *panel, ULONG alineacion, ULONG pegado, VOBOOL sin_pegar_1,
                         VOBOOL sin_pegar_2)
{
    if (alineacion >= num_alineaciones || pegado > 3) {
        VO_DEFAULT_ERROR();
        return;
    }
    const Alineacion &a = alineaciones[alineacion];
    bool pega_1 = pegado == 1 || pegado == 3 || (pegado == 2 && sin_pegar_1 != CIERTO);
    bool pega_2 = pegado == 3 && sin_pegar_2 != CIERTO;
    alinea(panel, a.primera, pega_1);
    alinea(panel, a.segunda, pega_2);
    if (pegado == 3)
        comp_setDimMinimaExigida(panel_getComp(panel), 0, 22);
}

// Puts the component in a panel of its own, because alignment is applied to panels and not to
// components. The capsule is what goes into the grid or a layer; callers keep the component
// pointer to change its text later.
struct Panel_t *i_encapsula_alineado(struct Componente_t *comp, ULONG alineacion, ULONG pegado, VOBOOL sin_pegar_1,
                                     VOBOOL sin_pegar_2)
{
    struct Panel_t *capsula = panel_crea("capsula");
    panel_anade(capsula, comp);
    i_aplica_alineacion(capsula, alineacion, pegado, sin_pegar_1, sin_pegar_2);
    return capsula;
}

struct Componente_t *i_crea_comp_texto(const WCHAR *texto, const WCHAR *tooltip, ULONG alineacion, VOBOOL negrita,
                                       ULONG ancho_maximo, VOBOOL sin_margen_vertical)
{
    // A text without breaks gives the static text itself, while one with breaks gives a panel
    // holding one text per line. Callers that want static text operations on the result have to
    // tell both cases apart, as i_crea_panel_dcapa does.
    if (!tiene_saltos(texto))
        return crea_sttext(texto, tooltip, alineacion, negrita, ancho_maximo);
    struct Panel_t *textos = panel_crea("textos");
    // The maximum width serves twice: to split the text into lines here and to limit each line's
    // component. Tooltip and bold are repeated on every line.
    ArrCadenaU *lineas = parrafos_texto_a_array_con_saltos_de_linea_u(texto, ancho_maximo);
    ULONG num = arr_NumElemsCADENA_u(lineas);
    for (ULONG i = 0; i < num; ++i)
        panel_anade(textos, crea_sttext(arr_GetCADENA_u(lineas, i), tooltip, alineacion, negrita, ancho_maximo));
    i_aplica_alineacion(textos, alineacion, 1, FALSO, FALSO);
    if (sin_margen_vertical != CIERTO)
        panel_setMargenVertical(textos, 4, 2);
    // The array is released only after the loop, since the components are created from the strings
    // it holds.
    arr_DestruyeCADENA_u(&lineas);
    return panel_getComp(textos);
}

struct Panel_t *i_crea_comp_celda_vacia(ULONG pegado)
{
    // The text is a single space and not empty. The last argument keeps the second alignment call
    // plain even when `pegado` is 3.
    return i_encapsula_alineado(sttext_crea_u(u" ", i_justificacion_alineacion(8)), 8, pegado, FALSO, CIERTO);
}

// Answers whether the cell has a text layer and, if so, hands over its text. On CIERTO the text is
// never null and the caller destroys it; on FALSO `*texto` is left untouched, so callers should
// set it to null beforehand.
VOBOOL i_texto_dcapa_celda(const i_celda_t *celda, WCHAR **texto)
{
    VO_ASSERT_NO_NULL(celda);
    VO_ASSERT_NO_NULL(texto);
    if (celda == nullptr || texto == nullptr)
        return FALSO;
    VO_ASSERT_NO_NULL(celda->dato);
    const i_dato_t *dato = celda->dato;
    if (dato == nullptr)
        return FALSO;
    bool existe = false;
    switch (capa_del_tipo(dato->tipo_dato)) {
    case Capa::con_callback:
        existe = dato->callback_texto_dato_dcapa != nullptr;
        break;
    case Capa::si_editable:
        existe = dato->editable == CIERTO;
        break;
    case Capa::siempre:
        existe = true;
        break;
    }
    if (!existe)
        return FALSO;
    *texto = i_valor_visibilidad_dato(celda) == CIERTO ? texto_capa_visible(dato) : widestr_copia(u"--");
    // Covers a callback that answers without text, so that comparing and setting the text need no
    // null case.
    if (*texto == nullptr)
        *texto = widestr_copia(u"");
    return CIERTO;
}

void i_muestra_capa_celda(i_celda_t *celda, VOBOOL capa_edicion)
{
    VO_ASSERT_NO_NULL(celda);
    // Without a text component the cell's panel wasn't built in layers, so there is no layer to
    // switch.
    if (celda == nullptr || celda->comp_texto_dcapa == nullptr || celda->comp == nullptr)
        return;
    // The numbers follow the order in which i_crea_panel_dcapa adds the panels: text first as 0,
    // edit second as 1. Changing one side means changing the other.
    dispcapa_muestraCapa(celda->comp, capa_edicion == CIERTO ? 1 : 0);
}

void i_actualiza_activo_texto_dcapa(i_celda_t *celda)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr)
        return;
    // Grey is shown by making the component inactive. With a text layer only that text changes and
    // the edit beneath keeps its state; without one the whole panel of the cell is switched.
    VOBOOL activo = celda->con_texto_dcapa_en_gris != CIERTO ? CIERTO : FALSO;
    if (celda->comp_texto_dcapa != nullptr)
        comp_setActivo(celda->comp_texto_dcapa, activo);
    else if (celda->comp != nullptr)
        comp_setActivo(panel_getComp(celda->comp), activo);
}

void i_actualiza_texto_dcapa(i_celda_t *celda)
{
    VO_ASSERT_NO_NULL(celda);
    if (celda == nullptr || celda->comp_texto_dcapa == nullptr)
        return;
    WCHAR *texto = nullptr;
    VOBOOL es_comp_dcapa = i_texto_dcapa_celda(celda, &texto);
    VO_ASSERT(es_comp_dcapa == CIERTO);
    if (es_comp_dcapa == CIERTO) {
        // The text is replaced only if it differs, which spares the resizing when nothing has
        // changed.
        if (widestr_cadenas_iguales(texto, comp_getTexto_u(celda->comp_texto_dcapa)) != CIERTO)
            comp_setTextoYRedimensiona_u(celda->comp_texto_dcapa, texto);
        widestr_destruye(&texto);
    }
    // Runs even when the text stayed the same, because the grey flag can change on its own.
    i_actualiza_activo_texto_dcapa(celda);
}

// The layered view "celda": the text layer (0) over the kind's panel (1).
struct Panel_t *i_crea_panel_dcapa(struct Panel_t *panel_dato, const WCHAR *texto, const i_dato_t *dato,
                                   ULONG longitud_maxima, VOBOOL cursor_mano, struct Componente_t **comp_texto_dcapa)
{
    VO_ASSERT_NO_NULL(comp_texto_dcapa);
    struct Componente_t *comp = i_crea_comp_texto(texto, dato->texto_tooltip, dato->alineacion_dcapa, FALSO,
                                                  longitud_maxima, FALSO);
    // A text of several lines is a panel of texts, which takes no font of its own.
    if (dato->con_tipo_letra_en_dcapa == CIERTO && !tiene_saltos(texto))
        sttext_setTipoLetra(sttext_getStText(comp), dato->tipo_letra_en_dcapa);
    comp_setTabStop(comp, CIERTO);
    if (cursor_mano == CIERTO)
        comp_setCursor(comp, 10);
    struct Panel_t *capsula = i_encapsula_alineado(comp, dato->alineacion_dcapa, 0, FALSO, CIERTO);
    struct Panel_t *celda = panel_creaConDisposicion("celda", dispcapa_creaDisposicionEnCapas());
    // The order of these two calls fixes the layer numbers that i_muestra_capa_celda uses.
    panel_anadePanel(celda, capsula);
    panel_anadePanel(celda, panel_dato);
    if (comp_texto_dcapa != nullptr)
        *comp_texto_dcapa = comp;
    return celda;
}

}  // namespace pntabla
