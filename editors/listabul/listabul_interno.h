// The tabulated line-list panels' internal interface: the standard form's list panel, bar and
// toolbar (panel.cpp), the search (busqueda.cpp), the line editor, its selection receptors and
// the split (edicion.cpp), shared with the wizard form (asistente.cpp).
//
// Handler blocks are packed end to end as their adapters read them (8, 4 or 2 bytes a field):
//   refresh, "borrar", "copiar", "ir_arriba", "insertar", "multilin", text area   list
//   go-to-parent refresh                     go-to-parent button
//   menu refresh                             list, menu-button array
//   "aux"                                    list, menu-button array, u32 index
//   interior                                 interior area
//   "buscar"                                 list, pattern holder, from-the-start flag
//   first callback out                       list, line editor, u64 serial
//   second callback out                      list, line editor, line editor's callback, u64 serial
//   wizard's event 20                        list, "Ant", "Sig"
//   wizard's move                            list, "Ant", "Sig", VOBOOL backwards
#pragma once

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/asercion.h>
#include <plataforma/callback.h>
#include <plataforma/mensajes.h>
#include <plataforma/toolkit.h>

#include <cstdint>

// Reports "(puntero) != NULL" when it is null; answers whether it is present.
#define I_PRESENTE(puntero)                                                                           \
    ((puntero) != nullptr ? true                                                                      \
                          : (error_interno("(" #puntero ") != NULL", ORV2_ORIGEN("listabul"), __LINE__, 0), false))

namespace listabul {

// The line editor's datum, attached to its component. Internal: the toolkit hands it back as
// an opaque datum only, so natural alignment.
struct i_datos_panel_t {
    struct ListaTabulada_t *listab;  // borrowed: the list outlives the line editor
    VOBOOL actualiza_al_aceptar;     // CIERTO: a line's edit panel refreshes the list when accepted
    struct Panel_t *interior;        // borrowed, or null: the bar area of accept and restore
    uint64_t serie;                  // the line editor's number among the live ones
};

// ---- The standard form (panel.cpp) ----

// The core builder of every standard export.
struct Panel_t *i_crea_lista_tabulada(struct ListaTabulada_t *listab, const struct Imagen_t *imagen_fondo,
                                      VOBOOL con_panel_edicion, VOBOOL horizontal, const WCHAR *texto,
                                      double proporcion_panel_lista, VOBOOL con_borde, VOBOOL con_interior,
                                      VOBOOL ir_arriba, Callback **acepta_panel_y_regenera_listab,
                                      Callback **acepta_linea_y_regenera_listab, struct Panel_t **panel_inferior,
                                      struct Panel_t **panel_botones_superior_para_barra_herramientas_opc);

// ---- The search (busqueda.cpp) ----

// Attaches a new search state to the button "buscar" and gives it the search action.
void i_prepara_busqueda(struct Componente_t *boton, struct ListaTabulada_t *listab);

// ---- The line editor and the split (edicion.cpp) ----

// One selection receptor of the list for each part given (each may be null), in this order:
// the interior area (hidden at once), the go-to-parent button, the menu buttons.
void i_anade_receptores_seleccion(struct ListaTabulada_t *listab, struct Componente_t *boton_ir_arriba,
                                  ArrPuntero *botones_menu, struct Panel_t *interior);
// Enables each button of the array as the list says.
void i_refresca_botones_menu(struct ListaTabulada_t *listab, const ArrPuntero *botones_menu);
// The line editor: a panel rebuilt by the toolkit at each selection of the list. The two outs
// may be null; each given one receives a new callback, the caller's.
struct Panel_t *i_crea_panel_edicion_linea(struct ListaTabulada_t *listab, struct Componente_t *boton_ir_arriba,
                                           ArrPuntero *botones_menu, struct Panel_t *interior,
                                           VOBOOL barra_fuera, Callback **acepta_panel_y_regenera_listab,
                                           Callback **acepta_linea_y_regenera_listab);
// The split "pnlstab" of the list panel and the edit panel (both taken over).
struct Panel_t *i_crea_panel_dividido(VOBOOL horizontal, double proporcion_panel_lista, struct Panel_t *panel_lista,
                                      struct Panel_t *panel_edicion, VOBOOL asistente, VOBOOL con_borde);

// Texts of the module's records and of the shared ones, borrowed.
inline const WCHAR *i_texto(mensajes_FPtr_original mensaje)
{
    return nousar_msglocal_original_u(mensaje);
}
inline const WCHAR *i_texto_comun(mensajes_FPtr_original mensaje)
{
    return nousar_original_u(mensaje);
}

}  // namespace listabul
