// What a user does to components and dialogs. The scripted user of the tests calls these, so a
// test's action raises exactly what a real one raises. Each answers false when the action could
// not be done (a disabled component, a closed dialog...).
#pragma once

#include "modelo.h"

#include <string>
#include <vector>

namespace tk {

// Accepting: every may-finish check, then write-back and event 0, then closed accepted.
bool acepta(Dialogo_t *dialogo, ULONG resultado = 1);
// Cancelling: closes; nothing written, no event 0.
bool cancela(Dialogo_t *dialogo);
bool pulsa_escape(Dialogo_t *dialogo);
bool pulsa_aspa(Dialogo_t *dialogo);
// Enter: the default button, or accepting when the dialog has none.
bool pulsa_intro(Dialogo_t *dialogo);

// A click: a button (a dialog's own does its job), a check (toggles), a menu option.
bool pulsa(Componente_t *comp);
// A click on an option of the menu tree that `barra` (a toolbar) borrows.
bool pulsa_opcion(Componente_t *barra, ArbMenu_t *opcion);
// Typing a text into an edit: the focus arrives (event 21), the text replaces the old one and
// the data-changed event (20) is raised when it differs.
bool escribe(Componente_t *comp, const std::u16string &texto);
// Selecting item `indice` of a combo box.
bool selecciona(Componente_t *comp, ULONG indice);
// A key on a component: its key receptors; Escape and Enter not consumed reach the dialog.
bool tecla(Componente_t *comp, ULONG codigo, ULONG modificadores);

// The mouse on a component: its mouse receptors of that slot (RATON_*), at a point of it.
// A double click raises a click first, as a real one does.
bool raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores);

// Key codes the toolkit itself handles.
constexpr ULONG TECLA_INTRO = 0x0D;
constexpr ULONG TECLA_ESCAPE = 0x1B;

// The wizard's moves (asistente.cpp): to the previous or next layer.
bool mueve_asistente(Dialogo_t *dialogo, int paso);

}  // namespace tk
