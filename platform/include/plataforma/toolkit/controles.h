/* Component toolkit: edits, check boxes, combo boxes, buttons and static texts. An edit or
   check created with a host variable shows its value and writes the user's value back into it
   only when the dialog accepts (or its data are accepted). */
#ifndef PLATAFORMA_TOOLKIT_CONTROLES_H
#define PLATAFORMA_TOOLKIT_CONTROLES_H

#include <plataforma/arrays.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Text edits bound to the host's text pointer `*dato` (borrowed; the pointer may be null, an
   empty text). On acceptance the edit replaces `*dato` with a new copy of its text (freed
   with vemostr_destruye, or widestr_destruye for the wide form) after freeing the old one.
   `longitud_maxima` limits what the user may type (65535: no limit). */
struct EditText_t *nousar_edittext_creaConDato(const char *nombre, char **dato, ULONG longitud_maxima);
struct EditText_t *nousar_edittext_creaConDato_u(const char *nombre, WCHAR **dato, ULONG longitud_maxima);
/* Return a new read-only field named `nombre`, `num_caracteres` characters wide, showing a
   copy of `texto` (null: empty), bound to nothing: the user cannot type into it, code sets its
   text (comp_setTexto). */
struct Componente_t *edittext_creaSoloLectura(const char *nombre, const char *texto, ULONG num_caracteres);
struct Componente_t *edittext_creaSoloLectura_u(const char *nombre, const WCHAR *texto, ULONG num_caracteres);
/* Borrowed handles of the same edit. */
struct Componente_t *edittext_getComp(struct EditText_t *edit);
struct EditText_t *edittext_getEditText(struct Componente_t *comp);
void edittext_setSoloLectura(struct EditText_t *edit, VOBOOL solo_lectura);
void edittext_setNumCaracteres(struct EditText_t *edit, ULONG num_caracteres);
/* Borrowed text being edited; valid until it changes. */
const char *edittext_getTextoActualEdicion(struct Componente_t *comp);
const WCHAR *edittext_getTextoActualEdicion_u(struct Componente_t *comp);
/* Sets the text as code does; with `con_aviso` 1 the data-changed event is raised as well. */
void edittext_setTextoConAviso(struct EditText_t *edit, const char *texto, VOBOOL con_aviso);
void edittext_setTextoConAviso_u(struct EditText_t *edit, const WCHAR *texto, VOBOOL con_aviso);

/* Returns the component of a new text area `nombre` of `filas` x `columnas` characters showing
   `texto` (copied), bound to nothing and read-only until edittext_setSoloLectura says otherwise;
   `opcion` is recorded. What the user types is read with edittext_getTextoActualEdicion_u. */
struct Componente_t *edittext_creaAreaTextoSoloLectura_u(const char *nombre, const WCHAR *texto, ULONG filas,
                                                         ULONG columnas, ULONG opcion);
/* Takes `receptor` over: it runs on every change of the edit's text by the user, before event
   20; the event's component is the edit. */
void edittext_anadeReceptorCambio(struct EditText_t *edit, struct ReceptorComp_t *receptor);

/* Number edits bound to `*dato` (borrowed). A text that is not a number, or (with
   `con_limites` 1) a value outside `minimo` to `maximo`, is refused when the dialog is accepted,
   which then stays open. `unidades` is a unit-conversion code (145:
   none) and `nombre_valor` names the value in messages (copied; may be null). */
struct EditULong_t *nousar_editulon_crea_u(const char *nombre, ULONG *dato, ULONG minimo, ULONG maximo,
                                           VOBOOL con_limites, ULONG unidades,
                                           const WCHAR *nombre_valor, ULONG longitud_maxima);
struct Componente_t *editulon_getComp(struct EditULong_t *edit);
struct EditULong_t *editulon_getEditULong(struct Componente_t *comp);
ULONG editulon_getNumero(const struct EditULong_t *edit);
void editulon_setNumero(struct EditULong_t *edit, ULONG numero);
/* The number the edit held before the latest change of its text (by the user or by code; 0
   before any change). */
ULONG editulon_getNumeroPrevio(const struct EditULong_t *edit);
/* A number or double edit shows its number to the left. */
void edittext_setAlinearIzquierdaEditNumerico(struct Componente_t *comp);

/* Double edits bound to `*dato` (borrowed). The edit shows the shortest text that reads back
   as exactly the value, so accepting it untouched writes back the host's value. With `minimo`
   below `maximo` a value below `minimo` or above `maximo` by more than `precision` is refused
   when the dialog is accepted, as is a text that is no number or lies outside the doubles. The
   user may type a decimal point or comma. */
