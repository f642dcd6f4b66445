// Buttons: what a button's answer regenerates, the bar buttons, button cells and labels that
// launch their row's edit button, the button of a cell launched by position, the double-click
// action, and the ready-made buttons that delete or copy an element of a host's array.
#include "interno.h"

using namespace pntabla;

namespace {

// Unpacked form of the block built by i_receptor_boton_barra. If both callbacks are present only
// vobool runs, because i_lanza_boton looks at regen only when vobool is null.
struct DatosBotonBarra {
    struct pntabla_t *pntabla;
    Callback *vobool;
    Callback *regen;
};

// Runs when a bar button is pressed. Without a table the callback still runs, but no regeneration
// can follow; with one, it runs only while editing is enabled.
void accion_boton_barra(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // Offsets 0, 8 and 16 follow from the three 8-byte pointers packed by i_receptor_boton_barra.
    // Order and sizes must change in both places together.
    DatosBotonBarra d{static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0)),
                      static_cast<Callback *>(vemospy_lee_puntero(bloque, 8)),
                      static_cast<Callback *>(vemospy_lee_puntero(bloque, 16))};
    struct Dialogo_t *dialogo = dialogo_getDialogoAccion(evento);
    if (d.pntabla == nullptr) {
        i_lanza_boton(d.vobool, d.regen, nullptr, nullptr, FALSO, dialogo);
        return;
    }
    // Focus goes first, so it is removed even if the button then does nothing, and the editing
    // flag is read after whatever that removal set off.
    i_quita_foco(d.pntabla);
    if (d.pntabla->con_edicion_habilitada == CIERTO)
        i_lanza_boton(d.vobool, d.regen, d.pntabla, nullptr, FALSO, dialogo);
}

// The block of a clickable cell: table, the regeneration counter when built, position, both
// actions and whether the changed-data chain runs.
void click_celda(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque)
{
    // The 4-byte counter at 8 puts the position at 12, the callbacks at 20 and 28, and the 2-byte
    // flag at 36. i_anade_receptor_click_celda writes this same layout.
    auto *t = static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 0));
    ULONG contador = vemospy_lee_u32(bloque, 8);
    const auto *posicion = static_cast<const i_posicion_t *>(vemospy_lee_puntero(bloque, 12));
    auto *vobool = static_cast<Callback *>(vemospy_lee_puntero(bloque, 20));
    auto *regen = static_cast<Callback *>(vemospy_lee_puntero(bloque, 28));
    VOBOOL lanzar_evento_cambiado = static_cast<VOBOOL>(vemospy_lee_u16(bloque, 36));
    // A click from a grid a regeneration replaced does nothing.
    if (t == nullptr || posicion == nullptr || evtraton_getBoton(evento) != 1 || t->se_esta_cambiando_foco == CIERTO ||
        contador != t->contador_regeneraciones)
        return;
    // Copied by value while the cell still exists: the pointer leads into the current grid, which
    // may be gone by the time the button is launched.
    const i_posicion_t en = *posicion;
    struct Dialogo_t *dialogo = dialogo_getDialogoRaton(evento);
    // The selection call comes before the launch, and the counter is tested again after it. If the
    // cell was built at count 4 and the count is 5 when this returns, the button is not launched.
    i_cambia_celda_seleccionada(t->multitabla, t, &en, FALSO, FALSO, FALSO, FALSO);
    // The host's click callback may have replaced the grid meanwhile: its buttons are gone.
    if (contador != t->contador_regeneraciones || t->con_edicion_habilitada != CIERTO)
        return;
    i_lanza_boton(vobool, regen, t, &en, lanzar_evento_cambiado, dialogo);
}

// The block of a host-array button: the launch datum, table, array, element index, and the
// element function with its type's adapter.
struct DatosArray {
    // bloque_array stores null in this slot; its 8 bytes are why the table starts at offset 8.
    const void *dialogo;
    struct pntabla_t *pntabla;
    ArrPuntero *array;
    ULONG ind_elemento;
    // Both function pointers travel in a generic type. Each handler casts llama back to its own
    // signature: the destroying one takes a void **, the copying one takes a const void * and
    // returns the new item.
    vo_FPtr_generica llama;
    vo_FPtr_generica funcion;
};

