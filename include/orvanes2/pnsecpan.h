/* Panel sequences: the host's description of a wizard, as stages that build their panels and
   say whether they are visible, with the settings of its look, an optional item of the host
   edited on a copy, receptors asked before finishing and run on acceptance, data that live as
   long as the sequence, a common panel and a callback that rebuilds the stage list.

   A sequence belongs to the host until a launcher or a panel builder consumes it. Every
   operation takes the sequence first; a null sequence is reported and the call has no effect,
   except that what it would have taken over is destroyed and the host's pointers passed by
   address are cleared. An argument given as the address of a pointer (Callback **,
   struct pnsecpan_t **) is taken over: the sequence takes the object and clears the pointer.

   Hosts call the typed macros at the end of this header, not the nousar_ operations: the
   macros check the host's functions against the item type or the data words they are given,
   and pass the item type's name. C++ hosts pass those functions by name (or null): the macros
   then call them through adapters of their exact type. */
#ifndef ORVANES2_PNSECPAN_H
#define ORVANES2_PNSECPAN_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/callback.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

/* ---- Index ----
   Types and functions of the host; create and destroy; stages; separators and levels; the
   last stage; the sequence; queries; launchers; panel builders; mapping; the typed macros. */

VO_EXTERN_C_BEGIN

struct pnsecpan_t;
typedef struct pnsecpan_t pnsecpan_t;

/* ---- The host's functions, in the generic form the nousar_ operations take ---- */

/* A new copy of the item. */
typedef void *(*pnsecpan_FPtr_copia_item)(const void *item);
/* Destroys the item held at the address (null tolerated) and clears it; also the form of the
   destroy functions of data. */
typedef void (*pnsecpan_FPtr_destruye_item)(void **item);
/* Stage constructors: a new panel, or null for none. */
typedef struct Panel_t *(*pnsecpan_FPtr_panel_item)(void *item);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_item_1dato)(void *item, void *dato1);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_item_2dato)(void *item, void *dato1, void *dato2);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_1dato)(void *dato1);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_2dato)(void *dato1, void *dato2);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_3dato)(void *dato1, void *dato2, void *dato3);
typedef struct Panel_t *(*pnsecpan_FPtr_panel_4dato)(void *dato1, void *dato2, void *dato3, void *dato4);
/* Stage visibility from the data words. */
typedef VOBOOL (*pnsecpan_FPtr_es_visible_1dato)(void *dato1);
typedef VOBOOL (*pnsecpan_FPtr_es_visible_2dato)(void *dato1, void *dato2);
typedef VOBOOL (*pnsecpan_FPtr_es_visible_3dato)(void *dato1, void *dato2, void *dato3);
typedef VOBOOL (*pnsecpan_FPtr_es_visible_4dato)(void *dato1, void *dato2, void *dato3, void *dato4);

/* ---- Create and destroy ---- */

/* Returns a new empty sequence without item, destroyed with pnsecpan_destruye or consumed by
   a launcher or a panel builder. */
ORV2_EXPORT struct pnsecpan_t *pnsecpan_crea_vacio(void);
/* Returns a new empty sequence whose stages edit the host's item `*item_pp` on a copy made by
   `func_copia_item`; on acceptance the host's item is destroyed with `func_destruye_item` and
   the copy takes its place. `item_pp` is borrowed and must outlive the sequence; `tipo_item`
   (the item type's name) is copied. */
ORV2_EXPORT struct pnsecpan_t *pnsecpan_nousar_crea_con_dato_pp(void **item_pp, pnsecpan_FPtr_copia_item func_copia_item,
                                                              pnsecpan_FPtr_destruye_item func_destruye_item,
                                                              const char *tipo_item);
/* Destroys `*secuencia_paneles` with all it owns and clears it; a null address or sequence is
   reported. */
ORV2_EXPORT void pnsecpan_destruye(struct pnsecpan_t **secuencia_paneles);

/* ---- Stages ----
   `nombre` (8-bit) and `titulo` are required and copied, `tooltip` (may be null) is copied,
   `icono` (may be null) is taken over; functions and data words stay the host's. A stage
   takes the pending separator and the current tree level. A null `nombre` or `titulo` is
   reported and appends nothing (what was taken is destroyed). */

/* A data stage: the first constructor set among `func_panel_1dato` .. `func_panel_4dato` and
   `*callback_panel` builds its panel from the data words; at most one of the four visibility
   functions may be set, else `*callback_es_visible_panel` answers (none: always visible). With
   `solo_si_hay_panel` 1 the panel is built once now, and the stage is left out (with what it
   took) when the constructor answers null. Both callbacks are taken over. */
