/* Component toolkit: panels and their layouts. A panel owns its layout and its children; a
   layout is data: its kind, its parameters and where each child is placed. */
#ifndef PLATAFORMA_TOOLKIT_PANEL_H
#define PLATAFORMA_TOOLKIT_PANEL_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Layouts: each returns a new layout, taken over by the panel it is given to. */
struct Disposicion_t *dispcaja_creaCajaHorizontal(void);
struct Disposicion_t *dispcaja_creaCajaVertical(void);
struct Disposicion_t *dispcaja_creaGrid(ULONG filas, ULONG columnas);
struct Disposicion_t *dispcaja_creaGridColumnasIguales(ULONG filas, ULONG columnas);
struct Disposicion_t *dispborde_creaDisposicionEnBordes(void);
/* One child visible at a time; the first added is shown first. */
struct Disposicion_t *dispcapa_creaDisposicionEnCapas(void);
/* As above, and accepting the dialog asks, writes and notifies only the visible layer. */
struct Disposicion_t *dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible(void);
/* Children share the length in the proportions given by panel_setEnProp. */
struct Disposicion_t *dispporc_creaCajaHorizontal(void);
struct Disposicion_t *dispporc_creaCajaVertical(void);

/* Sides of a border layout. */
#define DISPBORDE_CENTRO 0u
#define DISPBORDE_NORTE 1u
#define DISPBORDE_SUR 2u
#define DISPBORDE_ESTE 3u  /* the right */
#define DISPBORDE_OESTE 4u /* the left */

/* Panels. `nombre` is copied. Each returns a new panel, owned by whoever it is placed in (a
   panel or a dialog); one never placed is destroyed with panel_destruye. */
struct Panel_t *panel_creaConDisposicion(const char *nombre, struct Disposicion_t *disposicion);
/* A panel with a vertical box. */
struct Panel_t *panel_crea(const char *nombre);
/* An empty panel ("vacio"), to fill a place that shows nothing. */
struct Panel_t *panel_crea_vacio(void);
/* A panel with vertical scrolling, which makes it resizable. */
struct Panel_t *panel_creaConDisposicionConScrollVertical(const char *nombre,
                                                          struct Disposicion_t *disposicion,
                                                          VOBOOL con_scroll_horizontal);
/* Destroys a panel that has no parent (null tolerated) and clears the pointer. */
void panel_destruye(struct Panel_t **panel);

/* Borrowed: the panel's own component, and the panel a component is (null, reported, when
   it is another kind). */
struct Componente_t *panel_getComp(struct Panel_t *panel);
struct Panel_t *panel_getPanel(struct Componente_t *comp);
/* Borrowed: the dialog that shows the panel, or null. */
struct Dialogo_t *panel_getDialogoPadre(struct Panel_t *panel);
/* Whether the panel has been shown (its first showing happened). */
VOBOOL panel_esta_creado(struct Panel_t *panel);
/* Whether a dialog showing the panel should be resizable: some component of it is. */
VOBOOL panel_esRedimensionable(struct Panel_t *panel);

/* Children: the panel takes each over. In a border layout the child goes to the centre, in a
   grid to the next free cell, in a proportion layout with an equal share. */
void panel_anade(struct Panel_t *panel, struct Componente_t *comp);
void panel_anadePanel(struct Panel_t *panel, struct Panel_t *hijo);
void panel_anadeEnBorde(struct Panel_t *panel, struct Componente_t *comp, ULONG borde);
void panel_setEnBorde(struct Panel_t *panel, struct Panel_t *hijo, ULONG borde);
void panel_anadeEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Componente_t *comp);
void panel_setEnGrid(struct Panel_t *panel, ULONG fila, ULONG columna, struct Panel_t *hijo);
void panel_setEnProp(struct Panel_t *panel, struct Panel_t *hijo, double proporcion);
/* Appends a divider the user may move between the children placed before and after it in a
   proportion layout (a separator "panel_movil" that takes no share, recorded). */
void panel_anadePanelMovil(struct Panel_t *panel);
/* The same divider with its mode and sizes, recorded (VO_ULONG_NINGUNO: the toolkit's);
   `reservado` is 0. */
void panel_anadePanelMovilEx(struct Panel_t *panel, ULONG modo, ULONG ancho, ULONG alto, ULONG reservado);