// The index takes only 4 bytes at 24, so the function pointers sit at 28 and 36. This must mirror
// bloque_array field by field.
DatosArray datos_array(const vemospy_bloque_t *bloque)
{
    return {vemospy_lee_puntero(bloque, 0),
            static_cast<struct pntabla_t *>(vemospy_lee_puntero(bloque, 8)),
            static_cast<ArrPuntero *>(vemospy_lee_puntero(bloque, 16)),
            vemospy_lee_u32(bloque, 24),
            reinterpret_cast<vo_FPtr_generica>(vemospy_lee_puntero(bloque, 28)),
            reinterpret_cast<vo_FPtr_generica>(vemospy_lee_puntero(bloque, 36))};
}

// One layout serves deleting and copying; the handler given to callback_nousar_crea makes the
// difference. The block holds the array's address, not its elements, so the host's array must
// outlive the button.
vemospy_bloque_t *bloque_array(struct pntabla_t *pntabla, ArrPuntero *array, ULONG ind_elemento, void *llama,
                               vo_FPtr_generica funcion)
{
    return vemospy_parametro(6, 8, nullptr, 8, pntabla, 8, array, 4, ind_elemento, 8, llama, 8,
                             reinterpret_cast<void *>(funcion));
}

// The index fixed when the button was made may lie past the array by now (no fill function
// rebuilt the grid): refused.
bool indice_valido(const DatosArray &d)
{
    // The index is unsigned, so one comparison is enough: with 3 elements, 0 to 2 pass and 3 is
    // refused, and an empty array refuses every index. Callers test the array for null before they
    // get here.
    bool valido = d.ind_elemento < arr_NumElemsPuntero(d.array);
    i_ASSERT_TEXTO(valido, "ind_elemento < arr_NumElemsPuntero(array)");
    return valido;
}

// Deletes the element, then moves the focus so that it still fits the shorter table. CIERTO
// reports a change to i_lanza_boton, which turns it into a regeneration when the table has
// func_regenera_pntabla; a refused deletion returns FALSO.
VOBOOL borra_fila_array(const vemospy_bloque_t *bloque)
{
    DatosArray d = datos_array(bloque);
    if (d.pntabla == nullptr || d.array == nullptr || d.pntabla->con_edicion_habilitada != CIERTO || !indice_valido(d))
        return FALSO;
    // The destructor is put together again from its two stored halves. llama must get its original
    // type back, since calling a function through a different pointer type is undefined behaviour.
    vo_destructor_t destruye;
    destruye.llama = reinterpret_cast<void (*)(vo_FPtr_generica, void **)>(d.llama);
    destruye.funcion = d.funcion;
    nousar_arr_borrar_puntero(d.array, nullptr, d.ind_elemento, destruye);
    struct pntabla_t *t = d.pntabla;
    i_seleccion_t *s = t->seleccion;
    if (s->tipo_muestra_seleccion >= 1 && s->tipo_muestra_seleccion <= 3 && s->hay_foco == CIERTO) {
        // The grid has not been rebuilt, so n still counts the deleted row. With 5 rows, a focus
        // on row 4 moves to 3, while a focus on row 2 stays. With a single row nothing remains to
        // focus, and the focus is cleared.
        const ULONG n = i_num_filas(t->filas);
        ULONG fila = s->posicion_foco->ind_fila_ini;
        if (n <= 1)
            fila = ORV2_INDICE_NINGUNO;
        else if (fila == n - 1)
            fila = n - 2;
        // Recorded only: the regeneration that follows shows it.
        VOBOOL regenerando = t->se_esta_regenerando;
        t->se_esta_regenerando = CIERTO;
        if (fila == ORV2_INDICE_NINGUNO)
            i_set_posicion_foco(s, FALSO, nullptr);
        else
            pntabla_set_fila_seleccionada(t, fila);
        // The saved value is put back instead of FALSO, so a deletion launched while the flag was
        // already set leaves it set.
        t->se_esta_regenerando = regenerando;
    }
    return CIERTO;
}

