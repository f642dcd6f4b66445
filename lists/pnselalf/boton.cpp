// The text button: a flat panel whose content is redrawn inside its dynamic panel, its click
// (which may redraw the very content the click arrived through), and the check boxes that
// colour it or stand for it.
#define VO_ORIGEN "pnselalf (ORVANES2.DLL)"

#include "pnselalf_interno.h"

#include <plataforma/asercion.h>
#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>

#include <string>

namespace pnselalf {
namespace {

constexpr ULONG k_cursor_mano = 10;

// Block of the click (and of a multiple button's check box): index (4), control (8), check
// mode (2), check box (8), multiple (2), chosen list (8).
vemospy_bloque_t *i_bloque_click(const i_control_boton_t *control, const i_modo_t &modo)
{
    // The fields are packed with no padding, so their offsets are the running sums of the sizes:
    // 0, 4, 12, 14, 22 and 24. Both click handlers read at those fixed offsets, so a change of
    // order or size here must be repeated in both. The block keeps addresses, so the control, the
    // check box and the chosen list must outlive the receptor.
    return vemospy_parametro(6, 4, control->indice, 8, control, 2, modo.modo_check, 8, modo.checkbox, 2, modo.multiple,
                             8, modo.seleccionados);
}

// Takes the offsets as arguments because the mode sits at different places in different blocks.
// Both pointers may come back null, and i_pulsa_boton and i_color_fondo test for that.
i_modo_t i_modo_de_bloque(const vemospy_bloque_t *bloque, size_t modo_check, size_t checkbox, size_t multiple,
                          size_t seleccionados)
{
    i_modo_t modo;
    modo.modo_check = vemospy_lee_vobool(bloque, modo_check);
    modo.checkbox = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, checkbox));
    modo.multiple = vemospy_lee_vobool(bloque, multiple);
    modo.seleccionados = static_cast<ArrULong *>(vemospy_lee_puntero(bloque, seleccionados));
    return modo;
}

// Declared early because drawing and clicking call each other: a multiple button's drawing creates
// a check box whose click ends in i_pulsa_boton, which draws again.
void i_dibuja_boton_texto(i_control_boton_t *control, const i_modo_t &modo);

// A click on the button, or on the check box that stands for it in the multiple selection.
void i_pulsa_boton(i_control_boton_t *control, const i_modo_t &modo)
{
    bool cambiado = false;
    if (modo.multiple == CIERTO) {
        if (modo.seleccionados == nullptr)
            return;
        // The chosen list decides, not the button's state: a click on its box may have flipped it.
        ULONG posicion = arr_BuscarULong(modo.seleccionados, control->indice, 0);
        // With chosen indices {2, 5}, a click on button 5 finds it at position 1 and removes it,
        // leaving {2}. A click on button 3 finds nothing and appends it, giving {2, 5, 3}, so the
        // list is in click order, not sorted.
        if (posicion == VO_ULONG_NINGUNO) {
            arr_AppendULong(modo.seleccionados, control->indice);
            control->pulsado = CIERTO;
        } else {
            arr_BorrarULong(modo.seleccionados, posicion);
            control->pulsado = FALSO;
        }
        // The redraw comes after the list and the state agree, because the new check box is marked
        // from control->pulsado.
        i_dibuja_boton_texto(control, modo);
        cambiado = true;
    } else if (control->pulsado != CIERTO && control->callback != nullptr) {
        // The state is set before the callback runs. Callbacks that go through every button with
        // i_pon_estado_boton then find this one already pressed and skip it, so it is redrawn
        // once, below, and not twice.
        control->pulsado = CIERTO;
        callback_nousar_lanza_void(control->callback);
        i_dibuja_boton_texto(control, modo);
        cambiado = true;
    }
    // The container gets a simulated click only when something changed, so its listeners are not
    // told about clicks on a button that was already pressed. It goes last, once the state and the
    // drawing are up to date.
    if (cambiado && control->contenedor != nullptr)
        comp_provocaClickSimulado(panel_getComp(control->contenedor));
}

void i_click_boton_texto(EventoRaton_t *, const vemospy_bloque_t *bloque)
{
    // Offset 4 skips the index at the front of the block. i_pulsa_boton takes the index from the
    // control instead.
    auto *control = static_cast<i_control_boton_t *>(vemospy_lee_puntero(bloque, 4));
    VO_ASSERT_NO_NULL(control);
    if (control != nullptr)
        i_pulsa_boton(control, i_modo_de_bloque(bloque, 12, 14, 22, 24));
}

// Same block and same offsets as the mouse click. This one is attached to the check box inside the
// content, so it is created again with each redraw, unlike the mouse receptor on the dynamic
// panel.
void i_click_check_boton(EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    auto *control = static_cast<i_control_boton_t *>(vemospy_lee_puntero(bloque, 4));
    VO_ASSERT_NO_NULL(control);
    if (control != nullptr)
        i_pulsa_boton(control, i_modo_de_bloque(bloque, 12, 14, 22, 24));
}

