/* Base panel library: ready-made panels and arrangements over the component toolkit. Every
   panel returned is an ordinary toolkit panel owned by whoever it is placed in; panels and
   components given to a builder are taken over (null ones are left out). */
#ifndef PLATAFORMA_PNPANEL_H
#define PLATAFORMA_PNPANEL_H

#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/toolkit.h>
#include <plataforma/toolkit/lista.h>

VO_EXTERN_C_BEGIN

/* Whether `*panel` holds a panel (a null address answers FALSO). */
VOBOOL pnpanel_hay_panel(struct Panel_t **panel);
/* Destroys a panel that was never placed or shown (null tolerated) and clears the pointer. */
void pnpanel_destruye_panel(struct Panel_t **panel);

/* Wrappers: a panel holding one component or panel. */
struct Panel_t *pnpanel_encapsula(struct Componente_t *comp, ULONG margen);
struct Panel_t *pnpanel_encapsula_pegado(struct Componente_t *comp);
struct Panel_t *pnpanel_encapsula_panel_pegado(struct Panel_t *panel);
struct Panel_t *pnpanel_encapsula_comp_alineado(struct Componente_t *comp, ULONG alineacion);
struct Panel_t *pnpanel_encapsula_panel_alineado(struct Panel_t *panel, ULONG alineacion);
/* In the centre of a border layout. */
struct Panel_t *pnpanel_encapsula_comp_en_bordes(struct Componente_t *comp);
struct Panel_t *pnpanel_encapsula_panel_en_bordes(struct Panel_t *panel);
/* With vertical scrolling (resizable); `tipo` is the kind of scroll bar. */
struct Panel_t *pnpanel_encapsula_panel_con_scroll(struct Panel_t *panel, ULONG tipo);
/* The same outer margin on the four sides. */
void pnpanel_set_margen_exterior(struct Panel_t *panel, ULONG margen);

/* Panels one above another; `separacion` is the space between them in pixels. */
struct Panel_t *pnpanel_crea_en_vertical_2(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          ULONG separacion);
struct Panel_t *pnpanel_crea_en_vertical_3(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          struct Panel_t *panel3, ULONG separacion);
struct Panel_t *pnpanel_crea_en_vertical_5(const char *nombre, struct Panel_t *panel1, struct Panel_t *panel2,
                                          struct Panel_t *panel3, struct Panel_t *panel4, struct Panel_t *panel5,
                                          ULONG separacion);

/* Border panels: each panel at the side its name says; `con_margen` 1 keeps a margin between. */
struct Panel_t *pnpanel_crea_en_bordes_2_centro_sur(const char *nombre, struct Panel_t *centro, struct Panel_t *sur,
                                                   VOBOOL con_margen);
struct Panel_t *pnpanel_crea_en_bordes_2_norte_centro(const char *nombre, struct Panel_t *norte,
                                                     struct Panel_t *centro, VOBOOL con_margen);
struct Panel_t *pnpanel_crea_en_bordes_2_oeste_centro(const char *nombre, struct Panel_t *oeste,
                                                     struct Panel_t *centro, VOBOOL con_margen);
/* The two northern panels stacked at the north. */
struct Panel_t *pnpanel_crea_en_bordes_3_norte_norte_centro(const char *nombre, struct Panel_t *norte1,
                                                           struct Panel_t *norte2, struct Panel_t *centro,
                                                           VOBOOL con_margen);
struct Panel_t *pnpanel_crea_en_bordes_3_norte_centro_sur(const char *nombre, struct Panel_t *norte,
                                                         struct Panel_t *centro, struct Panel_t *sur,
                                                         VOBOOL con_margen);

/* Two panels side by side, the first taking the share `proporcion` (0 to 1) of the width;
   `tipo` (2 or 3 from the callers) does not change the arrangement. */
struct Panel_t *pnpanel_crea_en_proporcion_horizontal(const char *nombre, struct Panel_t *panel1,
                                                     struct Panel_t *panel2, double proporcion, ULONG tipo);

/* A horizontal separator line, an empty background panel of a given size in pixels, one that
   fills what it is given, and a bold text (`ancho_maximo` 0: no limit). */
struct Panel_t *pnpanel_linea_horizontal(void);
struct Panel_t *pnpanel_panel_fondo_vacio_con_tamanyo(ULONG ancho, ULONG alto);
struct Panel_t *pnpanel_panel_fondo_vacio_con_tamano_maximizado(void);
struct Panel_t *pnpanel_panel_texto_negrita_u(const WCHAR *texto, ULONG ancho_maximo);
/* A line for above `panel` (borrowed): a new separator line when `panel` is not null, else null. */
struct Panel_t *pnpanel_linea_horizontal_pegado_si_hay_panel(const struct Panel_t *panel);
/* A tooltip-style text without background, `ancho` pixels wide at most. */
struct Panel_t *pnpanel_panel_tooltip_sin_fondo_u(const WCHAR *texto, ULONG ancho);
/* `panel` (taken over) under the title `titulo` (copied). */
struct Panel_t *pnpanel_pon_titulo_a_panel_u(struct Panel_t *panel, const WCHAR *titulo);
/* An image (taken over; may be null) to the left of `datos` (taken over); `margen` pixels
   between them, the image `centrada` vertically when 1. */