ORV2_EXPORT void pnsecpan_nousar_anade_panel_datos_u(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const WCHAR *titulo, const WCHAR *tooltip,
    struct Imagen_t *icono, int16_t solo_si_hay_panel, pnsecpan_FPtr_panel_1dato func_panel_1dato,
    pnsecpan_FPtr_panel_2dato func_panel_2dato, pnsecpan_FPtr_panel_3dato func_panel_3dato,
    pnsecpan_FPtr_panel_4dato func_panel_4dato, void *dato1, void *dato2, void *dato3, void *dato4,
    Callback **callback_panel, pnsecpan_FPtr_es_visible_1dato func_es_visible_panel_1dato,
    pnsecpan_FPtr_es_visible_2dato func_es_visible_panel_2dato,
    pnsecpan_FPtr_es_visible_3dato func_es_visible_panel_3dato,
    pnsecpan_FPtr_es_visible_4dato func_es_visible_panel_4dato, Callback **callback_es_visible_panel,
    ULONG alineacion);
/* As above with an 8-bit `titulo` and `tooltip`. */
ORV2_EXPORT void pnsecpan_nousar_anade_panel_datos(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const char *titulo, const char *tooltip,
    struct Imagen_t *icono, int16_t solo_si_hay_panel, pnsecpan_FPtr_panel_1dato func_panel_1dato,
    pnsecpan_FPtr_panel_2dato func_panel_2dato, pnsecpan_FPtr_panel_3dato func_panel_3dato,
    pnsecpan_FPtr_panel_4dato func_panel_4dato, void *dato1, void *dato2, void *dato3, void *dato4,
    Callback **callback_panel, pnsecpan_FPtr_es_visible_1dato func_es_visible_panel_1dato,
    pnsecpan_FPtr_es_visible_2dato func_es_visible_panel_2dato,
    pnsecpan_FPtr_es_visible_3dato func_es_visible_panel_3dato,
    pnsecpan_FPtr_es_visible_4dato func_es_visible_panel_4dato, Callback **callback_es_visible_panel,
    ULONG alineacion);
/* An item stage, built from the item being edited (the first constructor set, in the order of
   the arguments; `*callback_panel_item_pp` gets the address of the edited copy, so that it may
   replace it) and visible as `*callback_es_visible_item` answers for it. The three callbacks
   are taken over. A sequence without item, or whose item type is not `tipo_item`, is
   reported; the stage is appended all the same. */
ORV2_EXPORT void pnsecpan_nousar_anade_panel_item_u(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const WCHAR *titulo, const WCHAR *tooltip,
    struct Imagen_t *icono, pnsecpan_FPtr_panel_item func_panel_item,
    pnsecpan_FPtr_panel_item_1dato func_panel_item_1dato, pnsecpan_FPtr_panel_item_2dato func_panel_item_2dato,
    Callback **callback_panel_item, Callback **callback_panel_item_pp, Callback **callback_es_visible_item,
    void *dato1, void *dato2, ULONG alineacion, const char *tipo_item);
/* As above with an 8-bit `titulo` and `tooltip`. */
ORV2_EXPORT void pnsecpan_nousar_anade_panel_item(
    struct pnsecpan_t *secuencia_paneles, const char *nombre, const char *titulo, const char *tooltip,
    struct Imagen_t *icono, pnsecpan_FPtr_panel_item func_panel_item,
    pnsecpan_FPtr_panel_item_1dato func_panel_item_1dato, pnsecpan_FPtr_panel_item_2dato func_panel_item_2dato,
    Callback **callback_panel_item, Callback **callback_panel_item_pp, Callback **callback_es_visible_item,
    void *dato1, void *dato2, ULONG alineacion, const char *tipo_item);
/* Moves the stages, receptors and data of `*secuencia_paneles_anadir` to the end of the
   sequence (at its current tree level) and destroys the second sequence, clearing the
   pointer; its title, logo, background, common panel and regenerate callback die with it.
   Joining a sequence into itself is reported and does nothing. */
ORV2_EXPORT void pnsecpan_append_pnsecpan(struct pnsecpan_t *secuencia_paneles,
                                          struct pnsecpan_t **secuencia_paneles_anadir);

/* ---- Separators and levels: for the stage appended next ---- */

/* A line above the next stage's script button; drops a pending title. */
ORV2_EXPORT void pnsecpan_append_linea_separacion_horizontal(struct pnsecpan_t *secuencia_paneles);
/* A title (copied; replaces a pending one) without line, or with a line. */
ORV2_EXPORT void pnsecpan_append_titulo_separacion_horizontal_u(struct pnsecpan_t *secuencia_paneles,
                                                               const WCHAR *titulo);
ORV2_EXPORT void pnsecpan_append_titulo_separacion_horizontal(struct pnsecpan_t *secuencia_paneles,
                                                             const char *titulo);
ORV2_EXPORT void pnsecpan_append_titulo_con_linea_separacion_horizontal_u(struct pnsecpan_t *secuencia_paneles,
                                                                         const WCHAR *titulo);
