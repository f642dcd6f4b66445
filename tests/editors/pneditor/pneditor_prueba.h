// What the syntax editor panels' tests share: the host's text, a dialog over a panel, the
// states of the toolbar and the editor's selection.
#pragma once

#include <orvanes2_testing/entorno_limpio.h>
#include <orvanes2_testing/textos.h>

#include <orvanes2/pneditor.h>
#include <plataforma/toolkit.h>

#include <functional>
#include <string>

namespace orv2_pruebas {

class EditorSintaxis : public orv2_testing::EntornoLimpio {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows `panel` in the dialog "editor" with `guion`; answers whether it was accepted.
    bool muestra(struct Panel_t *panel, std::function<void(orv2_testing::Dialogo &)> guion);
    // A new array of two toolbar buttons "extra1" and "extra2", and one of no element.
    static ArrPuntero *dos_botones();

    char *texto = nullptr;  // the host's
    acadorde_t *palabras = nullptr;  // "int", "return"
    acadorde_t *tipos = nullptr;     // "MiTipo"
};

// The buttons of the toolbar "editor", left to right, "|" for a separator, "-" after a disabled
// one: "Undo- Redo- | Cortar Copiar".
std::string botones(const orv2_testing::Dialogo &d);
// The selection of the editor or reader at `ruta`, "s-e".
std::string seleccion(const orv2_testing::Dialogo &d, const std::string &ruta);
// The 8-bit text of a field as UTF-8.
std::string texto_de(const orv2_testing::Dialogo &d, const std::string &ruta);

}  // namespace orv2_pruebas
