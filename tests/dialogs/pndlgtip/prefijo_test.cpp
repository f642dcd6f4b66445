// The process-wide prefix of dialog identifiers: the caller's own text, followed as it changes.
#include "pndlgtip_prueba.h"

#include <gtest/gtest.h>

#include <cstring>

using orv2_pruebas::panel_simple;
using orv2_testing::Dialogo;

namespace {

using PrefijoDialogo = orv2_pruebas::PndlgtipPrueba;

// The identifier the toolkit got for the next typed dialog.
std::string id_recibido(orv2_testing::UsuarioGuion &usuario, const char *id)
{
    std::string recibido;
    // The dialog is expected by its title, which is fixed, because its identifier is the very
    // thing under test and changes with the prefix.
    usuario.espera("Prefijo", [&](Dialogo &d) { recibido = d.id(); });
    pndlgtip_lanza_dialogo_u(id, nullptr, u"Prefijo", panel_simple(), TIPO_DLG_ACEPTAR_CANCELAR);
    usuario.comprueba_fin();
    return recibido;
}

// Because the pointer is kept and the text is not copied, the buffer is read again at each launch.
// The caller must keep it alive while it is set.
TEST_F(PrefijoDialogo, ThePrefixIsHeldByPointerAndFollowedWhenChangedInPlace)
{
    EXPECT_EQ(id_recibido(usuario, "avisos"), "avisos");
    char prefijo[16] = "obra1_";
    pndlgtip_set_prefijo_id_dialogo(prefijo);
    EXPECT_EQ(id_recibido(usuario, "avisos"), "obra1_avisos");
    // No new call to set the prefix: the change in the buffer is enough. The new text is longer
    // than the first, but its 7 characters and terminator fit in the 16.
    std::strcpy(prefijo, "obra22.");
    EXPECT_EQ(id_recibido(usuario, "avisos"), "obra22.avisos");
    // An empty prefix acts like none, even though the pointer is still set.
    prefijo[0] = '\0';
    EXPECT_EQ(id_recibido(usuario, "avisos"), "avisos");
    // Once the pointer is withdrawn, "otra_" written to the old buffer has no effect.
    pndlgtip_set_prefijo_id_dialogo(nullptr);
    std::strcpy(prefijo, "otra_");
    EXPECT_EQ(id_recibido(usuario, "avisos"), "avisos");
}

// A prefix set from a test's own text does not outlive the test.
TEST_F(PrefijoDialogo, TheNextTestStartsWithoutPrefix)
{
    {
        std::string prefijo = "local_";
        pndlgtip_set_prefijo_id_dialogo(prefijo.c_str());
        EXPECT_EQ(id_recibido(usuario, "avisos"), "local_avisos");
        // Called by hand while the string is still alive, since the launcher holds a pointer into
        // it. Leaving the block first would leave that pointer dangling.
        TearDown();
    }
    // Starts the fixture again, as for a new test, and leaves it ready for the TearDown that the
    // framework will call at the end.
    SetUp();
    EXPECT_EQ(id_recibido(usuario, "avisos"), "avisos");
}

TEST_F(PrefijoDialogo, TheModelessDialogAndTheAssistantCarryThePrefix)
{
    pndlgtip_set_prefijo_id_dialogo("pre_");
    struct Dialogo_t *dialogo = nullptr;
    pndlgtip_lanza_dialogo_modeless_ex_u("libre", nullptr, u"Libre", panel_simple(), FALSO, 0, 0, FALSO, &dialogo);
    // Found by title, so that the identifier can be compared whole, prefix included.
    EXPECT_EQ(usuario.abierto("Libre").id(), "pre_libre");
    dialogo_destruye(&dialogo);

    std::string recibido;
    usuario.espera("Asistente", [&](Dialogo &d) {
        recibido = d.id();
        d.cancela();
    });
    // The assistant takes a panel with a layered layout, here holding a single inner panel.
    struct Panel_t *capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(capas, panel_simple());
    pndlgtip_lanza_asistente_completo("asistente", nullptr, "Asistente", capas, nullptr, FALSO, FALSO, FALSO, nullptr,
                                      nullptr, FALSO);
    usuario.comprueba_fin();
    EXPECT_EQ(recibido, "pre_asistente");
}

}  // namespace