ORV2_EXPORT void pnsecpan_append_titulo_con_linea_separacion_horizontal(struct pnsecpan_t *secuencia_paneles,
                                                                       const char *titulo);
/* One tree level deeper, and back; going back from level 0 is reported and stays at 0. */
ORV2_EXPORT void pnsecpan_inicio_indentacion_arbol(struct pnsecpan_t *secuencia_paneles);
ORV2_EXPORT void pnsecpan_fin_indentacion_arbol(struct pnsecpan_t *secuencia_paneles);

/* ---- The last stage appended (none: reported, no effect) ---- */

/* The help document of the stage's own dialog: a callback answering a new document, taken
   over (also when there is no stage, or one was set before: the earlier one is destroyed). */
ORV2_EXPORT void pnsecpan_set_callback_documento_ayuda_etapa(struct pnsecpan_t *secuencia_paneles,
                                                            Callback **callback);
/* Shows the stage's title around its panel (not 0) or never (0), whatever the sequence says. */
ORV2_EXPORT void pnsecpan_set_muestra_titulo_etapa_en_panel(struct pnsecpan_t *secuencia_paneles, VOBOOL muestra);
/* The first showing of the stage refreshes the script and the wizard's buttons. */
ORV2_EXPORT void pnsecpan_set_con_actualizar_boton_siguiente_al_mostrar_etapa_introducida(
    struct pnsecpan_t *secuencia_paneles);

/* ---- The sequence ---- */

/* The dialog's title, used instead of the launcher's: copied (null: the launcher's); an
   earlier one is reported and replaced. */
ORV2_EXPORT void pnsecpan_set_titulo_secuencia_paneles_u(struct pnsecpan_t *secuencia_paneles, const WCHAR *titulo);
ORV2_EXPORT void pnsecpan_set_titulo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles, const char *titulo);
/* The full wizard's logo panel, taken over; an earlier one is reported and destroyed. */
ORV2_EXPORT void pnsecpan_set_panel_logo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles,
                                                          struct Panel_t *panel);
/* The background picture of the stage panels, taken over; an earlier one is destroyed. */
ORV2_EXPORT void pnsecpan_set_imagen_fondo_secuencia_paneles(struct pnsecpan_t *secuencia_paneles,
                                                            struct Imagen_t *imagen);
/* 0 default, 1 almost maximised, 2 maximised; stored as given. */
ORV2_EXPORT void pnsecpan_set_atributo_tamanyo_dialogo(struct pnsecpan_t *secuencia_paneles, ULONG tamanyo);
/* Widest text of a left-hand script (default 40). */
ORV2_EXPORT void pnsecpan_set_atributo_ancho_maximo_texto_guion(struct pnsecpan_t *secuencia_paneles, ULONG ancho);
/* The script of stages above the stage instead of at its left. */
ORV2_EXPORT void pnsecpan_set_atributo_mostrar_guion_asistente_arriba(struct pnsecpan_t *secuencia_paneles);
/* The script and the full wizard even with a single stage. */
ORV2_EXPORT void pnsecpan_set_atributo_mostrar_guion_asistente_aunque_solo_haya_uno(
    struct pnsecpan_t *secuencia_paneles);
/* Each stage's title around its panel, unless the stage says otherwise. */
ORV2_EXPORT void pnsecpan_set_atributo_mostrar_titulos_etapa_en_paneles(struct pnsecpan_t *secuencia_paneles);
/* Whether the common panel is built again at every change of stage (default CIERTO). */
ORV2_EXPORT void pnsecpan_set_es_necesario_regenerar_panel_comun(struct pnsecpan_t *secuencia_paneles,
                                                                VOBOOL es_necesario);
/* The common panel beside every stage: made by `func_panel(dato)` when it is set, else by
   `*callback` (taken over) answering a new panel. `dato` is destroyed with
   `func_destruye_dato` (when set) with the sequence. A second call is reported and replaces
   the first, whose datum and callback are destroyed. */
ORV2_EXPORT void pnsecpan_nousar_anade_panel_comun_datos_u(struct pnsecpan_t *secuencia_paneles,
                                                          pnsecpan_FPtr_panel_1dato func_panel, void *dato,
                                                          pnsecpan_FPtr_destruye_item func_destruye_dato,
                                                          Callback **callback);
/* The host's rebuild of the stage list, taken over: launched with the sequence as its datum
   after the stages, receptors and data are destroyed, to append them anew. An earlier one is
   reported and destroyed. */
ORV2_EXPORT void pnsecpan_set_callback_regenera_secuencia_paneles(struct pnsecpan_t *secuencia_paneles,
                                                                 Callback **callback);
/* Receptors, taken over, in the order appended: asked before the sequence may finish (a
   callback answering VOBOOL; the first FALSO refuses), and run once it was accepted, after
   the host's item was replaced. */
