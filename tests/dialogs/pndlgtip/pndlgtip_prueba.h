// What the tests of the typed dialogs share: a clean environment with no identifier prefix
// left behind, small panels, and the dialog's own line of `describe`.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>

#include <orvanes2/pndlgtip.h>
#include <plataforma/toolkit.h>

#include <string>

namespace orv2_pruebas {

class PndlgtipPrueba : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // Components and documents alive now, beyond those alive when the test began.
    long componentes_nuevos_vivos() const;
    long documentos_nuevos_vivos() const;

private:
    ULONG vivos_al_empezar_ = 0;
    ULONG documentos_al_empezar_ = 0;
};

// A panel with one static text: not resizable.
struct Panel_t *panel_simple();
// A panel that makes its dialog resizable (it scrolls).
struct Panel_t *panel_redimensionable();

// The first line of describe: identifier, title, kind and flags of the dialog.
std::string cabecera(const orv2_testing::Dialogo &dialogo);
// Whether the first line of describe carries `marca` ("redimensionable", "sin_escape"...).
bool tiene_marca(const orv2_testing::Dialogo &dialogo, const std::string &marca);
// The kind of dialog, the word after the title.
std::string clase(const orv2_testing::Dialogo &dialogo);

}  // namespace orv2_pruebas
