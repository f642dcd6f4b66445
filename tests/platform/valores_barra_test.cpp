// The stand-in pieces of the toolbar values: generic data, the drop-down menu, the bar over a
// borrowed tree, the optional image copy and the image chooser's panel.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/imagen.h>
#include <plataforma/pnpanel.h>
#include <plataforma/toolkit.h>
#include <plataforma/vemodgen.h>

#include <gtest/gtest.h>

namespace {

using ValoresBarraPlataforma = orv2_testing::EntornoLimpio;

// The pointer comes back only when the type text matches the one given at creation; another type
// or a null datum gives null. Freeing the datum leaves `x` alone, which is a local, and none of
// the null calls files a report.
TEST_F(ValoresBarraPlataforma, AGenericDatumGivesItsPointerBackOnlyUnderItsType)
{
    int x = 0;
    vemodgen_dato_t *d = vemodgen_crea(&x, "int *");
    EXPECT_EQ(vemodgen_obtener(d, "int *"), &x);
    EXPECT_EQ(vemodgen_obtener(d, "long *"), nullptr);
    EXPECT_EQ(vemodgen_obtener(nullptr, "int *"), nullptr);
    vemodgen_libera_dato_generico(&d);
    EXPECT_EQ(d, nullptr);
    vemodgen_libera_dato_generico(nullptr);
    EXPECT_EQ(imagen_copia_opcional(nullptr), nullptr);
    EXPECT_TRUE(toma_informes().empty());
}

TEST_F(ValoresBarraPlataforma, TheBarBorrowsItsTreeWhoseDropDownShowsItsImage)
{
    // Counted before anything is built, so the last check shows that the icon's image was freed
    // along with the tree.
    size_t imagenes = imagen_num_vivas();
    ArbMenu_t *arbol = arbmenu_creaMenu("arbol", "");
    ArbMenu_t *desplegable = arbmenu_creaMenuEx_u("desplegable", u"", 0, u"Kind");
    arbmenu_anade(desplegable, arbmenu_creaOpcionConVisibilidad("a", "A", nullptr, 0, nullptr, "", CIERTO, nullptr, 0));
    arbmenu_anade(arbol, desplegable);
    arbmenu_setIcono(desplegable, imagen_creaPredefinida(1, 16, 16));
    Panel_t *panel = pnpanel_panel_toolbar_menu(arbol);
    // The bar only borrows the tree, so the tree is tied to the panel's component together with
    // its destroy function. Without this nothing here would free the tree or its icon.
    comp_destruyeDato(panel_getComp(panel), "struct ArbolMenu_t *", arbol, arbmenu_destruye);
    usuario.espera("barra", [&](orv2_testing::Dialogo &d) {
        // The drop-down was created with an empty text and "Kind"; it is "Kind" that the button
        // shows.
        EXPECT_EQ(comp_getTexto_u(d.componente("barra/desplegable")), std::u16string(u"Kind"));
        EXPECT_EQ(imagen_getAncho(comp_getIcono(d.componente("barra/desplegable"))), 16u);
        d.pulsa("barra/desplegable/a");
        // The component found under the option's path is the option itself, hence the cast back to
        // the menu type. The click above leaves it pressed.
        EXPECT_EQ(arbmenu_estaPulsado(reinterpret_cast<ArbMenu_t *>(d.componente("barra/desplegable/a"))), 1);
        d.acepta();
    });
    dlgokcan_lanza("barra", nullptr, "Bar", panel, CIERTO, FALSO);
    usuario.comprueba_fin();
    EXPECT_EQ(imagen_num_vivas(), imagenes);
}

}  // namespace
