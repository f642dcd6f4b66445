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

// The mouse on a component: the mouse receptors of that slot (RATON_*) alone, at a point of it.
ULONG raton(Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton, ULONG modificadores);
// A click as a person makes it: press, the focus arriving (event 21) when the component takes
// it and does not have it, release, click. The gesture goes on on its component while that
// lives, even when a handler took it off the dialog meanwhile.
ULONG clic(Componente_t *comp, ULONG x, ULONG y, ULONG boton, ULONG modificadores);
// A drag with the left button: press on `desde`, dragged on `hasta` at its point, release there.
ULONG arrastra(Componente_t *desde, ULONG x1, ULONG y1, Componente_t *hasta, ULONG x2, ULONG y2,
               ULONG modificadores);
// Opening a combo box's list: the focus arrives first, as the user's click gives it.
ULONG despliega(Componente_t *comp);
// Scrolling a scroll panel.
ULONG desplaza(Componente_t *comp, ULONG x, ULONG y);

// A button of a group is pressed alone (botones_grupo.cpp); false for any other button.
bool pulsa_en_grupo(Boton *b);

// Key codes the toolkit itself handles.
constexpr ULONG TECLA_INTRO = 0x0D;
constexpr ULONG TECLA_ESCAPE = 0x1B;

// The wizard's moves (asistente.cpp): to the previous or next layer.
bool mueve_asistente(Dialogo_t *dialogo, int paso);

}  // namespace tk
