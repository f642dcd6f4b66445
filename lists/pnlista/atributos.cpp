// The list's own attributes and callbacks, kept until the panel is built.
#include "pnlista_interno.h"

#include <plataforma/memoria.h>

namespace pnlista {

namespace {

// A callback slot keeps its first callback; a second is reported and destroyed.
void pon_callback(pnlista_t *pnlista, Callback *pnlista_t::*campo, Callback **callback, const char *texto, int linea)
{
    // The callback is taken over before any check, so that a refused call still has it in hand and
    // can destroy it.
    Callback *nuevo =
        callback != nullptr ? static_cast<Callback *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(callback)))
                            : nullptr;
    // The null test has to come first: the second operand reads the slot through pnlista. A filled
    // slot fails the comparison with nullptr, and texto and linea then name the setter that was
    // called twice.
    if (!i_PRESENTE(pnlista) || !error_interno_comprueba(pnlista->*campo == nullptr, texto, VO_ORIGEN, linea)) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    pnlista->*campo = nuevo;
}

}  // namespace

// The field name serves twice, as a member pointer and as report text: callback_seleccion_fila
// gives "pnlista->callback_seleccion_fila == NULL". Being a macro, it also makes __LINE__ the line
// of the calling setter, not one inside pon_callback.
#define PON_CALLBACK(pnlista, campo, callback) \
    pon_callback((pnlista), &pnlista_t::campo, (callback), "pnlista->" #campo " == NULL", __LINE__)

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_set_alto_fila_pixels(pnlista_t *pnlista, ULONG alto)
{
    if (i_PRESENTE(pnlista))
        pnlista->alto_fila_pixels = alto;
}

// Either size can be set alone: VO_ULONG_NINGUNO leaves the stored one as it was. With ancho 300
// and alto VO_ULONG_NINGUNO, the width becomes 300 and the height stays.
void pnlista_set_dimensiones_preferidas(pnlista_t *pnlista, ULONG ancho, ULONG alto)
{
    // A null list is passed over here with a plain test, without the i_PRESENTE the other setters
    // use.
    if (pnlista == nullptr)
        return;
    if (ancho != VO_ULONG_NINGUNO)
        pnlista->ancho_preferido = ancho;
    if (alto != VO_ULONG_NINGUNO)
        pnlista->alto_preferido = alto;
}

void pnlista_set_atributo_con_alto_fijo(pnlista_t *pnlista, VOBOOL alto_fijo)
{
    if (i_PRESENTE(pnlista))
        pnlista->con_alto_fijo = alto_fijo;
}

void pnlista_set_atributo_con_cabecera(pnlista_t *pnlista, VOBOOL con_cabecera)
{
    if (i_PRESENTE(pnlista))
        pnlista->con_cabecera = con_cabecera;
}

// The three settings are replaced together, so a caller who wants to change one must pass the
// current values of the other two.
void pnlista_set_atributo_con_lineas_separacion(pnlista_t *pnlista, VOBOOL con_borde, VOBOOL lineas_1, VOBOOL lineas_2)
{
    if (!i_PRESENTE(pnlista))
        return;
    pnlista->con_borde = con_borde;
    pnlista->lineas_separacion_1 = lineas_1;
    pnlista->lineas_separacion_2 = lineas_2;
}

void pnlista_set_atributo_es_ordenable(pnlista_t *pnlista, VOBOOL ordenable)
{
    if (i_PRESENTE(pnlista))
        pnlista->es_ordenable = ordenable;
}

void pnlista_set_atributo_ind_columna_indentacion(pnlista_t *pnlista, ULONG columna)
{
    if (i_PRESENTE(pnlista))
        pnlista->ind_columna_indentacion = columna;
}

void pnlista_set_atributo_tipo_foco(pnlista_t *pnlista, ULONG tipo_foco)
{
    if (i_PRESENTE(pnlista))
        pnlista->tipo_foco = tipo_foco;
}

// Works in one direction: it takes no value, and no setter here turns the scroll off again.
void pnlista_set_atributo_mostrar_scroll_horizontal_cuando_no_quepan_columnas(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista))
        pnlista->mostrar_scroll_horizontal = CIERTO;
}

void pnlista_set_atributo_no_contraer_expandir_filas_con_doble_click(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista))
        pnlista->contraer_expandir_con_doble_click = FALSO;
}

void pnlista_set_atributo_no_mostrar_icono_expansion_por_defecto(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista))
        pnlista->mostrar_icono_expansion_por_defecto = FALSO;
}

void pnlista_set_atributo_sin_evento_cambio_datos_al_cambiar_seleccion(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista))
        pnlista->evento_cambio_datos_al_cambiar_seleccion = FALSO;
}

void pnlista_set_atributo_sin_menu_contextual_por_defecto(pnlista_t *pnlista)
{
    if (i_PRESENTE(pnlista))
        pnlista->menu_contextual_por_defecto = FALSO;
}

void pnlista_set_callback_seleccion_fila(pnlista_t *pnlista, Callback **callback)
{
    PON_CALLBACK(pnlista, callback_seleccion_fila, callback);
}

void pnlista_set_callback_doble_click_fila(pnlista_t *pnlista, Callback **callback)
{
    PON_CALLBACK(pnlista, callback_doble_click_fila, callback);
}

void pnlista_set_callback_cambio_en_lista(pnlista_t *pnlista, Callback **callback)
{
    PON_CALLBACK(pnlista, callback_cambio_en_lista, callback);
}

void pnlista_set_callback_menu_contextual_fila(pnlista_t *pnlista, Callback **callback)
{
    PON_CALLBACK(pnlista, callback_menu_contextual, callback);
}

// This slot is shared with pnlista_btnlis_set_con_botonera_lista, which can fill it too. Whichever
// call comes first keeps its callback, and the later one's is reported and destroyed.
void pnlista_set_callback_regenera_pnlista(pnlista_t *pnlista, Callback **callback)
{
    PON_CALLBACK(pnlista, callback_regenera_pnlista, callback);
}

}  // extern "C"