// Block: control (8), check mode (2), multiple (2). The box is the event's component.
void i_cambia_check(EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *control = static_cast<i_control_boton_t *>(vemospy_lee_puntero(bloque, 0));
    VO_ASSERT_NO_NULL(control);
    if (control == nullptr)
        return;
    i_modo_t modo;
    modo.modo_check = vemospy_lee_vobool(bloque, 8);
    modo.multiple = vemospy_lee_vobool(bloque, 10);
    // The box comes from the event and not from the block, so the colour follows the mark of the
    // very component that fired.
    modo.checkbox = evtaccion_getComponente(evento);
    i_dibuja_boton_texto(control, modo);
}

// Check mode is tested first, so there the box's mark decides and control->pulsado is ignored. In
// the plain mode a button with no callback counts as pressed and takes the pressed colour whatever
// its state.
ULONG i_color_fondo(const i_control_boton_t *control, const i_modo_t &modo)
{
    bool pulsado;
    if (modo.modo_check == CIERTO)
        pulsado = modo.checkbox != nullptr && comp_estaMarcado(modo.checkbox) == 1;
    else if (modo.multiple == CIERTO)
        pulsado = control->pulsado == CIERTO;
    else
        pulsado = control->pulsado == CIERTO || control->callback == nullptr;
    return pulsado ? control->color_rgb_pulsado : control->color_rgb_no_pulsado;
}

// Builds the whole content anew from the control and swaps it in, with no partial update. Any
// change to the control's state is therefore visible only after a call to this method.
void i_dibuja_boton_texto(i_control_boton_t *control, const i_modo_t &modo)
{
    if (modo.modo_check == CIERTO)
        VO_ASSERT_NO_NULL(modo.checkbox);
    Componente_t *contenido;
    if (modo.multiple == CIERTO) {
        // The check box receives the address of control->pulsado, so the control must stay at the
        // same address for as long as this content exists.
        contenido = nousar_check_crea_u("Check_canal", control->texto, &control->pulsado);
        comp_setMarcado(contenido, control->pulsado);
        comp_anadeReceptorAccion(contenido, rcpaccion_creaConDato(i_click_check_boton, i_bloque_click(control, modo)));
    } else {
        contenido = control->negrita == CIERTO ? sttext_creaNegrita_u(control->texto) : sttext_creaSimple_u(control->texto);
    }
    ULONG fondo = i_color_fondo(control, modo);
    Panel_t *envoltorio = panel_crea("boton");
    panel_anade(envoltorio, contenido);
    // The hand cursor goes on both the text and its wrapper, so it also shows over the part of the
    // button the text doesn't cover. Without a callback there is no hand.
    if (control->callback != nullptr) {
        comp_setCursor(contenido, k_cursor_mano);
        comp_setCursor(panel_getComp(envoltorio), k_cursor_mano);
    }
    // The text is made transparent so that the background colour, which is painted on the wrapper,
    // shows through it.
    comp_setColorFondoTransparente(contenido);
    if (control->centrado == CIERTO) {
        panel_alinear(envoltorio, 5);
    } else {
        panel_alinear(envoltorio, 0);
        panel_setSeparacionFila(envoltorio, 0, 0, 0);
    }
    ULONG borde = control->color_rgb_borde_boton;
    switch (control->tipo_aspecto) {
    case 0:
        pnfondo_set_apariencia_panel_plano(envoltorio, 0, 1, fondo, borde);
        break;
    case 1:
        // Aspect 1 takes a separate width for each side, all in the one border colour. Aspect 0
        // doesn't read the four frame fields.
        pnfondo_set_apariencia_panel_plano_ex(envoltorio, fondo, 0, control->marco_izquierdo, borde, 0,
                                              control->marco_derecho, borde, 0, control->marco_superior, borde, 0,
                                              control->marco_inferior, borde);
        break;
    default:
        VO_DEFAULT_ERROR();
        break;
    }
    // A click redraws inside its own handler: the toolkit frees the old content after it.
    panel_cambia_panel_dinamico(control->panel_dinamico, envoltorio);
}

void i_destruye_control_boton(i_control_boton_t **control)
{
    // The text and the callback belong to the control and go first, since they are reached through
    // it.
    widestr_destruye(&(*control)->texto);
    callback_nousar_destruye(&(*control)->callback);
    vemospy_libera(control);
}

