// The toolbar's group bars: edit, format and paragraph, each a menu tree shown as a small
// toolbar, with their options' actions; and the separators between groups.
//
// A click on a toggle flips its pressed state before its action runs, so an action reads the
// state it is to apply; the refresh only sets states (arbmenu_setPulsado raises nothing).
#define VO_ORIGEN ORV2_ORIGEN("peditrtf")

#include "peditrtf_interno.h"

#include "../pnfinded/pnfinded.h"

#include <orv2_imagenes/comp.h>
#include <orv2_imagenes/peditrtf.h>
#include <orv2_mensajes/msgcomp.h>
#include <orv2_mensajes/peditrtf.h>

#include <plataforma/asercion.h>
#include <plataforma/pnpanel.h>

namespace peditrtf {

namespace {

// Serves action blocks and refresh blocks alike, since both keep the RTFText_t in bytes 0 to 7: an
// action block from its creation, a refresh block once the launch has filled its first slot. A new
// kind of block must keep that field first.
struct RTFText_t *i_rtftext(const vemospy_bloque_t *bloque)
{
    return static_cast<struct RTFText_t *>(vemospy_lee_puntero(bloque, 0));
}

// A block of one 8-byte field; the leading 1 counts the fields, then come width and value. Each
// option takes its block over, so every option needs a new one: two options must not share it.
vemospy_bloque_t *i_bloque_rtf(struct RTFText_t *rtftext)
{
    return vemospy_parametro(1, 8, rtftext);
}

// The new pressed state of the toggle that raised the action.
uint16_t i_pulsado(struct EventoAccion_t *evento)
{
    // Turns the toolkit's CIERTO or FALSO into the plain 1 or 0 that the character setters and
    // i_rcp_vinyeta work with.
    return arbmenu_estaPulsado(evtaccion_getArbMenu(evento)) == CIERTO ? 1 : 0;
}

// ---- Edit ----

void i_rcp_cortar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    rtftext_cortar(i_rtftext(bloque));
}

void i_rcp_copiar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    rtftext_copiar(i_rtftext(bloque));
}

void i_rcp_pegar(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    rtftext_pegar(i_rtftext(bloque));
}

// The option stays pressed while its dialog is open.
void i_rcp_buscar(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    pnfinded_dialogo_buscar(dialogo_getDialogoAccion(evento), i_rtftext(bloque));
    // Released by hand: the edit refresh touches only Undo and Redo, so without this line the
    // option would still look pressed after its dialog.
    arbmenu_setPulsado(evtaccion_getArbMenu(evento), FALSO);
}

void i_rcp_reemplazar(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    pnfinded_dialogo_reemplazar(dialogo_getDialogoAccion(evento), i_rtftext(bloque));
    // As in i_rcp_buscar, no refresh would release this option.
    arbmenu_setPulsado(evtaccion_getArbMenu(evento), FALSO);
}

void i_rcp_deshacer(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    rtftext_deshacer(i_rtftext(bloque));
}

void i_rcp_rehacer(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    rtftext_rehacer(i_rtftext(bloque));
}

// Unpacks the block made at the end of i_anade_opciones_edicion: the text at 0, Undo at 8, Redo at
// 16. Both offsets and order must change together with that block.
void i_rcp_actualiza_deshacer_rehacer(const vemospy_bloque_t *bloque)
{
    i_actualiza_deshacer_rehacer(i_rtftext(bloque), static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 8)),
                                 static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 16)));
}

// Fills the menu in toolbar order and leaves in `*refresco` the callback that enables or disables
// Undo and Redo. The callback stores the addresses of those two options, so it must not be
// launched once the menu is destroyed.
void i_anade_opciones_edicion(struct ArbMenu_t *menu, struct RTFText_t *rtftext, Callback **refresco)
{
    arbmenu_anade(menu, i_crea_opcion("cortar", i_texto(msgeditrtf_cortar), imgeditrtf_d, "d", FALSO, i_rcp_cortar,
                                      i_bloque_rtf(rtftext)));
    arbmenu_anade(menu, i_crea_opcion("copiar", i_texto_comun(msgcomp_copiar), imgeditrtf_e, "e", FALSO,
                                      i_rcp_copiar, i_bloque_rtf(rtftext)));
    arbmenu_anade(menu, i_crea_opcion("pegar", i_texto(msgeditrtf_pegar), imgeditrtf_f, "f", FALSO, i_rcp_pegar,
                                      i_bloque_rtf(rtftext)));
    arbmenu_anadeSeparador(menu);
    // Find and Replace keep no state of the text, yet they are created as toggles (CIERTO) so that
    // they can show as pressed during their dialogs. The other edit options act once and are
    // plain.
    arbmenu_anade(menu, i_crea_opcion("buscar", i_texto_comun(msgcomp_buscar), imgcomp_buscar, "buscar", CIERTO,
                                      i_rcp_buscar, i_bloque_rtf(rtftext)));
    arbmenu_anade(menu, i_crea_opcion("reemplazar", i_texto(msgeditrtf_reemplazar), imgeditrtf_g, "g", CIERTO,
                                      i_rcp_reemplazar, i_bloque_rtf(rtftext)));
    arbmenu_anadeSeparador(menu);
    // Undo and Redo are kept in variables, unlike the options above, because the refresh block
    // needs their addresses.
    ArbMenu_t *deshacer = i_crea_opcion("undo", i_texto_comun(msgcomp_deshacer), imgcomp_undo, "undo", FALSO,
                                        i_rcp_deshacer, i_bloque_rtf(rtftext));
    ArbMenu_t *rehacer = i_crea_opcion("redo", i_texto(msgeditrtf_rehacer), imgcomp_redo, "redo", FALSO,
                                       i_rcp_rehacer, i_bloque_rtf(rtftext));
    arbmenu_anade(menu, deshacer);
    arbmenu_anade(menu, rehacer);
    *refresco = callback_nousar_crea(i_rcp_actualiza_deshacer_rehacer, vemospy_parametro(3, 8, 0, 8, deshacer, 8, rehacer));
}

