// The enumeration value: its object and options, its toolbar panel of one drop-down button,
// the choice of an option, and what the panel's destruction leaves behind.
#define VO_ORIGEN "tbdatenu (ORVANES2.DLL)"

#include "../tbdatbol/activo.h"

#include <orvanes2/tbdatenu.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <string>
#include <vector>

namespace tbdatenu {

// One option, owned by the object until a panel's destruction drops it.
struct i_opcion_t {
    // Given to the menu option as its identifier; empty when the host passed null.
    std::string id;
    WCHAR *texto = nullptr;    // owned
    WCHAR *tooltip = nullptr;  // owned
    ULONG valor = 0;
    Imagen_t *icono = nullptr;  // owned
};

// The structure has no destructor, so its three pointers are freed here and must be freed once per
// option. Copying an i_opcion_t copies the pointers, not what they point to.
void i_destruye_opcion(i_opcion_t &opcion)
{
    widestr_destruye(&opcion.texto);
    widestr_destruye(&opcion.tooltip);
    imagen_destruye(&opcion.icono);
}

}  // namespace tbdatenu

// Holds one ULONG value chosen from a list of options. The host creates it, adds the options, and
// then builds a panel that shows them in a drop-down whose icon is that of the pressed option.
// Choosing an option or setting the value moves the pressed mark. Destroying the panel empties the
// option list, so another panel needs the options added again. The object must stay at its address
// while the panel lives, because the handlers hold pointers to it and to its pressed index.
struct tbdatenu_t {
    ULONG valor = 0;
    // Index into both opciones and opciones_botones, which keep the same order, or
    // VO_ULONG_NINGUNO when no option is pressed.
    ULONG ind_boton_pulsado_actual = VO_ULONG_NINGUNO;
    VOBOOL hay_panel_creado = FALSO;
    bool huerfano = false;  // the host destroyed it; the panel frees it
    std::vector<tbdatenu::i_opcion_t> opciones;
    // The panel's, while it exists:
    const Callback *callback_panel_activo = nullptr;
    ArbMenu_t *menu_botones = nullptr;                    // the drop-down
    std::vector<ArbMenu_t *> *opciones_botones = nullptr;  // its options, borrowed from the tree
};

namespace tbdatenu {
namespace {

bool i_comprueba_tbar_enum(const tbdatenu_t *tbar_enum)
{
    VO_ASSERT_NO_NULL(tbar_enum);
    return tbar_enum != nullptr;
}

// Clearing the vector alone would lose the texts and icons, because its elements hold raw
// pointers; each option is therefore destroyed first.
void i_vacia_opciones(tbdatenu_t *tbar_enum)
{
    for (i_opcion_t &opcion : tbar_enum->opciones)
        i_destruye_opcion(opcion);
    tbar_enum->opciones.clear();
}

// Needs a non-null object. The options go first, since they can no longer be reached once the
// object is freed.
void i_libera(tbdatenu_t **tbar_enum)
{
    i_vacia_opciones(*tbar_enum);
    vemospy_libera(tbar_enum);
}

// Marks the option, gives the drop-down a copy of its icon and records the index. It does not
// release the option pressed before, so callers that change the choice run i_suelta_pulsado first.
void i_pulsa_boton_tbar_enum(ArbMenu_t *opcion, ArbMenu_t *menu, ULONG indice, ULONG *ind_boton_pulsado_actual)
{
    VO_ASSERT_NO_NULL(ind_boton_pulsado_actual);
    if (ind_boton_pulsado_actual == nullptr)
        return;
    arbmenu_setPulsado(opcion, CIERTO);
    arbmenu_setIcono(menu, imagen_copia_opcional(arbmenu_get_icono(opcion)));
    *ind_boton_pulsado_actual = indice;
}

// Releases the option at the recorded index but leaves the index itself unchanged. It must run
// before i_pulsa_boton_tbar_enum overwrites that index, or the old option would stay pressed.
void i_suelta_pulsado(tbdatenu_t *tbar_enum)
{
    ULONG pulsado = tbar_enum->ind_boton_pulsado_actual;
    // Nothing is pressed before the first choice when no option had the value.
    if (pulsado != VO_ULONG_NINGUNO && pulsado < tbar_enum->opciones_botones->size())
        arbmenu_setPulsado((*tbar_enum->opciones_botones)[pulsado], FALSO);
}

// Block: the option's value (4), the object (8), the options (8), the option's index (4), the
// address of the pressed index (8), the drop-down (8), the two change callbacks (8 each).
void i_selecciona_boton_tbar_enum(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The entries are packed without padding, so the 4-byte values shift the pointers after them:
    // sizes 4, 8, 8, 4, 8, 8, 8, 8 give offsets 0, 4, 12, 20, 24, 32, 40 and 48. Any change to the
    // block in i_crea_menu_botones_grupo must be repeated here.
    ULONG valor = vemospy_lee_u32(bloque, 0);
    auto *dato = static_cast<tbdatenu_t *>(vemospy_lee_puntero(bloque, 4));
    auto *opciones = static_cast<std::vector<ArbMenu_t *> *>(vemospy_lee_puntero(bloque, 12));
    ULONG indice = vemospy_lee_u32(bloque, 20);
    auto *ind_pulsado = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 24));
    auto *menu = static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 32));
    auto *antes = static_cast<const Callback *>(vemospy_lee_puntero(bloque, 40));
    auto *despues = static_cast<const Callback *>(vemospy_lee_puntero(bloque, 48));
    VO_ASSERT_NO_NULL(ind_pulsado);
    VO_ASSERT_NO_NULL(dato);
    // Checked before either callback runs, so a rejected choice changes nothing and the host hears
    // of nothing.
    if (ind_pulsado == nullptr || dato == nullptr || opciones == nullptr || indice >= opciones->size())
        return;
    // Runs while the old value is still stored. Going from 3 to 5, a host that reads the value
    // gets 3 in this callback and 5 in the later one. Choosing the option already pressed runs
    // both callbacks too.
    if (antes != nullptr)
        callback_nousar_lanza_void(antes);
    dato->valor = valor;
    i_suelta_pulsado(dato);
    i_pulsa_boton_tbar_enum((*opciones)[indice], menu, indice, ind_pulsado);
    if (despues != nullptr)
        callback_nousar_lanza_void(despues);
}

