/* Component toolkit: a list as a user meets it, for test kits. What a list shows and records,
   and the user's actions on it, which raise exactly what a person's input raises. Actions
   answer the TKUSUARIO_* codes of usuario.h; a list outside any dialog can be acted on while
   it and what holds it are visible and enabled. toolkit.h does not include it. */
#ifndef PLATAFORMA_TOOLKIT_USUARIO_LISTA_H
#define PLATAFORMA_TOOLKIT_USUARIO_LISTA_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

struct Lista_t;

/* The kind a fill gave a ribbon cell (TKUSUARIO_CELDA_SIN_TIPO: the fill set none). */
#define TKUSUARIO_CELDA_SIN_TIPO 0u
#define TKUSUARIO_CELDA_VACIA 1u
#define TKUSUARIO_CELDA_ICONO 2u
#define TKUSUARIO_CELDA_ICONO_TEXTO 3u
#define TKUSUARIO_CELDA_MULTICONO 4u
#define TKUSUARIO_CELDA_MULTICONO_TEXTO 5u
#define TKUSUARIO_CELDA_TEXTO 6u
/* Cells of the columns over the row records' fields: a check, and a number (an icon read from
   the row is ICONO, a text TEXTO). */
#define TKUSUARIO_CELDA_CHECK 7u
#define TKUSUARIO_CELDA_NUMERO 8u

/* A drawn cell. Texts and names are borrowed until the cell is drawn again or the list dies. */
typedef struct tkusuario_celda_t {
    ULONG tipo;
    const WCHAR *texto;   /* null: none */
    ULONG codigo_texto;
    ULONG color_texto;
    ULONG atributo;
    const char *imagenes; /* load names joined by ","; "" for none */
    const WCHAR *texto_derecha; /* null: none */
    ULONG codigo_texto_derecha;
    ULONG color_texto_derecha;
    VOBOOL con_fondo;
    ULONG color_fondo;
    ULONG indentacion;
    const char *expansion; /* the expansion icon's name; "" for none */
    const WCHAR *tooltip; /* null: none */
    ULONG ancho_minimo;
    VOBOOL con_check;     /* a check cell, and whether it is checked */
    VOBOOL marcado;
    ULONG indice_icono;   /* an icon read from the row: its index (65535 none); else VO_ULONG_NINGUNO */
    VOBOOL con_numero;    /* a number cell, and its value */
    double numero;
} tkusuario_celda_t;

/* What a list did, counted since it was made. */
typedef struct tkusuario_registro_lista_t {
    ULONG bloqueos_redibujo;          /* held now */
    ULONG bloqueos_organiza;          /* held now */
    ULONG max_bloqueos;               /* the deepest the stack of locks has been */
    ULONG reemplazos;                 /* lista_nousar_cambiaDatos */
    ULONG reemplazos_con_bloqueos;    /* of them, with redrawing and layout both locked */
    ULONG lineas_insertadas;
    ULONG lineas_borradas;
    ULONG redibujos_fila;             /* lista_redibuja_fila */
    ULONG ultima_fila_redibujada;
    ULONG reorganizaciones;           /* layouts done */
    ULONG rellenos;                   /* fill callbacks launched */
    ULONG dibujos;                    /* draws of the lines shown */
    ULONG lineas_dibujadas;           /* lines of the last draw */
    ULONG redibujos_lista;            /* lista_actualizarLista */
    ULONG colores;                    /* background callbacks launched */
    ULONG ordenaciones;               /* sorts of the view by a header click */
} tkusuario_registro_lista_t;

typedef struct tkusuario_info_lista_t {
    ULONG num_lineas;
    ULONG seleccion;            /* VO_ULONG_NINGUNO: none */
    ULONG columna_seleccionada;
    ULONG primera_mostrada;     /* the first line shown */
    ULONG capacidad;            /* lines the height holds */
    ULONG ancho;                /* preferred size */
    ULONG alto;
    const char *tipo_fila;      /* borrowed */
    ULONG num_columnas;
    VOBOOL ordenable;           /* the user may sort it (lista_setOrdenable) */
    ULONG num_iconos;           /* lista_anadeIcono */
} tkusuario_info_lista_t;

/* What a column shows: ribbon cells, or a field of the row record. */
#define TKUSUARIO_COLUMNA_RIBBON 0u
#define TKUSUARIO_COLUMNA_CHECK 1u
#define TKUSUARIO_COLUMNA_ICONO 2u       /* an index into the column's images */
#define TKUSUARIO_COLUMNA_ICONO_LISTA 3u /* an index of the list's icons, from a callback */
#define TKUSUARIO_COLUMNA_TEXTO 4u
#define TKUSUARIO_COLUMNA_NUMERO 5u
#define TKUSUARIO_COLUMNA_CALCULADA 6u   /* a text a function computes from the row */
#define TKUSUARIO_COLUMNA_GENERICA 7u    /* a text from the pointer the row holds */

