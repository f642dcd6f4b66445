/* Component toolkit: tabulated line lists and their line editor. A tabulated list shows the
   lines of a host's datum, one paragraph of text per line, produced by behaviours that its
   creator supplies (what may be deleted or duplicated, each line's level, text, validity, edit
   panel and the list's menu buttons); the list holds none of the data itself. The line editor
   is a panel that shows the edit panel of the list's selected line, rebuilt at each selection.

   Contents:
     - the line functions and how they are held (listab_fn_*);
     - behaviours (lt*_nousar_crea*), each taken over by the list it is given to;
     - the list: creation, queries, selection, changes, looks;
     - the line editor (listapan_*). */
#ifndef PLATAFORMA_TOOLKIT_LISTAB_H
#define PLATAFORMA_TOOLKIT_LISTAB_H

#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/funciones.h>
#include <plataforma/toolkit/tipos.h>

#ifdef __cplusplus
#include <cstddef>
#endif

/* ---- Line functions ----
   Every function of a behaviour gets the host's datum first (the pointer held, at the moment of
   the call, at the address given to listab_nousar_crea_editable), then a 16-bit value (always
   0 here) and, for a line function, the line as the datum numbers it. Each is held with an
   adapter that calls it through its own type. C++ callers pass their function itself, whose
   first parameter may be a pointer to any type of theirs (R f(T *dato, ...)), or null. C
   callers fill the holder as {NULL, (vo_FPtr_generica)f} with an f whose first parameter is
   `void *`. */