struct Panel_t *pnpanel_panel_imagen_y_datos(struct Imagen_t *imagen, struct Panel_t *datos, ULONG margen,
                                            VOBOOL centrada);
/* A new image made by code (owned by the caller): `ancho` x `alto` pixels of the colour `rgb`
   (0xRRGGBB), for a swatch of that colour. The stand-in draws the whole image in the colour:
   the swatch's own size (`ancho_muestra` x `alto_muestra`) and its frame (`con_marco` 1) are
   accepted as the callers pass them and not drawn apart. */
struct Imagen_t *pnpanel_crea_icono_color_rgb(ULONG ancho, ULONG alto, ULONG rgb, ULONG ancho_muestra,
                                              ULONG alto_muestra, VOBOOL con_marco);
/* A panel "imagen" showing `imagen` (taken over; null: an empty panel). */
struct Panel_t *pnpanel_panel_imagen(struct Imagen_t *imagen);
/* Appends a line of text to a vertical panel; with `no_es_primera` 1 a small space goes
   before it. */
void pnpanel_append_texto_informacion_a_panel_u(struct Panel_t *panel, const WCHAR *texto, ULONG ancho_maximo,
                                               VOBOOL no_es_primera);

/* ---- Backgrounds, flat looks and changeable icons (pnfondo_*) ---- */

/* A horizontal separator line with `margen_arriba` and `margen_abajo` pixels above and below. */
struct Panel_t *pnfondo_panel_linea_horizontal(ULONG margen_arriba, ULONG margen_abajo);
/* Draws `panel` flat: look `tipo`, frame `grosor` pixels thick, `color_fondo` and `color_borde`
   (0xRRGGBB, or VO_ULONG_NINGUNO for none); a second call replaces the first. */
void pnfondo_set_apariencia_panel_plano(struct Panel_t *panel, ULONG tipo, ULONG grosor, ULONG color_fondo,
                                        ULONG color_borde);
/* `imagen` (borrowed; the panel keeps a copy of its own, null removes it) as the background
   picture of `panel`. */
void pnfondo_set_imagen_de_fondo(struct Panel_t *panel, const struct Imagen_t *imagen);
/* The handle of a changeable icon, which lives as long as its panel. */
struct pnfondo_datos_imagen_t;
/* A panel named `nombre` showing `imagen` (taken over; may be null) over `color_fondo`
   (0xRRGGBB; VO_ULONG_NINGUNO or 0xFFFFFFFE: the background of what holds it). `*datos_imagen`
   (when `datos_imagen` is not null) receives its handle, borrowed: it dies with the panel. */
struct Panel_t *pnfondo_panel_icono_cambiable_simple(const char *nombre, struct Imagen_t *imagen, ULONG color_fondo,
                                                     struct pnfondo_datos_imagen_t **datos_imagen);
/* The icon shows `imagen` (taken over) instead; the old image is destroyed and nothing is
   redrawn. A null handle is reported (the image is destroyed). */
void pnfondo_cambia_datos_imagen_sin_redibujar(struct pnfondo_datos_imagen_t *datos_imagen, struct Imagen_t *imagen);
/* A changeable icon made with its margins: `imagen` is taken over when `imagen_propia` is 1 and
   lent otherwise (shown, never destroyed by the panel; the caller keeps it alive as long); the
   four values are the toolkit's margins (recorded), the colours as above. */
struct Panel_t *pnfondo_panel_icono_cambiable_ex(const char *nombre, struct Imagen_t *imagen, VOBOOL imagen_propia,
                                                 ULONG color_fondo, uint16_t valor1, uint16_t valor2, uint16_t valor3,
                                                 uint16_t valor4, ULONG color_borde,
                                                 struct pnfondo_datos_imagen_t **datos_imagen);
/* Borrowed: the component that shows the icon, and the image it shows (null: none). */
struct Componente_t *pnfondo_get_comp_datos_imagen(struct pnfondo_datos_imagen_t *datos_imagen);
const struct Imagen_t *pnfondo_get_imagen_datos_imagen(const struct pnfondo_datos_imagen_t *datos_imagen);
/* The icon shows `imagen` (taken over) and is redrawn; the old image is destroyed only when the
   icon owned it. */
void pnfondo_cambia_datos_imagen(struct pnfondo_datos_imagen_t *datos_imagen, struct Imagen_t *imagen);
/* For tests: the four margins the icon was made with. */
void pnfondo_get_valores_datos_imagen(const struct pnfondo_datos_imagen_t *datos_imagen, uint16_t valores[4]);
/* The relief look of `comp`: its background and the shape (the other values are the
   library's); recorded, with the background set. */
