// The formatted-text object: its runs reach one rich text mapped and in order, and the object
// is consumed whole.
#include "../pndlgtip/pndlgtip_prueba.h"

#include <orvanes2/pntexto.h>
#include <orvanes2_testing/textos.h>
#include <plataforma/memoria.h>

#include <gtest/gtest.h>

#include <cstdio>

using orv2_testing::Dialogo;

namespace {

// Adds two measures to the dialog fixture: the rich text that a component describes, and the
// memory blocks alive beyond those at set-up. A test turns its object into a component and hands
// that to describe, which gives it up with the dialog.
class TextoFormateado : public orv2_pruebas::PndlgtipPrueba {
protected:
    void SetUp() override
    {
        PndlgtipPrueba::SetUp();
        // Counted after the base set-up, so what that allocates is not charged to the test.
        bloques_ = vemospy_num_bloques_vivos();
    }
    // describe of the component, shown alone in a dialog, without the dialog's three lines.
    std::string describe(Componente_t *comp)
    {
        Panel_t *panel = panel_crea("p");
        panel_anade(panel, comp);
        std::string descrito;
        usuario.espera("texto", [&](Dialogo &d) {
            std::string todo = d.describe();
            // Cuts at the rtf line, keeping its indent. Without such a line find gives npos and
            // substr throws std::out_of_range.
            descrito = todo.substr(todo.find("    rtf"));
        });
        dlgokcan_lanza_u("texto", nullptr, u"", panel, FALSO, FALSO);
        usuario.comprueba_fin();
        return descrito;
    }
    long bloques_nuevos_vivos() const
    {
        // Cast before subtracting: in unsigned arithmetic, fewer blocks than at set-up would give
        // a huge number instead of a negative one.
        return static_cast<long>(vemospy_num_bloques_vivos()) - static_cast<long>(bloques_);
    }

private:
    size_t bloques_ = 0;
};

std::string color(ULONG entrada)
{
    char texto[16];
    // At least six hex digits with leading zeros, as describe prints colours: 0xff becomes
    // "0x0000ff".
    std::snprintf(texto, sizeof texto, "0x%06x", static_cast<unsigned>(pnpaleta_color_rgb(entrada)));
    return texto;
}

TEST_F(TextoFormateado, RunsReachTheRichTextMappedAndInOrderAndTheObjectIsConsumed)
{
    struct pntexto_t *pntexto = pntexto_crea_vacio();
    pntexto_append_texto_u(pntexto, u"a", 1);
    pntexto_append_texto_negrita_u(pntexto, u"b", 2);
    // The arguments after the text are attribute, then colour. Attributes 1 and 2 come out as 2
    // and 1, and 0 prints nothing; colour 2 maps to palette entry 140 and colour 1 to 142, while
    // runs given no colour use 13.
    pntexto_append_texto_color_u(pntexto, u"c", 0, 2);
    pntexto_append_simbolo(pntexto, 7, 0);
    pntexto_append_simbolo_color(pntexto, 8, 1, 1);
    pntexto_append_texto(pntexto, orv2_testing::cp1252("ñ").c_str(), 0);
    // A null text still adds a run, the empty tramo at the end of the expected text.
    pntexto_append_texto(pntexto, nullptr, 0);
    Componente_t *comp = pntexto_componente(&pntexto);
    EXPECT_EQ(pntexto, nullptr);
    // Checked while comp is still alive, so the component's own memory does not show in this
    // count.
    EXPECT_EQ(bloques_nuevos_vivos(), 0) << "nothing of the object is left";
    EXPECT_EQ(describe(comp), "    rtf \"texto\" texto=\"abc\xC3\xB1\" tamano=9 opciones=(0,1)\n"
                              "      tramo \"a\" color=" + color(13) + " atributo=2\n"
                              "      tramo \"b\" color=" + color(13) + " negrita atributo=1\n"
                              "      tramo \"c\" color=" + color(140) + "\n"
                              "      simbolo 7 color=" + color(13) + "\n"
                              "      simbolo 8 color=" + color(142) + " atributo=2\n"
                              "      tramo \"\xC3\xB1\" color=" + color(13) + "\n"
                              "      tramo \"\" color=" + color(13) + "\n");
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

TEST_F(TextoFormateado, AnObjectWithoutRunsGivesAnEmptyRichTextAtEitherLetterSize)
{
    struct pntexto_t *vacio = pntexto_crea_vacio();
    EXPECT_EQ(describe(pntexto_componente(&vacio)), "    rtf \"texto\" tamano=9 opciones=(0,1)\n");
    // This size reaches the second component function alone: pntexto_componente still gives 9
    // further down.
    toolkit_pruebas_set_tamanyo_fuente_puntos(12);
    struct pntexto_t *otro = pntexto_crea_vacio();
    pntexto_append_texto_u(otro, u"x", 0);
    EXPECT_EQ(describe(pntexto_componente_con_tamanyo_letra_de_fuente_establecida(&otro)),
              "    rtf \"texto\" texto=\"x\" tamano=12 opciones=(0,1)\n"
              "      tramo \"x\" color=" + color(13) + "\n");
    EXPECT_EQ(otro, nullptr);
    // The rich text is made for the dark mode of the moment.
    pnpaleta_set_dark_mode(CIERTO);
    struct pntexto_t *oscuro = pntexto_crea_vacio();
    EXPECT_EQ(describe(pntexto_componente(&oscuro)), "    rtf \"texto\" tamano=9 opciones=(0,1) modo_oscuro\n");
    EXPECT_EQ(bloques_nuevos_vivos(), 0);
}

TEST_F(TextoFormateado, AnImpossibleColourBoldOrAttributeIsReportedAndTakenAsZero)
{
    struct pntexto_t *pntexto = pntexto_crea_vacio();
    // Attribute 3 and colour 9 are both out of range, and so is colour 3 in the next call: three
    // reports, with both runs falling back to entry 13 and no attribute.
    pntexto_append_texto_color_u(pntexto, u"c", 3, 9);
    pntexto_append_simbolo_color(pntexto, 1, 0, 3);
    EXPECT_EQ(describe(pntexto_componente(&pntexto)), "    rtf \"texto\" texto=\"c\" tamano=9 opciones=(0,1)\n"
                                                      "      tramo \"c\" color=" + color(13) + "\n"
                                                      "      simbolo 1 color=" + color(13) + "\n");
    EXPECT_EQ(toma_informes(), std::vector<std::string>(3, "default error: impossible value"));
}

TEST_F(TextoFormateado, NullObjectsAreReportedAndGiveNoComponent)
{
    pntexto_append_texto_u(nullptr, u"a", 0);
    pntexto_append_simbolo(nullptr, 1, 0);
    struct pntexto_t *nulo = nullptr;
    // A null object and a null address are told apart in the reports: the first fails on *pntexto,
    // the second on pntexto itself.
    EXPECT_EQ(pntexto_componente(&nulo), nullptr);
    EXPECT_EQ(pntexto_componente_con_tamanyo_letra_de_fuente_establecida(nullptr), nullptr);
    EXPECT_EQ(toma_informes(), (std::vector<std::string>{"(pntexto) != NULL", "(pntexto) != NULL",
                                                         "(*pntexto) != NULL", "(pntexto) != NULL"}));
    EXPECT_EQ(componentes_nuevos_vivos(), 0);
}

}  // namespace
