// What the launchers share: taking the sequence, the end of a launch, and a stage shown in a
// dialog of its own.
#pragma once

#include "secuencia.h"

struct Documento_t;

namespace pnsecpan {

// The sequence at `*secuencia_paneles`; a null address or sequence is reported and gives null
// (the help document, which the launch consumes, is destroyed then).
pnsecpan_t *i_toma_secuencia(pnsecpan_t **secuencia_paneles, struct Documento_t **ayuda);
void i_destruye_ayuda(struct Documento_t **ayuda);
// A sequence without stages has nothing to show or accept: reported ("num_etapas > 0").
bool i_sin_etapas(const pnsecpan_t *secuencia_paneles);
// Finishes the item edit with `aceptado`, destroys the sequence (clearing the host's pointer)
// and answers `aceptado`.
VOBOOL i_termina_lanzamiento(pnsecpan_t **secuencia_paneles, void **copia_del_item_para_edicion_pp, VOBOOL aceptado);

// A stage in a dialog of its own: whether it was accepted, and whether a dialog was shown (an
// invisible stage, one without a panel, and a dialog suppressed by the environment count as
// accepted unseen).
struct i_resultado_etapa_t {
    VOBOOL aceptado = CIERTO;
    bool mostrado = false;
};
// Stage `ind_etapa` of `num_etapas`, titled "(i/n) title" when `numerada`, over `dialogo_padre`.
i_resultado_etapa_t i_lanza_etapa_como_dialogo(pnsecpan_t *secuencia_paneles, ULONG ind_etapa, bool numerada,
                                               ULONG num_etapas, void **copia_del_item_para_edicion_pp,
                                               struct Dialogo_t *dialogo_padre);

}  // namespace pnsecpan