void pnfondo_set_apariencia_cilindro(struct Componente_t *comp, ULONG color_fondo, double valor1, double valor2,
                                     ULONG valor3, ULONG valor4, ULONG valor5, double valor6, double valor7,
                                     ULONG valor8, ULONG valor9, ULONG valor10, ULONG forma);
/* The flat look with a margin, a frame thickness and colour on each side (left, right, top,
   bottom); recorded, with the background set (VO_ULONG_NINGUNO: none). */
void pnfondo_set_apariencia_panel_plano_ex(struct Panel_t *panel, ULONG color_fondo, ULONG margen_izquierda,
                                           ULONG grosor_izquierda, ULONG color_izquierda, ULONG margen_derecha,
                                           ULONG grosor_derecha, ULONG color_derecha, ULONG margen_arriba,
                                           ULONG grosor_arriba, ULONG color_arriba, ULONG margen_abajo,
                                           ULONG grosor_abajo, ULONG color_abajo);
/* The kind of frame drawn around the panel (recorded). */
void pnfondo_set_tipo_marco(struct Panel_t *panel, ULONG tipo_marco);

/* Edit lines: a label and a component, as one panel named after the component. The alignment
   object lines the labels of several lines up in a column. */
struct pnpanel_alineacion_t;
/* Returns a new alignment of labels to the left, taken over by the panel it is given to. */
struct pnpanel_alineacion_t *pnpanel_ed_ali_izquierda(void);
/* A label and a read-only text (both copied). */
struct Panel_t *pnpanel_ed_texto_simple_u(const WCHAR *etiqueta, const WCHAR *texto);
/* A label and a text edit named `nombre`, `num_caracteres` characters wide, bound to `*dato`
   (written back on acceptance; see nousar_edittext_creaConDato_u). `*edit` (when `edit` is not
   null) receives the edit, borrowed: it lives in the line. */
struct Panel_t *pnpanel_ed_texto_u(const char *nombre, const WCHAR *etiqueta, WCHAR **dato, ULONG num_caracteres,
                                   struct EditText_t **edit);
/* A label (8-bit, copied) and a text edit `nombre` bound to `*dato` (written back on acceptance,
   see nousar_edittext_creaConDato), `ancho` characters wide, as one panel named after the edit
   (so a path reads "nombre/nombre"). `*ayuda` (when given) is written null; `reservado` and
   `opcion` are accepted as the callers pass them. The _u form takes a wide label and text. */
struct Panel_t *nousar_pnlEdit_TextoConAyuda(const char *nombre, const char *etiqueta, ULONG reservado, char **dato,
                                             ULONG ancho, char **ayuda, VOBOOL opcion);
struct Panel_t *nousar_pnlEdit_TextoConAyuda_u(const char *nombre, const WCHAR *etiqueta, ULONG reservado,
                                               WCHAR **dato, ULONG ancho, WCHAR **ayuda, VOBOOL opcion);
/* A label (8-bit, copied) and a double edit `nombre` bound to `*dato` with its limits, unit code
   and precision (editdoub_nousar_crea_u), as one panel named after the edit. `*edit` (when
   given) receives the edit, borrowed; the three reserved words are accepted as passed. */
struct Panel_t *nousar_pnlEdit_NumeroDouble(const char *nombre, const char *etiqueta, double *dato, double minimo,
                                            double maximo, ULONG unidades, double precision,
                                            struct EditDouble_t **edit, ULONG reservado1, ULONG reservado2,
                                            ULONG reservado3);

/* Returns a new panel "matriz" editing in place the matrix held row after row in `valores`
   (borrowed; it must outlive the panel): the texts of `etiquetas_columnas` over the columns and
   of `etiquetas_filas` beside the rows (both borrowed, read now), and a double edit
   "celda_<fila>_<columna>" for the value at fila x columns + columna, read-only where
   `editables` (borrowed, read now; a missing flag is editable) holds FALSO. When its data are
   accepted each editable value goes into `valores` with arr_SetDouble. Counts that do not match
   the values are reported and give the labels without cells. `opcion` is recorded. */
struct Panel_t *edmatriz_panel_edicion_matriz_double(const ArrCadena *etiquetas_filas,
                                                     const ArrCadena *etiquetas_columnas, ArrDouble *valores,
                                                     const ArrBool *editables, ULONG opcion);

/* The line's label in bold. */
void pnpanel_ed_set_en_negrita_titulo(struct Panel_t *linea);
/* Lines one above another with their labels aligned by `alineacion` (taken over; may be null). */
struct Panel_t *pnpanel_crea_en_vertical_edits_2(const char *nombre, struct pnpanel_alineacion_t *alineacion,
                                                struct Panel_t *linea1);
struct Panel_t *pnpanel_crea_en_vertical_edits_3(const char *nombre, struct pnpanel_alineacion_t *alineacion,
                                                struct Panel_t *linea1, struct Panel_t *linea2);

/* Returns a new panel "ali_izquierda" holding `linea` (taken over) aligned to the left. */
struct Panel_t *pnpanel_panel_edit_ali_izquierda(struct Panel_t *linea);

