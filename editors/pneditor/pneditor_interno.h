// The syntax editor panels' internal interface: the toolbar, its refresh and the print preview
// (barra.cpp), and the common builder with the components and the header (panel.cpp).
//
// Handler blocks, packed end to end:
//   toolbar actions, key receptor   EditSint_t (8)
//   print                           EditSint_t (8), title (8)
//   refresh callback (34)           launch slot (8, 0), Undo (8), Redo (8), show-position u16,
//                                   position field (8, null when not shown)
#pragma once

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit.h>

namespace pneditor {

// The header's title field shows this where the host gives no title.
inline constexpr WCHAR TITULO_VACIO[] = u"";

// Builds the toolbar into a new panel "botones" and answers the refresh callback (new; the
// caller owns it) over Undo, Redo and `posicion` (null when not shown).
struct Panel_t *i_crea_barra_botones_editor(struct EditSint_t *editsint, const WCHAR *titulo, VOBOOL editable,
                                            VOBOOL guardar, struct ReceptorAccion_t *rcp_guardar,
                                            VOBOOL mostrar_posicion, struct Componente_t *posicion,
                                            ArrPuntero *botones_extra, Callback **refresco);
// The destroyer under which the panel keeps the refresh callback.
void i_destruye_callback(Callback **callback);
// The key receptor's handler: Control+F opens the find dialog.
void i_rcp_tecla_editor(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque);

// The common builder: the panel "editor" around `comp` (the editor or reader of `editsint`).
struct Panel_t *i_crea_panel_editor(const WCHAR *titulo, struct Componente_t **comp_titulo,
                                    struct Componente_t *comp, struct EditSint_t *editsint, VOBOOL editable,
                                    VOBOOL guardar, VOBOOL mostrar_posicion, struct ReceptorAccion_t *rcp_guardar,
                                    ArrPuntero *botones_extra);

}  // namespace pneditor