// Appends a copy of the element at the end of the array, wherever the original stands, and selects
// it. When a check fails the array and the selection stay as they were and FALSO is returned.
VOBOOL copia_fila_array(const vemospy_bloque_t *bloque)
{
    DatosArray d = datos_array(bloque);
    i_ASSERT_TEXTO(d.funcion != nullptr, "(func_copia_item) != NULL");
    if (d.pntabla == nullptr || d.array == nullptr || d.funcion == nullptr ||
        d.pntabla->con_edicion_habilitada != CIERTO || !indice_valido(d))
        return FALSO;
    vo_copiador_t copia;
    copia.llama = reinterpret_cast<void *(*)(vo_FPtr_generica, const void *)>(d.llama);
    copia.funcion = d.funcion;
    void *item = copia(nousar_arr_get_puntero(d.array, nullptr, d.ind_elemento));
    nousar_arr_append_puntero(d.array, nullptr, item);
    // The count is read after the append, so minus 1 gives the new element: 4 elements become 5
    // and row 4 is selected. The array index serves directly as the row number.
    pntabla_set_fila_seleccionada(d.pntabla, arr_NumElemsPuntero(d.array) - 1);
    return CIERTO;
}

// Shared gate of the two array-button exports; false means no button is to be appended. A missing
// array or function is passed on to i_rechaza_celda, which needs a table, so the table is tested
// first. condicion is the text reported for a missing function.
bool argumentos_array(struct pntabla_t *pntabla, const ArrPuntero *array, vo_FPtr_generica funcion, const char *condicion)
{
    if (!i_hay_tabla(pntabla))
        return false;
    VO_ASSERT_NO_NULL(array);
    if (funcion == nullptr)
        error_interno(condicion, VO_ORIGEN, __LINE__, 0);
    if (array != nullptr && funcion != nullptr)
        return true;
    i_rechaza_celda(pntabla, nullptr);
    return false;
}

}  // namespace