ORV2_EXPORT void pnsecpan_append_receptor_se_puede_finalizar(struct pnsecpan_t *secuencia_paneles,
                                                            Callback **callback);
ORV2_EXPORT void pnsecpan_append_receptor_aceptado(struct pnsecpan_t *secuencia_paneles, Callback **callback);
/* Data that live as long as the sequence, or until its next regeneration, destroyed last-in
   first-out: `dato` with `func_destruye` (given its address), or an array with each element
   (by `func_destruye_elemento`). Taken over (destroyed at once when the sequence is null). */
ORV2_EXPORT void pnsecpan_nousar_append_dato_asociado_destruir(struct pnsecpan_t *secuencia_paneles, void *dato,
                                                              pnsecpan_FPtr_destruye_item func_destruye);
ORV2_EXPORT void pnsecpan_nousar_append_dato_asociado_ArrST_destruir(struct pnsecpan_t *secuencia_paneles,
                                                                    ArrPuntero *array,
                                                                    pnsecpan_FPtr_destruye_item func_destruye_elemento);
/* For a sequence without item: returns a copy of `*item_pp` for the stages to edit, owned by
   the sequence (it dies with it or at its next regeneration). When the sequence is accepted,
   the host's item is destroyed and replaced by a new copy of the edited one. A null
   `item_pp`, copier or destroyer is reported and answers null. */
ORV2_EXPORT void *pnsecpan_nousar_copia_dato_cancelable(struct pnsecpan_t *secuencia_paneles, void **item_pp,
                                                       pnsecpan_FPtr_copia_item func_copia_item,
                                                       pnsecpan_FPtr_destruye_item func_destruye_item);

/* ---- Queries ---- */

/* CIERTO once the regenerate callback has run. */
ORV2_EXPORT VOBOOL pnsecpan_se_ha_regenerado_alguna_vez_secuencia_paneles(const struct pnsecpan_t *secuencia_paneles);
/* The parent dialog of the running launch or check, borrowed; null before any launch. */
ORV2_EXPORT struct Dialogo_t *pnsecpan_get_dlg_padre(const struct pnsecpan_t *secuencia_paneles);
/* Returns a new callback, for `callback_es_visible_panel`, that answers `*visible` at each
   launch; `visible` is borrowed and must outlive the sequence (null: reported, answers
   CIERTO). */
ORV2_EXPORT Callback *pnsecpan_crea_callback_vobool_visible_p(VOBOOL *visible);

/* ---- Launchers ----
   Each takes the sequence over: `*secuencia_paneles` is destroyed and cleared when it returns
   (a null address or sequence is reported, nothing is shown and the answer is FALSO). The
   stages edit a copy of the host's item; when the user accepts, the host's item is destroyed,
   the copy takes its place and the accepted receptors run; otherwise the copy is destroyed and
   the item stays as it was. Each answers CIERTO when the user accepted. `nombre` (8-bit) is
   the dialog's identifier; the title is the sequence's own when it has one, else `titulo`
   (wide in the _u forms, 8-bit in their twins); `ayuda` (may be null, as may `*ayuda`) is a
   help document taken over; `dialogo_padre` may be null. A sequence that has no stage (also
   after its regeneration) is reported, shows nothing and answers FALSO. Leaving a stage writes
   what it holds into the copy; the regenerate callback runs once as the wizard is built and
   at every change of stage. */