struct EditDouble_t *editdoub_nousar_crea_u(const char *nombre, double *dato, double minimo, double maximo,
                                            double precision, ULONG unidades, const WCHAR *nombre_valor,
                                            ULONG longitud_maxima);
struct Componente_t *editdoub_getComp(struct EditDouble_t *edit);
struct EditDouble_t *editdoub_getEditDouble(struct Componente_t *comp);
double editdoub_getNumero(const struct EditDouble_t *edit);
void editdoub_setNumero(struct EditDouble_t *edit, double numero);

/* Check boxes bound to `*dato` (borrowed; null: unbound). A click toggles the check, runs the
   action receptors and raises the data-changed event. */
struct Componente_t *nousar_check_crea(const char *nombre, const char *texto, VOBOOL *dato);
struct Componente_t *nousar_check_crea_u(const char *nombre, const WCHAR *texto, VOBOOL *dato);

/* Combo boxes: a list of texts, each with a value (its index unless given), and the selected
   index (VO_ULONG_NINGUNO: none). */
struct CajaSel_t *cajasel_crea(const char *nombre);
/* Boxes bound to a variable of the host (borrowed): the option that holds the variable's value
   (or text) when it is added starts selected, and accepting the box's data writes the selected
   option's value (or a new copy of its text, freed with widestr_destruye, after freeing the
   old one) into the variable; with no option selected nothing is written. */
struct CajaSel_t *cajasel_crea_con_dato_ushort(const char *nombre, uint16_t *dato);
struct CajaSel_t *cajasel_crea_con_dato_ulong(const char *nombre, ULONG *dato);
struct CajaSel_t *cajasel_crea_con_dato_cadena_u(const char *nombre, WCHAR **dato);
struct CajaSel_t *cajasel_crea_con_dato_vobool(const char *nombre, VOBOOL *dato);
/* An option showing `texto` (copied) that holds `valor`. */
void cajasel_anade_con_valor_u(struct CajaSel_t *caja, const WCHAR *texto, ULONG valor);
/* The value of the selected option, VO_ULONG_NINGUNO without one; selecting by value (by code:
   no event), nothing selected when no option holds it. */
ULONG cajasel_getValorSeleccionado(const struct CajaSel_t *caja);
void cajasel_setValorSeleccionado(struct CajaSel_t *caja, ULONG valor);
/* Borrowed text of the selected option (empty without one); selecting the first option that
   shows `texto` (wide; nothing selected when none does), by code. */
const WCHAR *cajasel_getCadenaSeleccionada(const struct CajaSel_t *caja);
void cajasel_setTexto(struct CajaSel_t *caja, const WCHAR *texto);
/* The box opens and chooses as the lists of the family do (recorded). */
void cajasel_set_con_mismo_comportamiento_que_en_las_listas(struct CajaSel_t *caja);
struct Componente_t *cajasel_getComp(struct CajaSel_t *caja);
struct CajaSel_t *cajasel_getCajaSeleccion(struct Componente_t *comp);
void cajasel_anade(struct CajaSel_t *caja, const char *texto);
void cajasel_anade_u(struct CajaSel_t *caja, const WCHAR *texto);
ULONG cajasel_getNumCadenas(const struct CajaSel_t *caja);
/* Borrowed text of item `indice`, null when there is none; the 8-bit form is kept with the
   item until the items change. */
const WCHAR *cajasel_getCadena_u(const struct CajaSel_t *caja, ULONG indice);
const char *cajasel_getCadena(const struct CajaSel_t *caja, ULONG indice);
/* Appends a copy of every text of `textos` (borrowed); `reservado` is 0. */
void cajasel_anadeArray_u(struct CajaSel_t *caja, const ArrCadenaU *textos, ULONG reservado);
/* Replaces every item with a copy of the texts of `textos` (borrowed); no item is selected
   after. `reservado` is 0. */
void cajasel_sustituirListaOpciones(struct CajaSel_t *caja, const ArrCadena *textos, ULONG reservado);
ULONG cajasel_getIndiceSeleccionado(const struct CajaSel_t *caja);
/* Set by code: no selection or data-changed event. */
void cajasel_setIndiceSeleccionado(struct CajaSel_t *caja, ULONG indice);
/* Whether the box's list is open (the user opened it and has chosen nothing yet), and opening
   or closing it by code. */