/* Check lines: a panel `nombre` holding the check `nombre` (captioned with `etiqueta`, copied)
   bound to `*dato` (borrowed; written when the dialog accepts), followed by what it enables
   while ticked. With a panel (taken over): */
struct Panel_t *pnpanel_ed_check_y_panel_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato,
                                           struct Panel_t *panel);
/* With a double edit "db" bound to `*dato` (borrowed; written when the dialog accepts, ticked or
   not): with its limits, unit-conversion code and precision; without conversion, `texto`
   (copied; may be null) shown after the edit; or in the unit of use `udc` (borrowed). */
struct Panel_t *pnpanel_ed_check_y_double_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                            double *dato, double minimo, double maximo, ULONG conversion,
                                            double precision);
struct Panel_t *pnpanel_ed_check_y_double_sinconv_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                                    double *dato, double minimo, double maximo, const WCHAR *texto,
                                                    double precision);
struct voudcuso_t;
struct Panel_t *pnpanel_nousar_ed_check_y_double_udc_u(const char *nombre, const WCHAR *etiqueta, VOBOOL *dato_check,
                                                       double *dato, const struct voudcuso_t *udc);

/* Returns a new panel `nombre` holding an editable combo box `nombre` that offers a copy of the
   texts of `textos` (borrowed; null: none) and shows `*dato` (borrowed; null is empty). The user
   may type any text or choose an item; when the dialog accepts, `*dato` is replaced by a new
   copy of the text shown (freed with widestr_destruye; the old one is freed). `longitud` limits
   what may be typed (65535: no limit); `ancho` and the reserved words are recorded as passed. */
struct Panel_t *pnpanel_panel_cajasel_popup_editable(const char *nombre, ULONG reservado1, const ArrCadenaU *textos,
                                                     WCHAR **dato, ULONG ancho, ULONG longitud, ULONG reservado2,
                                                     ULONG reservado3);

/* A boolean that lives as long as what it is attached to, such as a check cell's variable. */
typedef struct pnpanel_datos_panel_vobool_t {
    VOBOOL valor;
} pnpanel_datos_panel_vobool_t;
/* Returns a new value holding `valor`, freed with pnpanel_destruye_datos_panel_vobool. */
struct pnpanel_datos_panel_vobool_t *pnpanel_crea_datos_panel_vobool(VOBOOL valor);
/* Frees `*datos` (null address or pointer tolerated) and clears it. */
void pnpanel_destruye_datos_panel_vobool(struct pnpanel_datos_panel_vobool_t **datos);

/* The text "Debe seleccionar al menos una opción" ("You must select at least one option" in the
   languages that are not Spanish), by the messages service's current language; borrowed. */
const WCHAR *radiochk_texto_Debe_seleccionar_al_menos_una_opcion(void);

/* Radio groups: options that each store a value; the group writes the chosen option's value
   into the host's variable (borrowed) when the dialog accepts. `tipo_valor` ("ULONG",
   "VOBOOL") names the variable's type. The option whose value the variable holds starts
   chosen. A group is destroyed with the panel made from it (radiogru_panel_*), or with
   radiogru_destruye when no panel is made. */
struct radiogru_t;
struct radiogru_t *radiogru_nousar_crea_ulong(const char *nombre, ULONG *dato, ULONG num_columnas,
                                              VOBOOL horizontal, const char *tipo_valor);
struct radiogru_t *radiogru_nousar_crea_vobool(const char *nombre, VOBOOL *dato, ULONG num_columnas,
                                               VOBOOL horizontal, const char *tipo_valor);
/* Adds an option named `nombre` showing `texto` (copied) that stores `valor`. `imagen` is
   borrowed (may be null; the option's check shows a copy of it), `tooltip` and `ayuda` are
   copied (may be null), `panel_asociado` (may be null) is taken over and enabled only while
   the option is chosen; the colours are 0xRRGGBB or VO_ULONG_NINGUNO for the theme's. The four
   reserved words are passed as 0. `activa` 0 adds it disabled. `tipo_valor` must be the
   group's. */
void radiogru_nousar_anade_u(struct radiogru_t *grupo, const char *nombre, const struct Imagen_t *imagen,
                             const WCHAR *texto, const WCHAR *tooltip, const WCHAR *ayuda, ULONG reservado1,
                             ULONG color_fondo, ULONG color_texto, ULONG valor, ULONG reservado2,
                             struct Panel_t *panel_asociado, ULONG reservado3, ULONG reservado4, VOBOOL activa,
                             const char *tipo_valor);
/* Returns a new line (a label `etiqueta`, copied, and the combo box named after the group) that
   takes the group over: the options are its items in their order, the one holding the
   variable's value chosen; choosing an item chooses its option, and the group writes the
   variable when the dialog accepts. A group that has a panel already is reported. */
struct Panel_t *radiogru_ed_popup_u(struct radiogru_t *grupo, const WCHAR *etiqueta);
/* Disables option `indice` (in the order added). */
void radiogru_desactiva_boton(struct radiogru_t *grupo, ULONG indice);
/* The options in a vertical panel headed by `titulo` (copied; null: none) with `margen` pixels
   around; the panel takes the group over. */
