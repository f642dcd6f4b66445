// Program errors at the toolkit's boundary: reported, a neutral exit, nothing leaked.
#include <orvanes2_testing/entorno_limpio.h>

#include <plataforma/toolkit.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Entradas = orv2_testing::EntornoLimpio;

// Each case makes one wrong call and must leave exactly one report and the same number of live
// components. Where the argument is built inside the call, as with the button given to
// panel_anade, the refusing function has to release it, or the count ends one higher.
TEST_F(Entradas, NullHandlesAreReported)
{
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"comp_setActivo", [] { comp_setActivo(nullptr, CIERTO); }},
        {"comp_getTexto", [] { EXPECT_STREQ(comp_getTexto(nullptr), ""); }},
        {"comp_destruyeDato", [] { comp_destruyeDato(nullptr, "int *", nullptr, +[](void **) {}); }},
        {"comp_anadeReceptorComp", [] { comp_anadeReceptorComp(nullptr, rcpcomp_creaConDato(0, [](EventoComp_t *, const vemospy_bloque_t *) {}, vemospy_parametro(1, 8, 0))); }},
        {"comp_setFuncionSePuedeFinalizar", [] { comp_setFuncionSePuedeFinalizar(nullptr, [](const vemospy_bloque_t *) -> VOBOOL { return CIERTO; }, vemospy_parametro(1, 4, 1)); }},
        {"panel_anade", [] { panel_anade(nullptr, boton_crea_u("b", u"B", nullptr)); }},
        {"panel_getComp", [] { EXPECT_EQ(panel_getComp(nullptr), nullptr); }},
        {"dispcapa_muestraCapa", [] { dispcapa_muestraCapa(nullptr, 0); }},
        {"dialogo_setPanel", [] { dialogo_setPanel(nullptr, panel_crea("p")); }},
        {"dlgokcan_mostrarAceptado", [] { EXPECT_EQ(dlgokcan_mostrarAceptado(nullptr), 0); }},
        {"dialogo_getDialogoRaiz", [] { EXPECT_EQ(dialogo_getDialogoRaiz(nullptr), nullptr); }},
        {"edittext_getEditText of a button", [] {
             // The getter does not take the button, so the case places it in a panel and destroys
             // that panel to bring the count back.
             Componente_t *b = boton_crea_u("b", u"B", nullptr);
             EXPECT_EQ(edittext_getEditText(b), nullptr);
             Panel_t *p = panel_crea("p");
             panel_anade(p, b);
             panel_destruye(&p);
         }},
        {"a layer that does not exist", [] {
             // The panel has no layers yet, so index 3 names none.
             Panel_t *p = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
             dispcapa_muestraCapa(p, 3);
             panel_destruye(&p);
         }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.first);
        ULONG vivos = toolkit_num_componentes_vivos();
        caso.second();
        // Taking the reports also empties the list, which is why every turn can expect exactly
        // one.
        EXPECT_EQ(toma_informes().size(), 1u);
        EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
    }
    // A dialog never placed anything: destroying null is no error.
    Dialogo_t *nada = nullptr;
    // Both forms of nothing are tried: a handle that is null, and no handle at all.
    dialogo_destruye(&nada);
    dialogo_destruye(nullptr);
}

}  // namespace

namespace {

// A panel placed inside its own descendant would make a loop of parents: refused, reported,
// and the tree stays as it was.
TEST_F(Entradas, APanelIsNotPlacedInsideItsOwnDescendant)
{
    ULONG vivos = toolkit_num_componentes_vivos();
    Panel_t *raiz = panel_crea("raiz");
    Panel_t *medio = panel_crea("medio");
    Panel_t *dinamico = panel_crea_dinamico("dinamico");
    Panel_t *contenido = panel_crea("contenido");
    panel_anadePanel(raiz, medio);
    panel_anadePanel(medio, dinamico);
    // This link is made by the dynamic panel and not by panel_anadePanel, so the search for a loop
    // has to follow it too.
    panel_cambia_panel_dinamico(dinamico, contenido);
    // The descendants lie one, two and three levels below raiz; each attempt must be refused with
    // its own report.
    for (Panel_t *descendiente : {medio, dinamico, contenido}) {
        panel_anadePanel(descendiente, raiz);
        EXPECT_EQ(toma_informes().size(), 1u);
    }
    // The dynamic panel kept its content, and the tree dies whole.
    Dialogo_t *dialogo = dlgokcan_crea_u("d", nullptr, u"D", raiz, CIERTO, FALSO);
    // The way up from the deepest panel to the dialog crosses every link, so one broken by a
    // refused call would show here.
    EXPECT_EQ(dialogo_getDialogoPadre(panel_getComp(contenido)), dialogo);
    dialogo_destruye(&dialogo);
    EXPECT_EQ(toolkit_num_componentes_vivos(), vivos);
}

}  // namespace
