/* Component toolkit: a tabulated list as a user meets it, for test kits and benchmarks. What the
   list records beyond what describe prints, and its work counters. The user's selection of a
   line is tkusuario_selecciona on the list's component (usuario.h). toolkit.h does not include
   it. */
#ifndef PLATAFORMA_TOOLKIT_USUARIO_LISTAB_H
#define PLATAFORMA_TOOLKIT_USUARIO_LISTAB_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct ListaTabulada_t;
struct listab_formato_asistente_t;

typedef struct tkusuario_listab_t {
    const char *tipo_dato;   /* borrowed while the list lives */
    ULONG ancho;             /* the preferred size it was made with */
    ULONG alto;
    ULONG color_fondo;       /* listab_establece_color_fondo_rgb, or VO_ULONG_NINGUNO */
    ULONG tipo_foco;         /* listab_tipoDeFocoAMostrar, or VO_ULONG_NINGUNO */
    VOBOOL con_formato;      /* listab_establece_formato_asistente was called: */
    ULONG color_formato;     /*   its colour */
    const struct listab_formato_asistente_t *formato; /* and its format (may be null) */
    ULONG num_editores;      /* line editors alive over the list */
    /* Work done since the list was made. */
    ULONG lecturas;          /* reads of every line (creation, refresh, changes) */
    ULONG actualizaciones;   /* listab_actualizar */
    ULONG regeneraciones;    /* listab_regenerar_comprobando_linea */
    ULONG borrados;          /* lines deleted */
    ULONG duplicados;        /* lines duplicated */
    ULONG acciones_menu;     /* menu actions run */
    ULONG selecciones;       /* runs of the selection receptors */
    ULONG reconstrucciones;  /* contents built by its line editors */
    ULONG llamadas;          /* calls of the behaviours' functions */
} tkusuario_listab_t;

/* Fills `*detalle`; FALSO (and zeros) for a null list. */
VOBOOL tkusuario_listab(const struct ListaTabulada_t *lista, tkusuario_listab_t *detalle);

VO_EXTERN_C_END

#endif