// Block: the object. Drops the options, which served this panel only.
void i_panel_destruido_tbar_enum(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *dato = static_cast<tbdatenu_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return;
    // These fields pointed into the panel or described it, so they return to their initial state
    // and the public functions treat the object as having no panel.
    dato->hay_panel_creado = FALSO;
    dato->menu_botones = nullptr;
    dato->opciones_botones = nullptr;
    dato->callback_panel_activo = nullptr;
    dato->ind_boton_pulsado_actual = VO_ULONG_NINGUNO;
    // Also lets tbdatenu_nousar_destruye find the list empty afterwards, which is what it expects.
    i_vacia_opciones(dato);
    if (dato->huerfano)
        i_libera(&dato);
}

// Deletes only the vector of pointers and clears the caller's pointer.
void i_destruye_array_opciones(std::vector<ArbMenu_t *> **opciones)
{
    // The options themselves belong to the menu tree.
    delete *opciones;
    *opciones = nullptr;
}

// Gives widestr_destruye the WCHAR ** signature under which the panel registers its two texts.
void i_libera_texto(WCHAR **texto)
{
    widestr_destruye(texto);
}

// Takes over what the host's pointer holds. A null address counts as an absent argument and gives
// null, so optional arguments need no test at each call.
template <typename T>
T *i_toma(T **puntero)
{
    return puntero != nullptr ? static_cast<T *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(puntero)))
                              : nullptr;
}

// Builds the drop-down with one entry per option and presses the one that matches the current
// value. The caller must have created opciones_botones already, because the entries are appended
// to it and its address goes into every handler's block.
ArbMenu_t *i_crea_menu_botones_grupo(tbdatenu_t *dato, const WCHAR *texto_menu, const WCHAR *ayuda,
                                     const Callback *antes, const Callback *despues)
{
    ArbMenu_t *menu = arbmenu_creaMenuEx_u("id_menu_botones_grupo", u"", 0, texto_menu);
    arbmenu_setAyuda_u(menu, ayuda);
    ULONG num_botones = static_cast<ULONG>(dato->opciones.size());
    // A drop-down is expected to offer a choice, so fewer than two options are reported.
    VO_ASSERT(num_botones > 1);
    // Stays at none when no option has the current value; then nothing is pressed until a choice
    // is made or a matching value is set.
    dato->ind_boton_pulsado_actual = VO_ULONG_NINGUNO;
    for (ULONG i = 0; i < num_botones; ++i) {
        const i_opcion_t &o = dato->opciones[i];
        // Each option gets its own 56-byte block with its value and index copied in. The pressed
        // index goes in by address, because it changes while the panel lives.
        ReceptorAccion_t *receptor = rcpaccion_creaConDato(
            i_selecciona_boton_tbar_enum,
            vemospy_parametro(8, 4, o.valor, 8, dato, 8, dato->opciones_botones, 4, i, 8,
                              &dato->ind_boton_pulsado_actual, 8, menu, 8, antes, 8, despues));
        // The option receives a copy of the icon, since the original stays with the object and is
        // freed by i_destruye_opcion.
        ArbMenu_t *opcion = arbmenu_creaOpcionConVisibilidad_u(o.id.c_str(), o.texto, receptor, 0, 0,
                                                               imagen_copia(o.icono), o.tooltip, CIERTO,
                                                               tbdatbol::i_panel_activo_segun_callback, 0);
        // Appended in loop order, so that position i here matches dato->opciones[i]; the handlers
        // and tbdatenu_nousar_set_valor rely on that match.
        dato->opciones_botones->push_back(opcion);
        arbmenu_anade(menu, opcion);
        if (o.valor == dato->valor)
            i_pulsa_boton_tbar_enum(opcion, menu, i, &dato->ind_boton_pulsado_actual);
    }
    return menu;
}

}  // namespace
}  // namespace tbdatenu

