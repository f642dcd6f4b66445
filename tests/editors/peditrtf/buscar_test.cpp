// Find and replace through the edit group: the dialogs over the editor's rich text.
#include "peditrtf_prueba.h"

#include <gtest/gtest.h>

namespace orv2_pruebas {
namespace {

using orv2_testing::Dialogo;

class EditorBuscar : public Editor {};

TEST_F(EditorBuscar, FindNextWalksTheOccurrencesAndKeepsTheLastWhenThereIsNoMore)
{
    pon_valor("{\\rtf1 one cat two Cat three cat}");
    muestra(peditrtf_panel_editor(&valor), [this](Dialogo &d) {
        usuario.espera("pnlfind_buscar", [&d](Dialogo &f) {
            f.escribe("buscar", "cat");
            for (const char *esperado : {"4-7", "12-15", "22-25"}) {
                f.pulsa("siguiente");
                EXPECT_EQ(estado(d), std::string(esperado) + " one cat two Cat three cat");
                EXPECT_EQ(std::string(comp_getTexto(f.componente("resultado"))), "encontrado");
            }
            f.pulsa("siguiente");
            EXPECT_EQ(std::string(comp_getTexto(f.componente("resultado"))), "no encontrado");
            EXPECT_EQ(estado(d), "22-25 one cat two Cat three cat");
            f.pulsa("cerrar");
        });
        d.pulsa("buscar");
        // The dialog opened again starts with the selection.
        usuario.espera("pnlfind_buscar", [](Dialogo &f) {
            EXPECT_EQ(std::string(comp_getTexto(f.componente("buscar"))), "cat");
        });
        d.pulsa("buscar");
    });
}

TEST_F(EditorBuscar, ReplaceAllFromTheMiddleReplacesEveryOccurrenceAndLeavesTheCursorAfterTheLast)
{
    pon_valor("{\\rtf1 one cat two Cat three cat}");
    muestra(peditrtf_panel_editor(&valor), [this](Dialogo &d) {
        d.selecciona_texto("rtf/rtf", 14, 14);
        usuario.espera("pnlfind_reemplazar", [&d](Dialogo &f) {
            EXPECT_EQ(std::string(comp_getTexto(f.componente("buscar"))), "");
            f.escribe("buscar", "cat");
            f.escribe("reemplazo", "dog");
            f.pulsa("reemplazar_todo");
            EXPECT_EQ(estado(d), "25-25 one dog two dog three dog");
            // Nothing left: the text and the cursor stay.
            f.pulsa("reemplazar_todo");
            EXPECT_EQ(std::string(comp_getTexto(f.componente("resultado"))), "no encontrado");
            EXPECT_EQ(estado(d), "25-25 one dog two dog three dog");
            f.pulsa("cerrar");
        });
        d.pulsa("reemplazar");
        // Replacing all is one change: one undo takes it back whole, with the selection before it.
        d.pulsa("undo");
        EXPECT_EQ(estado(d), "14-14 one cat two Cat three cat");
    });
}

}  // namespace
}  // namespace orv2_pruebas
