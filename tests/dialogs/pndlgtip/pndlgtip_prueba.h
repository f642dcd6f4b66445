// What the tests of the typed dialogs, the warning dialogs and the document panels share: a
// clean environment that counts what the test leaves alive, and small panels.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>

#include <orvanes2/pndlgtip.h>
#include <plataforma/toolkit.h>

namespace orv2_pruebas {

class PndlgtipPrueba : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;

    // Components, documents and document viewers alive now, beyond those alive when the test
    // began.
    long componentes_nuevos_vivos() const;
    long documentos_nuevos_vivos() const;
    long visores_nuevos_vivos() const;

private:
    ULONG vivos_al_empezar_ = 0;
    ULONG documentos_al_empezar_ = 0;
    ULONG visores_al_empezar_ = 0;
};

// A panel with one static text: not resizable.
struct Panel_t *panel_simple();
// A panel that makes its dialog resizable (it scrolls).
struct Panel_t *panel_redimensionable();

}  // namespace orv2_pruebas
