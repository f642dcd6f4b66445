// The filter panel through the scripted user: each kind's row, the switch's frame, what an
// accept or a cancel writes into the host's filters.
#define VO_ORIGEN "pruebas"

#include "filtrolis_prueba.h"

#include <orvanes2_testing/textos.h>

#include <plataforma/cadenas.h>
#include <plataforma/memoria.h>
#include <plataforma/toolkit.h>
#include <plataforma/voudc.h>

#include <gtest/gtest.h>

using namespace orv2_pruebas;
using orv2_testing::Dialogo;
using orv2_testing::utf8;

namespace {

// Grid rows: the header row is row 0, the first entry row 1.
constexpr const char *CHECK_TEXTO = "@1,1/con_texto/con_texto";
// The filter's edit sits in an inner panel beside its check, so that "@1,1/con_texto/texto" can be
// disabled by itself while the check stays usable.
constexpr const char *EDIT_TEXTO = "@1,1/con_texto/texto/texto/texto";
constexpr const char *CHECK_MINIMO = "@2,1/chk_y_db/chk_y_db";
constexpr const char *EDIT_MINIMO = "@2,1/db";
constexpr const char *CHECK_VOBOOL = "@3,1/con_vobool/con_vobool";
constexpr const char *POPUP_VOBOOL = "@3,1/valor/valor";
constexpr const char *CHECK_ENUM = "@4,1/con_enum/con_enum";
constexpr const char *COMBO_ENUM = "@4,1/con_enum/enum/enum";

// One filter of each kind in a list with the switch; the filters outlive the panel.
class PanelFiltros : public Filtros {
protected:
    // The member initializers have already created the filters when this runs, so the enum filter
    // exists and can receive its two offered texts: index 0 is "Acero" and index 1 is "Madera".
    void SetUp() override
    {
        Filtros::SetUp();
        arr_AppendCADENA_u(enumerado->textos_posibles, u"Acero");
        arr_AppendCADENA_u(enumerado->textos_posibles, u"Madera");
    }
    // The dialogs have freed their lists by now but not the filters, so the fixture destroys each
    // one here, before the base class tears down the environment.
    void TearDown() override
    {
        filtrolis_destruye_filtro_texto(&texto);
        filtrolis_destruye_filtro_rango(&rango);
        filtrolis_destruye_filtro_vobool(&bol);
        filtrolis_destruye_filtro_enum(&enumerado);
        Filtros::TearDown();
    }
    // Each call builds a new list over the same four filters, because a shown list dies with its
    // dialog. The order of the appends fixes the grid rows that the path constants above rely on:
    // text 1, range 2, vobool 3, enum 4.
    struct filtrolis_t *lista(bool con_switch = true)
    {
        struct filtrolis_t *l = filtrolis_crea_vacio();
        // The list receives the address of the switch, not its value, which is how an accept can
        // write the host's variable.
        if (con_switch)
            filtrolis_set_con_filtrado(l, &con_filtrado);
        filtrolis_append_filtro_texto(l, u"Nombre", texto);
        filtrolis_append_filtro_rango_convers(l, u"Espesor", rango, 0, 10, ORV2_SIN_CONVERSION_UNIDADES, 0.001, u"m");
        filtrolis_append_filtro_vobool(l, u"Portante", bol);
        filtrolis_append_filtro_enum(l, u"Material", enumerado);
        return l;
    }
    filtro_texto_t *texto = filtrolis_crea_filtro_texto_vacio();
    filtro_rango_t *rango = filtrolis_crea_filtro_rango_vacio();
    filtro_vobool_t *bol = filtrolis_crea_filtro_vobool(CIERTO);
    filtro_enum_t *enumerado = filtrolis_crea_filtro_enum();
    VOBOOL con_filtrado = CIERTO;
};

TEST_F(PanelFiltros, TickedFiltersTakeWhatWasTypedAndChosenOnAccept)
{
    EXPECT_TRUE(muestra(lista(), [](Dialogo &d) {
        EXPECT_EQ(comp_estaActivo(d.componente("@1,1/con_texto/texto")), FALSO) << "disabled until ticked";
        d.pulsa(CHECK_TEXTO);
        d.escribe(EDIT_TEXTO, "abcdefghijklmno");  // wider than the edit: typed whole
        d.pulsa(CHECK_MINIMO);
        d.escribe(EDIT_MINIMO, "2.5");
        d.pulsa(CHECK_VOBOOL);
        // The filter starts as CIERTO and entry 1 of the popup stands for FALSO, so the value
        // checked below can only come from this choice.
        d.selecciona(POPUP_VOBOOL, 1);
        d.pulsa(CHECK_ENUM);
        d.escribe(COMBO_ENUM, "Hormigón");
        d.acepta();
    }));
    EXPECT_EQ(texto->con_filtro, 1);
    EXPECT_EQ(utf8(texto->texto), "abcdefghijklmno");
    EXPECT_EQ(rango->con_minimo, 1);
    EXPECT_EQ(rango->minimo, 2.5);
    // The two ends of the range have separate checks. Only the minimum was ticked, so the maximum
    // stays off.
    EXPECT_EQ(rango->con_maximo, 0);
    EXPECT_EQ(bol->con_filtro, 1);
    EXPECT_EQ(bol->valor, FALSO);
    EXPECT_EQ(enumerado->con_filtro, 1);
    EXPECT_EQ(utf8(enumerado->texto), "Hormigón") << "a text not offered";
    EXPECT_EQ(con_filtrado, 1);
    // The texts the panel wrote are the string library's: the filters free them.
    muestra(lista(), [](Dialogo &d) {
        // A second dialog over the same filters has to start from what the first one stored,
        // including a combo text that is not among its options.
        EXPECT_EQ(d.describe().find("combo \"enum\" editable opciones=(\"Acero\",\"Madera\") = \"Hormigón\"") !=
                      std::string::npos,
                  true);
        d.selecciona(COMBO_ENUM, 1);
        // No check is pressed this time: the filters were stored as ticked, so their edits are
        // enabled from the start, and pressing would untick them.
        d.escribe(EDIT_TEXTO, "abc");
        d.acepta();
    });
    EXPECT_EQ(utf8(enumerado->texto), "Madera") << "an offered one";
    EXPECT_EQ(utf8(texto->texto), "abc");
}

TEST_F(PanelFiltros, ACancelLeavesEveryFilterAndTheSwitch)
{
    // Every kind except the enum is changed, and the switch too, so a write made before the accept
    // would show in one of the checks below.
    EXPECT_FALSE(muestra(lista(), [](Dialogo &d) {
        d.pulsa(CHECK_TEXTO);
        d.escribe(EDIT_TEXTO, "abc");
        d.pulsa(CHECK_MINIMO);
        d.escribe(EDIT_MINIMO, "2.5");
        d.pulsa(CHECK_VOBOOL);
        d.selecciona(POPUP_VOBOOL, 1);
        d.pulsa("grupo/chk");
        d.cancela();
    }));
    EXPECT_EQ(texto->con_filtro, 0);
    EXPECT_EQ(utf8(texto->texto), "");
    EXPECT_EQ(rango->con_minimo, 0);
    EXPECT_EQ(rango->minimo, 0.0);
    EXPECT_EQ(bol->con_filtro, 0);
    EXPECT_EQ(bol->valor, CIERTO);
    EXPECT_EQ(con_filtrado, CIERTO);
}

TEST_F(PanelFiltros, UntickingTheSwitchGreysTheTableAndClearsItOnAccept)
{
    EXPECT_TRUE(muestra(lista(), [](Dialogo &d) {
        // The pointer is fetched once and read again after the press, which works because the
        // switch only disables the table and does not rebuild it.
        Componente_t *tabla = d.componente("grupo/tabla");
        EXPECT_EQ(comp_estaActivo(tabla), CIERTO);
        d.pulsa("grupo/chk");
        EXPECT_EQ(comp_estaActivo(tabla), FALSO);
        d.acepta();
    }));
    EXPECT_EQ(con_filtrado, FALSO);
}

TEST_F(PanelFiltros, WithoutTheSwitchTheBareTable)
{
    muestra(lista(false), [](Dialogo &d) {
        std::string texto = d.describe();
        EXPECT_EQ(texto.find("panel \"grupo\""), std::string::npos);
        // Two spaces of indent put the table directly under the dialog, with no frame between
        // them. Comparing the two offsets asks that the first such line carry "bordes" and nothing
        // more.
        EXPECT_EQ(texto.find("  panel \"tabla\" bordes\n"), texto.find("  panel \"tabla\""));
        d.acepta();
    });
}

TEST_F(PanelFiltros, ClosingTheDialogFreesTheListAndEntriesButNoFilter)
{
    // The count is taken when the fixture's filters already exist, so they weigh the same in both
    // readings and only the list, its entries and the dialog have to balance out.
    size_t antes = vemospy_num_bloques_vivos();
    struct filtrolis_t *l = lista();
    filtrolis_ordena_parametros(l);
    muestra(l, [](Dialogo &d) { d.acepta(); });
    EXPECT_EQ(vemospy_num_bloques_vivos(), antes);
    // Writing to the filter and evaluating it after the dialog has gone shows that closing did not
    // free it.
    texto->con_filtro = CIERTO;
    EXPECT_EQ(filtrlis_cumple_filtro_texto(texto, u"x"), CIERTO) << "the filters are still the host's";
}

TEST_F(Filtros, TheRangeEditsByUnitOfUseConversionOrText)
{
    filtro_rango_t *r1 = filtrolis_crea_filtro_rango_vacio();
    filtro_rango_t *r2 = filtrolis_crea_filtro_rango_vacio();
    filtro_rango_t *r3 = filtrolis_crea_filtro_rango_vacio();
    filtro_rango_t *r4 = filtrolis_crea_filtro_rango_vacio();
    // One unit of use serves rows A and D. The list does not take it over, so the test destroys it
    // after the dialog has closed.
    struct voudcuso_t *udc = voudcuso_crea_u(u"m", 2);
    struct filtrolis_t *l = filtrolis_crea_vacio();
    filtrolis_append_filtro_rango_udc(l, u"A", r1, udc);
    filtrolis_append_filtro_rango_convers(l, u"B", r2, 0, 100, 3, 0.01, nullptr);
    filtrolis_append_filtro_rango_udc_o_convers(l, u"C", r3, nullptr, 0, 100, 3, 0.01, nullptr);
    filtrolis_append_filtro_rango_udc_o_convers(l, u"D", r4, udc, 0, 100, 3, 0.01, u"kg");
    muestra(l, [](Dialogo &d) {
        // Row C has no unit of use and falls back to conversion 3, while row D has both and the
        // unit of use wins.
        const char *esperados[] = {"udc", "conversion(3)", "conversion(3)", "udc"};
        // Column 1 holds the minimum and column 2 the maximum, and both must edit in the same way.
        for (ULONG fila = 1; fila <= 4; ++fila)
            for (ULONG columna = 1; columna <= 2; ++columna) {
                std::string ruta = "@" + std::to_string(fila) + "," + std::to_string(columna) + "/chk_y_db";
                SCOPED_TRACE(ruta);
                std::string linea = orv2_testing::toma(tkusuario_describe_componente(d.componente(ruta)));
                EXPECT_NE(linea.find(std::string("edicion=") + esperados[fila - 1]), std::string::npos) << linea;
            }
        // Row 2, column 2 is the maximum of filter B, so the typed 7 must arrive in r2 as 7.0.
        d.pulsa("@2,2/chk_y_db/chk_y_db");
        d.escribe("@2,2/db", "7");
        d.acepta();
    });
    EXPECT_EQ(r2->con_maximo, CIERTO);
    EXPECT_EQ(r2->maximo, 7.0);
    voudcuso_destruye(&udc);
    // The destroy function takes the address of the pointer, hence the loop over addresses instead
    // of values.
    for (filtro_rango_t **r : {&r1, &r2, &r3, &r4})
        filtrolis_destruye_filtro_rango(r);
}

}  // namespace
