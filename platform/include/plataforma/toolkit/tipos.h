/* Component toolkit: the handles, handler types and event codes shared by its headers. */
#ifndef PLATAFORMA_TOOLKIT_TIPOS_H
#define PLATAFORMA_TOOLKIT_TIPOS_H

#include <plataforma/memoria.h>
#include <plataforma/vobase.h>

VO_EXTERN_C_BEGIN

/* Handles. A panel, an edit, a combo box, a static text and a dialog each have a component
   (`panel_getComp`, `edittext_getComp`...), which is how the generic `comp_*` operations
   reach them. */
struct Componente_t;
struct Panel_t;
struct Disposicion_t;
struct Dialogo_t;
struct EditText_t;
struct EditULong_t;
struct EditDouble_t;
struct CajaSel_t;
struct StText_t;
struct ArbMenu_t;
/* The name the callers give the menu tree. */
typedef struct ArbMenu_t ArbolMenu_t;
struct Imagen_t;
struct dlginfobu_t;
/* A drawing context on a component (toolkit/dibujo.h). */
struct DatGraf_t;

/* Receptors: a handler and its packed data block, owned by the component they are added to. */
struct ReceptorComp_t;
struct ReceptorAccion_t;
struct ReceptorVentana_t;
struct ReceptorSeleccion_t;
struct ReceptorTecla_t;
struct ReceptorRaton_t;

/* Events, borrowed by the handler for the duration of the call. */
struct EventoComp_t;
struct EventoAccion_t;
struct EventoVentana_t;
struct EventoSeleccion_t;
struct EventoTecla_t;
struct EventoRaton_t;

/* Component event codes. */
#define COMP_EVENTO_ACEPTA 0u              /* the dialog accepts: write results back */
#define COMP_EVENTO_PRIMERA_VISUALIZACION 4u
#define COMP_EVENTO_REDIBUJO 6u            /* redraw of the enclosing panel */
#define COMP_EVENTO_DESTRUIDO 12u          /* the component is being destroyed */
#define COMP_EVENTO_CAMBIO_DATOS 20u       /* data of an edit changed, or visible layer changed */
#define COMP_EVENTO_FOCO 21u               /* focus arrives */

/* Window event codes. */
#define VENT_EVENTO_CIERRE 1u              /* the window is being closed (its close box) */

/* Handlers get the event and the receptor's block (borrowed; may be null). */
typedef void (*rcpcomp_FPtr)(struct EventoComp_t *evento, const vemospy_bloque_t *bloque);
typedef void (*rcpaccion_FPtr)(struct EventoAccion_t *evento, const vemospy_bloque_t *bloque);
typedef void (*rcpvent_FPtr)(struct EventoVentana_t *evento, const vemospy_bloque_t *bloque);
typedef void (*rcpitsel_FPtr)(struct EventoSeleccion_t *evento, const vemospy_bloque_t *bloque);
typedef void (*rcptecla_FPtr)(struct EventoTecla_t *evento, const vemospy_bloque_t *bloque);
typedef void (*rcpraton_FPtr)(struct EventoRaton_t *evento, const vemospy_bloque_t *bloque);

/* May-finish check: FALSO keeps the dialog open. */
typedef VOBOOL (*comp_FPtr_se_puede_finalizar)(const vemospy_bloque_t *bloque);

VO_EXTERN_C_END

#endif