struct Panel_t *radiogru_panel_vertical_con_titulo_u(struct radiogru_t *grupo, const WCHAR *titulo, ULONG margen);
/* The options in a vertical panel, and in `*panel_capas` a layered panel with one layer per
   option (its associated panel, or an empty one) that shows the chosen option's layer. */
struct Panel_t *radiogru_panel_vertical_con_capas(struct radiogru_t *grupo, struct Panel_t **panel_capas);
void radiogru_destruye(struct radiogru_t **grupo);

/* Framed groups: `panel` (taken over) in a frame titled `titulo` (copied); `margen` is the
   frame's inner margin in pixels. */
struct Panel_t *grupanel_panel_con_titulo_u(const WCHAR *titulo, struct Panel_t *panel, ULONG margen);
/* The title is a check box bound to `*dato` (borrowed; written when the dialog accepts) that
   enables the content while it is checked. `activo` 0 disables the check itself; the colour
   entry and the reserved word are recorded. */
struct Panel_t *grupanel_panel_con_check_u(const WCHAR *titulo, VOBOOL *dato, struct Panel_t *panel,
                                          VOBOOL activo, ULONG entrada_color, ULONG reservado);

/* A list of data that die together: each datum is destroyed with its function, given the
   address of the datum's pointer, last-in first-out, when the list is destroyed. */
struct ebadtaso_t;
struct ebadtaso_t *ebadtaso_crea(void);
/* Takes `dato` over. */
void ebadtaso_nousar_append_dato_asociado(struct ebadtaso_t *lista, void *dato, vo_destructor_t destruye);
/* Takes a pointer array over, destroyed with each element (by `destruye_elemento`; null: the
   elements are not destroyed). */
void ebadtaso_nousar_append_array_asociado(struct ebadtaso_t *lista, ArrPuntero *array,
                                           vo_destructor_t destruye_elemento);
/* Moves every datum of `origen`, in order, to the end of `destino`; `origen` is left empty. */
void ebadtaso_mueve_datos_asociados(struct ebadtaso_t *destino, struct ebadtaso_t *origen);
void ebadtaso_destruye(struct ebadtaso_t **lista);

/* The component takes over a pointer array (its elements destroyed with `destruye_elemento`
   when it is not null), an array of arrays (each inner array destroyed with its elements by
   `destruye_elemento`), a datum with its destroy function, or a callback. */
void rcpcomun_nousar_destruyeDatoAsociadoArray(struct Componente_t *comp, ArrPuntero *array,
                                               vo_destructor_t destruye_elemento);
void rcpcomun_nousar_destruyeDatoAsociadoArrayArray(struct Componente_t *comp, ArrPuntero *array,
                                                    vo_destructor_t destruye_elemento);
void rcpcomun_nousar_destruyeDatoAsociadoBasico(struct Componente_t *comp, void *dato, vo_destructor_t destruye);
void rcpcomun_nousar_destruyeDatoAsociadoCallback(struct Componente_t *comp, Callback *callback);

/* A list with a bar of buttons beside it. The handlers get the list and `dato` (borrowed); the
   second edit handler also gets the pressed button's component as `valor`; the move handler
   tells up from down by lista_es_evento_subir and gets a word it does not use. */
typedef void (*pnlstbt_FPtr_accion)(struct Lista_t *lista, void *dato);
typedef void (*pnlstbt_FPtr_accion_valor)(struct Lista_t *lista, void *valor, void *dato);
typedef void (*pnlstbt_FPtr_subir_bajar)(struct Lista_t *lista, void *dato, ULONG reservado);
/* Returns a new panel `nombre` holding the list's component (taken over) with a vertical
   toolbar at its right: one button per edit handler given with its flag 1 ("botonera_1" to
   "botonera_4", in the order 1, 4, 3, 2), "subir" and "bajar" when `subir_bajar` is given,
   then the toolbar components of `botones` (the array is borrowed, its elements taken over)
   or, in a bar of its own below, the options of `menu` (borrowed). `titulo` is copied; the
   reserved words are passed as the callers pass them and `flag` is recorded. */
struct Panel_t *pnlstbt_nousar_creaListaBotones(
    const char *nombre, struct Lista_t *lista, const WCHAR *titulo, ULONG reservado1, ULONG reservado2,
    ULONG reservado3, pnlstbt_FPtr_accion accion_1, ULONG reservado4, VOBOOL con_accion_1,
    pnlstbt_FPtr_accion accion_4, VOBOOL con_accion_4, ULONG reservado5, ULONG reservado6,
    pnlstbt_FPtr_accion accion_3, VOBOOL con_accion_3, pnlstbt_FPtr_accion_valor accion_2, VOBOOL con_accion_2,
    pnlstbt_FPtr_subir_bajar subir_bajar, ULONG reservado7, VOBOOL flag, void *dato, const void *reservado8,
    const void *reservado9, const void *reservado10, const void *reservado11, const void *reservado12,
    const void *reservado13, const void *reservado14, ArrPuntero *botones, struct ArbMenu_t *menu,
    ULONG reservado15, ULONG reservado16, ULONG reservado17, ULONG reservado18);