/* The full wizard with a script of stages (one stage without the one-stage attribute: a plain
   accept dialog), in the theme's colours. `aspecto_ficha` draws the stage panels flat (not
   with a single stage and no regenerate callback); `comprueba_al_volver` makes going back
   validate the stage left; `flag_asistente` is the wizard's first option. Escape cancels. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_asistente_u(const char *nombre, const WCHAR *titulo,
                                                  struct pnsecpan_t **secuencia_paneles, uint16_t aspecto_ficha,
                                                  uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                                  struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_asistente(const char *nombre, const char *titulo,
                                                struct pnsecpan_t **secuencia_paneles, uint16_t aspecto_ficha,
                                                uint16_t comprueba_al_volver, uint16_t flag_asistente,
                                                struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre);
/* As above with group-panel and panel colours. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_asistente_sin_color_u(const char *nombre, const WCHAR *titulo,
                                                            struct pnsecpan_t **secuencia_paneles,
                                                            uint16_t aspecto_ficha, uint16_t comprueba_al_volver,
                                                            uint16_t flag_asistente, struct Documento_t **ayuda,
                                                            struct Dialogo_t *dialogo_padre);
/* As the one without colour, and no click on the script moves to a stage. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_asistente_sin_click_etapas_u(const char *nombre, const WCHAR *titulo,
                                                                   struct pnsecpan_t **secuencia_paneles,
                                                                   uint16_t aspecto_ficha,
                                                                   uint16_t comprueba_al_volver,
                                                                   uint16_t flag_asistente,
                                                                   struct Documento_t **ayuda,
                                                                   struct Dialogo_t *dialogo_padre);
/* As the one without colour, and Escape does not cancel. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_asistente_escape_no_cancela_sin_color_u(
    const char *nombre, const WCHAR *titulo, struct pnsecpan_t **secuencia_paneles, uint16_t aspecto_ficha,
    uint16_t comprueba_al_volver, uint16_t flag_asistente, struct Documento_t **ayuda,
    struct Dialogo_t *dialogo_padre);
/* The wizard in the theme's colours, going back validating the stage left. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_u(const char *nombre, const WCHAR *titulo,
                                                             struct pnsecpan_t **secuencia_paneles,
                                                             struct Documento_t **ayuda,
                                                             struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_secuencia_de_paneles(const char *nombre, const char *titulo,
                                                           struct pnsecpan_t **secuencia_paneles,
                                                           struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre);
/* As above, starting at stage `*ind_etapa` (0 when `ind_etapa` is null; one past the stages is
   reported and taken as the last), finished at any stage, and Escape does not cancel. When
   accepted, `*ind_etapa` receives the stage shown and `*es_ultima` whether no visible stage
   follows it (each when given); when not, both stay as they were. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento_u(
    const char *nombre, const WCHAR *titulo, struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
    ULONG *ind_etapa, VOBOOL *es_ultima, struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_secuencia_de_paneles_aceptando_en_cualquier_momento(
    const char *nombre, const char *titulo, struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
    ULONG *ind_etapa, VOBOOL *es_ultima, struct Dialogo_t *dialogo_padre);
/* The layers of the stages in one accept dialog (resizable when a stage's frame is); the
   script, when there is more than one stage, is the way between them. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_simple_u(const char *nombre, const WCHAR *titulo,
                                          struct pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda,
                                          struct Dialogo_t *dialogo_padre);
ORV2_EXPORT VOBOOL pnsecpan_lanza_simple(const char *nombre, const char *titulo, struct pnsecpan_t **secuencia_paneles,
                                        struct Documento_t **ayuda, struct Dialogo_t *dialogo_padre);
/* One dialog per stage, identified by the stage's name, titled "(i/n) title" when there is more
   than one: OK goes on (after the last, the can-finish receptors decide; a refusal offers it
   again), Cancel goes back (on the first, the answer is FALSO). The stage list is regenerated
   before every dialog. A stage that is invisible or has no panel counts as accepted; reached
   going back, it is passed over backwards. A last stage accepted without a dialog (dialogs
   suppressed by the environment, say) whose can-finish receptors refuse ends with FALSO. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_secuencia_de_dialogos_atras_adelante(struct pnsecpan_t **secuencia_paneles,
                                                                         struct Dialogo_t *dialogo_padre);
/* A context menu (a dialog identified by `nombre`, null reported and taken as "") with an
   option per visible stage: choosing one opens the stage in a dialog of its own, and
   accepting it ends the menu with CIERTO; cancelling it leaves the menu open. Dismissing the
   menu answers FALSO. No can-finish receptor is asked. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_menu_contextual(struct pnsecpan_t **secuencia_paneles, const char *nombre,
                                                      struct Dialogo_t *dialogo_padre);
/* As above with the identifier "" and, after a separator, an exit option "salir" that answers
   FALSO. */
ORV2_EXPORT VOBOOL pnsecpan_lanza_como_menu_contextual_con_boton_salir(struct pnsecpan_t **secuencia_paneles,
                                                                      struct Dialogo_t *dialogo_padre);

/* ---- Panel builders ----
   Each returns a new layered wizard panel (owned by whoever it is placed in) showing stage 0,
   which takes the sequence over: the sequence dies with the panel, and the host's pointer is
   left set so that it may go on using the sequence while the panel lives. A sequence that
   edits an item is reported: the panel edits no item (item stages get none). A null address
   or sequence is reported and answers null. `*callback_activa` (when the address is given)
   receives the panel's activation callback, borrowed (it dies with the panel): launched with
   the address of a signed 32-bit stage index, it activates that stage (regenerating first)
   and writes back the stage shown (-1 when there is none). `*redimensionable` (when given)
   receives whether a dialog showing the panel should be resizable. A sequence with a common
   panel needs the common-panel output, which only ..._con_guion_y_color offers: elsewhere it
   is reported and the common panel is left out. */

/* Bare stage panels, without a script, in group-panel and panel colours. */
ORV2_EXPORT struct Panel_t *pnsecpan_panel_en_capas_para_asistente(struct pnsecpan_t **secuencia_paneles,
                                                                  Callback **callback_activa,
                                                                  VOBOOL comprueba_al_volver, VOBOOL *redimensionable);
