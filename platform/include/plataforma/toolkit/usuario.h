/* Component toolkit: what a user meets and does, for test kits (the scripted user). Who answers
   the modal dialogs, which dialogs are alive and open, what a dialog shows, and the user's own
   actions, which raise exactly what a person's input raises. toolkit.h does not include it: a
   host program never needs it. */
#ifndef PLATAFORMA_TOOLKIT_USUARIO_H
#define PLATAFORMA_TOOLKIT_USUARIO_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Whoever answers the modal dialogs: each modal run hands its dialog to `atiende` with `dato`,
   which acts on it and returns; a dialog still open then is cancelled. A null `atiende` is the
   headless default user, who answers as Enter does. */
typedef void (*tkusuario_FPtr_atiende)(struct Dialogo_t *dialogo, void *dato);
typedef struct tkusuario_t {
    tkusuario_FPtr_atiende atiende;
    void *dato; /* borrowed */
} tkusuario_t;
/* Installs `usuario` and returns the one installed before, to be put back. */
tkusuario_t tkusuario_instala(tkusuario_t usuario);

/* Dialogs alive (made and not yet destroyed) and open, oldest first; borrowed; null for an
   index out of range. */
ULONG tkusuario_num_vivos(void);
struct Dialogo_t *tkusuario_vivo(ULONG indice);
ULONG tkusuario_num_abiertos(void);
struct Dialogo_t *tkusuario_abierto(ULONG indice);

/* A number each dialog gets when made and no other dialog ever gets (0 for null). */
uint64_t tkusuario_serie(const struct Dialogo_t *dialogo);
/* Whether `dialogo` is alive and is the one numbered `serie`. The address is compared with the
   dialogs alive before anything is read through it, so a destroyed dialog answers FALSO even
   when a new one was made at its address. */
VOBOOL tkusuario_es_el_mismo(const struct Dialogo_t *dialogo, uint64_t serie);

/* What an alive dialog shows. Texts are borrowed while the dialog lives unchanged. */
VOBOOL tkusuario_esta_abierto(const struct Dialogo_t *dialogo);
const char *tkusuario_id(const struct Dialogo_t *dialogo);
const WCHAR *tkusuario_titulo(const struct Dialogo_t *dialogo);
/* The kind as describe prints it: "aceptar_cancelar", "pregunta", "aviso"... */
const char *tkusuario_clase(const struct Dialogo_t *dialogo);
/* Its flags, TKUSUARIO_DLG_* as bits. */
ULONG tkusuario_banderas(const struct Dialogo_t *dialogo);
#define TKUSUARIO_DLG_REDIMENSIONABLE 0x01u
#define TKUSUARIO_DLG_MODELESS 0x02u
#define TKUSUARIO_DLG_SIN_ESCAPE 0x04u /* Escape does not cancel */
#define TKUSUARIO_DLG_BARRA_FINA 0x08u
#define TKUSUARIO_DLG_VENTANA_PRINCIPAL 0x10u
#define TKUSUARIO_DLG_DESACTIVADO 0x20u
/* The message of one of the toolkit's own boxes (dlgavis_*); null for any other dialog. */
const WCHAR *tkusuario_mensaje(const struct Dialogo_t *dialogo);

/* The first component named `nombre` (exactly) below `raiz`, not `raiz` itself, in tree order,
   that is shown (not hidden, nor in a hidden panel or layer), else the first one; a dialog's
   own buttons come first. Null when there is none. */
struct Componente_t *tkusuario_busca(struct Componente_t *raiz, const char *nombre);
/* The `orden`-th component named `nombre` below `raiz` (not `raiz` itself) in tree order,
   counted from 1 whether shown or not; null when there are fewer. */
struct Componente_t *tkusuario_busca_enesimo(struct Componente_t *raiz, const char *nombre, ULONG orden);
/* As tkusuario_busca, the first whose text (comp_getTexto_u) is `texto` as well: one linked text
   of a document among several, say. */
struct Componente_t *tkusuario_busca_con_texto(struct Componente_t *raiz, const char *nombre, const WCHAR *texto);
/* The first toolbar below `raiz` through whose borrowed menu tree `comp` is reached; null when
   `comp` lies below `raiz` itself. */
struct Componente_t *tkusuario_barra_de(struct Componente_t *raiz, const struct Componente_t *comp);

