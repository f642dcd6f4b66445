// The reference panels: an edit of the host's reference text, optionally followed by a "nuevo"
// button whose callback asks the host to create an item.
//
// pntabla_panel_referencia_nuevo_dato_con_boton_crear{,_u}()
//  | panel_referencia()                 the edit "ref" in the box "ref"
//  | i_crea_comp_boton_barra()          the button "nuevo", which takes the callback over
//  | accion_nuevo()                     the bar action with no table, then the new reference
//                                       put in the variable reaches the edit
#include "interno.h"

#include <orv2_mensajes/pntabla.h>

#include <plataforma/cadenas.h>
#include <plataforma/utunicode.h>
#include <plataforma/mensajes.h>

#include <cstring>
#include <string>

using namespace pntabla;

namespace {

constexpr ULONG NUM_CARACTERES_REFERENCIA = 70;

struct Panel_t *panel_referencia(struct EditText_t *edit)
{
    edittext_setNumCaracteres(edit, NUM_CARACTERES_REFERENCIA);
    struct Panel_t *panel = panel_creaConDisposicion("ref", dispcaja_creaCajaHorizontal());
    panel_anade(panel, edittext_getComp(edit));
    return panel;
}

// What the variable holds now, to tell afterwards whether the callback replaced it.
struct Referencia {
    const void *puntero;
    std::u16string texto;
};

Referencia lee(void *variable, bool ancho)
{
    if (ancho) {
        const WCHAR *texto = *static_cast<WCHAR **>(variable);
        return {texto, texto != nullptr ? std::u16string(texto) : std::u16string()};
    }
    const char *texto = *static_cast<char **>(variable);
    std::u16string t;
    if (texto != nullptr) {
        WCHAR *w = utunicode_ANSI_a_UNICODE(texto);
        t = w != nullptr ? w : u"";
        utunicode_destruye_UNICODE(&w);
    }
    return {texto, t};
}

// The block: callback, the edit, the host's variable (char ** or WCHAR **), whether it is wide.
void accion_nuevo(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    auto *callback = static_cast<Callback *>(vemospy_lee_puntero(bloque, 0));
    auto *edit = static_cast<struct EditText_t *>(vemospy_lee_puntero(bloque, 8));
    void *variable = vemospy_lee_puntero(bloque, 16);
    bool ancho = vemospy_lee_u16(bloque, 24) == CIERTO;
    struct Dialogo_t *dialogo = dialogo_getDialogoAccion(evento);
    const Referencia antes = lee(variable, ancho);
    // The bar buttons' action with no table: the callback, its answer unused, nothing regenerated.
    i_lanza_boton(callback, nullptr, nullptr, nullptr, FALSO, dialogo);
    if (dialogo != nullptr && dialogo_estaVivo(dialogo) != CIERTO)
        return;
    const Referencia despues = lee(variable, ancho);
    if (despues.puntero == antes.puntero && despues.texto == antes.texto)
        return;
    // Set by code: no data-changed event; the edit writes it back at acceptance.
    if (ancho)
        edittext_setTextoConAviso_u(edit, despues.texto.c_str(), FALSO);
    else
        edittext_setTextoConAviso(edit, *static_cast<char **>(variable) != nullptr ? *static_cast<char **>(variable) : "",
                                  FALSO);
}

struct Panel_t *con_boton_crear(struct EditText_t *edit, void *variable, bool ancho, Callback **callback_nuevo)
{
    VO_ASSERT_NO_NULL(callback_nuevo);
    struct Panel_t *referencia = panel_referencia(edit);
    if (callback_nuevo == nullptr)
        return referencia;
    // A button that launched nothing would report at every click.
    VO_ASSERT_NO_NULL(*callback_nuevo);
    Callback *callback = i_toma_callback(callback_nuevo);
    if (callback == nullptr)
        return referencia;
    const WCHAR *texto = nousar_msglocal_original_u(msgtabla_nuevo);
    struct ReceptorAccion_t *receptor = rcpaccion_creaConDato(
        accion_nuevo, vemospy_parametro(4, 8, callback, 8, edit, 8, variable, 2, ancho ? CIERTO : FALSO));
    struct Componente_t *boton = i_crea_comp_boton_barra("nuevo", pntabla_icono_boton_nuevo_dato(), texto, texto,
                                                         nullptr, receptor, CIERTO, FALSO);
    rcpcomun_nousar_destruyeDatoAsociadoCallback(boton, callback);
    struct Panel_t *cuerpo = panel_creaConDisposicion("cuerpo", dispcaja_creaCajaHorizontal());
    panel_anadePanel(cuerpo, referencia);
    panel_anade(cuerpo, boton);
    panel_alinear(cuerpo, 2);
    panel_alinear(cuerpo, 5);
    panel_setMarco(cuerpo, 10);
    return cuerpo;
}

}  // namespace

extern "C" {

struct Panel_t *pntabla_panel_referencia_nuevo_dato(char **referencia)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr)
        return panel_crea_vacio();
    return panel_referencia(nousar_edittext_creaConDato("ref", referencia, NUM_CARACTERES_REFERENCIA));
}

struct Panel_t *pntabla_panel_referencia_nuevo_dato_u(WCHAR **referencia)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr)
        return panel_crea_vacio();
    return panel_referencia(nousar_edittext_creaConDato_u("ref", referencia, NUM_CARACTERES_REFERENCIA));
}

struct Panel_t *pntabla_panel_referencia_nuevo_dato_con_boton_crear(char **referencia, Callback **callback_nuevo)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr) {
        Callback *callback = i_toma_callback(callback_nuevo);
        callback_nousar_destruye(&callback);
        return panel_crea_vacio();
    }
    return con_boton_crear(nousar_edittext_creaConDato("ref", referencia, NUM_CARACTERES_REFERENCIA), referencia,
                           false, callback_nuevo);
}

struct Panel_t *pntabla_panel_referencia_nuevo_dato_con_boton_crear_u(WCHAR **referencia, Callback **callback_nuevo)
{
    VO_ASSERT_NO_NULL(referencia);
    if (referencia == nullptr) {
        Callback *callback = i_toma_callback(callback_nuevo);
        callback_nousar_destruye(&callback);
        return panel_crea_vacio();
    }
    return con_boton_crear(nousar_edittext_creaConDato_u("ref", referencia, NUM_CARACTERES_REFERENCIA), referencia,
                           true, callback_nuevo);
}

}  // extern "C"