// Block: index (4), address of the chosen index (8), check mode (2), check box (8), multiple
// (2), the grid's controls (8).
void i_pulsa_texto(const vemospy_bloque_t *bloque)
{
    ULONG indice = vemospy_lee_u32(bloque, 0);
    auto *ind_seleccion = static_cast<ULONG *>(vemospy_lee_puntero(bloque, 4));
    i_modo_t modo;
    modo.modo_check = vemospy_lee_vobool(bloque, 12);
    modo.checkbox = static_cast<Componente_t *>(vemospy_lee_puntero(bloque, 14));
    modo.multiple = vemospy_lee_vobool(bloque, 22);
    auto *controles = static_cast<const i_controles_t *>(vemospy_lee_puntero(bloque, 24));
    // The clicked button is left out because i_pulsa_boton has already pressed it and will redraw
    // it after this callback. The controls may be null, and then just the chosen index is written.
    if (controles != nullptr)
        for (ULONG i = 0; i < controles->size(); ++i)
            if (i != indice)
                i_pon_estado_boton((*controles)[i], FALSO, modo);
    if (modo.multiple != CIERTO) {
        if (ind_seleccion == nullptr)
            error_interno("(ind_seleccion_en_grupo) != NULL", VO_ORIGEN, __LINE__, 0);
        else
            *ind_seleccion = indice;
    }
}

}  // namespace

// The block stores the addresses of the chosen index and of the controls, not copies. The vector
// can still be filled after this call, because it is read at click time, but both must outlive the
// callback.
Callback *i_crea_callback_pulsa_texto(ULONG indice, ULONG *ind_seleccion, const i_modo_t &modo,
                                      const i_controles_t *controles)
{
    return callback_nousar_crea(i_pulsa_texto, vemospy_parametro(6, 4, indice, 8, ind_seleccion, 2, modo.modo_check, 8,
                                                                  modo.checkbox, 2, modo.multiple, 8, controles));
}

// Changes the state and redraws, without running the callback or simulating a click. That lets
// callbacks call it on other buttons without starting a chain of clicks.
void i_pon_estado_boton(i_control_boton_t *control, VOBOOL pulsado, const i_modo_t &modo)
{
    if (control == nullptr) {
        error_interno("(control_boton) != NULL", VO_ORIGEN, __LINE__, 0);
        return;
    }
    if (control->pulsado == pulsado)
        return;
    control->pulsado = pulsado;
    i_dibuja_boton_texto(control, modo);
}

Panel_t *i_crea_boton_texto(Panel_t *contenedor, ULONG indice, const char *nombre, const i_boton_nuevo_t &boton,
                            const i_modo_t &modo, i_control_boton_t **control)
{
    Panel_t *dinamico = panel_crea_dinamico(nombre);
    auto *c = vemospy_nuevo<i_control_boton_t>(VO_ORIGEN, __LINE__);
    // The text is copied, so the caller may free its own. A null text becomes an empty one.
    c->texto = widestr_copia(boton.texto != nullptr ? boton.texto : u"");
    // The callback is handed over through its address and from here on belongs to the control,
    // which destroys it in i_destruye_control_boton.
    c->callback = boton.callback != nullptr
                      ? static_cast<Callback *>(vemospy_nousar_asigna_doble_puntero(reinterpret_cast<void **>(boton.callback)))
                      : nullptr;
    c->pulsado = boton.pulsado;
    c->panel_dinamico = dinamico;
    c->tipo_aspecto = boton.tipo_aspecto;
    c->negrita = boton.negrita;
    c->centrado = boton.centrado;
    c->color_rgb_pulsado = boton.colores.pulsado;
    c->color_rgb_no_pulsado = boton.colores.no_pulsado;
    c->color_rgb_borde_boton = boton.colores.borde;
    c->marco_izquierdo = boton.marcos.izquierdo;
    c->marco_derecho = boton.marcos.derecho;
    c->marco_superior = boton.marcos.superior;
    c->marco_inferior = boton.marcos.inferior;
    c->contenedor = contenedor;
    c->indice = indice;
    // The first drawing needs the dynamic panel, the colours and the state, so it comes after all
    // the fields are set.
    i_dibuja_boton_texto(c, modo);
    Componente_t *comp = panel_getComp(dinamico);
    // The receptor lives on the dynamic panel, which a redraw never replaces.
    comp_anadeReceptorRaton(comp, rcpraton_creaConDato(i_click_boton_texto, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, i_bloque_click(c, modo)));
    // In check mode the external box repaints this button when it is marked or unmarked. Its
    // receptor holds the control's address, so the control has to live as long as the box can
    // fire.
    if (modo.modo_check == CIERTO) {
        if (modo.checkbox == nullptr)
            error_interno("(checkbox) != NULL", VO_ORIGEN, __LINE__, 0);
        else
            comp_anadeReceptorAccion(modo.checkbox, rcpaccion_creaConDato(i_cambia_check,
                                                                          vemospy_parametro(3, 8, c, 2, modo.modo_check,
                                                                                            2, modo.multiple)));
    }
    if (control != nullptr)
        *control = c;
    // The control's life is tied to the dynamic panel, which frees it. The pointer given out
    // through the last parameter is only borrowed.
    comp_destruyeDato(comp, "struct i_control_boton_t *", c, i_destruye_control_boton);
    return dinamico;
}

}  // namespace pnselalf