/* What the toolkit records of a component beyond what describe prints, for test kits that
   check a layout's details. Texts and the image are borrowed while the component lives
   unchanged. */
typedef struct tkusuario_detalle_t {
    const char *nombre;
    ULONG color_fondo;             /* 0xRRGGBB, or VO_ULONG_NINGUNO: the theme's */
    ULONG cursor;
    const WCHAR *tooltip;          /* empty when none */
    ULONG ancho_maximo;            /* of a static text, or VO_ULONG_NINGUNO */
    ULONG borde;                   /* its side in a border layout (DISPBORDE_*) */
    /* Panels only (zeros otherwise). */
    ULONG margen[4];               /* left, right, top, bottom */
    ULONG alineaciones[4];         /* the first codes applied, in order */
    ULONG num_alineaciones;        /* how many were applied (may exceed 4) */
    VOBOOL pegado;
    VOBOOL con_aspecto_plano;      /* pnfondo_set_apariencia_panel_plano was applied: */
    ULONG aspecto_plano[4];        /*   its kind, thickness, background and border */
    const struct Imagen_t *imagen_fondo; /* or null */
    /* Any component. */
    ULONG ancho_minimo;            /* comp_setDimMinimaExigida */
    ULONG alto_minimo;
    ULONG tipo_letra;              /* of a static text (sttext_setTipoLetra), or VO_ULONG_NINGUNO */
    ULONG tipo_visibilidad;        /* the last applied (pnpanel), or VO_ULONG_NINGUNO */
    VOBOOL numero_a_la_izquierda;  /* a numeric edit (edittext_setAlinearIzquierdaEditNumerico) */
    /* Panels only (zeros otherwise). */
    VOBOOL alineaciones_pegadas[4]; /* whether each of the first codes applied stuck */
    VOBOOL con_cilindro;           /* pnfondo_set_apariencia_cilindro was applied: */
    ULONG cilindro[2];             /*   its background and shape */
    VOBOOL con_plano_lados;        /* pnfondo_set_apariencia_panel_plano_ex was applied: */
    ULONG plano_fondo;             /*   its background, */
    ULONG plano_lados[4][3];       /*   left, right, top, bottom: margin, thickness, colour */
    ULONG tipo_marco;              /* pnfondo_set_tipo_marco (0: none) */
    VOBOOL gradiente_toolbar;
    VOBOOL con_scroll;             /* a scroll panel: */
    ULONG scroll_valores[2];       /*   the two values it was made with, */
    ULONG alto_visible;            /*   its visible height */
    ULONG scroll[2];               /*   and the position it is scrolled to */
    VOBOOL con_borde;              /* panel_setBorde was applied */
    ULONG margen_entre_celdas;     /* panel_set_margen_entre_celdas, or VO_ULONG_NINGUNO */
    /* Any component. */
    VOBOOL borde_componente;       /* comp_setBorde (CIERTO until cleared) */
    ULONG tipo_borde;              /* comp_setTipoBorde (0 unless set) */
    /* A movable divider made by panel_anadePanelMovilEx: its mode and sizes (VO_ULONG_NINGUNO,
       and zeros, for any other component). */
    ULONG modo_divisor;
    ULONG tamano_divisor[2];
    ULONG clicks_simulados;        /* comp_provocaClickSimulado calls on it */
    const WCHAR *ayuda;            /* its help text; empty when none */
    const WCHAR *titulo_marco;     /* a panel's frame title (panel_setTituloMarco_u); empty when none */
    ULONG estilo_marco;            /*   its style, or VO_ULONG_NINGUNO */
} tkusuario_detalle_t;
/* Fills `*detalle`; FALSO (and zeros) for a null component. */
VOBOOL tkusuario_detalle(const struct Componente_t *comp, tkusuario_detalle_t *detalle);
/* The space set before and after column `columna` of a panel (panel_setSeparacionColumna);
   FALSO when none was set. */
VOBOOL tkusuario_separacion_columna(const struct Componente_t *comp, ULONG columna, ULONG *antes, ULONG *despues);
/* The same for a row (panel_setSeparacionFila). */
VOBOOL tkusuario_separacion_fila(const struct Componente_t *comp, ULONG fila, ULONG *antes, ULONG *despues);
/* Borrowed: what holds the component (its panel, or its dialog), or null; and its children,
   in order (a dialog's own buttons are not among them). */
