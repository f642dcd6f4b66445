// What the warning, incident and question dialogs share: the lines' copies, the log-or-show
// test, the incidents block of a document, the warnings-document dialog and the yes/no dialog.
#pragma once

#include <plataforma/arrays.h>
#include <plataforma/docuobj.h>
#include <plataforma/toolkit/tipos.h>

namespace pndlgtip {

// A new copy of `lineas` (a null array is reported under `condicion` and copied as empty).
ArrCadenaU *i_copia_lineas(const ArrCadenaU *lineas, const char *condicion, int linea);
// Deletes, in place, every line equal to an earlier one: the first occurrence stays.
void i_elimina_repetidas(ArrCadenaU *lineas);
// Returns a new array of the lines, each repeated line once, at its first place, as
// "%s (x %lu)" with the number of times it appears.
ArrCadenaU *i_cuenta_repetidas(const ArrCadenaU *lineas);
// With VEMOTEST, writes the lines to the message log and answers FALSO; with
// VEMO_NO_MOSTRAR_DIALOGOS answers FALSO; else CIERTO.
VOBOOL i_se_muestran_avisos(const ArrCadenaU *lineas);

// Appends to the document the title in a light-grey box, the introduction (may be null) with
// half a line after it, and the lines: a numbered table, or one text per line (half a line
// for a blank one).
void i_anade_bloque_incidencias(const WCHAR *titulo, const WCHAR *introduccion, const ArrCadenaU *lineas,
                                VOBOOL numerar, struct Documento_t *documento);

// Shows `*documento` (taken over) in the dialog "avisos" of type 8 titled `titulo_dialogo`:
// with `resultado` (may be null) OK and Cancel, the answer stored there; without it no buttons,
// the close box cancelling.
void i_lanza_dialogo_documento_avisos(const WCHAR *titulo_dialogo, struct Dialogo_t *padre,
                                      struct Documento_t **documento, VOBOOL *resultado);

// The question "¿Desea continuar?" under `contenido` (taken over): the panel "avisos".
struct Panel_t *i_panel_con_pregunta_continuar(struct Panel_t *contenido);
// The yes/no dialog `id` (prefixed) over `panel` (taken over): 1 for Yes. Suppressed, the panel
// is destroyed and the answer is 1.
VOBOOL i_lanza_dialogo_si_no(const char *id, struct Dialogo_t *padre, const WCHAR *titulo, struct Panel_t *panel,
                             VOBOOL redimensionable);

}  // namespace pndlgtip