VOBOOL cajasel_estaDesplegado(const struct CajaSel_t *caja);
void cajasel_despliega(struct CajaSel_t *caja, VOBOOL abierto);

/* The RGB colour panel "rgb": number edits "rojo", "verde" and "azul" (0 to 255; another
   number refuses the acceptance) showing `*color` (0xRRGGBB; borrowed, it must outlive the
   panel), into which accepting the panel's data writes the colour. A null address is reported:
   the edits show black and nothing is written. */
struct Panel_t *pnlrgb_seleccionaColorRGB(ULONG *color);

/* Push buttons; the button takes `receptor` over (may be null). */
struct Componente_t *boton_crea(const char *nombre, const char *texto, struct ReceptorAccion_t *receptor);
struct Componente_t *boton_crea_u(const char *nombre, const WCHAR *texto, struct ReceptorAccion_t *receptor);
/* A push button with an image (taken over; may be null) and a caption (copied; may be null) in
   the look of the eight values (the toolkit's; the stand-in keeps only the image and caption). */
struct Componente_t *boton_creaConAspecto_u(const char *nombre, const WCHAR *texto, struct Imagen_t *imagen,
                                            ULONG aspecto1, ULONG aspecto2, ULONG aspecto3, ULONG aspecto4,
                                            ULONG aspecto5, ULONG aspecto6, ULONG aspecto7, ULONG aspecto8,
                                            struct ReceptorAccion_t *receptor);

/* Button groups: one button pressed at a time. A button's value is its order of adding in
   the group (0 for the first); the button whose value `*valor` holds starts pressed (none when
   no button holds it), pressing one releases the others, and accepting the dialog writes the
   pressed button's value into `*valor` (borrowed; null: nothing written); a cancel leaves it.
   The group dies with the panel of its first button; a group given no button is the caller's
   to keep. */
struct BotonGrp_t;
struct BotonGrp_t *nousar_botongrp_crea(const char *nombre, ULONG *valor);
/* Adds a button `nombre` of `grupo` showing `imagen` (taken over; may be null) at the cell of
   the grid of `panel`; answers its component, borrowed. `reservado` is 0. */
struct Componente_t *botongrp_anadeBotonEnGrid(struct Panel_t *panel, struct BotonGrp_t *grupo, ULONG fila,
                                               ULONG columna, const char *nombre, struct Imagen_t *imagen,
                                               ULONG reservado);

/* Static texts (copied). The simple forms are named "texto", the bold ones "negrita".
   `justificacion`: 0 to the left, 1 centred, 2 to the right. */
struct Componente_t *sttext_crea(const char *texto, ULONG justificacion);
struct Componente_t *sttext_crea_u(const WCHAR *texto, ULONG justificacion);
struct Componente_t *sttext_creaSimple(const char *texto);
struct Componente_t *sttext_creaSimple_u(const WCHAR *texto);
struct Componente_t *sttext_creaNegrita_u(const WCHAR *texto);
struct Componente_t *sttext_creaNegritaConJustificacion(const char *texto, ULONG justificacion);
struct Componente_t *sttext_creaNegritaConJustificacion_u(const WCHAR *texto, ULONG justificacion);
/* A static text showing an image (taken over; may be null), named "icono". */
struct Componente_t *sttext_creaIcono(struct Imagen_t *imagen);
/* A picture component named `nombre` (copied) showing `imagen` (taken over; may be null). */
struct Componente_t *areaimg_crea(const char *nombre, struct Imagen_t *imagen);
/* A new empty drawing area of `ancho` by `alto` pixels (its least size). */
struct Componente_t *areadib_crea(const char *nombre, ULONG ancho, ULONG alto);
/* A horizontal separator line, "linea_horizontal"; `reservado` is 0. */
struct Componente_t *sttext_lineaHorizontal(ULONG reservado);
/* `imagen` (taken over; the old one is destroyed) as the background picture of `panel`. */
void areaimg_pon_imagen_de_fondo_a_panel(struct Panel_t *panel, struct Imagen_t *imagen);
struct StText_t *sttext_getStText(struct Componente_t *comp);
void sttext_establaceAnchoMaximo(struct StText_t *texto, ULONG ancho);
/* The font `tipo_letra` (the toolkit's kinds of font, recorded). */
void sttext_setTipoLetra(struct StText_t *texto, ULONG tipo_letra);

VO_EXTERN_C_END

#endif
