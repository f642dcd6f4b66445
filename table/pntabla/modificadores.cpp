// The modifiers: each changes the cell appended last.
#include "modelo.h"

#include <plataforma/cadenas.h>

using namespace pntabla;

namespace {

// The last cell with its data, or none (reported). The texts are those hosts know.
i_celda_t *ultima_celda(struct pntabla_t *pntabla)
{
    if (!i_hay_tabla(pntabla))
        return nullptr;
    // The assertion reports and the test after it decides, so a modifier called before a cell has
    // been appended gets nullptr instead of reading through a null pointer.
    VO_ASSERT_NO_NULL(pntabla->celda_ultima_metida);
    if (pntabla->celda_ultima_metida == nullptr)
        return nullptr;
    VO_ASSERT_NO_NULL(pntabla->celda_ultima_metida->dato);
    // A cell without data counts as no cell, which lets the callers use `celda->dato` with no test
    // of their own.
    return pntabla->celda_ultima_metida->dato != nullptr ? pntabla->celda_ultima_metida : nullptr;
}

// Stores a callback taken over into a slot of the last cell's data. A slot is set once: a
// second callback is reported with `condicion_hueco_libre` and replaces the first, which the table owns by
// then. Without a last cell the callback is destroyed.
void pon_callback(struct pntabla_t *pntabla, Callback **callback, Callback *i_dato_t::*hueco,
                  const char *condicion_hueco_libre)
{
    // Taken before the cell is looked up, so the callback is already owned here when there is no
    // cell and can be destroyed on that path too.
    Callback *nuevo = i_toma_callback(callback);
    i_celda_t *celda = ultima_celda(pntabla);
    if (celda == nullptr) {
        callback_nousar_destruye(&nuevo);
        return;
    }
    // Must come before the two lines below: once `nuevo` is stored, the slot no longer shows
    // whether it was free.
    i_ASSERT_TEXTO(celda->dato->*hueco == nullptr, condicion_hueco_libre);
    // The previous callback goes before its pointer is overwritten; in the other order the new one
    // would be destroyed and the old one lost.
    callback_nousar_destruye(&(celda->dato->*hueco));
    celda->dato->*hueco = nuevo;
}

// Removes `celda` from the cells that follow `principal`.
void quita_asociada(i_celda_t *principal, const i_celda_t *celda)
{
    // The count is read once, which holds because the loop returns right after its single removal.
    ULONG num = arr_NumElemsPunteroConTipo(principal->celdas_asociadas, i_celda_t);
    for (ULONG i = 0; i < num; ++i)
        if (arr_GetPunteroConTipo(principal->celdas_asociadas, i, i_celda_t) == celda) {
            arr_BorrarPunteroConTipo(principal->celdas_asociadas, i, i_celda_t);
            return;
        }
}

}  // namespace