/* The same panel with `boton` (a toolbar button, taken over; null: none) as the bar's only
   button, and no handlers of the bar's own. `titulo` is an 8-bit text, accepted as the callers
   pass it; the reserved word and the two flags are passed as their callers pass them. */
struct Panel_t *pnlstbt_nousar_creaListaBotonesSinDato(const char *nombre, struct Lista_t *lista, const char *titulo,
                                                       struct Componente_t *boton, ULONG reservado, VOBOOL flag1,
                                                       VOBOOL flag2);

/* A double click on a line of `lista` accepts its dialog as OK does: the may-finish checks (a
   refusal keeps it open), the variables written back, event 0, closed. */
void rcpcomun_setReceptorDobleClickListaAceptada(struct Lista_t *lista);

/* A 32-bit value that lives as long as a panel, such as a list's selected-index variable. */
typedef struct pnpanel_datos_panel_ulong_t {
    ULONG valor;
} pnpanel_datos_panel_ulong_t;
/* Returns a new value holding `valor`, owned by the caller until attached to a component. */
struct pnpanel_datos_panel_ulong_t *pnpanel_crea_datos_panel_ulong(ULONG valor);
/* The component takes `datos` over: it is freed when the component is destroyed (a null
   component is reported and `datos` freed at once). */
void pnpanel_comp_destruye_datos_panel_ulong(struct Componente_t *comp, struct pnpanel_datos_panel_ulong_t *datos);

/* ---- Generic list columns (lscolgen_*) ----
   A definition names a column and the function that gives the text of a row's datum. */
struct lscolgen_definicion_t;
/* Given a row's datum (never null), a new text freed with widestr_destruye. */
typedef WCHAR *(*lscolgen_FPtr_texto)(const void *dato);
/* Returns a new definition titled `titulo` (copied), destroyed with
   lscolgen_destruye_definicion; a null `texto` is reported and gives null. */
struct lscolgen_definicion_t *lscolgen_crea_definicion_u(const WCHAR *titulo, lscolgen_FPtr_texto texto);
/* Frees `*definicion` (null tolerated) and clears it. */
void lscolgen_destruye_definicion(struct lscolgen_definicion_t **definicion);
/* Returns a new read-only column of a list over packed row records (for lista_columnaAnade),
   titled as `definicion` (borrowed: read now, it stays the caller's), that shows for each row
   the text of the datum pointer held at byte `desplazamiento` of the record; a null datum shows
   an empty cell without a call. A null definition is reported and gives null. */
struct ColumnaLista_t *lscolgen_nousar_columna_crea_generica_no_editable(
    const struct lscolgen_definicion_t *definicion, ULONG desplazamiento);

/* ---- Output files (pnselfic_*) and separated panels (pnlinsep_*) ---- */

/* Returns a new panel "fichero_salida" for choosing an output file: the static texts "filtro"
   (`filtro`, copied) and "carpeta" (the folder `*carpeta`, taken over and cleared; null: none)
   and the edit "fichero" showing `*nombre` (borrowed; null shows empty). When the dialog
   accepts, `*nombre` is replaced by a new text (freed with widestr_destruye) of the edit's name,
   taken in the field's folder when it names no folder of its own; the old text is freed. A null
   `nombre` is reported and the field writes nothing. `reservado` is 0. */
struct Panel_t *pnselfic_panel_nombre_fichero_salida_u(const WCHAR *filtro, WCHAR **carpeta, WCHAR **nombre,
                                                      ULONG reservado);
/* The same panel named `nombre_panel` (copied), with a combo box "ultimos" of the names accepted
   before in the fields of that name (newest first, at most 10, kept in memory while the program
   runs); choosing one puts it in the edit. The reserved words are 0. */
struct Panel_t *pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(const char *nombre_panel,
                                                                           ULONG reservado1, const WCHAR *filtro,
                                                                           WCHAR **carpeta, WCHAR **nombre,
                                                                           ULONG reservado2);
/* Forgets every name accepted before (a restart of the program, for tests). */
void pnselfic_olvida_ultimos_ficheros(void);
/* Returns a new panel "con_linea_arriba" with a separator line above `panel` (taken over),
   `margen` pixels between them. `reservado` is 0. */
struct Panel_t *pnlinsep_panel_con_linea_horizontal_arriba(struct Panel_t *panel, ULONG margen, ULONG reservado);

/* ---- Visibility types ---- */

/* Shows the component's visibility under type `tipo`: types 0, 2, 4 and 8 show or hide it,
   types 1, 3, 5 and 7 enable or disable it, as `visible` says; the type is recorded. Another type
   is reported and nothing changes. */
void pnpanel_aplica_tipo_visibilidad_a_comp(struct Componente_t *comp, ULONG tipo, VOBOOL visible);

/* ---- Group changers (mncamgru_*) ---- */

