// The button bars beside the list, as the host describes them; the panel build lays them out.
#include "pnlista_interno.h"

#include <plataforma/cadenas.h>

namespace pnlista {

}  // namespace pnlista

using namespace pnlista;

extern "C" {

void pnlista_btnlis_set_con_botonera_lista(pnlista_t *pnlista, Callback *callback_botonera_1,
                                           Callback *callback_botonera_2, Callback *callback_botonera_3,
                                           Callback *callback_botonera_4, VOBOOL flag_botonera, Callback *callback_subir,
                                           Callback *callback_bajar, Callback *callback_regenera_pnlista,
                                           ULONG modo_guardado, ULONG ind_columna_id)
{
    // The call owns all seven callbacks from the start, so they are gathered here to be released
    // together if it is refused.
    Callback *dados[] = {callback_botonera_1, callback_botonera_2, callback_botonera_3, callback_botonera_4,
                         callback_subir, callback_bajar, callback_regenera_pnlista};
    // The edit bar can be described once per list. A second call is refused as a whole and leaves
    // the first description untouched.
    if (!i_PRESENTE(pnlista) ||
        !i_CUMPLE(pnlista->con_botonera_edicion_tipo_lista == FALSO, "pnlista->con_botonera_edicion_tipo_lista == FALSO")) {
        // Taken by reference, because the destroyer wants the address of the pointer.
        for (Callback *&callback : dados)
            callback_nousar_destruye(&callback);
        return;
    }
    pnlista->con_botonera_edicion_tipo_lista = CIERTO;
    pnlista->callback_botonera_1 = callback_botonera_1;
    pnlista->callback_botonera_2 = callback_botonera_2;
    pnlista->callback_botonera_3 = callback_botonera_3;
    pnlista->callback_botonera_4 = callback_botonera_4;
    pnlista->flag_botonera = flag_botonera;
    pnlista->callback_subir = callback_subir;
    pnlista->callback_bajar = callback_bajar;
    pnlista->modo_guardado = modo_guardado;
    pnlista->ind_columna_id = ind_columna_id;
    // One set already (pnlista_set_callback_regenera_pnlista) stays; none never clears it.
    if (callback_regenera_pnlista == nullptr)
        return;
    // A clash here costs just the new rebuild callback; the bar settings stored above stay in
    // force.
    if (!i_CUMPLE(pnlista->callback_regenera_pnlista == nullptr, "pnlista->callback_regenera_pnlista == NULL")) {
        callback_nousar_destruye(&callback_regenera_pnlista);
        return;
    }
    pnlista->callback_regenera_pnlista = callback_regenera_pnlista;
}

// Takes ownership of icono and accion, and copies id and the two texts. The id is required; a call
// without it destroys what it took and adds nothing.
void pnlista_btnlis_append_boton_a_botonera(pnlista_t *pnlista, const char *id, const WCHAR *texto,
                                            const WCHAR *tooltip, struct Imagen_t *icono, Callback *accion)
{
    if (!i_PRESENTE(pnlista) || !i_PRESENTE(id)) {
        imagen_destruye(&icono);
        callback_nousar_destruye(&accion);
        return;
    }
    pnlista_boton_botonera_t *boton = vemospy_nuevo<pnlista_boton_botonera_t>(VO_ORIGEN, __LINE__);
    boton->id = cad_copia_cadena(id);
    boton->texto = widestr_copia_opcional(texto);
    boton->tooltip = widestr_copia_opcional(tooltip);
    boton->icono = icono;
    boton->accion = accion;
    // The array is made with the first button and not earlier, because i_crea_panel_botonera reads
    // a non-null array as a described bar.
    if (pnlista->botones_botonera_lista == nullptr)
        pnlista->botones_botonera_lista = arr_CreaPunteroST(0, pnlista_boton_botonera_t);
    arr_AppendPunteroST(pnlista->botones_botonera_lista, boton, pnlista_boton_botonera_t);
}

// Separators share the array with the buttons, so they appear at the point in the sequence where
// they were appended.
void pnlista_btnlis_append_separador_a_botonera(pnlista_t *pnlista)
{
    if (!i_PRESENTE(pnlista))
        return;
    pnlista_boton_botonera_t *boton = vemospy_nuevo<pnlista_boton_botonera_t>(VO_ORIGEN, __LINE__);
    // Separators all carry this same id, so it cannot tell one from another.
    boton->id = cad_copia_cadena("sep");
    boton->es_separador = CIERTO;
    if (pnlista->botones_botonera_lista == nullptr)
        pnlista->botones_botonera_lista = arr_CreaPunteroST(0, pnlista_boton_botonera_t);
    arr_AppendPunteroST(pnlista->botones_botonera_lista, boton, pnlista_boton_botonera_t);
}

// Moves ready-made components into the list's own array and consumes the array passed in. Repeated
// calls add up: two buttons and then three leave five, in that order.
void pnlista_btnli_append_botones_extra_botonera(pnlista_t *pnlista, ArrPuntero *botones)
{
    // No array means nothing to add, and is accepted without a report even before pnlista is
    // checked.
    if (botones == nullptr)
        return;
    if (!i_PRESENTE(pnlista)) {
        nousar_arr_destruye_puntero(&botones, nullptr, nullptr);
        return;
    }
    if (pnlista->botones_extra_lista == nullptr)
        pnlista->botones_extra_lista = nousar_arr_crea_puntero(0, nullptr);
    for (ULONG i = 0; i < arr_NumElemsPuntero(botones); ++i)
        nousar_arr_append_puntero(pnlista->botones_extra_lista, nullptr, nousar_arr_get_puntero(botones, nullptr, i));
    // Just the container goes: its elements are now held by botones_extra_lista.
    nousar_arr_destruye_puntero(&botones, nullptr, nullptr);
}

// A list takes one tree. That it excludes the two kinds of extra button is not checked here but in
// i_crea_panel_botonera, when the panel is built.
void pnlista_btnli_set_arbol_menu_extra(pnlista_t *pnlista, ArbolMenu_t *arbol)
{
    if (!i_PRESENTE(pnlista) || !i_CUMPLE(pnlista->arbol_menu_extra == nullptr, "pnlista->arbol_menu_extra == NULL"))
        return;
    pnlista->arbol_menu_extra = arbol;
}

}  // extern "C"
