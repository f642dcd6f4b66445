// What the rich-text editor's tests share: the host's value, a dialog over an editor panel, and
// the states the toolbar shows.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <orvanes2/peditrtf.h>
#include <plataforma/toolkit.h>

#include <functional>
#include <string>
#include <vector>

namespace orv2_pruebas {

class Editor : public orv2_testing::EntornoLimpio {
protected:
    void TearDown() override;

    // The host's value read from RTF text, into `valor` (the old one destroyed).
    void pon_valor(const std::string &rtf);
    // Shows `panel` in the dialog "editor" (OK and Cancel) with `guion`; answers whether it was
    // accepted.
    bool muestra(struct Panel_t *panel, std::function<void(orv2_testing::Dialogo &)> guion);

    RTF_t *valor = nullptr;  // the host's, bound to the editor
};

// The rich text's paragraphs and runs in the dialog (its component "rtf/rtf").
std::string contenido(const orv2_testing::Dialogo &d);
// The selection and text of the rich text, "s-e text".
std::string estado(const orv2_testing::Dialogo &d);
// Whether the option or check at `ruta` shows pressed, or is enabled.
bool pulsado(const orv2_testing::Dialogo &d, const std::string &ruta);
bool activo(const orv2_testing::Dialogo &d, const std::string &ruta);
// A combo's items and the chosen one ("*" before it).
std::string items(const orv2_testing::Dialogo &d, const std::string &ruta);
// The groups of the full toolbar, left to right: the root menu of each bar, or "fuentes".
std::vector<std::string> grupos(const orv2_testing::Dialogo &d);

}  // namespace orv2_pruebas
