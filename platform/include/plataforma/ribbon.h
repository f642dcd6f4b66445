/* Ribbon library: a menu tree shown as a context-menu dialog. */
#ifndef PLATAFORMA_RIBBON_H
#define PLATAFORMA_RIBBON_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Shows `menu` (taken over: it dies with the dialog) as a modal context-menu dialog over
   `padre` (may be null), identified by `nombre` (null is reported and taken as ""). Its
   options are the menu's clickable components, named after them; options that their
   visibility function hid stay hidden and separators stay. The dialog ends with the answer
   that an option's action gives to dlgokcan_finalizar, or 0 when the user dismisses it
   (Escape, the close box, Cancel; Enter too, as a menu has no default option). `tipo` is the
   kind of menu, recorded. `*resultado` (asserted) receives CIERTO for an answer other than 0. */
void ribbon_lanza_dialogo_arbmenu_como_menu_contextual(const char *nombre, struct ArbMenu_t *menu, ULONG tipo,
                                                       struct Dialogo_t *padre, VOBOOL *resultado);

VO_EXTERN_C_END

#endif