using namespace tbdatenu;

extern "C" {

// The value need not belong to any option yet, as options are added afterwards. Returns null when
// the allocation gives none.
struct tbdatenu_t *tbdatenu_nousar_crea(ULONG valor)
{
    tbdatenu_t *tbar_enum = vemospy_nuevo<tbdatenu_t>(VO_ORIGEN, __LINE__);
    if (tbar_enum != nullptr)
        tbar_enum->valor = valor;
    return tbar_enum;
}

// Adds an option at the end of the list, which fixes its place in the drop-down. The texts and
// icon are consumed even when the option is rejected.
void tbdatenu_nousar_anade_boton(struct tbdatenu_t *tbar_enum, ULONG valor, const char *id, WCHAR **texto,
                                 WCHAR **tooltip, struct Imagen_t **icono)
{
    i_opcion_t opcion;
    opcion.valor = valor;
    opcion.id = id != nullptr ? id : "";
    opcion.texto = i_toma(texto);
    opcion.tooltip = i_toma(tooltip);
    VO_ASSERT_NO_NULL(icono);
    opcion.icono = i_toma(icono);
    // The address of the icon is required, while a null address for either text is accepted and
    // leaves that text null.
    bool valido = i_comprueba_tbar_enum(tbar_enum) && icono != nullptr;
    if (valido && tbar_enum->hay_panel_creado == CIERTO) {
        // The live menu would no longer match the options.
        VO_ASSERT(tbar_enum->hay_panel_creado == FALSO);
        valido = false;
    }
    if (!valido) {
        i_destruye_opcion(opcion);
        return;
    }
    // The move copies the raw pointers, so the vector's element is now their owner and the local
    // must not be passed to i_destruye_opcion.
    tbar_enum->opciones.push_back(std::move(opcion));
}

// Takes over its five arguments before checking the object, so that both roads out settle their
// ownership: freed here on failure, tied to the panel's component on success.
struct Panel_t *tbdatenu_nousar_panel_popup_boton_grupo(struct tbdatenu_t *tbar_enum, WCHAR **texto_menu,
                                                        WCHAR **ayuda, Callback **callback_antes_cambio,
                                                        Callback **callback_despues_cambio,
                                                        Callback **callback_panel_activo)
{
    WCHAR *texto = i_toma(texto_menu);
    WCHAR *ayuda_propia = i_toma(ayuda);
    Callback *antes = i_toma(callback_antes_cambio);
    Callback *despues = i_toma(callback_despues_cambio);
    Callback *activo = i_toma(callback_panel_activo);
    bool valido = i_comprueba_tbar_enum(tbar_enum);
    // A second panel would replace opciones_botones and menu_botones while the first panel's
    // handlers still use the old ones.
    if (valido && tbar_enum->hay_panel_creado == CIERTO) {
        VO_ASSERT(tbar_enum->hay_panel_creado == FALSO);
        valido = false;
    }
    if (!valido) {
        widestr_destruye(&texto);
        widestr_destruye(&ayuda_propia);
        callback_nousar_destruye(&antes);
        callback_nousar_destruye(&despues);
        callback_nousar_destruye(&activo);
        return nullptr;
    }
    tbar_enum->callback_panel_activo = activo;
    // Created before the menu because the option handlers store this pointer while the menu is
    // being built.
    tbar_enum->opciones_botones = new std::vector<ArbMenu_t *>;
    ArbMenu_t *menu = i_crea_menu_botones_grupo(tbar_enum, texto, ayuda_propia, antes, despues);
    tbar_enum->menu_botones = menu;
    // The outer tree has the drop-down as its one child, so the toolbar shows a single button.
    // Only this tree is registered for destruction below; the drop-down and its options go with
    // it.
    ArbMenu_t *arbol = arbmenu_creaMenu("id_menu_para_popup_botones_grupo", "");
    arbmenu_anade(arbol, menu);

    Panel_t *panel = pnpanel_panel_toolbar_menu(arbol);
    Componente_t *comp = panel_getComp(panel);
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, i_panel_destruido_tbar_enum,
                                                     vemospy_parametro(1, 8, tbar_enum)));
    // The menu text and help text are kept until the panel is destroyed, as are the tree, the
    // option array and the callbacks that are not null.
    comp_destruyeDato(comp, "WCHAR *", texto, i_libera_texto);
    comp_destruyeDato(comp, "WCHAR *", ayuda_propia, i_libera_texto);
    comp_destruyeDato(comp, "struct ArbolMenu_t *", arbol, arbmenu_destruye);
    comp_destruyeDato(comp, "ArrEstructura(ArbolMenu_t) *", tbar_enum->opciones_botones, i_destruye_array_opciones);
    if (antes != nullptr)
        comp_destruyeDato(comp, "struct Callback(void) *", antes, callback_nousar_destruye);
    if (despues != nullptr)
        comp_destruyeDato(comp, "struct Callback(void) *", despues, callback_nousar_destruye);
    if (activo != nullptr)
        comp_destruyeDato(comp, tbdatbol::i_TIPO_CALLBACK_ACTIVO, activo, callback_nousar_destruye);
    // Raised once everything is built; from here adding options is refused and setting the value
    // also updates the drop-down.
    tbar_enum->hay_panel_creado = CIERTO;
    return panel;
}