/* Placement data, recorded for queries and printing. */
void panel_setVisible(struct Panel_t *panel, VOBOOL visible);
void panel_alinear(struct Panel_t *panel, ULONG alineacion);
void panel_alinearPegado(struct Panel_t *panel, ULONG alineacion);
void panel_setMargen(struct Panel_t *panel, ULONG izquierda, ULONG derecha);
void panel_setMargenVertical(struct Panel_t *panel, ULONG arriba, ULONG abajo);
void panel_setSinMargenExteriorDialogo(struct Panel_t *panel);
void panel_setBorde(struct Panel_t *panel);
/* `margen` pixels between the cells of the panel's grid (recorded). */
void panel_set_margen_entre_celdas(struct Panel_t *panel, ULONG margen);
/* A frame `ancho` pixels wide around the panel's content. */
void panel_setMarco(struct Panel_t *panel, ULONG ancho);
/* A frame titled `titulo` (copied) of the toolkit's style `estilo` around the panel (recorded). */
void panel_setTituloMarco_u(struct Panel_t *panel, const WCHAR *titulo, ULONG estilo);
/* The space before and after column `columna` of a box or grid (the toolkit's units); a
   second call for the same column replaces the first. */
void panel_setSeparacionColumna(struct Panel_t *panel, ULONG columna, ULONG antes, ULONG despues);
/* The same for row `fila`. */
void panel_setSeparacionFila(struct Panel_t *panel, ULONG fila, ULONG antes, ULONG despues);


/* Layers. */
void dispcapa_muestraCapa(struct Panel_t *panel, ULONG capa);
/* The visible layer, or VO_ULONG_NINGUNO when the panel has none. */
ULONG dispcapa_getCapa(struct Panel_t *panel);
/* Closes layer `capa`: when `aceptar` is 1 its data are accepted first (written back, event
   0, without asking the checks); then its panel is destroyed and the later layers move down. */
void dispcapa_cerrar(struct Panel_t *panel, ULONG capa, VOBOOL aceptar);
void dispcapa_cerrarSinAceptar(struct Panel_t *panel, ULONG capa);

/* Dynamic panels: a panel whose one content is replaced. The panel takes `nuevo` over. */
struct Panel_t *panel_crea_dinamico(const char *nombre);
/* The old content is destroyed at once. */
void panel_cambia_panel_dinamico(struct Panel_t *dinamico, struct Panel_t *nuevo);
/* The old content is unlinked and kept alive until the next call below (or until the
   dynamic panel dies), so that a handler running in it may finish. */
void panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(struct Panel_t *dinamico,
                                                                struct Panel_t *nuevo);
void panel_cierra_panel_dinamico_pospuesto_cierre_panel_viejo(struct Panel_t *dinamico);

/* ---- Table layouts ---- */

/* A layout of cells and blocks of cells (rows and columns from 0), each placed by the calls
   below on the panel that holds the layout. A child placed on a cell that another child holds
   (in a table layout or a grid) is reported and placed all the same. */
struct Disposicion_t *disptabla_crea(void);
/* Takes `comp` over into the cell, or into the block of cells (both ends included); with
   `expande` 1 it takes the room the table gives it. `reservado` is 0. */
void disptabla_setEnCelda(struct Panel_t *panel, struct Componente_t *comp, ULONG fila, ULONG columna,
                          ULONG reservado, VOBOOL expande);
void disptabla_setEnBloque(struct Panel_t *panel, struct Componente_t *comp, ULONG fila_ini, ULONG colu_ini,
                           ULONG fila_fin, ULONG colu_fin, ULONG reservado, VOBOOL expande);
/* The child placed at that cell, or at that block, has no margins; one that is not there is
   reported. */
void disptabla_setCeldaSinMargenes(struct Panel_t *panel, ULONG fila, ULONG columna);
void disptabla_setBloqueSinMargenes(struct Panel_t *panel, ULONG fila_ini, ULONG colu_ini, ULONG fila_fin,
                                    ULONG colu_fin);
/* Whether the cell whose child starts at (fila, columna) expands. */
void disptabla_setExpansionEnCelda(struct Panel_t *panel, ULONG fila, ULONG columna, VOBOOL expande);
/* Closes the layout once every child is placed, leaving empty cells as they are. */
void disptabla_cierra_disposicion_sin_comprobar_vacio(struct Panel_t *panel);

/* Column `columna` of a grid keeps its natural width. */
void panel_setColumnaDeTamanoFijo(struct Panel_t *panel, ULONG columna);
/* A toolbar's gradient as the panel's background. */
void panel_set_fondo_con_gradiente_de_toolbar(struct Panel_t *panel);
/* Shows or hides the panel, resizing what holds it. */
void panel_set_visible_and_resize(struct Panel_t *panel, VOBOOL visible);

/* ---- Scroll panels ---- */

/* A scroll panel (resizable) of `alto_visible` pixels visible height; the two values are the
   toolkit's, recorded. */
struct Panel_t *panel_creaConDisposicionConScroll_ex(const char *nombre, struct Disposicion_t *disposicion,
                                                     ULONG valor1, ULONG valor2, ULONG alto_visible);
/* The position the panel is scrolled to (0, 0 until the user scrolls it; either address may be
   null), and scrolling it back there. */
void panel_guardaScroll(struct Panel_t *panel, ULONG *x, ULONG *y);
void panel_reponScroll(struct Panel_t *panel, ULONG x, ULONG y);

VO_EXTERN_C_END

#endif
