/* Editable reference fields: a label and a one-line edit bound to the host's reference
   variable, tested when the dialog that shows it is about to finish with OK. A blank reference
   (nothing but blanks) is refused unless the field is optional; with the "sin_repetir" forms a
   reference equal (exactly, as typed) to one of the used references is refused too. The used
   references are copied when the field is built: later changes of the host's list are not seen.
   Labels and help texts are wide in every form; `nombre` is an 8-bit panel name (copied);
   `titulo` and `ayuda` are borrowed and must live as long as the panel; a null `titulo` gives
   the standard label "Reference". The reference variable stays the host's, written on
   acceptance. A null `referencia` is reported and gives a null panel or places nothing. */
#ifndef ORVANES2_PNREF_H
#define ORVANES2_PNREF_H

#include <orvanes2/orvanes2.h>
#include <plataforma/arrays.h>
#include <plataforma/toolkit/tipos.h>

VO_EXTERN_C_BEGIN

/* ---- The field's own panel: a grid of one row and two columns named `nombre` ---- */

/* Returns a new panel; blank refused. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_editable(const char *nombre, char **referencia);
/* Returns a new panel; blank and used refused (`referencias_usadas` borrowed, may be null). */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_editable_sin_repetir(const char *nombre,
                                                                       const ArrCadena *referencias_usadas,
                                                                       char **referencia);
/* The same with the host's label. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_editable_sin_repetir_con_titulo(const char *nombre,
                                                                                  const WCHAR *titulo,
                                                                                  const ArrCadena *referencias_usadas,
                                                                                  char **referencia);
/* Returns a new panel over a wide reference; blank and used refused. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_editable_sin_repetir_u(const char *nombre,
                                                                         const ArrCadenaU *referencias_usadas,
                                                                         WCHAR **referencia);
/* The same with the host's label. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_u_editable_sin_repetir_con_titulo(
    const char *nombre, const WCHAR *titulo, const ArrCadenaU *referencias_usadas, WCHAR **referencia);
/* Returns a new panel; nothing refused. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_opcional(const char *nombre, char **referencia);

/* ---- An edit line of `num_caracteres`, in a new vertical panel "ref" ---- */

/* Returns the new panel; a blank text is refused whether the edit is enabled or not. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_u_editable(const char *nombre, WCHAR **referencia,
                                                              uint16_t num_caracteres);
/* Returns the new panel; nothing refused. */
ORV2_EXPORT struct Panel_t *pnref_panel_referencia_u_editable_opcional(const char *nombre, WCHAR **referencia,
                                                                       uint16_t num_caracteres);

/* ---- The field placed above the host's data panel ----
   `*panel_datos` (taken over; null leaves the field alone) is replaced by a new panel named
   `nombre` holding the field above it: in the centre of a border layout when the data panel is
   resizable, else stacked under the field. A null `panel_datos` is reported and nothing is
   placed. The forms without "_con_titulo" draw a line between the field and the data. */

ORV2_EXPORT void pnref_pon_referencia_editable_a_panel(const char *nombre, char **referencia,
                                                       struct Panel_t **panel_datos);
ORV2_EXPORT void pnref_pon_referencia_editable_a_panel_u(const char *nombre, WCHAR **referencia,
                                                         struct Panel_t **panel_datos);
/* With the host's label, and the line only when `con_linea` is CIERTO. */
ORV2_EXPORT void pnref_pon_referencia_editable_a_panel_con_titulo(const char *nombre, const WCHAR *titulo,
                                                                  VOBOOL con_linea, char **referencia,
                                                                  struct Panel_t **panel_datos);
ORV2_EXPORT void pnref_pon_referencia_editable_a_panel_con_titulo_u(const char *nombre, const WCHAR *titulo,
                                                                    VOBOOL con_linea, WCHAR **referencia,
                                                                    struct Panel_t **panel_datos);
/* Blank and used refused (`referencias_usadas` borrowed, may be null). */
ORV2_EXPORT void pnref_pon_referencia_editable_a_panel_sin_repetir(const char *nombre,
                                                                   const ArrCadena *referencias_usadas,
                                                                   char **referencia, struct Panel_t **panel_datos);
/* Nothing refused. */
ORV2_EXPORT void pnref_pon_referencia_opcional_editable_a_panel(const char *nombre, char **referencia,
                                                                struct Panel_t **panel_datos);
ORV2_EXPORT void pnref_pon_referencia_opcional_editable_a_panel_u(const char *nombre, WCHAR **referencia,
                                                                  struct Panel_t **panel_datos);

/* ---- The field in the host's grid ---- */

/* Puts the standard label at (`fila`, `columna`) and the edit of the wide `*referencia` at
   (`fila`, `columna` + 1) of the host's `grid` (borrowed), with the help text `ayuda` (may be
   null); the check goes on the grid beside its own. Blank and used refused; a disabled edit is
   never refused. A null grid is reported and nothing is placed. */
ORV2_EXPORT void pnref_pon_referencia_editable_a_panel_en_grid_sin_repetir_con_ayuda(
    struct Panel_t *grid, const ArrCadenaU *referencias_usadas, WCHAR **referencia, const WCHAR *ayuda, ULONG fila,
    ULONG columna);

VO_EXTERN_C_END

#endif