namespace pntabla {

// Launches at most one callback and turns its answer into a kind of regeneration. A vobool answer
// can only lead to the kind that keeps the selection; a regen answer is itself the kind. A null
// table still gets its callback run, but nothing is regenerated.
void i_lanza_boton(Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen, struct pntabla_t *pntabla,
                   const i_posicion_t *posicion, VOBOOL lanzar_evento_cambiado, struct Dialogo_t *dialogo)
{
    ULONG tipo = i_TREGEN_NINGUNA;
    if (callback_boton_ret_vobool != nullptr) {
        VOBOOL cambiado = callback_nousar_lanza_vobool_dato(callback_boton_ret_vobool, dialogo);
        // Without func_regenera_pntabla the kind stays i_TREGEN_NINGUNA, whatever the callback
        // answered. With it, regenerar_siempre_tras_boton makes even a FALSO answer regenerate.
        if (pntabla != nullptr && pntabla->func_regenera_pntabla != nullptr &&
            (cambiado == CIERTO || pntabla->regenerar_siempre_tras_boton == CIERTO))
            tipo = i_TREGEN_TABLA_CONSERVANDO_SELECCION;
    } else if (callback_boton_ret_regen != nullptr) {
        tipo = callback_nousar_lanza_ulong_dato(callback_boton_ret_regen, dialogo);
    }
    if (tipo == i_TREGEN_NINGUNA || pntabla == nullptr)
        return;
    // The functions below receive this local copy, so their position survives a regeneration that
    // drops the cell. The caller's posicion must have outlived the host's callback, which has
    // already run; click_celda and i_lanza_boton_celda pass locals for that reason.
    i_posicion_t copia{};
    const i_posicion_t *en = nullptr;
    if (posicion != nullptr) {
        copia = *posicion;
        en = &copia;
    }
    // The changed-data function replaces the panel regeneration instead of adding to it. The panel
    // function is the fallback when the flag is off, there is no position or no such function is
    // set.
    if (lanzar_evento_cambiado == CIERTO && en != nullptr && pntabla->func_lanza_evento_cambiado_dato != nullptr)
        pntabla->func_lanza_evento_cambiado_dato(pntabla, en, tipo, FALSO, dialogo);
    else if (pntabla->func_regenera_panel_tabla != nullptr)
        pntabla->func_regenera_panel_tabla(pntabla, tipo, en);
}

// Only addresses go into the block, so the table and the callbacks must exist for as long as the
// button can be pressed. A null table is allowed, as accion_boton_barra handles it.
struct ReceptorAccion_t *i_receptor_boton_barra(struct pntabla_t *pntabla, Callback *callback_boton_ret_vobool,
                                                Callback *callback_boton_ret_regen)
{
    return rcpaccion_creaConDato(accion_boton_barra,
                                 vemospy_parametro(3, 8, pntabla, 8, callback_boton_ret_vobool, 8, callback_boton_ret_regen));
}

// The counter is stored by value but the cell's position as a pointer. click_celda dereferences
// that pointer only once the counters match, so the cell must live as long as its grid does. A
// null comp gets no receptor.
void i_anade_receptor_click_celda(struct Componente_t *comp, struct pntabla_t *pntabla, const i_celda_t *celda,
                                  Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen,
                                  VOBOOL lanzar_evento_cambiado)
{
    if (comp == nullptr)
        return;
    comp_anadeReceptorRaton(
        comp, rcpraton_creaConDato(click_celda, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr,
                                   vemospy_parametro(6, 8, pntabla, 4, pntabla->contador_regeneraciones, 8, celda->posicion,
                                                     8, callback_boton_ret_vobool, 8, callback_boton_ret_regen, 2,
                                                     lanzar_evento_cambiado)));
}

// An i_BOTON cell keeps its callbacks in its own button object, other kinds keep them in the
// datum. The cell's datum must not be null. An empty result makes i_lanza_boton do nothing.
i_callbacks_boton_t i_callbacks_boton_celda(const i_celda_t *celda)
{
    const i_dato_t *dato = celda->dato;
    if (dato->tipo_dato == i_BOTON) {
        i_ASSERT_TEXTO(dato->entidad.dato_boton != nullptr, "(celda->dato->entidad.dato_boton) != NULL");
        if (dato->entidad.dato_boton == nullptr)
            return {};
        return {dato->entidad.dato_boton->callback_boton_ret_vobool, dato->entidad.dato_boton->callback_boton_ret_regen};
    }
    return {dato->callback_boton_ret_vobool, dato->callback_boton_ret_regen};
}

// Picks the edit button for a cell that may span several rows, and answers only when those rows
// hold exactly one distinct button. None, or a choice between several, gives an empty result.
i_callbacks_boton_t i_callbacks_boton_editar_fila(struct pntabla_t *pntabla, const i_celda_t *celda)
{
    const auto &por_fila = i_estado(pntabla)->botones_editar_por_fila;
    const i_celda_t *unico = nullptr;
    ULONG num = 0;
    for (ULONG f = celda->posicion->ind_fila_ini; f <= celda->posicion->ind_fila_fin; ++f) {
        auto it = por_fila.find(f);
        if (it == por_fila.end())
            continue;
        // A button listed under rows 2 and 3 must count once, so it is compared with the last one
        // seen. That is enough because only a count of 1 matters: the sequence A, B, A counts 3
        // and is refused just as 2 would be.
        for (const i_celda_t *boton : it->second)
            if (boton != unico) {
                unico = boton;
                ++num;
            }
    }
    if (num != 1)
        return {};
    return {unico->dato->callback_boton_ret_vobool, unico->dato->callback_boton_ret_regen};
}

// CIERTO means that a button cell was found at that place and handed to i_lanza_boton, not that
// its callback reported a change.
VOBOOL i_lanza_boton_celda(struct pntabla_t *pntabla, ULONG fila, ULONG columna, struct Dialogo_t *dialogo)
{
    const i_celda_t *celda = i_busca_celda(pntabla->celdas, fila, columna);
    if (celda == nullptr || celda->dato == nullptr)
        return FALSO;
    if (celda->dato->tipo_dato != i_BOTON && celda->dato->tipo_dato != i_BOTON_EDITAR)
        return FALSO;
    i_callbacks_boton_t c = i_callbacks_boton_celda(celda);
    // Copied before the launch, since the host's callback may lead to the cell's destruction; the
    // cell is not touched afterwards.
    const i_posicion_t posicion = *celda->posicion;
    i_lanza_boton(c.vobool, c.regen, pntabla, &posicion, FALSO, dialogo);
    return CIERTO;
}

// The host's double-click callback wins over the button column, and the two are not meant to be
// set together. The result is also written to lanzado, which may be null. Without a position the
// column path is skipped.
VOBOOL i_lanza_doble_click(struct pntabla_t *pntabla, const i_posicion_t *posicion, struct Dialogo_t *dialogo,
                           VOBOOL *lanzado)
{
    const i_seleccion_t *s = pntabla->seleccion;
    VOBOOL r = FALSO;
    if (s->callback_doble_click_fila_selec != nullptr) {
        i_ASSERT_TEXTO(s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc == ORV2_INDICE_NINGUNO,
                       "pntabla->seleccion->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc == ULONG_MAX");
        callback_nousar_lanza_void(s->callback_doble_click_fila_selec);
        r = CIERTO;
    } else if (s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc != ORV2_INDICE_NINGUNO && posicion != nullptr) {
        // The first row of the position decides: a double click on a cell spanning rows 3 to 5
        // launches the button in row 3.
        r = i_lanza_boton_celda(pntabla, posicion->ind_fila_ini, s->ind_columna_con_boton_lanzar_al_hacer_doble_click_opc,
                                dialogo);
    }
    if (lanzado != nullptr)
        *lanzado = r;
    return r;
}

}  // namespace pntabla

