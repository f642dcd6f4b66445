/* Component toolkit: the family's user-interface library. Headless: components are objects in
   memory, dialogs are run by the current user (see toolkit/dialogo.h), nothing is drawn. */
#ifndef PLATAFORMA_TOOLKIT_H
#define PLATAFORMA_TOOLKIT_H

#include <plataforma/toolkit/tipos.h>
#include <plataforma/toolkit/componente.h>
#include <plataforma/toolkit/panel.h>
#include <plataforma/toolkit/receptor.h>
#include <plataforma/toolkit/controles.h>
#include <plataforma/toolkit/lista.h>
#include <plataforma/toolkit/listab.h>
#include <plataforma/toolkit/rtftext.h>
#include <plataforma/toolkit/editsint.h>
#include <plataforma/toolkit/dialogo.h>
#include <plataforma/toolkit/menu.h>
#include <plataforma/toolkit/paleta.h>
#include <plataforma/toolkit/rbncelda.h>
#include <plataforma/toolkit/dibujo.h>
#include <plataforma/toolkit/lista.h>

VO_EXTERN_C_BEGIN

/* The hourglass: 1 shows it, 0 hides it. */
void toolkit_setReloj(VOBOOL visible);
VOBOOL toolkit_getReloj(void);
/* How many times it was shown (a 1 while hidden), since the counters were last reset. */
ULONG toolkit_num_relojes_mostrados(void);

/* Work counters, for tests and benchmarks. */
ULONG toolkit_num_componentes_creados(void);
ULONG toolkit_num_componentes_destruidos(void);
ULONG toolkit_num_componentes_vivos(void);
/* Refreshes (redraws) by component kind name ("panel", "edit"...). */
ULONG toolkit_num_refrescos(const char *tipo);
void toolkit_reinicia_contadores(void);

VO_EXTERN_C_END

#endif