struct Componente_t *tkusuario_padre(const struct Componente_t *comp);
ULONG tkusuario_num_hijos(const struct Componente_t *comp);
struct Componente_t *tkusuario_hijo(const struct Componente_t *comp, ULONG indice);

/* The component of `dialogo` that has the focus (put there by comp_setFoco or by typing into
   it), or null. */
struct Componente_t *tkusuario_foco(const struct Dialogo_t *dialogo);

/* A wide text as UTF-8, as describe prints texts: a new text freed with vemostr_destruye
   (null gives an empty one). */
char *tkusuario_utf8(const WCHAR *texto);
/* The requests to open a file with its associated program
   (dialogo_abre_documento_con_programa_asociado_u), oldest first: the file's path (borrowed
   until the record is cleared; null for an index out of range) and the parent dialog's number
   (tkusuario_serie; 0 without a parent). */
ULONG tkusuario_num_aperturas(void);
const WCHAR *tkusuario_ruta_apertura(ULONG indice);
uint64_t tkusuario_padre_apertura(ULONG indice);
void tkusuario_limpia_aperturas(void);

/* The least size the layout gives a component (comp_setDimMinimaExigida) and its extra style
   value (comp_set_estilo_adicional); either address may be null. */
void tkusuario_dim_minima(const struct Componente_t *comp, ULONG *ancho, ULONG *alto);
ULONG tkusuario_estilo_adicional(const struct Componente_t *comp);

/* The dialog as an indented text tree (identifier, title, kind and flags; its buttons; one line
   per component). A new UTF-8 text, freed with vemostr_destruye; null gives "(no dialog)". */
char *tkusuario_describe(const struct Dialogo_t *dialogo);

/* One component and what it holds, as describe prints it inside a dialog (from depth 0): a new
   UTF-8 text, freed with vemostr_destruye; null gives "(no component)". */
char *tkusuario_describe_componente(const struct Componente_t *comp);

/* The user's actions. Each answers TKUSUARIO_HECHO when done, else why it could not be done;
   every receptor has run when it returns. Accepting is done even when a may-finish check keeps
   the dialog open. */
#define TKUSUARIO_HECHO 0u
#define TKUSUARIO_CERRADO 1u        /* the dialog is not open, or no longer alive */
#define TKUSUARIO_TAPADO 2u         /* a modal dialog opened later is open over it */
#define TKUSUARIO_DESACTIVADO 3u    /* the component, what holds it or its dialog is disabled */
#define TKUSUARIO_OCULTO 4u
#define TKUSUARIO_SOLO_LECTURA 5u
#define TKUSUARIO_OTRA_CLASE 6u     /* not a component that takes this action */
#define TKUSUARIO_FUERA_DE_RANGO 7u /* no such item or slot */
#define TKUSUARIO_NO_CABE 8u        /* the text is longer than the edit takes */
/* Typing `texto` into an edit: focus (event 21), the text replaced, event 20 when it differs. */
ULONG tkusuario_escribe(struct Componente_t *comp, const WCHAR *texto);
/* A click: a dialog button does its job, a check toggles, anything else runs its actions. */
ULONG tkusuario_pulsa(struct Componente_t *comp);
/* A click on `opcion`, an option of the menu tree that the toolbar `barra` borrows. */
ULONG tkusuario_pulsa_opcion(struct Componente_t *barra, struct Componente_t *opcion);
/* Choosing item `indice` of a combo box. */
ULONG tkusuario_selecciona(struct Componente_t *comp, ULONG indice);
/* The mouse, one slot alone: slot RATON_* at the component's point x, y, button and TECLA_MOD_*
   modifiers. */
ULONG tkusuario_raton(struct Componente_t *comp, ULONG ranura, ULONG x, ULONG y, ULONG boton,
                      ULONG modificadores);
/* A click as a person makes it: press (RATON_PULSADO), the focus arriving (event 21) when the
   component is of a kind that takes it (an edit, check, combo box, button, list or editable
   rich text) and has not got it, release (RATON_SOLTADO), click (RATON_CLIC), at the point x, y
   with `boton` and TECLA_MOD_* modifiers. The gesture goes on on its component while that
   lives, even when a handler took it off the dialog meanwhile (as queued input reaches a window
   taken off the screen). */
