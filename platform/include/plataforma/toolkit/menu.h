/* Component toolkit: menu trees, toolbars and their buttons. A menu and each of its options
   are components; a toolbar made from a menu shows its options as buttons. Images given to
   these operations are taken over. */
#ifndef PLATAFORMA_TOOLKIT_MENU_H
#define PLATAFORMA_TOOLKIT_MENU_H

#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* Whether an option is visible, asked by arbmenu_actualizaOpcionesActivas with its datum and
   the option's extra datum (both borrowed). */
typedef VOBOOL (*arbmenu_FPtr_visibilidad)(const void *dato, const void *dato_extra);

/* Returns a new menu (a tree of options), destroyed with arbmenu_destruye unless something
   takes it over. Texts are copied. */
struct ArbMenu_t *arbmenu_creaMenu(const char *nombre, const char *titulo);
struct ArbMenu_t *arbmenu_creaMenu_u(const char *nombre, const WCHAR *titulo);
/* Returns a new drop-down menu: in a toolbar it is one button captioned `texto` that shows the
   image set on it (arbmenu_setIcono) and opens its options. `reservado` is 0. */
struct ArbMenu_t *arbmenu_creaMenuEx_u(const char *nombre, const WCHAR *titulo, ULONG reservado,
                                       const WCHAR *texto);
/* Returns a new option: its caption, action receptor (taken over; may be null), shortcut key
   and modifiers (0: none), image (may be null), tooltip (may be null), whether it is a toggle,
   and its visibility function (null: always visible). */
struct ArbMenu_t *arbmenu_creaOpcionConVisibilidad(const char *nombre, const char *texto,
                                                   struct ReceptorAccion_t *receptor, ULONG tecla,
                                                   struct Imagen_t *imagen, const char *tooltip, VOBOOL conmutable,
                                                   arbmenu_FPtr_visibilidad visibilidad, ULONG modificadores);
struct ArbMenu_t *arbmenu_creaOpcionConVisibilidad_u(const char *nombre, const WCHAR *texto,
                                                     struct ReceptorAccion_t *receptor, ULONG tecla,
                                                     ULONG modificadores, struct Imagen_t *imagen,
                                                     const WCHAR *tooltip, VOBOOL conmutable,
                                                     arbmenu_FPtr_visibilidad visibilidad, ULONG reservado);
/* As above, with an extra datum (borrowed) handed to the visibility function. */
struct ArbMenu_t *arbmenu_nousar_creaOpcionConDatoExtra_u(const char *nombre, const WCHAR *texto,
                                                          struct ReceptorAccion_t *receptor, ULONG tecla,
                                                          ULONG modificadores, struct Imagen_t *imagen,
                                                          const WCHAR *tooltip, VOBOOL conmutable,
                                                          arbmenu_FPtr_visibilidad visibilidad, ULONG reservado,
                                                          const void *dato_extra);
/* The menu takes the option (or submenu) over. */
void arbmenu_anade(struct ArbMenu_t *menu, struct ArbMenu_t *opcion);
void arbmenu_anadeSeparador(struct ArbMenu_t *menu);
/* Runs every visibility function of the tree with `dato`. */
void arbmenu_actualizaOpcionesActivas(struct ArbMenu_t *menu, const void *dato);
/* Hides the separators that would show first, last or next to another. */
void arbmenu_actualiza_visibilidad_separadores(struct ArbMenu_t *menu);
/* Whether the menu has no visible option. */
VOBOOL arbmenu_estaVacio(const struct ArbMenu_t *menu);
void arbmenu_setActivo(struct ArbMenu_t *opcion, VOBOOL activo);
/* The pressed state of a toggle option (set by code: its receptors do not run). */
void arbmenu_setPulsado(struct ArbMenu_t *opcion, VOBOOL pulsado);
VOBOOL arbmenu_estaPulsado(const struct ArbMenu_t *opcion);
void arbmenu_setIcono(struct ArbMenu_t *opcion, struct Imagen_t *imagen);
/* Borrowed. */
const struct Imagen_t *arbmenu_get_icono(const struct ArbMenu_t *opcion);
void arbmenu_setToolTip(struct ArbMenu_t *opcion, const char *texto);
void arbmenu_setToolTip_u(struct ArbMenu_t *opcion, const WCHAR *texto);
void arbmenu_setAyuda(struct ArbMenu_t *opcion, const char *texto);
void arbmenu_setAyuda_u(struct ArbMenu_t *opcion, const WCHAR *texto);
/* Destroys a menu that nothing took over (null tolerated) and clears the pointer. */
void arbmenu_destruye(struct ArbMenu_t **menu);

/* Toolbars: a new empty toolbar component. `estilo`, `opcion` (the family's callers pass 1)
   and `margen` are the toolkit's looks, kept as given: nothing is laid out here. */
struct Componente_t *toolbar_creaEx(const char *nombre, ULONG estilo, VOBOOL opcion, ULONG margen);
/* The toolbar takes the button over. */
void toolbar_anadeBoton(struct Componente_t *toolbar, struct Componente_t *boton);
void toolbar_anadeSeparador(struct Componente_t *toolbar);
/* A toolbar button with an image, a caption, a tooltip (copied; may be null), an action
   receptor (taken over; may be null); with `conmutable` 1 a click toggles its pressed state. */
struct Componente_t *tbboton_creaEx(const char *nombre, struct Imagen_t *imagen, const char *texto,
                                    const char *tooltip, struct ReceptorAccion_t *receptor, VOBOOL conmutable);
struct Componente_t *tbboton_creaEx_u(const char *nombre, struct Imagen_t *imagen, const WCHAR *texto,
                                      const WCHAR *tooltip, struct ReceptorAccion_t *receptor, VOBOOL conmutable);
struct Componente_t *tbboton_creaSeparador(void);
/* A panel with a toolbar whose buttons are the options of `menu` (borrowed: the caller keeps
   it or attaches it to the panel; one tree may show in several bars). A bar whose tree is
   destroyed first shows nothing. */
struct Panel_t *toolbar_creaBarraBotonesConArbolMenu(struct ArbMenu_t *menu, ULONG estilo, ULONG margen,
                                                    VOBOOL con_texto, VOBOOL con_tooltip, ULONG reservado);
struct Panel_t *toolbar_creaBarraBotonesVerticalConArbolMenu(struct ArbMenu_t *menu, ULONG estilo, ULONG margen,
                                                            VOBOOL con_texto, VOBOOL con_tooltip, ULONG reservado);
/* A panel with one option (taken over) as a ribbon-style button of the given sizes. */
struct Panel_t *toolbar_panel_arbmenu_aspecto_ribbon(struct ArbMenu_t *opcion, ULONG ancho, ULONG alto,
                                                    VOBOOL con_texto, ULONG reservado);

VO_EXTERN_C_END

#endif
