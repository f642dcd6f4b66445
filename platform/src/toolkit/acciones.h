// What a user does to components and dialogs. The scripted user of the tests reaches these
// through plataforma/toolkit/usuario.h, so a test's action raises exactly what a real one
// raises. The user's actions answer TKUSUARIO_HECHO or why they could not be done.
#pragma once

#include "modelo.h"

#include <plataforma/toolkit/usuario.h>

#include <string>
#include <vector>

namespace tk {

// Accepting: every may-finish check, then write-back and event 0, then closed accepted.
// Also the host's own close (dialogo_finalizar): false when the dialog was not open or did
// not close.
bool acepta(Dialogo_t *dialogo, ULONG resultado = 1);
// Cancelling: closes; nothing written, no event 0.
bool cancela(Dialogo_t *dialogo);

// Whether the user can reach a dialog or a component now: TKUSUARIO_HECHO or why not.
ULONG alcance_dialogo(const Dialogo_t *dialogo);
ULONG alcance(const Componente_t *comp);

ULONG pulsa_escape(Dialogo_t *dialogo);
ULONG pulsa_aspa(Dialogo_t *dialogo);
// Enter: the default button, or accepting when the dialog has none.
ULONG pulsa_intro(Dialogo_t *dialogo);

// A click: a button (a dialog's own does its job), a check (toggles), a menu option.
ULONG pulsa(Componente_t *comp);
// A click on an option of the menu tree that `barra` (a toolbar) borrows.
ULONG pulsa_opcion(Componente_t *barra, Componente_t *opcion);
// Typing a text into an edit: the focus arrives (event 21), the text replaces the old one and
// the data-changed event (20) is raised when it differs.
ULONG escribe(Componente_t *comp, const std::u16string &texto);
// Selecting item `indice` of a combo box.
ULONG selecciona(Componente_t *comp, ULONG indice);
// A key on a component: its key receptors; Escape and Enter not consumed reach the dialog.
ULONG tecla(Componente_t *comp, ULONG codigo, ULONG modificadores);

// The mouse on a component: its mouse receptors of that slot (RATON_*), at a point of it.
// A double click raises a click first, as a real one does.
ULONG raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores);
// Scrolling a scroll panel.
ULONG desplaza(Componente_t *comp, ULONG x, ULONG y);

// Key codes the toolkit itself handles.
constexpr ULONG TECLA_INTRO = 0x0D;
constexpr ULONG TECLA_ESCAPE = 0x1B;

// The wizard's moves (asistente.cpp): to the previous or next layer.
bool mueve_asistente(Dialogo_t *dialogo, int paso);

}  // namespace tk
