// The buttons of the table's bar.
#include "ancho.h"
#include "modelo.h"

#include <orv2_mensajes/pntabla.h>

#include <plataforma/cadenas.h>
#include <plataforma/mensajes.h>

using namespace pntabla;

namespace {

// The texts are borrowed for the length of one call. append_boton keeps the results of the copy
// functions, never these pointers.
struct DatosBoton {
    const char *nombre;
    const WCHAR *texto;
    const WCHAR *tooltip;
    const WCHAR *ayuda;
    VOBOOL a_derecha;
    // The default serves the initialisers below that stop at a_derecha; only
    // pntabla_append_boton_nuevo_const_tregen changes it to FALSO.
    VOBOOL con_callbacks_propios = CIERTO;
};

// The core of the bar-button exports: the image and both callbacks are taken over first, so
// that a refused button still frees what it was given.
void append_boton(struct pntabla_t *pntabla, const DatosBoton &datos, struct Imagen_t *imagen,
                  Callback *callback_boton_ret_vobool, Callback *callback_boton_ret_regen)
{
    i_boton_t *boton = i_crea_boton();
    boton->imagen = imagen;
    boton->callback_boton_ret_vobool = callback_boton_ret_vobool;
    boton->callback_boton_ret_regen = callback_boton_ret_regen;
    // Set before the first possible return, so that i_destruye_boton finds the right ownership
    // mark even on a refused button.
    boton->con_callbacks_propios = datos.con_callbacks_propios;
    const char *nombre = datos.nombre;
    // The comma keeps the name's assertion from running when there is no table, and the null test
    // after it gives the condition its value.
    if (!i_hay_tabla(pntabla) || (VO_ASSERT_NO_NULL(nombre), nombre == nullptr)) {
        i_destruye_boton(&boton);
        return;
    }
    // Copying starts only past the refusal, so a refused button holds nothing beyond the image and
    // the callbacks. The name is required, while the three texts go through the optional copy.
    boton->nombre = cad_copia_cadena(nombre);
    boton->texto = widestr_copia_opcional(datos.texto);
    boton->tooltip = widestr_copia_opcional(datos.tooltip);
    boton->ayuda = widestr_copia_opcional(datos.ayuda);
    boton->a_derecha = datos.a_derecha;
    // From here the table's array holds the button, so it must not be destroyed in this function
    // any more.
    arr_AppendPunteroConTipo(pntabla->botones, boton, i_boton_t);
}

// Pattern for the two exports that make this button. Each changes its own copy, so one call's text
// or ownership mark does not carry over to the next.
const DatosBoton boton_nuevo = {"nuevo", nullptr, nullptr, nullptr, FALSO};

}  // namespace

extern "C" {

// i_toma_callback runs while the arguments are evaluated, before the table is checked, so the
// callback is handed over even when the button is refused.
void pntabla_append_boton_u(struct pntabla_t *pntabla, const char *nombre, const WCHAR *texto, const WCHAR *tooltip,
                            const WCHAR *ayuda, struct Imagen_t *imagen, Callback **callback_boton_ret_vobool)
{
    append_boton(pntabla, {nombre, texto, tooltip, ayuda, FALSO}, imagen, i_toma_callback(callback_boton_ret_vobool),
                 nullptr);
}

void pntabla_append_boton(struct pntabla_t *pntabla, const char *nombre, const char *texto, const char *tooltip,
                          const char *ayuda, struct Imagen_t *imagen, Callback **callback_boton_ret_vobool)
{
    // The three converted texts are temporaries that last until this statement ends, by which time
    // append_boton has made its copies.
    pntabla_append_boton_u(pntabla, nombre, i_Ancho(texto), i_Ancho(tooltip), i_Ancho(ayuda), imagen,
                           callback_boton_ret_vobool);
}

void pntabla_append_boton_a_derecha_u(struct pntabla_t *pntabla, const char *nombre, const WCHAR *texto,
                                      const WCHAR *tooltip, const WCHAR *ayuda, struct Imagen_t *imagen,
                                      Callback **callback_boton_ret_vobool)
{
    append_boton(pntabla, {nombre, texto, tooltip, ayuda, CIERTO}, imagen, i_toma_callback(callback_boton_ret_vobool),
                 nullptr);
}

void pntabla_append_boton_a_derecha(struct pntabla_t *pntabla, const char *nombre, const char *texto,
                                    const char *tooltip, const char *ayuda, struct Imagen_t *imagen,
                                    Callback **callback_boton_ret_vobool)
{
    pntabla_append_boton_a_derecha_u(pntabla, nombre, i_Ancho(texto), i_Ancho(tooltip), i_Ancho(ayuda), imagen,
                                     callback_boton_ret_vobool);
}

// Here the callback answers with the kind of regeneration itself. It must go in the second
// callback place with the first left null, because i_lanza_boton ignores regen whenever vobool is
// present.
void pntabla_append_boton_tregen_u(struct pntabla_t *pntabla, const char *nombre, const WCHAR *texto,
                                   const WCHAR *tooltip, const WCHAR *ayuda, struct Imagen_t *imagen,
                                   Callback **callback_boton_ret_regen)
{
    append_boton(pntabla, {nombre, texto, tooltip, ayuda, FALSO}, imagen, nullptr,
                 i_toma_callback(callback_boton_ret_regen));
}

void pntabla_append_boton_tregen(struct pntabla_t *pntabla, const char *nombre, const char *texto,
                                 const char *tooltip, const char *ayuda, struct Imagen_t *imagen,
                                 Callback **callback_boton_ret_regen)
{
    pntabla_append_boton_tregen_u(pntabla, nombre, i_Ancho(texto), i_Ancho(tooltip), i_Ancho(ayuda), imagen,
                                  callback_boton_ret_regen);
}

void pntabla_append_boton_nuevo(struct pntabla_t *pntabla, Callback **callback_boton_ret_vobool)
{
    DatosBoton datos = boton_nuevo;
    // The text is looked up on every call instead of being fixed in the constant, so each button
    // gets what the message function returns at that moment.
    datos.texto = nousar_msglocal_original_u(msgtabla_nuevo);
    append_boton(pntabla, datos, pntabla_icono_boton_nuevo_dato(), i_toma_callback(callback_boton_ret_vobool),
                 nullptr);
}

// The callback comes as a plain pointer and skips i_toma_callback, so the caller keeps it and must
// leave it alive for as long as the button can be pressed.
void pntabla_append_boton_nuevo_const_tregen(struct pntabla_t *pntabla, Callback *callback_boton_ret_regen)
{
    DatosBoton datos = boton_nuevo;
    datos.texto = nousar_msglocal_original_u(msgtabla_nuevo);
    // The host's callback stays the host's: the table never destroys it.
    datos.con_callbacks_propios = FALSO;
    append_boton(pntabla, datos, pntabla_icono_boton_nuevo_dato(), nullptr, callback_boton_ret_regen);
}

}  // extern "C"