typedef struct tkusuario_columna_lista_t {
    const WCHAR *titulo;        /* borrowed */
    const WCHAR *tooltip;       /* null: none */
    ULONG alineacion;           /* 0 left, 1 centre, 2 right; VO_ULONG_NINGUNO: never set */
    ULONG modo_calculo_ancho;
    double proporcion;          /* negative: not resizable in proportion */
    VOBOOL max_width_content_dado;
    VOBOOL con_max_width_content;
    VOBOOL visible;
    VOBOOL con_check_cabecera;
    VOBOOL ordena;
    ULONG clase;                /* TKUSUARIO_COLUMNA_* */
    ULONG desplazamiento;       /* of the field read; VO_ULONG_NINGUNO for none */
    VOBOOL editable;            /* a check the user's click toggles */
    ULONG num_imagenes;         /* an icon column's own images */
    double minimo;              /* a number column's limits, precision and unit code */
    double maximo;
    double precision;
    ULONG unidad;
    VOBOOL con_color_fondo;     /* a background callback */
    const WCHAR *ayuda;         /* null: none */
    VOBOOL organizada;          /* lista_columnaOrganiza laid the widths out from it */
} tkusuario_columna_lista_t;

/* The list behind a component, or null when it is not one. */
struct Lista_t *tkusuario_lista(struct Componente_t *comp);
void tkusuario_lista_info(struct Lista_t *lista, tkusuario_info_lista_t *info);
void tkusuario_lista_registro(struct Lista_t *lista, tkusuario_registro_lista_t *registro);
/* Every attribute call, in order, one per line as "name(arguments)": a new text, freed with
   vemostr_destruye. */
char *tkusuario_lista_atributos(struct Lista_t *lista);
/* FALSO when there is no such column. */
VOBOOL tkusuario_lista_columna(struct Lista_t *lista, ULONG indice, tkusuario_columna_lista_t *columna);
/* The cell as the last draw left it; FALSO when the line was not drawn. */
VOBOOL tkusuario_lista_celda_dibujada(struct Lista_t *lista, ULONG linea, ULONG columna, tkusuario_celda_t *celda);

/* Where a click on a cell lands. */
#define TKUSUARIO_ZONA_BLANCO 0u       /* the cell's empty part */
#define TKUSUARIO_ZONA_ICONO_TEXTO 1u  /* its icons or text */
#define TKUSUARIO_ZONA_EXPANSION 2u    /* its expansion icon */

/* The first showing of a list shown outside a dialog (a dialog's lists get it when it opens). */
ULONG tkusuario_lista_muestra(struct Componente_t *comp);
/* Selecting a line's cell: when it changes, the selection receptors, then event 20 (unless the
   list was told not to). */
ULONG tkusuario_lista_selecciona(struct Componente_t *comp, ULONG linea, ULONG columna);
/* A click on a cell: the selection, the column's click callback (the hit readable meanwhile),
   then the list's row-action receptors. On a check column the click toggles the row's check
   after the selection, and event 20 follows the action receptors; a check the column may not
   edit answers TKUSUARIO_SOLO_LECTURA, and nothing is done. */
ULONG tkusuario_lista_pulsa_celda(struct Componente_t *comp, ULONG linea, ULONG columna, ULONG zona);
/* A double click on a cell: the selection, then the double-click chain. */
ULONG tkusuario_lista_doble_click(struct Componente_t *comp, ULONG linea, ULONG columna);
/* A key on the list; `*consumida` (may be null) tells whether a receptor consumed it. */
ULONG tkusuario_lista_tecla(struct Componente_t *comp, ULONG codigo, ULONG modificadores, VOBOOL *consumida);
/* The context menu on a cell: the selection, then the list's menu function. `*opciones` (may
   be null) receives a new text, freed with vemostr_destruye, of the names of the options shown,
   one per line ("" without a menu); with `elegir` (may be null) the option of that name is
   clicked. The menu is destroyed after. No such option: TKUSUARIO_FUERA_DE_RANGO. */
ULONG tkusuario_lista_menu_contextual(struct Componente_t *comp, ULONG linea, ULONG columna, const char *elegir,
                                      char **opciones);
/* The check in a column's header: invert every check, or set each to `valor`. */
ULONG tkusuario_lista_pulsa_check_cabecera(struct Componente_t *comp, ULONG columna, VOBOOL invertir,
                                           VOBOOL valor);
/* A click on a sorting column's header, asking for the ascending order or not: its sort
   callback, or on a column over a field of a sortable list the lines shown in the order of the
   column's values (texts by exact comparison, numbers, checks and icons by value, computed
   columns by their text), equal values in the array's order; the selected row stays selected
   and no event is raised. */
ULONG tkusuario_lista_pulsa_cabecera(struct Componente_t *comp, ULONG columna, VOBOOL ascendente);
/* The pointer moves over the middle of a line's first cell (the list scrolls it into view):
   the screen position that GetCursorPos answers. */
ULONG tkusuario_lista_raton_sobre_linea(struct Componente_t *comp, ULONG linea);
/* Draws one cell afresh through its fill callback and reads it into `*celda`. */
ULONG tkusuario_lista_dibuja_celda(struct Componente_t *comp, ULONG linea, ULONG columna, tkusuario_celda_t *celda);

VO_EXTERN_C_END

#endif
