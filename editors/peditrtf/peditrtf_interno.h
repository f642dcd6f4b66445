// The rich-text editor panel's internal interface: the toolbar's groups and their refresh
// (grupos.cpp, fuentes.cpp, refresco.cpp), the open, save and print groups (ficheros.cpp), and
// the panel with its full toolbar, side bar and full-screen editing (panel.cpp).
//
// Handler blocks are packed end to end as their adapters read them (8, 4 or 2 bytes a field):
//   most actions              RTFText_t
//   alignment, bullets        RTFText_t, u32 code
//   indentation               RTFText_t, u16 increase
//   family chosen in the list RTFText_t, family combo, size combo
//   family / size action      RTFText_t, its combo
//   print                     RTFText_t, print function
//   full-screen editing (40)  RTFText_t, u16 formatted-text flag, print function, seven u16 group
//                             flags, extra menu
// Refresh callbacks are launched with the RTFText_t as datum: each block starts with the 8-byte
// slot that receives it, then what the refresh updates, 8 bytes each:
//   edit        Undo, Redo
//   fonts       family combo, size combo
//   format      bold, italic, underline, subscript, superscript
//   paragraph   left, centred, right, justified, bullets, numbered (null without it)
//   selection   the four refresh callbacks above (each may be null)
#pragma once

#include <orvanes2/orvanes2.h>
#include <plataforma/callback.h>
#include <plataforma/imagen.h>
#include <plataforma/mensajes.h>
#include <plataforma/toolkit.h>

namespace peditrtf {

// The lines a new editor shows, when the host gives no height.
constexpr ULONG ALTURA_POR_DEFECTO = 10;
// The full-screen editor's.
constexpr ULONG ALTURA_PANTALLA_COMPLETA = 18;

// The seven group flags, always in this order.
struct i_grupos_t {
    VOBOOL abrir;
    VOBOOL guardar;
    VOBOOL edicion;
    VOBOOL fuentes;
    VOBOOL formato;
    VOBOOL parrafo;
    VOBOOL imprimir;
};

// ---- The groups (grupos.cpp, fuentes.cpp) ----

// A panel "menu" showing `menu` as a toolbar; the panel owns the menu.
struct Panel_t *i_panel_barra_de_menu(struct ArbMenu_t *menu);
// Appends the group bar of a menu "separador" holding one separator.
void i_anade_separador_grupos(struct Panel_t *botones);
// Each appends its group to `botones` and hands back its refresh callback (new; the caller owns
// it).
void i_crea_grupo_edicion(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco);
void i_crea_panel_fuentes(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco);
void i_crea_grupo_formato(struct RTFText_t *rtftext, struct Panel_t *botones, Callback **refresco);
void i_crea_grupo_parrafo(struct RTFText_t *rtftext, struct Panel_t *botones, VOBOOL es_txtformat,
                          Callback **refresco);
// A new option of a group: text and tooltip the same, its action `manejador` with `bloque`
// (taken over).
struct ArbMenu_t *i_crea_opcion(const char *nombre, const WCHAR *texto, imagen_FPtr_recurso imagen,
                                const char *nombre_imagen, VOBOOL conmutable, rcpaccion_FPtr manejador,
                                vemospy_bloque_t *bloque);
// The index of the first item equal to `texto` (or, with `por_principio`, that begins with
// it), appending it when none is.
ULONG i_indice_o_anade_en_caja(struct CajaSel_t *caja, const char *texto, VOBOOL por_principio);

// ---- The refresh (refresco.cpp) ----

// The selection-change callback: launches the four refresh callbacks (borrowed: the button
// panel owns them; each may be null) in order on every change.
Callback *i_crea_callback_cambio_seleccion(Callback *edicion, Callback *fuentes, Callback *formato,
                                           Callback *parrafo);
void i_notifica_cambio_seleccion_rtf(struct RTFText_t *rtftext, Callback *edicion, Callback *fuentes,
                                     Callback *formato, Callback *parrafo);
// The destroyer under which the button panel keeps the callbacks: a null address or callback
// is nothing to destroy.
void i_destruye_callback_dato(Callback **callback);
// The refreshers, as their callbacks call them.
void i_actualiza_deshacer_rehacer(struct RTFText_t *rtftext, struct ArbMenu_t *deshacer, struct ArbMenu_t *rehacer);
void i_actualiza_fuente_y_tamanyo(struct RTFText_t *rtftext, struct CajaSel_t *familias, struct CajaSel_t *tamanyos);
void i_actualiza_botones_formato(struct RTFText_t *rtftext, struct ArbMenu_t *const opciones[5]);
void i_actualiza_botones_parrafo(struct RTFText_t *rtftext, struct ArbMenu_t *const opciones[6]);

// ---- Open, save and print (ficheros.cpp) ----

void i_crea_grupo_abrir(struct RTFText_t *rtftext, struct Panel_t *botones);
void i_crea_grupo_guardar(struct RTFText_t *rtftext, struct Panel_t *botones);
void i_crea_grupo_imprimir(struct RTFText_t *rtftext, struct Panel_t *botones, Callback *funcion_imprimir);
// Shows the host's menu (borrowed) as one more toolbar at the end.
void i_anade_menu_extra(struct Panel_t *botones, struct ArbMenu_t *menu_extra);

// ---- The panel (panel.cpp) ----

// The central constructor: returns the panel "rtf".
struct Panel_t *i_crea_panel_editor_rtf(struct RTF_t **rtf, VOBOOL con_foco, ULONG altura, VOBOOL es_txtformat,
                                        Callback *funcion_imprimir, VOBOOL barra_completa, VOBOOL abrir,
                                        VOBOOL guardar, VOBOOL edicion, VOBOOL fuentes, VOBOOL formato,
                                        VOBOOL parrafo, VOBOOL imprimir, struct ArbMenu_t *menu_extra,
                                        struct RTFText_t **rtftext_out);

// Texts of the module's records and of the shared ones, borrowed.
inline const WCHAR *i_texto(mensajes_FPtr_original mensaje)
{
    return nousar_msglocal_original_u(mensaje);
}
inline const WCHAR *i_texto_comun(mensajes_FPtr_original mensaje)
{
    return nousar_original_u(mensaje);
}

}  // namespace peditrtf
