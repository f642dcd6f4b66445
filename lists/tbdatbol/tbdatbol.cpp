// The switch value: its object, its toolbar panel of one button, the click that toggles it,
// and the orphan left to its panel when the host destroys the object first.
#define VO_ORIGEN "tbdatbol (ORVANES2.DLL)"

#include "activo.h"

#include <orvanes2/tbdatbol.h>

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

// Keeps one CIERTO/FALSO value and shows it as a single toolbar button whose icon and tooltip
// follow the value. The host creates the object, builds one panel at a time from it, and reads or
// sets the value with or without a panel. A click inverts the value, redraws the button and then
// runs the host's post-change callback. The panel owns the texts, icons and callbacks, while the
// object borrows them and uses them only while hay_panel_creado is CIERTO. When either side is
// destroyed, that flag and huerfano decide which one frees the object.
struct tbdatbol_t {
    VOBOOL valor = FALSO;
    VOBOOL hay_panel_creado = FALSO;
    bool huerfano = false;                      // the host destroyed it; the panel frees it
    ArbMenu_t *opcion = nullptr;                // borrowed from the panel's tree, while it exists
    const char *tooltip_cierto = nullptr;       // the panel's, while it exists
    const Imagen_t *icono_cierto = nullptr;     // the panel's
    const char *tooltip_falso = nullptr;        // the panel's
    const Imagen_t *icono_falso = nullptr;      // the panel's
    const Callback *callback_panel_activo = nullptr;  // the panel's; may be null
};

namespace tbdatbol {
namespace {

// Reports a null object and also answers false, so each public function can take its neutral exit
// if execution goes on after the assertion.
bool i_comprueba_tbar_bool(const tbdatbol_t *tbar_bool)
{
    VO_ASSERT_NO_NULL(tbar_bool);
    return tbar_bool != nullptr;
}

// Frees the object alone. Its text, icon and callback pointers are borrowed from the panel, so
// freeing them here would free them twice.
void i_libera(tbdatbol_t **tbar_bool)
{
    vemospy_libera(tbar_bool);
}

// Only CIERTO selects the first text; any other value selects the second. The result is borrowed,
// not a copy.
const char *i_tooltip(VOBOOL valor, const char *cierto, const char *falso)
{
    return valor == CIERTO ? cierto : falso;
}

// Returns the stored icon itself, so callers copy it before handing it to a component or option.
// The original has to survive for the next change of value.
const Imagen_t *i_icono(VOBOOL valor, const Imagen_t *cierto, const Imagen_t *falso)
{
    return valor == CIERTO ? cierto : falso;
}

// Block: the object, tooltip_cierto, icono_cierto, tooltip_falso, icono_falso, the post-change
// callback (8 bytes each).
void i_cambia_valor_tbar_bool(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // The offsets must match the order and sizes given to vemospy_parametro in
    // tbdatbol_crea_boton_interruptor. Six entries of 8 bytes start at 0, 8, 16, 24, 32 and 40.
    auto *dato = static_cast<tbdatbol_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return;
    auto *tooltip_cierto = static_cast<const char *>(vemospy_lee_puntero(bloque, 8));
    auto *icono_cierto = static_cast<const Imagen_t *>(vemospy_lee_puntero(bloque, 16));
    auto *tooltip_falso = static_cast<const char *>(vemospy_lee_puntero(bloque, 24));
    auto *icono_falso = static_cast<const Imagen_t *>(vemospy_lee_puntero(bloque, 32));
    auto *post_cambio = static_cast<const Callback *>(vemospy_lee_puntero(bloque, 40));
    // The new value is stored before the button is redrawn and before the callback runs, so a host
    // that calls tbdatbol_get_valor from the callback reads the new state. From FALSO, one click
    // stores CIERTO and shows icono_cierto and tooltip_cierto.
    dato->valor = dato->valor == CIERTO ? FALSO : CIERTO;
    // Headless, the toolbar button is the option itself.
    Componente_t *boton = evtaccion_getComponente(evento);
    comp_setIcono(boton, imagen_copia(i_icono(dato->valor, icono_cierto, icono_falso)));
    comp_setToolTip(boton, i_tooltip(dato->valor, tooltip_cierto, tooltip_falso));
    if (post_cambio != nullptr)
        callback_nousar_lanza_void(post_cambio);
}

// Block: the object. Frees an object that the host destroyed while the panel lived.
void i_panel_destruido_tbar_bool(EventoComp_t *, const vemospy_bloque_t *bloque)
{
    auto *dato = static_cast<tbdatbol_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(dato);
    if (dato == nullptr)
        return;
    // The tooltip and icon pointers are left as they are, because tbdatbol_set_valor reads them
    // only while this flag is CIERTO. With the flag down the host may build another panel or
    // destroy the object directly.
    dato->hay_panel_creado = FALSO;
    dato->opcion = nullptr;
    dato->callback_panel_activo = nullptr;
    if (dato->huerfano)
        i_libera(&dato);
}

// Gives vemostr_destruye the exact char ** signature under which the panel's tooltips are
// registered for destruction.
void i_libera_texto(char **texto)
{
    vemostr_destruye(texto);
}

}  // namespace
}  // namespace tbdatbol