/* With the script of stages, in group-panel and panel colours. */
ORV2_EXPORT struct Panel_t *pnsecpan_panel_en_capas_para_asist_con_guion(struct pnsecpan_t **secuencia_paneles,
                                                                        Callback **callback_activa,
                                                                        VOBOOL comprueba_al_volver,
                                                                        VOBOOL *redimensionable);
/* With the script, in the theme's colours, the stage panels drawn flat. */
ORV2_EXPORT struct Panel_t *pnsecpan_panel_en_capas_para_asistente_con_aspecto_ficha(
    struct pnsecpan_t **secuencia_paneles, Callback **callback_activa, VOBOOL comprueba_al_volver,
    VOBOOL *redimensionable);
/* With the script, in the theme's colours; `*panel_comun` receives the holder of the common
   panel (new, the host's to place), or null without one. */
ORV2_EXPORT struct Panel_t *pnsecpan_panel_en_capas_para_asistente_con_guion_y_color(
    struct pnsecpan_t **secuencia_paneles, Callback **callback_activa, VOBOOL comprueba_al_volver,
    VOBOOL *redimensionable, struct Panel_t **panel_comun);
/* The layers as a plain accept dialog shows them: a clickable script when there is more than
   one stage; going back validates the stage left. */
ORV2_EXPORT struct Panel_t *pnsecpan_panel_simple(struct pnsecpan_t **secuencia_paneles);

/* ---- Mapping ---- */

/* The stage alignment that suits a panel described by its dialog type (TIPO_DLG_*): 0 for
   types 0 to 3, 3 for 4 to 7 and 12 to 14, 4 for 8 to 11, 15 and 16. Another type is reported
   and gives 0. */
ORV2_EXPORT ULONG pnsecpan_tipo_alineacion_dialogo(ULONG tipo_dialogo);

VO_EXTERN_C_END

/* ---- The typed macros ----
   The item type T is written once: item pointers are T *, the copier T *f(const T *), the
   destroyer void f(T **), item constructors take T * first. Data words keep their own types:
   a constructor or visibility function of n data takes the types of the first n words (a word
   given as NULL has type void *). A function of another type does not build. */

#ifdef __cplusplus
#include <type_traits>

namespace pnsecpan_detalle {

/* The type a data word passes as: its own, or void * for a null constant. */
template <typename D>
using palabra_t = std::conditional_t<std::is_null_pointer_v<std::decay_t<D>> || std::is_integral_v<std::decay_t<D>>,
                                     void *, std::decay_t<D>>;

template <typename G, auto F>
struct adaptador;
/* Called through the generic type G; calls F through its own type. */
template <typename R, typename... G, auto F>
struct adaptador<R (*)(G...), F> {
    template <typename RF, typename... A>
    static R llama_con(RF (*f)(A...), G... g)
    {
        return f(reinterpret_cast<A>(g)...);
    }
    static R llama(G... g) { return llama_con(F, g...); }
};

/* The generic pointer G to call `F` (a function of the exact type E, or null). */
template <typename G, typename E, auto F>
constexpr G adapta_funcion()
{
    using T = decltype(F);
    if constexpr (std::is_pointer_v<T>) {
        static_assert(std::is_same_v<T, E>, "the function's type does not match the item type or the data words");
        if (F == nullptr)
            return nullptr;
        return &adaptador<G, F>::llama;
    } else {
        static_assert(std::is_null_pointer_v<T> || std::is_integral_v<T>, "a function or null is expected");
        return nullptr;
    }
}

}  // namespace pnsecpan_detalle

#define PNSECPAN_PALABRA_(dato) pnsecpan_detalle::palabra_t<decltype(dato)>
#define PNSECPAN_FUNCION_(f, exacto, generico) (pnsecpan_detalle::adapta_funcion<generico, exacto, (f)>())
#else
#define PNSECPAN_PALABRA_(dato) __typeof__(dato)
#define PNSECPAN_FUNCION_(f, exacto, generico) ((generico)(1 ? (f) : (exacto)0))
#endif

#define PNSECPAN_ITEM_PP_(item_pp, T) ((void **)(1 ? (item_pp) : (T **)0))
#define PNSECPAN_COPIA_(f, T) PNSECPAN_FUNCION_(f, T *(*)(const T *), pnsecpan_FPtr_copia_item)
#define PNSECPAN_DESTRUYE_(f, T) PNSECPAN_FUNCION_(f, void (*)(T **), pnsecpan_FPtr_destruye_item)

