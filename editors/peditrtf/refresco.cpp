// The toolbar's refresh on every change of the rich text's selection or content: undo and
// redo, the font, the character looks and the paragraph, each from its group's callback.
//
// rtftext (any change)                     the selection-change callback, with the RTFText_t
//  | i_notifica_cambio_seleccion_rtf()     edit, fonts, format, paragraph: those present
//  |  | i_actualiza_deshacer_rehacer()     arbmenu_setActivo
//  |  | i_actualiza_fuente_y_tamanyo()     found or appended, chosen by code (fuentes.cpp)
//  |  | i_actualiza_botones_formato()      arbmenu_setPulsado: nothing raised, nothing applied
//  |  | i_actualiza_botones_parrafo()
#define VO_ORIGEN ORV2_ORIGEN("peditrtf")

#include "peditrtf_interno.h"

#include <plataforma/asercion.h>

#include <initializer_list>

namespace peditrtf {

namespace {

void i_lanza_callback_con_rtf(Callback *callback, struct RTFText_t *rtftext)
{
    if (callback != nullptr)
        callback_nousar_lanza_void_dato(callback, rtftext);
}

Callback *i_callback(const vemospy_bloque_t *bloque, size_t desplazamiento)
{
    return static_cast<Callback *>(vemospy_lee_puntero(bloque, desplazamiento));
}

void i_rcp_notifica_cambio_seleccion_rtf(const vemospy_bloque_t *bloque)
{
    i_notifica_cambio_seleccion_rtf(static_cast<struct RTFText_t *>(vemospy_lee_puntero(bloque, 0)),
                                    i_callback(bloque, 8), i_callback(bloque, 16), i_callback(bloque, 24),
                                    i_callback(bloque, 32));
}

VOBOOL i_vobool(uint16_t valor)
{
    return valor != 0 ? CIERTO : FALSO;
}

}  // namespace

Callback *i_crea_callback_cambio_seleccion(Callback *edicion, Callback *fuentes, Callback *formato,
                                           Callback *parrafo)
{
    return callback_nousar_crea(i_rcp_notifica_cambio_seleccion_rtf,
                                vemospy_parametro(5, 8, 0, 8, edicion, 8, fuentes, 8, formato, 8, parrafo));
}

void i_notifica_cambio_seleccion_rtf(struct RTFText_t *rtftext, Callback *edicion, Callback *fuentes,
                                     Callback *formato, Callback *parrafo)
{
    for (Callback *callback : {edicion, fuentes, formato, parrafo})
        i_lanza_callback_con_rtf(callback, rtftext);
}

void i_destruye_callback_dato(Callback **callback)
{
    if (callback != nullptr && *callback != nullptr)
        callback_nousar_destruye(callback);
}

void i_actualiza_deshacer_rehacer(struct RTFText_t *rtftext, struct ArbMenu_t *deshacer, struct ArbMenu_t *rehacer)
{
    VOBOOL puede_deshacer = FALSO;
    VOBOOL puede_rehacer = FALSO;
    rtftext_obtieneDeshacerRehacer(rtftext, &puede_deshacer, &puede_rehacer);
    arbmenu_setActivo(deshacer, puede_deshacer);
    arbmenu_setActivo(rehacer, puede_rehacer);
}

void i_actualiza_botones_formato(struct RTFText_t *rtftext, struct ArbMenu_t *const opciones[5])
{
    uint16_t flags[5] = {};
    rtftext_obtieneAtributosTexto(rtftext, &flags[0], &flags[1], &flags[2], &flags[3], &flags[4], nullptr);
    for (size_t i = 0; i < 5; ++i)
        arbmenu_setPulsado(opciones[i], i_vobool(flags[i]));
}

// The options: left, centred, right, justified, bullets, numbered (null without it).
void i_actualiza_botones_parrafo(struct RTFText_t *rtftext, struct ArbMenu_t *const opciones[6])
{
    ULONG alineacion = 0;
    ULONG vinyeta = 0;
    rtftext_obtieneAtributosParrafo(rtftext, &alineacion, &vinyeta, nullptr, nullptr);
    if (alineacion <= 3) {
        for (ULONG i = 0; i < 4; ++i)
            arbmenu_setPulsado(opciones[i], i == alineacion ? CIERTO : FALSO);
    } else {
        VO_DEFAULT_ERROR();
    }
    if (vinyeta > 2) {
        VO_DEFAULT_ERROR();
        return;
    }
    arbmenu_setPulsado(opciones[4], vinyeta == 1 ? CIERTO : FALSO);
    if (opciones[5] != nullptr)
        arbmenu_setPulsado(opciones[5], vinyeta == 2 ? CIERTO : FALSO);
}

}  // namespace peditrtf