using namespace tbdatbol;

extern "C" {

// The object starts without a panel. Returns null when the allocation gives none; otherwise the
// host owns it until tbdatbol_destruye.
struct tbdatbol_t *tbdatbol_crea(VOBOOL valor)
{
    tbdatbol_t *tbar_bool = vemospy_nuevo<tbdatbol_t>(VO_ORIGEN, __LINE__);
    if (tbar_bool != nullptr)
        tbar_bool->valor = valor;
    return tbar_bool;
}

// Builds the option, its menu and the panel, then ties every resource to the panel's component.
// The arguments are consumed whether or not the call succeeds; on failure they are freed and null
// is returned.
struct Panel_t *tbdatbol_crea_boton_interruptor(struct tbdatbol_t *tbar_bool, char **tooltip_cierto,
                                                char **tooltip_falso, char **texto_ayuda,
                                                struct Imagen_t **icono_cierto, struct Imagen_t **icono_falso,
                                                Callback **callback_post_cambio, Callback **callback_panel_activo)
{
    bool valido = i_comprueba_tbar_bool(tbar_bool);
    VO_ASSERT_NO_NULL(texto_ayuda);
    VO_ASSERT_NO_NULL(callback_post_cambio);
    VO_ASSERT_NO_NULL(callback_panel_activo);
    // The addresses of the help text and both callbacks are required, but the callbacks they point
    // to may be null, as the tests further down allow.
    valido = valido && texto_ayuda != nullptr && callback_post_cambio != nullptr && callback_panel_activo != nullptr;
    // One object serves one panel at a time. A second one would overwrite the borrowed pointers of
    // the first, and both panels would report their destruction to the same object.
    if (valido && tbar_bool->hay_panel_creado == CIERTO) {
        VO_ASSERT(tbar_bool->hay_panel_creado == FALSO);
        valido = false;
    }
    // Ownership is taken even when valido is already false, so that the failure branch has
    // everything in hand to free.
    char *cierto = static_cast<char *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(tooltip_cierto)));
    Imagen_t *icono_si =
        static_cast<Imagen_t *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(icono_cierto)));
    char *falso = static_cast<char *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(tooltip_falso)));
    Imagen_t *icono_no =
        static_cast<Imagen_t *>(vemospy_nousar_asigna_doble_puntero_no_null(reinterpret_cast<void **>(icono_falso)));
    Callback *activo = callback_panel_activo != nullptr
                           ? static_cast<Callback *>(vemospy_nousar_asigna_doble_puntero(
                                 reinterpret_cast<void **>(callback_panel_activo)))
                           : nullptr;
    if (!valido) {
        vemostr_destruye(&cierto);
        vemostr_destruye(&falso);
        imagen_destruye(&icono_si);
        imagen_destruye(&icono_no);
        callback_nousar_destruye(&activo);
        if (texto_ayuda != nullptr)
            vemostr_destruye(texto_ayuda);
        // Nobody owns it on this road: it goes, and the host's pointer with it.
        if (callback_post_cambio != nullptr)
            callback_nousar_destruye(callback_post_cambio);
        return nullptr;
    }
    // Read only after validation, since callback_post_cambio itself may be null before that point.
    Callback *post_cambio = *callback_post_cambio;  // the panel's from now on; the pointer stays
    tbar_bool->tooltip_cierto = cierto;
    tbar_bool->icono_cierto = icono_si;
    tbar_bool->tooltip_falso = falso;
    tbar_bool->icono_falso = icono_no;
    tbar_bool->callback_panel_activo = activo;

    // The click handler gets all it needs in this block, in the order it reads back: object, true
    // text, true icon, false text, false icon, callback.
    ReceptorAccion_t *receptor = rcpaccion_creaConDato(
        i_cambia_valor_tbar_bool,
        vemospy_parametro(6, 8, tbar_bool, 8, cierto, 8, icono_si, 8, falso, 8, icono_no, 8, post_cambio));
    VOBOOL valor = tbar_bool->valor;
    // The option starts with the look of the current value. It receives a copy of the icon because
    // icono_si and icono_no are copied again at each change and are destroyed separately with the
    // panel.
    ArbMenu_t *opcion = arbmenu_creaOpcionConVisibilidad("id_boton_interruptor", "", receptor, 0,
                                                         imagen_copia_opcional(i_icono(valor, icono_si, icono_no)),
                                                         i_tooltip(valor, cierto, falso), FALSO,
                                                         i_panel_activo_segun_callback, 0);
    tbar_bool->opcion = opcion;
    arbmenu_setAyuda(opcion, *texto_ayuda);
    // The help text is freed as soon as the option has been given it, unlike the tooltips, which
    // must last as long as the panel because every change of value picks one of them.
    vemostr_destruye(texto_ayuda);
    ArbMenu_t *menu = arbmenu_creaMenu("id_menu_interruptor", "");
    arbmenu_anade(menu, opcion);

    Panel_t *panel = pnpanel_panel_toolbar_menu(menu);
    Componente_t *comp = panel_getComp(panel);
    // This receiver tells the object that its panel is gone; without it hay_panel_creado would
    // stay CIERTO and an orphan would never be freed.
    comp_anadeReceptorComp(comp, rcpcomp_creaConDato(COMP_EVENTO_DESTRUIDO, i_panel_destruido_tbar_bool,
                                                     vemospy_parametro(1, 8, tbar_bool)));
    // From here the component destroys the menu, icons, texts and callbacks. The option is not
    // registered by itself because it hangs from the menu.
    comp_destruyeDato(comp, "struct ArbolMenu_t *", menu, arbmenu_destruye);
    comp_destruyeDato(comp, "struct Imagen_t *", icono_si, imagen_destruye);
    comp_destruyeDato(comp, "struct Imagen_t *", icono_no, imagen_destruye);
    comp_destruyeDato(comp, "char *", cierto, i_libera_texto);
    comp_destruyeDato(comp, "char *", falso, i_libera_texto);
    if (post_cambio != nullptr)
        comp_destruyeDato(comp, "struct Callback(void) *", post_cambio, callback_nousar_destruye);
    if (activo != nullptr)
        comp_destruyeDato(comp, i_TIPO_CALLBACK_ACTIVO, activo, callback_nousar_destruye);
    // Raised last, once the borrowed pointers and the option are all in place for the functions
    // that test it.
    tbar_bool->hay_panel_creado = CIERTO;
    return panel;
}