// ---- Format ----

void i_rcp_negrita(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    rtftext_setNegrita(i_rtftext(bloque), i_pulsado(evento));
}

void i_rcp_cursiva(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    rtftext_setCursiva(i_rtftext(bloque), i_pulsado(evento));
}

void i_rcp_subrayado(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    rtftext_setSubrayado(i_rtftext(bloque), i_pulsado(evento));
}

void i_rcp_superindice(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // Sets its own attribute and leaves the subscript toggle as it is. If the text drops one look
    // on taking the other, the toolbar learns it from the refresh, which reads both flags from the
    // text.
    rtftext_setSuperindice(i_rtftext(bloque), i_pulsado(evento));
}

void i_rcp_subindice(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    rtftext_setSubindice(i_rtftext(bloque), i_pulsado(evento));
}

// The colour panel works on the caller's variable through `color`, so that variable must live
// until the dialog ends. The caller may use the value only when the result is CIERTO.
VOBOOL i_dialogo_color_letra(struct Dialogo_t *padre, ULONG *color)
{
    return dlgokcan_lanzaDialogoAceptado_u("color_obj_PLst", padre, i_texto(msgeditrtf_color_de_la_fuente),
                                           pnlrgb_seleccionaColorRGB(color), FALSO);
}

void i_cambia_color_letra(struct Dialogo_t *padre, struct RTFText_t *rtftext)
{
    // The five nulls skip the character looks, which i_actualiza_botones_formato reads through
    // this same call; here only the colour is wanted, so that the dialog starts from the text's
    // current one.
    ULONG color = 0;
    rtftext_obtieneAtributosTexto(rtftext, nullptr, nullptr, nullptr, nullptr, nullptr, &color);
    // Anything but acceptance leaves the text untouched, even if `color` was changed meanwhile.
    if (i_dialogo_color_letra(padre, &color) == CIERTO)
        rtftext_setColorLetra(rtftext, color);
}

void i_rcp_color(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    i_cambia_color_letra(dialogo_getDialogoAccion(evento), i_rtftext(bloque));
}

// The five option addresses follow the text's slot, at 8, 16, 24, 32 and 40. They come out in the
// refresh's order, with subscript fourth and superscript fifth, which is not the order of the
// toolbar.
void i_rcp_actualiza_botones_formato(const vemospy_bloque_t *bloque)
{
    ArbMenu_t *opciones[5];
    for (size_t i = 0; i < 5; ++i)
        opciones[i] = static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 8 * (i + 1)));
    i_actualiza_botones_formato(i_rtftext(bloque), opciones);
}