#define PNSECPAN_DATOS_(nombre, titulo, tooltip, icono, solo_si_hay_panel, f1, f2, f3, f4, d1, d2, d3, d4, cbp, v1,   \
                        v2, v3, v4, cbv, alineacion)                                                                   \
    (nombre), (titulo), (tooltip), (icono), (solo_si_hay_panel),                                                      \
        PNSECPAN_FUNCION_(f1, struct Panel_t *(*)(PNSECPAN_PALABRA_(d1)), pnsecpan_FPtr_panel_1dato),                 \
        PNSECPAN_FUNCION_(f2, struct Panel_t *(*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2)),                      \
                          pnsecpan_FPtr_panel_2dato),                                                                 \
        PNSECPAN_FUNCION_(f3,                                                                                         \
                          struct Panel_t *(*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2), PNSECPAN_PALABRA_(d3)),   \
                          pnsecpan_FPtr_panel_3dato),                                                                 \
        PNSECPAN_FUNCION_(f4,                                                                                         \
                          struct Panel_t *(*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2), PNSECPAN_PALABRA_(d3),    \
                                              PNSECPAN_PALABRA_(d4)),                                                 \
                          pnsecpan_FPtr_panel_4dato),                                                                 \
        (void *)(d1), (void *)(d2), (void *)(d3), (void *)(d4), (cbp),                                                \
        PNSECPAN_FUNCION_(v1, VOBOOL (*)(PNSECPAN_PALABRA_(d1)), pnsecpan_FPtr_es_visible_1dato),                     \
        PNSECPAN_FUNCION_(v2, VOBOOL (*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2)),                               \
                          pnsecpan_FPtr_es_visible_2dato),                                                            \
        PNSECPAN_FUNCION_(v3, VOBOOL (*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2), PNSECPAN_PALABRA_(d3)),        \
                          pnsecpan_FPtr_es_visible_3dato),                                                            \
        PNSECPAN_FUNCION_(v4,                                                                                         \
                          VOBOOL (*)(PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2), PNSECPAN_PALABRA_(d3),             \
                                     PNSECPAN_PALABRA_(d4)),                                                          \
                          pnsecpan_FPtr_es_visible_4dato),                                                            \
        (cbv), (alineacion)

#define PNSECPAN_ITEM_(nombre, titulo, tooltip, icono, fi, fi1, fi2, cbi, cbipp, cbvi, d1, d2, alineacion, T)         \
    (nombre), (titulo), (tooltip), (icono), PNSECPAN_FUNCION_(fi, struct Panel_t *(*)(T *), pnsecpan_FPtr_panel_item), \
        PNSECPAN_FUNCION_(fi1, struct Panel_t *(*)(T *, PNSECPAN_PALABRA_(d1)), pnsecpan_FPtr_panel_item_1dato),      \
        PNSECPAN_FUNCION_(fi2, struct Panel_t *(*)(T *, PNSECPAN_PALABRA_(d1), PNSECPAN_PALABRA_(d2)),                \
                          pnsecpan_FPtr_panel_item_2dato),                                                            \
        (cbi), (cbipp), (cbvi), (void *)(d1), (void *)(d2), (alineacion), #T

/* pnsecpan_crea_con_dato_pp(T **item_pp, T *copia(const T *), void destruye(T **), T) */
#define pnsecpan_crea_con_dato_pp(item_pp, func_copia_item, func_destruye_item, T)                                    \
    pnsecpan_nousar_crea_con_dato_pp(PNSECPAN_ITEM_PP_(item_pp, T), PNSECPAN_COPIA_(func_copia_item, T),               \
                                     PNSECPAN_DESTRUYE_(func_destruye_item, T), #T)
/* The arguments of pnsecpan_nousar_anade_panel_datos_u; each function is checked against the
   data words it receives. */
#define pnsecpan_anade_panel_datos_u(secuencia_paneles, nombre, titulo, tooltip, icono, solo_si_hay_panel,            \
                                     func_panel_1dato, func_panel_2dato, func_panel_3dato, func_panel_4dato, dato1,   \
                                     dato2, dato3, dato4, callback_panel, func_es_visible_panel_1dato,                \
                                     func_es_visible_panel_2dato, func_es_visible_panel_3dato,                        \
                                     func_es_visible_panel_4dato, callback_es_visible_panel, alineacion)              \
    pnsecpan_nousar_anade_panel_datos_u(                                                                              \
        (secuencia_paneles),                                                                                          \
        PNSECPAN_DATOS_(nombre, titulo, tooltip, icono, solo_si_hay_panel, func_panel_1dato, func_panel_2dato,        \
                        func_panel_3dato, func_panel_4dato, dato1, dato2, dato3, dato4, callback_panel,               \
                        func_es_visible_panel_1dato, func_es_visible_panel_2dato, func_es_visible_panel_3dato,        \
                        func_es_visible_panel_4dato, callback_es_visible_panel, alineacion))