// A null object is reported and answers FALSO.
VOBOOL tbdatbol_get_valor(const struct tbdatbol_t *tbar_bool)
{
    return i_comprueba_tbar_bool(tbar_bool) ? tbar_bool->valor : FALSO;
}

// Changes the value from the host's side. It redraws the option as a click does, but does not run
// the post-change callback.
void tbdatbol_set_valor(struct tbdatbol_t *tbar_bool, VOBOOL valor)
{
    if (!i_comprueba_tbar_bool(tbar_bool))
        return;
    // Stored even without a panel, so that a panel built later starts from this value.
    tbar_bool->valor = valor;
    if (tbar_bool->hay_panel_creado == CIERTO) {
        arbmenu_setIcono(tbar_bool->opcion,
                         imagen_copia_opcional(i_icono(valor, tbar_bool->icono_cierto, tbar_bool->icono_falso)));
        arbmenu_setToolTip(tbar_bool->opcion, i_tooltip(valor, tbar_bool->tooltip_cierto, tbar_bool->tooltip_falso));
    }
}

void tbdatbol_actualiza_activacion_panel(struct tbdatbol_t *tbar_bool)
{
    // The option and the callback belong to the panel, so without one there is nothing to
    // re-evaluate. A null callback leaves the option active.
    if (i_comprueba_tbar_bool(tbar_bool) && tbar_bool->hay_panel_creado == CIERTO)
        i_actualiza_activacion(tbar_bool->opcion, tbar_bool->callback_panel_activo);
}

// Without a panel the object is freed at once. With one, the host's pointer is cleared but the
// object lives on as an orphan until i_panel_destruido_tbar_bool frees it.
void tbdatbol_destruye(struct tbdatbol_t **tbar_bool)
{
    VO_ASSERT_NO_NULL(tbar_bool);
    if (tbar_bool == nullptr || *tbar_bool == nullptr)
        return;
    if ((*tbar_bool)->hay_panel_creado == CIERTO) {
        // Its panel would write into it later: the panel frees it when it goes.
        VO_ASSERT((*tbar_bool)->hay_panel_creado == FALSO);
        (*tbar_bool)->huerfano = true;
        *tbar_bool = nullptr;
        return;
    }
    i_libera(tbar_bool);
}

}  // extern "C"
