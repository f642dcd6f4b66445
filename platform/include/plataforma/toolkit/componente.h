/* Component toolkit: what every component has (state, look, texts, attached data, receptors,
   may-finish checks). */
#ifndef PLATAFORMA_TOOLKIT_COMPONENTE_H
#define PLATAFORMA_TOOLKIT_COMPONENTE_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* State. A disabled component also disables what it contains for the user. */
void comp_setActivo(struct Componente_t *comp, VOBOOL activo);
VOBOOL comp_estaActivo(const struct Componente_t *comp);
VOBOOL comp_esVisible(const struct Componente_t *comp);
/* Whether the component takes part in the focus cycle. */
void comp_puedeTenerFoco(struct Componente_t *comp, VOBOOL puede);
void comp_setFoco(struct Componente_t *comp);
/* Whether Tab stops at the component (by default edits, checks, combo boxes, buttons, lists
   and rich texts do, other components not). */
void comp_setTabStop(struct Componente_t *comp, VOBOOL parada);
/* Borrowed: the first component inside `comp` (not itself), in tree order, where Tab stops;
   null when none. */
struct Componente_t *comp_siguienteParadaTabHijos(struct Componente_t *comp);

/* Look: colours are 0xRRGGBB. */
void comp_setColorFondo(struct Componente_t *comp, ULONG rgb);
void comp_setColorFondoTransparente(struct Componente_t *comp);
void comp_setBorde(struct Componente_t *comp, VOBOOL con_borde);
void comp_setTipoBorde(struct Componente_t *comp, ULONG tipo_borde);
void comp_setCursor(struct Componente_t *comp, ULONG cursor);
/* The cursor of the component and of every component inside it. */
void comp_setCursorRecursivamente(struct Componente_t *comp, ULONG cursor);
/* The cursor shown over the component (0 unless set). */
ULONG comp_getCursor(const struct Componente_t *comp);
/* The least size the layout gives the component, in pixels (0: as its content needs). */
void comp_setDimMinimaExigida(struct Componente_t *comp, ULONG ancho, ULONG alto);
/* The image the component shows, taken over (null: none); the old one is destroyed. */
void comp_setIcono(struct Componente_t *comp, struct Imagen_t *imagen);
/* An extra style value of the toolkit's (recorded). */
void comp_set_estilo_adicional(struct Componente_t *comp, ULONG estilo);
/* The component's top-left corner on the screen. Nothing is laid out headless: every component
   of a dialog sits at the dialog's position (0, 0 when it has none), one outside a dialog at
   0, 0. Either address may be null. */
void comp_getCoordenadasAbsolutas(const struct Componente_t *comp, int32_t *x, int32_t *y);
/* Borrowed: the image the component shows, or null. */
const struct Imagen_t *comp_getIcono(const struct Componente_t *comp);
/* Raises the redraw event (6) on the component and counts a refresh. */
void comp_dibuja(struct Componente_t *comp);

/* Texts are copied; null clears. */
void comp_setToolTip(struct Componente_t *comp, const char *texto);
void comp_setToolTip_u(struct Componente_t *comp, const WCHAR *texto);
void comp_setAyuda_u(struct Componente_t *comp, const WCHAR *texto);
/* The component's text (caption of a button or check, text of an edit or static text). */
void comp_setTexto(struct Componente_t *comp, const char *texto);
void comp_setTexto_u(struct Componente_t *comp, const WCHAR *texto);
void comp_setTextoYRedimensiona(struct Componente_t *comp, const char *texto);
void comp_setTextoYRedimensiona_u(struct Componente_t *comp, const WCHAR *texto);
/* Borrowed; valid until the component's text changes or the component dies. */
const char *comp_getTexto(struct Componente_t *comp);
const WCHAR *comp_getTexto_u(const struct Componente_t *comp);

/* Check state of a check box or toggle (set by code: no data-changed event). */
void comp_setMarcado(struct Componente_t *comp, VOBOOL marcado);
VOBOOL comp_estaMarcado(const struct Componente_t *comp);

/* Destroys a component that was never placed in a panel (null tolerated) and clears the
   pointer; one that has a parent is left to it (the pointer is still cleared). */
void comp_destruye(struct Componente_t **comp);

/* Attaches a datum that dies with the component: when the component is destroyed, after its
   children, `destruye` is called with the address of the datum's pointer. Data are destroyed
   last-in first-out. `tipo` is the datum's type as text ("struct pntabla_t *"), copied. */
void comp_destruyeDato(struct Componente_t *comp, const char *tipo, void *dato, vo_destructor_t destruye);

/* Adds a may-finish check (several per component, asked in the order added); takes over
   `bloque`. */
void comp_setFuncionSePuedeFinalizar(struct Componente_t *comp, comp_FPtr_se_puede_finalizar funcion,
                                     vemospy_bloque_t *bloque);
/* Asks every may-finish check of the component's tree in tree order; FALSO at the first that
   refuses. */
VOBOOL comp_seAceptaDatosComponenteParaCerrar(struct Componente_t *comp);
/* Asks the checks, then writes the tree's bound variables back and raises event 0; FALSO
   (and nothing written) when a check refuses. */
VOBOOL comp_seAceptaDatosComponente(struct Componente_t *comp);
/* Writes the tree's bound variables back and raises event 0, without asking the checks. */
void comp_aceptaDatosComponenteSinValidar(struct Componente_t *comp);

/* A value change made by the user raises the data-changed event (20); this raises it as if
   the user had changed the component. */
void componen_procesa_cambio_datos(struct Componente_t *comp);
/* A click on the component (a button, say) does not count as a change of the dialog's data. */
void componen_no_provoca_cambio_de_datos(struct Componente_t *comp);

/* Whether the tree of `panel` holds a text, number or double edit or a combo box that is not
   hidden (by itself, what holds it or its layer), whether or not it has been shown yet. */
VOBOOL componen_tiene_componente_edicion_visible_en_pantalla(struct Panel_t *panel);
/* Receptors: the component takes each over. */
void comp_anadeReceptorComp(struct Componente_t *comp, struct ReceptorComp_t *receptor);
void comp_anadeReceptorAccion(struct Componente_t *comp, struct ReceptorAccion_t *receptor);
void comp_anadeReceptorSeleccion(struct Componente_t *comp, struct ReceptorSeleccion_t *receptor);
void comp_anadeReceptorTecla(struct Componente_t *comp, struct ReceptorTecla_t *receptor);
void comp_anadeReceptorRaton(struct Componente_t *comp, struct ReceptorRaton_t *receptor);

/* Runs the component's action receptors as a click would (and counts the click). */
void comp_provocaClickSimulado(struct Componente_t *comp);

VO_EXTERN_C_END

#endif