extern "C" {

// Links the last cell to the principal at (`fila`, `columna`) in both directions: the principal
// lists the cell, and the cell points back so that a later call can find the list to take it out
// of.
void pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(struct pntabla_t *pntabla, ULONG fila, ULONG columna,
                                                           ULONG tipo_visibilidad)
{
    i_celda_t *celda = ultima_celda(pntabla);
    if (celda == nullptr)
        return;
    // Spelled out from `pntabla`, like the texts handed to `pon_callback`, although `celda` is the
    // same cell.
    VO_ASSERT(pntabla->celda_ultima_metida->celda_principal_asociada == NULL);
    i_celda_t *celda_principal = i_busca_celda(pntabla->celdas, fila, columna);
    VO_ASSERT_NO_NULL(celda_principal);
    // Leaves before anything is changed, so a position without a cell keeps an earlier association
    // intact.
    if (celda_principal == nullptr)
        return;
    // A second association moves the cell, so that it follows one principal only.
    if (celda->celda_principal_asociada != nullptr)
        quita_asociada(celda->celda_principal_asociada, celda);
    // The list is created with the first cell that follows this principal. Associating again with
    // the same principal removes the entry above and appends it below, so the cell is listed once
    // and moves to the end.
    if (celda_principal->celdas_asociadas == nullptr)
        celda_principal->celdas_asociadas = arr_CreaPunteroConTipo(0, i_celda_t);
    celda->celda_principal_asociada = celda_principal;
    celda->tipo_visibilidad = tipo_visibilidad;
    arr_AppendPunteroConTipo(celda_principal->celdas_asociadas, celda, i_celda_t);
}

void pntabla_modificador_asocia_visibilidad_dato_a_otro(struct pntabla_t *pntabla, ULONG fila, ULONG columna)
{
    pntabla_modificador_asocia_visibilidad_dato_a_otro_ex(pntabla, fila, columna, 0);
}

void pntabla_modificador_set_alineacion_dato(struct pntabla_t *pntabla, ULONG alineacion)
{
    if (i_celda_t *celda = ultima_celda(pntabla); celda != nullptr) {
        // The flag records that an alignment was set, so it has to change together with the value.
        celda->dato->con_alineacion = CIERTO;
        celda->dato->alineacion = alineacion;
    }
}

void pntabla_modificador_set_alineacion_dcapa(struct pntabla_t *pntabla, ULONG alineacion)
{
    if (i_celda_t *celda = ultima_celda(pntabla); celda != nullptr)
        celda->dato->alineacion_dcapa = alineacion;
}

void pntabla_modificador_set_callback_aceptado_dato(struct pntabla_t *pntabla, Callback **callback)
{
    // The member pointer and the text name the same field; change both together, or the report
    // will name the wrong slot.
    pon_callback(pntabla, callback, &i_dato_t::callback_aceptado_dato,
                 "pntabla->celda_ultima_metida->dato->callback_aceptado_dato == NULL");
}

void pntabla_modificador_set_callback_cambiado_dato(struct pntabla_t *pntabla, Callback **callback)
{
    pon_callback(pntabla, callback, &i_dato_t::callback_cambiado_dato,
                 "pntabla->celda_ultima_metida->dato->callback_cambiado_dato == NULL");
}

void pntabla_modificador_set_callback_texto_dato_dcapa(struct pntabla_t *pntabla, Callback **callback)
{
    pon_callback(pntabla, callback, &i_dato_t::callback_texto_dato_dcapa,
                 "pntabla->celda_ultima_metida->dato->callback_texto_dato_dcapa == NULL");
}

void pntabla_modificador_set_callback_visibilidad_dato(struct pntabla_t *pntabla, Callback **callback)
{
    pon_callback(pntabla, callback, &i_dato_t::callback_visibilidad_dato,
                 "pntabla->celda_ultima_metida->dato->callback_visibilidad_dato == NULL");
}

void pntabla_modificador_set_color_celda(struct pntabla_t *pntabla, ULONG color)
{
    if (i_celda_t *celda = ultima_celda(pntabla); celda != nullptr)
        celda->color = color;
}

void pntabla_modificador_set_dato_ulong_debe_ser_multiplo_de(struct pntabla_t *pntabla, ULONG multiplo)
{
    i_celda_t *celda = ultima_celda(pntabla);
    if (celda == nullptr)
        return;
    VO_ASSERT(pntabla->celda_ultima_metida->dato->tipo_dato == i_ULONG);
    // For data of another kind the call is reported and `multiplo` keeps its value.
    if (celda->dato->tipo_dato != i_ULONG)
        return;
    // Editing divides by it: 0 would take any value, which 1 says without dividing by zero.
    VO_ASSERT(multiplo > 0);
    // `multiplo` is unsigned, so only 0 is replaced: 5 is stored as 5, 0 as 1.
    celda->dato->multiplo = multiplo > 0 ? multiplo : 1;
}

void pntabla_modificador_set_sin_receptores_raton_pulsado_y_soltado(struct pntabla_t *pntabla)
{
    if (i_celda_t *celda = ultima_celda(pntabla); celda != nullptr)
        celda->con_receptores_raton = FALSO;
}

void pntabla_modificador_set_tipo_letra_en_dcapa(struct pntabla_t *pntabla, ULONG tipo_letra)
{
    i_celda_t *celda = ultima_celda(pntabla);
    if (celda == nullptr)
        return;
    // A second call is reported, yet its font still replaces the first.
    VO_ASSERT(pntabla->celda_ultima_metida->dato->con_tipo_letra_en_dcapa == FALSO);
    celda->dato->con_tipo_letra_en_dcapa = CIERTO;
    celda->dato->tipo_letra_en_dcapa = tipo_letra;
}

void pntabla_modificador_set_tooltip(struct pntabla_t *pntabla, vostring texto)
{
    i_celda_t *celda = ultima_celda(pntabla);
    if (celda == nullptr)
        return;
    VO_ASSERT(pntabla->celda_ultima_metida->dato->texto_tooltip == NULL);
    // The data owns its tooltip text, so an earlier one is released before the pointer takes the
    // new conversion.
    widestr_destruye(&celda->dato->texto_tooltip);
    celda->dato->texto_tooltip = vostring_a_WCHAR(&texto);
}

}  // extern "C"
