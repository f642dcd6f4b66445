/* Component toolkit: receptors of events and the events they are handed. Events are
   dispatched synchronously; every receptor has run when the operation that raised it returns. */
#ifndef PLATAFORMA_TOOLKIT_RECEPTOR_H
#define PLATAFORMA_TOOLKIT_RECEPTOR_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Each returns a new receptor that takes over `bloque` (null: no block); the component or
   dialog it is added to takes the receptor over and destroys it with itself. */
/* Component event `evento` (COMP_EVENTO_*). */
struct ReceptorComp_t *rcpcomp_creaConDato(ULONG evento, rcpcomp_FPtr manejador, vemospy_bloque_t *bloque);
/* Actions: a click on a button, check, menu option or toolbar button. */
struct ReceptorAccion_t *rcpaccion_creaConDato(rcpaccion_FPtr manejador, vemospy_bloque_t *bloque);
/* Destroys an action receptor that nothing took over (null tolerated) and clears the pointer. */
void rcpaccion_destruye(struct ReceptorAccion_t **receptor);
/* Window event `evento` (VENT_EVENTO_*), added to a dialog. */
struct ReceptorVentana_t *rcpvent_creaConDato(ULONG evento, rcpvent_FPtr manejador, vemospy_bloque_t *bloque);
/* Selection changes of a list or combo box; `tipo` 0 is any change. */
struct ReceptorSeleccion_t *rcpitsel_creaConDato(ULONG tipo, rcpitsel_FPtr manejador, vemospy_bloque_t *bloque);
/* Keys pressed on the component: `tecla` 0 is any key, else that key code only; `modificadores`
   0 is any, else exactly those (TECLA_MOD_*). */
struct ReceptorTecla_t *rcptecla_creaConDato(ULONG tecla, rcptecla_FPtr manejador, ULONG modificadores,
                                            vemospy_bloque_t *bloque);

/* Mouse: one handler per slot (null: nothing for that slot), RATON_* below. */
struct ReceptorRaton_t *rcpraton_creaConDato(rcpraton_FPtr clic, rcpraton_FPtr doble_clic, rcpraton_FPtr pulsado,
                                             rcpraton_FPtr soltado, rcpraton_FPtr movido,
                                             rcpraton_FPtr arrastrado, rcpraton_FPtr entra, rcpraton_FPtr sale,
                                             rcpraton_FPtr rueda, rcpraton_FPtr clic_derecho,
                                             vemospy_bloque_t *bloque);
#define RATON_CLIC 1u
#define RATON_DOBLE_CLIC 2u
#define RATON_PULSADO 3u
#define RATON_SOLTADO 4u
#define RATON_MOVIDO 5u
#define RATON_ARRASTRADO 6u
#define RATON_ENTRA 7u
#define RATON_SALE 8u
#define RATON_RUEDA 9u
#define RATON_CLIC_DERECHO 10u

/* Key modifiers, as bits. */
#define TECLA_MOD_SHIFT 1u
#define TECLA_MOD_CONTROL 2u
#define TECLA_MOD_ALT 4u

/* Component events. */
ULONG evtcomp_getCodigo(const struct EventoComp_t *evento);
struct Componente_t *evtcomp_getComponente(const struct EventoComp_t *evento);
/* Borrowed: the dialog in which the event happened, or null. */
struct Dialogo_t *dialogo_getDialogoComponente(const struct EventoComp_t *evento);

/* Actions. */
struct Componente_t *evtaccion_getComponente(const struct EventoAccion_t *evento);
/* The menu option that was chosen, or null when the action came from another component. */
struct ArbMenu_t *evtaccion_getArbMenu(const struct EventoAccion_t *evento);
struct Dialogo_t *dialogo_getDialogoAccion(const struct EventoAccion_t *evento);

/* Window events. */
ULONG evtvent_getCodigo(const struct EventoVentana_t *evento);
struct Dialogo_t *evtvent_getDialogo(const struct EventoVentana_t *evento);

/* Selection events. */
struct Componente_t *evtitsel_getComponente(const struct EventoSeleccion_t *evento);
/* The later selection receptors of the component are not run for this event. */
void evtitsel_noContinuarEncadenamiento(struct EventoSeleccion_t *evento);

/* Key events. */
ULONG evttecla_getCode(const struct EventoTecla_t *evento);
ULONG evttecla_getModificadores(const struct EventoTecla_t *evento);
VOBOOL inputevt_estaPulsadoShift(const struct EventoTecla_t *evento);
VOBOOL inputevt_estaPulsadoControl(const struct EventoTecla_t *evento);
/* The key is consumed: later key receptors and the toolkit's own handling do not see it. */
void evttecla_consume(struct EventoTecla_t *evento);
/* The same, said by a control that handled the key itself (the dialog does not see it). */
void evttecla_consumePorControl(struct EventoTecla_t *evento);
/* Borrowed: the component the key was pressed on (the receptor may be on a panel holding it),
   and the dialog in which it was pressed, or null. */
struct Componente_t *evttecla_getComponente(const struct EventoTecla_t *evento);
struct Dialogo_t *dialogo_getDialogoTecla(const struct EventoTecla_t *evento);

/* Mouse events. An event on a component without receptors of its slot goes to the nearest
   component holding it that has some (a press on a label's text reaches the panel around it).
   The slot, the point in the pixels of the component whose receptor runs (evtraton_getComponente,
   borrowed), the button (1 left, 2 right, 3 middle) and the TECLA_MOD_* modifiers held. */
struct Componente_t *evtraton_getComponente(const struct EventoRaton_t *evento);
ULONG evtraton_getRanura(const struct EventoRaton_t *evento);
void evtraton_getPunto(const struct EventoRaton_t *evento, ULONG *x, ULONG *y);
ULONG evtraton_getBoton(const struct EventoRaton_t *evento);
ULONG evtraton_getModificadores(const struct EventoRaton_t *evento);
/* Later mouse receptors of the component do not see the event. */
void evtraton_consume(struct EventoRaton_t *evento);
struct Dialogo_t *dialogo_getDialogoRaton(const struct EventoRaton_t *evento);

VO_EXTERN_C_END

#endif