ULONG tbdatenu_nousar_get_valor(const struct tbdatenu_t *tbar_enum)
{
    // The 0 for a null object can also be a real value, so it does not tell the two cases apart.
    return i_comprueba_tbar_enum(tbar_enum) ? tbar_enum->valor : 0;
}

// Stores the value and, with a panel, moves the pressed mark and the drop-down's icon to the
// matching option. Neither change callback is run.
void tbdatenu_nousar_set_valor(struct tbdatenu_t *tbar_enum, ULONG valor)
{
    if (!i_comprueba_tbar_enum(tbar_enum))
        return;
    tbar_enum->valor = valor;
    if (tbar_enum->hay_panel_creado != CIERTO)
        return;
    ULONG ind_boton_nuevo = VO_ULONG_NINGUNO;
    // The first match wins: with option values 5, 7 and 7, setting 7 presses index 1.
    for (ULONG i = 0; i < tbar_enum->opciones.size(); ++i)
        if (tbar_enum->opciones[i].valor == valor) {
            ind_boton_nuevo = i;
            break;
        }
    // The value is already stored at this point, so one that no option has is reported but kept,
    // and the code below shows the drop-down with nothing pressed.
    if (ind_boton_nuevo == VO_ULONG_NINGUNO)
        error_interno("ind_boton_nuevo != ULONG_MAX", VO_ORIGEN, __LINE__, 0);
    // Done before both exits, because the old option must be released whether or not another takes
    // its place.
    i_suelta_pulsado(tbar_enum);
    if (ind_boton_nuevo == VO_ULONG_NINGUNO || ind_boton_nuevo >= tbar_enum->opciones_botones->size()) {
        // No option has it: none is shown pressed.
        tbar_enum->ind_boton_pulsado_actual = VO_ULONG_NINGUNO;
        arbmenu_setIcono(tbar_enum->menu_botones, nullptr);
        return;
    }
    i_pulsa_boton_tbar_enum((*tbar_enum->opciones_botones)[ind_boton_nuevo], tbar_enum->menu_botones,
                            ind_boton_nuevo, &tbar_enum->ind_boton_pulsado_actual);
}

// Re-evaluates the whole drop-down through the same helper as the switch value, since its options
// share that activity function. Does nothing without a panel.
void tbdatenu_nousar_actualiza_activacion_panel(struct tbdatenu_t *tbar_enum)
{
    if (i_comprueba_tbar_enum(tbar_enum) && tbar_enum->hay_panel_creado == CIERTO)
        tbdatbol::i_actualiza_activacion(tbar_enum->menu_botones, tbar_enum->callback_panel_activo);
}

void tbdatenu_nousar_destruye(struct tbdatenu_t **tbar_enum)
{
    VO_ASSERT_NO_NULL(tbar_enum);
    if (tbar_enum == nullptr || *tbar_enum == nullptr)
        return;
    if ((*tbar_enum)->hay_panel_creado == CIERTO) {
        // Its panel would write into it later: the panel frees it when it goes.
        VO_ASSERT((*tbar_enum)->hay_panel_creado == FALSO);
        (*tbar_enum)->huerfano = true;
        *tbar_enum = nullptr;
        return;
    }
    // Options are dropped by the panel's destruction, so any left here mean that no panel was
    // destroyed since they were added. Adding three and destroying the object without a panel is
    // reported, and i_libera still frees the three.
    if (!(*tbar_enum)->opciones.empty())
        error_interno("arr_NumElemsCADENA((*tbar_enum)->ids_botones) == 0", VO_ORIGEN, __LINE__, 0);
    i_libera(tbar_enum);
}

}  // extern "C"