// Creates the five toggles from a table, then the colour option, and hands back the refresh that
// presses or releases the toggles to match the text.
void i_anade_opciones_formato(struct ArbMenu_t *menu, struct RTFText_t *rtftext, Callback **refresco)
{
    struct Opcion {
        const char *nombre;
        mensajes_FPtr_original texto;
        imagen_FPtr_recurso imagen;
        const char *nombre_imagen;
        rcpaccion_FPtr accion;
    };
    // Row order is toolbar order, and the refresh block below picks the options by row:
    // superscript is row 3, subscript row 4. Adding or moving a row means revising the array size,
    // the loop bound and those indices, and also i_rcp_actualiza_botones_formato and
    // i_actualiza_botones_formato.
    const Opcion opciones[] = {
        {"negrita", msgeditrtf_negrita, imgeditrtf_1, "1", i_rcp_negrita},
        {"cursiva", msgeditrtf_cursiva, imgeditrtf_2, "2", i_rcp_cursiva},
        {"subrayado", msgeditrtf_subrayado, imgeditrtf_3, "3", i_rcp_subrayado},
        {"superindice", msgeditrtf_superindice, imgeditrtf_4, "4", i_rcp_superindice},
        {"subindice", msgeditrtf_subindice, imgeditrtf_5, "5", i_rcp_subindice},
    };
    ArbMenu_t *creadas[5];
    for (size_t i = 0; i < 5; ++i) {
        const Opcion &o = opciones[i];
        creadas[i] = i_crea_opcion(o.nombre, i_texto(o.texto), o.imagen, o.nombre_imagen, CIERTO, o.accion,
                                   i_bloque_rtf(rtftext));
        arbmenu_anade(menu, creadas[i]);
    }
    // Colour opens a dialog and has no pressed state to show, so it is a plain option and stays
    // out of `creadas` and of the refresh.
    arbmenu_anade(menu, i_crea_opcion("color", i_texto(msgeditrtf_color_de_la_fuente), imgeditrtf_i, "i", FALSO,
                                      i_rcp_color, i_bloque_rtf(rtftext)));
    // The refresh reads subscript before superscript.
    *refresco = callback_nousar_crea(i_rcp_actualiza_botones_formato,
                                     vemospy_parametro(6, 8, 0, 8, creadas[0], 8, creadas[1], 8, creadas[2], 8,
                                                       creadas[4], 8, creadas[3]));
}

// ---- Paragraph ----

void i_rcp_alinear(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The code is the option's row in the table of i_anade_opciones_parrafo: centred passes 1. The
    // pressed state is not read, so clicking an alignment that is already pressed applies it again
    // instead of clearing it.
    rtftext_alinear(i_rtftext(bloque), vemospy_lee_u32(bloque, 8));
}

void i_rcp_sangria(struct EventoAccion_t *, const vemospy_bloque_t *bloque)
{
    // The field is 2 bytes wide, unlike the 4 of alignment and bullets. It holds 1 for the option
    // that increases the indentation and 0 for the one that reduces it.
    rtftext_aplicar_sangria(i_rtftext(bloque), vemospy_lee_u16(bloque, 8));
}

// Pressed: the option's kind of bullets; released: none.
void i_rcp_vinyeta(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque)
{
    // Pressing the numbered option passes 2 and releasing it passes 0. The other bullet toggle is
    // not touched here; the refresh sets both by comparing the one code the text reports with 1
    // and with 2.
    rtftext_conVinyeta(i_rtftext(bloque), i_pulsado(evento) == 1 ? vemospy_lee_u32(bloque, 8) : 0);
}

// Six option addresses, at 8 to 48 in steps of 8. The last is null when the numbered option was
// left out, and i_actualiza_botones_parrafo skips it then.
void i_rcp_actualiza_botones_parrafo(const vemospy_bloque_t *bloque)
{
    ArbMenu_t *opciones[6];
    for (size_t i = 0; i < 6; ++i)
        opciones[i] = static_cast<ArbMenu_t *>(vemospy_lee_puntero(bloque, 8 * (i + 1)));
    i_actualiza_botones_parrafo(i_rtftext(bloque), opciones);
}