ULONG tkusuario_clic(struct Componente_t *comp, ULONG x, ULONG y, ULONG boton, ULONG modificadores);
/* A drag with the left button: press on `desde` at x1, y1, dragged (RATON_ARRASTRADO) on `hasta`
   at x2, y2 (its own pixels), release there. */
ULONG tkusuario_arrastra(struct Componente_t *desde, ULONG x1, ULONG y1, struct Componente_t *hasta, ULONG x2,
                         ULONG y2, ULONG modificadores);
/* Opening a combo box's list: the focus arrives (event 21) when it has not got it, then the
   list is open (cajasel_estaDesplegado) until an item is chosen or code closes it. */
ULONG tkusuario_despliega(struct Componente_t *comp);
/* The rectangles drawn on a component (toolkit/dibujo.h) and shown now, oldest first: corners
   x1, y1, x2, y2 and colours; FALSO for an index out of range. And how many rectangles were
   drawn on it (each erasing draw counts). */
ULONG tkusuario_num_rectangulos(const struct Componente_t *comp);
VOBOOL tkusuario_rectangulo(const struct Componente_t *comp, ULONG indice, int32_t esquinas[4], ULONG *color_marco,
                            ULONG *color_relleno);
ULONG tkusuario_num_dibujos_rectangulos(const struct Componente_t *comp);
/* A key: the component's key receptors; Enter and Escape not consumed reach the dialog. */
ULONG tkusuario_tecla(struct Componente_t *comp, ULONG codigo, ULONG modificadores);
/* The dialog itself: accepting, cancelling, Escape, the close box, Enter. */
ULONG tkusuario_acepta(struct Dialogo_t *dialogo);
ULONG tkusuario_cancela(struct Dialogo_t *dialogo);
ULONG tkusuario_escape(struct Dialogo_t *dialogo);
ULONG tkusuario_aspa(struct Dialogo_t *dialogo);
ULONG tkusuario_intro(struct Dialogo_t *dialogo);
/* The user's scroll of a scroll panel to the position x, y (TKUSUARIO_OTRA_CLASE for any other
   component). */
ULONG tkusuario_desplaza(struct Componente_t *comp, ULONG x, ULONG y);

/* ---- Editable rich texts ---- */

struct RTF_t;

/* Typing `texto` into an editable rich text: focus (event 21), the text in place of the
   selection (one step of its history), event 20, then its change callback. */
ULONG tkusuario_teclea(struct Componente_t *comp, const WCHAR *texto);
/* The user selects from `inicio` up to `fin` (focus, event 21, then the change callback when
   the selection moved). */
ULONG tkusuario_selecciona_texto(struct Componente_t *comp, ULONG inicio, ULONG fin);
/* A rich text's paragraphs and runs, one per line as describe prints a read-only one
   (`parrafo centro`, `  tramo "text" fuente="Arial" tamano=9 negrita`): a new UTF-8 text freed
   with vemostr_destruye; null gives an empty one. Of a value, or of a rich-text component. */
char *tkusuario_contenido_rtf(const struct RTF_t *rtf);
char *tkusuario_contenido_rtftext(const struct Componente_t *comp);
/* Empties the program's clipboard of rich texts. */
void tkusuario_vacia_portapapeles(void);
/* The highlighting of a syntax editor (plataforma/toolkit/editsint.h), its classified stretches
   in text order: "palabra:int tipo:MiTipo comentario:\"// c\"" (a comment quoted as describe
   quotes texts). A new UTF-8 text freed with vemostr_destruye; another component or null gives
   an empty one. The scripted user's teclea and selecciona_texto work on a syntax editor, and
   selecciona_texto also on a reader, where teclea fails as on a read-only edit. */
char *tkusuario_resaltado(const struct Componente_t *comp);

/* ---- Cells of grids and tables, and what code set ---- */

/* The child of the first grid or table layout at or below `raiz` (tree order) that stands at
   (fila, columna) or whose block of cells covers it; null when there is none. */
struct Componente_t *tkusuario_busca_en_celda(struct Componente_t *raiz, ULONG fila, ULONG columna);
/* How many times code set a value the component shows (a text, number, mark, icon or combo
   choice), on the component alone or, with `con_contenido` 1, on everything inside it too. */
ULONG tkusuario_valores_por_codigo(const struct Componente_t *comp, VOBOOL con_contenido);

VO_EXTERN_C_END

#endif