/* A changer of groups (pages): the buttons "pagina_anterior" and "pagina_siguiente" around the
   combo box "paginas" of the groups' texts, in the panel "mncamgru". Choosing a group (by the
   box or the buttons) calls `cambia` with `dato` (borrowed) and the group, counted from 0; its
   answer is not used. */
struct mncamgru_t;
typedef VOBOOL (*mncamgru_FPtr_cambia_grupo)(void *dato, ULONG grupo);
/* Returns a new changer, destroyed with mncamgru_destruye. The reserved words are passed as 0. */
struct mncamgru_t *mncamgru_nousar_crea_izquierda_derecha(ULONG reservado1, ULONG reservado2, ULONG reservado3,
                                                         ULONG reservado4, ULONG reservado5, ULONG reservado6,
                                                         ULONG reservado7, mncamgru_FPtr_cambia_grupo cambia,
                                                         ULONG reservado8, void *dato, ULONG reservado9,
                                                         ULONG reservado10, ULONG reservado11);
/* Borrowed: the changer's panel, taken over by whoever places it (null once it died). */
struct Panel_t *mncamgru_panel(struct mncamgru_t *cambiador);
/* The groups are the texts (copied) and `grupo_actual` is shown, without calling `cambia`. */
void mncamgru_define_grupos_con_textos(struct mncamgru_t *cambiador, const ArrCadenaU *textos, ULONG grupo_actual);
/* Frees `*cambiador` (null tolerated) and clears it. Its panel, when no one placed it, dies with
   it; a placed one stays its holder's and does nothing from then on. The changer may also
   outlive its panel. */
void mncamgru_destruye(struct mncamgru_t **cambiador);

/* ---- Scroll views ---- */

/* The kind of scroll bar of the family's lists. */
ULONG pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(void);
/* A new scroll panel "scrollview" showing `panel` (taken over) with `alto_visible` pixels of
   visible height; the other values are the library's and recorded as a scroll panel's. */
struct Panel_t *pnscrollview_crea(struct Panel_t *panel, ULONG tipo_scrollbar, ULONG valor1, ULONG valor2,
                                  ULONG valor3, ULONG alto_visible);

/* ---- Text search (pnbustxt_*) ----
   A search list holds lines of three texts and an icon. Its panel shows them under an edit
   "texto": typing keeps the lines any of whose texts contains what was typed, letter case and
   accents aside, in a list "lineas" of three columns; the user picks one. */
struct pnbustxt_t;
/* Returns a new empty search list, owned by the caller until pnbustxt_panel takes it. */
struct pnbustxt_t *pnbustxt_crea_vacio(void);
/* The titles of the columns of the first text, the second text, the number and the third text
   (copied; null is empty); the number is kept, not shown. */
void pnbustxt_set_atributo_titulos_columnas(struct pnbustxt_t *lista, const WCHAR *titulo1, const WCHAR *titulo2,
                                            const WCHAR *titulo3, const WCHAR *titulo4);
/* Appends `texto` (null or empty: nothing) to the path `*ruta` (required; a text of the string
   library, null is empty), which is replaced by a new text with " > " between the levels. */
void pnbustxt_concatena_ruta_busqueda(WCHAR **ruta, const WCHAR *texto);
/* Appends a line: the three texts copied (null is empty), `icono` (may be null) taken over,
   the three numbers kept as given. A null list is reported and the icon destroyed. */
void pnbustxt_append_texto(struct pnbustxt_t *lista, const WCHAR *texto1, const WCHAR *texto2, ULONG valor1,
                           const WCHAR *texto3, struct Imagen_t *icono, ULONG valor2, ULONG valor3);
/* Returns a new search panel that takes `lista` over, with `texto_inicial` (copied; may be
   null) typed and the line `*ind_linea` chosen (none, a line past the last or one filtered out:
   none chosen). On acceptance `*ind_linea` (borrowed; may be null) receives the chosen line's
   index among all lines, or VO_ULONG_NINGUNO when none is chosen. The reserved values are the
   callers' 1 and 0. */
struct Panel_t *pnbustxt_panel(struct pnbustxt_t *lista, const WCHAR *texto_inicial, ULONG *ind_linea,
                               VOBOOL reservado1, ULONG reservado2);
/* Runs a modal dialog `id` (OK and Cancel, titled "Buscar") over `panel`, taken over, and
   answers 1 when it was accepted. `reservado` is 0. */
VOBOOL pnbustxt_lanza_dialogo_buscar(const char *id, struct Dialogo_t *padre, ULONG reservado, struct Panel_t *panel);
/* A new image of the search button ("buscar"), owned by the caller; and its tooltip, borrowed. */
struct Imagen_t *pnbustxt_icono_boton_buscar(void);
const WCHAR *pnbustxt_texto_boton_buscar(void);