void i_anade_opciones_parrafo(struct ArbMenu_t *menu, struct RTFText_t *rtftext, Callback **refresco,
                              VOBOOL es_txtformat)
{
    struct Alineacion {
        const char *nombre;
        mensajes_FPtr_original texto;
        imagen_FPtr_recurso imagen;
        const char *nombre_imagen;
    };
    // The row index is the alignment code itself: it goes into the action's block, and the refresh
    // presses the option whose index equals the text's code. Reordering rows would make buttons
    // apply the wrong alignment.
    const Alineacion alineaciones[] = {
        {"izquierda", msgeditrtf_alineacion_izquierda, imgeditrtf_6, "6"},
        {"centrado", msgeditrtf_alineacion_centrada, imgeditrtf_7, "7"},
        {"derecha", msgeditrtf_alineacion_derecha, imgeditrtf_8, "8"},
        {"completa", msgeditrtf_alineacion_completa, imgeditrtf_9, "9"},
    };
    // Zeroed so that the sixth entry is null, not garbage, when the numbered option is not
    // created; the refresh relies on that null.
    ArbMenu_t *creadas[6] = {};
    for (ULONG i = 0; i < 4; ++i) {
        const Alineacion &a = alineaciones[i];
        creadas[i] = i_crea_opcion(a.nombre, i_texto(a.texto), a.imagen, a.nombre_imagen, CIERTO, i_rcp_alinear,
                                   vemospy_parametro(2, 8, rtftext, 4, i));
        arbmenu_anade(menu, creadas[i]);
    }
    arbmenu_anadeSeparador(menu);
    arbmenu_anade(menu, i_crea_opcion("sangria_izq", i_texto(msgeditrtf_aumentar_sangria), imgeditrtf_sang_izq,
                                      "sang_izq", FALSO, i_rcp_sangria, vemospy_parametro(2, 8, rtftext, 2, 1)));
    arbmenu_anade(menu, i_crea_opcion("sangria_der", i_texto(msgeditrtf_reducir_sangria), imgeditrtf_sang_der,
                                      "sang_der", FALSO, i_rcp_sangria, vemospy_parametro(2, 8, rtftext, 2, 0)));
    // The last field is the bullet code, 1 here and 2 for the numbered option, the same values the
    // refresh compares with.
    creadas[4] = i_crea_opcion("mosca1", i_texto(msgeditrtf_vinyetas), imgeditrtf_a, "a", CIERTO, i_rcp_vinyeta,
                               vemospy_parametro(2, 8, rtftext, 4, 1));
    arbmenu_anade(menu, creadas[4]);
    // Formatted texts get bullets but no numbering. The refresh block keeps its sixth option field
    // even so, holding null, so its offsets do not depend on the flag.
    if (es_txtformat == FALSO) {
        creadas[5] = i_crea_opcion("mosca2", i_texto(msgeditrtf_parrafo_numerado), imgeditrtf_b, "b", CIERTO,
                                   i_rcp_vinyeta, vemospy_parametro(2, 8, rtftext, 4, 2));
        arbmenu_anade(menu, creadas[5]);
    }
    *refresco = callback_nousar_crea(i_rcp_actualiza_botones_parrafo,
                                     vemospy_parametro(7, 8, 0, 8, creadas[0], 8, creadas[1], 8, creadas[2], 8,
                                                       creadas[3], 8, creadas[4], 8, creadas[5]));
}

// A group: its menu filled, shown as a group bar at the end of the button panel.
void i_anade_grupo(struct Panel_t *botones, struct ArbMenu_t *menu)
{
    // From here on the new bar owns the menu. Callers therefore fill it first and do not destroy
    // it.
    panel_anadePanel(botones, i_panel_barra_de_menu(menu));
}

}  // namespace

// The fields of `bloque` must match in order and width what `manejador` reads. `imagen` and
// `nombre_imagen` designate the same resource, as imgcomp_undo and "undo" do, so they change
// together.
struct ArbMenu_t *i_crea_opcion(const char *nombre, const WCHAR *texto, imagen_FPtr_recurso imagen,
                                const char *nombre_imagen, VOBOOL conmutable, rcpaccion_FPtr manejador,
                                vemospy_bloque_t *bloque)
{
    return arbmenu_creaOpcionConVisibilidad_u(nombre, texto, rcpaccion_creaConDato(manejador, bloque), 0, 0,
                                              imagen_nousar_carga_recurso(imagen, 0, VO_ORIGEN, nombre_imagen), texto,
                                              conmutable, nullptr, 0);
}

// Because the panel takes the menu over, a menu merely borrowed from the host must not be shown
// through this function.
struct Panel_t *i_panel_barra_de_menu(struct ArbMenu_t *menu)
{
    struct Panel_t *panel = panel_creaConDisposicion("menu", dispcaja_creaCajaHorizontal());
    panel_anadePanel(panel, toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, 1, 1, 0));
    panel_alinearPegado(panel, 0);
    panel_alinearPegado(panel, 4);
    // Ties the menu's destruction to the panel's component. Option addresses held by the refresh
    // callbacks are good only as long as this panel lives.
    comp_destruyeDato(panel_getComp(panel), "struct ArbolMenu_t *", menu, arbmenu_destruye);
    return panel;
}

void i_anade_separador_grupos(struct Panel_t *botones)
{
    // A new menu on every call, since each bar destroys its own.
    struct ArbMenu_t *menu = arbmenu_creaMenu("separador", "");
    arbmenu_anadeSeparador(menu);
    i_anade_grupo(botones, menu);
}

// The three group functions share one sequence: create the menu, fill it, which also sets
// `*refresco`, and append it to `botones`, whose bar then keeps alive the options the refresh
// points to.
void i_crea_grupo_edicion(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu("edicion", "");
    i_anade_opciones_edicion(menu, rtftext, refresco);
    i_anade_grupo(botones, menu);
}

void i_crea_grupo_formato(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu("formato", "Formato");
    i_anade_opciones_formato(menu, rtftext, refresco);
    i_anade_grupo(botones, menu);
}

void i_crea_grupo_parrafo(struct RTFText_t *rtftext, struct Panel_t *botones, VOBOOL es_txtformat,
                          Callback **refresco)
{
    struct ArbMenu_t *menu = arbmenu_creaMenu("parrafo", "");
    i_anade_opciones_parrafo(menu, rtftext, refresco, es_txtformat);
    i_anade_grupo(botones, menu);
}

}  // namespace peditrtf