extern "C" {

// The arguments are checked before the callback is created, so a refused call has no callback to
// release. The button deletes by index, so ind_elemento must be the element's place in the array
// when the grid is built.
void pntabla_nousar_append_dato_boton_borrar_array(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen, ArrPuntero *array,
                                                   ULONG ind_elemento, vo_destructor_t destruye)
{
    if (!argumentos_array(pntabla, array, destruye.funcion, "(destruye) != NULL"))
        return;
    Callback *callback = callback_nousar_crea(
        borra_fila_array, bloque_array(pntabla, array, ind_elemento, reinterpret_cast<void *>(destruye.llama),
                                       destruye.funcion));
    pntabla_append_dato_boton_borrar_en_bloque(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, modo_imagen, &callback);
}

// Takes the same path as the delete button, but stores the copier's adapter in the block. It must
// therefore be paired with copia_fila_array, which casts that adapter back to the copying
// signature.
void pntabla_nousar_append_dato_boton_copiar_array(struct pntabla_t *pntabla, ULONG fila_ini, ULONG colu_ini,
                                                   ULONG fila_fin, ULONG colu_fin, ULONG modo_imagen, ArrPuntero *array,
                                                   ULONG ind_elemento, vo_copiador_t func_copia_item)
{
    if (!argumentos_array(pntabla, array, func_copia_item.funcion, "(func_copia_item) != NULL"))
        return;
    Callback *callback = callback_nousar_crea(
        copia_fila_array, bloque_array(pntabla, array, ind_elemento, reinterpret_cast<void *>(func_copia_item.llama),
                                       func_copia_item.funcion));
    pntabla_append_dato_boton_copiar_en_bloque(pntabla, fila_ini, colu_ini, fila_fin, colu_fin, modo_imagen, &callback);
}

}  // extern "C"