#ifdef __cplusplus
template <typename R, typename... A>
struct listab_funcion_ {
    R (*llama)(vo_FPtr_generica funcion, void *dato, A... resto);
    vo_FPtr_generica funcion;
    listab_funcion_(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename T>
    listab_funcion_(R (*f)(T *, A...)) : llama(&adapta<T>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    template <typename T>
    static R adapta(vo_FPtr_generica f, void *dato, A... resto)
    {
        return reinterpret_cast<R (*)(T *, A...)>(f)(static_cast<T *>(dato), resto...);
    }
};
#define LISTAB_FUNCION_(nombre, R, ...) typedef listab_funcion_<R, __VA_ARGS__> nombre;
#else
#define LISTAB_FUNCION_(nombre, R, ...)                                       \
    typedef struct nombre {                                                   \
        R (*llama)(vo_FPtr_generica funcion, void *dato, __VA_ARGS__);        \
        vo_FPtr_generica funcion;                                             \
    } nombre;
#endif

/* The line editor's builder of the edit panel of the line selected in `comp`'s list:
   struct Panel_t *f(struct Componente_t *comp, T *dato), held as the line functions are. */
#ifdef __cplusplus
struct listapan_fn_panel_t {
    struct Panel_t *(*llama)(vo_FPtr_generica funcion, struct Componente_t *comp, void *dato);
    vo_FPtr_generica funcion;
    listapan_fn_panel_t(std::nullptr_t = nullptr) : llama(nullptr), funcion(nullptr) {}
    template <typename T>
    listapan_fn_panel_t(struct Panel_t *(*f)(struct Componente_t *, T *))
        : llama(&adapta<T>), funcion(reinterpret_cast<vo_FPtr_generica>(f))
    {
    }
    bool operator==(std::nullptr_t) const { return funcion == nullptr; }
    template <typename T>
    static struct Panel_t *adapta(vo_FPtr_generica f, struct Componente_t *comp, void *dato)
    {
        return reinterpret_cast<struct Panel_t *(*)(struct Componente_t *, T *)>(f)(comp, static_cast<T *>(dato));
    }
};
#else
typedef struct listapan_fn_panel_t {
    struct Panel_t *(*llama)(vo_FPtr_generica funcion, struct Componente_t *comp, void *dato);
    vo_FPtr_generica funcion;
} listapan_fn_panel_t;
#endif

VO_EXTERN_C_BEGIN

struct ListaTabulada_t;
/* The toolkit's wizard format of a list (passed on, never read here). */
struct listab_formato_asistente_t;

/* Of the whole list: VOBOOL f(dato, u16) whether it is editable; ULONG f(dato, u16) its number
   of lines or of menu buttons. */
LISTAB_FUNCION_(listab_fn_lista_t, VOBOOL, uint16_t)
LISTAB_FUNCION_(listab_fn_num_t, ULONG, uint16_t)
/* Of a line: a new wide text (freed by the list with widestr_destruye; null is empty), a
   VOBOOL, a ULONG (its level), an action, and a new ArrCadenaU (destroyed by the list). */
LISTAB_FUNCION_(listab_fn_texto_t, WCHAR *, uint16_t, ULONG)
LISTAB_FUNCION_(listab_fn_vobool_t, VOBOOL, uint16_t, ULONG)
LISTAB_FUNCION_(listab_fn_ulong_t, ULONG, uint16_t, ULONG)
LISTAB_FUNCION_(listab_fn_accion_t, void, uint16_t, ULONG)
LISTAB_FUNCION_(listab_fn_textos_t, ArrCadenaU *, uint16_t, ULONG)
/* Writes the text (borrowed) into the line. */
LISTAB_FUNCION_(listab_fn_pon_texto_t, void, uint16_t, ULONG, const WCHAR *)
/* A new edit panel of the line (taken over by the caller of listab_panelDeEdicion), writing
   whether it affects the line's icon, the lines, and whether it edits data. */
LISTAB_FUNCION_(listab_fn_panel_t, struct Panel_t *, uint16_t, ULONG, VOBOOL *, VOBOOL *, VOBOOL *)
/* Whether the line is editable, writing whether it is edited with a panel. */
LISTAB_FUNCION_(listab_fn_editable_linea_t, VOBOOL, uint16_t, ULONG, VOBOOL *)
/* A line number turned into another (the list's line into the datum's, and back). */
LISTAB_FUNCION_(listab_fn_pasa_linea_t, ULONG, ULONG)
/* Menu button `indice`: a new image (taken over by the behaviour) and, in `*texto`, a
   borrowed text; and its action, given the dialog of the press. */
LISTAB_FUNCION_(listab_fn_icono_t, struct Imagen_t *, uint16_t, ULONG, const WCHAR **)
LISTAB_FUNCION_(listab_fn_accion_menu_t, void, uint16_t, ULONG, struct Dialogo_t *)

/* ---- Behaviours ----
   Each maker returns a new behaviour, taken over by the list it is given to (nothing else
   destroys one). A missing required function is reported; the behaviour then answers its
   neutral answer (no line deletable, no text, level 0, valid, no panel). */
struct ltbordup_t;
struct lttabula_t;
struct ltdesple_t;
struct ltselec_t;
struct lticono_t;
struct ltmarca_t;
struct ltcolor_t;
struct lttexto_t;
struct ltcorrec_t;
struct ltmueve_t;
struct ltlinea_t;
struct ltpanel_t;
struct ltboton_t;
struct ltcompar_t;

/* Lines may be deleted and duplicated where the two questions answer CIERTO. */
struct ltbordup_t *ltbordup_nousar_crea_borrable_duplicable(listab_fn_vobool_t se_puede_borrar,
                                                            listab_fn_vobool_t se_puede_duplicar,
                                                            listab_fn_accion_t borra, listab_fn_accion_t duplica);
/* No line may be deleted or duplicated. */
struct ltbordup_t *ltbordup_nousar_crea_no_borrable_ni_duplicable(void);
/* Each line's level: its parent is the nearest earlier line of a lower level. */
struct lttabula_t *lttabula_nousar_crea_no_tabulable(listab_fn_ulong_t nivel);
struct ltdesple_t *ltdesple_nousar_crea_no_desplegable(void);
struct ltselec_t *ltselec_nousar_crea_no_seleccionable(void);
/* Compares two data of the host (recorded). */
struct ltcompar_t *ltcompar_nousar_crea_compara_con_iguales(vo_iguales_t iguales);
struct lticono_t *lticono_nousar_crea_sin_iconos(void);
struct ltmarca_t *ltmarca_nousar_crea_no_marcable(void);
struct ltcolor_t *ltcolor_nousar_crea_sin_color(void);
/* The line's text; its search texts (null: the text is its one search text, and the list
   offers no search); writing a text into it (null: lines take no text). */
struct lttexto_t *lttexto_nousar_crea(listab_fn_texto_t texto, listab_fn_textos_t textos_buscar,
                                      listab_fn_pon_texto_t pon_texto);
/* Whether the line is valid, and a new text saying why not. */
struct ltcorrec_t *ltcorrec_nousar_crea(listab_fn_vobool_t es_correcta, listab_fn_texto_t mensaje_error);
struct ltmueve_t *ltmueve_nousar_crea_sin_mover_ni_copiar(void);
/* Line numbers: `a_dato` turns the list's line into the datum's (every line function gets the
   datum's), `a_lista` the other way (recorded); `editable` says whether a line is editable and
   with a panel. */
struct ltlinea_t *ltlinea_nousar_crea_pasar_linea_y_editable(listab_fn_pasa_linea_t a_dato,
                                                             listab_fn_pasa_linea_t a_lista,
                                                             listab_fn_editable_linea_t editable);
/* The edit panel of a line. */
struct ltpanel_t *ltpanel_nousar_crea(listab_fn_panel_t panel);
/* The list's menu buttons: none, or `num` of them with their image and text, whether each is
   active, and the action of each (after which the list re-reads its lines). The behaviour keeps
   the images `icono_y_texto` gives. */
struct ltboton_t *ltboton_nousar_crea_sin_botones(void);
struct ltboton_t *ltboton_nousar_crea(listab_fn_num_t num, listab_fn_icono_t icono_y_texto,
                                      listab_fn_vobool_t esta_activo, listab_fn_accion_menu_t accion);

/* ---- The list ---- */

/* Returns a new tabulated list, a component named `nombre` (copied; listab_getComponente) that
   dies with what it is placed in (listab_destruye for one never placed). `tipo_dato` (copied)
   and the preferred size `ancho` x `alto` are recorded. `direccion_dato` is the address of the
   host's pointer to its datum (a T **, borrowed; it must outlive the list): every function
   gets the pointer held there when it is called. The list never destroys, copies or replaces
   the datum: `destruye_dato` and `copia_dato` are kept and never called. `modo_insercion` 0
   means the insertion mode cannot be changed. `es_editable` and `num_lineas` are functions of
   the whole list. The fourteen behaviours are taken over and each pointer cleared; a null
   address or behaviour is reported and that behaviour acts as absent. The lines are read at
   once; no line is selected. The list's component refuses the acceptance of its dialog while
   a line is invalid (see listab_actualizar). */
struct ListaTabulada_t *listab_nousar_crea_editable(
    const char *nombre, const char *tipo_dato, ULONG ancho, ULONG alto, void *direccion_dato,
    uint16_t modo_insercion, vo_destructor_t destruye_dato, vo_copiador_t copia_dato, struct ltcompar_t **compara,
    listab_fn_lista_t es_editable, listab_fn_num_t num_lineas, struct ltbordup_t **borra_duplica,
    struct lttabula_t **tabula, struct ltdesple_t **despliega, struct ltselec_t **selecciona,
    struct lticono_t **iconos, struct ltmarca_t **marcas, struct ltcolor_t **color, struct lttexto_t **texto,
    struct ltcorrec_t **correccion, struct ltmueve_t **mueve, struct ltlinea_t **linea, struct ltpanel_t **panel,
    struct ltboton_t **botones);
/* Destroys a list never placed in a panel (null tolerated) and clears the pointer. */
void listab_destruye(struct ListaTabulada_t **lista);
/* Borrowed: the list's component, and the list a component is (null, reported, for any other). */
struct Componente_t *listab_getComponente(struct ListaTabulada_t *lista);
struct ListaTabulada_t *listab_getListaTabulada(struct Componente_t *comp);

/* The lines as the list shows them (read at creation and by the calls that say so). A line out
   of range is reported and gets the neutral answer. */
ULONG listab_dameNumeroDeLineas(struct ListaTabulada_t *lista);
/* A new text of the line (freed with widestr_destruye); empty for none (VO_ULONG_NINGUNO). */
WCHAR *listab_dameTextoDeLinea(struct ListaTabulada_t *lista, ULONG linea);
/* Writes `texto` (borrowed) into the line through the text behaviour (nothing without one). */
void listab_poneTextoDeLinea(struct ListaTabulada_t *lista, const WCHAR *texto, ULONG linea);
/* A new array of the line's search texts (destroyed with arr_DestruyeCADENA_u). */
ArrCadenaU *listab_dameTextoBuscarDeLinea(struct ListaTabulada_t *lista, ULONG linea);

/* Capabilities: each 1 or 0. */
VOBOOL listab_se_puede_buscar_texto(struct ListaTabulada_t *lista);
VOBOOL listab_sePuedeBorrarODuplicar(struct ListaTabulada_t *lista);
VOBOOL listab_se_puede_cambiar_de_modo_de_insercion(struct ListaTabulada_t *lista);
/* 1 while the list's editable function answers CIERTO. */
VOBOOL listab_esEditable(struct ListaTabulada_t *lista);
/* 1 when the list is editable and the line is; `*edita_con_panel` (required) tells whether
   with a panel. */
VOBOOL listab_esLineaEditable(struct ListaTabulada_t *lista, ULONG linea, VOBOOL *edita_con_panel);
/* A new edit panel of the line (the caller's); `*muestra_botones` (required) receives whether
   it edits data. Null without a panel behaviour. */
struct Panel_t *listab_panelDeEdicion(struct ListaTabulada_t *lista, ULONG linea, VOBOOL *muestra_botones);

/* Selection: none at first. Selecting by code runs the selection receptors of the list's
   component (comp_anadeReceptorSeleccion) unless the line is selected already, and raises no
   event 20; a user's selection runs them, then event 20. */
ULONG listab_dameLineaSeleccionada(struct ListaTabulada_t *lista);
void listab_irALaLinea(struct ListaTabulada_t *lista, ULONG linea);
/* The parent of the selected line: the nearest earlier line of a lower level. */
VOBOOL listab_hayLineaPadre(struct ListaTabulada_t *lista);
/* A new text of the parent line (freed with widestr_destruye); empty without one. */
WCHAR *listab_dameTextoDeLineaPadre(struct ListaTabulada_t *lista);
void listab_irALineaPadre(struct ListaTabulada_t *lista);

/* Changes. Deleting and duplicating act only where the behaviour allows; then, as after a
   menu action and listab_regenerar_comprobando_linea, the list re-reads its lines, keeps the
   selected index (the last line when past it, none when empty) and runs the selection
   receptors, so what was built over the old lines is built again. listab_actualizar re-reads
   the count, texts, levels and validity only. */
void listab_borraLineaSiSePuede(struct ListaTabulada_t *lista, ULONG linea);
void listab_duplicaLineaSiSePuede(struct ListaTabulada_t *lista, ULONG linea);
void listab_actualizar(struct ListaTabulada_t *lista);
void listab_regenerar_comprobando_linea(struct ListaTabulada_t *lista);

/* Modes: insertion (off at first) and one paragraph in several text lines (on at first). */
VOBOOL listab_dameModoInsercion(struct ListaTabulada_t *lista);
void listab_cambiaModoInsercion(struct ListaTabulada_t *lista, VOBOOL insercion);
VOBOOL listab_textoMultilinea(struct ListaTabulada_t *lista);
void listab_cambiaModoMultilinea(struct ListaTabulada_t *lista, VOBOOL multilinea);

/* Menu buttons: their number, the image of button `indice` (borrowed, kept by the list) with
   its text in `*texto` (borrowed; `texto` may be null), whether it is active, and its action,
   given the dialog of the press. An index out of range is reported. */
ULONG listab_numero_de_botones_menu(struct ListaTabulada_t *lista);
const struct Imagen_t *listab_dame_icono_y_texto(struct ListaTabulada_t *lista, const WCHAR **texto, ULONG indice);
VOBOOL listab_boton_menu_esta_activo(struct ListaTabulada_t *lista, ULONG indice);
void listab_edicion_boton_menu(struct ListaTabulada_t *lista, struct Dialogo_t *dialogo, ULONG indice);

/* Looks (recorded): the background colour (0xRRGGBB), the focus style, and the wizard format
   (borrowed; may be null) with its colour. */
void listab_establece_color_fondo_rgb(struct ListaTabulada_t *lista, ULONG rgb);
void listab_tipoDeFocoAMostrar(struct ListaTabulada_t *lista, ULONG tipo_foco);
void listab_establece_formato_asistente(struct ListaTabulada_t *lista, ULONG color,
                                        const struct listab_formato_asistente_t *formato);

/* ---- The line editor ---- */


/* Returns a new panel "listapan" whose one content is `constructor(comp_lista, dato)` (`dato`
   borrowed), built now and again after each selection receptor run of `comp_lista` (a
   tabulated list's component; its receptor goes after those already there); a new content
   drops what the user had typed into the old one, which is closed once it is no longer busy.
   With `con_botones` 1 and `interior` given (borrowed), the buttons "acepta_linea" and
   "restaura_linea" with the two tooltips (copied) go into `interior`: accept accepts the
   content's data (comp_seAceptaDatosComponente) and, when they were accepted, runs `refresco`;
   restore builds the content again. `refresco` (may be null) is taken over. `barra_fuera` is
   recorded; `reservado` is 0. `*callback` (required) receives a new callback, the caller's,
   that accepts the content as the accept button does, without the refresh (launched without a
   datum, while the panel lives). */
struct Panel_t *listapan_nousar_crea_para_componente_con_1_extra(
    struct Componente_t *comp_lista, listapan_fn_panel_t constructor, ULONG reservado, void *dato,
    struct ReceptorAccion_t *refresco, VOBOOL con_botones, VOBOOL barra_fuera, struct Panel_t *interior,
    const WCHAR *tooltip_acepta, const WCHAR *tooltip_restaura, Callback **callback);

VO_EXTERN_C_END

#endif