/* As above with an 8-bit `titulo` and `tooltip`. */
#define pnsecpan_anade_panel_datos(secuencia_paneles, nombre, titulo, tooltip, icono, solo_si_hay_panel,              \
                                   func_panel_1dato, func_panel_2dato, func_panel_3dato, func_panel_4dato, dato1,     \
                                   dato2, dato3, dato4, callback_panel, func_es_visible_panel_1dato,                  \
                                   func_es_visible_panel_2dato, func_es_visible_panel_3dato,                          \
                                   func_es_visible_panel_4dato, callback_es_visible_panel, alineacion)                \
    pnsecpan_nousar_anade_panel_datos(                                                                                \
        (secuencia_paneles),                                                                                          \
        PNSECPAN_DATOS_(nombre, titulo, tooltip, icono, solo_si_hay_panel, func_panel_1dato, func_panel_2dato,        \
                        func_panel_3dato, func_panel_4dato, dato1, dato2, dato3, dato4, callback_panel,               \
                        func_es_visible_panel_1dato, func_es_visible_panel_2dato, func_es_visible_panel_3dato,        \
                        func_es_visible_panel_4dato, callback_es_visible_panel, alineacion))
/* The arguments of pnsecpan_nousar_anade_panel_item_u, with the item type T in place of
   `tipo_item`. */
#define pnsecpan_anade_panel_item_u(secuencia_paneles, nombre, titulo, tooltip, icono, func_panel_item,               \
                                    func_panel_item_1dato, func_panel_item_2dato, callback_panel_item,                \
                                    callback_panel_item_pp, callback_es_visible_item, dato1, dato2, alineacion, T)    \
    pnsecpan_nousar_anade_panel_item_u(                                                                               \
        (secuencia_paneles),                                                                                          \
        PNSECPAN_ITEM_(nombre, titulo, tooltip, icono, func_panel_item, func_panel_item_1dato, func_panel_item_2dato, \
                       callback_panel_item, callback_panel_item_pp, callback_es_visible_item, dato1, dato2,           \
                       alineacion, T))
/* As above with an 8-bit `titulo` and `tooltip`. */
#define pnsecpan_anade_panel_item(secuencia_paneles, nombre, titulo, tooltip, icono, func_panel_item,                 \
                                  func_panel_item_1dato, func_panel_item_2dato, callback_panel_item,                  \
                                  callback_panel_item_pp, callback_es_visible_item, dato1, dato2, alineacion, T)      \
    pnsecpan_nousar_anade_panel_item(                                                                                 \
        (secuencia_paneles),                                                                                          \
        PNSECPAN_ITEM_(nombre, titulo, tooltip, icono, func_panel_item, func_panel_item_1dato, func_panel_item_2dato, \
                       callback_panel_item, callback_panel_item_pp, callback_es_visible_item, dato1, dato2,           \
                       alineacion, T))
/* struct Panel_t *func_panel(D), void func_destruye_dato(D *) for a datum of type D. */
#define pnsecpan_anade_panel_comun_datos_u(secuencia_paneles, func_panel, dato, func_destruye_dato, callback)         \
    pnsecpan_nousar_anade_panel_comun_datos_u(                                                                        \
        (secuencia_paneles), PNSECPAN_FUNCION_(func_panel, struct Panel_t *(*)(PNSECPAN_PALABRA_(dato)),              \
                                               pnsecpan_FPtr_panel_1dato),                                            \
        (void *)(dato),                                                                                               \
        PNSECPAN_FUNCION_(func_destruye_dato, void (*)(PNSECPAN_PALABRA_(dato) *), pnsecpan_FPtr_destruye_item),      \
        (callback))
/* void func_destruye(D *) for a datum of type D. */
#define pnsecpan_append_dato_asociado_destruir(secuencia_paneles, dato, func_destruye)                                \
    pnsecpan_nousar_append_dato_asociado_destruir(                                                                    \
        (secuencia_paneles), (void *)(dato),                                                                          \
        PNSECPAN_FUNCION_(func_destruye, void (*)(PNSECPAN_PALABRA_(dato) *), pnsecpan_FPtr_destruye_item))
/* An ArrEstructura(struct T) and void func_destruye_elemento(struct T **). */
#define pnsecpan_append_dato_asociado_ArrST_destruir(secuencia_paneles, array, func_destruye_elemento, T)             \
    pnsecpan_nousar_append_dato_asociado_ArrST_destruir(                                                              \
        (secuencia_paneles), (array),                                                                                 \
        PNSECPAN_FUNCION_(func_destruye_elemento, void (*)(struct T **), pnsecpan_FPtr_destruye_item))
/* Returns T *. */
#define pnsecpan_copia_dato_cancelable(secuencia_paneles, item_pp, func_copia_item, func_destruye_item, T)            \
    ((T *)pnsecpan_nousar_copia_dato_cancelable((secuencia_paneles), PNSECPAN_ITEM_PP_(item_pp, T),                   \
                                                PNSECPAN_COPIA_(func_copia_item, T),                                  \
                                                PNSECPAN_DESTRUYE_(func_destruye_item, T)))

#endif