/* ---- Find and replace over a rich text ----
   Modal dialogs "pnlfind_buscar" (titled "Buscar") and "pnlfind_reemplazar" ("Reemplazar"),
   without OK or Cancel: the edits "buscar" (starting with `*texto`, borrowed; null: empty) and,
   to replace, "reemplazo"; the checks "palabra" (whole words) and "mayusculas" (match case);
   the buttons "siguiente", "reemplazar" and "reemplazar_todo", and "cerrar", which closes it (as
   does the close box). Each press hands the step the texts in Windows-1252 and the checks as
   CIERTO or FALSO, and the static text "resultado" shows its answer: "encontrado" or "no
   encontrado"; with the search field empty nothing is called. On return `*texto` (when
   `texto` is given) holds a new copy of the search field's text, the old one freed. A null
   rich text or step is reported under the caller's tag and nothing is shown. */
typedef VOBOOL (*pnlfind_FPtr_busca)(struct RTFText_t *rtftext, const char *cadena_a_buscar, VOBOOL palabra,
                                     VOBOOL mayusculas);
typedef VOBOOL (*pnlfind_FPtr_reemplaza)(struct RTFText_t *rtftext, const char *cadena_a_buscar,
                                         const char *reemplazo, VOBOOL palabra, VOBOOL mayusculas);
void pnlfind_nousar_dialogo_buscar(struct RTFText_t *rtftext, pnlfind_FPtr_busca busca_siguiente,
                                   struct Dialogo_t *padre, WCHAR **texto, const char *origen, int linea);
void pnlfind_nousar_dialogo_reemplazar(struct RTFText_t *rtftext, pnlfind_FPtr_busca busca_siguiente,
                                       pnlfind_FPtr_reemplaza reemplaza, pnlfind_FPtr_reemplaza reemplaza_todo,
                                       struct Dialogo_t *padre, WCHAR **texto, const char *origen, int linea);
#define pnlfind_dialogo_buscar(rtftext, busca, padre, texto) \
    pnlfind_nousar_dialogo_buscar((rtftext), (busca), (padre), (texto), VO_ORIGEN, __LINE__)
#define pnlfind_dialogo_reemplazar(rtftext, busca, reemplaza, reemplaza_todo, padre, texto)                        \
    pnlfind_nousar_dialogo_reemplazar((rtftext), (busca), (reemplaza), (reemplaza_todo), (padre), (texto), VO_ORIGEN, \
                                      __LINE__)

/* ---- File choosers ----
   A modal dialog "pnselfic_entrada" (a file to read, titled "Abrir") or "pnselfic_salida" (a
   file to write, "Guardar") with the static texts "filtro" (`filtro`, borrowed) and "carpeta"
   (the starting folder) and the edit "fichero". It starts in the folder `*ruta` names, or in
   the folder of the file it names, with that file's name typed (no folder when `ruta` is null
   or empty or names no existing folder). Accepting makes the typed name absolute against the
   starting folder (the working folder without one), `\` and `/` both separators (written as
   `/`), and stays open on a name that is not an existing file (entrada) or that is a folder or
   has no existing folder (salida); then `*ruta` holds a new text of the full path (the old one
   freed with widestr_destruye) and the answer is CIERTO. Cancelled: `*ruta` untouched, FALSO.
   `reservado` is 0; `padre` may be null; a null `ruta` is reported and answers FALSO. */
VOBOOL pnselfic_lanza_seleccion_fichero_entrada_u(const WCHAR *filtro, ULONG reservado, WCHAR **ruta,
                                                  struct Dialogo_t *padre);
VOBOOL pnselfic_lanza_seleccion_fichero_salida_u(const WCHAR *filtro, ULONG reservado, WCHAR **ruta,
                                                 struct Dialogo_t *padre);

/* ---- Toolbars over a menu tree, separator lines, the image chooser ---- */

/* A new toolbar panel whose buttons are the options of `menu` (borrowed: the caller attaches
   it to the panel or keeps it alive as long). */
struct Panel_t *pnpanel_panel_toolbar_menu(struct ArbMenu_t *menu);
/* `panel` (taken over) with a separator line under it, in a new vertical panel
   "con_linea_abajo"; `reservado` is 0. A null panel is reported and gives the line alone. */
struct Panel_t *pnpanel_panel_con_linea_horizontal_abajo(struct Panel_t *panel, ULONG reservado);
/* A new separator line at its own size (stuck). */
struct Panel_t *pnpanel_linea_horizontal_pegado(void);
/* The full-width variant of pnpanel_ed_ali_izquierda (labels on the left). */
struct pnpanel_alineacion_t *pnpanel_ed_ali_izquierda_completo(void);
/* A new panel "pnselimg" that chooses an image file from disk for the caller's `dato`
   (borrowed, opaque here); headless it shows nothing and records its arguments. */
struct Panel_t *pnselimg_panel_imagen_de_disco(void *dato, ULONG ancho, ULONG alto, ULONG reservado);
/* For tests: the arguments a "pnselimg" panel was made with; FALSO for any other panel. */
VOBOOL pnselimg_argumentos(const struct Panel_t *panel, const void **dato, ULONG *ancho, ULONG *alto,
                           ULONG *reservado);

VO_EXTERN_C_END

#endif
